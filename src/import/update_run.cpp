#include "import/update_run.h"

#include "common/translatable.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "draws/damaged_records.h"
#include "draws/draw_caption.h"
#include "draws/lottery.h"
#include "evaluation/evaluation_report.h"
#include "import/month_request.h"
#include "import/page_scan.h"
#include "import/results_page_check.h"

namespace numora {
namespace {

constexpr int kEveningHour = 19;

// The buttons and cursor of a running update: the update buttons turn into its stop.
void showRunning(Form& form, Platform& platform) {
  form.BitBtn1.setEnabled(false);
  form.ImportButton.setEnabled(false);
  // On the "Keno-Tips" tab the update button turns into a stop button for the run.
  form.SpeedButton10.setVisible(false);
  form.StopUpdateButton.setVisible(true);
  form.SpeedButton8.setVisible(true);
  platform.setWaitCursor(true);
}

void showIdle(Form& form, Platform& platform) {
  form.BitBtn1.setEnabled(true);
  form.ImportButton.setEnabled(true);
  form.SpeedButton10.setVisible(true);
  form.StopUpdateButton.setVisible(false);
  form.SpeedButton8.setVisible(false);
  platform.setWaitCursor(false);
}

// A draw comes after the last stored one: a later date, or the evening after a stored midday.
bool isLaterThan(const DrawRecord& candidate, const std::optional<DrawRecord>& last) {
  if (!last) return true;
  if (candidate.date != last->date) return candidate.date > last->date;
  return last->isMidday() && !candidate.isMidday();
}

// Whether the user must be told of a failure in a message box. At activation a missing results
// site, and any failure after the first of the program run, go into the hint line instead.
bool mustTell(const UpdateContext& context, UpdateTrigger trigger, std::exception_ptr failure) {
  if (trigger == UpdateTrigger::Button) return true;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    const bool missingSite = dynamic_cast<const NoResultsSiteError*>(&error) != nullptr;
    if (missingSite || context.state.activationFailureShown) {
      context.form.StatusBar1.setPanel(1, error.what());
      return false;
    }
    context.state.activationFailureShown = true;
    return true;
  } catch (...) {
    return true;
  }
}

// What the window shows of a run while it goes on, as the worker last left it.
struct UpdateShown {
  DayCount day = 0;  // the day being read, in the date picker
  int monthsFetched = 0;
  std::optional<std::string> loadStatus;  // status panel 0: "Loading", then the site's answer
  int pagesFetched = 0;
  std::shared_ptr<const std::string> page;  // the month page last fetched
  int drawsSought = 0;
  DayCount soughtDate = 0;           // the draw last sought on a page
  std::optional<DrawRecord> stored;  // the draw last stored
};

}  // namespace

class UpdateRun {
 public:
  UpdateRun(UpdateContext context, UpdateTrigger trigger)
      : c_(context),
        trigger_(trigger),
        form_(context.form),
        lotteryIndex_(form_.lotteryIndex() == kKenoAtlantic ? kKenoAtlantic : kDailyKeno),
        lottery_(lottery(lotteryIndex_)) {}

  void prepare() {
    picked_ = form_.DateTimePicker1.date();
    // Without a results site or with a proxy port that is no number nothing is touched.
    request_ = monthRequest(form_, lotteryIndex_, picked_);
    today_ = c_.platform.today();
    hour_ = c_.platform.currentHour();
    showRunning(form_, c_.platform);
    try {
      const auto path = currentDrawFile(DrawContext{form_, c_.platform, c_.reader});
      appender_ = std::make_unique<DrawFileAppender>(path, ownReader_);  // creates a missing file
      const auto history = c_.reader.load(path);
      startAfterSoundDraws(history->records, path.filename().string());
    } catch (...) {
      showIdle(form_, c_.platform);
      throw;
    }
    eveningDue_ = last_ && last_->isMidday();
    day_ = firstDay(eveningDue_);
    shown_.day = day_;
    lastShown_ = shown_;
    (void)form_.DateTimePicker1.setDate(day_);
    monthsDue_ = countMonthsDue();
    if (monthsDue_ > 0) {
      showProgressBar(0, progressText(0, monthsDue_, day_));
    }
    c_.state.stop = std::stop_source();
    stop_ = c_.state.stop.get_token();
    c_.state.running = true;
  }

