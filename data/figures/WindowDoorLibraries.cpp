// Windows and doors seen in plan, as they sit in a wall: the figure's box is the opening in the
// wall (its top edge the inside face) plus whatever swings or projects beyond it. The opening
// itself is covered in white so that the wall beneath is hidden. Inches, or millimetres for
// the metric windows.
#include <cmath>
#include <string>

#include "Libraries.h"

namespace plandera::figures {
namespace {

std::string Num(double v) {
  return std::to_string(static_cast<long>(std::lround(v)));
}

// Sizes of the drawing: wall thickness and small offsets in the library's unit.
struct Units {
  // The wall thickness, which is also the depth of every opening. It is 6 for inches and 150 for
  // millimetres.
  double wall;
  double k;          // one inch
  std::string mark;  // after a width: "\"" or " mm"
  bool metric;
};

const Units kInches{6, 1, "\"", false};
// Here k is 25.4, so an offset such as 0.5 * k is half an inch expressed in millimetres (12.7).
// This lets the same drawing code serve both unit systems.
const Units kMillimetres{150, 25.4, " mm", true};

// For example, Named("Fixed Window", 36, kInches) gives Fixed Window (36"), and with kMillimetres
// and 600 it gives Fixed Window (600 mm).
std::string Named(const std::string& kind, double w, const Units& u) {
  return kind + " (" + Num(w) + u.mark + ")";
}

// The unit mark follows only the second number, as in Bay Window (60 x 18").
std::string Named(const std::string& kind, double w, double d, const Units& u) {
  return kind + " (" + Num(w) + " x " + Num(d) + u.mark + ")";
}

// The opening: white over the wall, its jambs and both faces of the wall.
void Opening(Sketch& s, double x, double w, const Units& u) {
  // The opening spans y from 0 (the inside face) to u.wall (the outside face), with x running from
  // x to x + w.
  s.FloorRect(x, 0, w, u.wall);
  s.Line(x, 0, x, u.wall);
  s.Line(x + w, 0, x + w, u.wall);
}

void Fixed(Sketch& s, double w, const Units& u) {
  Opening(s, 0, w, u);
  // Two glazing lines half an inch apart start at the middle of the wall; in inches they sit at y
  // = 3 and y = 3.5.
  s.Line(0, u.wall / 2, w, u.wall / 2);
  s.Line(0, u.wall / 2 + 0.5 * u.k, w, u.wall / 2 + 0.5 * u.k);
}

// Draws two 1-inch sashes, one on each side of the wall's centre with half an inch between them.
// In inches they span y 1.75 to 2.75 and 3.25 to 4.25. The x parameter lets the twin window place
// two of these side by side.
void Hung(Sketch& s, double x, double w, const Units& u) {
  Opening(s, x, w, u);
  s.Rect(x, u.wall / 2 - 1.25 * u.k, w, 1 * u.k);
  s.Rect(x, u.wall / 2 + 0.25 * u.k, w, 1 * u.k);
}

// Each panel is half the width plus one inch, so the panels overlap by two inches at the centre.
// For w = 36 the first spans x 0 to 19 and the second 17 to 36, on opposite sides of the wall's
// centre.
void Sliding(Sketch& s, double w, const Units& u) {
  Opening(s, 0, w, u);
  s.Rect(0, u.wall / 2 - 1.25 * u.k, w / 2 + 1 * u.k, 1 * u.k);
  s.Rect(w / 2 - 1 * u.k, u.wall / 2 + 0.25 * u.k, w / 2 + 1 * u.k, 1 * u.k);
}

// Casement leaves opening outward (down the page), each drawn open at 90° with its swing.
void Casement(Sketch& s, double w, int leaves, const Units& u) {
  Opening(s, 0, w, u);
  s.Line(0, u.wall / 2, w, u.wall / 2);
  // The leaf width is w / leaves, so leaves must not be zero; the callers shown pass 1 or 2. Each
  // open leaf reaches leaf beyond the outside face, which is why callers give these figures a
  // depth of wall + w / leaves.
  const double leaf = w / leaves;
  for (int i = 0; i < leaves; ++i) {
    // Even leaves hinge on their left edge and odd ones on their right, so two leaves hinge at the
    // outer jambs and meet in the middle. For w = 48 with two leaves, the hinges are at x = 0 and
    // x = 48.
    const bool hingeLeft = i % 2 == 0;
    const double hinge = hingeLeft ? i * leaf : (i + 1) * leaf;
    s.Line(hinge, u.wall, hinge, u.wall + leaf);
    if (hingeLeft) {
      s.Arc(hinge, u.wall, leaf, 270, 360);
    } else {
      s.Arc(hinge, u.wall, leaf, 180, 270);
    }
  }
}

void Awning(Sketch& s, double w, const Units& u) {
  Opening(s, 0, w, u);
  s.Line(0, u.wall / 2, w, u.wall / 2);
  // A V runs from both outside corners to a point 4 inches beyond the centre, which matches the
  // wall + 4 * u.k depth given by the caller.
  s.Lines({{0, u.wall}, {w / 2, u.wall + 4 * u.k}, {w, u.wall}}, 1);
}

// A bay projecting d beyond the outside face, its sides at 45° (angled) or square (box).
void Bay(Sketch& s, double w, double d, bool box, const Units& u) {
  // An inset equal to the projection gives 45° sides. For w = 60 and d = 18 in inches, the outline
  // runs (60,6), (42,24), (18,24), (0,6). A box bay has no inset, so its sides are square.
  const double inset = box ? 0 : d;
  const double outer = u.wall + d;
  s.Floor({{0, 0}, {w, 0}, {w, u.wall}, {w - inset, outer}, {inset, outer}, {0, u.wall}});
  s.Lines({{0, u.wall}, {inset, outer}, {w - inset, outer}, {w, u.wall}});
  const double g = 2 * u.k;  // the glass, set in from the outside
  // The glass line sits g in at the wall and g short of the outer face, shifting only 0.4 g along
  // the angled sides. For the 60 x 18 bay its points are (2,6), (18.8,22), (41.2,22) and (58,6).
  s.Lines({{g, u.wall}, {inset + g * 0.4, outer - g}, {w - inset - g * 0.4, outer - g}, {w - g, u.wall}});
  s.Line(0, 0, w, 0);
}

void Bow(Sketch& s, double w, double d, const Units& u) {
  std::vector<P> outline{{0, 0}, {w, 0}, {w, u.wall}};
  std::vector<P> glass;
  const int segments = 5;
  // Counts down from t = 1 to 0, so the points continue the outline from (w, wall) back to the
  // left jamb. With five segments, no sample falls at t = 0.5. The deepest points, at t = 0.4 and
  // 0.6, reach about 0.95 d.
  for (int i = segments; i >= 0; --i) {
    const double t = static_cast<double>(i) / segments;
    const double x = w * t;
    const double y = u.wall + d * std::sin(t * 3.14159265358979);
    outline.push_back({x, y});
    // The glass sits 2k inside the curve, scaled by the same sine, so it meets the outline at both
    // ends where the sine is zero.
    glass.push_back({x, y - 2 * u.k * std::sin(t * 3.14159265358979)});
  }
  s.Floor(outline);
  s.Lines(glass);
  s.Line(0, 0, w, 0);
}

void PictureWithSideLites(Sketch& s, double w, const Units& u) {
  Fixed(s, w, u);
  // The lines at the quarter points split the opening 1:2:1 into side lites and a centre pane.
  for (double x : {w / 4, w * 3 / 4}) {
    s.Line(x, 0, x, u.wall);
  }
}

void Garden(Sketch& s, double w, double d, const Units& u) {
  Bay(s, w, d, true, u);
  s.Line(1 * u.k, u.wall + d / 2, w - 1 * u.k, u.wall + d / 2, 2);
}

// Each figure record holds its name, box width, box depth and a drawing lambda. The lambda copies
// w but keeps a reference to u, which works here because the callers pass the namespace constants
// kInches or kMillimetres. Any extraKind other than "Twin" yields tilt-and-turn windows.
LibraryDraft Windows1(int key, const std::string& file, const std::string& name, const Units& u,
                      const std::vector<double>& fixed, const std::vector<double>& hung,
                      const std::vector<double>& extra, const std::string& extraKind) {
  LibraryDraft lib{key, file, name, u.metric, {}};
  for (double w : fixed) {
    lib.figures.push_back({Named("Fixed Window", w, u), w, u.wall, [=, &u](Sketch& s) { Fixed(s, w, u); }});
  }
  for (double w : hung) {
    lib.figures.push_back(
        {Named("Double Hung Window", w, u), w, u.wall, [=, &u](Sketch& s) { Hung(s, 0, w, u); }});
  }
  for (double w : extra) {
    if (extraKind == "Twin") {
      lib.figures.push_back({Named("Twin Double Hung Window", w, u), w, u.wall, [=, &u](Sketch& s) {
                               // Two half-width hung windows are drawn side by side, so the jamb
                               // lines of the two openings meet at w / 2.
                               Hung(s, 0, w / 2, u);
                               Hung(s, w / 2, w / 2, u);
                             }});
    } else {
      // A single leaf swings the full width, so the depth is wall + w.
      lib.figures.push_back(
          {Named("Tilt and Turn Window", w, u), w, u.wall + w, [=, &u](Sketch& s) { Casement(s, w, 1, u); }});
    }
  }
  return lib;
}

LibraryDraft Windows2(int key, const std::string& file, const std::string& name, const Units& u,
                      const std::vector<double>& sliding, const std::vector<double>& casement,
                      const std::vector<double>& doubles, const std::vector<double>& awning,
                      const std::vector<double>& triples) {
  LibraryDraft lib{key, file, name, u.metric, {}};
  auto& f = lib.figures;
  for (double w : sliding) {
    f.push_back({Named("Sliding Window", w, u), w, u.wall, [=, &u](Sketch& s) { Sliding(s, w, u); }});
  }
  for (double w : casement) {
    f.push_back(
        {Named("Casement Window", w, u), w, u.wall + w, [=, &u](Sketch& s) { Casement(s, w, 1, u); }});
  }
  for (double w : doubles) {
    f.push_back({Named("Double Casement Window", w, u), w, u.wall + w / 2,
                 [=, &u](Sketch& s) { Casement(s, w, 2, u); }});
  }
  for (double w : awning) {
    f.push_back({Named("Awning Window", w, u), w, u.wall + 4 * u.k, [=, &u](Sketch& s) { Awning(s, w, u); }});
  }
  for (double w : triples) {
    // The middle leaf of three is fixed; the outer ones swing.
    f.push_back({Named("Triple Casement Window", w, u), w, u.wall + w / 3, [=, &u](Sketch& s) {
                   // The jambs at the thirds frame a fixed centre pane. Each outer leaf is w / 3
                   // long and hinges on its outer jamb, which matches the wall + w / 3 depth.
                   Opening(s, 0, w, u);
                   s.Line(0, u.wall / 2, w, u.wall / 2);
                   s.Line(w / 3, 0, w / 3, u.wall);
                   s.Line(w * 2 / 3, 0, w * 2 / 3, u.wall);
                   s.Line(0, u.wall, 0, u.wall + w / 3);
                   s.Arc(0, u.wall, w / 3, 270, 360);
                   s.Line(w, u.wall, w, u.wall + w / 3);
                   s.Arc(w, u.wall, w / 3, 180, 270);
                 }});
  }
  return lib;
}

struct Projecting {
  double w;
  double d;
};

LibraryDraft Windows3(int key, const std::string& file, const std::string& name, const Units& u,
                      const std::vector<Projecting>& bays, const std::vector<Projecting>& boxes,
                      const std::vector<Projecting>& bows, const std::vector<double>& pictures,
                      const std::vector<Projecting>& gardens) {
  LibraryDraft lib{key, file, name, u.metric, {}};
  auto& f = lib.figures;
  for (Projecting p : bays) {
    f.push_back({Named("Bay Window", p.w, p.d, u), p.w, u.wall + p.d,
                 [=, &u](Sketch& s) { Bay(s, p.w, p.d, false, u); }});
  }
  for (Projecting p : boxes) {
    f.push_back({Named("Box Bay Window", p.w, p.d, u), p.w, u.wall + p.d,
                 [=, &u](Sketch& s) { Bay(s, p.w, p.d, true, u); }});
  }
  for (Projecting p : bows) {
    f.push_back(
        {Named("Bow Window", p.w, p.d, u), p.w, u.wall + p.d, [=, &u](Sketch& s) { Bow(s, p.w, p.d, u); }});
  }
  for (double w : pictures) {
    f.push_back({Named("Picture Window with Side Lites", w, u), w, u.wall,
                 [=, &u](Sketch& s) { PictureWithSideLites(s, w, u); }});
  }
  for (Projecting p : gardens) {
    f.push_back({Named("Garden Window", p.w, p.d, u), p.w, u.wall + p.d,
                 [=, &u](Sketch& s) { Garden(s, p.w, p.d, u); }});
  }
  return lib;
}

// Shutters: two leaves on the outside face, each folded back against the wall beside the
// opening and drawn with its swing.
void Shutters(Sketch& s, double w, const Units& u) {
  const double leaf = w / 2;
  // Each shutter leaf is half the opening, and the opening begins one leaf in. The leaves fold
  // outward along a line one inch beyond the outside face, making the box 2w wide: leaf + w +
  // leaf.
  const double x0 = leaf;  // the opening starts one leaf in, so the folded leaves fit the box
  s.Line(x0, u.wall + 1 * u.k, x0 - leaf, u.wall + 1 * u.k);
  s.Line(x0 + w, u.wall + 1 * u.k, x0 + w + leaf, u.wall + 1 * u.k);
  s.Arc(x0, u.wall, leaf, 180, 270);
  s.Arc(x0 + w, u.wall, leaf, 270, 360);
}

LibraryDraft ItalianWindows() {
  LibraryDraft lib{24, "ItalianWindows.fg", "Italian Windows", false, {}};
  auto& f = lib.figures;
  const Units& u = kInches;
  for (double w : {24.0, 32.0}) {
    f.push_back(
        {Named("Casement Single Leaf", w, u), w, u.wall + w, [=, &u](Sketch& s) { Casement(s, w, 1, u); }});
  }
  for (double w : {36.0, 48.0, 56.0}) {
    f.push_back({Named("Casement Double Leaf", w, u), w, u.wall + w / 2,
                 [=, &u](Sketch& s) { Casement(s, w, 2, u); }});
  }
  for (double w : {36.0, 48.0}) {
    // For w = 36 the opening spans x 18 to 54 in a 72-wide box. The depth of wall + w / 2 covers
    // the shutters' swing.
    f.push_back({Named("Casement with Shutters", w, u), w * 2, u.wall + w / 2, [=, &u](Sketch& s) {
                   Opening(s, w / 2, w, u);
                   s.Line(w / 2, u.wall / 2, w * 1.5, u.wall / 2);
                   Shutters(s, w, u);
                 }});
  }
  for (double w : {36.0, 48.0}) {
    f.push_back({Named("Shutters", w, u), w * 2, u.wall + w / 2, [=, &u](Sketch& s) {
                   // Only the jambs of the opening are drawn here, at the same positions as in the
                   // casement version, with no white fill.
                   s.Line(w / 2, 0, w / 2, u.wall);
                   s.Line(w * 1.5, 0, w * 1.5, u.wall);
                   Shutters(s, w, u);
                 }});
  }
  return lib;
}

// --- doors: the room side is below the wall, doors swing into it ---

void Leaf(Sketch& s, double hingeX, double wall, double length, bool hingeLeft, bool glass) {
  // The leaf is a fixed 1.5 wide, in the caller's unit. It lies right of the hinge when hinged
  // left and left of it otherwise, so it stays within the opening. Any glass line runs down its
  // centre, 2 short of each end.
  const double x = hingeLeft ? hingeX : hingeX - 1.5;
  s.Rect(x, wall, 1.5, length);
  if (glass) {
    s.Line(x + 0.75, wall + 2, x + 0.75, wall + length - 2);
  }
  if (hingeLeft) {
    s.Arc(hingeX, wall, length, 270, 360);
  } else {
    s.Arc(hingeX, wall, length, 180, 270);
  }
}

void Bifold(Sketch& s, double w, const Units& u) {
  Opening(s, 0, w, u);
  const double panel = w / 4;
  for (double start : {0.0, w}) {
    // Each side folds two quarter-width panels into a peak 0.6 of a panel beyond the wall, working
    // inward from its jamb. For w = 36 the peaks fall at (9, 11.4) and (27, 11.4), which matches
    // the depth of t + w / 4 * 0.6.
    const double dir = start == 0 ? 1 : -1;
    s.Lines(
        {{start, u.wall}, {start + dir * panel, u.wall + panel * 0.6}, {start + dir * 2 * panel, u.wall}});
  }
}

void Bypass(Sketch& s, double w, const Units& u, bool frame) {
  Opening(s, 0, w, u);
  // Like Sliding but with panels 1.5 deep that overlap by 2 at the centre, one on each side of the
  // wall's middle. The frame adds one line inside each panel.
  s.Rect(0, u.wall / 2 - 1.5, w / 2 + 1, 1.5);
  s.Rect(w / 2 - 1, u.wall / 2, w / 2 + 1, 1.5);
  if (frame) {
    s.Line(0, u.wall / 2 - 0.5, w / 2, u.wall / 2 - 0.5);
    s.Line(w / 2, u.wall / 2 + 0.75, w, u.wall / 2 + 0.75);
  }
}

LibraryDraft Doors() {
  LibraryDraft lib{26, "Doors.fg", "Doors", false, {}};
  auto& f = lib.figures;
  const Units& u = kInches;
  const double t = u.wall;
  for (double w : {24.0, 28.0, 30.0, 32.0, 36.0}) {
    // A single leaf as long as the opening swings the full width into the room, giving a depth of
    // t + w.
    f.push_back({Named("Door", w, u), w, t + w, [=, &u](Sketch& s) {
                   Opening(s, 0, w, u);
                   Leaf(s, 0, t, w, true, false);
                 }});
  }
  for (double w : {48.0, 60.0, 72.0}) {
    f.push_back({Named("Double Door", w, u), w, t + w / 2, [=, &u](Sketch& s) {
                   Opening(s, 0, w, u);
                   Leaf(s, 0, t, w / 2, true, false);
                   Leaf(s, w, t, w / 2, false, false);
                 }});
  }
  for (double w : {36.0, 48.0, 72.0}) {
    f.push_back({Named("Bifold Door", w, u), w, t + w / 4 * 0.6, [=, &u](Sketch& s) { Bifold(s, w, u); }});
  }
  for (double w : {30.0, 36.0}) {
    // The pocket lies in the wall to the left of the opening.
    f.push_back({Named("Pocket Door", w, u), 2 * w, t, [=, &u](Sketch& s) {
                   // The whole 2w span is whitened and closed at both ends. For w = 30 the two
                   // rectangles span x 2 to 30 and 28 to 47.
                   s.FloorRect(0, 0, 2 * w, t);
                   s.Line(0, 0, 0, t);
                   s.Line(2 * w, 0, 2 * w, t);
                   s.Rect(2, t / 2 - 1, w - 2, 2, 1);
                   s.Rect(w - 2, t / 2 - 1, w / 2 + 2, 2);
                 }});
  }
  for (double w : {60.0, 72.0}) {
    f.push_back({Named("Sliding Closet Door", w, u), w, t, [=, &u](Sketch& s) { Bypass(s, w, u, false); }});
  }
  for (double w : {60.0, 72.0}) {
    f.push_back({Named("French Doors", w, u), w, t + w / 2, [=, &u](Sketch& s) {
                   Opening(s, 0, w, u);
                   Leaf(s, 0, t, w / 2, true, true);
                   Leaf(s, w, t, w / 2, false, true);
                 }});
  }
  for (double w : {72.0, 96.0}) {
    f.push_back({Named("Patio Sliding Door", w, u), w, t, [=, &u](Sketch& s) { Bypass(s, w, u, true); }});
  }
  for (double feet : {8.0, 9.0, 16.0}) {
    // Widths are given in feet and converted to inches. The 84 in the depth is the 7 feet shown in
    // the name.
    const double w = feet * 12;
    f.push_back({"Garage Door (" + Num(feet) + "' x 7')", w, t + 84, [=, &u](Sketch& s) {
                   Opening(s, 0, w, u);
                   s.Rect(0, t / 2 - 1, w, 2);
                   s.Rect(0, t, w, 84, 1);  // the door raised overhead
                   s.Line(0, t, w, t + 84, 1);
                 }});
  }
  return lib;
}

}  // namespace

std::vector<LibraryDraft> WindowDoorLibraries() {
  // The metric libraries reuse the same builders with kMillimetres; the drawing offsets scale
  // through k, and the sizes come in millimetres. The libraries are returned in this order: three
  // inch window sets, three metric sets, the Italian windows, then the doors.
  const Units& in = kInches;
  const Units& mm = kMillimetres;
  return {
      Windows1(18, "Windows1.fg", "Windows 1", in, {24, 30, 36, 48, 60, 72}, {24, 28, 30, 32, 36, 40, 44, 48},
               {60, 72}, "Twin"),
      Windows2(19, "Windows2.fg", "Windows 2", in, {36, 48, 60, 72, 96}, {18, 24, 30, 36}, {48, 60, 72},
               {24, 36}, {72, 96}),
      Windows3(20, "Windows3.fg", "Windows 3", in, {{60, 18}, {72, 24}, {96, 24}, {120, 30}},
               {{60, 18}, {72, 18}, {96, 18}}, {{96, 24}, {120, 30}, {144, 30}}, {72, 96, 120},
               {{36, 16}, {48, 16}, {60, 16}}),
      Windows1(21, "mmWindows1.fg", "mm Windows 1", mm, {600, 900, 1200, 1500, 1800, 2400},
               {600, 750, 900, 1050, 1200, 1500, 1800}, {600, 900, 1200}, "Tilt"),
      Windows2(22, "mmWindows2.fg", "mm Windows 2", mm, {1200, 1500, 1800, 2100, 2400}, {450, 600, 750, 900},
               {1200, 1500, 1800}, {600, 900}, {1800, 2400}),
      Windows3(23, "mmWindows3.fg", "mm Windows 3", mm, {{1500, 450}, {1800, 600}, {2400, 600}, {3000, 750}},
               {{1500, 450}, {1800, 450}, {2400, 450}}, {{2400, 600}, {3000, 750}, {3600, 750}},
               {1800, 2400, 3000}, {{900, 400}, {1200, 400}, {1500, 400}}),
      ItalianWindows(),
      Doors(),
  };
}

}  // namespace plandera::figures
