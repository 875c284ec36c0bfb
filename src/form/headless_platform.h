// What a platform without a window answers, for work on a form copy: an input box takes its
// preset, there are no file dialogs, the number-choice dialog counts as cancelled, there is no
// cursor and no shell, and the clock and day names are those of the moment the work was
// prepared.
#pragma once

#include <optional>
#include <string>

#include "form/platform.h"

namespace numora {

// The clock and the day names, taken on the window's thread when the work is prepared.
struct PlatformMoment {
  DayCount now = 0;
  WeekdayNames shortNames;
  WeekdayNames longNames;

  static PlatformMoment of(Platform& platform) {
    return PlatformMoment{platform.now(), platform.shortDayNames(), platform.longDayNames()};
  }
};

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(PlatformMoment moment) : moment_(std::move(moment)) {}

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
  void setWaitCursor(bool) override {}
  void shellOpen(const std::string&) override {}
  DayCount now() override { return moment_.now; }
  std::uint32_t tickCount() override { return 0; }
  WeekdayNames shortDayNames() override { return moment_.shortNames; }
  WeekdayNames longDayNames() override { return moment_.longNames; }

 private:
  PlatformMoment moment_;
};

}  // namespace numora
