/*
 * Exercises the alteration button bar through its public calls and reads the results back.
 * SetSelectionState switches each button between a gray, inert look and an active look.
 * ShowSpecialFor picks or hides the type-dependent special button, and SetColourAndLineStyleShown
 * and SetNewMovingRoutine adjust single buttons. The tests check glyph names, tooltips, palettes,
 * icon pixels and button positions, and spy on the buttonClicked, helpRequested and refusedClick
 * signals. Buttons are found by object name through button() and ButtonNames(), and TagOf and
 * NameOfTag map those names to the tags 200 to 211. Several tests show the bar first because
 * visibility checks and mouse clicks need a shown widget.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <optional>

#include "app/panels/AlterationBar.h"

namespace plandera {
namespace {

// The window colour the bar takes while a selection is active; the disabled bar must not use it.
const QColor kBlueBar(0x66, 0x99, 0xFF);

// Collects the glyph name of each button in ButtonNames() order, leaving out SpecialCMD because
// its glyph depends on the element type rather than on the selection state, so the result has
// eleven entries.
QStringList Glyphs(const AlterationBar& bar) {
  QStringList out;
  for (const QString& name : AlterationBar::ButtonNames()) {
    if (name != QLatin1String("SpecialCMD")) {
      out << bar.glyphOf(name);
    }
  }
  return out;
}

// Whether every visible pixel of a button's icon is a shade of gray.
bool IconIsGray(QToolButton* button) {
  // Renders at 24 by 24 and converts to ARGB32 so that pixelColor reads alpha and channels the
  // same way whatever format the icon engine returned.
  const QImage image = button->icon().pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Pixels with alpha below 40 count as background, so faint antialiased edges do not decide
      // the result.
      if (c.alpha() < 40) {
        continue;
      }
      ++inked;
      // A pixel counts as gray when neighbouring channels differ by at most 12: (130, 128, 140)
      // passes with differences 2 and 12, while (130, 128, 160) fails on green against blue with
      // 32.
      if (std::abs(c.red() - c.green()) > 12 || std::abs(c.green() - c.blue()) > 12) {
        return false;
      }
    }
  }
  // Requiring at least one inked pixel keeps an empty or fully transparent icon from passing as
  // gray.
  return inked > 0;
}

TEST(AlterationBar, DisabledAndEnabledLooks) {
  AlterationBar bar;
  bar.show();
  EXPECT_EQ(bar.objectName(), QStringLiteral("pnlAlter"));
  EXPECT_EQ(Glyphs(bar),
            QStringList({"GRAYDELETE", "GRAYMOVE", "GRAYROTATE", "GRAYRESIZE", "GRAYFLIPH", "GRAYFLIPV",
                         "GRAYCOLOR", "GRAYSTYLES", "GRAYPROP", "GRAYUNDO", "GRAYUNSELECT"}));
  EXPECT_NE(bar.palette().color(QPalette::Window), kBlueBar);
  QToolButton* undo = bar.button(QStringLiteral("UndoChanges"));
  EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
  // The disabled Undo caption is drawn in mid gray 0x808080 and turns pure blue once a selection
  // is active.
  EXPECT_EQ(undo->palette().color(QPalette::ButtonText), QColor(0x80, 0x80, 0x80));
  EXPECT_FALSE(bar.button(QStringLiteral("SpecialCMD"))->isVisible());
  EXPECT_TRUE(IconIsGray(bar.button(QStringLiteral("ColorCMD"))));

  // With one element selected, every button including Properties takes its active glyph and is
  // enabled; the style and unselect glyphs are LINESTYLES and UNSELECT, not ALTER-prefixed names.
  bar.SetSelectionState(true, true);
  EXPECT_EQ(Glyphs(bar),
            QStringList({"ALTERDELETE", "ALTERMOVE", "ALTERROTATE", "ALTERRESIZE", "ALTERFLIPH", "ALTERFLIPV",
                         "ALTERCOLOR", "LINESTYLES", "ALTERPROP", "ALTERUNDO", "UNSELECT"}));
  EXPECT_EQ(bar.palette().color(QPalette::Window), kBlueBar);
  EXPECT_EQ(undo->palette().color(QPalette::ButtonText), QColor(0, 0, 0xFF));
  EXPECT_FALSE(IconIsGray(bar.button(QStringLiteral("ColorCMD"))));
  for (QToolButton* b : bar.findChildren<QToolButton*>()) {
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  }

  // With several elements selected, only Properties falls back to gray while the other buttons
  // stay active.
  bar.SetSelectionState(true, false);
  EXPECT_EQ(bar.glyphOf(QStringLiteral("PropertiesCMD")), QStringLiteral("GRAYPROP"));
  EXPECT_EQ(bar.glyphOf(QStringLiteral("MoveCMD")), QStringLiteral("ALTERMOVE"));
  EXPECT_TRUE(IconIsGray(bar.button(QStringLiteral("PropertiesCMD"))));

  // Without a selection the second flag does not help: Properties and Un-select both show gray
  // again.
  bar.SetSelectionState(false, true);
  EXPECT_EQ(bar.glyphOf(QStringLiteral("PropertiesCMD")), QStringLiteral("GRAYPROP"));
  EXPECT_EQ(bar.glyphOf(QStringLiteral("AlterCloseCMD")), QStringLiteral("GRAYUNSELECT"));
}

TEST(AlterationBar, HintsAreTheProgramsTexts) {
  AlterationBar bar;
  // Eleven fixed tooltips; the trailing space in the Properties text is part of the expected
  // string.
  const std::pair<const char*, const char*> hints[] = {
      {"AlterDeleteCMD", "Delete / Cut to buffer"},
      {"MoveCMD", "Move Selection"},
      {"RotateCMD", "Rotate Selection"},
      {"ResizeCMD", "Resize Selection"},
      {"FlipHorizCMD", "Flip Horizontally"},
      {"FlipVertCMD", "Flip Vertically"},
      {"ColorCMD", "Change Drawing Color"},
      {"PropertiesCMD", "Properties of Selected Element "},
      {"UndoChanges", "Undo all Alterations"},
      {"AlterCloseCMD", "Un-select all"},
      {"LineStyleCMD", "Change Line Styles"},
  };
  for (const auto& [name, hint] : hints) {
    QToolButton* b = bar.button(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->toolTip(), QString::fromLatin1(hint)) << name;
  }
  // Twelve names in all: the eleven above plus SpecialCMD, whose tooltip is checked per type in
  // the next test.
  EXPECT_EQ(AlterationBar::ButtonNames().size(), 12u);
}

TEST(AlterationBar, SpecialButtonFollowsTheCommonType) {
  AlterationBar bar;
  bar.show();
  struct Case {
    std::optional<int> type;
    const char* glyph;  // nullptr: hidden
    const char* hint;
  };
  // Each listed element type maps to a glyph and tooltip, and types that share a glyph share the
  // tooltip; 0, 1, 34, -1, 255 and no type at all hide the button.
  const Case cases[] = {
      {2, "FILLSPEC", "Change Fill Pattern"},
      {3, "FILLSPEC", "Change Fill Pattern"},
      {8, "FILLSPEC", "Change Fill Pattern"},
      {9, "FILLSPEC", "Change Fill Pattern"},
      {4, "FRAMESPEC", "Change Scaled Pattern"},
      {36, "FRAMESPEC", "Change Scaled Pattern"},
      {5, "TEXTSPEC", "Edit Text and Font"},
      {10, "WALLSPEC", "Change Wall Specs"},
      {14, "FIGSPEC", "Expand Figure"},
      {0, nullptr, nullptr},
      {1, nullptr, nullptr},
      {34, nullptr, nullptr},
      {-1, nullptr, nullptr},
      {255, nullptr, nullptr},
      {std::nullopt, nullptr, nullptr},
  };
  QToolButton* special = bar.button(QStringLiteral("SpecialCMD"));
  for (const Case& c : cases) {
    // -99 only labels the failure messages for the no-type case and is never passed to the bar.
    const int shown = c.type.value_or(-99);
    // Each case starts from an active selection of several elements, so the button's visibility
    // depends only on ShowSpecialFor.
    bar.SetSelectionState(true, false);
    bar.ShowSpecialFor(c.type);
    EXPECT_EQ(special->isVisible(), c.glyph != nullptr) << shown;
    if (c.glyph) {
      EXPECT_EQ(bar.glyphOf(QStringLiteral("SpecialCMD")), QString::fromLatin1(c.glyph)) << shown;
      EXPECT_EQ(special->toolTip(), QString::fromLatin1(c.hint)) << shown;
      EXPECT_FALSE(special->icon().isNull()) << shown;
      // The disabled state hides it; a new selection of the same type shows it again.
      bar.SetSelectionState(false, false);
      EXPECT_FALSE(special->isVisible()) << shown;
      bar.SetSelectionState(true, true);
      EXPECT_TRUE(special->isVisible()) << shown;
    }
  }
  // Hidden, the buttons after it move into its place.
  bar.SetSelectionState(true, true);
  bar.ShowSpecialFor(std::nullopt);
  // processEvents lets the pending layout pass run so that x() reflects the hidden button; the
  // expected gap between Line Style's right edge and Properties is 2 pixels.
  QApplication::processEvents();
  EXPECT_EQ(bar.button(QStringLiteral("PropertiesCMD"))->x(),
            bar.button(QStringLiteral("LineStyleCMD"))->geometry().right() + 2);
}

TEST(AlterationBar, ClicksActOnlyWithASelectionExceptUndoAndUnselect) {
  AlterationBar bar;
  bar.show();
  // Type 10 makes the special button available, so it joins clickAll whenever a selection makes it
  // visible.
  bar.ShowSpecialFor(10);
  QSignalSpy clicked(&bar, &AlterationBar::buttonClicked);
  // Clicks every visible button in ButtonNames() order and returns the names buttonClicked
  // carried, so each expected list also fixes that order.
  auto clickAll = [&] {
    QStringList out;
    clicked.clear();
    for (const QString& name : AlterationBar::ButtonNames()) {
      if (bar.button(name)->isVisible()) {
        QTest::mouseClick(bar.button(name), Qt::LeftButton);
      }
    }
    for (const QList<QVariant>& args : clicked) {
      out << args.at(0).toString();
    }
    return out;
  };
  // Without a selection the special button is hidden, and only Undo and Un-select emit a click.
  EXPECT_EQ(clickAll(), QStringList({"UndoChanges", "AlterCloseCMD"}));
  bar.SetSelectionState(true, true);
  EXPECT_EQ(clickAll(), QStringList({"AlterDeleteCMD", "MoveCMD", "RotateCMD", "ResizeCMD", "FlipHorizCMD",
                                     "FlipVertCMD", "ColorCMD", "LineStyleCMD", "SpecialCMD", "PropertiesCMD",
                                     "UndoChanges", "AlterCloseCMD"}));
  // Properties need exactly one selected element.
  bar.SetSelectionState(true, false);
  EXPECT_FALSE(clickAll().contains(QStringLiteral("PropertiesCMD")));
  // Pictures: colour and line style show gray and do nothing until another selection.
  bar.SetSelectionState(true, true);
  bar.SetColourAndLineStyleShown(false);
  EXPECT_EQ(bar.glyphOf(QStringLiteral("ColorCMD")), "GRAYCOLOR");
  EXPECT_EQ(bar.glyphOf(QStringLiteral("LineStyleCMD")), "GRAYSTYLES");
  EXPECT_EQ(bar.glyphOf(QStringLiteral("MoveCMD")), "ALTERMOVE");
  // Move still emits here, so the suppression covers only the two buttons that were switched off.
  const QStringList acted = clickAll();
  EXPECT_FALSE(acted.contains(QStringLiteral("ColorCMD")));
  EXPECT_FALSE(acted.contains(QStringLiteral("LineStyleCMD")));
  EXPECT_TRUE(acted.contains(QStringLiteral("MoveCMD")));
  // Switching them back on restores the Colour click without another SetSelectionState call.
  bar.SetColourAndLineStyleShown(true);
  EXPECT_TRUE(clickAll().contains(QStringLiteral("ColorCMD")));
}

TEST(AlterationBar, RightPressAsksForTheHelpTopicInEitherState) {
  AlterationBar bar;
  bar.show();
  QSignalSpy help(&bar, &AlterationBar::helpRequested);
  QSignalSpy clicked(&bar, &AlterationBar::buttonClicked);
  const std::pair<const char*, const char*> topics[] = {
      {"AlterDeleteCMD", "cut elements"},
      {"UndoChanges", "alter undo"},
      {"AlterCloseCMD", "cancel altering"},
      {"RotateCMD", "rotate elements"},
      {"MoveCMD", "move elements"},
      {"FlipHorizCMD", "flip horizontally"},
      {"FlipVertCMD", "flip vertically"},
      {"ResizeCMD", "resize elements"},
      {"ColorCMD", "change color"},
      {"LineStyleCMD", "line style"},
      {"PropertiesCMD", "element properties"},
  };
  // Each topic is checked once with no selection and once with one element selected; a right press
  // must give exactly one helpRequested in both states.
  for (bool selection : {false, true}) {
    bar.SetSelectionState(selection, true);
    for (const auto& [name, topic] : topics) {
      help.clear();
      QTest::mousePress(bar.button(QString::fromLatin1(name)), Qt::RightButton);
      QTest::mouseRelease(bar.button(QString::fromLatin1(name)), Qt::RightButton);
      ASSERT_EQ(help.count(), 1) << name;
      EXPECT_EQ(help.at(0).at(0).toString(), QString::fromLatin1(topic)) << name;
    }
  }
  // Right presses and releases never count as clicks, in either state.
  EXPECT_EQ(clicked.count(), 0);
  // With the old moving routine the Move topic gains the " old" suffix; only a press is sent,
  // which is enough to raise the help signal.
  bar.SetNewMovingRoutine(false);
  help.clear();
  QTest::mousePress(bar.button(QStringLiteral("MoveCMD")), Qt::RightButton);
  ASSERT_EQ(help.count(), 1);
  EXPECT_EQ(help.at(0).at(0).toString(), QStringLiteral("move elements old"));
  // Type 5 gives the text topic; the topics for the other types are listed in
  // SpecialHelpTopicFollowsTheType.
  bar.ShowSpecialFor(5);
  help.clear();
  QTest::mousePress(bar.button(QStringLiteral("SpecialCMD")), Qt::RightButton);
  ASSERT_EQ(help.count(), 1);
  EXPECT_EQ(help.at(0).at(0).toString(), QStringLiteral("alter text"));
}

TEST(AlterationBar, EveryGlyphFileRenders) {
  AlterationBar bar;  // registers the icon resource
  // Loads each active and special glyph straight from the :/icons resource rather than through a
  // button; the gray variants are not covered here.
  for (const char* glyph : {"ALTERDELETE", "ALTERMOVE", "ALTERROTATE", "ALTERRESIZE", "ALTERFLIPH",
                            "ALTERFLIPV", "ALTERCOLOR", "LINESTYLES", "ALTERPROP", "ALTERUNDO", "UNSELECT",
                            "FILLSPEC", "FRAMESPEC", "TEXTSPEC", "WALLSPEC", "FIGSPEC"}) {
    const QImage image = QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(glyph)))
                             .pixmap(QSize(24, 24))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull()) << glyph;
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Counts pixels with alpha above 128; more than 20 of the 576 pixels at 24 by 24 shows
        // that the SVG drew something.
        inked += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
      }
    }
    EXPECT_GT(inked, 20) << glyph;
  }
}

}  // namespace
}  // namespace plandera

namespace plandera {
namespace {

TEST(AlterationBar, TagsAndRefusedClicks) {
  // Tags run from 200 to 211 in an order that differs from ButtonNames(); TagOf and NameOfTag must
  // invert each other, and each button carries its tag in the "tag" property.
  const std::pair<const char*, int> tags[] = {
      {"AlterDeleteCMD", 200}, {"UndoChanges", 201},  {"AlterCloseCMD", 202}, {"RotateCMD", 203},
      {"MoveCMD", 204},        {"FlipHorizCMD", 205}, {"FlipVertCMD", 206},   {"ResizeCMD", 207},
      {"ColorCMD", 208},       {"LineStyleCMD", 209}, {"SpecialCMD", 210},    {"PropertiesCMD", 211}};
  AlterationBar bar;
  bar.show();
  for (const auto& [name, tag] : tags) {
    EXPECT_EQ(AlterationBar::TagOf(QString::fromLatin1(name)), tag) << name;
    EXPECT_EQ(AlterationBar::NameOfTag(tag), QString::fromLatin1(name));
    EXPECT_EQ(bar.button(QString::fromLatin1(name))->property("tag").toInt(), tag) << name;
  }
  // Rotate without a selection is refused, while Undo, which acts without a selection, is not
  // reported.
  QSignalSpy refused(&bar, &AlterationBar::refusedClick);
  QTest::mouseClick(bar.button(QStringLiteral("RotateCMD")), Qt::LeftButton);
  QTest::mouseClick(bar.button(QStringLiteral("UndoChanges")), Qt::LeftButton);
  ASSERT_EQ(refused.count(), 1);
  EXPECT_EQ(refused.takeFirst().at(0).toString(), "RotateCMD");
  bar.SetSelectionState(true, false);  // several: properties are refused with a message
  QTest::mouseClick(bar.button(QStringLiteral("PropertiesCMD")), Qt::LeftButton);
  ASSERT_EQ(refused.count(), 1);
  EXPECT_EQ(refused.takeFirst().at(0).toString(), "PropertiesCMD");
  bar.SetColourAndLineStyleShown(false);  // a picture's colour stays silent
  QTest::mouseClick(bar.button(QStringLiteral("ColorCMD")), Qt::LeftButton);
  // takeFirst emptied the spy above, so a count of zero means the hidden Colour button raised no
  // refusal.
  EXPECT_EQ(refused.count(), 0);
}

TEST(AlterationBar, SpecialHelpTopicFollowsTheType) {
  // Types that share a glyph also share a help topic; for example, 2 and 9 both give filled
  // polygons.
  const std::pair<int, const char*> topics[] = {{2, "filled polygons"},  {9, "filled polygons"},
                                                {4, "scalable patterns"}, {36, "scalable patterns"},
                                                {5, "alter text"},        {10, "alter wall"},
                                                {14, "expand figure"}};
  AlterationBar bar;
  for (const auto& [type, topic] : topics) {
    bar.ShowSpecialFor(type);
    // HelpTopic answers directly for a name, without a mouse press, and follows the last
    // ShowSpecialFor call.
    EXPECT_EQ(bar.HelpTopic(QStringLiteral("SpecialCMD")), QString::fromLatin1(topic)) << type;
  }
}

}  // namespace
}  // namespace plandera
