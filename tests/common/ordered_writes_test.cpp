#include "common/ordered_writes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

namespace numora {
namespace {

// The writes run one after the other in the order asked for, however long one takes, and none
// is lost when the writer goes: its end waits for every write asked for.
TEST(OrderedWrites, RunInTheOrderAskedAndAllLandBeforeTheWriterEnds) {
  for (const bool waitFirst : {true, false}) {
    SCOPED_TRACE(waitFirst ? "waited for" : "writer ended");
    std::vector<int> written;
    std::atomic<bool> firstMayEnd = false;
    {
      OrderedWrites writes;
      for (int n = 0; n < 50; ++n) {
        writes.post([&, n] {
          while (n == 0 && !firstMayEnd) std::this_thread::yield();
          written.push_back(n);
        });
      }
      firstMayEnd = true;
      if (waitFirst) {
        writes.waitUntilWritten();
        EXPECT_EQ(written.size(), 50u);
      }
    }
    std::vector<int> inOrder(50);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(written, inOrder);
  }
}

}  // namespace
}  // namespace numora
