#include "generator/wide_candidate_draw.h"

#include <array>
#include <cstddef>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define NUMORA_WIDE_DRAW 1
#include <immintrin.h>
#endif

// GCC 12 takes the "undefined" start value some of its 512-bit intrinsics use for a value used
// before it is set.
#if defined(NUMORA_WIDE_DRAW) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace numora {

#ifdef NUMORA_WIDE_DRAW
namespace {

constexpr int kBatch = 16;

// The generator's state k + 1 steps on from s is times[k] × s + plus[k] (mod 2^32); one step
// further than the batch, so the state after any number of its draws is at hand.
struct GeneratorJumps {
  alignas(64) std::array<std::uint32_t, kBatch> times{};
  alignas(64) std::array<std::uint32_t, kBatch> plus{};
  std::array<std::uint32_t, kBatch + 1> stepTimes{};  // [k]: k steps
  std::array<std::uint32_t, kBatch + 1> stepPlus{};
};

constexpr GeneratorJumps makeGeneratorJumps() {
  GeneratorJumps jumps;
  jumps.stepTimes[0] = 1;
  for (std::size_t k = 1; k <= kBatch; ++k) {
    jumps.stepTimes[k] = jumps.stepTimes[k - 1] * Random::kMultiplier;
    jumps.stepPlus[k] = jumps.stepPlus[k - 1] * Random::kMultiplier + Random::kIncrement;
    jumps.times[k - 1] = jumps.stepTimes[k];
    jumps.plus[k - 1] = jumps.stepPlus[k];
  }
  return jumps;
}

constexpr GeneratorJumps kJumps = makeGeneratorJumps();

struct ByteIndexes {
  alignas(64) std::array<std::uint8_t, 128> values{};
};

constexpr ByteIndexes makeByteIndexes() {
  ByteIndexes indexes;
  for (std::size_t i = 0; i < indexes.values.size(); ++i) {
    indexes.values[i] = static_cast<std::uint8_t>(i);
  }
  return indexes;
}

constexpr ByteIndexes kByteIndexes = makeByteIndexes();

}  // namespace

bool wideCandidateDrawAvailable() {
  static const bool available = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512cd") &&
           __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
           __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
  }();
  return available;
}

