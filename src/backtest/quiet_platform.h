// The platform of a back-test run on a copy of the form beside another one (a setting of the
// sweep, a part of a per-draw test's cycles): no window, no dialog, the day the work started.
// A stop request reaches the run as the closing of its form, where it looks for events; its
// messages are kept for whoever runs it.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "form/form.h"
#include "form/platform.h"

namespace numora {

class QuietPlatform : public Platform {
 public:
  QuietPlatform(Form& form, DayCount now, WeekdayNames shortNames, WeekdayNames longNames,
                const std::atomic<bool>& stop)
      : form_(form),
        now_(now),
        shortNames_(std::move(shortNames)),
        longNames_(std::move(longNames)),
        stop_(stop) {}

  void showMessage(const PatternText& text) override { messages.push_back(text); }
  std::string inputBox(const std::string&, const std::string&, const std::string& preset) override {
    return preset;
  }
  std::optional<std::string> openFileDialog(const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<std::string> saveFileDialog(const FileDialogRequest&) override {
    return std::nullopt;
  }
  ModalResult showNumberChoiceDialog() override { return ModalResult::Cancel; }
  void progressPoint() override { lookForStop(); }
  void repaint() override { lookForStop(); }
  // Nobody looks at such a run.
  bool wantsProgress() override { return false; }
  void setWaitCursor(bool) override {}
  void shellOpen(const std::string&) override {}
  void playSound(const std::string&) override {}
  DayCount now() override { return now_; }
  std::uint32_t tickCount() override { return 0; }
  WeekdayNames shortDayNames() override { return shortNames_; }
  WeekdayNames longDayNames() override { return longNames_; }

  // The messages the run gave, in order.
  std::vector<PatternText> messages;

 private:
  void lookForStop() {
    if (stop_.load(std::memory_order_relaxed)) form_.closing = true;
  }

  Form& form_;
  DayCount now_;
  WeekdayNames shortNames_;
  WeekdayNames longNames_;
  const std::atomic<bool>& stop_;
};

}  // namespace numora
