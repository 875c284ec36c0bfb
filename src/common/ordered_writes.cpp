#include "common/ordered_writes.h"

#include <utility>

namespace numora {

OrderedWrites::OrderedWrites() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

OrderedWrites::~OrderedWrites() {
  waitUntilWritten();
  thread_.request_stop();
  changed_.notify_all();
}

void OrderedWrites::post(std::function<void()> write) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(write));
  }
  changed_.notify_all();
}

void OrderedWrites::waitUntilWritten() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

void OrderedWrites::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, stop, [this] { return !pending_.empty(); });
    if (pending_.empty()) return;  // stopped with nothing left to write
    std::function<void()> write = std::move(pending_.front());
    pending_.pop_front();
    writing_ = true;
    lock.unlock();
    write();
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace numora
