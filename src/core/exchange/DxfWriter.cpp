/*
 * Turns recorded primitives into DXF text with the DL_Dxf library, writing through a
 * MemoryDxfWriter that formats each group into in-memory TextBlocks. EntityWriter converts each
 * primitive as it arrives, handling coordinates, colour indices, line types and text styles.
 * Finish then writes the tables and blocks, once every text face has its STYLE, then the tail, and
 * the header last so it can carry the next free handle. One MemoryDxfWriter is retargeted between
 * the four TextBlocks so its handle counter runs across all parts. The parts are emitted in file
 * order: header, tables, entities, tail.
 */
#include "core/exchange/DxfWriter.h"

#include <dl_dxf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "core/exchange/DxfColour.h"
#include "core/exchange/DxfNames.h"
#include "core/exchange/DxfReal.h"
#include "core/model/Windows1252.h"

namespace plandera {
namespace {

// Text kept in blocks of a megabyte: a file of many megabytes grows without being moved. The
// writer formats each group straight into the room at the end of the last block.
class TextBlocks {
 public:
  // Room for at least `size` more bytes at the end of the text; what is written there is kept
  // by Commit.
  char* Room(size_t size) {
    // A new block is started when none exists or the last lacks room. A request larger than a
    // megabyte gets a block of its own size. Room left unused in the previous block is abandoned.
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < size) {
      const size_t capacity = std::max(kBlockSize, size);
      // The bytes are left uninitialised; only each block's used prefix is ever read.
      blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), 0, capacity});
    }
    // Callers write into this room and call Commit before asking for room again.
    return blocks_.back().bytes.get() + blocks_.back().used;
  }
  // Keeps the bytes written into the room up to end.
  void Commit(const char* end) { blocks_.back().used = static_cast<size_t>(end - blocks_.back().bytes.get()); }
  // Stops at the first block the callback rejects, and answers false.
  bool WriteTo(const std::function<bool(std::string_view)>& write) const {
    return std::all_of(blocks_.begin(), blocks_.end(),
                       [&write](const Block& block) { return write({block.bytes.get(), block.used}); });
  }

 private:
  struct Block {
    std::unique_ptr<char[]> bytes;
    size_t used;
    size_t capacity;
  };
  static constexpr size_t kBlockSize = 1 << 20;
  std::vector<Block> blocks_;
};

// A DXF writer of the library's kind that keeps the file in memory, so the caller decides
// where the bytes go (an atomic file, or nowhere at all).
class MemoryDxfWriter final : public DL_WriterA {
 public:
  // The library's base writer is given an empty file name. The text goes to `out` through the
  // overrides below.
  MemoryDxfWriter(TextBlocks* out, DL_Codes::version dxfVersion) : DL_WriterA("", dxfVersion), out_(out) {}
  // Where the following groups go; one writer keeps one run of handles over every part.
  void SetTarget(TextBlocks* out) { out_ = out; }

  // Reals in plain decimals, as short as they read back exactly (FormatDxfReal).
  void dxfReal(int gc, double value) const override {
    // The reserved room covers the padded code line plus FormatDxfReal's at most 79 bytes and the
    // line end.
    char* const start = out_->Room(kCodeRoom + kDxfRealRoom);
    char* end = FormatDxfReal(Code(start, gc), value);
    *end++ = '\n';
    out_->Commit(end);
  }
  void dxfInt(int gc, int value) const override {
    char* const start = out_->Room(kCodeRoom + kIntRoom);
    char* end = Code(start, gc);
    // The limit leaves one byte for the line end; an int needs at most 11 characters.
    end = std::to_chars(end, end + kIntRoom - 1, value).ptr;
    *end++ = '\n';
    out_->Commit(end);
  }
  // Handles and the like in upper-case hexadecimal digits.
  void dxfHex(int gc, int value) const override {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char* const start = out_->Room(kCodeRoom + kIntRoom);
    char* end = Code(start, gc);
    std::array<char, 8> reversed{};
    size_t count = 0;
    auto bits = static_cast<unsigned>(value);
    // The digits come out lowest first and are copied back reversed. For example, 0x1A3 is
    // collected as "3A1" and written "1A3". Zero still gives "0", and a negative value is written
    // as its unsigned bits, at most eight digits.
    do {
      reversed[count++] = kDigits[bits & 0xF];
      bits >>= 4;
    } while (bits != 0);
    while (count > 0) {
      *end++ = reversed[--count];
    }
    *end++ = '\n';
    out_->Commit(end);
  }
  void dxfString(int gc, const char* value) const override { String(gc, value); }
  void dxfString(int gc, const std::string& value) const override { String(gc, value); }

