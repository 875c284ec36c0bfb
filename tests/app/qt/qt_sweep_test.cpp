// The sweep's window in the real widgets: opened from the "Database" tab, a sweep from its
// button fills the result list, the verdict and the chart; "Apply" copies the best setting into
// the options.

// First: the fixture includes the scripted platform before any Qt header.
#include "window_fixture.h"

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>

#include "backtest/sweep_verdict.h"
#include "support/draw_fixtures.h"

namespace numora {

class SweepWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void aSweepFromTheWindowShowsItsResultAndAppliesASetting();
  void settingsWithoutTipsStayOffTheChartAndNoDrawAfterTheDateRunsNothing();
};

void SweepWindowTest::aSweepFromTheWindowShowsItsResultAndAppliesASetting() {
  test::Window window(
      test::generateHistory(encodeDate(2023, 3, 1), encodeDate(2023, 5, 5), true, 3));
  QVERIFY(window.show());
  window.showPage("TabSheet2");
  auto* open = window.widget<QPushButton>("SweepOpenButton");
  QVERIFY(open && open->isVisible());
  QTest::mouseClick(open, Qt::LeftButton);
  auto* sweepWindow = window.widget("SweepWindow");
  QVERIFY(sweepWindow && sweepWindow->isVisible() && sweepWindow->isWindow());

  (void)window.form().DateTimePicker1.setDate(encodeDate(2023, 4, 1));
  window.form().UpDown9.setPosition(2);
  auto* first = window.widget<QLineEdit>("SweepVary1");
  auto* second = window.widget<QLineEdit>("SweepVary2");
  first->setText(QStringLiteral("UpDown18 4..7"));
  second->setText(QStringLiteral("CheckBox18 0,1"));
  window.platform.queueInput("4711");
  QTest::mouseClick(window.widget<QPushButton>("SweepButton"), Qt::LeftButton);

  auto* list = window.widget<QListWidget>("SweepList");
  QCOMPARE(list->count(), 8);
  QVERIFY(list->item(0)->text().startsWith(QStringLiteral("UpDown18=")));
  const QString verdict = window.widget<QPlainTextEdit>("SweepVerdictMemo")->toPlainText();
  QVERIFY2(verdict.contains(QStringLiteral("Verdict: ")), qPrintable(verdict));
  auto* chart = window.widget<QChartView>("SweepChart");
  QVERIFY(chart && chart->chart()->series().size() == 4);
  const QString folder = qEnvironmentVariable("NUMORA_SCREENSHOTS");
  if (!folder.isEmpty()) QVERIFY(sweepWindow->grab().save(folder + "/Sweep.png"));

  // The best setting into the options.
  const SweepCell& best = window.form1->lastSweep()->cells.front();
  window.form().UpDown18.setPosition(10);
  list->setCurrentRow(0);
  QTest::mouseClick(window.widget<QPushButton>("SweepApplyButton"), Qt::LeftButton);
  QCOMPARE(window.form().UpDown18.position(), best.setting.values[0]);
  QCOMPARE(window.form().CheckBox18.checked(), best.setting.values[1] != 0);
}

void SweepWindowTest::settingsWithoutTipsStayOffTheChartAndNoDrawAfterTheDateRunsNothing() {
  test::Window window(
      test::generateHistory(encodeDate(2023, 3, 1), encodeDate(2023, 5, 5), true, 3));
  QVERIFY(window.show());
  window.showPage("TabSheet2");
  QTest::mouseClick(window.widget<QPushButton>("SweepOpenButton"), Qt::LeftButton);
  window.widget<QLineEdit>("SweepVary1")->setText(QStringLiteral("UpDown18 3,4"));
  window.widget<QLineEdit>("SweepVary2")->setText(QStringLiteral("UpDown16 0,6"));
  window.form().UpDown9.setPosition(2);
  // At least six even numbers: no tip of three or four numbers meets it.
  window.form().CheckBox25.setChecked(true);

  // The last draw's date: no draw after it, so the sweep says so and runs nothing.
  (void)window.form().DateTimePicker1.setDate(encodeDate(2023, 5, 5));
  window.platform.queueInput("4711");
  QTest::mouseClick(window.widget<QPushButton>("SweepButton"), Qt::LeftButton);
  QVERIFY(!window.form1->lastSweep());
  QVERIFY(!window.platform.messages().empty());
  QCOMPARE(QString::fromStdString(window.platform.messages().back()),
           QStringLiteral("The history holds no draw after 05.05.2023, so the sweep has nothing "
                          "to test. Choose an earlier date."));
  auto* scope = window.widget<QLabel>("SweepScope");
  QVERIFY(scope);
  QVERIFY2(scope->text().contains(QStringLiteral("the history holds no draw after it")),
           qPrintable(scope->text()));

  (void)window.form().DateTimePicker1.setDate(encodeDate(2023, 4, 1));
  window.platform.queueInput("4711");
  QTest::mouseClick(window.widget<QPushButton>("SweepButton"), Qt::LeftButton);
  QVERIFY(window.form1->lastSweep());
  QVERIFY2(scope->text().contains(QStringLiteral("one calculation on 01.04.2023")),
           qPrintable(scope->text()));
  const SweepResult& result = *window.form1->lastSweep();
  const std::size_t tested = settingsWithTips(result.cells);
  QCOMPARE(result.cells.size(), std::size_t{4});
  QVERIFY(tested < result.cells.size());
  auto* list = window.widget<QListWidget>("SweepList");
  QCOMPARE(list->count(), 4);
  for (int row = static_cast<int>(tested); row < list->count(); ++row) {
    QVERIFY2(list->item(row)->text().contains(QStringLiteral(" | no tip found: ")),
             qPrintable(list->item(row)->text()));
  }
  // The chart places only the settings that found tips.
  auto* chart = window.widget<QChartView>("SweepChart");
  QScatterSeries* returns = nullptr;
  for (QAbstractSeries* series : chart->chart()->series()) {
    if (auto* scatter = qobject_cast<QScatterSeries*>(series)) returns = scatter;
  }
  QVERIFY(returns);
  QCOMPARE(static_cast<std::size_t>(returns->count()), tested);
  const QString verdict = window.widget<QPlainTextEdit>("SweepVerdictMemo")->toPlainText();
  QVERIFY2(verdict.contains(QStringLiteral("found no tip")), qPrintable(verdict));
}

}  // namespace numora

QTEST_MAIN(numora::SweepWindowTest)
#include "qt_sweep_test.moc"
