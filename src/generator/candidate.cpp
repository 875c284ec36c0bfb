#include "generator/candidate.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "generator/band_bounds.h"

namespace numora {

int scaledCrossSum(int sum, int size) {
  if (sum == 0) return 0;
  return static_cast<int>(roundRatio(static_cast<std::int64_t>(sum) * 20, size));
}

void drawCandidate(Candidate& candidate, int size, const CandidatePool& pool, Random& random) {
  candidate.tipp.fill(0);
  candidate.size = size;
  const std::uint32_t slots = pool.size() + 1;
  // The numbers drawn so far as bits (bit n for number n), bit 0 set from the start, so slot 0
  // and a repeat are one test and no branch; the bits read from the lowest give the numbers
  // sorted.
  __extension__ using Bits = unsigned __int128;
  Bits drawn = 1;
  int sum = 0;
  for (int filled = 0; filled < size;) {
    const int number = pool.slot(random.next(slots));
    const Bits bit = Bits{1} << number;
    const bool fresh = (drawn & bit) == 0;
    drawn |= bit;
    sum += fresh ? number : 0;
    filled += fresh ? 1 : 0;
  }
  candidate.crossSum = scaledCrossSum(sum, size);
  auto low = static_cast<std::uint64_t>(drawn) & ~std::uint64_t{1};
  auto high = static_cast<std::uint64_t>(drawn >> 64);
  std::size_t slot = 1;
  for (; low != 0; low &= low - 1) candidate.tipp[slot++] = std::countr_zero(low);
  for (; high != 0; high &= high - 1) candidate.tipp[slot++] = 64 + std::countr_zero(high);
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
