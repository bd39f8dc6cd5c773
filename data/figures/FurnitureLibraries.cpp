// Furniture, kitchen, cabinets, yard and garden, office and utilities, in inches, plan views.
#include <cmath>
#include <numbers>
#include <string>

#include "Libraries.h"

namespace plandera::figures {
namespace {

// Whole numbers print without decimals: 24.0 gives "24". Any other value keeps the first four
// characters of std::to_string, so 2.5 gives "2.50".
std::string Num(double v) {
  const double r = std::round(v);
  return std::abs(v - r) < 1e-9 ? std::to_string(static_cast<long>(r)) : std::to_string(v).substr(0, 4);
}

std::string Sized(const std::string& name, double w, double h) {
  return name + " (" + Num(w) + " x " + Num(h) + ")";
}

// Which way a seat faces: its back lies on the opposite side.
enum class Facing { Down, Up, Left, Right };

// A chair w wide and d deep with its back away from where it faces, its box at (x, y).
void Chair(Sketch& s, double x, double y, double w, double d, Facing facing) {
  // A seat's box is w across the facing direction and d along it. A chair facing Right or Left
  // therefore occupies d x w.
  const bool across = facing == Facing::Down || facing == Facing::Up;
  const double bw = across ? w : d;
  const double bh = across ? d : w;
  s.RoundedRect(x, y, bw, bh, 2, true);
  const double back = 3;
  // The 3-inch back lies on the side opposite the facing. Down puts it at the smallest y, Up at
  // the largest y, Right at the smallest x and Left at the largest x.
  switch (facing) {
    case Facing::Down:
      s.Rect(x + 1, y, bw - 2, back);
      break;
    case Facing::Up:
      s.Rect(x + 1, y + bh - back, bw - 2, back);
      break;
    case Facing::Right:
      s.Rect(x, y + 1, back, bh - 2);
      break;
    case Facing::Left:
      s.Rect(x + bw - back, y + 1, back, bh - 2);
      break;
  }
}

// A sofa: back along the top, arms at both ends, seat cushions between.
void Sofa(Sketch& s, double w, double d, int cushions) {
  s.FloorRect(0, 0, w, d);
  const double arm = 6;
  const double back = 8;
  s.Rect(0, 0, w, back);
  s.Rect(0, back, arm, d - back);
  s.Rect(w - arm, back, arm, d - back);
  // Cushions share the width between the two 6-inch arms. An 84-wide sofa with 3 cushions gets (84
  // - 12) / 3 = 24 each, drawn 23 wide with half-inch gaps.
  const double seat = (w - 2 * arm) / cushions;
  for (int i = 0; i < cushions; ++i) {
    s.RoundedRect(arm + i * seat + 0.5, back + 0.5, seat - 1, d - back - 2, 2, false);
  }
}

void Bed(Sketch& s, double w, double l, int pillows) {
  s.FloorRect(0, 0, w, l);
  s.Rect(0, 0, w, 3);  // headboard
  // Pillows share the width inside a 3-inch margin each side. A 60-wide queen gets two 27-inch
  // slots, and each pillow is drawn 25 wide starting at x = 4 and x = 31.
  const double pw = (w - 6) / pillows;
  for (int i = 0; i < pillows; ++i) {
    s.RoundedRect(3 + i * pw + 1, 5, pw - 2, 10, 3, false);
  }
  // The turned-back sheet edge lies at 30 % of the length; the polyline after it draws the folded
  // corner on the right.
  const double fold = l * 0.3;
  s.Line(0, fold, w, fold);
  s.Lines({{w * 0.55, fold}, {w * 0.8, fold + l * 0.18}, {w, fold + l * 0.12}});
}

void Drawers(Sketch& s, double w, double d, int columns) {
  s.FloorRect(0, 0, w, d);
  // The drawer fronts are a 2-inch strip at the far edge, divided into equal columns. Each knob
  // sits 3.5 inches from that edge in the middle of its column.
  s.Line(0, d - 2, w, d - 2);
  for (int i = 1; i < columns; ++i) {
    s.Line(w * i / columns, d - 2, w * i / columns, d);
  }
  for (int i = 0; i < columns; ++i) {
    s.Circle(w * (i + 0.5) / columns, d - 3.5, 0.75);
  }
}

void Table(Sketch& s, double x, double y, double w, double d) {
  s.FloorRect(x, y, w, d);
  // A top inset 1.5 inches on every side inside the footprint.
  s.Rect(x + 1.5, y + 1.5, w - 3, d - 3, 2);
}

void DiningSet(Sketch& s, double tw, double td, int perSide, bool ends) {
  const double cw = 18;
  const double cd = 20;
  // The table starts 16 inches in (chair depth less 4), so each 20-deep chair overlaps the table
  // edge by 4. The x offset applies only when chairs sit at the ends.
  const double tx = ends ? cd - 4 : 0;
  const double ty = cd - 4;
  for (int i = 0; i < perSide; ++i) {
    // Chair boxes are centred in equal shares of the table length. For the 6-chair set (tw 64, tx
    // 16), the centres are 32 and 64, so the boxes start at x 23 and 55.
    const double cx = tx + tw * (i + 0.5) / perSide - cw / 2;
    Chair(s, cx, 0, cw, cd, Facing::Down);
    // Far-side chairs start 4 inches inside the table's far edge. For td 36 that is y = 48, and
    // the set reaches y = 68, the figure's depth.
    Chair(s, cx, ty + td - 4, cw, cd, Facing::Up);
  }
  if (ends) {
    Chair(s, 0, ty + td / 2 - cw / 2, cw, cd, Facing::Right);
    // The right end chair starts at tx + tw - 4 = 76 and is 20 deep, so the set reaches x = 96,
    // the figure's width.
    Chair(s, tx + tw - 4, ty + td / 2 - cw / 2, cw, cd, Facing::Left);
  }
  Table(s, tx, ty, tw, td);
}

void RoundDiningSet(Sketch& s, double diameter, int chairs) {
  const double r = diameter / 2;
  // Chair circles sit r + 4 from the centre with radius 9, so they extend r + 13 beyond it. The
  // centre c = r + 16 keeps them inside the box; for a 48-inch table the chairs reach 77.
  const double c = r + 16;  // centre of the set
  for (int i = 0; i < chairs; ++i) {
    // Chairs are spaced evenly round the table, starting 45° off the axis; four chairs land on the
    // diagonals.
    const double a = 2 * std::numbers::pi * i / chairs + std::numbers::pi / 4;
    const double cx = c + (r + 4) * std::cos(a);
    const double cy = c - (r + 4) * std::sin(a);
    s.FloorEllipse(cx, cy, 9, 9);
    // The 120° arc marks the chair back, centred on the chair's outward direction and converted to
    // degrees.
    s.Arc(cx, cy, 9, a * 180 / std::numbers::pi - 60, a * 180 / std::numbers::pi + 60);
  }
  s.FloorEllipse(c, c, r, r);
  s.Ellipse(c, c, r - 1.5, r - 1.5);
}

LibraryDraft Furniture() {
  LibraryDraft lib{1, "Furniture.fg", "Furniture", false, {}};
  auto& f = lib.figures;
  // The bed helper appends to `f` by reference, while each drawing function copies w, l and
  // pillows, so it outlives the call.
  auto bed = [&](const std::string& name, double w, double l, int pillows) {
    f.push_back({Sized(name, w, l), w, l, [=](Sketch& s) { Bed(s, w, l, pillows); }});
  };
  bed("Twin Bed", 39, 75, 1);
  bed("Full Bed", 54, 75, 2);
  bed("Queen Bed", 60, 80, 2);
  bed("King Bed", 76, 80, 2);
  f.push_back({Sized("Nightstand", 24, 18), 24, 18, [](Sketch& s) { Drawers(s, 24, 18, 1); }});
  f.push_back({Sized("Dresser", 60, 20), 60, 20, [](Sketch& s) { Drawers(s, 60, 20, 3); }});
  f.push_back({Sized("Chest of Drawers", 36, 20), 36, 20, [](Sketch& s) { Drawers(s, 36, 20, 2); }});
  f.push_back({Sized("Sofa", 84, 36), 84, 36, [](Sketch& s) { Sofa(s, 84, 36, 3); }});
  f.push_back({Sized("Loveseat", 60, 36), 60, 36, [](Sketch& s) { Sofa(s, 60, 36, 2); }});
  f.push_back({Sized("Sectional Sofa", 108, 84), 108, 84, [](Sketch& s) {
                 // An L-shaped outline 108 long and 84 deep with a 36-inch-deep seat on each leg.
                 // The lines after it draw the back, the end arms and the cushion seams.
                 s.Floor({{0, 0}, {108, 0}, {108, 36}, {36, 36}, {36, 84}, {0, 84}});
                 s.Lines({{0, 8}, {100, 8}, {100, 36}});
                 s.Line(8, 8, 8, 84);
                 s.Rect(100, 0, 8, 36);
                 s.Rect(0, 78, 36, 6);
                 for (double x : {36.0, 68.0}) {
                   s.Line(x, 8, x, 36);
                 }
                 s.Line(8, 44, 36, 44);
               }});
  f.push_back({Sized("Armchair", 32, 34), 32, 34, [](Sketch& s) { Sofa(s, 32, 34, 1); }});
  f.push_back({Sized("Recliner", 36, 40), 36, 40, [](Sketch& s) {
                 Sofa(s, 36, 40, 1);
                 // A 2-inch strip just inside the front edge, between the arms.
                 s.Rect(8, 40 - 2, 20, 2, 2);
               }});
  f.push_back(
      {Sized("Dining Chair", 18, 20), 18, 20, [](Sketch& s) { Chair(s, 0, 0, 18, 20, Facing::Down); }});
  f.push_back({Sized("Coffee Table", 48, 24), 48, 24, [](Sketch& s) { Table(s, 0, 0, 48, 24); }});
  f.push_back({Sized("End Table", 24, 24), 24, 24, [](Sketch& s) { Table(s, 0, 0, 24, 24); }});
  // Named by hand, because Sized would give "42 x 42" rather than the diameter.
  f.push_back({"Round Table (42 dia.)", 42, 42, [](Sketch& s) {
                 s.FloorEllipse(21, 21, 21, 21);
                 s.Ellipse(21, 21, 19, 19);
               }});
  f.push_back({Sized("Dining Set 4 Chairs", 68, 68), 68, 68, [](Sketch& s) {
                 // 18 x 20 chairs centred on each side of a 36-inch table at 16..52. Each chair
                 // overlaps the table by 4, and the set fills the 68-inch square.
                 Chair(s, 25, 0, 18, 20, Facing::Down);
                 Chair(s, 25, 48, 18, 20, Facing::Up);
                 Chair(s, 0, 25, 18, 20, Facing::Right);
                 Chair(s, 48, 25, 18, 20, Facing::Left);
                 Table(s, 16, 16, 36, 36);
               }});
  f.push_back(
      {Sized("Dining Set 6 Chairs", 96, 68), 96, 68, [](Sketch& s) { DiningSet(s, 64, 36, 2, true); }});
  f.push_back({Sized("Round Dining Set", 80, 80), 80, 80, [](Sketch& s) { RoundDiningSet(s, 48, 4); }});
  f.push_back({Sized("Desk", 60, 30), 60, 30, [](Sketch& s) {
                 s.FloorRect(0, 0, 60, 30);
                 s.Rect(42, 2, 16, 26, 2);
                 s.Line(42, 15, 58, 15, 2);
               }});
  f.push_back({Sized("Bookcase", 36, 12), 36, 12, [](Sketch& s) {
                 s.FloorRect(0, 0, 36, 12);
                 s.Rect(1, 1, 34, 10);
                 s.Line(18, 1, 18, 11);
               }});
  f.push_back({Sized("Upright Piano", 58, 25), 58, 25, [](Sketch& s) {
                 s.FloorRect(0, 0, 58, 25);
                 s.Rect(2, 14, 54, 7);
                 // Seventeen key lines, 3 inches apart, from x 5 to 53.
                 for (int k = 1; k < 18; ++k) {
                   s.Line(2 + k * 3, 14, 2 + k * 3, 21);
                 }
               }});
  f.push_back({Sized("Grand Piano", 60, 70), 60, 70, [](Sketch& s) {
                 s.Floor({{0, 0},
                          {60, 0},
                          {60, 30},
                          {56, 42},
                          {50, 52},
                          {44, 60},
                          {36, 66},
                          {28, 69},
                          {18, 70},
                          {8, 68},
                          {2, 62},
                          {0, 54}});
                 s.Rect(2, 2, 56, 8);
                 for (int k = 1; k < 14; ++k) {
                   s.Line(2 + k * 4, 2, 2 + k * 4, 10);
                 }
                 s.Line(0, 12, 60, 12);
               }});
  f.push_back({Sized("TV Stand", 60, 20), 60, 20, [](Sketch& s) {
                 s.FloorRect(0, 0, 60, 20);
                 s.Rect(6, 6, 48, 4);
                 s.Line(20, 20, 20, 16, 0);
                 s.Line(40, 20, 40, 16, 0);
               }});
  return lib;
}

// --- kitchen ---

void Burner(Sketch& s, double cx, double cy, double r) {
  s.Circle(cx, cy, r);
  s.Circle(cx, cy, r * 0.5);
}

void Range(Sketch& s, double w, double d) {
  s.FloorRect(0, 0, w, d);
  s.Rect(0, 0, w, 3);  // the control panel at the back
  const double bx = w / 4;
  // Burners sit a quarter of the width in from each side, 9 inches from the back and 7 from the
  // front. The 4 and 4.5-inch sizes alternate diagonally.
  Burner(s, bx, 9, 4);
  Burner(s, w - bx, 9, 4.5);
  Burner(s, bx, d - 7, 4.5);
  Burner(s, w - bx, d - 7, 4);
}

void Sink(Sketch& s, double w, double d, int bowls) {
  s.FloorRect(0, 0, w, d);
  // Bowls share the width left after 2-inch margins and 2-inch dividers. A 33-inch double gets (33
  // - 4 - 2) / 2 = 13.5 each, at x = 2 and 17.5.
  const double bw = (w - 4 - 2 * (bowls - 1)) / bowls;
  for (int i = 0; i < bowls; ++i) {
    const double x = 2 + i * (bw + 2);
    s.RoundedRect(x, 4, bw, d - 6, 2.5, false);
    s.Circle(x + bw / 2, 4 + (d - 6) / 2, 1);
  }
  // The faucet sits centred, 2 inches from the back edge.
  s.Circle(w / 2, 2, 0.8);
}

void Appliance(Sketch& s, double w, double d, const std::string& label) {
  s.FloorRect(0, 0, w, d);
  s.Line(0, d - 2, w, d - 2);
  s.CentredText(w / 2, d / 2 - 1, 4, label);
}

LibraryDraft Kitchen() {
  LibraryDraft lib{2, "Kitchen.fg", "Kitchen", false, {}};
  auto& f = lib.figures;
  f.push_back({Sized("Range", 30, 26), 30, 26, [](Sketch& s) { Range(s, 30, 26); }});
  f.push_back({Sized("Range", 36, 26), 36, 26, [](Sketch& s) { Range(s, 36, 26); }});
  f.push_back({Sized("Cooktop", 30, 21), 30, 21, [](Sketch& s) {
                 s.FloorRect(0, 0, 30, 21);
                 Burner(s, 8, 6, 3.5);
                 Burner(s, 22, 6, 4);
                 Burner(s, 8, 15, 4);
                 Burner(s, 22, 15, 3.5);
               }});
  f.push_back({Sized("Wall Oven", 30, 24), 30, 24, [](Sketch& s) { Appliance(s, 30, 24, "OVEN"); }});
  f.push_back(
      {Sized("Double Wall Oven", 30, 24), 30, 24, [](Sketch& s) { Appliance(s, 30, 24, "2 OVENS"); }});
  f.push_back({Sized("Refrigerator", 36, 30), 36, 30, [](Sketch& s) { Appliance(s, 36, 30, "REF"); }});
  f.push_back({Sized("Refrigerator", 30, 30), 30, 30, [](Sketch& s) { Appliance(s, 30, 30, "REF"); }});
  f.push_back({Sized("Side by Side Refrigerator", 36, 30), 36, 30, [](Sketch& s) {
                 Appliance(s, 36, 30, "REF");
                 s.Line(16, 28, 16, 30);
               }});
  f.push_back({Sized("Dishwasher", 24, 24), 24, 24, [](Sketch& s) { Appliance(s, 24, 24, "DW"); }});
  f.push_back({Sized("Single Sink", 25, 22), 25, 22, [](Sketch& s) { Sink(s, 25, 22, 1); }});
  f.push_back({Sized("Double Sink", 33, 22), 33, 22, [](Sketch& s) { Sink(s, 33, 22, 2); }});
  f.push_back({Sized("Triple Sink", 42, 22), 42, 22, [](Sketch& s) { Sink(s, 42, 22, 3); }});
  f.push_back({Sized("Island", 72, 36), 72, 36, [](Sketch& s) {
                 s.FloorRect(0, 0, 72, 36);
                 s.Rect(1.5, 1.5, 69, 33, 2);
               }});
  f.push_back({Sized("Island with Sink", 84, 42), 84, 42, [](Sketch& s) {
                 s.FloorRect(0, 0, 84, 42);
                 s.Rect(1.5, 1.5, 81, 39, 2);
                 s.RoundedRect(30, 10, 24, 16, 2.5, false);
                 s.Circle(42, 8, 0.8);
               }});
  f.push_back({Sized("Trash Compactor", 15, 24), 15, 24, [](Sketch& s) { Appliance(s, 15, 24, "TC"); }});
  f.push_back({Sized("Microwave", 30, 15), 30, 15, [](Sketch& s) { Appliance(s, 30, 15, "MW"); }});
  f.push_back({Sized("Range Hood", 30, 20), 30, 20, [](Sketch& s) {
                 s.Rect(0, 0, 30, 20, 1);
                 s.Line(0, 0, 30, 20, 1);
                 s.Line(30, 0, 0, 20, 1);
               }});
  f.push_back({Sized("Wine Cooler", 24, 24), 24, 24, [](Sketch& s) { Appliance(s, 24, 24, "WINE"); }});
  return lib;
}

// --- cabinets ---

void BaseCabinet(Sketch& s, double w) {
  s.FloorRect(0, 0, w, 24);
  s.Line(0, 22, w, 22);  // the doors' face
  s.Line(0, 0, w, 22, 2);
}

void WallCabinet(Sketch& s, double w) {
  s.Rect(0, 0, w, 12, 1);
  s.Line(0, 0, w, 12, 1);
  s.Line(w, 0, 0, 12, 1);
}

LibraryDraft Cabinets() {
  LibraryDraft lib{3, "Cabinets.fg", "Cabinets", false, {}};
  auto& f = lib.figures;
  // One base cabinet per width. Each drawing function copies its own w, so every entry keeps its
  // own size.
  for (double w : {9.0, 12.0, 15.0, 18.0, 21.0, 24.0, 27.0, 30.0, 33.0, 36.0}) {
    f.push_back({Sized("Base Cabinet", w, 24), w, 24, [=](Sketch& s) { BaseCabinet(s, w); }});
  }
  for (double w : {12.0, 15.0, 18.0, 24.0, 30.0, 36.0}) {
    f.push_back({Sized("Wall Cabinet", w, 12), w, 12, [=](Sketch& s) { WallCabinet(s, w); }});
  }
  f.push_back(
      {Sized("Corner Base Cabinet", 36, 36), 36, 36, [](Sketch& s) {
         s.Floor({{0, 0}, {36, 0}, {36, 36}, {12, 36}, {12, 24}, {0, 24}});  // wall corner at top left
         s.Lines({{0, 22}, {14, 22}, {14, 36}});
         s.Line(0, 0, 14, 22, 2);
       }});
  f.push_back({Sized("Corner Wall Cabinet", 24, 24), 24, 24, [](Sketch& s) {
                 s.Lines({{0, 0}, {24, 0}, {24, 24}, {12, 24}, {12, 12}, {0, 12}, {0, 0}}, 1);
                 s.Line(0, 0, 12, 12, 1);
               }});
  f.push_back({Sized("Sink Base Cabinet", 36, 24), 36, 24, [](Sketch& s) {
                 BaseCabinet(s, 36);
                 s.RoundedRect(6, 4, 24, 15, 2, false);
               }});
  f.push_back({Sized("Pantry Cabinet", 24, 24), 24, 24, [](Sketch& s) {
                 BaseCabinet(s, 24);
                 s.Line(24, 0, 0, 22, 2);
                 s.CentredText(12, 8, 3, "PANTRY", 6);
               }});
  return lib;
}

// --- yard and garden ---

// A tree seen from above: a scalloped crown and its trunk.
void Tree(Sketch& s, double r, int lobes) {
  std::vector<P> crown;
  // Points alternate between the full radius and 85 % of it, giving `lobes` bumps. The count is
  // capped at 32, so more than 16 lobes draw as 16; 7 lobes gives 14 points.
  const int n = std::min(32, lobes * 2);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    const double rr = i % 2 == 0 ? r : r * 0.85;
    // The crown is centred at (r, r), so the tree fills its 2r x 2r box from the origin.
    crown.push_back({r + rr * std::cos(a), r - rr * std::sin(a)});
  }
  s.Floor(crown);
  s.Circle(r, r, r * 0.12);
  for (int i = 0; i < 4; ++i) {
    // Four branch strokes 90° apart, turned 0.4 radians. They run from the trunk at 12 % of the
    // radius out to 50 %.
    const double a = std::numbers::pi / 2 * i + 0.4;
    s.Line(r + r * 0.12 * std::cos(a), r - r * 0.12 * std::sin(a), r + r * 0.5 * std::cos(a),
           r - r * 0.5 * std::sin(a));
  }
}

void Shrub(Sketch& s, double r) {
  std::vector<P> outline;
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * std::numbers::pi * i / 16;
    // Sixteen points alternating between the radius and 75 % of it: eight bumps round a centre at
    // (r, r).
    const double rr = i % 2 == 0 ? r : r * 0.75;
    outline.push_back({r + rr * std::cos(a), r - rr * std::sin(a)});
  }
  s.Floor(outline);
  s.Circle(r, r, r * 0.3);
}

