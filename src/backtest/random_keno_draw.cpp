#include "backtest/random_keno_draw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

namespace numora {
namespace {

constexpr int kNumbers = 70;
constexpr int kDrawn = 20;
constexpr int kBlock = 14;
constexpr int kBlocks = kNumbers / kBlock;
constexpr int kCounts = kBlock + 1;  // a block holds 0..14 of the drawn numbers

double binomialCoefficient(int n, int k) {
  if (k < 0 || k > n) return 0;
  double result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// The alias table of one law over 0..14: entry i is taken when 32 random bits fall below its
// threshold, otherwise its alias is.
struct AliasTable {
  std::array<std::uint32_t, kCounts> threshold{};
  std::array<std::uint8_t, kCounts> alias{};
};

AliasTable aliasTableOf(const std::array<double, kCounts>& probability) {
  AliasTable table;
  std::array<double, kCounts> scaled{};
  std::vector<int> small;
  std::vector<int> large;
  for (int i = 0; i < kCounts; ++i) {
    scaled[i] = probability[i] * kCounts;
    (scaled[i] < 1 ? small : large).push_back(i);
  }
  while (!small.empty() && !large.empty()) {
    const int under = small.back();
    small.pop_back();
    const int over = large.back();
    table.threshold[under] = static_cast<std::uint32_t>(std::ldexp(scaled[under], 32));
    table.alias[under] = static_cast<std::uint8_t>(over);
    scaled[over] += scaled[under] - 1;
    if (scaled[over] < 1) {
      large.pop_back();
      small.push_back(over);
    }
  }
  // What is left has a share of one up to rounding: it is always itself. A count the law never
  // gives must never come out, whatever the rounding did: it goes to a count that can.
  int possible = 0;
  while (probability[possible] == 0) ++possible;
  for (const std::vector<int>* rests : {&large, &small}) {
    for (const int rest : *rests) {
      const bool never = probability[rest] == 0;
      table.threshold[rest] = never ? 0 : UINT32_MAX;
      table.alias[rest] = static_cast<std::uint8_t>(never ? possible : rest);
    }
  }
  return table;
}

struct DrawTables {
  // For block b (the last needs none: it takes what is left) and the numbers still to draw.
  std::array<std::array<AliasTable, kDrawn + 1>, kBlocks - 1> countLaw;
  // Every 14-bit pattern, ordered by how many bits it has; patterns with k bits start at
  // firstPattern[k].
  std::array<std::uint16_t, 1u << kBlock> patterns{};
  std::array<std::uint32_t, kCounts + 1> firstPattern{};

  DrawTables() {
    std::uint32_t at = 0;
    for (int k = 0; k < kCounts; ++k) {
      firstPattern[k] = at;
      for (std::uint32_t pattern = 0; pattern < (1u << kBlock); ++pattern) {
        if (std::popcount(pattern) == k) patterns[at++] = static_cast<std::uint16_t>(pattern);
      }
    }
    firstPattern[kCounts] = at;
    for (int block = 0; block < kBlocks - 1; ++block) {
      const int numbersLeft = kNumbers - kBlock * block;
      for (int toDraw = 0; toDraw <= kDrawn; ++toDraw) {
        std::array<double, kCounts> probability{};
        const double all = binomialCoefficient(numbersLeft, toDraw);
        for (int k = 0; k < kCounts; ++k) {
          probability[k] = all > 0 ? binomialCoefficient(kBlock, k) *
                                         binomialCoefficient(numbersLeft - kBlock, toDraw - k) / all
                                   : 0;
        }
        if (toDraw > numbersLeft) continue;
        countLaw[block][toDraw] = aliasTableOf(probability);
      }
    }
  }
};

const DrawTables& drawTables() {
  static const DrawTables tables;
  return tables;
}

// A draw takes a number for each block's count but the last's and one for each block's pattern,
// unless a pick is drawn again.
constexpr std::size_t kNumbersPerDraw = 2 * kBlocks - 1;
// Draws made side by side: they do not wait on one another.
constexpr std::size_t kSideBySide = 4;
// How many of the generator's numbers are made ahead at once: a fixed count, so that every
// compiler makes them side by side.
constexpr std::size_t kBatch = 128;
// The most numbers handed out or looked at at once.
constexpr std::size_t kMostAtOnce = kSideBySide * kNumbersPerDraw;

// Compiled for the wide registers of newer x86 processors too, picked at start: the numbers are
// the same either way, made eight or four side by side.
#if defined(__x86_64__)
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
void makeNumbers(std::uint64_t state, std::uint64_t* numbers) {
  for (std::size_t i = 0; i < kBatch; ++i) {
    numbers[i] = SimulationRandom::numberAt(state + (i + 1) * SimulationRandom::kStep);
  }
}

// The generator's numbers, made ahead in blocks and handed out in its order: the same numbers as
// SimulationRandom gives from the same state.
class NumbersAhead {
 public:
  explicit NumbersAhead(std::uint64_t state) : state_(state) {}

  std::uint64_t next() { return *ahead(1); }
  std::uint32_t below(std::uint32_t bound) { return uniformBelow(*this, bound); }

  // The next `count` numbers (at most kMostAtOnce), handed out.
  const std::uint64_t* ahead(std::size_t count) {
    if (made_ - at_ < count) makeMore();
    const std::uint64_t* first = numbers_.data() + at_;
    at_ += count;
    return first;
  }
  // The next `count` numbers, not yet handed out.
  const std::uint64_t* peek(std::size_t count) {
    if (made_ - at_ < count) makeMore();
    return numbers_.data() + at_;
  }

  // The state SimulationRandom has after as many numbers as were handed out.
  std::uint64_t stateHandedOut() const { return state_ - (made_ - at_) * SimulationRandom::kStep; }

 private:
  // Keeps the numbers not handed out and makes the rest.
  void makeMore() {
    const std::size_t kept = made_ - at_;
    std::copy(numbers_.begin() + static_cast<std::ptrdiff_t>(at_),
              numbers_.begin() + static_cast<std::ptrdiff_t>(made_), numbers_.begin());
    makeNumbers(state_, numbers_.data() + kept);
    state_ += kBatch * SimulationRandom::kStep;
    made_ = kept + kBatch;
    at_ = 0;
  }

  std::array<std::uint64_t, kMostAtOnce + kBatch> numbers_{};
  std::size_t made_ = 0;
  std::size_t at_ = 0;
  std::uint64_t state_;  // after the last number made
};

// The numbers ahead read in order without looking back, for draws made side by side: a pattern
// pick that would need a number drawn again is noted instead.
struct NumbersInOrder {
  const std::uint64_t* at;
  bool drawAgain = false;

  std::uint64_t next() { return *at++; }
  std::uint32_t below(std::uint32_t bound) {
    const std::uint64_t product = (next() >> 32) * bound;
    drawAgain |= static_cast<std::uint32_t>(product) < bound;
    return static_cast<std::uint32_t>(product >> 32);
  }
};

// Puts a block's pattern of 14 bits at its place among the 128: the fourth block straddles the
// two words.
template <int Block>
void placePattern(DrawBits& drawn, std::uint64_t pattern) {
  constexpr int shift = kBlock * Block;
  if constexpr (shift + kBlock <= 64) {
    drawn.low |= pattern << shift;
  } else if constexpr (shift >= 64) {
    drawn.high |= pattern << (shift - 64);
  } else {
    drawn.low |= pattern << shift;
    drawn.high |= pattern >> (64 - shift);
  }
}

// How many of the numbers still to draw land in the block, then which of its patterns.
template <int Block, class Random>
std::uint64_t pickPattern(const DrawTables& tables, Random& random, int& left) {
  int count = left;
  if constexpr (Block < kBlocks - 1) {
    const AliasTable& law = tables.countLaw[Block][static_cast<std::size_t>(left)];
    const std::uint64_t bits = random.next();
    const auto entry = static_cast<std::uint32_t>(((bits >> 32) * kCounts) >> 32);
    // Without a branch: which of the two it is, is a coin toss the processor cannot foresee.
    const std::uint32_t alias = law.alias[entry];
    const std::uint32_t keep =
        0u - static_cast<std::uint32_t>(static_cast<std::uint32_t>(bits) < law.threshold[entry]);
    count = static_cast<int>(alias ^ ((entry ^ alias) & keep));
  }
  const std::uint32_t first = tables.firstPattern[static_cast<std::size_t>(count)];
  const std::uint32_t pick =
      random.below(tables.firstPattern[static_cast<std::size_t>(count) + 1] - first);
  left -= count;
  return tables.patterns[first + pick];
}

template <class Random, std::size_t... Block>
DrawBits drawBlocks(const DrawTables& tables, Random& random, std::index_sequence<Block...>) {
  DrawBits drawn;
  int left = kDrawn;
  // The blocks in order: each takes its count from what the ones before left.
  (placePattern<Block>(drawn, pickPattern<Block>(tables, random, left)), ...);
  return drawn;
}

}  // namespace

DrawBits randomKenoDraw(SimulationRandom& random) {
  // A local copy keeps the generator's state in a register.
  SimulationRandom local = random;
  const DrawBits drawn = drawBlocks(drawTables(), local, std::make_index_sequence<kBlocks>());
  random = local;
  return drawn;
}

void randomKenoDraws(SimulationRandom& random, std::span<DrawBits> draws) {
  const DrawTables& tables = drawTables();
  const auto blocks = std::make_index_sequence<kBlocks>();
  NumbersAhead ahead(random.state());
  std::size_t done = 0;
  // Draws side by side, each from the nine numbers after the one before, as long as none of them
  // needs a number drawn again; those are drawn one by one.
  while (draws.size() - done >= kSideBySide) {
    const std::uint64_t* numbers = ahead.peek(kSideBySide * kNumbersPerDraw);
    std::array<NumbersInOrder, kSideBySide> lanes;
    for (std::size_t lane = 0; lane < kSideBySide; ++lane) {
      lanes[lane].at = numbers + lane * kNumbersPerDraw;
      draws[done + lane] = drawBlocks(tables, lanes[lane], blocks);
    }
    bool again = false;
    for (const NumbersInOrder& lane : lanes) again |= lane.drawAgain;
    if (!again) {
      (void)ahead.ahead(kSideBySide * kNumbersPerDraw);
    } else {
      for (std::size_t lane = 0; lane < kSideBySide; ++lane)
        draws[done + lane] = drawBlocks(tables, ahead, blocks);
    }
    done += kSideBySide;
  }
  for (; done < draws.size(); ++done) draws[done] = drawBlocks(tables, ahead, blocks);
  random = SimulationRandom(ahead.stateHandedOut());
}

}  // namespace numora