 private:
  // The longest group code with its line end, and integer.
  static constexpr size_t kCodeRoom = 16;
  static constexpr size_t kIntRoom = 16;

  void String(int gc, std::string_view value) const {
    // The room is sized to this string, so a string of any length fits.
    char* const start = out_->Room(kCodeRoom + value.size() + 1);
    char* end = Code(start, gc);
    end = std::copy(value.begin(), value.end(), end);
    *end++ = '\n';
    out_->Commit(end);
  }
  // A group code right-aligned in three places, and its line end.
  static char* Code(char* at, int gc) {
    // For example, code 8 is written "  8", code 10 " 10" and code 100 "100", each followed by a
    // line end.
    if (gc >= 0 && gc < 10) {
      *at++ = ' ';
      *at++ = ' ';
    } else if (gc >= 10 && gc < 100) {
      *at++ = ' ';
    }
    at = std::to_chars(at, at + 12, gc).ptr;
    *at++ = '\n';
    return at;
  }
  TextBlocks* out_;
};

struct DxfPoint {
  double x = 0;
  double y = 0;
  // Exact comparison, used by std::unique and the closing-point checks to drop repeated points.
  friend bool operator==(const DxfPoint&, const DxfPoint&) = default;
};

// Cell height to cap height, and cell top to cap top, of the usual faces (Arial's metrics):
// DXF text heights are cap heights and "top" aligns the capitals' tops.
constexpr double kCapHeightOfCell = 0.641;
constexpr double kCapTopBelowCell = 0.169;
// Points a Bezier segment and a full ellipse become.
constexpr int kBezierSteps = 16;
// Points per full turn. OvalPoints scales this by the sweep, with a minimum of four steps.
constexpr int kEllipseSteps = 72;

struct LineType {
  const char* name;
  const char* description;
  // WriteLineTypes scales these by UnitsPerScreenPixel / UnitsPerDxfUnit. In non-metric mode both
  // equal units per inch, so one pixel is one DXF unit and DASH's pattern is 18 on, 6 off, 24
  // long.
  std::vector<double> screenPixels;  // dash > 0, gap < 0, in screen pixels
};

// The screen's pen styles: dash 18 on 6 off, dot 3/3, dash-dot 9 6 3 6, dash-dot-dot 9 3 3 3 3 3.
const std::array<LineType, 4>& StyledLineTypes() {
  static const std::array<LineType, 4> types = {{
      {"DASH", "Dash __ __ __", {18, -6}},
      {"DOT", "Dot . . . .", {3, -3}},
      {"DASHDOT", "Dash dot __ . __ .", {9, -6, 3, -6}},
      {"DASHDOTDOT", "Dash dot dot __ . . __", {9, -3, 3, -3, 3, -3}},
  }};
  return types;
}

// The names match the LTYPE entries that WriteLineTypes writes. Any other pen style is drawn as
// CONTINUOUS.
std::string LineTypeOf(TPenStyle style) {
  switch (style) {
    case psDash:
      return "DASH";
    case psDot:
      return "DOT";
    case psDashDot:
      return "DASHDOT";
    case psDashDotDot:
      return "DASHDOTDOT";
    default:
      return "CONTINUOUS";
  }
}

bool PenDraws(const RecordedPrimitive& p) {
  // A pen draws unless its style is clear or its mode is no-op.
  return p.pen.style != psClear && p.pen.mode != pmNop;
}

bool SolidBrush(const RecordedPrimitive& p) {
  // Only a plain solid brush, without a pattern, becomes a hatch.
  return p.brush.style == bsSolid && !p.brush.pattern;
}

bool BrushFills(const RecordedPrimitive& p) {
  // Any brush style other than clear, or any pattern, counts as a fill.
  return p.brush.style != bsClear || p.brush.pattern;
}

