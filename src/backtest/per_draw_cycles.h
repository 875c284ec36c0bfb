// The per-draw test's cycles: at each draw a calculation from the lucky number that sees no
// later draw, scored against the next draw. With "Delete before calculating" on, a cycle's tips
// depend only on the settings, the history up to its draw and the lucky number, so parts of the
// history run side by side on copies of the form and are put together in cycle order: the same
// totals, report, messages and final tip list as one run in order.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "backtest/backtest_totals.h"
#include "backtest/replay.h"

namespace numora {

// The cycles from the form's current draw on, in order: at most maxCycles counted ones; without
// a limit to the end of the history, whose last calculation is left unscored. `counted` is told
// of every counted cycle.
void runPerDrawCycles(const BacktestContext& context, Replay& replay, std::int32_t lucky,
                      BacktestTotals& totals, std::optional<std::int64_t> maxCycles = std::nullopt,
                      const std::function<void()>& counted = {});

// The whole test's cycles from the chosen draw, on the context's cycle threads when the cycles
// are independent of each other, else in order.
void runPerDrawTest(const BacktestContext& context, Replay& replay, std::int32_t lucky,
                    BacktestTotals& totals);

}  // namespace numora
