// Plans holding pre-drawn figures, exported by the headless commands: the figures are drawn from
// the libraries the command is told of, which it looks for only when a plan holds a figure.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRect>
#include <QtEndian>
#include <filesystem>
#include <set>
#include <sstream>

#include "cli/CommandLine.h"
#include "core/figures/LoadFigures.h"
#include "core/figures/MasterFigList.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "unit/exchange/DxfReadBack.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kFurniture = 1;
constexpr int32_t kZoom = 32;  // the plans' drawing area: plan units per pixel, and per inch
constexpr int32_t kCentre = 3200;

// Decompressed FlateDecode streams of a PDF, joined (the page's content among them).
std::string PdfStreams(const std::string& pdf) {
  std::string joined;
  const std::string open = ">>\nstream\n";
  for (size_t at = pdf.find(open); at != std::string::npos; at = pdf.find(open, at)) {
    const size_t begin = at + open.size();
    const size_t end = pdf.find("endstream", begin);
    if (end == std::string::npos) {
      break;
    }
    QByteArray packed(4, '\0');
    qToBigEndian<quint32>(1u << 20, packed.data());  // a first guess of the unpacked size
    packed.append(pdf.data() + begin, static_cast<qsizetype>(end - begin));
    joined += qUncompress(packed).toStdString() + "\n";
    at = end;
  }
  return joined;
}

// How many paths a PDF content stream paints (stroke and fill operators).
int PaintedPaths(const std::string& content) {
  static const std::set<std::string> kPainting{"S", "s", "f", "F", "f*", "B", "B*", "b", "b*"};
  std::istringstream tokens(content);
  int count = 0;
  for (std::string token; tokens >> token;) {
    count += kPainting.count(token) > 0 ? 1 : 0;
  }
  return count;
}

// Pixels other than white in the picture's rectangle.
int InkIn(const fs::path& png, const QRect& rect) {
  const QImage image(QString::fromStdString(png.string()));
  int ink = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      ink += image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    }
  }
  return ink;
}

std::string FileText(const fs::path& path) {
  QFile file(QString::fromStdString(path.string()));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The furniture library of the build in a "shipped" folder of its own, an empty user folder,
// and the queen bed's index and size as the library gives them.
class FigureExport : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir / "user");
    fs::create_directory(dir / "shipped");
    fs::copy_file(fs::path(PLANDERA_FIGURES_DIR) / "Furniture.fg", dir / "shipped" / "Furniture.fg");
    TMasterFigList list;
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(LoadFigureLibraries(list, Folders(), prompter));
    for (int i = 0; i < 24; ++i) {
      if (list.FigureName(kFurniture, i).rfind("Queen Bed", 0) == 0) {
        bedIndex = i;
        bedSize = *list.FigureSize(kFurniture, i);
      }
    }
    ASSERT_GE(bedIndex, 0);
  }

  TFigureFolders Folders() const { return {dir / "user", dir / "shipped"}; }
  // The bed's box on the exported picture.
  QRect BedBox() const {
    const int width = bedSize.Width / kZoom;
    const int height = bedSize.Height / kZoom;
    return {kCentre / kZoom - width / 2, kCentre / kZoom - height / 2, width, height};
  }

  // A plan with the given records, saved at the drawing area kZoom.
  fs::path Plan(const std::string& name, const std::vector<TPlnRec>& records) const {
    const fs::path path = dir / name;
    test::WriteFileBytes(path, test::PlanFileBytes(kZoom, kZoom * 2, records));
    return path;
  }
  fs::path BedPlan(const std::string& name = "Bedroom.pln") const {
    return Plan(name, {test::FigureRecord(kFurniture, bedIndex, kCentre, kCentre)});
  }

  // Runs the command line with figure folders that count how often they are asked for.
  int Run(const std::vector<std::string>& args, const TFigureFolders& folders) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCommandLine(args, out, err, [&](const std::optional<std::string>& dataRoot) {
      ++asked;
      askedRoot = dataRoot;
      return folders;
    });
    errText = err.str();
    EXPECT_EQ(out.str(), "");
    return code;
  }
  int Run(const std::vector<std::string>& args) { return Run(args, Folders()); }

  test::TempDir dir;
  int32_t bedIndex = -1;
  TFigSize bedSize;
  int asked = 0;
  std::optional<std::string> askedRoot;
  std::string errText;
};

