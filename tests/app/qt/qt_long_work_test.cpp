// Long work in the real window with the real platform: a back-test, a calculation, a sweep, an
// update run and the historical search run beside the window. While each runs the window answers,
// another tab can be chosen and stays chosen, and one Stop (the start/stop button, Esc) ends the
// work; the end state is the one the finished part left.

// First: the fixture includes the scripted platform before any Qt header.
#include "window_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <chrono>
#include <thread>

#include "app/sweep_page.h"
#include "support/results_pages.h"

namespace numora {
namespace {

// Three years of Daily Keno, two draws a day: a per-draw test over them runs for seconds.
std::vector<DrawRecord> longHistory() {
  return test::generateHistory(encodeDate(2020, 5, 1), encodeDate(2023, 5, 5), true, 5);
}

// Answers the next input box (the lucky number, the threshold) with the text given, once it is
// shown.
void answerInputBox(const QString& text) {
  auto* poll = new QTimer(QApplication::instance());
  QObject::connect(poll, &QTimer::timeout, [poll, text] {
    if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
      dialog->setTextValue(text);
      dialog->accept();
      poll->deleteLater();
    }
  });
  poll->start(5);
}

// The results site of a history that answers each request after a pause, and gives a request up
// at once when the run asks so.
class SlowSite : public HttpClient {
 public:
  explicit SlowSite(const std::vector<DrawRecord>& draws) { site_.publish(true, draws); }
  HttpResponse post(const HttpRequest& request) override {
    for (int wait = 0; wait < 20; ++wait) {
      if (request.cancel && *request.cancel) throw RequestCancelled();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return site_.post(request);
  }

 private:
  test::FakeResultsSite site_;
};

QString currentPage(test::ScreenWindow& window) {
  return window.widget<QTabWidget>("PageControl1")->currentWidget()->objectName();
}

// A while into the work another tab is chosen: the window answers, and the tab stays chosen while
// the work goes on.
bool choosesTabDuringWork(test::ScreenWindow& window, const char* page, int afterMs) {
  QTest::qWait(afterMs);
  window.showPage(page);
  QTest::qWait(100);
  return window.form1->backgroundWorkRunning() && currentPage(window) == QLatin1String(page);
}

}  // namespace

class LongWorkWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void aBacktestStopsAtOnceAndReportsTheFinishedCycles();
  void escStopsACalculationWhileAnotherTabIsShown();
  void theStartStopButtonStopsASweep();
  void escStopsTheUpdateRunOfTheActivation();
  void theSearchTellsEachHitAndItsStopEndsItWithItsBars();
};

void LongWorkWindowTest::aBacktestStopsAtOnceAndReportsTheFinishedCycles() {
  test::ScreenWindow window(longHistory());
  QVERIFY(window.show());
  window.showPage("TabSheet2");
  (void)window.form().DateTimePicker1.setDate(encodeDate(2020, 5, 2));
  window.view->refresh();
  answerInputBox(QStringLiteral("4711"));
  QTest::mouseClick(window.widget<QPushButton>("Erfolgstest"), Qt::LeftButton);
  QVERIFY(window.form1->backgroundWorkRunning());
  // The window answers meanwhile: events pass, and a tab chosen stays chosen.
  QVERIFY(choosesTabDuringWork(window, "TabSheetOdds", 300));
  QElapsedTimer clock;
  clock.start();
  QTest::mouseClick(window.widget<QPushButton>("BitBtn4"), Qt::LeftButton);
  QVERIFY(window.waitForWork());
  const qint64 stoppedAfter = clock.elapsed();
  QVERIFY2(stoppedAfter < 1000, qPrintable(QString::number(stoppedAfter)));
  QCOMPARE(currentPage(window), QStringLiteral("TabSheetOdds"));
  const std::string report = window.home.readBytes("Analyse.txt");
  QVERIFY2(report.starts_with("Stopped after "), report.c_str());
  QVERIFY(window.form1->lastBacktest());
  QVERIFY(window.form1->lastBacktest()->cycles > 0);
  // The comparison with chance of the finished cycles follows beside the window.
  QTRY_VERIFY_WITH_TIMEOUT(
      window.form().ChanceTitle.caption().find(" against chance: ") != std::string::npos, 20000);
  QVERIFY(!window.form().WorkProgress.visible());
  QVERIFY(window.widget<QPushButton>("Erfolgstest")->isEnabled());
}

void LongWorkWindowTest::escStopsACalculationWhileAnotherTabIsShown() {
  test::ScreenWindow window(longHistory());
  QVERIFY(window.show());
  Form& form = window.form();
  // No candidate can pass: six primes in a tip of three numbers; the budget is ten million.
  form.UpDown18.setPosition(3);
  form.CheckBox22.setChecked(true);
  form.UpDown10.setPosition(6);
  form.UpDown7.setPosition(10000);
  window.view->refresh();
  QTest::mouseClick(window.widget<QPushButton>("BitBtn4"), Qt::LeftButton);
  QVERIFY(window.form1->backgroundWorkRunning());
  QVERIFY(choosesTabDuringWork(window, "TabSheet3", 200));
  QCOMPARE(window.widget<QPushButton>("BitBtn4")->text(), QStringLiteral("Stop"));
  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(window.view.get(), Qt::Key_Escape);
  QVERIFY(window.waitForWork());
  QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
  QCOMPARE(currentPage(window), QStringLiteral("TabSheet3"));
  QCOMPARE(window.widget<QPushButton>("BitBtn4")->text(), QStringLiteral("calculate tips"));
  QCOMPARE(window.panel(1), QStringLiteral("Tips have been recalculated"));
  QVERIFY(window.form1->calculationState().rejections.candidates > 0);
  QCOMPARE(form.UpDown7.position(), 10000);
}

