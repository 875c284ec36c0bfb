#include "backtest/cycle_scoring.h"

#include "common/text.h"
#include "evaluation/tip_text.h"

namespace numora {
namespace {

NumberSet shownDraw(const Form& form) {
  NumberSet draw;
  for (std::size_t i = 1; i < form.Zahl.size(); ++i) draw.add(form.Zahl[i]);
  return draw;
}

}  // namespace

std::vector<NumberSet> listedTips(const Form& form) {
  std::vector<NumberSet> tips;
  for (const std::string& line : form.ListBox1.lines()) {
    if (trim(line).empty()) continue;
    const TipNumbers numbers = readTipNumbers(line, form.numbersPerTip());
    NumberSet tip;
    for (int i = 0; i < numbers.count; ++i) tip.add(numbers.values[static_cast<std::size_t>(i)]);
    tips.push_back(tip);
  }
  return tips;
}

void addScores(const Form& form, BacktestTotals& totals) {
  for (int i = 0; i <= totals.numbersPerTip; ++i) {
    totals.hits[static_cast<std::size_t>(i)] += form.Statistik[static_cast<std::size_t>(i)];
  }
}

void noteScoredDraw(const Form& form, ScoredCycle& cycle) {
  std::int64_t scored = 0;
  for (const int count : form.Statistik) scored += count;
  if (!cycle.tips.empty() && scored == static_cast<std::int64_t>(cycle.tips.size())) {
    cycle.draws.push_back(shownDraw(form));
    cycle.drawRecords.push_back(form.Position);
  }
}

}  // namespace numora
