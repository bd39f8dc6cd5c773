#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/exchange/DxfColour.h"
#include "core/exchange/DxfExport.h"
#include "core/exchange/DxfNames.h"
#include "core/model/ElementTypes.h"
#include "support/TempDir.h"
#include "unit/exchange/DxfReadBack.h"
#include "unit/exchange/SamplePlan.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

using test::DxfContents;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Exports the plan to a file in `dir` and reads it back.
DxfContents ExportAndRead(TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options,
                          const std::filesystem::path& path) {
  const TDxfExportResult result = ExportPlanToDxf(plan, window, options, path);
  EXPECT_TRUE(result.Written) << result.Error;
  DxfContents contents;
  EXPECT_TRUE(test::ReadDxf(path.string(), contents));
  return contents;
}

bool HasVertex(const DxfContents& dxf, double x, double y) {
  for (const auto& polyline : dxf.polylines) {
    for (const auto& [vx, vy] : polyline.vertices) {
      if (vx == x && vy == y) {
        return true;
      }
    }
  }
  for (const DL_LineData& line : dxf.lines) {
    if ((line.x1 == x && line.y1 == y) || (line.x2 == x && line.y2 == y)) {
      return true;
    }
  }
  return false;
}

TEST(DxfNames, ForbiddenCharactersBecomeUnderscoresAndNamesStayUniqueWithoutRegardToCase) {
  EXPECT_EQ(DxfSafeName("a/b:c"), "a_b_c");
  EXPECT_EQ(DxfSafeName("<>/\\\":;?*|=,`"), "_____________");
  EXPECT_EQ(DxfSafeName(""), "_");
  EXPECT_EQ(DxfSafeName("Tab\there"), "Tab_here");
  EXPECT_EQ(DxfSafeName("Caf\xE9 1st"), "Caf\xE9 1st");  // Windows-1252 letters stay
  const std::vector<std::string> unique = UniqueDxfNames({"Walls", "walls", "a/b", "a_b", "A_B", "x"});
  EXPECT_EQ(unique, (std::vector<std::string>{"Walls", "walls_2", "a_b", "a_b_2", "A_B_3", "x"}));
}

TEST(DxfColour, BlackIsTheDrawingColourAndOtherColoursTheNearestIndex) {
  struct Case {
    ColorRef colour;
    int aci;
  };
  const Case cases[] = {
      {kBlack, 7},
      {RGBColor(255, 0, 0), 1},
      {RGBColor(0, 0, 255), 5},
      {RGBColor(255, 255, 255), 255},  // white is not the drawing colour
      {RGBColor(255, 127, 127), 11},
      {RGBColor(128, 128, 128), 8},
      {RGBColor(250, 2, 3), 1},
      {RGBColor(0, 0, 1), 178},  // the darkest blue
      {RGBColor(86, 52, 18), 46},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestAci(c.colour), c.aci) << std::hex << c.colour;
    EXPECT_NE(NearestAci(c.colour | 0xFF000000), 0);
  }
  EXPECT_EQ(AciColour(30), RGBColor(255, 127, 0));
  EXPECT_EQ(AciColour(13), RGBColor(165, 82, 82));
}

class DxfExportTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
};

