// The tip success tests run their cycles in parts side by side when they are independent of each
// other: whatever the number of threads, the report, the totals, the tips each cycle scored and
// the draws it scored them against, the tip list, the shown draw, the last calculation's
// rejections and the undo step must be those of one run in order.
#include <gtest/gtest.h>

#include <functional>

#include "support/backtest_fixture.h"

namespace numora::test {
namespace {

class CyclePartsTest : public BacktestTest {};

// What a per-draw test leaves that must not depend on the threads.
struct TestEnd {
  std::string report;
  BacktestTotals totals;
  std::vector<std::string> list;
  std::vector<std::string> listAfterUndo;
  int position = 0;
  DayCount shown = 0;
  DayCount statisticsStart = 0;
  std::string status;
  std::uint32_t random = 0;
  RejectionCounts rejections;
};

void expectSameEnd(const TestEnd& a, const TestEnd& b) {
  EXPECT_EQ(a.report, b.report);
  EXPECT_EQ(a.totals.hits, b.totals.hits);
  EXPECT_EQ(a.totals.cycles, b.totals.cycles);
  ASSERT_EQ(a.totals.scoredCycles.size(), b.totals.scoredCycles.size());
  for (std::size_t c = 0; c < a.totals.scoredCycles.size(); ++c) {
    EXPECT_EQ(a.totals.scoredCycles[c].tips, b.totals.scoredCycles[c].tips) << "cycle " << c;
    EXPECT_EQ(a.totals.scoredCycles[c].draws, b.totals.scoredCycles[c].draws) << "cycle " << c;
    EXPECT_EQ(a.totals.scoredCycles[c].drawRecords, b.totals.scoredCycles[c].drawRecords)
        << "cycle " << c;
  }
  EXPECT_EQ(a.list, b.list);
  EXPECT_EQ(a.listAfterUndo, b.listAfterUndo);
  EXPECT_EQ(a.position, b.position);
  EXPECT_EQ(a.shown, b.shown);
  EXPECT_EQ(a.statisticsStart, b.statisticsStart);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.random, b.random);
  EXPECT_EQ(a.rejections.candidates, b.rejections.candidates);
  EXPECT_EQ(a.rejections.byFilter, b.rejections.byFilter);
}

TestEnd testEnd(TForm1& form1, const std::string& report) {
  const Form& form = form1.form;
  TestEnd end;
  end.report = report;
  end.totals = *form1.lastBacktest();
  end.list = form.ListBox1.lines();
  end.position = form.Position;
  end.shown = form.Datum1;
  end.statisticsStart = form.DateTimePicker2.date();
  end.status = form.StatusBar1.panel(1);
  end.random = form.random.state();
  end.rejections = form1.calculationState().rejections;
  form1.UndoTipsClick();
  end.listAfterUndo = form.ListBox1.lines();
  return end;
}

TEST_F(CyclePartsTest, OneTwoAndFourThreadsLeaveWhatOneRunInOrderLeaves) {
  constexpr DayCount kRecent = kToday - 420;
  // The first draw date of Keno Atlantic: the statistics start cannot go a year back from it.
  const DayCount kEarliest = encodeDate(2001, 10, 22);
  struct Case {
    const char* name;
    DayCount first;  // of the 420 draws
    std::function<void(Form&)> set;
  };
  const Case cases[] = {
      {"every option off, two tips of three", kRecent, [](Form&) {}},
      // The history filters and the statistics of the pool, on a small budget.
      {"the designed options", kRecent,
       [](Form& form) {
         form.UpDown18.setPosition(6);
         form.CheckBox9.setChecked(true);
         form.UpDown6.setPosition(4);
         form.CheckBox17.setChecked(true);
         form.CheckBox2.setChecked(true);
         form.CheckBox10.setChecked(true);
         form.UpDown7.setPosition(1);
       }},
      // The statistics start after the chosen draw: a step moves it a year back, but not
      // before the lottery's first draw, where the history filter of the first cycle takes it.
      // The later parts started from another start and run again in order.
      {"a statistics start the first cycle moves", kEarliest,
       [&](Form& form) {
         form.CheckBox9.setChecked(true);
         form.UpDown6.setPosition(3);
         ASSERT_TRUE(form.DateTimePicker2.setDate(kEarliest + 200));
       }},
      // Each cycle adds its tips to the list the cycle before left: the cycles run in order.
      {"the list kept between cycles", kRecent,
       [](Form& form) { form.CheckBox28.setChecked(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    create(generateHistory(c.first, c.first + 419, false, 17));
    std::vector<TestEnd> ends;
    for (const unsigned threads : {1u, 2u, 4u}) {
      quickTips();
      c.set(form());
      form().ListBox1.setLines({"01,02,03", "04,05,06"});
      form1->setBacktestThreads(threads);
      pick(c.first + 10);
      platform.queueInput("4711");
      form1->ErfolgstestClick();
      ASSERT_TRUE(form1->lastBacktest());
      TestEnd end = testEnd(*form1, report());
      ends.push_back(std::move(end));
    }
    EXPECT_EQ(ends[0].totals.cycles, 409);
    EXPECT_EQ(ends[0].listAfterUndo, (std::vector<std::string>{"01,02,03", "04,05,06"}));
    for (std::size_t i = 1; i < ends.size(); ++i) {
      SCOPED_TRACE("threads run " + std::to_string(i));
      expectSameEnd(ends[0], ends[i]);
    }
  }
}

// The single-calculation test scores the tips of its one calculation against every later draw,
// each cycle against its own draw.
TEST_F(CyclePartsTest, TheSingleCalculationTestLeavesTheSameOnOneTwoAndFourThreads) {
  constexpr DayCount kFirst = kToday - 500;
  create(generateHistory(kFirst, kFirst + 499, false, 23));
  std::vector<TestEnd> ends;
  for (const unsigned threads : {1u, 2u, 4u}) {
    quickTips();
    form().ListBox1.setLines({"01,02,03"});
    form1->setBacktestThreads(threads);
    pick(kFirst + 5);
    platform.queueInput("4711");
    form1->BitBtn9Click();
    ASSERT_TRUE(form1->lastBacktest());
    ends.push_back(testEnd(*form1, report()));
  }
  EXPECT_EQ(ends[0].totals.cycles, 494);
  ASSERT_EQ(ends[0].totals.scoredCycles.size(), 1u);
  EXPECT_EQ(ends[0].totals.scoredCycles[0].draws.size(), 494u);
  EXPECT_GT(ends[0].rejections.candidates, 0);
  EXPECT_EQ(ends[0].listAfterUndo, std::vector<std::string>{"01,02,03"});
  for (std::size_t i = 1; i < ends.size(); ++i) {
    SCOPED_TRACE("threads run " + std::to_string(i));
    expectSameEnd(ends[0], ends[i]);
  }
}

}  // namespace
}  // namespace numora::test
