#include "backtest/cycle_parts.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "backtest/form_copy.h"
#include "common/parallel_for.h"
#include "draws/current_draw.h"
#include "draws/lottery.h"

namespace numora {
namespace {

// Fewer cycles than this in a part cost more in copying the form than they save.
constexpr std::int64_t kFewestCyclesPerPart = 64;
// Later cycles see a longer history and cost more: several parts a thread keep every thread
// busy to the end. They are handed out in cycle order, so a stop finds the first cycles counted.
constexpr std::int64_t kPartsPerThread = 6;
constexpr auto kProgressInterval = std::chrono::milliseconds(20);

void runPart(CyclePart& part, const CyclePartRun& run, std::atomic<std::int64_t>& done) {
  const BacktestContext context{
      CalculationContext{part.form, *part.platform, part.reader, part.dialog, false}, part.state,
      ReplayMode::InMemory};
  // Where the cycles before the part would have left the form, without their work.
  stepForwardBy(context.draws(), static_cast<std::size_t>(part.firstCycle));
  copyFormState(part.form, part.start);
  Replay replay(context);
  replay.startPart();
  const bool allStarts = run(context, replay, part, [&done] { ++done; });
  if (part.form.closing) replay.restoreFinishedList();
  part.counted = replay.cycles();
  part.whole = !part.form.closing && allStarts;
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

void runParts(const BacktestContext& context, Replay& replay,
              std::vector<std::unique_ptr<CyclePart>>& parts, unsigned threads,
              const CyclePartRun& run, std::atomic<bool>& stop) {
  const auto starts = cycleStarts(context);
  const auto history = context.calculation.reader.wholeHistory();
  std::atomic<std::int64_t> done{0};
  std::mutex mutex;
  std::condition_variable ended;
  bool allEnded = false;
  std::exception_ptr failure;
  std::jthread runner([&] {
    try {
      parallelFor(parts.size(), threads, [&](std::size_t i) { runPart(*parts[i], run, done); });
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
    part->index = static_cast<std::size_t>(j);
    part->firstCycle = cycles * j / count;
    if (j + 1 < count) part->cycles = cycles * (j + 1) / count - part->firstCycle;
    copyFormState(context.form(), part->form);
    part->reader = context.calculation.reader;
    // A part that runs no calculation leaves the last calculation's rejections as they were.
    part->state.rejections = context.state.rejections;
    part->dialog.useRandom(&part->form.random);
    part->platform = std::make_unique<QuietPlatform>(part->form, moment, stop);
    parts.push_back(std::move(part));
  }
  return parts;
}

JoinedParts joinParts(const BacktestContext& context, Replay& replay,
                      const std::vector<std::unique_ptr<CyclePart>>& parts,
                      BacktestTotals& totals) {
  Form& form = context.form();
  std::int64_t counted = 0;
  const CyclePart* last = nullptr;
  JoinedParts joined;
  for (std::size_t j = 0; j < parts.size(); ++j) {
    CyclePart& part = *parts[j];
    if (j > 0 && !sameCalculationInputs(part.start, parts[j - 1]->form)) {
      joined.restInOrder = true;
      break;
    }
    addTotals(totals, part.totals);
    counted += part.counted;
    joined.parts = j + 1;
    for (const PatternText& message : part.platform->messages) {
      context.platform().showMessage(message);
    }
    // A part stopped before its first count leaves the form as the part before ended it.
    if (j == 0 || part.counted > 0) last = &part;
    if (!part.whole) {
      joined.restInOrder = !part.form.closing;
      break;
    }
  }
  const bool closing = form.closing;
  copyFormState(last->form, form);
  form.closing = closing;
  context.state.rejections = last->state.rejections;
  replay.adoptCycles(counted);
  joined.restInOrder = joined.restInOrder && !form.closing;
  return joined;
}

}  // namespace

unsigned cyclePartThreads(const BacktestContext& context, std::int64_t cycles) {
  // The literal replay reads the draw file again at every step: one file, one reader.
  if (context.cycleThreads == 1 || context.mode != ReplayMode::InMemory) return 1;
  return threadCount(context.cycleThreads, static_cast<std::size_t>(std::max<std::int64_t>(
                                               cycles / kFewestCyclesPerPart, 1)));
}

std::size_t cyclePartCount(std::int64_t cycles, unsigned threads) {
  return static_cast<std::size_t>(std::clamp<std::int64_t>(
      cycles / kFewestCyclesPerPart, 1, static_cast<std::int64_t>(threads) * kPartsPerThread));
}

JoinedParts runCycleParts(const BacktestContext& context, Replay& replay, std::int64_t cycles,
                          unsigned threads, const CyclePartRun& run, BacktestTotals& totals) {
  std::atomic<bool> stop{context.form().closing};
  const auto count = static_cast<std::int64_t>(cyclePartCount(cycles, threads));
  auto parts = prepareParts(context, cycles, count, stop);
  runParts(context, replay, parts, threads, run, stop);
  return joinParts(context, replay, parts, totals);
}

}  // namespace numora
