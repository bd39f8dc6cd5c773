// Bathroom fixtures: the USA library in inches, the European one in millimetres.
#include <algorithm>
#include <cmath>
#include <string>

#include "Libraries.h"

namespace plandera::figures {
namespace {

// Rounds to the nearest whole number for a figure name; 1700.0 gives "1700" and 20.4 gives "20".
std::string Num(double v) {
  return std::to_string(static_cast<long>(std::lround(v)));
}

// For example, Sized("Bath", 1700, 700) gives "Bath (1700 x 700)".
std::string Sized(const std::string& name, double w, double h) {
  return name + " (" + Num(w) + " x " + Num(h) + ")";
}

// A toilet w wide and d deep, its tank against the wall at the top; k scales the details
// (1 for inches, 25.4 for millimetres).
void Toilet(Sketch& s, double w, double d, double tankDepth, bool elongated, double k) {
  // Footprint and rounded outline of the tank, which occupies the first tankDepth units of the
  // depth.
  s.FloorRect(0, 0, w, tankDepth);
  s.RoundedRect(0, 0, w, tankDepth, 1.5 * k, false);
  const double bowlTop = tankDepth;
  // The bowl ellipse fills the depth below the tank; ry is half of what remains. For 20 x 28 with
  // an 8-inch tank, ry = 10.
  const double ry = (d - bowlTop) / 2;
  // The half-width is capped at half the figure width less one inch (scaled by k). For the 20 x 28
  // toilet: min(9, 10 * 0.9) = 9. For the elongated 20 x 30: min(9, 11 * 0.75) = 8.25. For the 360
  // x 700 WC with k = 25.4: min(154.6, 234) = 154.6.
  const double rx = std::min(w / 2 - 1 * k, elongated ? ry * 0.75 : ry * 0.9);
  s.FloorEllipse(w / 2, bowlTop + ry, rx, ry);
  // The inner rim is 70 % of the outer bowl, moved one inch toward the front.
  s.Ellipse(w / 2, bowlTop + ry + 1 * k, rx * 0.7, ry * 0.7);
}

void Basin(Sketch& s, double w, double d, double k) {
  s.FloorRect(0, 0, w, d);
  // The bowl is inset 2.5 inches at the sides and 3 at the ends and dropped an inch, leaving room
  // for the tap circle 2 inches from the back edge.
  s.Ellipse(w / 2, d / 2 + 1 * k, w / 2 - 2.5 * k, d / 2 - 3 * k);
  s.Circle(w / 2, 2 * k, 0.8 * k);
}

void Vanity(Sketch& s, double w, double d, int basins, double k) {
  s.FloorRect(0, 0, w, d);
  for (int i = 0; i < basins; ++i) {
    // Basins are centred in equal slots. For a 60-wide double vanity the slots are 30 wide, with
    // centres at 15 and 45.
    const double cx = w * (i + 0.5) / basins;
    // The bowl half-width is at most 8 inches, or half a slot less 2 inches if smaller. For the
    // 60-wide double vanity: min(8, 13) = 8.
    s.Ellipse(cx, d / 2 + 1 * k, std::min(8.0 * k, w / basins / 2 - 2 * k), d / 2 - 4 * k);
    s.Circle(cx, 2 * k, 0.8 * k);
  }
}

void Tub(Sketch& s, double w, double d, double k) {
  s.FloorRect(0, 0, w, d);
  // A 3-inch rim on every side. The inner corner radius is a fifth of the smaller side, so 6 for a
  // 60 x 30 tub.
  const double rim = 3 * k;
  s.RoundedRect(rim, rim, w - 2 * rim, d - 2 * rim, std::min(w, d) * 0.2, false);
  s.Circle(w - rim - 5 * k, d / 2, 1 * k);  // drain at the tap end
}

void Whirlpool(Sketch& s, double w, double d, double k) {
  Tub(s, w, d, k);
  // Two pairs of jets, at 30 % and 60 % of the length, each 5 inches in from the two long sides.
  for (double x : {w * 0.3, w * 0.6}) {
    s.Circle(x, 5 * k, 1 * k);
    s.Circle(x, d - 5 * k, 1 * k);
  }
}

void CornerTub(Sketch& s, double side, double k) {
  // A square with its far corner cut back to 45 % of the side on both edges. The arc of radius 0.8
  // * side is centred on the opposite corner.
  s.Floor({{0, 0}, {side, 0}, {side, side * 0.45}, {side * 0.45, side}, {0, side}});
  s.Arc(0, 0, side * 0.8, 270, 360);
  s.Circle(side * 0.25, side * 0.25, 1 * k);
}

void Shower(Sketch& s, double w, double d, double k) {
  s.FloorRect(0, 0, w, d);
  s.Rect(2 * k, 2 * k, w - 4 * k, d - 4 * k);
  s.Line(2 * k, 2 * k, w - 2 * k, d - 2 * k);
  s.Line(w - 2 * k, 2 * k, 2 * k, d - 2 * k);
  s.Circle(w / 2, d / 2, 1.5 * k);
}

void NeoAngleShower(Sketch& s, double side, double k) {
  // The cut runs 40 % of the side along both edges; a 38-inch shower is cut 15.2 inches back.
  const double cut = side * 0.4;
  s.Floor({{0, 0}, {side, 0}, {side, side - cut}, {side - cut, side}, {0, side}});
  // The inner outline is inset 2 inches along the straight sides and keeps the cut's end points at
  // side - cut. The first point is repeated to close it.
  s.Lines({{2 * k, 2 * k},
           {side - 2 * k, 2 * k},
           {side - 2 * k, side - cut},
           {side - cut, side - 2 * k},
           {2 * k, side - 2 * k},
           {2 * k, 2 * k}});
  s.Circle(side / 2, side / 2, 1.5 * k);
}

void QuadrantShower(Sketch& s, double side, double k) {
  std::vector<P> outline{{0, 0}, {side, 0}};
  // Eight points at 10°, 20° … 80° on a circle of radius `side` about the origin corner. With
  // (side, 0) and (0, side) they form the curved front.
  for (int i = 1; i < 9; ++i) {
    const double a = 90.0 * i / 9 * 3.14159265358979 / 180;
    outline.push_back({side * std::cos(a), side * std::sin(a)});
  }
  outline.push_back({0, side});
  s.Floor(outline);
  s.Arc(0, 0, side - 2 * k, 270, 360);
  s.Circle(side * 0.35, side * 0.35, 1.5 * k);
}

void Bidet(Sketch& s, double w, double d, double k) {
  s.FloorRect(0, 0, w, 4 * k);
  // The bowl takes all of the depth below a 4-inch back strip and the full width. Its rim is inset
  // 2.5 and 3 inches and keeps the same centre.
  s.FloorEllipse(w / 2, 4 * k + (d - 4 * k) / 2, w / 2, (d - 4 * k) / 2);
  s.Ellipse(w / 2, 4 * k + (d - 4 * k) / 2, w / 2 - 2.5 * k, (d - 4 * k) / 2 - 3 * k);
  s.Circle(w / 2, 7 * k, 0.8 * k);
}

void Urinal(Sketch& s, double w, double d, double k) {
  s.FloorRect(0, 0, w, 3 * k);
  // A 3-inch wall strip, then a front that narrows by 2 inches on each side toward the far edge.
  s.Floor({{0, 3 * k}, {w, 3 * k}, {w - 2 * k, d}, {2 * k, d}});
  s.Ellipse(w / 2, d / 2 + 1.5 * k, w / 2 - 3 * k, d / 2 - 4 * k);
}

LibraryDraft Bath() {
  // USA library: every size and drawing coordinate is in inches, so k is 1.
  LibraryDraft lib{4, "Bath.fg", "Bath", false, {}};
  auto& f = lib.figures;
  const double k = 1;
  // Each entry holds the name, width, depth and a drawing function. The function copies the values
  // it uses, so it can run after Bath() returns.
  f.push_back({Sized("Toilet", 20, 28), 20, 28, [=](Sketch& s) { Toilet(s, 20, 28, 8, false, k); }});
  f.push_back({Sized("Elongated Toilet", 20, 30), 20, 30, [=](Sketch& s) { Toilet(s, 20, 30, 8, true, k); }});
  f.push_back({Sized("Lavatory", 20, 17), 20, 17, [=](Sketch& s) { Basin(s, 20, 17, k); }});
  // Drawn with literal inch values rather than through a helper, so these details do not scale
  // with k.
  f.push_back({Sized("Pedestal Sink", 24, 20), 24, 20, [=](Sketch& s) {
                 s.FloorRect(0, 0, 24, 4);
                 s.FloorEllipse(12, 10, 12, 10);
                 s.Ellipse(12, 11, 8, 6);
                 s.Circle(12, 2, 0.8);
               }});
  f.push_back({Sized("Wall Hung Sink", 18, 15), 18, 15, [=](Sketch& s) { Basin(s, 18, 15, k); }});
  f.push_back({Sized("Corner Lavatory", 20, 20), 20, 20, [=](Sketch& s) {
                 s.Floor({{0, 0}, {20, 0}, {20, 6}, {6, 20}, {0, 20}});
                 s.Circle(8, 8, 5);
               }});
  f.push_back({Sized("Bathtub", 60, 30), 60, 30, [=](Sketch& s) { Tub(s, 60, 30, k); }});
  f.push_back({Sized("Bathtub", 60, 32), 60, 32, [=](Sketch& s) { Tub(s, 60, 32, k); }});
  f.push_back({Sized("Bathtub", 72, 36), 72, 36, [=](Sketch& s) { Tub(s, 72, 36, k); }});
  f.push_back({Sized("Corner Tub", 60, 60), 60, 60, [=](Sketch& s) { CornerTub(s, 60, k); }});
  f.push_back({Sized("Whirlpool Tub", 72, 42), 72, 42, [=](Sketch& s) { Whirlpool(s, 72, 42, k); }});
  f.push_back({Sized("Shower", 36, 36), 36, 36, [=](Sketch& s) { Shower(s, 36, 36, k); }});
  f.push_back({Sized("Shower", 32, 32), 32, 32, [=](Sketch& s) { Shower(s, 32, 32, k); }});
  f.push_back({Sized("Shower", 48, 36), 48, 36, [=](Sketch& s) { Shower(s, 48, 36, k); }});
  f.push_back({Sized("Shower", 60, 36), 60, 36, [=](Sketch& s) { Shower(s, 60, 36, k); }});
  f.push_back({Sized("Neo-Angle Shower", 38, 38), 38, 38, [=](Sketch& s) { NeoAngleShower(s, 38, k); }});
  f.push_back({Sized("Vanity", 30, 21), 30, 21, [=](Sketch& s) { Vanity(s, 30, 21, 1, k); }});
  f.push_back({Sized("Vanity", 48, 21), 48, 21, [=](Sketch& s) { Vanity(s, 48, 21, 1, k); }});
  f.push_back({Sized("Double Vanity", 60, 22), 60, 22, [=](Sketch& s) { Vanity(s, 60, 22, 2, k); }});
  f.push_back({Sized("Bidet", 15, 25), 15, 25, [=](Sketch& s) { Bidet(s, 15, 25, k); }});
  f.push_back({Sized("Urinal", 18, 14), 18, 14, [=](Sketch& s) { Urinal(s, 18, 14, k); }});
  f.push_back({Sized("Linen Cabinet", 18, 12), 18, 12, [=](Sketch& s) {
                 s.FloorRect(0, 0, 18, 12);
                 s.Line(0, 0, 18, 12, 2);
                 s.Line(18, 0, 0, 12, 2);
               }});
  return lib;
}

LibraryDraft EuroBath() {
  // Same fixtures with sizes in millimetres. The helpers' detail offsets are in inches, and k
  // converts them.
  LibraryDraft lib{5, "EuroBath.fg", "Euro Bath", true, {}};
  auto& f = lib.figures;
  const double k = 25.4;  // detail sizes are given in inches
  f.push_back({Sized("WC", 360, 700), 360, 700, [=](Sketch& s) { Toilet(s, 360, 700, 180, false, k); }});
  f.push_back(
      {Sized("Wall Hung WC", 360, 540), 360, 540, [=](Sketch& s) { Toilet(s, 360, 540, 100, true, k); }});
  f.push_back({Sized("Basin", 600, 450), 600, 450, [=](Sketch& s) { Basin(s, 600, 450, k); }});
  f.push_back({Sized("Basin", 500, 400), 500, 400, [=](Sketch& s) { Basin(s, 500, 400, k); }});
  f.push_back({Sized("Hand Basin", 400, 300), 400, 300, [=](Sketch& s) { Basin(s, 400, 300, k); }});
  f.push_back(
      {Sized("Double Basin Unit", 1200, 500), 1200, 500, [=](Sketch& s) { Vanity(s, 1200, 500, 2, k); }});
  f.push_back({Sized("Vanity Unit", 800, 500), 800, 500, [=](Sketch& s) { Vanity(s, 800, 500, 1, k); }});
  f.push_back({Sized("Bath", 1700, 700), 1700, 700, [=](Sketch& s) { Tub(s, 1700, 700, k); }});
  f.push_back({Sized("Bath", 1800, 800), 1800, 800, [=](Sketch& s) { Tub(s, 1800, 800, k); }});
  f.push_back({Sized("Corner Bath", 1400, 1400), 1400, 1400, [=](Sketch& s) { CornerTub(s, 1400, k); }});
  f.push_back(
      {Sized("Whirlpool Bath", 1800, 900), 1800, 900, [=](Sketch& s) { Whirlpool(s, 1800, 900, k); }});
  f.push_back({Sized("Shower Tray", 800, 800), 800, 800, [=](Sketch& s) { Shower(s, 800, 800, k); }});
  f.push_back({Sized("Shower Tray", 900, 900), 900, 900, [=](Sketch& s) { Shower(s, 900, 900, k); }});
  f.push_back({Sized("Shower Tray", 1200, 800), 1200, 800, [=](Sketch& s) { Shower(s, 1200, 800, k); }});
  f.push_back({Sized("Quadrant Shower", 900, 900), 900, 900, [=](Sketch& s) { QuadrantShower(s, 900, k); }});
  f.push_back({Sized("Bidet", 360, 560), 360, 560, [=](Sketch& s) { Bidet(s, 360, 560, k); }});
  f.push_back({Sized("Towel Radiator", 500, 100), 500, 100, [=](Sketch& s) {
                 s.FloorRect(0, 0, 500, 100);
                 // Bars every 50 mm, from 50 to 450: nine lines across the 100-mm depth.
                 for (double x = 50; x < 500; x += 50) {
                   s.Line(x, 0, x, 100);
                 }
               }});
  return lib;
}

}  // namespace

std::vector<LibraryDraft> BathLibraries() {
  // Bath first, then Euro Bath.
  return {Bath(), EuroBath()};
}

}  // namespace plandera::figures
