// A back-test's cycles in parts side by side. When a cycle's result depends only on the
// settings and the draw it starts at, the history is split into parts that run on copies of the
// form, each from the draw where the cycles before it would have left the form, and are put
// together in cycle order: the same totals, messages and final form as one run in order.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "backtest/backtest_totals.h"
#include "backtest/quiet_platform.h"
#include "backtest/replay.h"

namespace numora {

// One part of the cycles, run on a copy of the test's form. A cycle starts at each draw from
// the chosen one on and ends with the next draw shown.
struct CyclePart {
  std::size_t index = 0;
  std::int64_t firstCycle = 0;
  std::optional<std::int64_t> cycles;  // cycle starts; none: to the end of the history
  Form form;
  Form start;  // the form as the part's first cycle started
  DrawFileReader reader;
  NumberChoiceModel dialog;
  CalculationState state;
  std::unique_ptr<QuietPlatform> platform;
  BacktestTotals totals;
  std::int64_t counted = 0;
  bool whole = false;  // every cycle start of the part run
};

// Runs a part's cycles on its own context and replay, which stand at the part's first draw;
// `counted` is told of every counted cycle. True when every cycle start of the part ran.
using CyclePartRun = std::function<bool(const BacktestContext& context, Replay& replay,
                                        CyclePart& part, const std::function<void()>& counted)>;

// The threads a test of `cycles` cycles runs its parts on; below two, the cycles run in order.
unsigned cyclePartThreads(const BacktestContext& context, std::int64_t cycles);

// The number of parts runCycleParts splits `cycles` cycles into.
std::size_t cyclePartCount(std::int64_t cycles, unsigned threads);

struct JoinedParts {
  std::size_t parts = 0;     // the parts taken over, from the first on
  bool restInOrder = false;  // the cycles after them must run in order from the form's draw
};

// Runs the cycles in parts on `threads` threads while this thread shows the progress and passes
// a stop on, then puts the parts together in order as long as each starts where the one before
// ended: totals, messages, the form as the last counted cycle left it, the replay's count. A
// part that would have started from other settings (an option a cycle before it changed), or
// one that ended early without a stop, leaves the rest of the cycles to run in order.
JoinedParts runCycleParts(const BacktestContext& context, Replay& replay, std::int64_t cycles,
                          unsigned threads, const CyclePartRun& run, BacktestTotals& totals);

}  // namespace numora
