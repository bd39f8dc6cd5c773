#pragma once

#include "core/render/PixelGeometry.h"
#include "core/units/DrawingUnits.h"
#include "core/view/PlanPoint.h"
#include "core/view/PlnSz.h"

namespace plandera {

// The screen bitmap is this many pixels wide and high at every zoom.
inline constexpr int kBitmapSize = 1200;

// The zero offsets of the two rulers. Top is the horizontal ruler (its zero lies along x), Left
// the vertical one. The base offsets are bitmap pixels at the drawing-area zoom and are what
// [RULERS] keeps; the derived ones are inches (UnitsPerInch-sized steps) and follow the drawing
// area.
struct RulerZero {
  int BaseTop = 24;
  int BaseLeft = 24;
  int DerivedTop = 24;
  int DerivedLeft = 24;
};

// What the magnify tool keeps: whether the view is magnified, the scroll positions and whether
// the zoom-out view was shown when it started, and the magnified extent in plan units.
struct MagnifyState {
  bool Magnified = false;
  PixelPoint SavedScroll;
  bool WasAtZoomOut = false;
  PlanPoint Extent;
};

// The view of the current plan: zoom, view origin, drawing area, rulers, scroll positions,
// magnification and cursor step. The main window owns one and passes it to the tools, the
// renderer and the view commands; everything here is numbers, the widgets only show them.
struct ViewState {
  int RequestedZoom = 32;
  int Zoom = 32;      // the working zoom every conversion uses (printing may set it for a while)
  PixelPoint Origin;  // view origin: (0, 0) except in a magnified view
  int DrawingArea = 32;
  int ZoomOut = 64;
  TPlnSzObj Table;
  RulerZero Rulers;
  PixelPoint Scroll;  // scroll box positions
  MagnifyState Magnify;
  bool UseAllZoomSizes = false;  // "Use All Zoom Settings": which metric zoom list applies
  int CursorStep = 6;            // pixels per cursor movement
  int PreferredSpeed = 6;        // "Preferred Speed ", in inch-sized steps
  bool UsePreferredSpeed = false;

  bool atZoomOut() const { return Zoom == ZoomOut; }  // lblZoomOut is red then
};

// A view in the mode's start-up state: its table, default drawing area and initial zoom.
ViewState NewViewState(const DrawingUnits& units);

// The common part of every zoom change: the requested zoom, the working zoom from it (snapped
// in metric mode, never below 1) and the cursor step that follows the zoom.
void SetZoom(ViewState& view, const DrawingUnits& units, int requested);

// Plan point to bitmap pixel: u div zoom − origin (held inside the int range).
PixelPoint ToPixels(const ViewState& view, PlanPoint plan);

// Bitmap pixel (mouse point) to plan point: (p + origin) × zoom.
PlanPoint ToPlan(const ViewState& view, PixelPoint pixel);

// Derived ruler offsets from the base ones: Round(base × drawing-area value / UnitsPerInch).
void RecomputeRulerZero(ViewState& view, const DrawingUnits& units);

// Applies the view's part of the mode constants after the drawing mode was set: rebuilds the
// table, takes the mode's default drawing area and initial zoom and leaves a magnified view.
// On a real mode switch the ruler base offsets and the preferred speed take the mode's values
// too; at start-up the stored ones stay.
enum class ModeApplication { StartUp, Switch };
void ApplyModeToView(ViewState& view, const DrawingUnits& units, ModeApplication when);

}  // namespace plandera
