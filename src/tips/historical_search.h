// The historical search of the tip list ("DB search tips"): every draw of the statistics window
// becomes the shown draw in turn and the whole tip list is scored against it; each draw on which
// a tip reaches the asked number of hits is announced. The chart then shows, for each best hit
// count 0..10, on how many window draws the list reached it.
#pragma once

#include <array>
#include <optional>

#include "draws/current_draw.h"
#include "stats/statistics_window.h"

#include "common/translatable.h"

namespace numora {

constexpr const char* kSearchThresholdCaption =
    NUMORA_TRANSLATABLE("Numora", "Stop at conformity of x numbers");

// The draw caption the search writes: the date, two blanks, then each number after two blanks
// (no midday mark).
std::string searchCaption(const DrawRecord& record, const WeekdayNames& shortNames);

// What the search goes through: the threshold asked and the statistics window's draws.
struct SearchPlan {
  int threshold = 0;
  StatisticsWindow window;
  int total = 0;  // the draws in the window
};

// How far the search got.
struct SearchState {
  std::size_t nextRecord = 0;
  int done = 0;
  // Window draws per best hit count 0..10.
  std::array<int, 11> bestHits{};
  // The date of the draw that reached the threshold, where the search waits for the user.
  std::optional<DayCount> hit;
};

// Asks the threshold and opens the window; the chart is prepared and the progress bar shown.
// Nothing without a window to search. Throws for a threshold that is no
// integer.
std::optional<SearchPlan> prepareSearch(DrawContext context);
// Scores the window draws from where the search stands, each shown in turn as the current draw
// of form (the window's, or the copy the search works on beside it), until one reaches the
// threshold, the window ends or the form closes.
void searchToNextHit(Form& form, Platform& platform, const SearchPlan& plan, SearchState& state);
bool searchEnded(const SearchPlan& plan, const SearchState& state);
// "A hit on: 03.05.2023".
PatternText searchHitMessage(DayCount date);
// The end: the bars of best hit counts on the chart, the progress bar gone.
void finishSearch(Form& form, const SearchState& state);

// The whole search on the calling thread, each hit told as it is found. Returns the bars.
std::array<int, 11> searchTipListHistory(DrawContext context);

}  // namespace numora
