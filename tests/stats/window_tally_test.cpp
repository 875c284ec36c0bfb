// A back-test asks for the statistics of the pool at every cycle over a window one draw longer
// in the same file: the tally goes on from the draws counted before. Whatever the order of the
// requests, the values must be those of counting the window afresh.
#include <gtest/gtest.h>

#include <random>

#include "stats/group_search.h"
#include "stats/number_distribution.h"
#include "stats/overdue_numbers.h"
#include "support/draw_fixtures.h"

namespace numora {
namespace {

// The first `count` records of a file, as a reader's cut-off view holds them (source 1), and the
// same records with no source, which every statistic counts afresh.
struct Views {
  std::shared_ptr<DrawHistory> kept;
  std::shared_ptr<DrawHistory> fresh;
};

Views viewsOf(const std::vector<DrawRecord>& all, std::size_t count) {
  const std::vector<DrawRecord> records(all.begin(), all.begin() + static_cast<long>(count));
  return {std::make_shared<DrawHistory>(DrawHistory{records, 1}),
          std::make_shared<DrawHistory>(DrawHistory{records, 0})};
}

StatisticsWindow windowOf(std::shared_ptr<DrawHistory> history, DayCount start, DayCount end,
                          bool includesStart) {
  StatisticsWindow window;
  window.history = std::move(history);
  window.start = start;
  window.end = end;
  window.includesStart = includesStart;
  return window;
}

void expectSameStatistics(const StatisticsWindow& kept, const StatisticsWindow& fresh,
                          const std::string& where) {
  const NumberDistribution a = countNumbers(kept);
  const NumberDistribution b = countNumbers(fresh);
  EXPECT_EQ(a.counts, b.counts) << where;
  EXPECT_EQ(a.draws, b.draws) << where;
  EXPECT_EQ(a.crossSums, b.crossSums) << where;
  EXPECT_EQ(overdueGaps(kept), overdueGaps(fresh)) << where;
  for (const GroupKind kind : {GroupKind::Pairs, GroupKind::Triples, GroupKind::FourGroups}) {
    const GroupCounts x = countGroups(kept, kind);
    const GroupCounts y = countGroups(fresh, kind);
    EXPECT_EQ(x.counters, y.counters) << where;
    EXPECT_EQ(x.draws, y.draws) << where;
    EXPECT_EQ(x.found, y.found) << where;
  }
}

TEST(WindowTallyTest, GoesOnFromTheDrawsCountedBeforeAndGivesTheFreshCount) {
  const DayCount first = encodeDate(2020, 1, 1);
  const auto all = test::generateHistory(first, first + 300, true, 9);
  // A back-test's windows: the end moves one draw at a time (between the midday and the
  // evening draw of a date too).
  for (std::size_t count = 1; count <= 120; ++count) {
    const Views views = viewsOf(all, count);
    const DayCount end = views.kept->records.back().date;
    expectSameStatistics(windowOf(views.kept, first + 10, end, false),
                         windowOf(views.fresh, first + 10, end, false),
                         "end " + std::to_string(count));
  }
  // Then anything: a later or earlier start, the start included, a shorter view, ends between
  // draws.
  std::mt19937 engine(20261212);
  for (int round = 0; round < 200; ++round) {
    const std::size_t count = 1 + engine() % all.size();
    const Views views = viewsOf(all, count);
    const DayCount start = first + static_cast<DayCount>(engine() % 40) - 5;
    const DayCount end = first + static_cast<DayCount>(engine() % 320);
    const bool includesStart = engine() % 2 == 0;
    expectSameStatistics(windowOf(views.kept, start, end, includesStart),
                         windowOf(views.fresh, start, end, includesStart),
                         "round " + std::to_string(round));
  }
}

}  // namespace
}  // namespace numora
