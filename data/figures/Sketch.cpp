/*
 * Turns drawing calls into plan records held in records_, in call order, until Take hands them
 * over. Each shape starts from Common's shared line, layer and no-fill settings and converts its
 * coordinates through U. Lines and Arrow push one line record per segment, and RoundedRect pushes
 * one polygon. Polygon, rectangle and arc records keep BegPt as an absolute position and their
 * Points relative to it.
 */
#include "Sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/model/ElementTypes.h"

namespace plandera::figures {
namespace {

// Texts in figures keep the box they are drawn in (the extent is not measured again).
constexpr int32_t kTextExtentMeasured = -10000;
constexpr int32_t kWhiteFill = 1;
constexpr int32_t kNoFill = -1;

double Rad(double deg) {
  return deg * std::numbers::pi / 180.0;
}

}  // namespace

// Rounds to the nearest plan unit: with unit 32, 1.5 inches gives 48 and 0.01 inch gives 0.
int32_t Sketch::U(double v) const {
  return static_cast<int32_t>(std::lround(v * unit_));
}

TPlnRec Sketch::Common(uint8_t task) const {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = 1;
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.ln.color = 0;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetBytes(layer_);
  rec.Fill.Index = kNoFill;
  return rec;
}

// Keeps at most kMaxPoints vertices and drops the rest. With unit 32, the vertices (1,1), (15,1),
// (13,7) give BegPt (32,32), points (0,0), (448,0), (384,192), and EndPt (416,224), which is the
// last kept vertex.
void Sketch::PolygonRecord(uint8_t task, const std::vector<P>& vertices, int32_t fill) {
  TPlnRec rec = Common(task);
  const size_t count = std::min<size_t>(vertices.size(), kMaxPoints);
  rec.BegPt = {U(vertices[0].x), U(vertices[0].y)};
  for (size_t i = 0; i < count; ++i) {
    rec.Points.pts[i] = {U(vertices[i].x) - rec.BegPt.X, U(vertices[i].y) - rec.BegPt.Y};
  }
  rec.Points.numpts = static_cast<uint8_t>(count);
  rec.EndPt = {U(vertices[count - 1].x), U(vertices[count - 1].y)};
  rec.Fill.Index = fill;
  records_.push_back(rec);
}

void Sketch::Floor(const std::vector<P>& outline) {
  PolygonRecord(dtFillPoly, outline, kWhiteFill);
}

void Sketch::FloorRect(double x, double y, double w, double h) {
  Floor({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Sketch::FloorEllipse(double cx, double cy, double rx, double ry) {
  Ellipse(cx, cy, rx, ry);
  // Ellipse pushes exactly one record, so back() is the oval it just made.
  records_.back().Fill.Index = kWhiteFill;
}

void Sketch::Line(double x1, double y1, double x2, double y2, int style) {
  TPlnRec rec = Common(dtLine);
  rec.BegPt = {U(x1), U(y1)};
  rec.EndPt = {U(x2), U(y2)};
  rec.ln.Style = static_cast<uint8_t>(style);
  records_.push_back(rec);
}

void Sketch::Rect(double x, double y, double w, double h, int style) {
  TPlnRec rec = Common(dtRectangle);
  rec.BegPt = {U(x), U(y)};
  rec.EndPt = {U(x + w), U(y + h)};
  // The offsets are taken from the rounded ends, so pts[2] equals EndPt minus BegPt even when w or
  // h do not scale to whole units.
  const int32_t rw = rec.EndPt.X - rec.BegPt.X;
  const int32_t rh = rec.EndPt.Y - rec.BegPt.Y;
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = {rw, 0};
  rec.Points.pts[2] = {rw, rh};
  rec.Points.pts[3] = {0, rh};
  rec.Points.numpts = 4;
  rec.ln.Style = static_cast<uint8_t>(style);
  records_.push_back(rec);
}

void Sketch::Poly(const std::vector<P>& vertices) {
  PolygonRecord(dtPolygon, vertices, kNoFill);
}

void Sketch::Lines(const std::vector<P>& points, int style) {
  for (size_t i = 1; i < points.size(); ++i) {
    Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, style);
  }
}

void Sketch::Ellipse(double cx, double cy, double rx, double ry) {
  TPlnRec rec = Common(dtOval);
  rec.BegPt = {U(cx), U(cy)};
  // BegPt is the centre and EndPt is the centre plus the radii. The radii are stored again in
  // pts[0], and only that point is counted.
  rec.EndPt = {U(cx + rx), U(cy + ry)};
  rec.Points.pts[0] = {U(rx), U(ry)};
  rec.Points.pts[1] = {0, 0};
  rec.Points.numpts = 1;
  records_.push_back(rec);
}

void Sketch::Arc(double cx, double cy, double r, double fromDeg, double toDeg) {
  // Wraps the end angle so the arc always runs counter-clockwise: 300 to 60 becomes 300 to 420,
  // with a middle of 360, so the arc passes through the point to the right of the centre.
  if (toDeg < fromDeg) {
    toDeg += 360;
  }
  const double mid = (fromDeg + toDeg) / 2;
  // Page y grows downward, so the sine is subtracted; on(270) therefore lies below the centre.
  auto on = [&](double deg) { return P{cx + r * std::cos(Rad(deg)), cy - r * std::sin(Rad(deg))}; };
  const P a = on(fromDeg);
  const P b = on(mid);
  const P c = on(toDeg);
  TPlnRec rec = Common(dtArc);
  rec.BegPt = {U(a.x), U(a.y)};
  // The arc element keeps its two ends first, then a point the arc passes through.
  rec.EndPt = {U(c.x), U(c.y)};
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = {U(c.x) - rec.BegPt.X, U(c.y) - rec.BegPt.Y};
  rec.Points.pts[2] = {U(b.x) - rec.BegPt.X, U(b.y) - rec.BegPt.Y};
  rec.Points.numpts = 3;
  records_.push_back(rec);
}

void Sketch::Text(double x, double y, double w, double h, const std::string& text, int points) {
  TPlnRec rec = Common(dtText);
  // Text records use Kind 0 in place of the 1 that Common sets.
  rec.Kind = 0;
  rec.BegPt = {U(x), U(y)};
  rec.EndPt = {U(x + w), U(y + h)};
  rec.Fill.Index = kTextExtentMeasured;
  rec.Text.Recfont = TFontRec{};
  rec.Text.Recfont.Name.SetBytes("Arial");
  rec.Text.Recfont.Size = points;
  rec.Text.txt.SetBytes(text);
  records_.push_back(rec);
}

void Sketch::CentredText(double cx, double cy, double h, const std::string& text, int points) {
  // The width counts at least one character, so an empty text still gets a box. For example, "GFI"
  // at height 2.5 is 4.5 wide and spans cx - 2.25 to cx + 2.25.
  const double w = h * 0.6 * static_cast<double>(std::max<size_t>(text.size(), 1));
  Text(cx - w / 2, cy - h / 2, w, h, text, points);
}

void Sketch::RoundedRect(double x, double y, double w, double h, double r, bool floor) {
  std::vector<P> outline;
  // Corner centres follow the outline order: top-right, top-left, bottom-left, bottom-right. Each
  // corner adds seven points across its 90 degrees, 28 in all, turning counter-clockwise on the
  // page.
  const P centres[4] = {{x + w - r, y + r}, {x + r, y + r}, {x + r, y + h - r}, {x + w - r, y + h - r}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= 6; ++step) {
      const double deg = corner * 90.0 + step * 15.0;
      outline.push_back(
          {centres[corner].x + r * std::cos(Rad(deg)), centres[corner].y - r * std::sin(Rad(deg))});
    }
  }
  if (floor) {
    Floor(outline);
  } else {
    Poly(outline);
  }
}

void Sketch::Arrow(double x1, double y1, double x2, double y2, double head) {
  Line(x1, y1, x2, y2);
  const double angle = std::atan2(y2 - y1, x2 - x1);
  for (double side : {-1.0, 1.0}) {
    // Each head stroke points back from the tip at 25 degrees to either side of the shaft. atan2
    // already works in page coordinates, so no sign is flipped here. Arrow(8, 8, 8, 2, 2) ends its
    // strokes near (7.15, 3.81) and (8.85, 3.81).
    const double a = angle + std::numbers::pi + side * Rad(25);
    Line(x2, y2, x2 + head * std::cos(a), y2 + head * std::sin(a));
  }
}

}  // namespace plandera::figures