  // Beside the window: the run keeps the lottery and the day it started with, whatever the user
  // changes in the window meanwhile.
  void walk(const WorkPoints& points) {
    points_ = &points;
    int lastMonth = 0;
    const bool daily = lotteryIndex_ == kDailyKeno;
    int monthsFetched = 0;

    while (isDue(day_) && !stop_.stop_requested()) {
      const DayCount today = day_;
      const int month = decodeDate(today).month;
      if (month != lastMonth) {
        lastMonth = month;
        try {
          fetchPage(today);
        } catch (const RequestCancelled&) {
          break;  // stopped while the page was loading: the run ends as after a pass
        }
        checkMonthPage(today);
        ++monthsFetched;
      }
      shown_.monthsFetched = monthsFetched;
      reachProgressPoint();
      const std::string_view page = *shown_.page;
      if (daily) {
        if (!locateDraw(page, today, DrawSought::First)) {
          eveningDue_ = !eveningDue_;
        } else if (eveningDue_) {
          eveningDue_ = false;
          take(page, today, DrawSought::Evening, false);
        } else {
          eveningDue_ = true;
          take(page, today, DrawSought::Midday, true);
        }
      } else {
        eveningDue_ = false;
        if (locateDraw(page, today, DrawSought::First)) {
          take(page, today, DrawSought::First, false);
        }
      }
      if (!daily || !eveningDue_) advance();
    }
    appender_->close();
  }

  // On the window's thread: what changed since the window last looked, as the run wrote it.
  void show() {
    const auto latest = shownToWindow_.latest();
    if (!latest) return;
    const UpdateShown& now = *latest;
    if (now.day != lastShown_.day) (void)form_.DateTimePicker1.setDate(now.day);
    if (monthsDue_ > 0) {
      showProgressBar(now.monthsFetched, progressText(now.monthsFetched, monthsDue_, now.day));
    }
    if (now.loadStatus && now.loadStatus != lastShown_.loadStatus) {
      form_.StatusBar1.setPanel(0, *now.loadStatus);
    }
    if (now.pagesFetched != lastShown_.pagesFetched) {
      form_.Memo1.setText("");
      form_.Memo1.setText(*now.page);
      form_.StatusBar1.setPanel(
          1, NUMORA_TRANSLATABLE("Numora", "Not guarantee the accuracy of the figures!"));
    }
    if (now.drawsSought != lastShown_.drawsSought) {
      form_.Datum1 = now.soughtDate;
      form_.Zahl5.fill(0);
    }
    if (now.stored && now.stored != lastShown_.stored) {
      form_.Label29.setCaption(
          drawCaption(*now.stored, CaptionGap::Wide, c_.platform.shortDayNames()));
      form_.Label35.setCaption(form_.Label29.caption());
      form_.Label13.setCaption(crossSumCaption(*now.stored));
      form_.aktDatum = now.stored->date;
    }
    lastShown_ = now;
  }

  void finish(std::exception_ptr failure) {
    show();
    c_.state.running = false;
    // The window's history is read afresh: the run wrote the file through a reader of its own.
    c_.reader.invalidate();
    if (failure) {
      // The picker stays on the day that failed (the picked date when the run never got past
      // it), so show by date still finds the latest stored draw; the next run takes its start
      // from the file and fetches that day again.
      (void)form_.DateTimePicker1.setDate(std::max(picked_, day_));
      form_.WorkProgress.setVisible(false);
      showIdle(form_, c_.platform);
      if (mustTell(c_, trigger_, failure)) std::rethrow_exception(failure);
      return;
    }
    // The progress text ends with what the run added, also when no month was due.
    const PatternText summary = addedSummary();
    if (monthsDue_ > 0) showProgressBar(monthsDue_, summary);
    form_.WorkProgress.setVisible(false);
    form_.WorkProgress.setCaption(summary);
    showIdle(form_, c_.platform);
    // A window that closed during the run shows nothing more.
    if (form_.closing) return;
    form_.Label35.setCaption(form_.Label29.caption());
    form_.sortieren = true;
    showDrawByDate(DrawContext{form_, c_.platform, c_.reader});
    // A run that found nothing new has nothing to report: a failure is reported by its caller.
    if (added_ == 0) return;
    c_.platform.showMessage(summary + "\n\n" + evaluationReport(form_, stakePerTip(form_)));
  }