TEST_F(FigureExport, PngDrawsTheFigureInsideItsBoxOnly) {
  const fs::path png = dir / "bed.png";
  ASSERT_EQ(Run({"--export-png", png.string(), BedPlan().string()}), 0) << errText;
  EXPECT_EQ(errText, "");
  // The box is centred on the insertion point, one pixel per inch at this zoom (a pixel of
  // rounding allowed around it).
  const QRect box = BedBox().adjusted(-1, -1, 1, 1);
  const QRect around(0, 0, 300, 300);
  const int inkInside = InkIn(png, box);
  EXPECT_GT(inkInside, box.width() + box.height());  // at least its outline's sides
  EXPECT_EQ(InkIn(png, around), inkInside);          // nothing outside the box
}

// Printed: the plan's extent is the figure's box, and the page paints it. With no libraries
// found the command says so and prints nothing of the figure.
TEST_F(FigureExport, PdfPrintsTheFigure) {
  const fs::path pdf = dir / "bed.pdf";
  ASSERT_EQ(Run({"--export-pdf", pdf.string(), BedPlan().string()}), 0) << errText;
  EXPECT_EQ(errText, "");
  const int painted = PaintedPaths(PdfStreams(FileText(pdf)));

  const fs::path bare = dir / "bare.pdf";
  ASSERT_EQ(Run({"--export-pdf", bare.string(), BedPlan().string()}, {dir / "user", dir / "none"}), 0);
  EXPECT_EQ(errText, "plandera: No Figures: no figure files (extension: .fg found\n");
  const int paintedWithout = PaintedPaths(PdfStreams(FileText(bare)));
  EXPECT_EQ(paintedWithout, 0);
  EXPECT_GT(painted, 4);  // more than a bare rectangle's sides
}

// In the DXF, the figure's entities cover its box, in inches; its bottom is the extent's.
TEST_F(FigureExport, DxfHoldsTheFiguresEntities) {
  const fs::path dxf = dir / "bed.dxf";
  ASSERT_EQ(Run({"--export-dxf", dxf.string(), BedPlan().string()}), 0) << errText;
  EXPECT_EQ(errText, "");
  test::DxfContents contents;
  ASSERT_TRUE(test::ReadDxf(dxf.string(), contents));
  const test::DxfBox box = test::LinesAndPolylinesBox(contents);
  EXPECT_NEAR(box.Width(), bedSize.Width / double{kZoom}, 1.0);
  EXPECT_NEAR(box.Height(), bedSize.Height / double{kZoom}, 1.0);
  EXPECT_NEAR(box.minX, (kCentre - bedSize.Width / 2) / double{kZoom}, 1.0);  // x as in the plan
  EXPECT_NEAR(box.minY, 0.0, 1.0);  // y up from the extent's bottom: the figure's
}

// The folders are asked for once per run and only when a plan holds a figure; --data-root
// reaches them.
TEST_F(FigureExport, LibrariesAreLookedForOnlyForPlansWithFigures) {
  const fs::path lines = Plan("Lines.pln", {test::LineRecord(320, 320, 3200, 320)});
  const fs::path bed = BedPlan();
  struct Case {
    std::vector<std::string> args;
    int asked;
  };
  const Case cases[] = {
      {{"--export-png", (dir / "a.png").string(), lines.string()}, 0},
      {{"--export-pdf", (dir / "a.pdf").string(), lines.string()}, 0},
      {{"--export-dxf", (dir / "a.dxf").string(), lines.string()}, 0},
      {{"--export", "--output-dir", dir.path().string(), lines.string(), bed.string(),
        BedPlan("Guest room.pln").string()},
       1},
      {{"--export-dxf", (dir / "b.dxf").string(), "--data-root", (dir / "root").string(), bed.string()}, 1},
  };
  for (const Case& c : cases) {
    asked = 0;
    askedRoot.reset();
    EXPECT_EQ(Run(c.args), 0) << c.args.front() << errText;
    EXPECT_EQ(asked, c.asked) << c.args.front() << " " << c.args.back();
  }
  EXPECT_EQ(askedRoot, (dir / "root").string());
  EXPECT_GT(InkIn(dir / "Guest room.png", BedBox()), 0)
      << "the second plan drew with the libraries loaded once";
}

}  // namespace
}  // namespace plandera
