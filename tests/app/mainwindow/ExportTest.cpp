// File → Export in the main window: the DXF options dialog and the DXF, EMF and SVG commands.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <sstream>

#include "MainWindowFixture.h"
#include "app/dialogs/DxfExportOptionsForm.h"
#include "core/figures/MasterFigList.h"
#include "unit/exchange/DxfReadBack.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera::test {
namespace {

// Reads the whole file in binary mode, so bytes such as the EMF header come back without
// line-ending translation.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DxfExportOptionsForm, LabelsDefaultsAndEnabling) {
  // The last two flags line up with the assertions below: hidden text is present, so its label
  // shows and its box is enabled, while hidden dimensions are absent.
  TDxfExportFacts facts{"/plans/House.dxf", "House.pln", 3, 1, true, false};
  TDxfExportOptionsForm form(facts);
  EXPECT_EQ(form.windowTitle(), "Export to DXF Options");
  EXPECT_EQ(form.lblExportTo()->text(), "Export to:   /plans/House.dxf");
  EXPECT_EQ(form.lblLayers()->text(), " 3  layers in House.pln");
  // Layer labels switch between singular and plural, giving "1 invisible layer" here and "0
  // invisible layers" in the next test.
  EXPECT_EQ(form.lblInvisible()->text(), " 1  invisible layer in House.pln");
  EXPECT_FALSE(form.lblTextHidden()->isHidden());
  EXPECT_TRUE(form.lblDimsHidden()->isHidden());
  EXPECT_EQ(form.rgVersion()->title(), " AutoCad Version ");
  EXPECT_TRUE(form.version2000()->isChecked());
  EXPECT_TRUE(form.cbHiddenText()->isEnabled());
  EXPECT_FALSE(form.cbHiddenDims()->isEnabled());
  EXPECT_EQ(form.exportCMD()->text(), "Export to DXF File");
  EXPECT_EQ(form.cancelCMD()->text(), "Cancel");
  EXPECT_EQ(form.exit1()->text(), "E&xit");
  // Defaults: version 2000, the entire plan on one layer, visible layers, nothing hidden exported.
  const TDxfExportOptions defaults = form.options();
  EXPECT_EQ(defaults.Version, TDxfVersion::Dxf2000);
  EXPECT_FALSE(defaults.EachLayer || defaults.AllLayers || defaults.HiddenText || defaults.HiddenDims);
  // The layer-choice group is enabled because the plan has more than one layer. The visible-layers
  // group is enabled only while "each layer" is chosen.
  EXPECT_TRUE(form.rgDoLayers()->isEnabled());
  EXPECT_FALSE(form.rgVisibleLayers()->isEnabled());

  form.eachLayer()->setChecked(true);
  EXPECT_TRUE(form.rgVisibleLayers()->isEnabled());
  form.allLayers()->setChecked(true);
  form.version12()->setChecked(true);
  form.cbHiddenText()->setChecked(true);
  const TDxfExportOptions chosen = form.options();
  EXPECT_EQ(chosen.Version, TDxfVersion::R12);
  EXPECT_TRUE(chosen.EachLayer && chosen.AllLayers && chosen.HiddenText);
  form.oneLayer()->setChecked(true);
  EXPECT_FALSE(form.rgVisibleLayers()->isEnabled());
  // Going back to one layer makes AllLayers read false, even though its radio button was checked
  // earlier.
  EXPECT_FALSE(form.options().AllLayers);
}

