#include "generator/candidate.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "generator/band_bounds.h"
#include "generator/wide_candidate_draw.h"

namespace numora {

int scaledCrossSum(int sum, int size) {
  if (sum == 0) return 0;
  // A tip's sum and size are never negative: an unsigned division, then the remainder decides
  // without a branch, more than half up and an exact half to the even neighbour (as roundRatio).
  const auto numerator = static_cast<std::uint32_t>(sum) * 20u;
  const auto denominator = static_cast<std::uint32_t>(size);
  const std::uint32_t quotient = numerator / denominator;
  const std::uint32_t twice = 2 * (numerator - quotient * denominator);
  const bool up = twice > denominator || (twice == denominator && (quotient & 1u) != 0);
  return static_cast<int>(quotient + static_cast<std::uint32_t>(up));
}

void drawCandidate(Candidate& candidate, int size, const CandidatePool& pool, Random& random) {
  candidate.tipp.fill(0);
  candidate.size = size;
  candidate.drawnSet.reset();
  // Sixteen draws side by side where the processor can; the plain way below otherwise and when
  // sixteen draws do not fill the tip.
  std::uint32_t wideState = random.state();
  if (drawCandidateWide(candidate, size, pool, wideState)) {
    random.setSeed(wideState);
    return;
  }
  const std::uint32_t slots = pool.size() + 1;
  // A copy keeps the generator's state in a register while the pool's bytes are read.
  Random local = random;
  // The numbers drawn so far as bits (bit n for number n, numbers 64 and up in the high word),
  // bit 0 set from the start, so slot 0 and a repeat are one test and no branch; the bits read
  // from the lowest give the numbers sorted.
  std::uint64_t low = 1;
  std::uint64_t high = 0;
  int sum = 0;
  for (int filled = 0; filled < size;) {
    const int number = pool.slot(local.next(slots));
    const std::uint64_t bit = std::uint64_t{1} << (number & 63);
    const bool inHigh = number >= 64;
    const bool fresh = ((inHigh ? high : low) & bit) == 0;
    low |= inHigh ? 0 : bit;
    high |= inHigh ? bit : 0;
    sum += fresh ? number : 0;
    filled += fresh ? 1 : 0;
  }
  random = local;
  candidate.crossSum = scaledCrossSum(sum, size);
  // Exactly `size` bits are set besides bit 0: one number a slot, the low word first.
  low &= ~std::uint64_t{1};
  candidate.drawnSet = NumberSet::ofNumberBits(low, high);
  for (int slot = 1; slot <= size; ++slot) {
    const bool fromLow = low != 0;
    const std::uint64_t word = fromLow ? low : high;
    candidate.tipp[static_cast<std::size_t>(slot)] = std::countr_zero(word) + (fromLow ? 0 : 64);
    low = fromLow ? low & (low - 1) : low;
    high = fromLow ? high : high & (high - 1);
  }
}

std::string candidateStatusLine(int tipNumber, const Candidate& candidate) {
  std::string line = std::to_string(tipNumber) + ".Tip:  ";
  for (const int number : candidate.numbers()) {
    line += ' ';
    line += std::to_string(number);
  }
  line += " CS: ";
  line += std::to_string(candidate.crossSum);
  return line;
}

}  // namespace numora
