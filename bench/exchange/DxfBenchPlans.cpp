/*
 * Builds a benchmark plan by stamping one fixed room of thirteen marks into grid cells and passing
 * each mark through builders registered by element type, so every element is made by its builder
 * rather than written into a record directly. MakeMixedPlan offsets each mark's points by its
 * cell's corner and adds elements until the plan holds exactly count. Each added element gets one
 * of four layer names from its index. The layer table is rebuilt once at the end from those names.
 */
#include "DxfBenchPlans.h"

#include <array>
#include <cstdlib>
#include <string>

#include "core/elements/AddElement.h"
#include "core/elements/CurveBuilders.h"
#include "core/elements/Dimension.h"
#include "core/elements/DoorBuilder.h"
#include "core/elements/FilledPolygon.h"
#include "core/elements/PlainBuilders.h"
#include "core/elements/ScaledPattern.h"
#include "core/elements/WallBuilder.h"
#include "core/elements/WindowBuilder.h"
#include "core/model/ElementTypes.h"

namespace plandera::bench {
namespace {

// One tool use: the first point becomes the request's anchor and the last its end, and only marks
// with more than two points also pass every point.
struct Mark {
  int tool;
  std::vector<TPoint32> points;  // bitmap pixels at zoom 32, within a 60-pixel cell
};

// One room's worth of elements.
const std::vector<Mark>& Room() {
  // A function-local static is built on the first call and shared by every later call.
  static const std::vector<Mark> room = {
      {dtWall, {{0, 0}, {50, 0}}},
      {dtWall, {{50, 0}, {50, 50}}},
      {dtDoor, {{10, 0}, {25, 0}, {17, 12}}},
      {dtWindow, {{50, 15}, {50, 35}}},
      {dtLine, {{5, 45}, {45, 45}}},
      {dtRectangle, {{5, 5}, {20, 15}}},
      {dtPolygon, {{25, 5}, {35, 5}, {30, 15}, {25, 5}}},
      {dtFillPoly, {{5, 20}, {15, 20}, {10, 30}, {5, 20}}},
      {dtOval, {{30, 25}, {36, 29}}},
      {dtArc, {{20, 35}, {30, 35}, {25, 31}}},
      {dtBezier, {{5, 35}, {15, 35}, {7, 30}, {12, 40}}},
      {dtDimension, {{0, 55}, {50, 55}}},
      {dtFraming, {{38, 38}, {46, 46}}},
  };
  return room;
}

}  // namespace

std::unique_ptr<TRecs> MakeMixedPlan(int count) {
  TElementBuilders builders;
  RegisterPlainBuilders(builders);
  RegisterCurveBuilders(builders);
  // Each builder gets a callable for its settings; all return defaults except the filled
  // polygon's, whose fill choice has Code 5.
  builders.Register(dtWall,
                    std::make_shared<TWallBuilder>(std::make_shared<TNewWalls>([] { return TWallSpec{}; })));
  builders.Register(dtDoor, std::make_shared<TDoorBuilder>([] { return TDoorSpec{}; }));
  builders.Register(dtWindow, std::make_shared<TWindowBuilder>([] { return TWindowSpec{}; }));
  builders.Register(dtDimension, std::make_shared<TDimensionBuilder>([] { return 0; }));
  builders.Register(dtFraming, std::make_shared<TPatternRectangleBuilder>([] { return TPatternSpec{}; }));
  builders.Register(dtFillPoly, std::make_shared<TFilledPolygonBuilder>([] {
                      TFillChoice choice;
                      choice.Code = 5;
                      return choice;
                    }));
  static const std::array<const char*, 4> kLayers = {"Walls", "Doors", "Furniture", "Notes"};
  auto plan = std::make_unique<TRecs>();
  plan->DrawArea = 32;
  plan->ZoomOut = 64;
  plan->Reserve(count);
  int cell = 0;
  while (plan->Count() < count) {
    // Cells are 60 pixels apart in a 19 by 19 grid: cell 20 sits at (60, 60). From cell 361 on, cy
    // wraps to 0 and rooms land on top of earlier ones.
    const int cx = (cell % 19) * 60;
    const int cy = (cell / 19 % 19) * 60;
    for (const Mark& mark : Room()) {
      // Checked per mark so the plan stops at exactly count, even partway through a room.
      if (plan->Count() >= count) {
        break;
      }
      TAddRequest request;
      request.type = mark.tool;
      request.input.anchor = {cx + mark.points.front().X, cy + mark.points.front().Y};
      request.input.end = {cx + mark.points.back().X, cy + mark.points.back().Y};
      // Walls, windows, lines, rectangles, ovals, dimensions and framing pass only anchor and end.
      if (mark.points.size() > 2) {
        for (const TPoint32& p : mark.points) {
          request.input.points.push_back({cx + p.X, cy + p.Y});
        }
      }
      request.input.view.zoom = 32;
      // Every third cell gets 1 in the pen's second field, and every seventh cell gets colour
      // 0x0000FF: cell 21 gets both.
      request.pen = TPenState{1, static_cast<uint8_t>(cell % 3 == 0 ? 1 : 0), cell % 7 == 0 ? 0x0000FF : 0};
      request.brushColor = 0x00AA00;
      // A negative index means the builder added nothing, so Count does not grow and the mark is
      // skipped.
      const int index = AddElementFromTool(*plan, builders, request);
      if (index >= 0) {
        // The layer follows the element's index: index 6 goes to "Furniture".
        plan->At(index).Rec.Layer.Lname.SetBytes(kLayers[static_cast<size_t>(index % 4)]);
      }
    }
    ++cell;
    // Stops a loop that would otherwise never end if no element is ever added: with count 1000 it
    // aborts after 10,100 cells.
    if (cell > 10 * count + 100) {
      std::abort();  // the builders refuse everything: a benchmark has no one to ask
    }
  }
  // Needed after setting layer names straight on the records.
  plan->RebuildLayerTable();
  return plan;
}

}  // namespace plandera::bench