// Writes one primitive at a time as DXF entities. Write sets layer_ and primitive_, which every
// helper below reads. The colour-index cache and the style table grow across calls, and
// WriteTables reads the style table after all entities are written.
class EntityWriter {
 public:
  EntityWriter(const TDxfLayout& layout, TDxfVersion version, DL_Dxf& dxf, DL_WriterA& dw)
      : layout_(layout),
        r12_(version == TDxfVersion::R12),
        dxf_(dxf),
        dw_(dw),
        scale_(1.0 / std::max(layout.UnitsPerDxfUnit, 1)) {
    // "Standard" is style 0 and has no face of its own, so styleFaces_[i] belongs to styleNames_[i
    // + 1].
    styleNames_.push_back("Standard");
  }

  // The STYLE names in the order they were first used ("Standard" first), with the face of each.
  const std::vector<std::string>& styleNames() const { return styleNames_; }
  const std::vector<std::string>& styleFaces() const { return styleFaces_; }

  void Write(const RecordedPrimitive& p, const std::string& layer) {
    // A pointer to the caller's layer name is kept; it must stay alive while this primitive is
    // written.
    layer_ = &layer;
    primitive_ = &p;
    switch (p.kind) {
      case PrimitiveKind::Line:
        // A line is written only with exactly two points; any other count writes nothing.
        if (PenDraws(p) && p.points.size() == 2) {
          Line(At(p.points[0]), At(p.points[1]));
        }
        break;
      case PrimitiveKind::Polyline:
        if (PenDraws(p)) {
          Polyline(Points(p.points), false, PenAttributes());
        }
        break;
      case PrimitiveKind::Polygon:
        Shape(Points(p.points));
        break;
      case PrimitiveKind::Rectangle:
        Shape(Corners(p.rect));
        break;
      case PrimitiveKind::Ellipse:
        EllipseShape(p);
        break;
      case PrimitiveKind::Arc:
      case PrimitiveKind::Pie:
        if (PenDraws(p)) {
          ArcShape(p);
        }
        break;
      case PrimitiveKind::Bezier:
        if (PenDraws(p)) {
          Polyline(Flattened(p.points), false, PenAttributes());
        }
        break;
      case PrimitiveKind::FloodFill:
        // A flood fill has only its solid colour to give, so it becomes a hatch in DXF 2000 and is
        // dropped in R12.
        if (SolidBrush(p) && !r12_) {
          Hatch(Points(p.outline), BrushColour());
        }
        break;
      case PrimitiveKind::FillRect:
        if (BrushFills(p)) {
          Fill(Corners(p.rect), false);
        }
        break;
      case PrimitiveKind::Text:
        Text(p);
        break;
      case PrimitiveKind::Picture:
        // A picture is written as a closed rectangle in the pen's colour and style; its content is
        // not exported.
        if (!p.rect.IsEmpty()) {
          Polyline(Corners(p.rect), true, Attributes(p.pen.color, p.pen.style));
        }
        break;
      case PrimitiveKind::CopyRect:
      case PrimitiveKind::ClipPolygon:
      case PrimitiveKind::RemoveClip:
        break;
    }
  }

 private:
  // Logical coordinates go through the window and viewport origins, then y is flipped against the
  // extent's bottom and scaled. For example, with zero origins, Bottom 3200 and scale 1/32, y 3200
  // maps to 0 and y 0 maps to 100.
  DxfPoint At(PixelPoint logical) const {
    const RecordedPrimitive& p = *primitive_;
    const double x = static_cast<double>(logical.x) - p.windowOrigin.x + p.viewportOrigin.x;
    const double y = static_cast<double>(logical.y) - p.windowOrigin.y + p.viewportOrigin.y;
    return {x * scale_, (static_cast<double>(layout_.Bottom) - y) * scale_};
  }
  std::vector<DxfPoint> Points(const std::vector<PixelPoint>& points) const {
    std::vector<DxfPoint> out;
    out.reserve(points.size());
    for (const PixelPoint& point : points) {
      out.push_back(At(point));
    }
    return out;
  }
  std::vector<DxfPoint> Corners(const PixelRect& r) const {
    // The corners run from top left, clockwise as seen on screen.
    return {At({r.left, r.top}), At({r.right, r.top}), At({r.right, r.bottom}), At({r.left, r.bottom})};
  }
  std::vector<DxfPoint> Flattened(const std::vector<PixelPoint>& control) const {
    std::vector<DxfPoint> out;
    // A Bézier needs 3n + 1 control points; otherwise the result is empty and Polyline writes
    // nothing. For example, 7 points make 2 segments and 1 + 2 × 16 = 33 points.
    if (control.size() < 4 || (control.size() - 1) % 3 != 0) {
      return out;
    }
    const std::vector<DxfPoint> c = Points(control);
    out.push_back(c[0]);
    for (size_t s = 0; s + 3 < c.size(); s += 3) {
      for (int i = 1; i <= kBezierSteps; ++i) {
        const double t = static_cast<double>(i) / kBezierSteps;
        const double u = 1 - t;
        // These are the cubic Bernstein weights. At t = 1 only e is non-zero, so each segment ends
        // exactly on its last control point.
        const double a = u * u * u;
        const double b = 3 * u * u * t;
        const double d = 3 * u * t * t;
        const double e = t * t * t;
        out.push_back({a * c[s].x + b * c[s + 1].x + d * c[s + 2].x + e * c[s + 3].x,
                       a * c[s].y + b * c[s + 1].y + d * c[s + 2].y + e * c[s + 3].y});
      }
    }
    return out;
  }

