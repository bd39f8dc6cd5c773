/*
 * Checks the status-bar panels together: which control sends which request signal and what text
 * each panel shows for its state. StatusRow builds all four panels in one shown host widget, gives
 * them known starting texts, and keeps one QSignalSpy per signal under a short name. Each check
 * clicks a child control found by object name, then calls Emitted, which lists and clears
 * everything recorded since the previous call. Because Emitted clears the spies, every check sees
 * only the signals from its own click.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <map>
#include <memory>

#include "app/panels/DrawingAreaPanel.h"
#include "app/panels/ModePanel.h"
#include "app/panels/SnapPanel.h"
#include "app/panels/SpeedPanel.h"

namespace plandera {
namespace {

// The four status panels side by side, with a spy on every signal they have.
struct StatusRow {
  // Declared before the panels so it exists when they take it as parent; the host owns the four
  // panels and deletes them when it is destroyed.
  QWidget host;
  DrawingAreaPanel* size = new DrawingAreaPanel(&host);
  SpeedPanel* speed = new SpeedPanel(&host);
  SnapPanel* snap = new SnapPanel(&host);
  ModePanel* mode = new ModePanel(&host);
  // Declared after the panel pointers, so the spies are destroyed before the host deletes the
  // panels they watch.
  std::map<std::string, std::unique_ptr<QSignalSpy>> spies;

  StatusRow() {
    auto* row = new QHBoxLayout(&host);
    // Layout order is mode, size, snap, speed; the background clicks at the end rely on each panel
    // having its own area in this row.
    for (QWidget* panel : std::initializer_list<QWidget*>{mode, size, snap, speed}) {
      row->addWidget(panel);
    }
    // Fixed texts so TextsFollowTheirState can compare against known values.
    size->SetSizeText(QStringLiteral("100' x 100'"));
    speed->SetSpeedText(QStringLiteral(" 1\""));
    snap->SetSnap(true, QStringLiteral("6\""));
    // Shown before spying so the mouse clicks below reach laid-out, visible widgets.
    host.show();
    Spy("size.decrease", size, &DrawingAreaPanel::decreaseRequested);
    Spy("size.increase", size, &DrawingAreaPanel::increaseRequested);
    Spy("size.dialog", size, &DrawingAreaPanel::dialogRequested);
    Spy("speed.increase", speed, &SpeedPanel::increaseRequested);
    Spy("speed.decrease", speed, &SpeedPanel::decreaseRequested);
    Spy("snap.toggle", snap, &SnapPanel::toggleRequested);
    Spy("snap.settings", snap, &SnapPanel::settingsRequested);
    Spy("mode.switch", mode, &ModePanel::switchRequested);
  }
  template <typename T, typename Signal>
  void Spy(const std::string& name, T* sender, Signal signal) {
    // Assigning to an existing name replaces its spy, so each name keeps one spy.
    spies[name] = std::make_unique<QSignalSpy>(sender, signal);
  }
  // Names of the signals emitted since the last call.
  std::vector<std::string> Emitted() {
    std::vector<std::string> out;
    // std::map walks names in sorted order, so a click that sent two signals would list them
    // alphabetically, not in emission order.
    for (auto& [name, spy] : spies) {
      for (int i = 0; i < spy->count(); ++i) {
        out.push_back(name);
      }
      // Clearing after reading makes the next call start from zero.
      spy->clear();
    }
    return out;
  }
};

// Every case expects at most one signal from a left click and none from a right click.
TEST(StatusPanels, EachControlEmitsItsOwnSignalOnly) {
  StatusRow row;
  struct Case {
    const char* control;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"lblDrawingArea", {"size.dialog"}},
      {"lblSize", {"size.dialog"}},
      {"DecPlnSizeCMD", {"size.decrease"}},
      {"IncPlnSizeCMD", {"size.increase"}},
      {"IncSpeedCMD", {"speed.increase"}},
      {"DecSpeedCMD", {"speed.decrease"}},
      {"lblSpeed", {}},
      {"lblSnapOn", {"snap.toggle"}},
      {"lblSnapDist", {"snap.settings"}},
      {"lblMode", {"mode.switch"}},
      {"lblCount", {"mode.switch"}},
  };
  for (const Case& c : cases) {
    // Controls are looked up by object name across all four panels, so names must be unique within
    // the host.
    QWidget* control = row.host.findChild<QWidget*>(QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr) << c.control;
    QTest::mouseClick(control, Qt::LeftButton);
    EXPECT_EQ(row.Emitted(), c.expected) << c.control;
    QTest::mouseClick(control, Qt::RightButton);
    // Right clicks must never send anything, including on controls that answer left clicks.
    EXPECT_EQ(row.Emitted(), std::vector<std::string>{}) << c.control << " right button";
  }
  // The panels' own backgrounds, left of their first label.
  QTest::mouseClick(row.snap, Qt::LeftButton, {}, QPoint(0, 1));
  // Point (0, 1) sits left of the panel's first label, so this click lands on the panel itself.
  EXPECT_EQ(row.Emitted(), std::vector<std::string>{"snap.settings"});
  QTest::mouseClick(row.mode, Qt::LeftButton, {}, QPoint(0, 1));
  EXPECT_EQ(row.Emitted(), std::vector<std::string>{"mode.switch"});
}

TEST(StatusPanels, TextsFollowTheirState) {
  StatusRow row;
  EXPECT_EQ(row.size->sizeText(), QStringLiteral("100' x 100'"));
  EXPECT_EQ(row.speed->speedText(), QStringLiteral(" 1\""));
  EXPECT_EQ(row.host.findChild<QLabel*>(QStringLiteral("lblSpeedCaption"))->text(),
            QStringLiteral(" Speed:"));
  EXPECT_EQ(row.snap->snapText(), QStringLiteral("Snap On"));
  EXPECT_EQ(row.snap->distanceText(), QStringLiteral("6\""));
  row.snap->SetSnap(false, QStringLiteral("10 mm"));
  EXPECT_EQ(row.snap->snapText(), QStringLiteral("Snap Off"));
  EXPECT_EQ(row.snap->distanceText(), QStringLiteral("10 mm"));
  EXPECT_EQ(row.mode->modeText(), QStringLiteral("USA Mode"));
  row.mode->SetMode(true);
  EXPECT_EQ(row.mode->modeText(), QStringLiteral("Metric Mode"));
  row.mode->SetMode(false);
  EXPECT_EQ(row.mode->modeText(), QStringLiteral("USA Mode"));
  // Only a count of exactly 1 takes the singular "element"; 0 and larger counts take "elements".
  const std::pair<int, const char*> counts[] = {
      {0, "0 elements"}, {1, "1 element"}, {2, "2 elements"}, {12345, "12345 elements"}};
  for (const auto& [count, text] : counts) {
    row.mode->SetCount(count);
    EXPECT_EQ(row.mode->countText(), QString::fromLatin1(text));
  }
  EXPECT_EQ(row.host.findChild<QToolButton*>(QStringLiteral("DecPlnSizeCMD"))->text(), QStringLiteral("-"));
  EXPECT_EQ(row.host.findChild<QToolButton*>(QStringLiteral("IncSpeedCMD"))->text(), QStringLiteral("+"));
}

}  // namespace
}  // namespace plandera
