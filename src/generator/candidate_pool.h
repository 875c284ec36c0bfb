// The candidate pool: an ordered list of number entries, a number's count of entries being its
// weight. It has no fixed capacity: it grows as the preparation's steps add entries, however
// many options add to it. The order matters, because the slot a random draw hits decides the
// number, so removing entries keeps the order of the rest.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "evaluation/number_set.h"

namespace numora {

class CandidatePool {
 public:
  static constexpr int kHighest = 70;

  void clear() {
    entries_.clear();
    slots_.assign(kSlotTablePadding + 1, 0);
  }
  // Appends number (1..70) times times.
  void add(int number, int times = 1);
  // Takes away every entry whose number is in numbers.
  void removeNumbers(const NumberSet& numbers);

  // N, the number of entries.
  std::uint32_t size() const { return static_cast<std::uint32_t>(entries_.size()); }
  // The number in slot 1..N; slot 0 holds no number (0).
  int slot(std::uint32_t index) const { return slots_[index]; }
  const std::vector<std::uint8_t>& entries() const { return entries_; }
  // Slots 0..N as a table (slot 0 holding 0) and three zero bytes after it, so the slot a draw
  // hits is read without a test, four bytes at a time.
  static constexpr std::size_t kSlotTablePadding = 3;
  const std::vector<std::uint8_t>& slotTable() const { return slots_; }

  // The count of entries of each number, [1..70].
  std::array<int, kHighest + 1> weights() const;
  // How many different numbers the pool holds.
  int distinctNumbers() const;

 private:
  std::vector<std::uint8_t> entries_;
  std::vector<std::uint8_t> slots_ = std::vector<std::uint8_t>(kSlotTablePadding + 1, 0);
};

}  // namespace numora
