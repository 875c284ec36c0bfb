// A set of lottery numbers 1..70 as 70 bits, so a hit count is one popcount. Numbers outside
// 1..70 are never members: a damaged draw cannot index past the set.
#pragma once

#include <bit>
#include <cstdint>

namespace numora {

class NumberSet {
 public:
  static constexpr int kHighest = 70;

  // The set of words where bit n stands for number n, numbers 64 and up from bit 0 of `high`
  // on (bit 0 of `low`, number 0, is no member).
  static NumberSet ofNumberBits(std::uint64_t low, std::uint64_t high) {
    NumberSet set;
    set.low_ = (low >> 1) | (high << 63);
    set.high_ = (high >> 1) & ((std::uint64_t{1} << (kHighest - 64)) - 1);
    return set;
  }

  void add(int number) {
    if (number < 1 || number > kHighest) return;
    // Without a branch on the half: drawn numbers fall in either half alike, and a guess
    // wrong at every other number costs more than setting both halves.
    const auto bit = static_cast<unsigned>(number - 1);
    const std::uint64_t mask = std::uint64_t{1} << (bit & 63u);
    const std::uint64_t inHigh = std::uint64_t{0} - std::uint64_t{bit >= 64};
    low_ |= mask & ~inHigh;
    high_ |= mask & inHigh;
  }

  bool contains(int number) const {
    if (number < 1 || number > kHighest) return false;
    const int bit = number - 1;
    return bit < 64 ? (low_ >> bit) & 1 : (high_ >> (bit - 64)) & 1;
  }

  int size() const { return std::popcount(low_) + std::popcount(high_); }
  bool empty() const { return (low_ | high_) == 0; }

  // How many numbers the two sets share: the hits of a tip of distinct numbers on a draw.
  int common(const NumberSet& other) const {
    return std::popcount(low_ & other.low_) + std::popcount(high_ & other.high_);
  }

  // Bit n-1 stands for number n.
  __extension__ using Bits = unsigned __int128;
  Bits bits() const { return (static_cast<Bits>(high_) << 64) | low_; }

  bool operator==(const NumberSet&) const = default;

 private:
  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

}  // namespace numora
