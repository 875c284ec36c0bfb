#include "generator/draw_history_sets.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace numora {

DrawHistorySets::DrawHistorySets(std::shared_ptr<const DrawHistory> history, const DrawWalk& walk)
    : history_(std::move(history)), records_(walk.indices) {
  const auto& records = history_->records;
  sets_.reserve(records_.size());
  dates_.reserve(records_.size());
  repeats_.reserve(records_.size());
  for (const std::size_t index : records_) {
    NumberSet set;
    int inRange = 0;
    for (const auto number : records[index].numbers) {
      if (number >= 1 && number <= NumberSet::kHighest) ++inRange;
      set.add(number);
    }
    repeats_.push_back(set.size() != inRange);
    if (repeats_.back()) repeating_.push_back(sets_.size());
    sets_.push_back(set);
    dates_.push_back(records[index].date);
  }
  // A scan reads whole blocks of words: the planes end with a block of empty words.
  const std::size_t words = (sets_.size() + kWordBits - 1) / kWordBits + kPlanePadding;
  for (auto& plane : planes_) plane.assign(words, 0);
  for (std::size_t draw = 0; draw < sets_.size(); ++draw) {
    if (repeats_[draw]) continue;
    const Word bit = Word{1} << (draw % kWordBits);
    for (const auto number : records[records_[draw]].numbers) {
      if (number >= 1 && number <= NumberSet::kHighest) planes_[number][draw / kWordBits] |= bit;
    }
  }
}

int DrawHistorySets::hitsOf(std::size_t draw, const NumberSet& tip,
                            std::span<const int> tipNumbers) const {
  if (!repeats_[draw]) return sets_[draw].common(tip);
  // Number by number, as the tip matching compares: a number held twice is two hits.
  int hits = 0;
  for (const int number : tipNumbers) {
    for (const auto drawn : history_->records[records_[draw]].numbers) hits += drawn == number;
  }
  return hits;
}

// Compiled a second time for x86 processors with the popcount instruction, picked at start.
#if defined(__x86_64__) || defined(__i386__)
#define NUMORA_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define NUMORA_POPCOUNT_CLONES
#endif
NUMORA_POPCOUNT_CLONES DrawHistorySets::Scan DrawHistorySets::scanEachDraw(
    std::size_t first, std::size_t last, const NumberSet& tip, std::span<const int> tipNumbers,
    int threshold) const {
  Scan result;
  for (std::size_t i = first; i < last; ++i) {
    const int hits = repeats_[i] ? hitsOf(i, tip, tipNumbers) : sets_[i].common(tip);
    result.draw = records_[i];
    result.hits = hits;
    if (hits >= threshold) {
      result.passed = false;
      return result;
    }
  }
  return result;
}

namespace {

// Eight words of 64 draws, added up in one go where the processor has wide registers.
__extension__ using Block = std::uint64_t __attribute__((vector_size(64)));
constexpr std::size_t kBlockWords = 8;

// The draws whose count, kept as four bit planes (count bit b in counts[b]), is at least
// threshold (1..15). Inlined into each processor's copy of the scan.
[[gnu::always_inline]] inline void atLeast(const std::array<Block, 4>& counts, int threshold,
                                           Block& result) {
  Block greater{};
  Block equal = ~Block{};
  for (int b = 3; b >= 0; --b) {
    const Block count = counts[static_cast<std::size_t>(b)];
    if ((threshold >> b) & 1) {
      equal &= count;
    } else {
      greater |= equal & count;
      equal &= ~count;
    }
  }
  result = greater | equal;
}

}  // namespace