  int Aci(ColorRef colour) {
    // Only the low 24 bits key the cache, so colours that differ only in the top byte share one
    // NearestAci result.
    colour &= 0xFFFFFF;
    const auto it = aci_.find(colour);
    if (it != aci_.end()) {
      return it->second;
    }
    return aci_[colour] = NearestAci(colour);
  }
  DL_Attributes Attributes(ColorRef colour, TPenStyle style) {
    colour &= 0xFFFFFF;
    // The drawing colour stays an index only, so black lines follow the viewer's background.
    const int trueColour =
        colour == kBlack ? -1
                         : static_cast<int>((RedOf(colour) << 16) | (GreenOf(colour) << 8) | BlueOf(colour));
    return DL_Attributes(*layer_, Aci(colour), trueColour, -1, LineTypeOf(style));
  }
  DL_Attributes PenAttributes() { return Attributes(primitive_->pen.color, primitive_->pen.style); }
  ColorRef BrushColour() const { return primitive_->brush.color; }

  void Line(DxfPoint a, DxfPoint b) {
    dxf_.writeLine(dw_, DL_LineData(a.x, a.y, 0, b.x, b.y, 0), PenAttributes());
  }

  void Polyline(std::vector<DxfPoint> points, bool closed, const DL_Attributes& attributes) {
    // Consecutive repeats are removed first. A closed outline also drops a last point equal to the
    // first.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (closed && points.size() > 2 && points.front() == points.back()) {
      points.pop_back();
    }
    if (points.size() < 2) {
      return;
    }
    // An open run of two points becomes a LINE. For example, {A, A, B} open is written as the line
    // A–B.
    if (points.size() == 2 && !closed) {
      dxf_.writeLine(dw_, DL_LineData(points[0].x, points[0].y, 0, points[1].x, points[1].y, 0), attributes);
      return;
    }
    // The flag value 1 marks the polyline closed.
    dxf_.writePolyline(dw_, DL_PolylineData(static_cast<int>(points.size()), 0, 0, closed ? 1 : 0),
                       attributes);
    for (const DxfPoint& point : points) {
      dxf_.writeVertex(dw_, DL_VertexData(point.x, point.y, 0, 0));
    }
    dxf_.writePolylineEnd(dw_);
  }

  // A closed outline with its fill: a solid fill as a hatch (R12: its outline), other fills
  // as the outline; the pen's outline over it.
  void Shape(const std::vector<DxfPoint>& outline) {
    const RecordedPrimitive& p = *primitive_;
    if (BrushFills(p)) {
      Fill(outline, PenDraws(p));
    }
    if (PenDraws(p)) {
      Polyline(outline, true, PenAttributes());
    }
  }

  void Fill(const std::vector<DxfPoint>& outline, bool outlined) {
    const RecordedPrimitive& p = *primitive_;
    // A solid brush outside R12 becomes a hatch. Any other fill becomes an outline in the brush
    // colour, unless the pen's outline is about to be drawn over it anyway.
    if (SolidBrush(p) && !r12_) {
      Hatch(outline, p.brush.color);
    } else if (!outlined) {
      Polyline(outline, true, Attributes(p.brush.color, psSolid));
    }
  }

  void Hatch(std::vector<DxfPoint> loop, ColorRef colour) {
    // Shoelace sum: twice the signed area. Only a zero or non-finite sum matters, so either
    // winding is accepted, and collinear loops are skipped.
    loop.erase(std::unique(loop.begin(), loop.end()), loop.end());
    if (loop.size() > 2 && loop.front() == loop.back()) {
      loop.pop_back();
    }
    double area = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
      const DxfPoint& a = loop[i];
      const DxfPoint& b = loop[(i + 1) % loop.size()];
      area += a.x * b.y - b.x * a.y;
    }
    if (loop.size() < 3 || area == 0.0 || !std::isfinite(area)) {
      return;
    }
    const DL_Attributes attributes = Attributes(colour, psSolid);
    // One solid loop: the hatch header, the loop start, one line edge per side with the last edge
    // closing back to the first, the loop end and the hatch end.
    const DL_HatchData data(1, true, 1.0, 0.0, "SOLID");
    dxf_.writeHatch1(dw_, data, attributes);
    const DL_HatchLoopData hatchLoop(static_cast<int>(loop.size()));
    dxf_.writeHatchLoop1(dw_, hatchLoop);
    for (size_t i = 0; i < loop.size(); ++i) {
      const DxfPoint& a = loop[i];
      const DxfPoint& b = loop[(i + 1) % loop.size()];
      dxf_.writeHatchEdge(dw_, DL_HatchEdgeData(a.x, a.y, b.x, b.y));
    }
    dxf_.writeHatchLoop2(dw_, hatchLoop);
    dxf_.writeHatch2(dw_, data, attributes);
  }

  // The centre and semi-axes of a surface box, in DXF units.
  struct Oval {
    DxfPoint centre;
    double a = 0;  // along x
    double b = 0;  // along y
  };
  // Absolute values make the semi-axes positive however the y flip orders the box's corners.
  Oval OvalOf(const PixelRect& box) const {
    const DxfPoint topLeft = At({box.left, box.top});
    const DxfPoint bottomRight = At({box.right, box.bottom});
    return {{(topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2},
            std::abs(bottomRight.x - topLeft.x) / 2,
            std::abs(bottomRight.y - topLeft.y) / 2};
  }
  // Parametric angle: it is the true polar angle only when the axes are equal.
  static DxfPoint OnOval(const Oval& o, double degrees) {
    const double t = degrees * std::numbers::pi / 180.0;
    return {o.centre.x + o.a * std::cos(t), o.centre.y + o.b * std::sin(t)};
  }
  static std::vector<DxfPoint> OvalPoints(const Oval& o, double start, double sweep) {
    // For example, a 90° sweep takes ceil(72 × 90 / 360) = 18 steps, while a 10° sweep takes the
    // minimum of 4. Steps + 1 points are returned.
    const int steps = std::max(4, static_cast<int>(std::ceil(kEllipseSteps * sweep / 360.0)));
    std::vector<DxfPoint> points;
    for (int i = 0; i <= steps; ++i) {
      points.push_back(OnOval(o, start + sweep * i / steps));
    }
    return points;
  }

  void EllipseShape(const RecordedPrimitive& p) {
    const Oval o = OvalOf(p.rect);
    if (o.a <= 0 || o.b <= 0) {
      return;
    }
    if (BrushFills(p)) {
      std::vector<DxfPoint> outline = OvalPoints(o, 0, 360);
      // The full turn repeats its first point at the end, so that point is dropped before the loop
      // is filled.
      outline.pop_back();
      Fill(outline, PenDraws(p));
    }
    if (PenDraws(p)) {
      Curve(o, 0, 360);
    }
  }

  void ArcShape(const RecordedPrimitive& p) {
    const Oval o = OvalOf(p.rect);
    // The !(…> 0) form also rejects a NaN sweep.
    if (o.a <= 0 || o.b <= 0 || !(p.sweepDegrees > 0)) {
      return;
    }
    const double sweep = std::min(p.sweepDegrees, 360.0);
    Curve(o, p.startDegrees, sweep);
    // Radii close a pie only when the sweep is short of a full turn.
    if (p.kind == PrimitiveKind::Pie && sweep < 360.0) {
      Line(o.centre, OnOval(o, p.startDegrees));
      Line(o.centre, OnOval(o, p.startDegrees + sweep));
    }
  }

  // An arc of the oval counter-clockwise from `start` over `sweep` parametric degrees (the
  // screen's counter-clockwise stays counter-clockwise once y points up).
  void Curve(const Oval& o, double start, double sweep) {
    const bool whole = sweep >= 360.0;
    // Equal axes give a CIRCLE or an ARC, with the arc's start and end angles in degrees.
    if (o.a == o.b) {
      if (whole) {
        dxf_.writeCircle(dw_, DL_CircleData(o.centre.x, o.centre.y, 0, o.a), PenAttributes());
      } else {
        dxf_.writeArc(dw_, DL_ArcData(o.centre.x, o.centre.y, 0, o.a, start, start + sweep), PenAttributes());
      }
      return;
    }
    // R12 has no ELLIPSE entity, so the oval is written as a polyline, closed when whole.
    if (r12_) {
      std::vector<DxfPoint> points = OvalPoints(o, start, sweep);
      if (whole) {
        points.pop_back();
      }
      Polyline(points, whole, PenAttributes());
      return;
    }
    // The major axis carries parameter 0: along x, or along y with the parameters turned back
    // a quarter.
    const bool alongX = o.a >= o.b;
    const double offset = alongX ? 0.0 : -90.0;
    const double first = whole ? 0.0 : (start + offset) * std::numbers::pi / 180.0;
    const double last = whole ? 2 * std::numbers::pi : (start + sweep + offset) * std::numbers::pi / 180.0;
    // For example, a = 1 and b = 3 give a major axis of (0, 3), a ratio of 1/3, and start
    // parameter 90° becomes 0 rad, since parameter 0 now lies at the top of the oval.
    const DL_EllipseData data(o.centre.x, o.centre.y, 0, alongX ? o.a : 0.0, alongX ? 0.0 : o.b, 0,
                              alongX ? o.b / o.a : o.a / o.b, first, last);
    dxf_.writeEllipse(dw_, data, PenAttributes());
  }

  void Text(const RecordedPrimitive& p) {
    std::string bytes = EncodeWindows1252(p.text);
    for (char& c : bytes) {
      // Control bytes become spaces. A text that is then blank, or has no position, writes
      // nothing.
      if (static_cast<unsigned char>(c) < 0x20) {
        c = ' ';
      }
    }
    if (bytes.find_first_not_of(' ') == std::string::npos || p.points.empty()) {
      return;
    }
    // For example, font height -320 at scale 1/32 gives a cell of 10 and a cap height of 6.41.
    const double cell = std::abs(static_cast<double>(p.font.height)) * scale_;
    const double height = cell * kCapHeightOfCell;
    if (!(height > 0)) {
      return;
    }
    // Escapement is in tenths of a degree, taken modulo a full turn.
    const double degrees = static_cast<double>(p.font.escapement % 3600) / 10.0;
    const double radians = degrees * std::numbers::pi / 180.0;
    const DxfPoint cellTop = At(p.points[0]);
    const double down = cell * kCapTopBelowCell;
    // The anchor moves from the cell's top down to the capitals' top, along the text's own down
    // direction. At 0° with a cell of 10, that is 1.69 straight down.
    const DxfPoint anchor{cellTop.x + down * std::sin(radians), cellTop.y - down * std::cos(radians)};
    const std::string& styleName = StyleOf(p.font.name);
    // Left (0) and top (3): the second point is the anchor; the first is written alike.
    const DL_TextData data(anchor.x, anchor.y, 0, anchor.x, anchor.y, 0, height, 1.0, 0, 0, 3, bytes,
                           styleName, radians);
    dxf_.writeText(dw_, data, Attributes(p.font.color, psSolid));
  }

  // The STYLE of a face: made the first time the face is used, its name unique without
  // regard to case.
  const std::string& StyleOf(const std::string& face) {
    // Styles are keyed by the face as given. The returned reference is used before any later
    // push_back can move the vector's strings.
    const auto known = styleOfFace_.find(face);
    if (known != styleOfFace_.end()) {
      return styleNames_[known->second];
    }
    const std::string safe = DxfSafeName(EncodeWindows1252(face));
    std::string name = safe;
    // Names are also checked against "Standard". For example, a face "standard" becomes the style
    // "standard_2".
    for (int n = 2; std::any_of(styleNames_.begin(), styleNames_.end(),
                                [&](const std::string& taken) { return SameTextWindows1252(taken, name); });
         ++n) {
      name = safe + "_" + std::to_string(n);
    }
    // The current size is the index the new name takes, and styleFaces_ stays one behind.
    styleOfFace_[face] = styleNames_.size();
    styleNames_.push_back(name);
    styleFaces_.push_back(face);
    return styleNames_.back();
  }

  const TDxfLayout& layout_;
  bool r12_;
  DL_Dxf& dxf_;
  DL_WriterA& dw_;
  std::unordered_map<std::string, size_t> styleOfFace_;
  std::vector<std::string> styleNames_;
  std::vector<std::string> styleFaces_;  // beside styleNames_ from its second entry
  double scale_;
  const std::string* layer_ = nullptr;
  const RecordedPrimitive* primitive_ = nullptr;
  std::unordered_map<ColorRef, int> aci_;
};

