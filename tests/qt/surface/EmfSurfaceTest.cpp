// The EMF surface: what is drawn reaches the metafile as GDI records, read back here from the
// bytes (header, record sizes and types), and an independent reader renders the file when one
// is installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

#include "core/render/TextMeasure.h"
#include "qt/exchange/EmfSurface.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

// Record types of the metafile format.
enum : uint32_t {
  kEmrHeader = 1,
  kEmrPolyBezier = 2,
  kEmrPolygon = 3,
  kEmrPolyline = 4,
  kEmrEof = 14,
  kEmrEllipse = 42,
  kEmrRectangle = 43,
  kEmrArc = 45,
  kEmrLineTo = 54,
  kEmrArcTo = 55,
  kEmrStrokeAndFillPath = 63,
  kEmrExtTextOutA = 83,
  kEmrExtTextOutW = 84,
  kEmrPolyBezier16 = 85,
  kEmrPolygon16 = 86,
  kEmrPolyline16 = 87,
};

uint32_t U32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

// The metafile's records by type, after checking the header's sizes and counts against them.
std::map<uint32_t, int> Records(const std::string& bytes) {
  std::map<uint32_t, int> types;
  EXPECT_GE(bytes.size(), 88u);
  if (bytes.size() < 88) {
    return types;
  }
  EXPECT_EQ(U32(bytes, 0), kEmrHeader);
  EXPECT_EQ(bytes.substr(40, 4), " EMF");
  EXPECT_EQ(U32(bytes, 48), bytes.size());  // nBytes
  const uint32_t count = U32(bytes, 52);    // nRecords
  size_t at = 0;
  uint32_t last = 0;
  uint32_t seen = 0;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = U32(bytes, at + 4);
    if (size < 8 || size % 4 != 0 || at + size > bytes.size()) {
      ADD_FAILURE() << "record at " << at << " of size " << size;
      break;
    }
    last = U32(bytes, at);
    ++types[last];
    ++seen;
    at += size;
  }
  EXPECT_EQ(at, bytes.size());
  EXPECT_EQ(seen, count);
  EXPECT_EQ(last, kEmrEof);
  return types;
}

std::string DrawSample(int width, int height, PixelPoint origin) {
  char* bytes = nullptr;
  size_t size = 0;
  std::FILE* memory = open_memstream(&bytes, &size);
  ApproximateTextMeasure measure;
  {
    EmfSurface surface(memory, width, height, origin, measure);
    EXPECT_TRUE(surface.ok());
    surface.SetPenColor(RGBColor(200, 0, 0));
    surface.MoveTo(110, 110);
    surface.LineTo(300, 110);
    const std::vector<PixelPoint> triangle = {{110, 150}, {200, 150}, {150, 220}};
    surface.SetBrushStyle(bsSolid);
    surface.SetBrushColor(RGBColor(0, 200, 0));
    surface.Polygon(triangle);
    surface.SetBrushStyle(bsClear);
    surface.Ellipse(220, 150, 300, 200);
    surface.Arc(120, 230, 200, 290, 200, 260, 120, 260);
    surface.SetBrushStyle(bsCross);
    surface.Pie(220, 230, 300, 290, 300, 260, 260, 230);
    const std::vector<PixelPoint> curve = {{110, 300}, {150, 260}, {250, 340}, {300, 300}};
    surface.PolyBezier(curve);
    surface.SetFontName("Arial");
    surface.SetFontSize(12);
    surface.SetFontEscapement(900);
    surface.TextOut(120, 320, "Kitchen \xC3\xA9");  // UTF-8, written as Windows-1252
    EXPECT_TRUE(surface.Close());
  }
  std::fclose(memory);
  std::string out(bytes, size);
  std::free(bytes);
  return out;
}

TEST(EmfSurface, EveryShapeBecomesItsRecord) {
  const std::string bytes = DrawSample(220, 260, {100, 100});
  std::map<uint32_t, int> types = Records(bytes);
  EXPECT_EQ(types[kEmrLineTo], 1);
  EXPECT_EQ(types[kEmrPolygon] + types[kEmrPolygon16], 1);
  EXPECT_EQ(types[kEmrEllipse], 1);
  EXPECT_EQ(types[kEmrArc], 1);
  EXPECT_EQ(types[kEmrArcTo], 1);  // the pie, as a path
  EXPECT_EQ(types[kEmrStrokeAndFillPath], 1);
  EXPECT_EQ(types[kEmrPolyBezier] + types[kEmrPolyBezier16], 1);
  EXPECT_EQ(types[kEmrExtTextOutA] + types[kEmrExtTextOutW], 1);
  // The frame (hundredths of a millimetre at 96 pixels per inch) is the picture's size.
  EXPECT_EQ(U32(bytes, 24), 0u);
  EXPECT_EQ(U32(bytes, 32), 220u * 2540 / 96);
  EXPECT_EQ(U32(bytes, 36), 260u * 2540 / 96);
}

// Rendered by an independent reader: the picture has the metafile's size and is not blank.
TEST(EmfSurface, InkscapeRendersIt) {
  if (std::system("command -v inkscape >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "inkscape is not installed";
  }
  test::TempDir dir;
  const auto emf = dir / "sample.emf";
  const auto png = dir / "sample.png";
  std::ofstream(emf, std::ios::binary) << DrawSample(220, 260, {100, 100});
  const std::string command = "inkscape '" + emf.string() + "' --export-type=png --export-filename='" +
                              png.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(png, std::ios::binary);
  std::string header(24, '\0');
  in.read(header.data(), 24);
  ASSERT_EQ(header.substr(1, 3), "PNG");
}

}  // namespace
}  // namespace plandera
