#include "backtest/chance_page.h"

#include <cmath>
#include <string>

#include "common/translatable.h"

#include "backtest/backtest_report.h"
#include "backtest/chance_comparison.h"
#include "common/text.h"
#include "evaluation/odds_text.h"

namespace numora {
namespace {

bool isRecurrence(BacktestKind kind) {
  return kind != BacktestKind::SingleCalculation && kind != BacktestKind::PerDraw;
}

std::string hitRange(const HitGroup& group) {
  if (group.firstHits == group.lastHits) return std::to_string(group.firstHits);
  return std::to_string(group.firstHits) + "-" + std::to_string(group.lastHits);
}

// A count and its noun, "1 cycle" or "2 cycles", as two values of a pattern: the window looks
// the noun up on its own. Counts are grouped in every format, as the reports print them.
void addCount(std::vector<PatternValue>& values, std::int64_t count, const char* one,
              const char* many) {
  values.emplace_back(ShownNumber{static_cast<double>(count), 0, true});
  values.emplace_back(std::string(count == 1 ? one : many));
}

// "Tip success test (one calculation) against chance: 1,180 comparisons of a 10-number tip with
// a draw (20 tips x 59 cycles)": one whole pattern for each shape, so it reads in any language.
PatternText title(const BacktestTotals& totals, const ChanceComparison& comparison) {
  std::vector<PatternValue> values{std::string(backtestName(totals.kind))};
  addCount(values, comparison.comparisons, NUMORA_TRANSLATABLE("Numora", "comparison"),
           NUMORA_TRANSLATABLE("Numora", "comparisons"));
  const auto addCycles = [&] {
    addCount(values, totals.cycles, NUMORA_TRANSLATABLE("Numora", "cycle"),
             NUMORA_TRANSLATABLE("Numora", "cycles"));
  };
  const char* pattern = nullptr;
  if (isRecurrence(totals.kind)) {
    pattern = totals.cycles > 0
                  ? NUMORA_TRANSLATABLE("Numora",
                                        "%1 against chance: %2 %3 of a 20-number probe with a "
                                        "draw (%4 %5)")
                  : NUMORA_TRANSLATABLE("Numora",
                                        "%1 against chance: %2 %3 of a 20-number probe with a "
                                        "draw");
    if (totals.cycles > 0) addCycles();
    return PatternText(pattern, std::move(values));
  }
  values.emplace_back(wholeNumber(totals.numbersPerTip));
  if (totals.kind == BacktestKind::SingleCalculation && totals.scoredCycles.size() == 1) {
    // One calculation's tips, each scored against every cycle's draw.
    addCount(values, static_cast<std::int64_t>(totals.scoredCycles.front().tips.size()),
             NUMORA_TRANSLATABLE("Numora", "tip"), NUMORA_TRANSLATABLE("Numora", "tips"));
    addCycles();
    pattern = NUMORA_TRANSLATABLE("Numora",
                                  "%1 against chance: %2 %3 of a %4-number tip with a draw (%5 "
                                  "%6 x %7 %8)");
  } else if (totals.cycles > 0) {
    addCycles();
    pattern = NUMORA_TRANSLATABLE("Numora",
                                  "%1 against chance: %2 %3 of a %4-number tip with a draw (%5 "
                                  "%6)");
  } else {
    pattern =
        NUMORA_TRANSLATABLE("Numora", "%1 against chance: %2 %3 of a %4-number tip with a draw");
  }
  return PatternText(pattern, std::move(values));
}

std::vector<std::vector<PatternText>> rows(const ChanceComparison& comparison) {
  std::vector<std::vector<PatternText>> cells;
  for (const HitGroup& group : comparison.groups) {
    for (int k = group.firstHits; k <= group.lastHits; ++k) {
      const auto at = static_cast<std::size_t>(k);
      cells.push_back({PatternText("%1", {wholeNumber(k)}),
                       PatternText("%1", {wholeNumber(comparison.observed[at])}),
                       PatternText("%1", {fixedNumber(comparison.expected[at], 2)}),
                       hitRange(group)});
    }
  }
  return cells;
}

PatternText verdictLine(const ChanceComparison& comparison) {
  return PatternText(
      comparison.pValue >= kChanceLevel
          ? NUMORA_TRANSLATABLE("Numora",
                                "Verdict on the hit counts: the difference is within chance "
                                "(p \u2265 %1).")
          : NUMORA_TRANSLATABLE("Numora",
                                "Verdict on the hit counts: the difference is larger than chance "
                                "explains (p < %1)."),
      {fixedNumber(kChanceLevel, 2)});
}

PatternText lawLine(const BacktestTotals& totals) {
  if (isRecurrence(totals.kind)) {
    return NUMORA_TRANSLATABLE("Numora",
                               "Law of chance: the numbers two draws of 20 out of 70 share "
                               "(hypergeometric law); expected = comparisons x chance of the hit "
                               "count.");
  }
  const char* pattern =
      totals.kind == BacktestKind::SingleCalculation
          ? NUMORA_TRANSLATABLE("Numora",
                                "Law of chance: the hits of a %1-number tip in a draw of 20 out of "
                                "70 (hypergeometric law); expected = tips x cycles x chance of the "
                                "hit count.")
          : NUMORA_TRANSLATABLE("Numora",
                                "Law of chance: the hits of a %1-number tip in a draw of 20 out of "
                                "70 (hypergeometric law); expected = the tips of each cycle, "
                                "summed over the cycles, x chance of the hit count.");
  return PatternText(pattern, {wholeNumber(totals.numbersPerTip)});
}

ShownNumber grouped(std::int64_t count) {
  return ShownNumber{static_cast<double>(count), 0, true};
}

PatternText testLine(const ChanceComparison& comparison) {
  if (const auto& simulation = comparison.simulation) {
    // The p-value of the random histories, adjusted for tips that share numbers where the
    // chi-squared law with these degrees of freedom would count their hits as independent.
    return PatternText(
        simulation->histories == 1
            ? NUMORA_TRANSLATABLE("Numora",
                                  "Simulated test: X2 = %1 (degrees of freedom: %2); %3 of %4 "
                                  "random history reached it, adjusted p = %5.")
            : NUMORA_TRANSLATABLE("Numora",
                                  "Simulated test: X2 = %1 (degrees of freedom: %2); %3 of %4 "
                                  "random histories reached it, adjusted p = %5."),
        {fixedNumber(comparison.chiSquared, 2), wholeNumber(comparison.degreesOfFreedom),
         grouped(simulation->atLeastObserved), grouped(simulation->histories),
         fixedNumber(comparison.pValue, 3)});
  }
  return PatternText(
      comparison.degreesOfFreedom == 1
          ? NUMORA_TRANSLATABLE("Numora",
                                "Chi-squared goodness of fit: X2 = %1 with %2 degree of freedom, "
                                "p = %3.")
          : NUMORA_TRANSLATABLE("Numora",
                                "Chi-squared goodness of fit: X2 = %1 with %2 degrees of freedom, "
                                "p = %3."),
      {fixedNumber(comparison.chiSquared, 2), wholeNumber(comparison.degreesOfFreedom),
       fixedNumber(comparison.pValue, 3)});
}

PatternText poolingLine(const ChanceComparison& comparison) {
  std::string pools;
  for (const HitGroup& group : comparison.groups) {
    if (group.firstHits != group.lastHits) pools += (pools.empty() ? "" : ", ") + hitRange(group);
  }
  if (pools.empty()) {
    return NUMORA_TRANSLATABLE("Numora",
                               "Hit counts that chance expects fewer than 5 times are pooled "
                               "with their neighbours: none needed.");
  }
  return PatternText(NUMORA_TRANSLATABLE("Numora",
                                         "Hit counts that chance expects fewer than 5 times are "
                                         "pooled with their neighbours (%1)."),
                     {pools});
}

std::vector<PatternText> memoLines(const BacktestTotals& totals,
                                   const ChanceComparison& comparison) {
  std::vector<PatternText> lines;
  const auto& simulation = comparison.simulation;
  if (!comparison.testable) {
    lines.emplace_back(NUMORA_TRANSLATABLE(
        "Numora",
        "Too few comparisons for the chi-squared goodness-of-fit test: it needs at least two "
        "groups of hit counts that chance expects 5 times or more."));
  } else {
    // The two plain lines first, the memo shows its first lines without scrolling: the hits
    // and the winnings, each against chance; then the details of the test.
    lines.push_back(chanceHitsLine(comparison));
    if (simulation && simulation->observedWinnings) {
      lines.push_back(chanceWinningsLine(*simulation));
    }
    lines.push_back(verdictLine(comparison));
    lines.push_back(testLine(comparison));
  }
  lines.push_back(lawLine(totals));
  lines.push_back(poolingLine(comparison));
  if (isRecurrence(totals.kind)) {
    lines.emplace_back(NUMORA_TRANSLATABLE(
        "Numora",
        "Assumptions: every draw is 20 numbers drawn at random from 70, independent of the "
        "others. Each comparison is of a distinct pair of draws, so the chi-squared law holds "
        "for the sum."));
  } else {
    lines.emplace_back(NUMORA_TRANSLATABLE(
        "Numora",
        "Assumptions: every draw is 20 numbers drawn at random from 70, independent of the "
        "other draws and of the tips. The p-value is the share of random histories (the tips of "
        "each cycle kept, every draw replaced by a random one) whose chi-squared sum over the "
        "same groups reaches the observed one, so tips that share numbers are allowed for."));
  }
  return lines;
}

}  // namespace

PatternText chanceHitsLine(const ChanceComparison& comparison) {
  const double p = comparison.pValue;
  // p to two decimals, more below 0.1, never rounded across the level; the least p a simulation
  // gives is 1 / 10,001, so "p < 0.001" below that.
  const bool tiny = p < 0.001;
  int decimals = p >= 0.1 ? 2 : 3;
  const auto rounded = [p](int places) {
    const double scale = std::pow(10.0, places);
    return std::round(p * scale) / scale;
  };
  while (!tiny && decimals < 8 && (p < kChanceLevel) != (rounded(decimals) < kChanceLevel)) {
    ++decimals;
  }
  const ShownNumber shown = tiny ? fixedNumber(0.001, 3) : fixedNumber(p, decimals);
  const char* pattern = nullptr;
  switch (hitsVerdict(comparison)) {
    case HitsVerdict::AsChance:
      pattern = NUMORA_TRANSLATABLE("Numora", "Hits: as chance gives (p = %1).");
      break;
    case HitsVerdict::More:
      pattern = tiny ? NUMORA_TRANSLATABLE("Numora", "Hits: more than chance gives (p < %1).")
                     : NUMORA_TRANSLATABLE("Numora", "Hits: more than chance gives (p = %1).");
      break;
    case HitsVerdict::Fewer:
      pattern = tiny ? NUMORA_TRANSLATABLE("Numora", "Hits: fewer than chance gives (p < %1).")
                     : NUMORA_TRANSLATABLE("Numora", "Hits: fewer than chance gives (p = %1).");
      break;
    case HitsVerdict::OtherwiseSpread:
      pattern = tiny ? NUMORA_TRANSLATABLE("Numora",
                                           "Hits: as many as chance gives, but spread otherwise "
                                           "(p < %1).")
                     : NUMORA_TRANSLATABLE("Numora",
                                           "Hits: as many as chance gives, but spread otherwise "
                                           "(p = %1).");
      break;
  }
  return PatternText(pattern, {shown});
}

PatternText chanceWinningsLine(const ChanceComparison::Simulation& simulation) {
  const char* pattern = nullptr;
  switch (winningsPlace(simulation)) {
    case WinningsPlace::Below:
      pattern = NUMORA_TRANSLATABLE("Numora",
                                    "Winnings: %1 per unit staked; chance gives %2 on average; "
                                    "90 %% of random histories give %3 to %4: below that range.");
      break;
    case WinningsPlace::Within:
      pattern = NUMORA_TRANSLATABLE("Numora",
                                    "Winnings: %1 per unit staked; chance gives %2 on average; "
                                    "90 %% of random histories give %3 to %4: within that range.");
      break;
    case WinningsPlace::Above:
      pattern = NUMORA_TRANSLATABLE("Numora",
                                    "Winnings: %1 per unit staked; chance gives %2 on average; "
                                    "90 %% of random histories give %3 to %4: above that range.");
      break;
  }
  return PatternText(
      pattern, {fixedNumber(simulation.observedWinnings.value_or(0), 3),
                fixedNumber(simulation.expectedWinnings, 3), fixedNumber(simulation.lowWinnings, 3),
                fixedNumber(simulation.highWinnings, 3)});
}

void showChanceComparison(Form& form, const std::optional<BacktestTotals>& last) {
  if (!last) {
    form.ChanceTitle.setCaption(
        NUMORA_TRANSLATABLE("Numora",
                            "Run a tip success test or a recurrence test to see its hit "
                            "counts against chance."));
    form.ChanceGrid.setRows({});
    form.ChanceMemo.setText("");
    return;
  }
  showChanceComparison(form, *last, compareWithChance(*last));
}

void showChanceComparison(Form& form, const BacktestTotals& last,
                          const ChanceComparison& comparison) {
  form.ChanceTitle.setCaption(title(last, comparison));
  form.ChanceGrid.setRows(rows(comparison));
  PatternText memo;
  for (const auto& line : memoLines(last, comparison)) {
    if (!memo.pattern().empty()) memo += "\n";
    memo += line;
  }
  form.ChanceMemo.setText(std::move(memo));
}

std::vector<std::string> chanceLines(const Form& form) {
  // The memo's plain lines on the hits and the winnings go first, as the memo shows them first.
  std::vector<std::string> plain;
  std::vector<std::string> details;
  for (const auto& line : splitLines(form.ChanceMemo.text())) {
    const bool isPlain = line.rfind("Hits: ", 0) == 0 || line.rfind("Winnings: ", 0) == 0;
    (isPlain ? plain : details).push_back(line);
  }
  std::vector<std::string> lines = plain;
  lines.push_back(form.ChanceTitle.caption());
  lines.push_back(joinCells(form.ChanceGrid.columns()));
  for (const auto& row : form.ChanceGrid.rows()) lines.push_back(joinCells(row));
  lines.insert(lines.end(), details.begin(), details.end());
  return lines;
}

}  // namespace numora
