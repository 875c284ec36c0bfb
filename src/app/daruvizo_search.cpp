// The historical search's handler of the main window. The threshold is asked and the window
// opened on the window's form; the draws are scored beside the window on a copy of the form, one
// stretch up to the next hit at a time; the window tells each hit and, the message closed, goes
// on from the next draw.
#include <memory>

#include "app/daruvizo.h"
#include "backtest/form_copy.h"
#include "form/worker_platform.h"
#include "tips/historical_search.h"

namespace numora {

struct HistoricalSearchRun {
  SearchPlan plan;
  SearchState state;
  // A platform that runs work to its end before startWork returns ends each stretch inside the
  // start: the next stretch is then started by the loop that started this one, not nested in it.
  bool starting = false;
  bool goesOnHere = false;
};

// One stretch of the search beside the window, on a copy of the window's form.
struct SearchStretch {
  Form form;
  PlatformMoment moment;
  std::stop_token stop;
  LatestValue<FormProgress> progress;
  // Left by the work.
  std::vector<PatternText> messages;
  std::optional<std::string> sound;
};

void TForm1::SpeedButton4Click() {
  if (refusedDuringLongWork()) return;
  beginBackgroundTask(LongWork::HistoricalSearch);
  try {
    auto plan = prepareSearch(drawContext());
    if (!plan) {
      endBackgroundTask();
      return;
    }
    auto search = std::make_shared<HistoricalSearchRun>();
    search->plan = std::move(*plan);
    // The start/stop button is the search's stop meanwhile.
    form.BitBtn4.setCaption(kStopCaption);
    continueSearch(search);
  } catch (...) {
    abandonBackgroundTask();
    throw;
  }
}

void TForm1::continueSearch(const std::shared_ptr<HistoricalSearchRun>& search) {
  do {
    auto stretch = std::make_shared<SearchStretch>();
    copyFormState(form, stretch->form);
    stretch->moment = PlatformMoment::of(platform_);
    stretch->stop = task_->stop.get_token();
    const std::weak_ptr<int> alive = alive_;
    search->starting = true;
    search->goesOnHere = false;
    platform_.startWork(
        BackgroundWork{[stretch, search](const WorkPoints& points) {
                         WorkerPlatform platform(stretch->form, stretch->moment, stretch->stop,
                                                 points, stretch->progress);
                         try {
                           searchToNextHit(stretch->form, platform, search->plan, search->state);
                         } catch (...) {
                           stretch->messages = platform.messages();
                           throw;
                         }
                         stretch->messages = platform.messages();
                         stretch->sound = platform.lastSound();
                       },
                       [this, stretch, alive] {
                         if (!alive.expired()) showWorkProgress(stretch->progress);
                       },
                       [this, stretch, search, alive](std::exception_ptr failure) {
                         if (alive.expired() || !endSearchStretch(*stretch, *search, failure))
                           return;
                         if (search->starting) {
                           search->goesOnHere = true;
                           return;
                         }
                         runReportingErrors([&] {
                           try {
                             continueSearch(search);
                           } catch (...) {
                             abandonBackgroundTask();
                             throw;
                           }
                         });
                       }});
    search->starting = false;
  } while (search->goesOnHere);
}

bool TForm1::endSearchStretch(SearchStretch& stretch, HistoricalSearchRun& search,
                              std::exception_ptr failure) {
  bool goesOn = false;
  runReportingErrors([&] {
    applyWorkForm(stretch.form);
    for (const PatternText& message : stretch.messages) platform_.showMessage(message);
    if (stretch.sound) platform_.playSound(*stretch.sound);
    if (failure) std::rethrow_exception(failure);
    // The search waits while the user reads of a hit, the draw shown with its hits.
    if (search.state.hit) platform_.showMessage(searchHitMessage(*search.state.hit));
    goesOn =
        !searchEnded(search.plan, search.state) && !form.closing && !task_->stop.stop_requested();
    // Stopped or at its end, the search shows its bars.
    if (!goesOn) finishSearch(form, search.state);
  });
  if (!goesOn) {
    form.BitBtn4.setCaption(kIdleCaption);
    endBackgroundTask();
  }
  return goesOn;
}

}  // namespace numora
