// Text in the main window: the text dialog with its list file, placing its lines, quick text
// typed on the plan, and the dialogs of altering texts and choosing fonts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "app/dialogs/AlterTextForm.h"
#include "app/dialogs/FontForm.h"
#include "app/dialogs/FontListDia.h"
#include "app/dialogs/TextForm.h"
#include "app/view/PlanImageWidget.h"
#include "core/elements/TextElement.h"
#include "core/model/ElementTypes.h"
#include "core/settings/PredefinedTexts.h"
#include "core/settings/SettingsFile.h"

namespace plandera::test {
namespace {

// Looks up a named child of type T (a button unless stated). When the child is missing it records
// a failure that names it, then returns what findChild gave.
template <typename T = QAbstractButton>
T* Child(QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// Shared inputs for the text form: a font, a user name, the data root holding the predefined list
// file, the scripted prompter for its questions and a fixed clock, so the date and time inserts
// give known text.
TTextFormSetup FormSetup(const std::filesystem::path& root, ScriptedPrompter& prompter) {
  TTextFormSetup setup;
  setup.Font = FontSetting{"Arial", 0x800000, 10};
  setup.UserName = "Ann Builder";
  setup.DataRoot = root;
  setup.Prompts = &prompter;
  setup.Now = [] {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 14;
    t.tm_hour = 15;
    t.tm_min = 7;
    t.tm_sec = 9;
    // -1 lets mktime work out daylight saving itself instead of shifting the hour; the result is
    // read as local time.
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
  };
  return setup;
}

// Builds the dialogs on their own without a main window; folders and prompter come from the
// fixture.
class TextDialogs : public ::testing::Test, public MainWindowFixture {};

TEST_F(TextDialogs, TheTextFormInsertsChangesCaseAndAnswersItsLines) {
  TTextFormSetup setup = FormSetup(folders.dataRoot, prompter);
  setup.PlanPath = "/plans/House.PLN";
  setup.LastArea = 120.5;
  TTextForm form(setup);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Add text to the plan"));
  // Directions are in tenths of a degree, 3600 by default; the alter form below shows 3600 as 360.
  EXPECT_EQ(form.direction(), 3600);
  Child(form, "DateCMD")->click();
  Child(form, "TimeCMD")->click();
  Child(form, "UserNameCMD")->click();
  Child(form, "FileNameCMD")->click();
  Child(form, "LastAreaCMD")->click();
  // Each insert button adds one line. The file insert gives only the file name of PlanPath,
  // without its folder, and the area is shown with two decimals.
  EXPECT_EQ(TTextForm::MemoLines(form.memo()->toPlainText()),
            (std::vector<std::string>{"date: December 14, 2026 ", "time: 03:07:09 pm ", "Ann Builder",
                                      "House.PLN", "Total area: 120.50 sq ft"}));
  // Mixed case capitalises the first letter and each letter after a space or apostrophe and lowers
  // the rest, so "o'neil's 2ND floor" becomes "O'Neil'S 2nd Floor". The trailing newline is
  // dropped.
  form.memo()->setPlainText(QStringLiteral("o'neil's 2ND floor\n"));
  Child(form, "MixedCaseCMD")->click();
  EXPECT_EQ(form.memo()->toPlainText(), QStringLiteral("O'Neil'S 2nd Floor"));
  Child(form, "CapsCMD")->click();
  EXPECT_EQ(form.memo()->toPlainText(), QStringLiteral("O'NEIL'S 2ND FLOOR"));
  // Bold changes the font, so fontChanged becomes true; after OK, lines() holds the memo's single
  // line.
  Child(form, "BoldCMD")->click();
  Child(form, "OKCMD")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.lines(), (std::vector<std::string>{"O'NEIL'S 2ND FLOOR"}));
  EXPECT_TRUE(form.font().Bold);
  EXPECT_TRUE(form.fontChanged());
}

// With no PlanPath and no LastArea, the file-name, file-path and last-area inserts are disabled;
// untouched, the font counts as unchanged.
TEST_F(TextDialogs, InsertsWithoutAFileOrAnAreaAreOff) {
  TTextForm form(FormSetup(folders.dataRoot, prompter));
  EXPECT_FALSE(Child(form, "FileNameCMD")->isEnabled());
  EXPECT_FALSE(Child(form, "FilePathCMD")->isEnabled());
  EXPECT_FALSE(Child(form, "LastAreaCMD")->isEnabled());
  EXPECT_FALSE(form.fontChanged());
}

// An empty clipboard (nothing copied yet in this session) used to end the program on Paste.
TEST_F(TextDialogs, PastingAnEmptyClipboardKeepsTheTextAndTheProgram) {
  TTextForm form(FormSetup(folders.dataRoot, prompter));
  form.memo()->setPlainText(QStringLiteral("BEDROOM"));
  // A QMimeData with no data stands for an empty clipboard. Neither the Paste button nor Ctrl+V
  // may alter the memo.
  QGuiApplication::clipboard()->setMimeData(new QMimeData);
  Child(form, "PasteCMD")->click();
  QTest::keyClick(form.memo(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form.memo()->toPlainText(), QStringLiteral("BEDROOM"));

  QGuiApplication::clipboard()->setText(QStringLiteral(" 2"));
  // Paste inserts at the cursor, so moving to the end gives "BEDROOM 2".
  form.memo()->moveCursor(QTextCursor::End);
  Child(form, "PasteCMD")->click();
  EXPECT_EQ(form.memo()->toPlainText(), QStringLiteral("BEDROOM 2"));
  // Clearing the clipboard keeps the text from reaching later tests.
  QGuiApplication::clipboard()->clear();
}

TEST_F(TextDialogs, ThePredefinedListStartsWithItsDefaultsIsSavedAndReadAgain) {
  // Removing the list file makes the form start from its seven built-in entries, sorted without
  // regard to case.
  std::filesystem::remove(folders.dataRoot / kPredefinedTextsFile);
  {
    TTextForm form(FormSetup(folders.dataRoot, prompter));
    ASSERT_EQ(form.list()->count(), 7);
    EXPECT_EQ(form.list()->item(0)->text(), QStringLiteral("CurrentDate"));  // sorted without regard to case
    // WithDialogs runs the handler on each dialog opened while the action runs. Here the list
    // editor opened by EditListCMD gets two lines and is saved, and the form's list is replaced,
    // sorted, with Bath first.
    WithDialogs(
        [](QDialog& dialog) {
          if (auto* list = qobject_cast<TTextListForm*>(&dialog)) {
            list->memo()->setPlainText(QStringLiteral("kitchen\nBath\n"));
            Child(*list, "SaveCMD")->click();
          }
        },
        [&] { Child(form, "EditListCMD")->click(); });
    ASSERT_EQ(form.list()->count(), 2);
    EXPECT_EQ(form.list()->item(0)->text(), QStringLiteral("Bath"));
    // A click adds the line; Enter adds the current one.
    const QRect second = form.list()->visualItemRect(form.list()->item(1));
    QTest::mouseClick(form.list()->viewport(), Qt::LeftButton, {}, second.center());
    form.list()->setCurrentRow(0);
    QTest::keyClick(form.list(), Qt::Key_Down);  // moving through the list adds nothing
    form.list()->setCurrentRow(0);
    QTest::keyClick(form.list(), Qt::Key_Return);
    EXPECT_EQ(form.memo()->toPlainText(), QStringLiteral("kitchen\nBath"));
  }
  // The file keeps the lines in the order they were typed, not sorted, and a new form reads them
  // back.
  EXPECT_EQ(ReadPredefinedTexts(folders.dataRoot, "x"), (std::vector<std::string>{"kitchen", "Bath"}));
  TTextForm again(FormSetup(folders.dataRoot, prompter));
  EXPECT_EQ(again.list()->count(), 2);
}

// IsOutlineFace returning false marks the face as one that will not rotate. With a rotated
// direction, OK asks first: No keeps the dialog open with the text intact, and Yes accepts.
TEST_F(TextDialogs, RotatedTextInAFaceThatDoesNotTurnAsksAndNoKeepsTheText) {
  TTextFormSetup setup = FormSetup(folders.dataRoot, prompter);
  setup.IsOutlineFace = [](const FontSetting&) { return false; };
  TTextForm form(setup);
  form.memo()->setPlainText(QStringLiteral("Porch"));
  // The radio buttons are picked by position, so this depends on their order in the form.
  form.findChildren<QRadioButton*>().at(2)->setChecked(true);  // "Bottom to Top"
  ASSERT_EQ(form.direction(), 900);
  prompter.QueueAnswer(Answer::No);
  Child(form, "OKCMD")->click();
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.memo()->toPlainText(), QStringLiteral("Porch"));
  EXPECT_EQ(prompter.last().text,
            "You have selected Rotated text, and a non-True Type Font.\r\nThis font will not rotate.\r\n\r\n"
            "Do you want to use this font?");
  prompter.QueueAnswer(Answer::Yes);
  Child(form, "OKCMD")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.lines(), (std::vector<std::string>{"Porch"}));
}

// The preview list starts on the face it was given. Apply returns the face at the current row, and
// Close leaves chosen() empty.
TEST_F(TextDialogs, FontPreviewAndFontFormChooseAndClose) {
  TFontListDia preview("Courier New");
  ASSERT_NE(preview.list()->currentItem(), nullptr);
  EXPECT_EQ(preview.list()->currentItem()->text(), QStringLiteral("Courier New"));
  preview.list()->setCurrentRow(0);
  Child(preview, "ApplyCMD")->click();
  EXPECT_EQ(preview.chosen(), std::optional<std::string>("Arial"));
  TFontListDia closed("Arial");
  Child(closed, "CloseCMD")->click();
  EXPECT_FALSE(closed.chosen());

  // A face missing from the list stays as the current text, and a size of 40, beyond the box, is
  // kept until the box is changed. Italic comes from the setting passed in.
  TFontForm fonts(FontSetting{"Gone Face", 0x0000FF, 40, false, true}, {});
  EXPECT_EQ(fonts.faces()->currentText(), QStringLiteral("Gone Face"));  // a missing face stays
  EXPECT_EQ(fonts.faces()->itemText(0), QStringLiteral("Arial"));
  EXPECT_EQ(fonts.font().Size, 40);  // untouched sizes beyond the box's 30 are kept
  fonts.size()->setValue(12);
  Child(fonts, "cbBold")->click();
  const FontSetting chosen = fonts.font();
  EXPECT_EQ(chosen.Name, "Gone Face");
  EXPECT_EQ(chosen.Size, 12);
  EXPECT_TRUE(chosen.Bold);
  EXPECT_TRUE(chosen.Italic);
}

// Deg 3600 shows as 360 in the angle box. Spinning up wraps to 0 and down wraps back to 360, and
// an empty box reads as 0. With one record, no question is asked and the changed angle and text
// come back.
TEST_F(TextDialogs, AlterTextFormSpinsWrapsAndTellsOfSeveralTexts) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtText;
  rec.Text.txt.SetText("Den");
  rec.Text.Recfont.Name.SetText("Arial");
  rec.Text.Recfont.Size = 10;
  rec.Text.Recfont.Deg = 3600;
  TAlterTextForm one(rec, 1, &prompter, {});
  EXPECT_EQ(one.angleBox()->text(), QStringLiteral("360"));
  one.spinUp()->click();
  EXPECT_EQ(one.angle(), 0);
  one.spinDown()->click();
  EXPECT_EQ(one.angle(), 360);
  one.angleBox()->setText(QString());
  EXPECT_EQ(one.angle(), 0);
  one.angleBox()->setText(QStringLiteral("90"));
  one.text()->setText(QStringLiteral("Study"));
  TTextAlteration change = one.alteration();
  EXPECT_EQ(change.AngleDegrees, std::optional<int>(90));
  EXPECT_EQ(change.Text, std::optional<std::string>("Study"));
  EXPECT_TRUE(prompter.shown().empty());

