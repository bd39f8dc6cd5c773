/*
 * Drives the metes-and-bounds dialog through a fixture that builds its context over a temporary
 * data root and records what the dialog hands back: saved options, drawn entries, printed lines
 * and prompts. Each test opens the form, sets spin boxes and lists by object name, presses buttons
 * or triggers actions, then checks the list text, the distances stored in inches (millimetres in
 * metric mode), the prompter's last message and the files written under the root. The last tests
 * cover the message form's placement and self-deletion and the paging of a printed text list.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <fstream>

#include "app/dialogs/MsgForm.h"
#include "app/dialogs/PlotMetesBoundsForm.h"
#include "core/measure/BndFile.h"
#include "qt/print/TextListPrinting.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

// The dialog over a temporary data root, with the options writes and the drawn lists logged.
struct MetesFormFixture {
  // A fresh context is built on each call. options is copied here, but chosenFont and printOk are
  // read only when the dialog calls back, so a test may change them after opening. The callbacks
  // capture this, which holds because every test declares the fixture before the form, so the form
  // is destroyed first. Metric mode also switches units per inch from 32 to 25.
  std::unique_ptr<TPlotMetesBoundsForm> Open(bool metric = false) {
    TPlotMetesContext context;
    context.Units.MetricMode = metric ? 1 : 0;
    context.Units.UnitsPerInch = metric ? 25 : 32;
    context.Options = options;
    context.DataRoot = dir.path();
    context.SaveOptions = [this](const MetesBoundsSettings& saved) { savedOptions.push_back(saved); };
    context.DrawList = [this](const std::vector<TMetesEntry>& entries, const MetesBoundsSettings&) {
      drawn = entries;
    };
    context.ChooseFont = [this](const FontSetting&, QWidget*) { return chosenFont; };
    context.PrintList = [this](const QStringList& lines, QWidget*) {
      printed = lines;
      return printOk;
    };
    auto form = std::make_unique<TPlotMetesBoundsForm>(context, prompter);
    form->show();
    return form;
  }
  // Looks a child up by object name and records a failure naming it when no child has that name;
  // the null result is still returned.
  template <typename T>
  static T* Child(QWidget& form, const char* name) {
    T* child = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static void Press(QWidget& form, const char* button) { Child<QPushButton>(form, button)->click(); }
  static void Trigger(QWidget& form, const char* item) { Child<QAction>(form, item)->trigger(); }
  // inches defaults to 0, so a call such as Length(form, 100) also clears whatever inches an
  // earlier call left in the box.
  static void Length(QWidget& form, double feet, int inches = 0) {
    Child<QDoubleSpinBox>(form, "spDistFt")->setValue(feet);
    Child<QSpinBox>(form, "spDistIn")->setValue(inches);
  }
  // Reads the list's visible text row by row, as the user sees it, unlike Entries(), which also
  // holds the distances.
  static QStringList Lines(QWidget& form) {
    QStringList lines;
    auto* list = Child<QListWidget>(form, "ListBox1");
    for (int i = 0; i < list->count(); ++i) {
      lines << list->item(i)->text();
    }
    return lines;
  }

  test::TempDir dir;
  test::ScriptedPrompter prompter;
  MetesBoundsSettings options;
  // Each SaveOptions call appends here, so back() is the most recent write.
  std::vector<MetesBoundsSettings> savedOptions;
  // Stays empty until the dialog calls DrawList, so a test can tell "never drawn" from "drawn with
  // no entries".
  std::optional<std::vector<TMetesEntry>> drawn;
  std::optional<FontSetting> chosenFont;
  QStringList printed;
  // PrintList reports printOk back to the dialog, so setting it false takes the dialog down its
  // print-failure path.
  bool printOk = true;
};

TEST(PlotMetesBoundsForm, CaptionControlsAndEntries) {
  MetesFormFixture f;
  auto form = f.Open();
  EXPECT_EQ(form->windowTitle(), QStringLiteral(" Plot by Metes & Bounds"));
  for (const auto& [name, caption] :
       std::initializer_list<std::pair<const char*, const char*>>{{"AddCMD", "&Add to List"},
                                                                  {"Button5", "&Remove Selected "},
                                                                  {"Button6", "Clear List"},
                                                                  {"DrawPlotCMD", "&Draw List to Plan"},
                                                                  {"CancelCMD", "&Cancel"},
                                                                  {"DueEastCMD", " Add Due East "}}) {
    EXPECT_EQ(f.Child<QPushButton>(*form, name)->text(), QString::fromLatin1(caption)) << name;
  }
  EXPECT_EQ(f.Child<QAction>(*form, "SaveList1")->text(), QStringLiteral("&Save Metes && Bounds List"));
  EXPECT_EQ(f.Child<QListWidget>(*form, "lbDirection")->currentItem()->text(), QStringLiteral("North"));
  EXPECT_EQ(f.Child<QListWidget>(*form, "lbBearing")->currentItem()->text(), QStringLiteral("East"));

  // Bearings and due legs; a zero length is refused.
  f.Press(*form, "AddCMD");
  // With the length still zero, Add is refused with this prompt and nothing is listed, as the
  // three-line check below shows.
  EXPECT_EQ(f.prompter.last().heading, "Length");
  EXPECT_EQ(f.prompter.last().text, "Specify the length first");
  f.Length(*form, 120, 6);
  f.Child<QSpinBox>(*form, "spDegrees")->setValue(45);
  f.Child<QSpinBox>(*form, "spMinutes")->setValue(7);
  f.Child<QSpinBox>(*form, "spSeconds")->setValue(30);
  f.Press(*form, "AddCMD");
  f.Child<QListWidget>(*form, "lbDirection")->setCurrentRow(1);
  f.Child<QListWidget>(*form, "lbBearing")->setCurrentRow(1);
  f.Length(*form, 12);
  f.Child<QSpinBox>(*form, "spDegrees")->setValue(5);
  f.Child<QSpinBox>(*form, "spMinutes")->setValue(0);
  f.Child<QSpinBox>(*form, "spSeconds")->setValue(0);
  f.Press(*form, "AddCMD");
  // The due buttons take the length left in the boxes, 12 ft here, and ignore the bearing.
  f.Press(*form, "DueWestCMD");
  EXPECT_EQ(f.Lines(*form), (QStringList{"N 45: 07: 30: E 120' 6\"", "S 05: 00: 00: W 12'", "Due West 12'"}));
  // Distances are kept in inches: 120 × 12 + 6 = 1446.
  EXPECT_EQ(form->Entries()[0].Distance, 1446);

  // Decimal feet: the inches box goes, 10.5 feet are 126 inches written 10.50'; the choice is saved.
  form->findChild<QGroupBox*>(QStringLiteral("rgMeasurmentFormat"))
      ->findChildren<QRadioButton*>()
      .at(1)
      ->click();
  // Switching to decimal feet hides the inches box and calls SaveOptions at once with format 1.
  EXPECT_FALSE(f.Child<QSpinBox>(*form, "spDistIn")->isVisible());
  ASSERT_FALSE(f.savedOptions.empty());
  EXPECT_EQ(f.savedOptions.back().MeasurementFormat, 1);
  f.Child<QDoubleSpinBox>(*form, "spDistFt")->setValue(10.5);
  f.Press(*form, "DueNorthCMD");
  // 10.5 ft × 12 = 126 inches, and the text shows two decimals.
  EXPECT_EQ(form->Entries().back(), (TMetesEntry{"Due North 10.50'", 126}));

  // Removing needs a selection.
  f.Child<QListWidget>(*form, "ListBox1")->clearSelection();
  // Clearing the current item as well as the selection leaves Remove nothing to act on.
  f.Child<QListWidget>(*form, "ListBox1")->setCurrentItem(nullptr);
  f.Press(*form, "Button5");
  EXPECT_EQ(f.prompter.last().heading, "Select an item");
  f.Child<QListWidget>(*form, "ListBox1")->setCurrentRow(0);
  f.Press(*form, "Button5");
  // Four entries, less the removed first one, leaves three.
  EXPECT_EQ(f.Lines(*form).size(), 3);
  f.Press(*form, "Button6");
  EXPECT_TRUE(f.Lines(*form).isEmpty());
  // An empty list is only reported; DrawList is never called.
  f.Press(*form, "DrawPlotCMD");
  EXPECT_EQ(f.prompter.last().heading, "Add some lines");
  EXPECT_EQ(f.prompter.last().text, "add some lines first");
  EXPECT_FALSE(f.drawn);
}

TEST(PlotMetesBoundsForm, ClosureCalculationsAndDrawing) {
  MetesFormFixture f;
  auto form = f.Open();
  f.Length(*form, 100);
  f.Press(*form, "DueNorthCMD");
  f.Press(*form, "DueEastCMD");
  EXPECT_FALSE(f.Child<QAction>(*form, "CalculateAcreage1")->isEnabled());  // more than two entries
  // After only the north and east legs the traverse does not return to its start, so the closure
  // reports an error.
  EXPECT_NE(form->closureText(), QStringLiteral("Closure error: none"));
  f.Press(*form, "DueSouthCMD");
  f.Press(*form, "DueWestCMD");
  // North, east, south and west legs of 100 ft each sum to zero, so the closure error is none.
  EXPECT_EQ(form->closureText(), QStringLiteral("Closure error: none"));
  ASSERT_TRUE(f.Child<QAction>(*form, "CalculateAcreage1")->isEnabled());
  f.Trigger(*form, "CalculateAcreage1");
  EXPECT_EQ(f.prompter.last().heading, "Acres");
  // 100 ft × 100 ft = 10000 sq ft; divided by 43560 sq ft per acre that is 0.22957…, shown to four
  // decimals.
  EXPECT_EQ(f.prompter.last().text, "0.2296 acres");
  f.Trigger(*form, "CalculateArea1");
  EXPECT_EQ(f.prompter.last().heading, "Area");
  EXPECT_EQ(f.prompter.last().text, "10000.0000sq ft");

  // Dragging an entry onto another moves it there: the closure line follows the new order.
  auto* list = f.Child<QListWidget>(*form, "ListBox1");
  // Moving row 3 to row 0 puts the west leg first. The sum of the legs does not depend on their
  // order, so the closure stays none while the stored entries follow the new list order.
  list->model()->moveRow(QModelIndex(), 3, QModelIndex(), 0);
  EXPECT_EQ(f.Lines(*form).front(), QStringLiteral("Due West 100'"));
  EXPECT_EQ(form->closureText(), QStringLiteral("Closure error: none"));

  // Drawing accepts the dialog, hands all four entries to DrawList and writes them as the
  // last-used list under the data root, where ReadBndFile reads the same entries back.
  f.Press(*form, "DrawPlotCMD");
  ASSERT_TRUE(f.drawn);
  EXPECT_EQ(f.drawn->size(), 4u);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  const TBndRead last = ReadBndFile(f.dir / kLastListName, false);
  EXPECT_EQ(last.Error, TBndReadError::None);
  EXPECT_EQ(last.Entries, *f.drawn);
}

TEST(PlotMetesBoundsForm, SaveLoadAndRefusedFiles) {
  MetesFormFixture f;
  auto form = f.Open();
  // No last-used list file exists yet, so loading it only prompts.
  f.Trigger(*form, "LoadLastList1");
  EXPECT_EQ(f.prompter.last().heading, "No saved list");
  EXPECT_EQ(f.prompter.last().text, "no list saved");
  // An empty list is refused before PrintList is called.
  f.Trigger(*form, "PrintList1");
  EXPECT_EQ(f.prompter.last().heading, "No lines");

  f.Length(*form, 100);
  f.Press(*form, "DueNorthCMD");
  f.Press(*form, "DueEastCMD");
  // The path has no extension. Saving appends .bnd and writes each entry's text followed by CR LF.
  const std::string path = (f.dir / "lot").string();
  f.prompter.QueueFile(path);
  f.Trigger(*form, "SaveList1");
  QFile saved(QString::fromStdString(path + ".bnd"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("Due North 100'\r\nDue East 100'\r\n"));
  // Saving over it asks first; No keeps the file.
  f.Press(*form, "DueSouthCMD");
  f.prompter.QueueFile(path + ".bnd");
  f.prompter.QueueAnswer(Answer::No);
  f.Trigger(*form, "SaveList1");
  EXPECT_EQ(f.prompter.last().heading, path + ".bnd already exists.");
  EXPECT_EQ(f.prompter.last().text, "Overwrite " + path + ".bnd?");
  // Answering No leaves the two-entry file on disk, although the list now holds three.
  EXPECT_EQ(ReadBndFile(path + ".bnd", false).Entries.size(), 2u);

  // Loading replaces the list after the question.
  f.prompter.QueueFile(path + ".bnd");
  f.prompter.QueueAnswer(Answer::Yes);
  f.Trigger(*form, "LoadList1");
  EXPECT_EQ(f.prompter.last().heading, "Replace List?");
  EXPECT_EQ(f.prompter.last().text,
            "Replace existing  metes && Bounds list with list from " + path + ".bnd?");
  // The list is replaced by the file's two entries; the second is 100 ft, stored as 100 × 12 =
  // 1200 inches.
  EXPECT_EQ(f.Lines(*form), (QStringList{"Due North 100'", "Due East 100'"}));
  EXPECT_EQ(form->Entries()[1].Distance, 1200);

  // A file that is not a list is refused whole and the list stays.
  std::ofstream(f.dir / "bad.bnd", std::ios::binary) << "Due North 100'\r\nhello\r\n";
  f.prompter.QueueFile((f.dir / "bad.bnd").string());
  f.prompter.QueueAnswer(Answer::Yes);
  // bad.bnd starts with a valid leg, but its second line is not one. The whole file is refused,
  // not loaded up to the bad line.
  f.Trigger(*form, "LoadList1");
  EXPECT_EQ(f.prompter.last().heading, "Invalid file");
  EXPECT_EQ(f.prompter.last().text, "not a metes and bounds list");
  EXPECT_EQ(f.Lines(*form).size(), 2);

  // The last-used list, with its own question.
  ASSERT_EQ(WriteBndFile(f.dir / kLastListName, std::vector<TMetesEntry>{{"Due West 5'", 60}}), 0);
  f.prompter.QueueAnswer(Answer::Yes);
  f.Trigger(*form, "LoadLastList1");
  EXPECT_EQ(f.prompter.last().heading, "Replace list\"");
  EXPECT_EQ(f.Lines(*form), QStringList{"Due West 5'"});

  // Printing hands the lines over; a failure is reported.
  f.printOk = false;
  // PrintList still receives the lines, but it returns false, so the dialog shows the printing
  // error.
  f.Trigger(*form, "PrintList1");
  EXPECT_EQ(f.printed, QStringList{"Due West 5'"});
  EXPECT_EQ(f.prompter.last().heading, "Error");
  EXPECT_EQ(f.prompter.last().text, "Error Printing text.");
  // Each queued file name and answer was consumed, so no expected prompt was skipped.
  EXPECT_TRUE(f.prompter.AllAnswersUsed());
}

TEST(PlotMetesBoundsForm, MetricModeTypesMillimetres) {
  MetesFormFixture f;
  auto form = f.Open(true);
  // Metric mode disables the feet/decimal choice and hides the inches box. Lengths are typed as
  // millimetres, up to 900000.
  EXPECT_FALSE(form->findChild<QGroupBox*>(QStringLiteral("rgMeasurmentFormat"))->isEnabled());
  EXPECT_FALSE(f.Child<QSpinBox>(*form, "spDistIn")->isVisible());
  EXPECT_EQ(f.Child<QDoubleSpinBox>(*form, "spDistFt")->maximum(), 900000);
  f.Child<QDoubleSpinBox>(*form, "spDistFt")->setValue(2500);
  f.Press(*form, "DueSouthCMD");
  // The 2500 typed is stored unchanged as the distance, and the text carries no unit mark.
  EXPECT_EQ(form->Entries(), (std::vector<TMetesEntry>{{"Due South 2500", 2500}}));
  // Text and font choices are saved at once.
  f.Child<QCheckBox>(*form, "cbShowText")->setChecked(false);
  ASSERT_FALSE(f.savedOptions.empty());
  // Unchecking show-text and choosing a font each call SaveOptions right away. ChooseFont returns
  // chosenFont, which the form stores in Font.
  EXPECT_FALSE(f.savedOptions.back().ShowText);
  f.chosenFont = FontSetting{"Courier New", 0x0000FF, 12};
  f.Trigger(*form, "Font1");
  EXPECT_EQ(f.savedOptions.back().Font, *f.chosenFont);
}

TEST(MsgForm, EscClosesAndThePlaceIsKept) {
  QWidget main;
  main.setGeometry(100, 100, 800, 600);
  main.show();
  auto* form = new TMsgForm("Area Calculation", "\r\n69.44 sq ft\r\n\r\nTotal: 69.44 sq ft", &main);
  form->setAttribute(Qt::WA_DeleteOnClose);
  // Each CR LF pair in the message becomes a single line feed in the label.
  EXPECT_EQ(form->label()->text(), QStringLiteral("\n69.44 sq ft\n\nTotal: 69.44 sq ft"));
  form->show();
  // A placement of two comma-separated integers is accepted; text that is not in that form is
  // rejected.
  ASSERT_TRUE(form->RestorePlacement("130, 140"));
  EXPECT_FALSE(form->RestorePlacement("left"));
  QString kept;
  // closing hands over the placement, written back without the space as "130,140".
  QObject::connect(form, &TMsgForm::closing, [&kept](const QString& placement) { kept = placement; });
  QPointer<TMsgForm> alive(form);
  // Escape closes the form. With WA_DeleteOnClose the form is only queued for deletion, so the
  // QPointer is still set right afterwards.
  QTest::keyClick(form, Qt::Key_Escape);
  ASSERT_FALSE(alive.isNull());
  if (const TMsgForm* closed = alive.data(); closed != nullptr) {
    EXPECT_FALSE(closed->isVisible());
  }
  // Running the deferred deletes frees the form, which nulls the QPointer.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());  // it frees itself
  EXPECT_EQ(kept, QStringLiteral("130,140"));
}

TEST(TextListPrinting, LinesGoOnPagesInMonospace) {
  test::TempDir dir;
  const QString path = QString::fromStdString((dir / "list.pdf").string());
  QStringList lines;
  // 150 numbered lines, more than two pages' worth.
  for (int i = 0; i < 150; ++i) {
    lines << QStringLiteral("Due North %1'").arg(i);
  }
  {
    QPdfWriter pdf(path);
    pdf.setResolution(300);
    // The writer goes out of scope before the file is read, so its output is closed.
    ASSERT_TRUE(PrintTextList(pdf, lines));
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The file must open with the PDF header. In the page count below, every "/Type /Pages" node
  // also matches "/Type /Page", so subtracting those leaves only the page objects.
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // 10-point lines fill a letter or A4 page with about 60 to 70 of them: 150 lines take 3 pages.
  EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 3);
}

}  // namespace
}  // namespace plandera
