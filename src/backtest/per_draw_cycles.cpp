#include "backtest/per_draw_cycles.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "backtest/cycle_scoring.h"
#include "backtest/form_copy.h"
#include "backtest/quiet_platform.h"
#include "common/parallel_for.h"
#include "draws/lottery.h"

namespace numora {
namespace {

// Fewer cycles than this in a part cost more in copying and stepping than they save.
constexpr std::int64_t kFewestCyclesPerPart = 64;
// Later cycles see a longer history and cost more: several parts a thread keep every thread
// busy to the end. They are handed out in cycle order, so a stop finds the first cycles counted.
constexpr std::int64_t kPartsPerThread = 6;
constexpr auto kProgressInterval = std::chrono::milliseconds(20);

bool cyclesAreIndependent(const BacktestContext& context) {
  const Form& form = context.form();
  // Without "Delete before calculating" a cycle adds to the list the cycle before left; the
  // number-choice dialog would ask at every calculation; the literal replay re-reads the file at
  // every step.
  return form.CheckBox28.checked() && !form.CheckBox20.checked() &&
         context.mode == ReplayMode::InMemory;
}

// One part of the cycles, run on a copy of the test's form.
struct CyclePart {
  std::int64_t firstCycle = 0;
  std::optional<std::int64_t> cycles;  // none: to the end of the history
  Form form;
  Form start;  // the form as the part's first cycle started
  DrawFileReader reader;
  NumberChoiceModel dialog;
  CalculationState state;
  std::unique_ptr<QuietPlatform> platform;
  BacktestTotals totals;
  std::int64_t counted = 0;
  bool whole = false;  // every cycle of the part counted
};

void runPart(CyclePart& part, std::int32_t lucky, std::atomic<std::int64_t>& done) {
  const BacktestContext context{
      CalculationContext{part.form, *part.platform, part.reader, part.dialog, false}, part.state,
      ReplayMode::InMemory};
  // The steps of the cycles before the part, without their calculations.
  for (std::int64_t i = 0; i < part.firstCycle; ++i) stepToNextDraw(context.calculation.draws());
  copyFormState(part.form, part.start);
  Replay replay(context);
  replay.startPart();
  runPerDrawCycles(context, replay, lucky, part.totals, part.cycles, [&done] { ++done; });
  if (part.form.closing) replay.restoreFinishedList();
  part.counted = replay.cycles();
  part.whole = !part.form.closing && (!part.cycles || part.counted == *part.cycles);
}

void addTotals(BacktestTotals& into, BacktestTotals& part) {
  for (std::size_t i = 0; i < into.hits.size(); ++i) into.hits[i] += part.hits[i];
  into.scoredCycles.insert(into.scoredCycles.end(),
                           std::make_move_iterator(part.scoredCycles.begin()),
                           std::make_move_iterator(part.scoredCycles.end()));
}

// The records at which the cycles start, the chosen draw's first.
std::vector<std::size_t> cycleStarts(const BacktestContext& context) {
  DrawFileReader& reader = context.calculation.reader;
  const auto history = reader.wholeHistory();
  const auto walk =
      reader.walk(history, lottery(context.form().lotteryIndex()), context.platform().today());
  const auto chosen = static_cast<std::size_t>(std::max(context.form().Position, 0));
  std::vector<std::size_t> starts{chosen};
  for (const std::size_t index : walk->indices) {
    if (index > chosen) starts.push_back(index);
  }
  return starts;
}

// Runs the parts on the pool while this thread shows the progress and passes a stop on.
void runParts(const BacktestContext& context, Replay& replay,
              std::vector<std::unique_ptr<CyclePart>>& parts, unsigned threads, std::int32_t lucky,
              std::atomic<bool>& stop) {
  const auto starts = cycleStarts(context);
  const auto history = context.calculation.reader.wholeHistory();
  std::atomic<std::int64_t> done{0};
  std::mutex mutex;
  std::condition_variable ended;
  bool allEnded = false;
  std::exception_ptr failure;
  std::jthread runner([&] {
    try {
      parallelFor(parts.size(), threads, [&](std::size_t i) { runPart(*parts[i], lucky, done); });
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard lock(mutex);
    allEnded = true;
    ended.notify_all();
  });
  std::unique_lock lock(mutex);
  while (!ended.wait_for(lock, kProgressInterval, [&] { return allEnded; })) {
    lock.unlock();
    const auto cycles = done.load();
    const std::size_t shown = starts[static_cast<std::size_t>(
        std::min<std::int64_t>(cycles, static_cast<std::int64_t>(starts.size()) - 1))];
    replay.showProgress(cycles, history->records[shown].date, static_cast<int>(shown));
    // Shows the progress and looks for a stop, which reaches every part.
    context.platform().repaint();
    if (context.form().closing) stop = true;
    lock.lock();
  }
  lock.unlock();
  runner.join();
  if (failure) std::rethrow_exception(failure);
}

// The cycles split into `count` parts, each on a copy of the test's form as it is now.
std::vector<std::unique_ptr<CyclePart>> prepareParts(const BacktestContext& context,
                                                     std::int64_t cycles, std::int64_t count,
                                                     const std::atomic<bool>& stop) {
  const PlatformMoment moment = PlatformMoment::of(context.platform());
  std::vector<std::unique_ptr<CyclePart>> parts;
  for (std::int64_t j = 0; j < count; ++j) {
    auto part = std::make_unique<CyclePart>();
    part->firstCycle = cycles * j / count;
    if (j + 1 < count) part->cycles = cycles * (j + 1) / count - part->firstCycle;
    copyFormState(context.form(), part->form);
    part->reader = context.calculation.reader;
    part->dialog.useRandom(&part->form.random);
    part->platform = std::make_unique<QuietPlatform>(part->form, moment, stop);
    parts.push_back(std::move(part));
  }
  return parts;
}

// Puts the parts together in cycle order, as long as each starts where the one before ended:
// totals, messages, the form as the last counted cycle left it. True when the rest of the
// cycles must run in order from there: a part whose first calculation would have started from
// other settings (an option a cycle before it changed), or one that ended early without a stop.
bool joinParts(const BacktestContext& context, Replay& replay,
               const std::vector<std::unique_ptr<CyclePart>>& parts, BacktestTotals& totals) {
  Form& form = context.form();
  std::int64_t counted = 0;
  const CyclePart* last = nullptr;
  bool restInOrder = false;
  for (std::size_t j = 0; j < parts.size(); ++j) {
    CyclePart& part = *parts[j];
    if (j > 0 && !sameCalculationInputs(part.start, parts[j - 1]->form)) {
      restInOrder = true;
      break;
    }
    addTotals(totals, part.totals);
    counted += part.counted;
    for (const PatternText& message : part.platform->messages) {
      context.platform().showMessage(message);
    }
    // A part stopped before its first count leaves the form as the part before ended it.
    if (j == 0 || part.counted > 0) last = &part;
    if (!part.whole) {
      restInOrder = !part.form.closing;
      break;
    }
  }
  const bool closing = form.closing;
  copyFormState(last->form, form);
  form.closing = closing;
  context.state.rejections = last->state.rejections;
  replay.adoptCycles(counted);
  return restInOrder && !form.closing;
}

}  // namespace

void runPerDrawCycles(const BacktestContext& context, Replay& replay, std::int32_t lucky,
                      BacktestTotals& totals, std::optional<std::int64_t> maxCycles,
                      const std::function<void()>& counted) {
  Form& form = context.form();
  // A cycle: a calculation from the lucky number at the current draw, scored against the next
  // draw. A stop drops the cycle in progress.
  while ((!maxCycles || replay.cycles() < *maxCycles) && replay.startsNewCycle()) {
    form.random.setSeed(lucky);
    replay.calculate();
    if (form.closing) break;
    ScoredCycle scored{listedTips(form), {}, {}};
    if (!replay.forward()) break;
    context.platform().repaint();
    addScores(form, totals);
    noteScoredDraw(form, scored);
    totals.scoredCycles.push_back(std::move(scored));
    replay.cycleCounted();
    if (counted) counted();
  }
}

void runPerDrawTest(const BacktestContext& context, Replay& replay, std::int32_t lucky,
                    BacktestTotals& totals) {
  const std::int64_t cycles = replay.drawsAfterChosen();
  const std::int64_t most = cycles / kFewestCyclesPerPart;
  const unsigned threads = context.cycleThreads == 1
                               ? 1u
                               : threadCount(context.cycleThreads, std::max<std::int64_t>(most, 1));
  if (threads < 2 || !cyclesAreIndependent(context)) {
    runPerDrawCycles(context, replay, lucky, totals);
    return;
  }
  std::atomic<bool> stop{context.form().closing};
  auto parts =
      prepareParts(context, cycles, std::min<std::int64_t>(most, threads * kPartsPerThread), stop);
  runParts(context, replay, parts, threads, lucky, stop);
  if (joinParts(context, replay, parts, totals)) runPerDrawCycles(context, replay, lucky, totals);
}

}  // namespace numora