// Compiled for the wide registers of newer x86 processors too, picked at start: this loop is
// the cost of the two database filters.
#if defined(__x86_64__)
#define NUMORA_WIDE_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define NUMORA_WIDE_CLONES
#endif
NUMORA_WIDE_CLONES std::size_t DrawHistorySets::firstPlaneHit(std::size_t first, std::size_t last,
                                                              std::span<const int> tipNumbers,
                                                              int threshold) const {
  std::array<const Word*, 15> planes{};
  const std::size_t count = tipNumbers.size();
  for (std::size_t i = 0; i < count; ++i) {
    planes[i] = planes_[static_cast<std::size_t>(tipNumbers[i])].data();
  }
  const std::size_t firstWord = first / kWordBits;
  const std::size_t lastWord = (last - 1) / kWordBits;
  for (std::size_t block = firstWord; block <= lastWord; block += kBlockWords) {
    // Each draw's hits as a 4-bit count in bit planes: one half adder per tip number.
    std::array<Block, 4> counts{};
    for (std::size_t i = 0; i < count; ++i) {
      Block carry;
      std::memcpy(&carry, planes[i] + block, sizeof carry);  // the planes are padded for it
      for (Block& bit : counts) {
        const Block next = bit & carry;
        bit ^= carry;
        carry = next;
      }
    }
    Block hits;
    atLeast(counts, threshold, hits);
    Word any = 0;
    for (std::size_t k = 0; k < kBlockWords; ++k) any |= hits[k];
    if (any == 0) continue;
    for (std::size_t k = 0; k < kBlockWords && block + k <= lastWord; ++k) {
      const std::size_t w = block + k;
      Word word = hits[k];
      if (w == firstWord) word &= ~Word{0} << (first % kWordBits);
      if (w == lastWord && last % kWordBits != 0) word &= (Word{1} << (last % kWordBits)) - 1;
      if (word != 0) return w * kWordBits + static_cast<std::size_t>(std::countr_zero(word));
    }
  }
  return last;
}

DrawHistorySets::Scan DrawHistorySets::scan(std::span<const int> tipNumbers, DayCount start,
                                            DayCount end, int threshold,
                                            std::size_t recordLimit) const {
  Scan result;
  if (!history_) return result;
  NumberSet tip;
  for (const int number : tipNumbers) tip.add(number);

  const auto first = static_cast<std::size_t>(
      std::upper_bound(dates_.begin(), dates_.end(), start) - dates_.begin());
  auto last = static_cast<std::size_t>(std::upper_bound(dates_.begin(), dates_.end(), end) -
                                       dates_.begin());
  // The draws of records the file holds after the limit are no draws of this scan.
  if (recordLimit != kWholeHistory) {
    const auto visible = static_cast<std::size_t>(
        std::lower_bound(records_.begin(), records_.end(), recordLimit) - records_.begin());
    last = std::min(last, visible);
  }
  if (first >= last) return result;
  if (static_cast<int>(tipNumbers.size()) < threshold) {
    // A draw of distinct numbers cannot give more hits than the tip has numbers: only a draw
    // holding a number twice can reach the threshold. Otherwise the window's last draw is the
    // one scored last.
    const auto from = std::lower_bound(repeating_.begin(), repeating_.end(), first);
    for (auto it = from; it != repeating_.end() && *it < last; ++it) {
      const int hits = hitsOf(*it, tip, tipNumbers);
      if (hits >= threshold) return Scan{false, records_[*it], hits};
    }
    return Scan{true, records_[last - 1], hitsOf(last - 1, tip, tipNumbers)};
  }
  // The planes add up distinct numbers of 1..70, at most 15 of them.
  const bool planesFit = threshold >= 1 && tipNumbers.size() <= 15 &&
                         tip.size() == static_cast<int>(tipNumbers.size());
  if (!planesFit) return scanEachDraw(first, last, tip, tipNumbers, threshold);
  const std::size_t hit = firstPlaneHit(first, last, tipNumbers, threshold);
  // A draw holding a number twice is left out of the planes: scored one by one, in file order.
  const auto from = std::lower_bound(repeating_.begin(), repeating_.end(), first);
  for (auto it = from; it != repeating_.end() && *it < hit; ++it) {
    const int hits = hitsOf(*it, tip, tipNumbers);
    if (hits >= threshold) return Scan{false, records_[*it], hits};
  }
  if (hit < last) return Scan{false, records_[hit], sets_[hit].common(tip)};
  return Scan{true, records_[last - 1], hitsOf(last - 1, tip, tipNumbers)};
}

}  // namespace numora