#define NUMORA_WIDE_TARGET \
  __attribute__((          \
      target("avx512f,avx512cd,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))

// 64 of the table's bytes from `from` on, zeros past its end (nothing past it is read).
NUMORA_WIDE_TARGET static __m512i tablePart(const std::uint8_t* table, std::size_t slots,
                                            std::size_t from) {
  if (from >= slots) return _mm512_setzero_si512();
  const std::size_t count = slots - from;
  const __mmask64 held = count >= 64 ? ~__mmask64{0} : (__mmask64{1} << count) - 1;
  return _mm512_maskz_loadu_epi8(held, table + from);
}

// The numbers in the sixteen drawn slots. A pool of up to 256 slots is looked up in registers,
// its table's bytes picked by their indexes; a larger one is read from memory, four bytes from
// each slot (the table has room after its last), the first kept.
NUMORA_WIDE_TARGET static __m512i slotNumbers(const CandidatePool& pool, __m512i drawn) {
  const std::vector<std::uint8_t>& table = pool.slotTable();
  const std::size_t slots = pool.size() + 1;
  if (slots > 256) {
    return _mm512_and_si512(_mm512_i32gather_epi32(drawn, table.data(), 1),
                            _mm512_set1_epi32(0xFF));
  }
  const __m512i indexes = _mm512_castsi128_si512(_mm512_cvtepi32_epi8(drawn));
  const __m512i firstHalf = _mm512_permutex2var_epi8(tablePart(table.data(), slots, 0), indexes,
                                                     tablePart(table.data(), slots, 64));
  const __m512i secondHalf = _mm512_permutex2var_epi8(tablePart(table.data(), slots, 128), indexes,
                                                      tablePart(table.data(), slots, 192));
  const __mmask64 inSecondHalf =
      _mm512_test_epi8_mask(indexes, _mm512_set1_epi8(static_cast<char>(0x80)));
  return _mm512_cvtepu8_epi32(
      _mm512_castsi512_si128(_mm512_mask_blend_epi8(inSecondHalf, firstHalf, secondHalf)));
}

NUMORA_WIDE_TARGET static bool drawWithWideRegisters(Candidate& candidate, int size,
                                                     const CandidatePool& pool,
                                                     std::uint32_t& state) {
  // The sixteen draws' states, and their slots: the high half of (N + 1) × state, even and odd
  // lanes multiplied apart.
  const __m512i states =
      _mm512_add_epi32(_mm512_mullo_epi32(_mm512_load_si512(kJumps.times.data()),
                                          _mm512_set1_epi32(static_cast<int>(state))),
                       _mm512_load_si512(kJumps.plus.data()));
  const __m512i slots = _mm512_set1_epi32(static_cast<int>(pool.size() + 1));
  const __m512i evenHigh = _mm512_srli_epi64(_mm512_mul_epu32(states, slots), 32);
  const __m512i oddHigh = _mm512_mul_epu32(_mm512_srli_epi64(states, 32), slots);
  const __m512i drawn = _mm512_mask_blend_epi32(0xAAAA, evenHigh, oddHigh);
  const __m512i numbers = slotNumbers(pool, drawn);
  // A draw brings a new number when no draw before it in the batch had it, and slot 0 none.
  const __mmask16 firstOfItsNumber =
      _mm512_cmpeq_epi32_mask(_mm512_conflict_epi32(numbers), _mm512_setzero_si512());
  const unsigned fresh = firstOfItsNumber & _mm512_test_epi32_mask(numbers, numbers);
  if (_mm_popcnt_u32(fresh) < size) return false;
  // The draw that brings the last number ends the candidate.
  const unsigned last = _pdep_u32(1u << (size - 1), fresh);
  const unsigned used = _tzcnt_u32(last) + 1;
  const auto taken = static_cast<__mmask16>(fresh & ((last << 1) - 1));

  // The numbers as bits, bit n for number n, 64 and up in the high word: a shift by 64 or more
  // (or by a number below 64 less 64) gives no bit.
  const __m512i one = _mm512_set1_epi64(1);
  const __m512i sixtyFour = _mm512_set1_epi64(64);
  const __m512i firstEight = _mm512_cvtepu32_epi64(_mm512_castsi512_si256(numbers));
  const __m512i lastEight = _mm512_cvtepu32_epi64(_mm512_extracti64x4_epi64(numbers, 1));
  const auto takenFirst = static_cast<__mmask8>(taken & 0xFF);
  const auto takenLast = static_cast<__mmask8>(taken >> 8);
  const auto low = static_cast<std::uint64_t>(
      _mm512_mask_reduce_or_epi64(takenFirst, _mm512_sllv_epi64(one, firstEight)) |
      _mm512_mask_reduce_or_epi64(takenLast, _mm512_sllv_epi64(one, lastEight)));
  const auto high = static_cast<std::uint64_t>(
      _mm512_mask_reduce_or_epi64(takenFirst,
                                  _mm512_sllv_epi64(one, _mm512_sub_epi64(firstEight, sixtyFour))) |
      _mm512_mask_reduce_or_epi64(takenLast,
                                  _mm512_sllv_epi64(one, _mm512_sub_epi64(lastEight, sixtyFour))));
  // Read from the lowest bit, the bits give the numbers sorted: the low word's, then the high
  // word's moved up behind them.
  const __m128i lowNumbers = _mm512_castsi512_si128(
      _mm512_maskz_compress_epi8(low, _mm512_load_si512(kByteIndexes.values.data())));
  const __m128i highNumbers = _mm512_castsi512_si128(
      _mm512_maskz_compress_epi8(high, _mm512_load_si512(kByteIndexes.values.data() + 64)));
  const auto lowCount = static_cast<unsigned>(_mm_popcnt_u64(low));
  const __m128i behind = _mm_maskz_permutexvar_epi8(
      static_cast<__mmask16>(0xFFFFu << lowCount),
      _mm_sub_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(kByteIndexes.values.data())),
                   _mm_set1_epi8(static_cast<char>(lowCount))),
      highNumbers);
  _mm512_mask_storeu_epi32(&candidate.tipp[1], static_cast<__mmask16>((1u << size) - 1),
                           _mm512_cvtepu8_epi32(_mm_or_si128(lowNumbers, behind)));
  candidate.crossSum = scaledCrossSum(_mm512_mask_reduce_add_epi32(taken, numbers), size);
  candidate.drawnSet = NumberSet::ofNumberBits(low, high);
  state = kJumps.stepTimes[used] * state + kJumps.stepPlus[used];
  return true;
}

bool drawCandidateWide(Candidate& candidate, int size, const CandidatePool& pool,
                       std::uint32_t& state) {
  if (size < 1 || size > Candidate::kMaxSize || !wideCandidateDrawAvailable()) return false;
  return drawWithWideRegisters(candidate, size, pool, state);
}

#else

bool wideCandidateDrawAvailable() {
  return false;
}

bool drawCandidateWide(Candidate&, int, const CandidatePool&, std::uint32_t&) {
  return false;
}

#endif

}  // namespace numora
