#include "generator/candidate.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>

#include "generator/band_bounds.h"
#include "generator/calculation_run.h"
#include "generator/comparison_table.h"

namespace numora {
namespace {

Candidate tip(std::vector<int> numbers) {
  Candidate candidate;
  candidate.size = static_cast<int>(numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) candidate.tipp[i + 1] = numbers[i];
  return candidate;
}

TEST(CandidateTest, ScaledCrossSum) {
  struct Case {
    int sum, size, scaled;
  };
  const Case cases[] = {
      {15, 5, 60},                    // 1..5
      {355, 10, 710}, {121, 8, 302},  // 302.5, to even
      {123, 8, 308},                  // 307.5, to even
      {125, 8, 312},                  // 312.5
      {0, 4, 0},      {46, 3, 307},   // 306.67
      {139, 2, 1390},
  };
  for (const auto& c : cases) EXPECT_EQ(scaledCrossSum(c.sum, c.size), c.scaled) << c.sum;
}

// Every sum a tip of up to ten numbers can have, on every size: the same as the plain rounding
// of sum x 20 / size.
TEST(CandidateTest, ScaledCrossSumIsThePlainRoundingForEverySumAndSize) {
  for (int size = 1; size <= Candidate::kMaxSize; ++size) {
    for (int sum = 0; sum <= 700; ++sum) {
      ASSERT_EQ(scaledCrossSum(sum, size), roundRatio(std::int64_t{sum} * 20, size))
          << sum << " over " << size;
    }
  }
}

TEST(CandidateTest, StatusLineAndTipLine) {
  Candidate candidate = tip({4, 17, 25});
  candidate.crossSum = 307;
  EXPECT_EQ(candidateStatusLine(3, candidate), "3.Tip:   4 17 25 CS: 307");
  EXPECT_EQ(tipLine(candidate), "04,17,25");
  EXPECT_EQ(tipLine(tip({1, 2, 3, 9, 10, 33, 45, 60, 69, 70})), "01,02,03,09,10,33,45,60,69,70");
}

TEST(CandidateTest, DrawsDistinctSortedNumbersFromThePool) {
  CandidatePool pool;
  // Heavy weights on few numbers make repeats likely; slot 0 is drawn too.
  pool.add(5, 50);
  pool.add(9, 50);
  pool.add(2);
  pool.add(70, 3);
  Random random(7);
  Candidate candidate;
  for (int run = 0; run < 500; ++run) {
    drawCandidate(candidate, 4, pool, random);
    EXPECT_EQ(candidate.numbers().size(), 4u);
    EXPECT_EQ(std::set<int>(candidate.numbers().begin(), candidate.numbers().end()),
              (std::set<int>{2, 5, 9, 70}));
    EXPECT_TRUE(std::is_sorted(candidate.numbers().begin(), candidate.numbers().end()));
    EXPECT_EQ(candidate.crossSum, scaledCrossSum(86, 4));
    EXPECT_EQ(candidate.tipp[5], 0);
  }
}

TEST(CandidateTest, TheSameSeedDrawsTheSameCandidates) {
  CandidatePool pool;
  for (int n = 1; n <= 70; ++n) pool.add(n, n % 3 + 1);
  Random first(123);
  Random second(123);
  Candidate a;
  Candidate b;
  for (int run = 0; run < 100; ++run) {
    drawCandidate(a, 10, pool, first);
    drawCandidate(b, 10, pool, second);
    ASSERT_EQ(a.tipp, b.tipp);
  }
}

// Candidates from random pools (numbers on both sides of 64, repeats, slot 0, one number in most
// slots, small and large pools) are what the plain way gives: draw slots until the tip holds `size`
// different numbers, then sort them; the generator ends where the plain way leaves it.
TEST(CandidateTest, DrawsWhatThePlainWayDraws) {
  std::mt19937 makePools(2026);
  for (int trial = 0; trial < 200; ++trial) {
    CandidatePool pool;
    std::uniform_int_distribution<int> number(1, 70);
    std::uniform_int_distribution<int> weight(1, 4);
    while (pool.distinctNumbers() < Candidate::kMaxSize)
      pool.add(number(makePools), weight(makePools));
    // A number that fills most slots makes a candidate take many draws.
    if (trial % 3 == 0) pool.add(number(makePools), 60);
    // Pools of more than 128 and of more than 256 slots.
    if (trial % 4 == 1) {
      for (int n = 1; n <= 70; ++n) pool.add(n, 1 + (trial / 4) % 2 * 3 + n % 3);
    }
    const int size = 1 + trial % Candidate::kMaxSize;
    Random random(static_cast<std::uint32_t>(trial) * 7919u);
    Random plain = random;
    for (int run = 0; run < 20; ++run) {
      Candidate candidate;
      drawCandidate(candidate, size, pool, random);
      std::set<int> numbers;
      while (static_cast<int>(numbers.size()) < size) {
        const int drawn = pool.slot(plain.next(pool.size() + 1));
        if (drawn != 0) numbers.insert(drawn);
      }
      std::array<int, Candidate::kMaxSize + 1> expected{};
      std::copy(numbers.begin(), numbers.end(), expected.begin() + 1);
      ASSERT_EQ(candidate.tipp, expected);
      NumberSet expectedSet;
      for (const int n : numbers) expectedSet.add(n);
      ASSERT_EQ(candidate.numberSet(), expectedSet);
      ASSERT_EQ(candidate.crossSum,
                scaledCrossSum(std::accumulate(numbers.begin(), numbers.end(), 0), size));
      ASSERT_EQ(random.state(), plain.state());
    }
  }
}

TEST(CandidatePoolTest, RemovalKeepsTheOrderOfTheRest) {
  CandidatePool pool;
  for (const int n : {7, 3, 9, 3, 12, 7, 1}) pool.add(n);
  NumberSet removed;
  removed.add(3);
  removed.add(1);
  pool.removeNumbers(removed);
  EXPECT_EQ(pool.entries(), (std::vector<std::uint8_t>{7, 9, 12, 7}));
  EXPECT_EQ(pool.slot(0), 0);
  EXPECT_EQ(pool.slot(2), 9);
  EXPECT_EQ(pool.distinctNumbers(), 3);
  // Out of range: nothing is added.
  pool.add(0);
  pool.add(71, 3);
  EXPECT_EQ(pool.size(), 4u);
}

TEST(ComparisonTableTest, ReadsTipLines) {
  struct Case {
    std::vector<std::string> lines;
    bool readable;
    std::vector<std::vector<int>> rows;
  };
  const Case cases[] = {
      {{"01,02,03", " 4 , 5,6 "}, true, {{1, 2, 3}, {4, 5, 6}}},
      // An empty line stops the reading; the rows before it stay.
      {{"01,02", "", "03,04"}, false, {{1, 2}, {}, {}}},
      // A bad field: the row keeps the numbers before it.
      {{"07,08,x9,10", "11"}, false, {{7, 8}, {}}},
      {{"05,", "06"}, false, {{5}, {}}},
      {{"1 2,3"}, false, {{}}},
  };
  for (const auto& c : cases) {
    ComparisonTable table;
    EXPECT_EQ(table.read(c.lines), c.readable);
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
      const auto& row = table.row(static_cast<int>(k) + 1);
      EXPECT_EQ(std::vector<int>(row.numbers.begin(), row.numbers.begin() + row.count), c.rows[k])
          << "row " << k + 1;
    }
  }
}

TEST(ComparisonTableTest, KeepsTheFirst26NumbersAndOnly120Lines) {
  std::string line;
  for (int n = 1; n <= 30; ++n) line += (n > 1 ? "," : "") + std::to_string(n);
  std::vector<std::string> lines(130, "01,02");
  lines[0] = line;
  lines[125] = "bad";  // never read
  ComparisonTable table;
  EXPECT_TRUE(table.read(lines));
  EXPECT_EQ(table.row(1).count, 26);
  EXPECT_EQ(table.row(1).numbers[25], 26);
  EXPECT_EQ(table.row(120).count, 2);
}

TEST(ComparisonTableTest, CommonNumbersCompareTheFirstSizeNumbersOfARow) {
  ComparisonTable table;
  ASSERT_TRUE(table.read({"01,02,03,40,50", "05,05,01", "60,61,62,01"}));
  const Candidate candidate = tip({1, 2, 5});
  EXPECT_EQ(table.common(1, candidate), 2);  // 1, 2 (40 and 50 lie past the tip size)
  EXPECT_EQ(table.common(2, candidate), 3);  // 5 twice and 1
  EXPECT_EQ(table.common(3, candidate), 0);  // 01 is the fourth number
}

// Rows from tip lines may hold a number twice, numbers past 70, empty fields and more numbers
// than a candidate: the count must be the plain one of every candidate number against each of
// the row's first size numbers, however the rows were written.
TEST(ComparisonTableTest, CommonNumbersOfRandomRowsAreThePlainCount) {
  std::mt19937 engine(20261212);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> lines;
    for (int row = 0; row < 4; ++row) {
      std::string line;
      const int fields = 1 + static_cast<int>(engine() % 14);
      for (int f = 0; f < fields; ++f) {
        const int number = engine() % 8 == 0 ? static_cast<int>(engine() % 100)
                                             : 1 + static_cast<int>(engine() % 12);
        line += (f ? "," : "") + std::to_string(number);
      }
      lines.push_back(line);
    }
    ComparisonTable table;
    ASSERT_TRUE(table.read(lines));
    std::vector<int> numbers(12);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), engine);
    const int size = 2 + static_cast<int>(engine() % 9);
    Candidate candidate;
    candidate.size = size;
    for (int i = 0; i < size; ++i) candidate.tipp[static_cast<std::size_t>(i + 1)] = numbers[i];
    // A row written from an accepted candidate is compared the same way.
    if (engine() % 3 == 0) table.setRow(4, tip({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int row = 1; row <= 4; ++row) {
      int plain = 0;
      for (const int number : candidate.numbers()) {
        for (int j = 0; j < size; ++j) plain += table.row(row).numbers[j] == number;
      }
      EXPECT_EQ(table.common(row, candidate), plain) << lines[static_cast<std::size_t>(row - 1)];
    }
  }
}

}  // namespace
}  // namespace numora