  // With three records, a notice is shown once at construction and the text is read-only. The font
  // picker passed in, here one that returns size 20, sets the font, while text and angle stay
  // unset.
  TAlterTextForm several(rec, 3, &prompter, [](const FontSetting& f, QWidget*) {
    FontSetting bigger = f;
    bigger.Size = 20;
    return std::optional<FontSetting>(bigger);
  });
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Multiple text records selected");
  EXPECT_TRUE(several.text()->isReadOnly());
  Child(several, "FontCMD")->click();
  change = several.alteration();
  EXPECT_EQ(change.Font.Size, 20);
  EXPECT_FALSE(change.Text);
  EXPECT_FALSE(change.AngleDegrees);
}

class TextTools : public ::testing::Test, public MainWindowFixture {
 protected:
  // Sends the key straight to the plan image widget. Key 0 with text plays a typed character.
  void Key(int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(form().planImage(), &press);
  }
  TRecs& Plan() { return form().state().plans.Current(); }
};

// Top to Bottom stores Deg 2700. The three lines share one Y, and each is shifted left by the same
// step, which is measured from the first two instead of being fixed. Each text's extent is
// measured when the plan is redrawn.
TEST_F(TextTools, ThreeTopToBottomLinesArePlacedALineApartLeftwards) {
  MakeForm();
  NewPlan();
  ASSERT_TRUE(form().action(QStringLiteral("TextCMD"))->isEnabled());
  WithDialogs(
      [](QDialog& dialog) {
        if (auto* text = qobject_cast<TTextForm*>(&dialog)) {
          text->memo()->setPlainText(QStringLiteral("North\nSouth\nEast\n"));
          text->findChildren<QRadioButton*>().at(1)->setChecked(true);  // "Top to Bottom"
          Child(*text, "OKCMD")->click();
        }
      },
      [this] { Trigger("TextCMD"); });
  // The pointer is moved before the click so the placement follows it.
  Move({400, 300});
  Click({400, 300});
  ASSERT_EQ(Plan().Count(), 3);
  const int zoom = form().state().view.Zoom;
  const int32_t step = (Plan().ElementCopy(0).BegPt.X - Plan().ElementCopy(1).BegPt.X);
  EXPECT_GT(step, 0);
  for (int i = 0; i < 3; ++i) {
    const TPlnRec rec = Plan().ElementCopy(i);
    EXPECT_EQ(rec.Task, dtText);
    EXPECT_EQ(rec.Text.Recfont.Deg, 2700);
    EXPECT_EQ(rec.BegPt.Y, 300 * zoom);
    EXPECT_EQ(rec.BegPt.X, 400 * zoom - i * step);
    EXPECT_EQ(rec.Fill.Index, kTextExtentMeasured) << "measured when the plan was redrawn";
  }
  EXPECT_EQ(Plan().ElementCopy(2).Text.txt.Text(), "East");
}

