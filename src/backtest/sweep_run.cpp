#include "backtest/sweep_run.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "backtest/form_copy.h"
#include "backtest/quiet_platform.h"
#include "backtest/replay.h"
#include "backtest/sweep_verdict.h"
#include "backtest/tip_success_tests.h"
#include "common/parallel_for.h"
#include "generator/generator_options.h"
#include "generator/shortfall_explanation.h"

namespace numora {
namespace {

using Clock = std::chrono::steady_clock;

// What every run starts from, taken on the calling thread before the workers start.
struct RunSource {
  const Form& form;
  const DrawFileReader& reader;
  PlatformMoment moment;
};

struct RunOutcome {
  std::optional<BacktestTotals> totals;
  std::string message;
  std::vector<std::string>
      shortfall;  // why the run's calculations found no tip, if they found none
};

std::int64_t tipsScored(const BacktestTotals& totals) {
  std::int64_t tips = 0;
  for (const ScoredCycle& cycle : totals.scoredCycles) {
    tips += static_cast<std::int64_t>(cycle.tips.size());
  }
  return tips;
}

// Why a run found no tip: the explanation a calculation started from the window gives (options
// never met together, the filters that rejected most, the change to make); a calculation that
// drew no candidate at all had a pool too small for one tip.
std::vector<std::string> noTipReason(const Form& form, const CalculationState& state,
                                     const QuietPlatform& platform) {
  std::vector<std::string> lines = explainShortfall(state.rejections, readGeneratorOptions(form),
                                                    state.rejections.candidates == 0);
  if (lines.empty() && !platform.messages.empty()) {
    lines.push_back(platform.messages.front().written());
  }
  if (lines.empty()) lines.emplace_back("The calculation found no tip.");
  return lines;
}

RunOutcome runOne(const RunSource& source, const SweepRequest& request, const SweepSetting& setting,
                  int repetition, const std::atomic<bool>& stop) {
  Form form;
  copyFormState(source.form, form);
  applySweepSetting(form, request.options, setting);
  QuietPlatform platform(form, source.moment, stop);
  DrawFileReader reader = source.reader;
  NumberChoiceModel dialog;
  dialog.useRandom(&form.random);
  CalculationState state;
  const BacktestContext context{CalculationContext{form, platform, reader, dialog, false}, state,
                                ReplayMode::InMemory};
  const auto lucky =
      static_cast<std::int32_t>(static_cast<std::int64_t>(request.lucky) + repetition);
  RunOutcome outcome;
  outcome.totals = tipTestTotals(context, request.test, lucky);
  if (!platform.messages.empty()) outcome.message = platform.messages.front().written();
  if (outcome.totals && tipsScored(*outcome.totals) == 0) {
    outcome.shortfall = noTipReason(form, state, platform);
  }
  return outcome;
}

// Puts the repetitions of a setting together: their hits, cycles and scored cycles.
void pool(BacktestTotals& into, const BacktestTotals& run, bool first) {
  if (first) {
    into = run;
    return;
  }
  for (std::size_t i = 0; i < into.hits.size(); ++i) into.hits[i] += run.hits[i];
  into.cycles += run.cycles;
  into.scoredCycles.insert(into.scoredCycles.end(), run.scoredCycles.begin(),
                           run.scoredCycles.end());
}

}  // namespace

SweepResult runSweep(const Form& form, const DrawFileReader& reader, Platform& platform,
                     const SweepRequest& request, const std::atomic<bool>& stop,
                     const std::function<void(const SweepProgress&)>& onProgress) {
  SweepResult result;
  result.options = request.options;
  result.test = request.test;
  // A grid too large is refused before any setting is made; so are lucky numbers the random
  // generator does not take.
  if (auto refusal = sweepSizeRefusal(request.options, request.repeats)) {
    result.failure = refusal->written();
    return result;
  }
  if (auto refusal = sweepLuckyRefusal(request.lucky, request.repeats)) {
    result.failure = refusal->written();
    return result;
  }
  const std::vector<SweepSetting> settings = sweepSettings(request.options);
  result.settings = static_cast<int>(settings.size());
  const int repeats = std::max(request.repeats, 1);
  // The runs start from copies taken now: the caller's thread may go on handling events while
  // the workers run.
  Form snapshot;
  copyFormState(form, snapshot);
  const DrawFileReader readerSnapshot = reader;
  const RunSource source{snapshot, readerSnapshot, PlatformMoment::of(platform)};

  // Per setting: each repetition's totals until the setting is whole, and its cell once scored.
  struct SettingState {
    std::vector<std::optional<BacktestTotals>> repetitions;
    std::vector<std::string> firstShortfall;  // of the first repetition
    int finished = 0;
    bool failed = false;
    std::optional<SweepCell> cell;
  };
  std::vector<SettingState> states(settings.size());
  for (SettingState& state : states) state.repetitions.resize(static_cast<std::size_t>(repeats));
  std::mutex mutex;
  std::condition_variable changed;
  int settingsDone = 0;
  std::string failure;

  // Tasks in grid order, the repetitions of a setting together, so settings finish early.
  const std::size_t tasks = settings.size() * static_cast<std::size_t>(repeats);
  auto runTask = [&](std::size_t task) {
    if (stop.load()) return;
    const std::size_t s = task / static_cast<std::size_t>(repeats);
    const int repetition = static_cast<int>(task % static_cast<std::size_t>(repeats));
    RunOutcome outcome = runOne(source, request, settings[s], repetition, stop);
    std::optional<SweepCell> cell;
    {
      std::lock_guard lock(mutex);
      SettingState& state = states[s];
      if (!outcome.totals) {
        state.failed = true;
        if (failure.empty() && !stop.load()) failure = outcome.message;
        return;
      }
      state.repetitions[static_cast<std::size_t>(repetition)] = std::move(outcome.totals);
      if (repetition == 0) state.firstShortfall = std::move(outcome.shortfall);
      if (++state.finished < repeats || state.failed) return;
      // Pooled in the order of the lucky numbers, whichever repetition finished first.
      cell.emplace();
      for (int r = 0; r < repeats; ++r) {
        pool(cell->totals, *state.repetitions[static_cast<std::size_t>(r)], r == 0);
      }
      state.repetitions.clear();
      cell->setting = settings[s];
      cell->label = sweepSettingLabel(request.options, settings[s]);
      // Every repetition found none when the pooled tips are none.
      if (tipsScored(cell->totals) == 0) {
        cell->foundNoTip = true;
        cell->shortfall = std::move(state.firstShortfall);
      }
    }
    scoreSweepCell(*cell, request.simulations);
    {
      std::lock_guard lock(mutex);
      states[s].cell = std::move(cell);
      ++settingsDone;
    }
    changed.notify_all();
  };

  const auto started = Clock::now();
  {
    bool allRun = false;
    std::exception_ptr poolFailure;
    std::jthread runs([&] {
      try {
        parallelFor(tasks, request.threads, runTask);
      } catch (...) {
        poolFailure = std::current_exception();
      }
      {
        std::lock_guard lock(mutex);
        allRun = true;
      }
      changed.notify_all();
    });
    // The calling thread reports progress while the runs go on.
    std::unique_lock lock(mutex);
    while (!allRun && !stop.load()) {
      changed.wait_for(lock, std::chrono::milliseconds(100));
      if (onProgress) {
        SweepProgress progress{settingsDone, result.settings, std::nullopt};
        if (settingsDone > 0) {
          const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
          progress.secondsLeft = seconds / settingsDone * (result.settings - settingsDone);
        }
        lock.unlock();
        onProgress(progress);
        lock.lock();
      }
    }
    lock.unlock();
    runs.join();
    if (poolFailure) std::rethrow_exception(poolFailure);
  }
  result.stopped = stop.load() && settingsDone < result.settings;
  result.failure = failure;
  for (SettingState& state : states) {
    if (state.cell) result.cells.push_back(std::move(*state.cell));
  }
  adjustHolm(result.cells);
  result.luck = bestOfChance(result.cells);
  orderSweepCells(result.cells);
  for (SweepCell& cell : result.cells) cell.simulatedWinnings.clear();
  if (onProgress) onProgress(SweepProgress{settingsDone, result.settings, 0.0});
  return result;
}

}  // namespace numora
