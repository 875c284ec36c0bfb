// The platform of a back-test run on a copy of the form beside another one (a setting of the
// sweep, a part of a per-draw test's cycles): headless, and nobody looks at its progress. A stop
// request reaches the run as the closing of its form, where it looks for events; its messages
// are kept for whoever runs it.
#pragma once

#include <atomic>
#include <vector>

#include "form/form.h"
#include "form/headless_platform.h"

namespace numora {

class QuietPlatform : public HeadlessPlatform {
 public:
  QuietPlatform(Form& form, PlatformMoment moment, const std::atomic<bool>& stop)
      : HeadlessPlatform(std::move(moment)), form_(form), stop_(stop) {}

  void showMessage(const PatternText& text) override { messages.push_back(text); }
  void progressPoint() override { lookForStop(); }
  void repaint() override { lookForStop(); }
  bool wantsProgress() override { return false; }
  void playSound(const std::string&) override {}

  // The messages the run gave, in order.
  std::vector<PatternText> messages;

 private:
  void lookForStop() {
    if (stop_.load(std::memory_order_relaxed)) form_.closing = true;
  }

  Form& form_;
  const std::atomic<bool>& stop_;
};

}  // namespace numora
