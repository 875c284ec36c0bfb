// The sweep's verdict: the p-values adjusted for the number of settings tried (Holm), the one
// sentence that says whether any setting did better than chance explains, the luck figure and
// the result lines numora-cli prints.
#pragma once

#include <string>
#include <vector>

#include "backtest/sweep_run.h"

namespace numora {

constexpr double kSweepLevel = 0.05;

// The setting's return and p-value against chance from its pooled totals; simulations on one
// thread, so settings can run side by side.
void scoreSweepCell(SweepCell& cell, int simulations);

// How many of the settings found tips: the tests the verdict and Holm's adjustment count.
std::size_t settingsWithTips(const std::vector<SweepCell>& cells);

// The settings that found tips first, best return first (equal returns in the grid's order),
// then those that found no tip, in the grid's order.
void orderSweepCells(std::vector<SweepCell>& cells);

// Why the setting's calculations found no tip: the explanation's lines as sentences of one line.
std::string shortfallText(const SweepCell& cell);

// Holm's step-down adjustment over the settings that found tips: the k-th smallest p times the
// settings not yet passed, never below the one before it, at most 1. A setting that found no
// tip is no test: it keeps adjusted p = 1 and is not counted.
void adjustHolm(std::vector<SweepCell>& cells);

// The best return of the settings that found tips on each random history; nothing without
// simulations.
std::optional<LuckFigure> bestOfChance(const std::vector<SweepCell>& cells);

// Whether any setting that found tips has an adjusted p-value below the level.
bool anyBeyondChance(const std::vector<SweepCell>& cells, double level = kSweepLevel);

// The verdict in one sentence.
std::string sweepVerdict(const SweepResult& result);

// A line per setting, each beginning "Sweep: ", then the verdict lines; no timing.
std::vector<std::string> sweepLines(const SweepResult& result);

}  // namespace numora
