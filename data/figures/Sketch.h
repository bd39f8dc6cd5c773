#pragma once

#include <string>
#include <vector>

#include "core/model/PlnRec.h"

namespace plandera::figures {

// A point of a drawing, in the drawing's own unit (inches or millimetres), y growing downward.
struct P {
  double x = 0;
  double y = 0;
};

// Draws one figure as plan records: each shape becomes the record the matching drawing tool
// would make, in plan units (unit = plan units per drawing unit: 32 for inches, 1 for
// millimetres), black, one pixel wide, on the library's layer.
class Sketch {
 public:
  Sketch(double unit, std::string layer) : unit_(unit), layer_(std::move(layer)) {}

  // The floor a piece of furniture covers: a white filled polygon (fill code 1) hiding what
  // lies beneath it, outlined in the figure's colour.
  void Floor(const std::vector<P>& outline);
  void FloorRect(double x, double y, double w, double h);
  void FloorEllipse(double cx, double cy, double rx, double ry);

  void Line(double x1, double y1, double x2, double y2, int style = 0);
  void Rect(double x, double y, double w, double h, int style = 0);
  void Poly(const std::vector<P>& vertices);
  // An open polyline, drawn as lines.
  void Lines(const std::vector<P>& points, int style = 0);
  void Ellipse(double cx, double cy, double rx, double ry);
  void Circle(double cx, double cy, double r) { Ellipse(cx, cy, r, r); }
  // A circular arc about a centre, from one angle to another counter-clockwise (degrees, 0 to
  // the right, 90 up the page).
  void Arc(double cx, double cy, double r, double fromDeg, double toDeg);
  // A text fitted into a box whose top-left corner is (x, y).
  void Text(double x, double y, double w, double h, const std::string& text, int points = 8);
  // A text centred on a point, its width about 0.6 of its height per character.
  void CentredText(double cx, double cy, double h, const std::string& text, int points = 8);

  // Outline helpers that come back often.
  void RoundedRect(double x, double y, double w, double h, double r, bool floor);
  // An arrow from (x1, y1) to (x2, y2) with a head of the given length.
  void Arrow(double x1, double y1, double x2, double y2, double head);

  std::vector<TPlnRec> Take() { return std::move(records_); }

 private:
  int32_t U(double v) const;
  TPlnRec Common(uint8_t task) const;
  void PolygonRecord(uint8_t task, const std::vector<P>& vertices, int32_t fill);

  double unit_;
  std::string layer_;
  std::vector<TPlnRec> records_;
};

}  // namespace plandera::figures
