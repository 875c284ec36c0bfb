// The platform of a form copy that long work computes on, on a worker thread: headless (no
// window, no dialog, the moment the work was prepared). The messages the work gives wait
// for the window's thread; a stop request reaches the work as the closing of its window, where
// the work looks for events; what the window shows of the work (the progress bar, the replay's
// progress label, the status line) is published for the window's thread to take.
#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "form/background_work.h"
#include "form/form.h"
#include "form/headless_platform.h"

namespace numora {

// What the window shows of work on a form copy while it runs.
struct FormProgress {
  bool barVisible = false;
  int position = 0;
  int maximum = 0;
  PatternText barCaption;
  PatternText replayCaption;
  std::array<std::string, StatusBar::kPanels> panels;
  // The current draw as the work shows it (the search shows each draw in turn) and its hits.
  PatternText drawCaption;
  PatternText drawCaptionCopy;
  PatternText crossSum;
  std::vector<std::string> hits;
  // A calculation's tips as they are found, and its pair option, dropped at half the budget.
  std::vector<std::string> tips;
  bool pairRequired = false;

  static FormProgress of(const Form& form);
  // Puts it on the window's form.
  void showOn(Form& form) const;
};

class WorkerPlatform : public HeadlessPlatform {
 public:
  WorkerPlatform(Form& form, PlatformMoment moment, std::stop_token stop, const WorkPoints& points,
                 LatestValue<FormProgress>& progress);

  // The messages the work gave, each text once, in the order first given.
  std::vector<PatternText> messages() const;
  // The lines that explain a short outcome, for the window's platform.
  std::vector<std::string> details() const;
  // Publishes what the form shows now.
  void publishProgress();

  void showMessage(const PatternText& text) override;
  void progressPoint() override;
  void repaint() override;
  bool wantsProgress() override;
  void reportDetails(const std::vector<std::string>& lines) override;
  // Kept, not played: the window plays the last one when the work's end is applied.
  void playSound(const std::string& path) override;
  std::optional<std::string> lastSound() const;

 private:
  void lookForStop();

  Form& form_;
  std::stop_token stop_;
  const WorkPoints& points_;
  LatestValue<FormProgress>& progress_;
  std::chrono::steady_clock::time_point lastPublished_{};
  static constexpr int kQuestionsPerClockRead = 256;
  int questionsSinceClock_ = 0;
  mutable std::mutex mutex_;
  std::vector<PatternText> messages_;
  std::vector<std::string> details_;
  std::optional<std::string> lastSound_;
};

}  // namespace numora