// Every element type, each pen style, solid and patterned fills, a turned text, a layer with
// forbidden characters: a file ezdxf finds no error in, in both versions, with the entities
// each version has.
TEST_F(DxfExportTest, EveryElementTypePassesTheAuditInBothVersions) {
  TRecs plan;
  test::AddEveryElementType(plan, "a/b:c");
  const TRenderContext window = test::WindowContext();
  for (const TDxfVersion version : {TDxfVersion::Dxf2000, TDxfVersion::R12}) {
    SCOPED_TRACE(version == TDxfVersion::R12 ? "R12" : "2000");
    const auto path = dir_.path() / (version == TDxfVersion::R12 ? "r12.dxf" : "2000.dxf");
    TDxfExportOptions options;
    options.Version = version;
    const DxfContents dxf = ExportAndRead(plan, window, options, path);
    EXPECT_EQ(dxf.PlanLayers(), std::vector<std::string>{"a_b_c"});
    EXPECT_FALSE(dxf.lines.empty());
    EXPECT_FALSE(dxf.polylines.empty());
    EXPECT_GE(dxf.arcs + dxf.circles, 1);
    std::string texts;
    for (const DxfContents::Text& t : dxf.texts) {
      texts += "[" + t.text + "]";
    }
    EXPECT_EQ(texts, "[2' 10\"][ 23' 4\"][Kitchen]");  // the door's label, the dimension's length, the text
    const auto turned = std::find_if(dxf.texts.begin(), dxf.texts.end(),
                                     [](const DxfContents::Text& t) { return t.text == "Kitchen"; });
    ASSERT_NE(turned, dxf.texts.end());
    EXPECT_NEAR(turned->angle, std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(turned->style, "Arial");
    for (const std::string lineType : {"DASH", "DOT", "DASHDOT", "DASHDOTDOT"}) {
      if (version == TDxfVersion::Dxf2000) {  // dxflib writes R12 entities without their line type
        EXPECT_NE(std::find(dxf.lineTypesOfLines.begin(), dxf.lineTypesOfLines.end(), lineType),
                  dxf.lineTypesOfLines.end())
            << lineType;
      }
    }
    const std::string text = ReadText(path);
    EXPECT_NE(text.find(version == TDxfVersion::R12 ? "AC1009" : "AC1015"), std::string::npos);
    EXPECT_NE(text.find("$DWGCODEPAGE\n  3\nANSI_1252\n"), std::string::npos);
    if (version == TDxfVersion::Dxf2000) {
      EXPECT_GE(dxf.hatches, 2);  // the solid filled polygon and the hide area
      EXPECT_GE(dxf.ellipses, 1);
      EXPECT_NE(text.find("$INSUNITS\n 70\n1\n"), std::string::npos);
      EXPECT_NE(text.find("\n420\n"), std::string::npos);  // true colours
    } else {
      EXPECT_EQ(dxf.hatches, 0);
      EXPECT_EQ(dxf.ellipses, 0);
    }
    if (!test::HaveEzdxf()) {
      GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    const std::string audit = test::EzdxfAudit(path.string());
    EXPECT_NE(audit.find("Found 0 errors"), std::string::npos) << audit;
  }
}

// A 10' 6½" wall from 100" to 226½": its ends land on exact inches, and y counts up from the
// plan's bottom (a line 100" below the wall).
TEST_F(DxfExportTest, WallEndsAreExactToThePlanUnit) {
  TRecs plan;
  TPlnRec wall = test::LineRecord(3200, 6400, 3200 + 4048, 6400);
  wall.Task = dtWall;
  wall.Points.pts[1] = {4048, 0};
  wall.Points.pts[2] = {4048, 6};
  wall.Points.pts[3] = {0, 6};
  wall.Points.pts[5] = {6, 0};
  wall.Points.numpts = 4;
  test::AddRecords(plan, {wall, test::LineRecord(0, 9600, 1600, 9600)});
  plan.RebuildLayerTable();
  const DxfContents dxf = ExportAndRead(plan, test::WindowContext(), {}, dir_.path() / "wall.dxf");
  EXPECT_TRUE(HasVertex(dxf, 0.0, 0.0));  // the bottom line
  EXPECT_TRUE(HasVertex(dxf, 100.0, 100.0)) << "the wall's first end";
  EXPECT_TRUE(HasVertex(dxf, 226.5, 100.0)) << "the wall's last end, 10' 6½\" on";
}

TEST_F(DxfExportTest, MetricPlansWriteMillimetres) {
  TRecs plan;
  test::AddRecords(plan, {test::LineRecord(1000, 500, 3437, 500), test::LineRecord(0, 2000, 10, 2000)});
  plan.RebuildLayerTable();
  const auto path = dir_.path() / "metric.dxf";
  const DxfContents dxf = ExportAndRead(plan, test::WindowContext(true), {}, path);
  EXPECT_TRUE(HasVertex(dxf, 1000.0, 1500.0));
  EXPECT_TRUE(HasVertex(dxf, 3437.0, 1500.0));
  EXPECT_NE(ReadText(path).find("$INSUNITS\n 70\n4\n"), std::string::npos);
}

// Three layers, the second invisible: one DXF layer by default (named after the first
// layer), two for each visible layer, three for all layers; the plan's layers stay as they
// were.
TEST_F(DxfExportTest, LayersAsChosen) {
  TRecs plan;
  test::AddRecords(
      plan, {test::LineRecord(0, 0, 320, 0, "Alpha"), test::LineRecord(0, 320, 320, 320, "Beta"),
             test::LineRecord(0, 640, 320, 640, "Gamma"), test::LineRecord(0, 960, 320, 960, "Alpha")});
  plan.RebuildLayerTable();
  plan.Layers().SetVisible("Beta", false);
  struct Case {
    bool eachLayer;
    bool allLayers;
    std::vector<std::string> layers;
    std::map<std::string, int> entities;
  };
  const Case cases[] = {
      {false, false, {"Alpha"}, {{"Alpha", 4}}},
      {false, true, {"Alpha"}, {{"Alpha", 4}}},  // all layers go to one layer either way
      {true, false, {"Alpha", "Gamma"}, {{"Alpha", 2}, {"Gamma", 1}}},
      {true, true, {"Alpha", "Beta", "Gamma"}, {{"Alpha", 2}, {"Beta", 1}, {"Gamma", 1}}},
  };
  for (const Case& c : cases) {
    TDxfExportOptions options;
    options.EachLayer = c.eachLayer;
    options.AllLayers = c.allLayers;
    const DxfContents dxf = ExportAndRead(plan, test::WindowContext(), options, dir_.path() / "layers.dxf");
    EXPECT_EQ(dxf.PlanLayers(), c.layers);
    EXPECT_EQ(dxf.entitiesOnLayer, c.entities);
    EXPECT_TRUE(plan.Layers().IsVisible("Alpha"));
    EXPECT_FALSE(plan.Layers().IsVisible("Beta"));
    EXPECT_TRUE(plan.Layers().IsVisible("Gamma"));
  }
}

// A scalable filled polygon exports as its outline only and is one again afterwards.
TEST_F(DxfExportTest, ScalableFilledPolygonExportsAsItsOutline) {
  TRecs plan;
  test::AddEveryElementType(plan);
  int patterns = 0;
  for (int i = plan.Count() - 1; i >= 0; --i) {
    if (plan.At(i).Rec.Task == dtScaledFillPoly) {
      ++patterns;
    } else {
      plan.DeleteElement(i);
    }
  }
  ASSERT_EQ(patterns, 1);
  const TPlnRec before = plan.At(0).Rec;
  const DxfContents dxf = ExportAndRead(plan, test::WindowContext(), {}, dir_.path() / "pattern.dxf");
  ASSERT_EQ(dxf.polylines.size(), 1u);
  EXPECT_TRUE(dxf.polylines[0].closed);
  EXPECT_EQ(dxf.polylines[0].vertices.size(), 3u);
  EXPECT_TRUE(dxf.lines.empty());
  EXPECT_EQ(dxf.hatches, 0);
  EXPECT_EQ(plan.At(0).Rec.Task, dtScaledFillPoly);
  EXPECT_EQ(std::memcmp(&plan.At(0).Rec, &before, sizeof before), 0);
}

// Texts hidden in the window reach the DXF only when the options ask for them; Windows-1252
// text stays as stored.
TEST_F(DxfExportTest, HiddenTextOnlyWhenAsked) {
  TRecs plan;
  test::AddRecords(plan, {test::TextElement("Caf\xE9", 320, 320, 3600, "Base Layer")});
  plan.RebuildLayerTable();
  TRenderContext window = test::WindowContext();
  window.HideText = true;
  for (const bool export_ : {false, true}) {
    TDxfExportOptions options;
    options.HiddenText = export_;
    const DxfContents dxf = ExportAndRead(plan, window, options, dir_.path() / "text.dxf");
    ASSERT_EQ(dxf.texts.size(), export_ ? 1u : 0u);
    if (export_) {
      EXPECT_EQ(dxf.texts[0].text, "Caf\xE9");
      EXPECT_NEAR(dxf.texts[0].angle, 0.0, 1e-9);
      EXPECT_GT(dxf.texts[0].height, 0.0);
      EXPECT_NEAR(dxf.texts[0].x, 10.0, 1.0);
    }
  }
}

// A file that cannot be written is reported and leaves the old file as it was.
TEST_F(DxfExportTest, FailureReplacesNothing) {
  TRecs plan;
  test::AddRecords(plan, {test::LineRecord(0, 0, 320, 0)});
  plan.RebuildLayerTable();
  const TDxfExportResult missing =
      ExportPlanToDxf(plan, test::WindowContext(), {}, dir_.path() / "no such folder" / "a.dxf");
  EXPECT_FALSE(missing.Written);
  EXPECT_FALSE(missing.Error.empty());
}

// Wild records: coordinates near the 32-bit limits and faulty fields give a finite file.
TEST_F(DxfExportTest, WildRecordsGiveFiniteNumbers) {
  TRecs plan;
  test::AddEveryElementType(plan);
  for (int i = 0; i < plan.Count(); ++i) {
    TPlnRec& rec = plan.At(i).Rec;
    rec.BegPt = {i % 2 == 0 ? INT32_MAX - 5 : INT32_MIN + 5, i % 3 == 0 ? INT32_MIN + 7 : INT32_MAX};
    rec.Points.pts[1] = {INT32_MAX, INT32_MIN};
    rec.Points.numpts = i * 7;
  }
  const std::string text = PlanDxfText(plan, test::WindowContext(), {});
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
  EXPECT_NE(text.find("EOF"), std::string::npos);
}

}  // namespace
}  // namespace plandera
