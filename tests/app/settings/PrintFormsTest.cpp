/*
 * Tests the print dialog, the user paper size form and the printer detail list over a plan of
 * plain line records in a temporary directory. The fixture fills a plan with a 40 ft by 30 ft
 * outline and builds a print subject from it on each Open. The dialog derives a scale from the
 * plan's extent and the printable area inside the margins, enables only the fixed scales that fit,
 * draws a preview and prints to a PDF file chosen through the scripted prompter. Margin, printer
 * and paper settings are read back from the ini file after the dialog closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <memory>
#include <sstream>

#include "app/dialogs/PrtDisplayForm.h"
#include "app/dialogs/PrtInfoForm.h"
#include "app/dialogs/UserPaperForm.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

// One foot in plan units: 12 inches at 32 units per inch, 384.
constexpr int kFoot = 12 * 32;

// A width-1 line on layer 1, "Base Layer", with Fill.Index -1; every other field keeps
// BlankRecord's value.
TPlnRec LineRec(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtLine;
  rec.Kind = 1;
  rec.BegPt = {x1, y1};
  rec.EndPt = {x2, y2};
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetBytes("Base Layer");
  rec.Fill.Index = -1;
  return rec;
}

// A 40' x 30' outline of lines, the print dialog on it with "Print to PDF" chosen.
struct PrintFormFixture {
  // Four lines close a rectangle with one corner at (100, 100). The printer and paper names
  // preselect Print to PDF on Letter.
  PrintFormFixture() : file(dir / "plandera.ini") {
    plan.FileName = (dir / "House.pln").string();
    const int w = 40 * kFoot;
    const int h = 30 * kFoot;
    for (const TPlnRec& rec : {LineRec(100, 100, 100 + w, 100), LineRec(100 + w, 100, 100 + w, 100 + h),
                               LineRec(100 + w, 100 + h, 100, 100 + h), LineRec(100, 100 + h, 100, 100)}) {
      plan.Append(std::make_unique<TRecObj>(rec));
    }
    settings.PrinterProfile.Printer = "Print to PDF";
    settings.PrinterProfile.PaperSize = "Letter 8 1/2 x 11 in";
  }
  // The subject is rebuilt from the current plan on each call, so a test may change the plan or
  // settings and open again. The form is not shown unless the test shows it.
  std::unique_ptr<TPrtDisplayForm> Open() {
    const auto subject = PrintSubject(plan, nullptr, ExtentContext{});
    EXPECT_TRUE(subject);
    auto form = std::make_unique<TPrtDisplayForm>(
        TPrintDialogInput{plan, *subject, settings, file, DrawingUnits{}, TRenderContext{}, prompter});
    return form;
  }
  template <class T>
  static T* Child(QWidget& form, const char* name) {
    T* child = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // dir is declared before file, so it exists when the constructor's initializer builds file from
  // it.
  test::TempDir dir;
  TRecs plan;
  TSettings settings;
  SettingsFile file;
  test::ScriptedPrompter prompter;
};

// Returns the PDF bytes as Latin-1 text, or an empty string when the file cannot be opened.
QString PdfText(const std::filesystem::path& path) {
  QFile pdf(QString::fromStdString(path.string()));
  return pdf.open(QIODevice::ReadOnly) ? QString::fromLatin1(pdf.readAll()) : QString();
}

TEST(PrtDisplayForm, OpensFilledWithEveryControl) {
  PrintFormFixture f;
  auto form = f.Open();
  EXPECT_EQ(form->windowTitle(), "Printer Control Form");
  const char* scales[] = {"rg1_4", "rg1_8", "rg3_32", "rg1_16", "rg1_32"};
  const char* captions[] = {"1/4\" per Ft", "1/8\" per Ft", "3/32\" per Ft", "1/16\" per Ft",
                            "1/32\" per Ft"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(f.Child<QRadioButton>(*form, scales[i])->text(), captions[i]);
  }
  EXPECT_TRUE(f.Child<QRadioButton>(*form, "rgFillPaper")->isChecked());
  EXPECT_EQ(f.Child<QGroupBox>(*form, "grpMargins")->title(), " Margins (inches) ");
  EXPECT_EQ(f.Child<QGroupBox>(*form, "grpManualScale")->title(), " Manual Print Scale ");
  EXPECT_EQ(f.Child<QComboBox>(*form, "cmboPrinter")->itemText(0), "Print to PDF");
  EXPECT_EQ(f.Child<QComboBox>(*form, "cmboPrinter")->currentText(), "Print to PDF");
  EXPECT_EQ(f.Child<QComboBox>(*form, "cmboSize")->currentText(), "Letter 8 1/2 x 11 in");
  EXPECT_EQ(f.Child<QComboBox>(*form, "cmboSource")->count(), 3);
  EXPECT_EQ(f.Child<QLabel>(*form, "lblPaperSize")->text(), "8.5\"  x  11.0\"");
  // 40' on the 7.5" width inside the margins: 1" : 64", the manual scale's minimum.
  EXPECT_EQ(form->state().Scale, 64);
  EXPECT_TRUE(f.Child<QLabel>(*form, "lblScale")->text().endsWith("     1\" : 64\""));
  EXPECT_EQ(f.Child<QSpinBox>(*form, "spScale")->value(), 64);
  // The manual scale's minimum is the fill scale, so no smaller scale can be set.
  EXPECT_EQ(f.Child<QSpinBox>(*form, "spScale")->minimum(), 64);
  EXPECT_FALSE(f.Child<QRadioButton>(*form, "rg1_4")->isEnabled());  // 10" of plan, 7.5" of paper
  // At 1/8 in per foot, the 40 ft width needs only 5 in.
  EXPECT_TRUE(f.Child<QRadioButton>(*form, "rg1_8")->isEnabled());
  // The preview: light blue around a white paper.
  EXPECT_EQ(form->preview().pixel(2, 2) & 0xFFFFFF, 0x6699FFu);
  EXPECT_EQ(form->preview().pixel(175, 60) & 0xFFFFFF, 0xFFFFFFu);
}

// The small preview shows every line of the plan: twelve thin vertical lines a
// foot apart make twelve dark runs across the preview's middle row. Sampled
// down instead of averaged, about two in three of them vanished.
TEST(PrtDisplayForm, ThePreviewKeepsEveryThinLine) {
  // Replaces the outline with twelve 20 ft vertical lines, one foot apart.
  PrintFormFixture f;
  f.plan.FreeAll();
  constexpr int kLines = 12;
  for (int i = 0; i < kLines; ++i) {
    f.plan.Append(std::make_unique<TRecObj>(LineRec(100 + i * kFoot, 100, 100 + i * kFoot, 100 + 20 * kFoot)));
  }
  auto form = f.Open();
  const QImage preview = form->preview();
  // Black ink averaged with white paper: a grey, but neither the light grey margin
  // rectangle nor the blue around the paper.
  const auto dark = [&preview](int x, int y) {
    const QRgb p = preview.pixel(x, y);
    const bool grey = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
    return grey && qGray(p) < 192;
  };
  // Finds the first and last rows holding any ink, so the sampled row lies halfway down the lines
  // rather than in a margin.
  int top = preview.height();
  int bottom = 0;
  for (int y = 0; y < preview.height(); ++y) {
    for (int x = 0; x < preview.width(); ++x) {
      if (dark(x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  ASSERT_LT(top, bottom);
  const int middle = (top + bottom) / 2;
  // Counts each change from paper to ink along the middle row; several dark pixels side by side
  // make one run.
  int runs = 0;
  bool inRun = false;
  for (int x = 0; x < preview.width(); ++x) {
    const bool ink = dark(x, middle);
    runs += ink && !inRun ? 1 : 0;
    inRun = ink;
  }
  EXPECT_EQ(runs, kLines);
}

TEST(PrtDisplayForm, LandscapeQuarterInchAndPrintToPdf) {
  PrintFormFixture f;
  auto form = f.Open();
  auto* landscape =
      form->findChild<QGroupBox*>(QStringLiteral("rgOrientation"))->findChildren<QRadioButton*>().at(0);
  ASSERT_EQ(landscape->text(), "Landscape");
  // Landscape Letter is 11 by 8.5 in; inside 0.5 in margins that leaves 10 by 7.5 in, exactly 40
  // ft by 30 ft at 1/4 in per foot, so the 1/4 choice becomes enabled.
  landscape->click();
  auto* quarter = f.Child<QRadioButton>(*form, "rg1_4");
  ASSERT_TRUE(quarter->isEnabled());
  quarter->click();
  // 1/4 in per foot is 1 in to 48 in, so the manual scale shows 48.
  EXPECT_EQ(f.Child<QSpinBox>(*form, "spScale")->value(), 48);
  EXPECT_TRUE(quarter->isChecked());
  // 40' x 30' fill landscape Letter at exactly 1/4" per foot: "Fill the Paper" shows it too.
  EXPECT_TRUE(f.Child<QRadioButton>(*form, "rgFillPaper")->isChecked());
  EXPECT_FALSE(form->state().Fill);
  EXPECT_TRUE(f.Child<QLabel>(*form, "lblScale")->text().endsWith("1/4\" per Foot"));
  // FactorX maps plan units to printer pixels: at 32 units per inch and 1:48 it is dpi / (48 ×
  // 32).
  EXPECT_NEAR(form->state().FactorX * 48 * 32, form->printer().logicalDpiX(), 1e-6);

  const auto pdf = f.dir / "house.pdf";
  f.prompter.QueueFile(pdf.string());
  // Print to PDF asks for the file through a save prompt and writes the PDF there.
  ASSERT_TRUE(form->PrintClick());
  EXPECT_EQ(f.prompter.last().kind, "save");
  EXPECT_EQ(f.prompter.last().heading, "Save As PDF File");
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.startsWith("%PDF-"));
  // A landscape Letter page is 11 in × 72 pt = 792 pt wide.
  EXPECT_TRUE(text.contains("/MediaBox [0 0 792") || text.contains("/MediaBox [0 0 792."))
      << text.left(600).toStdString();
  // No .part file is left beside the finished PDF.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf.string()) + ".part"));
  f.prompter.QueueFile(std::nullopt);  // cancelled: nothing printed
  EXPECT_FALSE(form->PrintClick());
}

TEST(PrtDisplayForm, MarginsArePulledBackRevertedAndSaved) {
  PrintFormFixture f;
  auto form = f.Open();
  auto* top = f.Child<QDoubleSpinBox>(*form, "edTop");
  top->setValue(10);  // 10 + 0.5 + 1 > 11
  // The top margin is pulled back to 9.5, leaving 11 − 9.5 − 0.5 = 1 in of printable height.
  EXPECT_DOUBLE_EQ(top->value(), 9.5);
  EXPECT_DOUBLE_EQ(form->margins().Top, 9.5);
  EXPECT_NEAR(form->state().AvailableHeight, 1, 1e-9);
  f.Child<QDoubleSpinBox>(*form, "edLeft")->setValue(1.25);
  // Revert puts the top margin back to its opening value of 0.5.
  f.Child<QPushButton>(*form, "RevertCMD")->click();
  EXPECT_DOUBLE_EQ(top->value(), 0.5);
  f.Child<QDoubleSpinBox>(*form, "edRight")->setValue(0.75);
  // Margins and printer are saved even though the dialog is rejected. The ini stores hundredths of
  // an inch, so 0.75 reads back as 75 and 0.5 as 50.
  form->reject();
  TSettings read;
  f.file.ReadGroup(read, SettingsGroup::PaperMargins);
  EXPECT_EQ(read.PaperMargins.Right, 75);
  EXPECT_EQ(read.PaperMargins.Top, 50);
  f.file.ReadGroup(read, SettingsGroup::PrinterProfile);
  EXPECT_EQ(read.PrinterProfile.Printer, "Print to PDF");
}

TEST(PrtDisplayForm, UsePrinterManagerClosesWithRetryAndWithoutItThePanelHides) {
  PrintFormFixture f;
  auto form = f.Open();
  QAction* retry = form->findChild<QAction*>(QStringLiteral("UsePrinterManager1"));
  ASSERT_NE(retry, nullptr);
  // The printer-manager action ends the dialog with kRetry rather than Accepted or Rejected.
  retry->trigger();
  EXPECT_EQ(form->result(), TPrtDisplayForm::kRetry);
  // Open reads f.settings again, so the second form sees the manager turned off: the printer panel
  // and the Custom1 action are hidden, while orientation stays visible.
  f.settings.General.UsePrinterManager = false;
  auto plain = f.Open();
  plain->show();
  EXPECT_FALSE(f.Child<QWidget>(*plain, "pnlPrtDef")->isVisible());
  EXPECT_FALSE(plain->findChild<QAction*>(QStringLiteral("Custom1"))->isVisible());
  EXPECT_TRUE(f.Child<QWidget>(*plain, "rgOrientation")->isVisible());
}

TEST(PrtDisplayForm, ManualScaleAndMetricCaptions) {
  PrintFormFixture f;
  auto form = f.Open();
  auto* spin = f.Child<QSpinBox>(*form, "spScale");
  // 96 is 1 in to 96 in, the 1/8 in per foot scale, so that button is checked and fill is turned
  // off.
  spin->setValue(96);
  EXPECT_TRUE(f.Child<QRadioButton>(*form, "rg1_8")->isChecked());
  EXPECT_FALSE(f.Child<QRadioButton>(*form, "rgFillPaper")->isChecked());
  EXPECT_EQ(f.Child<QLabel>(*form, "lblManualScale")->text(), "1\" : 96\"");
  spin->setValue(10);  // below the minimum: held at the filled scale
  EXPECT_EQ(spin->value(), 64);
  f.Child<QRadioButton>(*form, "rgFillPaper")->click();
  EXPECT_TRUE(form->state().Fill);

  DrawingUnits metric;
  ApplyDrawingMode(metric, DrawingMode::Metric);
  const auto subject = PrintSubject(f.plan, nullptr, ExtentContext{});
  // Metric units change the captions and units: scales read as ratios, margins are in cm with 0.5
  // in shown as 1.27, and Letter reads 216 × 279 mm.
  TPrtDisplayForm metricForm(
      TPrintDialogInput{f.plan, *subject, f.settings, f.file, metric, TRenderContext{}, f.prompter});
  EXPECT_EQ(f.Child<QRadioButton>(metricForm, "rg1_4")->text(), "1:25");
  EXPECT_EQ(f.Child<QGroupBox>(metricForm, "grpMargins")->title(), " Margins (cm) ");
  EXPECT_DOUBLE_EQ(f.Child<QDoubleSpinBox>(metricForm, "edTop")->value(), 1.27);
  EXPECT_EQ(f.Child<QLabel>(metricForm, "lblPaperSize")->text(), "216mm  x  279mm");
}

TEST(UserPaperForm, ChecksSizesAndDropsOtherKeys) {
  struct Case {
    const char* width;
    const char* height;
    bool inches;
    double w, h;
    const char* heading;
  };
  // Inches convert at 25.4 mm, so 8.5 × 11 in is 215.9 × 279.4 mm; cm convert at 10, so 21 × 29.7
  // cm is 210 × 297 mm. Text, an empty field, a negative size or a zero size is refused under the
  // heading of the field at fault.
  const Case cases[] = {
      {"8.5", "11", true, 215.9, 279.4, nullptr}, {"21", "29.7", false, 210, 297, nullptr},
      {"abc", "11", true, 0, 0, "Paper width"},   {"8.5", "", true, 0, 0, "Paper height"},
      {"-3", "11", false, 0, 0, "Paper width"},   {"8", "0", false, 0, 0, "Paper height"},
  };
  for (const Case& c : cases) {
    const auto checked =
        TUserPaperForm::Check(QString::fromLatin1(c.width), QString::fromLatin1(c.height), c.inches);
    if (c.heading == nullptr) {
      ASSERT_TRUE(checked.paper) << c.width;
      EXPECT_NEAR(checked.paper->WidthMm, c.w, 1e-9);
      EXPECT_NEAR(checked.paper->HeightMm, c.h, 1e-9);
    } else {
      EXPECT_FALSE(checked.paper);
      EXPECT_STREQ(checked.heading, c.heading);
    }
  }
  UserPaperSettings texts{"10", "12"};
  test::ScriptedPrompter prompter;
  TUserPaperForm form(texts, true, prompter);  // starts on cm in metric mode
  EXPECT_EQ(form.windowTitle(), " User Defined Paper Sizes");
  auto* width = form.findChild<QLineEdit*>(QStringLiteral("edWidth"));
  EXPECT_EQ(width->text(), "10");
  width->clear();
  // Keys other than digits and the point are dropped, so "2x1.5a" types as "21.5".
  QTest::keyClicks(width, QStringLiteral("2x1.5a"));
  EXPECT_EQ(width->text(), "21.5");
  form.findChild<QPushButton*>(QStringLiteral("AcceptCMD"))->click();
  ASSERT_TRUE(form.paper());
  EXPECT_DOUBLE_EQ(form.paper()->WidthMm, 215);  // cm x 10
  // The accepted text is written back into texts.
  EXPECT_EQ(texts.PaperWidth, "21.5");
}

TEST(PrtInfoForm, ListsTheRowsInOrder) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setFullPage(true);
  // A high-resolution PDF printer reports 1200 pixels per inch, and rows the platform cannot
  // supply read n/a.
  const QStringList lines = TPrtInfoForm::DetailLines(printer);
  ASSERT_GT(lines.size(), 80);
  EXPECT_EQ(lines.at(0), "Printer: Print to PDF");
  EXPECT_EQ(lines.at(6), "Horizontal pixels per inch: 1200");
  EXPECT_TRUE(lines.contains("Nimber of brushes: n/a"));
  EXPECT_TRUE(lines.contains("Refresh rate (NT): n/a (Windows NT only)"));
  EXPECT_TRUE(lines.contains("    TC_SCROLLBLT: n/a"));
  // The raster heading is directly followed by its indented flags.
  EXPECT_EQ(lines.indexOf("Raster capabilities:") + 1, lines.indexOf("    RC_BANDING: n/a"));
  TPrtInfoForm form(printer);
  EXPECT_EQ(form.windowTitle(), " Printer Information in Detail");
}

}  // namespace
}  // namespace plandera
