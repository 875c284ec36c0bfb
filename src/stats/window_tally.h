// A statistic over the statistics window, added up draw by draw. A back-test asks for the same
// statistic at every cycle over a window that ends one draw later in the same file: each thread
// keeps the tally of the draws it counted last time and adds only the new ones, in the same
// order as counting afresh would, so the values are the same to the last bit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "stats/statistics_window.h"

namespace numora {

template <typename Tally>
class WindowTally {
 public:
  // The tally of the window's draws; `variant` tells apart statistics of one type that count
  // differently. `add` adds one draw.
  template <typename Add>
  Tally count(const StatisticsWindow& window, int variant, Add add) {
    const auto& records = window.history->records;
    if (window.history->source == 0) {
      // Records of unknown order: every one is looked at.
      Tally tally{};
      for (const auto& record : records) {
        if (window.contains(record)) add(tally, record);
      }
      return tally;
    }
    // The walked records of a file rise in date: the window is one stretch of them.
    const auto afterStart = [&](const DrawRecord& record) {
      return window.includesStart ? record.date >= window.start : record.date > window.start;
    };
    const auto first = static_cast<std::size_t>(
        std::partition_point(records.begin(), records.end(),
                             [&](const DrawRecord& record) { return !afterStart(record); }) -
        records.begin());
    const auto last = std::max(
        first, static_cast<std::size_t>(std::partition_point(records.begin(), records.end(),
                                                             [&](const DrawRecord& record) {
                                                               return record.date <= window.end;
                                                             }) -
                                        records.begin()));
    // The same records of the same file from the same first one: the tally holds a beginning
    // of this window's.
    const bool continues = source_ == window.history->source && variant_ == variant &&
                           first_ == first && counted_ <= last;
    if (!continues) {
      tally_ = Tally{};
      source_ = window.history->source;
      variant_ = variant;
      first_ = first;
      counted_ = first;
    }
    for (; counted_ < last; ++counted_) add(tally_, records[counted_]);
    return tally_;
  }

 private:
  Tally tally_{};
  std::uint64_t source_ = 0;
  int variant_ = 0;
  std::size_t first_ = 0;
  std::size_t counted_ = 0;  // the records before this one are in the tally
};

}  // namespace numora