void Car(Sketch& s, double l, double w, double cab, bool bed) {
  s.RoundedRect(0, 0, l, w, 10, true);
  s.Line(l * 0.22, 3, l * 0.22, w - 3);              // front of the windshield
  // The roof starts at 30 % of the length and is `cab` long. A 192-inch car with a 72-inch cab has
  // its roof from 57.6 to 129.6 inches.
  s.RoundedRect(l * 0.3, 5, cab, w - 10, 4, false);  // roof
  if (bed) {
    // A pickup's bed starts 6 inches behind the cab and runs to 4 inches short of the back. For
    // 228 long with a 60 cab, that is 134.4 to 224.
    s.Rect(l * 0.3 + cab + 6, 4, l * 0.7 - cab - 10, w - 8);
  } else {
    s.Line(l * 0.3 + cab + 6, 4, l * 0.3 + cab + 6, w - 4);
  }
  // Wheels are 24-inch strips at 15 % and 75 % of the length, 3 inches deep along each side.
  for (double x : {l * 0.15, l * 0.75}) {
    s.Rect(x, 0, 24, 3);
    s.Rect(x, w - 3, 24, 3);
  }
}

LibraryDraft Yard() {
  LibraryDraft lib{6, "Yard.fg", "Yard and Garden", false, {}};
  auto& f = lib.figures;
  // Names give diameters in feet while sizes are inches, so 72 is 6 feet.
  f.push_back({"Small Tree (6' dia.)", 72, 72, [](Sketch& s) { Tree(s, 36, 7); }});
  f.push_back({"Medium Tree (12' dia.)", 144, 144, [](Sketch& s) { Tree(s, 72, 10); }});
  f.push_back({"Large Tree (20' dia.)", 240, 240, [](Sketch& s) { Tree(s, 120, 14); }});
  f.push_back({"Evergreen (8' dia.)", 96, 96, [](Sketch& s) {
                 std::vector<P> star;
                 for (int i = 0; i < 24; ++i) {
                   const double a = 2 * std::numbers::pi * i / 24;
                   const double r = i % 2 == 0 ? 48 : 30;
                   star.push_back({48 + r * std::cos(a), 48 - r * std::sin(a)});
                 }
                 s.Floor(star);
                 s.Circle(48, 48, 5);
               }});
  f.push_back({"Small Shrub (2' dia.)", 24, 24, [](Sketch& s) { Shrub(s, 12); }});
  f.push_back({"Shrub (3' dia.)", 36, 36, [](Sketch& s) { Shrub(s, 18); }});
  f.push_back({"Large Shrub (5' dia.)", 60, 60, [](Sketch& s) { Shrub(s, 30); }});
  // Reuses the round dining set with a 48-inch table; its chairs reach 77 of the 84 inches named.
  f.push_back({"Patio Set (84 dia.)", 84, 84, [](Sketch& s) { RoundDiningSet(s, 48, 4); }});
  f.push_back({Sized("Chaise Lounge", 28, 78), 28, 78, [](Sketch& s) {
                 s.RoundedRect(0, 0, 28, 78, 3, true);
                 s.Line(0, 24, 28, 24);
                 // Slats every 6 inches from 30 to 72, below the backrest line at 24.
                 for (double y = 30; y < 76; y += 6) {
                   s.Line(2, y, 26, y, 2);
                 }
               }});
  f.push_back({Sized("Grill", 48, 24), 48, 24, [](Sketch& s) {
                 s.FloorRect(0, 0, 48, 24);
                 s.RoundedRect(10, 2, 28, 20, 6, false);
                 s.Rect(0, 6, 9, 12);
                 s.Rect(39, 6, 9, 12);
               }});
  f.push_back({Sized("Picnic Table", 72, 60), 72, 60, [](Sketch& s) {
                 s.FloorRect(0, 0, 72, 10);
                 s.FloorRect(0, 50, 72, 10);
                 Table(s, 0, 15, 72, 30);
               }});
  f.push_back({Sized("Pool", 192, 384), 192, 384, [](Sketch& s) {
                 s.RoundedRect(0, 0, 192, 384, 24, true);
                 s.RoundedRect(12, 12, 168, 360, 18, false);
                 s.Line(12, 260, 180, 260, 1);
                 s.CentredText(96, 180, 24, "POOL", 36);
               }});
  f.push_back({"Round Pool (18' dia.)", 216, 216, [](Sketch& s) {
                 s.FloorEllipse(108, 108, 108, 108);
                 s.Ellipse(108, 108, 100, 100);
               }});
  f.push_back({Sized("Hot Tub", 84, 84), 84, 84, [](Sketch& s) {
                 s.RoundedRect(0, 0, 84, 84, 12, true);
                 s.Circle(42, 42, 32);
                 s.Circle(42, 42, 12);
               }});
  f.push_back({Sized("Car", 192, 72), 192, 72, [](Sketch& s) { Car(s, 192, 72, 72, false); }});
  f.push_back({Sized("Pickup Truck", 228, 80), 228, 80, [](Sketch& s) { Car(s, 228, 80, 60, true); }});
  f.push_back({Sized("SUV", 200, 78), 200, 78, [](Sketch& s) { Car(s, 200, 78, 96, false); }});
  f.push_back({Sized("Bench", 60, 18), 60, 18, [](Sketch& s) {
                 s.FloorRect(0, 0, 60, 18);
                 s.Line(0, 4, 60, 4);
                 // Seat slats at 15, 30 and 45.
                 for (double x = 15; x < 60; x += 15) {
                   s.Line(x, 4, x, 18, 2);
                 }
               }});
  return lib;
}