// The header: the version, the next free handle, the extents, the code page and the units.
void WriteHeader(DL_WriterA& dw, const TDxfLayout& layout, TDxfVersion version, unsigned long handleSeed) {
  // The extents follow At: the plan's bottom is y 0, and its top is y (Bottom - Top) × scale.
  dw.sectionHeader();
  dw.dxfString(9, "$ACADVER");
  dw.dxfString(1, version == TDxfVersion::R12 ? "AC1009" : "AC1015");
  if (version == TDxfVersion::Dxf2000) {
    dw.dxfString(9, "$HANDSEED");
    // $HANDSEED is written only for DXF 2000.
    dw.dxfHex(5, static_cast<int>(handleSeed));
  }
  const double scale = 1.0 / std::max(layout.UnitsPerDxfUnit, 1);
  const double height = static_cast<double>(layout.Bottom - layout.Top) * scale;
  dw.dxfString(9, "$EXTMIN");
  dw.dxfReal(10, static_cast<double>(layout.Left) * scale);
  dw.dxfReal(20, 0.0);
  dw.dxfReal(30, 0.0);
  dw.dxfString(9, "$EXTMAX");
  dw.dxfReal(10, static_cast<double>(layout.Right) * scale);
  dw.dxfReal(20, height);
  dw.dxfReal(30, 0.0);
  dw.dxfString(9, "$DWGCODEPAGE");
  dw.dxfString(3, "ANSI_1252");
  if (version == TDxfVersion::Dxf2000) {
    dw.dxfString(9, "$INSUNITS");
    // $INSUNITS 4 means millimetres and 1 means inches; $MEASUREMENT 1 is metric and 0 imperial.
    dw.dxfInt(70, layout.Metric ? 4 : 1);
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, layout.Metric ? 1 : 0);
  }
  dw.sectionEnd();
}