// After a click starts quick text, "Halx" is typed; Left and Delete remove the x and "l" then
// gives "Hall", stored at the click point. Return stores the text and continues on a lower line,
// and Escape drops the unfinished "z".
TEST_F(TextTools, QuickTextIsTypedSavedAndContinued) {
  MakeForm();
  NewPlan();
  ASSERT_TRUE(form().action(QStringLiteral("FastTextCMD"))->isEnabled());
  Trigger("FastTextCMD");
  Click({200, 200});
  EXPECT_EQ(form().promptText(), QStringLiteral("Type the text. Then press Enter."));
  for (QChar c : QStringLiteral("Halx")) {
    Key(0, QString(c));
  }
  Key(Qt::Key_Left);
  Key(Qt::Key_Delete);
  Key(0, QStringLiteral("l"));
  Key(Qt::Key_Return);
  ASSERT_EQ(Plan().Count(), 1);
  const TPlnRec first = Plan().ElementCopy(0);
  EXPECT_EQ(first.Text.txt.Text(), "Hall");
  EXPECT_EQ(first.Text.Recfont.Deg, 0);
  EXPECT_EQ(first.Fill.Index, kTextExtentMeasured);
  EXPECT_EQ(first.BegPt.X, 200 * form().state().view.Zoom);
  Key(0, QString(QChar(0x2192)));  // no such character in a plan: "?"
  Key(0, QStringLiteral("a"));
  Key(Qt::Key_Return);
  ASSERT_EQ(Plan().Count(), 2);
  EXPECT_EQ(Plan().ElementCopy(1).Text.txt.Text(), "?a");
  // The continued line goes below the first.
  EXPECT_GT(Plan().ElementCopy(1).BegPt.Y, first.BegPt.Y);
  Key(0, QStringLiteral("z"));
  Key(Qt::Key_Escape);
  EXPECT_EQ(Plan().Count(), 2);
}

}  // namespace
}  // namespace plandera::test
