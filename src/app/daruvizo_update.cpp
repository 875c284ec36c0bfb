// The update run's handlers of the main window. A run is prepared on the window's form, fetches
// and stores beside the window while the window shows the day being read and each draw stored,
// and ends on the window's thread with the latest draw shown and its report.
#include <memory>

#include "app/daruvizo.h"

namespace numora {

void TForm1::ZentorClick(UpdateTrigger trigger) {
  if (refusedDuringLongWork()) return;
  if (!http_) http_ = makeCurlHttpClient();
  beginBackgroundTask(LongWork::UpdateRun);
  std::shared_ptr<UpdateRun> run;
  try {
    run = prepareUpdate(UpdateContext{form, platform_, reader_, *http_, updateState_}, trigger);
  } catch (...) {
    abandonBackgroundTask();
    throw;
  }
  if (!run) {
    endBackgroundTask();
    return;
  }
  const std::weak_ptr<int> alive = alive_;
  try {
    platform_.startWork(
        BackgroundWork{[run](const WorkPoints& points) { fetchAndStoreDraws(*run, points); },
                       [this, run, alive] {
                         if (alive.expired()) return;
                         showUpdateProgress(*run);
                         platform_.repaint();
                       },
                       [this, run, alive](std::exception_ptr failure) {
                         if (alive.expired()) return;
                         runReportingErrors([&] { finishUpdate(*run, failure); });
                         endBackgroundTask();
                       }});
  } catch (...) {
    // A run that cannot start gives the buttons back and says why.
    const std::exception_ptr failure = std::current_exception();
    abandonBackgroundTask();
    finishUpdate(*run, failure);
  }
}

void TForm1::SpeedButton8Click() {
  requestUpdateStop(form, updateState_);
}

}  // namespace numora