TEST(DxfExportOptionsForm, OneLayerDisablesBothLayerGroups) {
  TDxfExportOptionsForm form({"a.dxf", "a.pln", 1, 0, false, false});
  EXPECT_EQ(form.lblLayers()->text(), " 1  layer in a.pln");
  EXPECT_EQ(form.lblInvisible()->text(), " 0  invisible layers in a.pln");
  EXPECT_FALSE(form.rgDoLayers()->isEnabled());
  EXPECT_FALSE(form.rgVisibleLayers()->isEnabled());
  EXPECT_FALSE(form.cbHiddenText()->isEnabled());
  // The Exit item rejects the dialog, like Cancel.
  form.exit1()->trigger();
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

class ExportCommands : public ::testing::Test, public MainWindowFixture {
 protected:
  void SetUp() override {
    MakeForm();
    NewPlan();
    // The two lines sit on different layers, so the DXF can be checked for both layer names. The
    // layer table is rebuilt so the export sees both layers.
    AddRecords(form().state().plans.Current(),
               {LineRecord(320, 320, 3520, 320, "Walls"), LineRecord(320, 640, 3520, 640, "Notes")});
    form().state().plans.Current().RebuildLayerTable();
  }
  // Runs the DXF command; `answer` closes the options dialog.
  void ExportDxf(const std::function<void(TDxfExportOptionsForm&)>& answer) {
    // Every dialog opened during the trigger goes to the handler, but only the options form is
    // answered. The file name comes from the prompter's queue.
    WithDialogs(
        [&answer](QDialog& dialog) {
          if (auto* options = qobject_cast<TDxfExportOptionsForm*>(&dialog)) {
            answer(*options);
          }
        },
        [this] { Trigger("SavetoDXFFile1"); });
  }
};

TEST_F(ExportCommands, DxfWritesTheChosenVersionAndSaysWhere) {
  const std::string path = (dir / "House.dxf").string();
  prompter.QueueFile(path);
  ExportDxf([](TDxfExportOptionsForm& options) {
    options.version12()->setChecked(true);
    options.eachLayer()->setChecked(true);
    options.exportCMD()->click();
  });
  const std::string text = FileText(path);
  // AC1009 is the DXF header version string for R12.
  EXPECT_NE(text.find("AC1009"), std::string::npos);
  // Group code 8 carries an entity's layer name in DXF, so each line kept its own layer.
  EXPECT_NE(text.find("\n  8\nWalls\n"), std::string::npos);
  EXPECT_NE(text.find("\n  8\nNotes\n"), std::string::npos);
  EXPECT_EQ(prompter.shown().front().heading, "Save As DXF File");
  EXPECT_EQ(prompter.last().heading, "Saved");
  EXPECT_EQ(prompter.last().text, "Plan saved to: " + path);
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

TEST_F(ExportCommands, CancellingTheOptionsWritesNothing) {
  const std::string path = (dir / "House.dxf").string();
  prompter.QueueFile(path);
  ExportDxf([](TDxfExportOptionsForm& options) { options.cancelCMD()->click(); });
  EXPECT_FALSE(std::filesystem::exists(path));
  // The file is chosen before the options dialog appears, so cancelling leaves just that one
  // prompt.
  EXPECT_EQ(prompter.shown().size(), 1u);  // the file choice only
}

TEST_F(ExportCommands, EmfAndSvgFiles) {
  const std::string emf = (dir / "House.emf").string();
  prompter.QueueFile(emf);
  Trigger("SavetoEMFFile1");
  EXPECT_EQ(prompter.last().text, "Plan saved to: " + emf);
  const std::string emfBytes = FileText(emf);
  ASSERT_GT(emfBytes.size(), 88u);
  // An EMF starts with a header record of at least 88 bytes, whose signature " EMF" sits at byte
  // offset 40.
  EXPECT_EQ(emfBytes.substr(40, 4), " EMF");

  const std::string svg = (dir / "House.svg").string();
  prompter.QueueFile(svg);
  Trigger("SavetoSVGFile1");
  EXPECT_EQ(prompter.last().text, "Plan saved to: " + svg);
  EXPECT_NE(FileText(svg).find("<svg"), std::string::npos);
}

// A plan holding the build's queen bed, in a window that has loaded the furniture library.
class FigureExports : public ::testing::Test, public MainWindowFixture {
 protected:
  void SetUp() override {
    // The library must be in the figures folder before the window is made, so that
    // LoadFiguresIfNeeded finds it.
    std::filesystem::copy_file(std::filesystem::path(PLANDERA_FIGURES_DIR) / "Furniture.fg",
                               folders.figuresFolder / "Furniture.fg");
    MakeForm();
    NewPlan();
    ASSERT_TRUE(form().LoadFiguresIfNeeded());
    const TMasterFigList& figures = form().state().figures;
    for (int i = 0; i < 24; ++i) {
      // rfind with position 0 tests whether the name starts with "Queen Bed". The count assertion
      // below fails unless exactly one of the first 24 figures in group 1 matches.
      if (figures.FigureName(1, i).rfind("Queen Bed", 0) == 0) {
        AddRecords(form().state().plans.Current(), {FigureRecord(1, i, 3200, 3200)});
        // The size is kept in plan units. The DXF checks divide it by 32 to compare in inches.
        bedSize = *figures.FigureSize(1, i);
      }
    }
    ASSERT_EQ(form().state().plans.Current().Count(), 1);
  }
  TFigSize bedSize;
};

// The DXF holds the figure's entities, covering its box in inches; its bottom is the extent's.
TEST_F(FigureExports, DxfHoldsTheFiguresEntities) {
  const std::string path = (dir / "Bedroom.dxf").string();
  prompter.QueueFile(path);
  WithDialogs(
      [](QDialog& dialog) {
        if (auto* options = qobject_cast<TDxfExportOptionsForm*>(&dialog)) {
          options->exportCMD()->click();
        }
      },
      [this] { Trigger("SavetoDXFFile1"); });
  ASSERT_EQ(prompter.last().heading, "Saved");
  DxfContents contents;
  ASSERT_TRUE(ReadDxf(path, contents));
  const DxfBox box = LinesAndPolylinesBox(contents);
  EXPECT_NEAR(box.Width(), bedSize.Width / 32.0, 1.0);
  EXPECT_NEAR(box.Height(), bedSize.Height / 32.0, 1.0);
  // The figure is centred at x 3200, so its left edge is 3200 minus half its width.
  EXPECT_NEAR(box.minX, (3200 - bedSize.Width / 2) / 32.0, 1.0);  // x as in the plan
  // DXF y is measured up from the bottom of the extent, and the bed is the only element, so its
  // bottom sits at 0.
  EXPECT_NEAR(box.minY, 0.0, 1.0);  // y up from the extent's bottom: the figure's
}

}  // namespace
}  // namespace plandera::test
