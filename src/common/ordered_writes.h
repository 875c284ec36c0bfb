// Writes of the player's files on a thread of their own, one after the other in the order they
// were asked for: a slow disk (every write waits until its bytes are on it) never holds up the
// thread that asks, and a later write of a file always lands after an earlier one.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace numora {

class OrderedWrites {
 public:
  OrderedWrites();
  // Every write asked for lands before the writes' thread ends.
  ~OrderedWrites();
  OrderedWrites(const OrderedWrites&) = delete;
  OrderedWrites& operator=(const OrderedWrites&) = delete;

  // Runs `write` after the writes asked for before it; it runs on the writes' thread and must
  // not throw (it reports its own failure).
  void post(std::function<void()> write);
  // Returns once every write asked for so far has run.
  void waitUntilWritten();

 private:
  void run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> pending_;
  bool writing_ = false;
  std::jthread thread_;  // last: started once the rest exists, stopped and joined first
};

}  // namespace numora