// --- office ---

LibraryDraft Office() {
  LibraryDraft lib{7, "Office.fg", "Office", false, {}};
  auto& f = lib.figures;
  f.push_back({Sized("Office Desk", 60, 30), 60, 30, [](Sketch& s) {
                 s.FloorRect(0, 0, 60, 30);
                 s.Rect(2, 2, 15, 26, 2);
                 s.Rect(43, 2, 15, 26, 2);
               }});
  f.push_back({Sized("L-Shaped Desk", 72, 72), 72, 72, [](Sketch& s) {
                 s.Floor({{0, 0}, {72, 0}, {72, 30}, {24, 30}, {24, 72}, {0, 72}});
                 s.Line(0, 30, 24, 30, 2);
               }});
  f.push_back({Sized("Office Chair", 26, 26), 26, 26, [](Sketch& s) {
                 s.FloorEllipse(13, 13, 13, 13);
                 s.RoundedRect(4, 2, 18, 5, 2, false);
                 s.Ellipse(13, 15, 9, 8);
               }});
  f.push_back({Sized("File Cabinet", 15, 28), 15, 28, [](Sketch& s) { Drawers(s, 15, 28, 1); }});
  f.push_back({Sized("Lateral File", 36, 18), 36, 18, [](Sketch& s) { Drawers(s, 36, 18, 2); }});
  f.push_back({Sized("Conference Table", 96, 42), 96, 42, [](Sketch& s) {
                 s.RoundedRect(0, 0, 96, 42, 12, true);
                 s.RoundedRect(2, 2, 92, 38, 10, false);
               }});
  f.push_back({Sized("Copier", 40, 28), 40, 28, [](Sketch& s) { Appliance(s, 40, 28, "COPIER"); }});
  f.push_back({Sized("Workstation", 72, 72), 72, 72, [](Sketch& s) {
                 s.FloorRect(0, 0, 72, 72);
                 s.Rect(0, 0, 72, 2);
                 s.Rect(0, 0, 2, 72);
                 s.Rect(70, 0, 2, 48);
                 s.Lines({{2, 26}, {46, 26}, {46, 72}}, 2);
               }});
  f.push_back({Sized("Office Bookcase", 36, 14), 36, 14, [](Sketch& s) {
                 s.FloorRect(0, 0, 36, 14);
                 s.Rect(1, 1, 34, 12);
               }});
  return lib;
}