void WriteLineTypes(DL_Dxf& dxf, DL_WriterA& dw, const TDxfLayout& layout) {
  const auto& styled = StyledLineTypes();
  // The declared count, three fixed entries plus the four styled ones, matches the entries written
  // below.
  dw.tableLinetypes(3 + static_cast<int>(styled.size()));
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  const double pixel = static_cast<double>(layout.UnitsPerScreenPixel) / std::max(layout.UnitsPerDxfUnit, 1);
  for (const LineType& type : styled) {
    std::vector<double> pattern;
    double length = 0;
    for (const double step : type.screenPixels) {
      pattern.push_back(step * pixel);
      // The pattern length is the sum of absolute steps. For example, DASHDOT is 9 + 6 + 3 + 6 =
      // 24 pixels.
      length += std::abs(step * pixel);
    }
    dxf.writeLinetype(dw, DL_LinetypeData(type.name, type.description, 0, static_cast<int>(pattern.size()),
                                          length, pattern.data()));
  }
  dw.tableEnd();
}

void WriteLayers(DL_Dxf& dxf, DL_WriterA& dw, const std::vector<std::string>& names) {
  // Layer "0" is added unless a name is exactly "0", and the table's count includes it.
  const bool hasZero = std::find(names.begin(), names.end(), "0") != names.end();
  dw.tableLayers(static_cast<int>(names.size()) + (hasZero ? 0 : 1));
  const DL_Attributes plain(std::string(), kAciForeground, 0, "CONTINUOUS", 1.0);
  if (!hasZero) {
    dxf.writeLayer(dw, DL_LayerData("0", 0), plain);
  }
  for (const std::string& name : names) {
    dxf.writeLayer(dw, DL_LayerData(name, 0), plain);
  }
  dw.tableEnd();
}

