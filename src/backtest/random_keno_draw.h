// Random draws of 20 out of 70 for the simulated histories of the comparison with chance: tens
// of millions of them per test, so they are built from lookup tables instead of a shuffle.
#pragma once

#include <cstdint>
#include <span>

namespace numora {

// A draw as the bits of its numbers: bit n-1 of the 128 stands for number n.
struct DrawBits {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
};

// A uniform number 0..bound-1 (bound > 0) from the high 32 bits of the generator's next number,
// exact: the rare values that would favour some results are drawn again.
template <class Random>
[[gnu::always_inline]] inline std::uint32_t uniformBelow(Random& random, std::uint32_t bound) {
  std::uint64_t product = (random.next() >> 32) * bound;
  if (static_cast<std::uint32_t>(product) < bound) [[unlikely]] {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (static_cast<std::uint32_t>(product) < threshold) {
      product = (random.next() >> 32) * bound;
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

// A small, fast generator with a 64-bit state (SplitMix64): cheap to seed per chunk of work. Its
// k-th number depends on the seed and k alone, so numbers can be made ahead side by side.
class SimulationRandom {
 public:
  static constexpr std::uint64_t kStep = 0x9e3779b97f4a7c15ULL;

  explicit SimulationRandom(std::uint64_t seed) : state_(seed) {}

  // The number that follows the state `state`.
  static std::uint64_t numberAt(std::uint64_t state) {
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  std::uint64_t next() { return numberAt(state_ += kStep); }
  std::uint32_t below(std::uint32_t bound) { return uniformBelow(*this, bound); }
  std::uint64_t state() const { return state_; }

 private:
  std::uint64_t state_;
};

// A uniformly random set of 20 of the numbers 1..70. The numbers fall into five blocks of 14;
// how many of the 20 land in each block follows the law of a random draw (the hypergeometric
// law, sampled by the alias method to within a few parts in a billion), and which numbers of a
// block they are is one uniform pick among the block's patterns with that many bits.
DrawBits randomKenoDraw(SimulationRandom& random);

// The next draws.size() draws, the same as as many calls of randomKenoDraw.
void randomKenoDraws(SimulationRandom& random, std::span<DrawBits> draws);

}  // namespace numora
