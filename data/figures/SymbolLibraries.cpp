// Symbols drawn in inches, 12 to 24 inches across: a symbol keeps its screen size at any
// magnification past one inch per pixel, so these read as marks, not as objects.
#include <cmath>
#include <numbers>
#include <string>

#include "Libraries.h"

namespace plandera::figures {
namespace {

// Outlines for Labelled. Circle, Square and Diamond reach to one inch from each edge. Triangle
// puts its apex at y = 1 and its base two inches above the bottom.
enum class Shape { Circle, Square, Triangle, Hexagon, Diamond };

// A symbol of a shape with a short label inside, size inches across.
void Labelled(Sketch& s, double size, Shape shape, const std::string& label) {
  // c is the box centre and r leaves a one-inch margin; size 16 gives c = 8 and r = 7.
  const double c = size / 2;
  const double r = size / 2 - 1;
  switch (shape) {
    case Shape::Circle:
      s.FloorEllipse(c, c, r, r);
      break;
    case Shape::Square:
      s.FloorRect(1, 1, size - 2, size - 2);
      break;
    case Shape::Triangle:
      s.Floor({{c, 1}, {size - 1, size - 2}, {1, size - 2}});
      break;
    case Shape::Hexagon: {
      std::vector<P> hexagon;
      // Vertices fall every 60 degrees, starting at the right-hand point, which gives the hexagon
      // flat top and bottom edges.
      for (int i = 0; i < 6; ++i) {
        const double a = std::numbers::pi / 3 * i;
        hexagon.push_back({c + r * std::cos(a), c - r * std::sin(a)});
      }
      s.Floor(hexagon);
      break;
    }
    case Shape::Diamond:
      s.Floor({{c, 1}, {size - 1, c}, {c, size - 1}, {1, c}});
      break;
  }
  // An empty label adds no text record, so the figure is the white shape alone.
  if (!label.empty()) {
    // Labels of one or two characters are 0.32 of the size high and longer ones 0.22. At size 16,
    // "HB" is 5.12 high and 6.14 wide; at size 20, "SUMP" is 4.4 high and 10.56 wide, which stays
    // inside the 18-inch circle.
    const double h = size * (label.size() > 2 ? 0.22 : 0.32);
    // A triangle's label moves down by 0.12 of the size (1.92 inches at size 16), toward the wider
    // base.
    s.CentredText(c, shape == Shape::Triangle ? c + size * 0.12 : c, h, label);
  }
}

LibraryDraft Plumbing() {
  // Key 9, drawn in inches because metric is false, so LibraryFileBytes scales every figure below
  // by 32.
  LibraryDraft lib{9, "Plumbing.fg", "Plumbing", false, {}};
  auto& f = lib.figures;
  f.push_back({"Hose Bibb (16 x 16)", 16, 16, [](Sketch& s) {
                 Labelled(s, 16, Shape::Circle, "HB");
                 // A short stub from the left edge to the circle, which begins at x = 1.
                 s.Line(0, 8, 1, 8);
               }});
  f.push_back({"Floor Drain (16 x 16)", 16, 16, [](Sketch& s) {
                 Labelled(s, 16, Shape::Circle, "");
                 // Three bars at x = 5, 8 and 11, all inside the radius-7 circle.
                 for (double d : {-3.0, 0.0, 3.0}) {
                   s.Line(8 + d, 3, 8 + d, 13);
                 }
               }});
  f.push_back({"Cleanout (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Circle, "CO"); }});
  f.push_back({"Gas Valve (16 x 16)", 16, 16, [](Sketch& s) {
                 // The corners are listed crosswise, so the outline crosses itself into two
                 // triangles that meet at (8, 8).
                 s.Floor({{1, 3}, {15, 13}, {15, 3}, {1, 13}});
                 // The text sits below the shape, whose lower corners end at y = 13.
                 s.CentredText(8, 14.5, 3, "GAS", 6);
               }});
  f.push_back({"Water Meter (18 x 18)", 18, 18, [](Sketch& s) { Labelled(s, 18, Shape::Circle, "WM"); }});
  f.push_back({"Shut-off Valve (16 x 16)", 16, 16, [](Sketch& s) {
                 s.Floor({{1, 3}, {15, 13}, {15, 3}, {1, 13}});
                 // A stem runs from the crossing point to the top and is capped by a bar from x =
                 // 5 to x = 11.
                 s.Line(8, 8, 8, 1);
                 s.Line(5, 1, 11, 1);
               }});
  f.push_back({"Vent Stack (14 x 14)", 14, 14, [](Sketch& s) { Labelled(s, 14, Shape::Circle, "VS"); }});
  f.push_back({"Hot and Cold Supply (20 x 12)", 20, 12, [](Sketch& s) {
                 // Two separate circles of radius 4, spanning x = 1 to 9 and x = 11 to 19, with
                 // each letter centred in its own circle.
                 s.FloorEllipse(5, 6, 4, 4);
                 s.FloorEllipse(15, 6, 4, 4);
                 s.CentredText(5, 6, 3, "H", 6);
                 s.CentredText(15, 6, 3, "C", 6);
               }});
  f.push_back({"Sump Pit (20 x 20)", 20, 20, [](Sketch& s) { Labelled(s, 20, Shape::Circle, "SUMP"); }});
  return lib;
}

void Outlet(Sketch& s, int poles, const std::string& label) {
  // The circle at (8, 9) with radius 5 spans y = 4 to y = 14, and the pole strokes from y = 1 to y
  // = 4 end on its top.
  s.FloorEllipse(8, 9, 5, 5);
  const double spacing = 2.5;
  for (int i = 0; i < poles; ++i) {
    // Strokes are 2.5 apart and centred on x = 8: two poles land at 6.75 and 9.25, three at 5.5, 8
    // and 10.5.
    const double x = 8 + (i - (poles - 1) / 2.0) * spacing;
    s.Line(x, 1, x, 4);
  }
  if (!label.empty()) {
    s.CentredText(8, 9, 2.5, label, 6);
  }
}

void Switch(Sketch& s, const std::string& label) {
  // A stem runs from the top edge into the box, which spans x = 2 to 14 and y = 5 to 15. At height
  // 6 the label "S3" is 7.2 wide, so it fits inside the box.
  s.Line(8, 0, 8, 5);
  s.FloorRect(2, 5, 12, 10);
  s.CentredText(8, 10, 6, label);
}

LibraryDraft Electrical() {
  LibraryDraft lib{10, "Electrical.fg", "Electrical", false, {}};
  auto& f = lib.figures;
  f.push_back({"Duplex Outlet (16 x 16)", 16, 16, [](Sketch& s) { Outlet(s, 2, ""); }});
  f.push_back({"GFI Outlet (16 x 16)", 16, 16, [](Sketch& s) { Outlet(s, 2, "GFI"); }});
  f.push_back({"220V Outlet (16 x 16)", 16, 16, [](Sketch& s) { Outlet(s, 3, ""); }});
  f.push_back({"Floor Outlet (16 x 16)", 16, 16, [](Sketch& s) {
                 s.FloorRect(1, 1, 14, 14);
                 s.Circle(8, 8, 4);
                 s.Line(7, 4, 7, 12);
                 s.Line(9, 4, 9, 12);
               }});
  f.push_back({"Switch (16 x 16)", 16, 16, [](Sketch& s) { Switch(s, "S"); }});
  f.push_back({"3-Way Switch (16 x 16)", 16, 16, [](Sketch& s) { Switch(s, "S3"); }});
  f.push_back({"4-Way Switch (16 x 16)", 16, 16, [](Sketch& s) { Switch(s, "S4"); }});
  f.push_back({"Dimmer Switch (16 x 16)", 16, 16, [](Sketch& s) { Switch(s, "SD"); }});
  f.push_back({"Ceiling Light (16 x 16)", 16, 16, [](Sketch& s) {
                 s.FloorEllipse(8, 8, 6, 6);
                 // The cross lines run one inch past the radius-6 circle on every side, ending one
                 // inch inside the figure's edges.
                 s.Line(1, 8, 15, 8);
                 s.Line(8, 1, 8, 15);
               }});
  f.push_back({"Recessed Light (16 x 16)", 16, 16, [](Sketch& s) {
                 s.FloorEllipse(8, 8, 6, 6);
                 // A plain outline circle drawn inside the white one.
                 s.Circle(8, 8, 3);
               }});
  f.push_back({"Wall Sconce (16 x 12)", 16, 12, [](Sketch& s) {
                 // A shade hanging from a wall line at y = 1 that spans the full 16-inch width.
                 s.Floor({{1, 1}, {15, 1}, {13, 7}, {10, 10}, {6, 10}, {3, 7}});
                 s.Line(0, 1, 16, 1);
               }});
  f.push_back({"Ceiling Fan (24 x 24)", 24, 24, [](Sketch& s) {
                 for (int i = 0; i < 4; ++i) {
                   // The blades point at 45, 135, 225 and 315 degrees.
                   const double a = std::numbers::pi / 2 * i + std::numbers::pi / 4;
                   const double ca = std::cos(a);
                   const double sa = std::sin(a);
                   // Maps a point given along the blade and across it into figure coordinates.
                   // With y growing downward, the along direction is (cos a, -sin a) and the
                   // across direction is (-sin a, -cos a), which is perpendicular to it.
                   auto at = [&](double along, double side) {
                     return P{12 + along * ca - side * sa, 12 - along * sa - side * ca};
                   };
                   // Each blade is a trapezoid reaching from 3 to 11 inches out, 3 wide at the hub
                   // end and 4 wide at the tip.
                   s.Floor({at(3, -1.5), at(11, -2), at(11, 2), at(3, 1.5)});
                 }
                 // The hub's radius of 3.5 overlaps the blades' inner ends, which start 3 inches
                 // out.
                 s.FloorEllipse(12, 12, 3.5, 3.5);
               }});
  f.push_back({"Smoke Detector (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Circle, "SD"); }});
  // With an empty label, this figure is only the white triangle.
  f.push_back({"Phone Jack (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Triangle, ""); }});
  f.push_back({"TV Jack (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Square, "TV"); }});
  f.push_back({"Doorbell (16 x 16)", 16, 16, [](Sketch& s) {
                 s.FloorRect(3, 1, 10, 6);
                 // From 180 to 360 is the lower half, running from (3, 7) through (8, 12) to (13,
                 // 7); the line then closes its top.
                 s.Arc(8, 7, 5, 180, 360);
                 s.Line(3, 7, 13, 7);
               }});
  f.push_back({"Junction Box (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Circle, "J"); }});
  f.push_back({"Exhaust Fan (16 x 16)", 16, 16, [](Sketch& s) {
                 s.FloorRect(1, 1, 14, 14);
                 s.Circle(8, 8, 5);
                 s.Line(4.5, 4.5, 11.5, 11.5);
                 s.Line(11.5, 4.5, 4.5, 11.5);
               }});
  f.push_back({"Fluorescent Light (24 x 8)", 24, 8, [](Sketch& s) {
                 s.FloorRect(0, 1, 24, 6);
                 s.Circle(3, 4, 1.5);
                 s.Circle(21, 4, 1.5);
                 s.Line(4.5, 4, 19.5, 4);
               }});
  f.push_back({"Thermostat (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Circle, "T"); }});
  return lib;
}

LibraryDraft IndustrialElectrical() {
  LibraryDraft lib{11, "IndElect.fg", "Industrial Electrical", false, {}};
  auto& f = lib.figures;
  f.push_back({"Motor (18 x 18)", 18, 18, [](Sketch& s) { Labelled(s, 18, Shape::Circle, "M"); }});
  f.push_back({"Transformer (20 x 16)", 20, 16, [](Sketch& s) {
                 s.FloorRect(0, 0, 20, 16);
                 for (double x : {4.0, 8.0, 12.0, 16.0}) {
                   // The upper coils are lower half-arcs about y = 6 and the lower coils are upper
                   // half-arcs about y = 10, so both reach the core line at y = 8. With radius 2
                   // and centres 4 apart, neighbouring loops touch.
                   s.Arc(x, 6, 2, 180, 360);
                   s.Arc(x, 10, 2, 0, 180);
                 }
                 s.Line(2, 8, 18, 8);
               }});
  f.push_back({"Disconnect Switch (16 x 16)", 16, 16, [](Sketch& s) {
                 s.FloorRect(1, 1, 14, 14);
                 s.Line(4, 12, 12, 4);
                 s.Circle(4, 12, 1);
               }});
  f.push_back({"Circuit Breaker (16 x 16)", 16, 16, [](Sketch& s) {
                 s.FloorRect(1, 1, 14, 14);
                 // An upper arc runs from about (12.7, 7.3) over (8, 4) to about (3.3, 7.3), above
                 // the two contact circles at y = 9.
                 s.Arc(8, 9, 5, 20, 160);
                 s.Circle(3, 9, 1);
                 s.Circle(13, 9, 1);
               }});
  f.push_back({"Fuse (20 x 10)", 20, 10, [](Sketch& s) {
                 s.FloorRect(3, 2, 14, 6);
                 s.Line(0, 5, 20, 5);
               }});
  f.push_back({"Ground (14 x 16)", 14, 16, [](Sketch& s) {
                 // A lead runs down to y = 8, followed by bars 12, 8 and 4 inches wide, each 3
                 // inches lower than the last.
                 s.Line(7, 0, 7, 8);
                 s.Line(1, 8, 13, 8);
                 s.Line(3, 11, 11, 11);
                 s.Line(5, 14, 9, 14);
               }});
  f.push_back({"Contactor (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Square, "C"); }});
  f.push_back({"Push Button Station (16 x 16)", 16, 16, [](Sketch& s) {
                 s.FloorRect(1, 1, 14, 14);
                 s.Circle(8, 5, 2.5);
                 s.Circle(8, 11, 2.5);
               }});
  f.push_back({"Motor Starter (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Square, "MS"); }});
  return lib;
}

LibraryDraft HeatingCooling() {
  LibraryDraft lib{12, "HeatAC.fg", "Heat and AC", false, {}};
  auto& f = lib.figures;
  f.push_back({"Supply Register (20 x 10)", 20, 10, [](Sketch& s) {
                 s.FloorRect(0, 0, 20, 10);
                 s.Line(0, 0, 20, 10);
                 s.Line(20, 0, 0, 10);
               }});
  f.push_back({"Return Grille (20 x 10)", 20, 10, [](Sketch& s) {
                 s.FloorRect(0, 0, 20, 10);
                 s.Line(0, 0, 20, 10);
               }});
  f.push_back({"Ceiling Diffuser (16 x 16)", 16, 16, [](Sketch& s) {
                 s.FloorRect(0, 0, 16, 16);
                 s.Rect(4, 4, 8, 8);
                 s.Line(0, 0, 16, 16);
                 s.Line(16, 0, 0, 16);
               }});
  f.push_back({"Thermostat (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Circle, "T"); }});
  f.push_back({"Baseboard Heater (24 x 6)", 24, 6, [](Sketch& s) {
                 s.FloorRect(0, 0, 24, 6);
                 // Divider lines at x = 3, 6, and so on up to 21, seven in all.
                 for (double x = 3; x < 24; x += 3) {
                   s.Line(x, 0, x, 6);
                 }
               }});
  f.push_back({"Radiator (24 x 8)", 24, 8, [](Sketch& s) {
                 s.FloorRect(0, 0, 24, 8);
                 // Fins start at x = 1.5, 6, 10.5, 15 and 19.5; the last ends at 22.5, inside the
                 // 24-inch box.
                 for (double x = 1.5; x < 22; x += 4.5) {
                   // Outline only (floor is false), drawn over the white base.
                   s.RoundedRect(x, 1, 3, 6, 1, false);
                 }
               }});
  f.push_back({"Exhaust Fan (16 x 16)", 16, 16, [](Sketch& s) {
                 Labelled(s, 16, Shape::Square, "");
                 s.Circle(8, 8, 5);
                 // An arrow from the centre up to y = 2 with a 2-inch head.
                 s.Arrow(8, 8, 8, 2, 2);
               }});
  f.push_back({"Damper (20 x 10)", 20, 10, [](Sketch& s) {
                 // Rect leaves the fill off (kNoFill), unlike FloorRect.
                 s.Rect(0, 0, 20, 10);
                 s.Line(4, 9, 16, 1);
                 s.Circle(10, 5, 1);
               }});
  f.push_back({"Heat Pump (20 x 20)", 20, 20, [](Sketch& s) { Labelled(s, 20, Shape::Square, "HP"); }});
  return lib;
}

LibraryDraft Alarm1() {
  LibraryDraft lib{13, "Alarm1.fg", "Alarm 1", false, {}};
  auto& f = lib.figures;
  f.push_back({"Motion Detector (16 x 16)", 16, 16, [](Sketch& s) {
                 Labelled(s, 16, Shape::Circle, "M");
                 // An arc below the centre at radius 7.5, just outside the radius-7 circle and
                 // inside the 16-inch box.
                 s.Arc(8, 8, 7.5, 200, 340);
               }});
  f.push_back({"Door Contact (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Square, "DC"); }});
  f.push_back({"Window Contact (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Square, "WC"); }});
  f.push_back(
      {"Glass Break Detector (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Diamond, "GB"); }});
  f.push_back({"Keypad (16 x 16)", 16, 16, [](Sketch& s) {
                 s.FloorRect(1, 1, 14, 14);
                 for (int r = 0; r < 3; ++r) {
                   for (int c = 0; c < 3; ++c) {
                     // Keys 2.4 wide at a 3.8 pitch starting from x = 3; the last row and column
                     // end at 13, two inches inside the 1-to-15 face.
                     s.Rect(3 + c * 3.8, 3 + r * 3.8, 2.4, 2.4);
                   }
                 }
               }});
  f.push_back({"Siren (16 x 16)", 16, 16, [](Sketch& s) {
                 s.Floor({{1, 5}, {6, 5}, {13, 1}, {13, 15}, {6, 11}, {1, 11}});
                 // Because 60 is less than 300, Arc wraps it to 420, and the arc passes through
                 // (15.5, 8), to the right of the mouth at x = 13.
                 s.Arc(12, 8, 3.5, 300, 60);
               }});
  f.push_back({"Panic Button (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Circle, "PB"); }});
  f.push_back({"Security Camera (20 x 12)", 20, 12, [](Sketch& s) {
                 s.Floor({{0, 2}, {14, 2}, {14, 10}, {0, 10}});
                 // The lens flares from the body's right side at x = 14 out to nearly the full
                 // height at x = 20.
                 s.Floor({{14, 4}, {20, 1}, {20, 11}, {14, 8}});
               }});
  return lib;
}

LibraryDraft Alarm2() {
  LibraryDraft lib{14, "Alarm2.fg", "Alarm 2", false, {}};
  auto& f = lib.figures;
  f.push_back({"Heat Detector (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Circle, "H"); }});
  f.push_back({"CO Detector (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Circle, "CO"); }});
  f.push_back({"Strobe (16 x 16)", 16, 16, [](Sketch& s) {
                 Labelled(s, 16, Shape::Square, "");
                 // A zig-zag of three line records inside the white square.
                 s.Lines({{9, 2}, {5, 8}, {10, 8}, {6, 14}});
               }});
  f.push_back({"Horn (16 x 16)", 16, 16, [](Sketch& s) {
                 s.Floor({{1, 6}, {5, 6}, {14, 1}, {14, 15}, {5, 10}, {1, 10}});
               }});
  f.push_back({"Key Switch (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Square, "KS"); }});
  f.push_back({"Control Panel (24 x 16)", 24, 16, [](Sketch& s) {
                 s.FloorRect(0, 0, 24, 16);
                 s.CentredText(12, 8, 5, "CP");
                 // A short diagonal across the top-left corner.
                 s.Line(0, 0, 4, 4);
               }});
  f.push_back({"Pressure Mat (24 x 16)", 24, 16, [](Sketch& s) {
                 s.FloorRect(0, 0, 24, 16);
                 // Style-2 lines at y = 3, 6, 9, 12 and 15.
                 for (double y = 3; y < 16; y += 3) {
                   s.Line(2, y, 22, y, 2);
                 }
               }});
  f.push_back({"Photo Beam (20 x 12)", 20, 12, [](Sketch& s) {
                 s.FloorRect(0, 2, 6, 8);
                 // The style-1 beam runs from the emitter to the right edge, and the arrow's own
                 // style-0 shaft overlaps its last six inches.
                 s.Line(6, 6, 20, 6, 1);
                 s.Arrow(14, 6, 20, 6, 3);
               }});
  return lib;
}

LibraryDraft FireAlarm() {
  LibraryDraft lib{15, "FireAlarm.fg", "Fire Alarm", false, {}};
  auto& f = lib.figures;
  f.push_back({"Pull Station (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Square, "F"); }});
  f.push_back({"Smoke Detector (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Circle, "S"); }});
  f.push_back({"Heat Detector (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Circle, "H"); }});
  f.push_back({"Horn Strobe (16 x 16)", 16, 16, [](Sketch& s) {
                 Labelled(s, 16, Shape::Triangle, "");
                 // The zig-zag stays inside the triangle, whose base lies at y = 14.
                 s.Lines({{9, 5}, {6, 10}, {10, 10}, {7, 14}});
               }});
  f.push_back({"Sprinkler Head (12 x 12)", 12, 12, [](Sketch& s) {
                 s.FloorEllipse(6, 6, 5, 5);
                 s.Line(2, 2, 10, 10);
                 s.Line(10, 2, 2, 10);
               }});
  f.push_back(
      {"Fire Extinguisher (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Triangle, "FE"); }});
  f.push_back({"Fire Bell (16 x 16)", 16, 16, [](Sketch& s) {
                 s.FloorEllipse(8, 8, 7, 7);
                 // From 0 to 180 is the upper half, running from (12, 8) over (8, 4) to (4, 8);
                 // the line closes it below.
                 s.Arc(8, 8, 4, 0, 180);
                 s.Line(4, 8, 12, 8);
               }});
  f.push_back({"Annunciator (24 x 16)", 24, 16, [](Sketch& s) {
                 s.FloorRect(0, 0, 24, 16);
                 s.CentredText(12, 8, 4, "ANN");
               }});
  return lib;
}

LibraryDraft MiscSymbols() {
  LibraryDraft lib{16, "MiscSymbols.fg", "Misc Symbols", false, {}};
  auto& f = lib.figures;
  f.push_back({"North Arrow (16 x 24)", 16, 24, [](Sketch& s) {
                 // An arrowhead with its tip at (8, 4) and a notch at (8, 16). The N above it
                 // spans y = 0.1 to 3.5.
                 s.Floor({{8, 4}, {13, 20}, {8, 16}, {3, 20}});
                 s.Line(8, 4, 8, 16);
                 s.CentredText(8, 1.8, 3.4, "N", 6);
               }});
  f.push_back({"North Arrow in Circle (24 x 24)", 24, 24, [](Sketch& s) {
                 s.FloorEllipse(12, 12, 11, 11);
                 s.Floor({{12, 1}, {16, 17}, {12, 14}, {8, 17}});
                 s.CentredText(12, 19.5, 3.5, "N", 6);
               }});
  f.push_back({"Section Mark (24 x 20)", 24, 20, [](Sketch& s) {
                 s.FloorEllipse(10, 10, 8, 8);
                 s.Line(2, 10, 18, 10);
                 // A pointer beyond the circle's right side, which ends at x = 18.
                 s.Floor({{18, 6}, {24, 10}, {18, 14}});
                 s.CentredText(10, 6, 4, "A", 6);
                 s.CentredText(10, 14, 4, "1", 6);
               }});
  f.push_back({"Elevation Mark (20 x 24)", 20, 24, [](Sketch& s) {
                 s.Floor({{10, 0}, {18, 8}, {2, 8}});
                 s.FloorEllipse(10, 14, 8, 8);
                 s.CentredText(10, 14, 5, "1", 6);
               }});
  f.push_back({"Detail Mark (20 x 20)", 20, 20, [](Sketch& s) {
                 s.FloorEllipse(10, 10, 9, 9);
                 s.Line(1, 10, 19, 10);
                 s.CentredText(10, 6, 4, "1", 6);
                 s.CentredText(10, 14, 4, "A1", 6);
               }});
  f.push_back({"Break Line (24 x 12)", 24, 12, [](Sketch& s) {
                 // A straight run broken by a single zig-zag between x = 9 and x = 15.
                 s.Lines({{0, 6}, {9, 6}, {11, 1}, {13, 11}, {15, 6}, {24, 6}});
               }});
  f.push_back({"Stair Up Arrow (12 x 36)", 12, 36, [](Sketch& s) {
                 // The tip is at the top, and the UP text sits below the tail at y = 30.5 to 35.5.
                 s.Arrow(6, 30, 6, 0, 4);
                 s.Text(2, 30.5, 8, 5, "UP", 8);
               }});
  f.push_back({"Stair Down Arrow (12 x 36)", 12, 36, [](Sketch& s) {
                 // Points down to the bottom edge, with DN sitting above the tail.
                 s.Arrow(6, 6, 6, 36, 4);
                 s.Text(3.5, 0.5, 5, 5, "DN", 8);
               }});
  f.push_back({"Grid Bubble (16 x 16)", 16, 16, [](Sketch& s) { Labelled(s, 16, Shape::Circle, "A"); }});
  f.push_back({"Level Mark (24 x 12)", 24, 12, [](Sketch& s) {
                 s.Floor({{2, 2}, {10, 2}, {6, 8}});
                 s.Line(0, 8, 24, 8);
                 s.Text(12, 1, 11, 5, "0'-0\"", 6);
               }});
  f.push_back({"Centre Line Mark (16 x 16)", 16, 16, [](Sketch& s) {
                 s.Circle(6, 8, 5);
                 s.Line(9, 0, 9, 16);
                 s.Text(10, 10, 2.5, 4, "L", 6);
               }});
  f.push_back({"Revision Mark (16 x 14)", 16, 14, [](Sketch& s) {
                 s.Floor({{8, 0}, {16, 14}, {0, 14}});
                 s.CentredText(8, 9, 5, "1", 6);
               }});
  f.push_back({"Spot Elevation (20 x 12)", 20, 12, [](Sketch& s) {
                 s.Line(0, 6, 8, 6);
                 s.Line(4, 2, 4, 10);
                 s.Circle(4, 6, 2);
                 s.Text(9, 3, 11, 6, "100.0", 6);
               }});
  f.push_back({"Scale Bar (24 x 8)", 24, 8, [](Sketch& s) {
                 s.FloorRect(0, 4, 24, 3);
                 for (double x : {0.0, 12.0}) {
                   s.FloorRect(x, 4, 6, 3);
                   // The blocks at x = 0 to 6 and x = 12 to 18 are each recorded twice, once as a
                   // filled polygon and once as an outline rectangle.
                   s.Rect(x, 4, 6, 3);
                 }
                 s.Text(0, 0, 1.8, 3.5, "0", 6);
                 s.Text(22, 0, 1.8, 3.5, "4", 6);
               }});
  f.push_back({"Match Line (24 x 8)", 24, 8, [](Sketch& s) {
                 // A style-3 line with its text above it.
                 s.Line(0, 6, 24, 6, 3);
                 s.Text(2, 0, 20, 5, "MATCH LINE", 6);
               }});
  f.push_back({"Property Corner (16 x 16)", 16, 16, [](Sketch& s) {
                 // Style-3 cross lines that the white circle at their crossing overlaps.
                 s.Line(0, 8, 16, 8, 3);
                 s.Line(8, 0, 8, 16, 3);
                 s.FloorEllipse(8, 8, 3, 3);
               }});
  return lib;
}

LibraryDraft RiseRun() {
  LibraryDraft lib{17, "RiseRun.fg", "Rise and Run", false, {}};
  // Sixteen pitches, one figure each; the figure name carries the rise, as in "Roof Pitch 6/12".
  for (int rise : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 24}) {
    // Run of 12 units drawn 12 inches long, the rise to the same scale.
    const double h = rise + 8;
    // [=] copies rise and h into each lambda, which runs later inside LibraryFileBytes, after this
    // loop has ended.
    lib.figures.push_back({"Roof Pitch " + std::to_string(rise) + "/12", 20, h, [=](Sketch& s) {
                             // base equals rise + 3, so the rise line always tops out at y = 3.
                             // For 6/12, h is 14, base is 9, and the rise runs from y = 9 up to y
                             // = 3.
                             const double base = h - 5;
                             s.Line(2, base, 14, base);
                             s.Line(14, base, 14, base - rise);
                             // The slope line extends one inch past each end of the run at slope
                             // rise/12. For 6/12 it runs from (1, 9.5) to (15, 2.5).
                             s.Line(1, base + 1 * rise / 12.0, 15, base - rise - 1 * rise / 12.0);
                             // The 12 sits under the run with its box spanning base + 0.75 to base
                             // + 4.25, inside h = base + 5.
                             s.CentredText(8, base + 2.5, 3.5, "12", 6);
                             // The rise number sits to the right of the rise line, centred on the
                             // line's midpoint.
                             s.Text(15, base - rise / 2.0 - 1.75, 4.5, 3.5, std::to_string(rise), 6);
                           }});
  }
  return lib;
}

void TheaterLight(Sketch& s, double bodyW, double bodyH, double lensW, const std::string& label) {
  // x is the body's left side, with the body centred on x = 12; a body width of 8 gives 8 to 16.
  const double x = 12 - bodyW / 2;
  s.FloorRect(x, 2, bodyW, bodyH);
  // The lens trapezoid starts one inch wider than the body on each side and reaches lensW over 4
  // inches. For the ellipsoidal spot it goes from 7–17 at y = 14 to 6–18 at y = 18.
  s.Floor({{x - 1, 2 + bodyH},
           {x + bodyW + 1, 2 + bodyH},
           {12 + lensW / 2, 2 + bodyH + 4},
           {12 - lensW / 2, 2 + bodyH + 4}});
  // A hanging stem from the top edge down to the body.
  s.Line(12, 0, 12, 2);
  if (!label.empty()) {
    s.CentredText(12, 2 + bodyH / 2, 3.5, label, 6);
  }
}

LibraryDraft TheaterLights() {
  // Key 27 belongs to this group even though the other symbol keys run from 9 to 17.
  LibraryDraft lib{27, "TheaterLights.fg", "Theater Lights", false, {}};
  auto& f = lib.figures;
  f.push_back({"Ellipsoidal Spot (24 x 24)", 24, 24, [](Sketch& s) { TheaterLight(s, 8, 12, 12, "E"); }});
  f.push_back({"Fresnel (24 x 24)", 24, 24, [](Sketch& s) {
                 s.FloorRect(5, 2, 14, 12);
                 s.Floor({{5, 14}, {19, 14}, {19, 18}, {5, 18}});
                 // Lens ribs at x = 7, 10, 13 and 16.
                 for (double x = 7; x < 19; x += 3) {
                   s.Line(x, 14, x, 18);
                 }
                 s.Line(12, 0, 12, 2);
               }});
  f.push_back({"PAR Can (24 x 24)", 24, 24, [](Sketch& s) {
                 s.FloorRect(6, 2, 12, 14);
                 s.Line(6, 16, 18, 16);
                 // A lower half-circle of radius 6 under the can's mouth at y = 16, reaching down
                 // to y = 22.
                 s.Arc(12, 16, 6, 180, 360);
                 s.Line(12, 0, 12, 2);
               }});
  f.push_back({"Scoop (24 x 24)", 24, 24, [](Sketch& s) {
                 s.FloorEllipse(12, 12, 10, 10);
                 s.Line(2, 12, 22, 12);
               }});
  f.push_back({"Strip Light (24 x 12)", 24, 12, [](Sketch& s) {
                 s.FloorRect(0, 2, 24, 8);
                 // Lamps at x = 3, 9, 15 and 21.
                 for (double x = 3; x < 24; x += 6) {
                   s.Circle(x, 6, 2.2);
                 }
               }});
  f.push_back({"Followspot (16 x 24)", 16, 24, [](Sketch& s) {
                 s.FloorRect(4, 0, 8, 18);
                 s.Floor({{3, 18}, {13, 18}, {16, 24}, {0, 24}});
               }});
  f.push_back({"Beam Projector (24 x 24)", 24, 24, [](Sketch& s) {
                 s.FloorEllipse(12, 10, 9, 9);
                 s.Line(3, 19, 21, 19);
                 s.Line(12, 19, 12, 23);
               }});
  f.push_back({"Moving Head (24 x 24)", 24, 24, [](Sketch& s) {
                 s.FloorRect(4, 14, 16, 8);
                 s.FloorEllipse(12, 8, 7, 7);
                 s.Circle(12, 8, 3);
               }});
  f.push_back({"Cyc Light (24 x 18)", 24, 18, [](Sketch& s) {
                 s.FloorRect(0, 2, 24, 10);
                 s.Line(12, 2, 12, 12);
                 // Two lower half-arcs of radius 5 hang below the housing, one under each half.
                 s.Arc(6, 12, 5, 180, 360);
                 s.Arc(18, 12, 5, 180, 360);
               }});
  return lib;
}

}  // namespace

// Returned in key order, 9 to 17 and then 27.
std::vector<LibraryDraft> SymbolLibraries() {
  return {Plumbing(), Electrical(), IndustrialElectrical(), HeatingCooling(), Alarm1(),
          Alarm2(),   FireAlarm(),  MiscSymbols(),          RiseRun(),        TheaterLights()};
}

}  // namespace plandera::figures