 private:
  // "12 draws added, 01.12.2026 – 06.12.2026": what the run stored, first and last date.
  PatternText addedSummary() const {
    if (added_ == 0) return NUMORA_TRANSLATABLE("Numora", "No new draws");
    if (added_ == 1) {
      return PatternText(NUMORA_TRANSLATABLE("Numora", "1 draw added, %1"),
                         {formatDate(firstAdded_)});
    }
    return PatternText(NUMORA_TRANSLATABLE("Numora", "%1 draws added, %2 \u2013 %3"),
                       {wholeNumber(added_), formatDate(firstAdded_), formatDate(last_->date)});
  }

  // The last sound draw of the file is where the run goes on; damaged records (zeros after a
  // power loss, an impossible date, one out of order) are reported, never taken as the last draw.
  void startAfterSoundDraws(const std::vector<DrawRecord>& records, const std::string& fileName) {
    const DrawFileCheck check = checkDrawRecords(records, lottery_, today_);
    if (check.lastSound) last_ = records[*check.lastSound];
    // A record repeats the meaningless bytes of the last sound one; zeros without one.
    if (last_) {
      template_.extra = last_->extra;
      template_.reserved = last_->reserved;
    }
    if (check.damaged.empty()) return;
    const std::string message = damagedRecordsMessage(fileName, check, records.size());
    // At activation the user is told once per program run; later the hint line says it.
    if (trigger_ == UpdateTrigger::Activation && c_.state.damageShown) {
      form_.StatusBar1.setPanel(1, message);
      return;
    }
    c_.state.damageShown = true;
    c_.platform.showMessage(message);
  }

  // The day after the last sound draw (its date when the evening draw of a stored midday draw is
  // due). Starting earlier would only fetch draws that are stored already; starting later would
  // leave a gap no later run fills. An empty file has its lottery's whole history due.
  DayCount firstDay(bool eveningDue) const {
    if (!last_) return lottery_.firstDrawDate;
    return std::max(eveningDue ? last_->date : last_->date + 1, lottery_.firstDrawDate);
  }

  // Calendar months from the first day due to the last; 0 when no day is due.
  int countMonthsDue() const {
    const DayCount last = isDue(today_) ? today_ : today_ - 1;
    if (day_ > last) return 0;
    const CivilDate from = decodeDate(day_);
    const CivilDate to = decodeDate(last);
    return (to.year - from.year) * 12 + to.month - from.month + 1;
  }

  static PatternText progressText(int fetched, int due, DayCount day) {
    return PatternText(NUMORA_TRANSLATABLE("Numora", "Update: %1 of %2 months, reading %3"),
                       {wholeNumber(fetched), wholeNumber(due), formatDate(day)});
  }

  // The bar counts the months fetched; the window's thread only.
  void showProgressBar(int monthsFetched, PatternText text) {
    form_.WorkProgress.setVisible(true);
    form_.WorkProgress.setProgress(monthsFetched, monthsDue_);
    form_.WorkProgress.setCaption(std::move(text));
  }

  // The window may show what the run did so far; a script's window looks at once.
  void publish() { shownToWindow_.publish(shown_); }
  void showNow() {
    publish();
    if (points_->showPoint) points_->showPoint();
  }
  // Where the run may be stopped, once a day and while a page loads.
  void reachProgressPoint() {
    publish();
    if (points_->progressPoint) points_->progressPoint();
  }

  void fetchPage(DayCount day) {
    changeMonth(request_, lotteryIndex_, day);
    shown_.loadStatus = NUMORA_TRANSLATABLE("Numora", "Loading");
    showNow();
    HttpResponse response;
    try {
      response = fetchMonth(
          c_.http, request_, [this] { reachProgressPoint(); }, stop_);
    } catch (...) {
      shown_.loadStatus = "";  // no longer loading; the error itself is reported
      publish();
      throw;
    }
    shown_.page = std::make_shared<const std::string>(std::move(response.body));
    shown_.loadStatus = formatIsoDate(day) + "  " + response.statusLine;
    ++shown_.pagesFetched;
  }

  // A page cut off in transfer, or one without any draw of a month whose days before today are
  // due, cannot say which draws exist: the run ends before it stores anything behind a hole.
  void checkMonthPage(DayCount day) const {
    const std::string_view page = *shown_.page;
    const CivilDate date = decodeDate(day);
    // Today's draws may simply not be out yet.
    if (day < today_ && !listsMonth(page, date.year, date.month)) {
      throw ResultsPageError(emptyMonthMessage(day));
    }
    if (!page.empty() && !isCompletePage(page)) throw ResultsPageError(incompletePageMessage(day));
  }

