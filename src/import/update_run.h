// The update run: from the day after the picked date up to today (today only from 19:00), one
// request per calendar month, each due draw shown and appended at once; at the end the latest
// draw is shown and the tip list evaluated.
//
// A run is prepared on the window's thread (the lottery, the day it starts from, the draw file
// opened and checked), fetches and stores beside the window, and ends on the window's thread.
#pragma once

#include <exception>
#include <memory>
#include <stop_token>

#include "draws/current_draw.h"
#include "form/background_work.h"
#include "import/http_client.h"

namespace numora {

enum class UpdateTrigger { Button, Activation };

// What survives from one run to the next within a program run.
struct UpdateRunState {
  // A failed request at activation is shown in a message box once; later activations only put
  // the error into the hint line, so an offline user is not stopped after every dialog.
  bool activationFailureShown = false;
  // Damaged records of the draw file are shown in a message box once at activation as well.
  bool damageShown = false;
  // A run is going on, from its start to its end on the window's thread.
  bool running = false;
  // The stop of the run going on: "Stop reading", Esc and the closing window request it.
  std::stop_source stop;
};

struct UpdateContext {
  Form& form;
  Platform& platform;
  DrawFileReader& reader;
  HttpClient& http;
  UpdateRunState& state;
};

// One run, from its start on the window's thread to its end there.
class UpdateRun;

// Starts a run on the window's form: the buttons turn into the run's stop, the draw file is
// opened (created when missing) and its damaged records reported. Nothing when a run is going on
// already. Throws what the user must be told before anything was sent (no results site, a proxy
// port that is no number, a draw file that cannot be opened).
std::shared_ptr<UpdateRun> prepareUpdate(UpdateContext context, UpdateTrigger trigger);

// Beside the window: fetches the months due and appends their draws to the draw file, touching
// nothing of the window.
void fetchAndStoreDraws(UpdateRun& run, const WorkPoints& points);
// On the window's thread while the run goes on: the day being read, the page, the draw last
// stored, the progress bar.
void showUpdateProgress(UpdateRun& run);
// On the window's thread once the run has ended: the buttons back, the latest draw shown and the
// report of what was added. Throws the error the user must be told of.
void finishUpdate(UpdateRun& run, std::exception_ptr failure);

// A whole run on the calling thread (numora-cli's platform and the tests), with the platform's
// progress points where the run may be stopped.
void runUpdateHere(UpdateContext context, UpdateTrigger trigger);

// "Stop reading": the running update ends after its current pass.
void requestUpdateStop(Form& form, UpdateRunState& state);

}  // namespace numora