void WriteStyles(DL_Dxf& dxf, DL_WriterA& dw, const std::vector<std::string>& styleNames,
                 const std::vector<std::string>& faces) {
  dw.tableStyle(static_cast<int>(styleNames.size()));
  // Style 0, "Standard", always uses arial.ttf. Each face i then becomes styleNames[i + 1].
  dxf.writeStyle(dw, DL_StyleData(styleNames[0], 0, 0.0, 1.0, 0.0, 0, 2.5, "arial.ttf", ""));
  for (size_t i = 0; i < faces.size(); ++i) {
    // The file name is the face in lower case plus ".ttf". For example, "Times New Roman" becomes
    // "times new roman.ttf".
    std::string file = EncodeWindows1252(faces[i]) + ".ttf";
    for (char& c : file) {
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    dxf.writeStyle(dw, DL_StyleData(styleNames[i + 1], 0, 0.0, 1.0, 0.0, 0, 2.5, file, ""));
  }
  dw.tableEnd();
}

}  // namespace

// Members are initialised in declaration order. dxf and entities are built before dw, and dw
// before writer, which takes references to both.
struct TDxfFileBuilder::Impl {
  Impl(const TDxfLayout& layoutIn, TDxfVersion versionIn)
      : layout(layoutIn),
        version(versionIn),
        dw(&entities, versionIn == TDxfVersion::R12 ? DL_Codes::AC1009 : DL_Codes::AC1015),
        writer(layout, version, dxf, dw) {
    // The library keeps the version it writes for in its own member, which only opening a
    // file through it sets: it opens the null device and the writer it makes is dropped.
    delete dxf.out("/dev/null", version == TDxfVersion::R12 ? DL_Codes::AC1009 : DL_Codes::AC1015);
    // Layer names are encoded, made safe and made unique in the same order, so a dxfLayer index
    // picks the same layer in both lists.
    std::vector<std::string> names;
    for (const std::string& name : layout.LayerNames) {
      names.push_back(EncodeWindows1252(name));
    }
    layerNames = UniqueDxfNames(names);
  }