  bool isDue(DayCount date) const {
    return date < today_ || (date == today_ && hour_ >= kEveningHour);
  }

  void advance() {
    day_ = std::max(day_ + 1, lottery_.firstDrawDate);
    shown_.day = day_;
  }

  // The date is on the page: the draw sought must be there and readable, or the run ends.
  void take(std::string_view page, DayCount date, DrawSought which, bool midday) {
    shown_.soughtDate = date;
    ++shown_.drawsSought;
    const std::string drawName = which == DrawSought::First ? NUMORA_TRANSLATABLE("Numora", "draw")
                                 : which == DrawSought::Midday
                                     ? NUMORA_TRANSLATABLE("Numora", "midday draw")
                                     : NUMORA_TRANSLATABLE("Numora", "evening draw");
    const auto rest = locateDraw(page, date, which);
    if (!rest || rest->empty()) {
      // Today's evening draw may not be out yet; nothing after it is due.
      if (which == DrawSought::Evening && date == today_) return;
      throw ResultsPageError(missingDrawMessage(date, drawName));
    }
    const ReadNumbers read = readNumbers(*rest);
    // Only a whole draw of 20 distinct numbers 1..70 from its own row reaches the draw file.
    if (read.result != ReadNumbers::Result::Numbers || !isValidDraw(read.numbers)) {
      throw ResultsPageError(rejectedDrawMessage(date, drawName));
    }

    DrawRecord record = template_;
    record.date = date;
    for (std::size_t i = 0; i < read.numbers.size(); ++i) {
      record.numbers[i] = static_cast<std::uint8_t>(read.numbers[i]);
    }
    record.extra[0] = midday ? 1 : 0;
    // A draw is stored once: never one that is not later than the last stored draw.
    if (!isLaterThan(record, last_)) return;

    appender_->append(record);
    if (added_++ == 0) firstAdded_ = date;
    last_ = record;
    shown_.stored = record;
    showNow();
  }

  // Set on the window's thread before the run goes beside it.
  UpdateContext c_;
  const UpdateTrigger trigger_;
  Form& form_;
  const int lotteryIndex_;
  const Lottery& lottery_;
  DayCount picked_ = 0;
  DayCount today_ = 0;
  int hour_ = 0;
  int monthsDue_ = 0;
  HttpRequest request_;
  std::stop_token stop_;
  // The window's reader keeps its cached history; the run writes through its own.
  DrawFileReader ownReader_;
  std::unique_ptr<DrawFileAppender> appender_;
  DrawRecord template_;
  // The run's own: the worker's while it goes on, the window's once it has ended.
  const WorkPoints* points_ = nullptr;
  DayCount day_ = 0;
  bool eveningDue_ = false;
  std::optional<DrawRecord> last_;
  int added_ = 0;
  DayCount firstAdded_ = 0;
  UpdateShown shown_;
  LatestValue<UpdateShown> shownToWindow_;
  // The window's thread only.
  UpdateShown lastShown_;
};

std::shared_ptr<UpdateRun> prepareUpdate(UpdateContext context, UpdateTrigger trigger) {
  // One run at a time: a click or an activation during a run does not start another.
  if (context.state.running) return nullptr;
  try {
    auto run = std::make_shared<UpdateRun>(context, trigger);
    run->prepare();
    return run;
  } catch (...) {
    if (mustTell(context, trigger, std::current_exception())) throw;
    return nullptr;
  }
}

void fetchAndStoreDraws(UpdateRun& run, const WorkPoints& points) {
  run.walk(points);
}

void showUpdateProgress(UpdateRun& run) {
  run.show();
}

void finishUpdate(UpdateRun& run, std::exception_ptr failure) {
  run.finish(failure);
}

void runUpdateHere(UpdateContext context, UpdateTrigger trigger) {
  const auto run = prepareUpdate(context, trigger);
  if (!run) return;
  std::exception_ptr told;
  runWorkHere(
      BackgroundWork{[run](const WorkPoints& points) { run->walk(points); }, [run] { run->show(); },
                     [run, &told](std::exception_ptr failure) {
                       try {
                         run->finish(failure);
                       } catch (...) {
                         told = std::current_exception();
                       }
                     }},
      [&context] { context.platform.progressPoint(); }, [] { return true; });
  if (told) std::rethrow_exception(told);
}

void requestUpdateStop(Form& form, UpdateRunState& state) {
  form.SpeedButton8.setVisible(false);
  state.stop.request_stop();
}

}  // namespace numora
