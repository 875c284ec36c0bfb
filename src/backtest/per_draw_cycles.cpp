#include "backtest/per_draw_cycles.h"

#include "backtest/cycle_parts.h"
#include "backtest/cycle_scoring.h"

namespace numora {
namespace {

bool cyclesAreIndependent(const BacktestContext& context) {
  const Form& form = context.form();
  // Without "Delete before calculating" a cycle adds to the list the cycle before left; the
  // number-choice dialog would ask at every calculation.
  return form.CheckBox28.checked() && !form.CheckBox20.checked();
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
  const unsigned threads = cyclePartThreads(context, cycles);
  if (threads < 2 || !cyclesAreIndependent(context)) {
    runPerDrawCycles(context, replay, lucky, totals);
    return;
  }
  const auto runPart = [lucky](const BacktestContext& partContext, Replay& partReplay,
                               CyclePart& part, const std::function<void()>& counted) {
    runPerDrawCycles(partContext, partReplay, lucky, part.totals, part.cycles, counted);
    return !part.cycles || partReplay.cycles() == *part.cycles;
  };
  if (runCycleParts(context, replay, cycles, threads, runPart, totals).restInOrder) {
    runPerDrawCycles(context, replay, lucky, totals);
  }
}

}  // namespace numora