  // Tables and blocks, written after the entities so that the style table knows every face.
  void WriteTables() {
    // The tables go into their own blocks, while the entities are already written. The function
    // ends by opening the ENTITIES section, so the entity text follows it directly in the output.
    dw.SetTarget(&tables);
    dw.sectionTables();
    dxf.writeVPort(dw);
    WriteLineTypes(dxf, dw, layout);
    WriteLayers(dxf, dw, layerNames);
    WriteStyles(dxf, dw, writer.styleNames(), writer.styleFaces());
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
    dw.sectionBlocks();
    // Three empty block definitions are written for the model and paper spaces.
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
      dxf.writeBlock(dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
      dxf.writeEndBlock(dw, block);
    }
    dw.sectionEnd();
    dw.sectionEntities();
  }

  void WriteTail() {
    dw.SetTarget(&tail);
    // Closes the ENTITIES section, then writes the objects section and the end-of-file marker.
    dw.sectionEnd();
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
  }

  const TDxfLayout& layout;
  TDxfVersion version;
  DL_Dxf dxf;
  TextBlocks header;
  TextBlocks tables;
  TextBlocks entities;
  TextBlocks tail;
  MemoryDxfWriter dw;
  EntityWriter writer;
  std::vector<std::string> layerNames;
};

TDxfFileBuilder::TDxfFileBuilder(const TDxfLayout& layout, TDxfVersion version)
    : impl_(std::make_unique<Impl>(layout, version)) {}

TDxfFileBuilder::~TDxfFileBuilder() = default;

void TDxfFileBuilder::Add(int dxfLayer, const RecordedPrimitive& primitive) {
  // An index outside the layer list, such as -1, is dropped without writing anything.
  if (dxfLayer >= 0 && dxfLayer < static_cast<int>(impl_->layerNames.size())) {
    impl_->writer.Write(primitive, impl_->layerNames[static_cast<size_t>(dxfLayer)]);
  }
}

// Expects every Add before it is called. Each part's text is passed to `write` block by block.
bool TDxfFileBuilder::Finish(const std::function<bool(std::string_view)>& write) {
  Impl& f = *impl_;
  f.WriteTables();
  f.WriteTail();
  // The header last: the next free handle is known once everything else has its handles.
  f.dw.SetTarget(&f.header);
  // Taken after the tables and tail, so the seed exceeds every handle already written.
  WriteHeader(f.dw, f.layout, f.version, f.dw.getNextHandle());
  // && stops at the first part whose write fails, and Finish answers false.
  return f.header.WriteTo(write) && f.tables.WriteTo(write) && f.entities.WriteTo(write) &&
         f.tail.WriteTo(write);
}

}  // namespace plandera
