// The draw history of the database filters as number sets, built once for a whole history (by a
// calculation, or once for all the calculations of a back-test), so the two filters test a
// candidate without reading the draw file and parsing a tip text for every draw. They count hits
// as the tip matching does. Besides a 128-bit set per draw, every number has a bit plane over
// the draws, so a scan adds up the tip's planes 64 draws at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "draws/damaged_records.h"
#include "draws/draw_file.h"
#include "evaluation/number_set.h"

namespace numora {

class DrawHistorySets {
 public:
  DrawHistorySets() = default;
  // Only the records the walk steps on (damaged_records.h): the filters read the same history
  // as the statistics and the back-tests, so a damaged record (a repeat out of order, a date
  // after today) rejects no candidate.
  DrawHistorySets(std::shared_ptr<const DrawHistory> history, const DrawWalk& walk);

  struct Scan {
    bool passed = true;  // no draw of the window reached the threshold
    // The record scored last (its index in the history): the rejecting one or the window's last.
    std::optional<std::size_t> draw;
    int hits = 0;  // its hits
  };

  // Walks the draws after start and not after end among the first recordLimit records of the
  // file, in file order, and scores the tip numbers on each, as the tip matching does (a number a
  // draw holds twice is two hits); stops at the first draw with at least threshold hits.
  Scan scan(std::span<const int> tipNumbers, DayCount start, DayCount end, int threshold,
            std::size_t recordLimit = kWholeHistory) const;

  static constexpr std::size_t kWholeHistory = static_cast<std::size_t>(-1);

  const DrawHistory* history() const { return history_.get(); }
  bool empty() const { return !history_; }

 private:
  using Word = std::uint64_t;
  static constexpr std::size_t kWordBits = 64;
  static constexpr std::size_t kPlanePadding = 8;  // words a scan may read past the last draw

  // The walked draws are counted 0.. in file order; records_ maps them to the history's records.
  int hitsOf(std::size_t draw, const NumberSet& tip, std::span<const int> tipNumbers) const;
  // Draw by draw: the scan of a tip with more numbers than the planes add up.
  Scan scanEachDraw(std::size_t first, std::size_t last, const NumberSet& tip,
                    std::span<const int> tipNumbers, int threshold) const;
  // The first draw in [first, last) holding no number twice with at least threshold of the tip
  // numbers (distinct, 1..70, at most 15 of them); last when there is none.
  std::size_t firstPlaneHit(std::size_t first, std::size_t last, std::span<const int> tipNumbers,
                            int threshold) const;

  std::shared_ptr<const DrawHistory> history_;
  std::vector<std::size_t> records_;
  std::vector<NumberSet> sets_;
  std::vector<DayCount> dates_;         // never going back, so a window is found by bisection
  std::vector<bool> repeats_;           // the draw holds some number 1..70 twice
  std::vector<std::size_t> repeating_;  // those draws, in file order
  // planes_[n] bit d: draw d holds n and no number twice (those are scored one by one).
  std::array<std::vector<Word>, NumberSet::kHighest + 1> planes_;
};

// The sets of the whole history behind a reader's views, kept for the calculations of one
// back-test, which each see a shorter part of the same file: built again only when the file's
// history, the lottery or the day changed.
struct HistorySetsCache {
  std::shared_ptr<const DrawHistorySets> sets;
  int lotteryIndex = -1;
  DayCount today = 0;

  bool holds(const DrawHistory* whole, int lottery, DayCount day) const {
    return sets && sets->history() == whole && lotteryIndex == lottery && today == day;
  }
};

}  // namespace numora
