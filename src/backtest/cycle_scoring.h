// What a tip success test's cycle adds up once the step to the next draw has scored the tip list
// (the full check): the hit counts, and the tips with the draws they were scored against.
#pragma once

#include <vector>

#include "backtest/backtest_totals.h"
#include "form/form.h"

namespace numora {

// The tips of the list as sets of the numbers scoring compares.
std::vector<NumberSet> listedTips(const Form& form);

// Adds the full check's hit counts of the shown draw to the totals.
void addScores(const Form& form, BacktestTotals& totals);

// Notes the shown draw as scored against the cycle's tips, when the full check scored them all.
void noteScoredDraw(const Form& form, ScoredCycle& cycle);

}  // namespace numora
