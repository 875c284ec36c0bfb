#include "tips/historical_search.h"

#include "common/translatable.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/text.h"
#include "evaluation/komplettcheck.h"
#include "stats/statistics_chart.h"

namespace numora {

std::string searchCaption(const DrawRecord& record, const WeekdayNames& shortNames) {
  std::string caption = formatDateShortWeekday(record.date, shortNames) + "  ";
  for (const auto number : record.numbers) caption += "  " + std::to_string(number);
  return caption;
}

namespace {

void showSearchProgress(Form& form, const SearchPlan& plan, int done, PatternText caption) {
  form.WorkProgress.setVisible(true);
  form.WorkProgress.setProgress(done, std::max(plan.total, 1));
  form.WorkProgress.setCaption(std::move(caption));
}

}  // namespace

std::optional<SearchPlan> prepareSearch(DrawContext context) {
  Form& form = context.form;
  const std::string preset = std::to_string(form.numbersPerTip());
  const std::string answer = context.platform.inputBox(
      kSearchThresholdCaption, NUMORA_TRANSLATABLE("Numora", "x numbers"), preset);
  const auto threshold = parseStrictInt(answer);
  if (!threshold) {
    throw std::runtime_error(
        fillPattern(NUMORA_TRANSLATABLE("Numora", "'%1' is not a valid integer value"), {answer}));
  }
  auto window = openStatisticsWindow(context, true);
  if (!window) return std::nullopt;
  startStatisticsChart(form.Chart1);
  const auto& records = window->history->records;
  const auto total = static_cast<int>(std::count_if(
      records.begin(), records.end(), [&](const DrawRecord& r) { return window->contains(r); }));
  SearchPlan plan{*threshold, std::move(*window), total};
  showSearchProgress(form, plan, 0,
                     fillPattern(NUMORA_TRANSLATABLE("Numora", "Search: %1 of %2 draws"),
                                 {"0", std::to_string(total)}));
  return plan;
}

void searchToNextHit(Form& form, Platform& platform, const SearchPlan& plan, SearchState& state) {
  state.hit.reset();
  const auto& records = plan.window.history->records;
  while (state.nextRecord < records.size()) {
    const DrawRecord& record = records[state.nextRecord++];
    if (!plan.window.contains(record)) continue;
    const int done = ++state.done;
    showSearchProgress(
        form, plan, done,
        fillPattern(NUMORA_TRANSLATABLE("Numora", "Search: %1 of %2 draws, %3"),
                    {std::to_string(done), std::to_string(plan.total), formatDate(record.date)}));
    form.Datum1 = record.date;
    for (std::size_t i = 0; i < DrawRecord::kNumbers; ++i) form.Zahl[i + 1] = record.numbers[i];
    for (std::size_t i = 0; i < record.extra.size(); ++i) form.Zahl5[i + 1] = record.extra[i];
    form.Label29.setCaption(searchCaption(record, platform.shortDayNames()));
    form.Label35.setCaption(form.Label29.caption());
    form.Label13.setCaption(fillPattern(NUMORA_TRANSLATABLE("Numora", "Cross-sum: %1"),
                                        {std::to_string(record.crossSum())}));
    platform.repaint();
    const int best = Komplettcheck(form, platform);
    ++state.bestHits[static_cast<std::size_t>(std::clamp(best, 0, 10))];
    if (best >= plan.threshold) {
      state.hit = record.date;
      return;
    }
    if (form.closing) return;
  }
}

bool searchEnded(const SearchPlan& plan, const SearchState& state) {
  return state.nextRecord >= plan.window.history->records.size();
}

PatternText searchHitMessage(DayCount date) {
  return fillPattern(NUMORA_TRANSLATABLE("Numora", "A hit on: %1"), {formatDate(date)});
}

void finishSearch(Form& form, const SearchState& state) {
  form.WorkProgress.setVisible(false);
  Chart& chart = form.Chart1;
  chart.setLeftAxisAutomatic();
  for (std::size_t x = 0; x < state.bestHits.size(); ++x) {
    chart.addBar(2, static_cast<double>(x), state.bestHits[x]);
  }
  chart.setBottomTitle(NUMORA_TRANSLATABLE("Numora", "Draws per best hit count of the tips"));
}

std::array<int, 11> searchTipListHistory(DrawContext context) {
  const auto plan = prepareSearch(context);
  if (!plan) return {};
  SearchState state;
  try {
    do {
      searchToNextHit(context.form, context.platform, *plan, state);
      if (state.hit) context.platform.showMessage(searchHitMessage(*state.hit));
      // A window closed during a hit message ends the search.
    } while (!searchEnded(*plan, state) && !context.form.closing);
  } catch (...) {
    context.form.WorkProgress.setVisible(false);
    throw;
  }
  finishSearch(context.form, state);
  return state.bestHits;
}

}  // namespace numora