void LongWorkWindowTest::theStartStopButtonStopsASweep() {
  test::ScreenWindow window(longHistory());
  QVERIFY(window.show());
  Form& form = window.form();
  setSweepRow(form, "UpDown18", "3..10");
  form.SweepTest.setItemIndex(1);  // the per-draw test: every setting takes seconds
  form.SweepThreads.setPosition(1);
  (void)form.DateTimePicker1.setDate(encodeDate(2020, 5, 2));
  window.view->refresh();
  answerInputBox(QStringLiteral("4711"));
  window.form1->handle(window.form1->handlers().at("SweepClick"));
  QVERIFY(window.form1->backgroundWorkRunning());
  QVERIFY(choosesTabDuringWork(window, "TabSheet3", 300));
  QTest::mouseClick(window.widget<QPushButton>("BitBtn4"), Qt::LeftButton);
  QVERIFY(window.waitForWork());
  QVERIFY(window.form1->lastSweep());
  QVERIFY(window.form1->lastSweep()->stopped);
  QCOMPARE(currentPage(window), QStringLiteral("TabSheet3"));
}

void LongWorkWindowTest::escStopsTheUpdateRunOfTheActivation() {
  // Ten draws stored of three years; the site lists them all, one month page in 0.2 s.
  const std::vector<DrawRecord> draws = longHistory();
  test::ScreenWindow window({draws.begin(), draws.begin() + 10});
  window.form1->setHttpClient(std::make_unique<SlowSite>(draws));
  window.form().ResultsSiteEdit.setText("https://results.test");
  QVERIFY(window.show(false));
  QVERIFY(window.form1->backgroundWorkRunning());
  QVERIFY(choosesTabDuringWork(window, "TabSheet3", 500));
  QVERIFY(!window.widget("WorkProgress")->isHidden());
  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(window.view.get(), Qt::Key_Escape);
  QVERIFY(window.waitForWork());
  QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
  QCOMPARE(currentPage(window), QStringLiteral("TabSheet3"));
  // The draws stored are the history's first ones, without a hole; the run stopped short.
  const std::vector<DrawRecord> stored =
      window.form1->drawReader().load(window.home.file("Vuduro.dat"))->records;
  QVERIFY(stored.size() > 10);
  QVERIFY(stored.size() < draws.size());
  QVERIFY(std::equal(stored.begin(), stored.end(), draws.begin()));
  // The window shows the latest stored draw and the update buttons are back.
  QCOMPARE(window.form().Datum1, stored.back().date);
  QVERIFY(window.widget("StopUpdateButton")->isHidden());
  QVERIFY(!window.widget("SpeedButton10")->isHidden());
  QVERIFY(window.widget("WorkProgress")->isHidden());
}

void LongWorkWindowTest::theSearchTellsEachHitAndItsStopEndsItWithItsBars() {
  test::ScreenWindow window(longHistory());
  QVERIFY(window.show());
  Form& form = window.form();
  // Two thousand tips: each draw takes its time.
  std::vector<std::string> tips;
  for (int tip = 0; tip < 2000; ++tip) {
    std::string line;
    for (int i = 0; i < 10; ++i) {
      char number[4];
      std::snprintf(number, sizeof number, "%02d", 1 + (tip + i * 7) % 70);
      line += (i ? "," : "") + std::string(number);
    }
    tips.push_back(line);
  }
  form.ListBox1.setLines(tips);
  (void)form.DateTimePicker2.setDate(encodeDate(2020, 5, 1));
  window.view->refresh();
  const std::size_t messagesBefore = window.platform.messages().size();
  // Every draw of the window is a hit: the search waits at each one until its message is read.
  answerInputBox(QStringLiteral("0"));
  QTest::mouseClick(window.widget("SpeedButton4"), Qt::LeftButton);
  QVERIFY(window.form1->backgroundWorkRunning());
  QVERIFY(choosesTabDuringWork(window, "TabSheet3", 200));
  QVERIFY2(window.form1->backgroundWorkRunning(), window.platform.messages().back().c_str());
  QCOMPARE(window.widget<QPushButton>("BitBtn4")->text(), QStringLiteral("Stop"));
  QTest::mouseClick(window.widget<QPushButton>("BitBtn4"), Qt::LeftButton);
  QVERIFY(window.waitForWork());
  QCOMPARE(currentPage(window), QStringLiteral("TabSheet3"));
  QCOMPARE(window.widget<QPushButton>("BitBtn4")->text(), QStringLiteral("calculate tips"));
  const auto& messages = window.platform.messages();
  const std::size_t hits = messages.size() - messagesBefore;
  QVERIFY2(hits > 0, messages.empty() ? "none" : messages.back().c_str());
  QVERIFY2(hits < longHistory().size(), qPrintable(QString::number(hits)));
  QVERIFY(messages.back().starts_with("A hit on: "));
  // The bars count every draw searched; the current draw is the last one told.
  int searched = 0;
  for (const ChartBar& bar : form.Chart1.series(2).bars) searched += static_cast<int>(bar.y);
  QCOMPARE(static_cast<std::size_t>(searched), hits);
  QCOMPARE("A hit on: " + formatDate(form.Datum1), messages.back());
  QVERIFY(window.widget("WorkProgress")->isHidden());
}

}  // namespace numora

QTEST_MAIN(numora::LongWorkWindowTest)
#include "qt_long_work_test.moc"