// --- utilities ---

void Labelled(Sketch& s, double w, double d, const std::string& label) {
  s.FloorRect(0, 0, w, d);
  // Text height is a third of the depth, at most 5 inches: 10 deep gives 3.33 and 30 deep gives 5.
  s.CentredText(w / 2, d / 2, std::min(5.0, d / 3), label);
}

void RoundTank(Sketch& s, double diameter, const std::string& label) {
  const double r = diameter / 2;
  s.FloorEllipse(r, r, r, r);
  s.Circle(r, r, r - 2);
  // Text height is a quarter of the diameter, at most 5 inches: a 14-inch tank gets 3.5.
  s.CentredText(r, r, std::min(5.0, r / 2), label);
}

LibraryDraft Utilities() {
  LibraryDraft lib{8, "Utilities.fg", "Utilities", false, {}};
  auto& f = lib.figures;
  f.push_back({Sized("Washer", 27, 27), 27, 27, [](Sketch& s) {
                 s.FloorRect(0, 0, 27, 27);
                 s.Rect(0, 0, 27, 4);
                 s.Circle(13.5, 15.5, 9);
                 s.CentredText(13.5, 15.5, 4, "W");
               }});
  f.push_back({Sized("Dryer", 27, 27), 27, 27, [](Sketch& s) {
                 s.FloorRect(0, 0, 27, 27);
                 s.Rect(0, 0, 27, 4);
                 s.CentredText(13.5, 15.5, 4, "D");
               }});
  f.push_back({Sized("Stacked Washer Dryer", 27, 30), 27, 30, [](Sketch& s) {
                 s.FloorRect(0, 0, 27, 30);
                 s.Rect(0, 0, 27, 4);
                 s.CentredText(13.5, 17, 4, "W/D");
               }});
  f.push_back({"Water Heater (22 dia.)", 22, 22, [](Sketch& s) { RoundTank(s, 22, "WH"); }});
  f.push_back(
      {Sized("Tankless Water Heater", 14, 10), 14, 10, [](Sketch& s) { Labelled(s, 14, 10, "TWH"); }});
  f.push_back({Sized("Furnace", 24, 30), 24, 30, [](Sketch& s) {
                 Labelled(s, 24, 30, "FURN");
                 s.Rect(2, 2, 20, 6, 2);
               }});
  f.push_back({Sized("Boiler", 24, 30), 24, 30, [](Sketch& s) { Labelled(s, 24, 30, "BOILER"); }});
  f.push_back({Sized("Air Handler", 24, 24), 24, 24, [](Sketch& s) { Labelled(s, 24, 24, "AH"); }});
  f.push_back({Sized("Laundry Tub", 24, 22), 24, 22, [](Sketch& s) { Sink(s, 24, 22, 1); }});
  f.push_back({Sized("AC Condenser", 30, 30), 30, 30, [](Sketch& s) {
                 s.FloorRect(0, 0, 30, 30);
                 s.Circle(15, 15, 12);
                 for (int i = 0; i < 3; ++i) {
                   // Three fan blades 120° apart, from the centre to 11 inches out, inside the
                   // 12-inch fan circle.
                   const double a = 2 * std::numbers::pi * i / 3;
                   s.Line(15, 15, 15 + 11 * std::cos(a), 15 - 11 * std::sin(a));
                 }
               }});
  f.push_back({Sized("Electrical Panel", 14, 4), 14, 4, [](Sketch& s) {
                 s.FloorRect(0, 0, 14, 4);
                 s.Line(0, 0, 14, 4);
               }});
  f.push_back({"Water Softener (14 dia.)", 14, 14, [](Sketch& s) { RoundTank(s, 14, "WS"); }});
  f.push_back({"Sump Pump (18 dia.)", 18, 18, [](Sketch& s) { RoundTank(s, 18, "SP"); }});
  f.push_back({Sized("Dehumidifier", 14, 10), 14, 10, [](Sketch& s) { Labelled(s, 14, 10, "DH"); }});
  f.push_back({Sized("Gas Meter", 12, 8), 12, 8, [](Sketch& s) { Labelled(s, 12, 8, "GM"); }});
  f.push_back({Sized("Electric Meter", 10, 6), 10, 6, [](Sketch& s) { Labelled(s, 10, 6, "EM"); }});
  f.push_back({"Well Pressure Tank (20 dia.)", 20, 20, [](Sketch& s) { RoundTank(s, 20, "PT"); }});
  return lib;
}

}  // namespace

std::vector<LibraryDraft> FurnitureLibraries() {
  // Libraries in the order listed here, which is not the order of their numbers.
  return {Furniture(), Kitchen(), Cabinets(), Yard(), Office(), Utilities()};
}

}  // namespace plandera::figures
