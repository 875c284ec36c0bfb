#include "generator/comparison_table.h"

#include "common/text.h"

namespace numora {
namespace {

// A whole number, blanks around it allowed.
std::optional<int> wholeNumber(std::string_view field) {
  return parseStrictInt(trim(field));
}

// Compiled a second time for x86 processors with the popcount instruction, picked at start: it
// runs for every candidate and every listed tip. (Only a function of this file can be, for
// every compiler.)
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target_clones("popcnt", "default")))
#endif
int sharedNumbers(const ComparisonTable::Row& compared, const Candidate& candidate,
                  const NumberSet& numbers) {
  // Distinct numbers on both sides: each shared number is one hit.
  if (candidate.size <= compared.distinctFirst && numbers.size() == candidate.size) {
    return compared.firstNumbers[static_cast<std::size_t>(candidate.size)].common(numbers);
  }
  int shared = 0;
  for (const int number : candidate.numbers()) {
    for (int j = 0; j < candidate.size; ++j)
      shared += compared.numbers[static_cast<std::size_t>(j)] == number;
  }
  return shared;
}

}  // namespace

bool ComparisonTable::read(const std::vector<std::string>& lines) {
  rows_ = {};
  const std::size_t readable = std::min<std::size_t>(lines.size(), kRows);
  for (std::size_t k = 0; k < readable; ++k) {
    Row& row = rows_[k];
    const std::string text = lines[k] + ",";
    std::string_view rest = text;
    while (!rest.empty()) {
      const auto comma = rest.find(',');
      const auto number = wholeNumber(rest.substr(0, comma));
      if (!number) {
        index(row);
        return false;
      }
      // Every field is read; a row keeps only the first 26 numbers.
      if (row.count < kRowNumbers) row.numbers[static_cast<std::size_t>(row.count++)] = *number;
      rest.remove_prefix(comma + 1);
    }
    index(row);
  }
  return true;
}

void ComparisonTable::index(Row& row) {
  NumberSet seen;
  row.distinctFirst = kRowNumbers;
  for (int k = 0; k < kRowNumbers; ++k) {
    const int number = row.numbers[static_cast<std::size_t>(k)];
    if (seen.contains(number)) {
      row.distinctFirst = k;
      break;
    }
    seen.add(number);
  }
  NumberSet first;
  for (int k = 0; k <= Candidate::kMaxSize; ++k) {
    row.firstNumbers[static_cast<std::size_t>(k)] = first;
    if (k < kRowNumbers) first.add(row.numbers[static_cast<std::size_t>(k)]);
  }
}

void ComparisonTable::clearFrom(int first) {
  for (int k = std::max(first, 1); k <= kRows; ++k) rows_[static_cast<std::size_t>(k - 1)] = Row{};
}

void ComparisonTable::setRow(int row, const Candidate& candidate) {
  Row& target = rows_.at(static_cast<std::size_t>(row - 1));
  target = Row{};
  for (const int number : candidate.numbers()) {
    target.numbers[static_cast<std::size_t>(target.count++)] = number;
  }
  index(target);
}

int ComparisonTable::common(int row, const Candidate& candidate, const NumberSet& numbers) const {
  return sharedNumbers(rows_[static_cast<std::size_t>(row - 1)], candidate, numbers);
}

int ComparisonTable::common(int row, const Candidate& candidate) const {
  return common(row, candidate, candidate.numberSet());
}

}  // namespace numora
