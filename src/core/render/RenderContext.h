#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/render/DoorWindowDisplay.h"
#include "core/render/PixelGeometry.h"
#include "core/render/SurfacePen.h"
#include "core/units/DrawingMode.h"
#include "core/units/DrawingUnits.h"

namespace plandera {

class TElementDrawers;
class TMasterFigList;
class TSelectedNumList;
class TSurface;
class TextMeasure;

// Selected and reviewed elements are drawn in fuchsia.
inline constexpr ColorRef kHighlightColor = 0xFF00FF;

// What the whole-plan redraw asks of the window around it. Every hook may be
// left empty; the renderer then simply skips that step.
struct TRenderHooks {
  // After the bitmap was cleared: the tool engine redraws its vertex marks and
  // flags the cross-hairs for redrawing.
  std::function<void(TSurface&)> AfterClear;
  // The hourglass cursor on (true) and back (false).
  std::function<void(bool busy)> BusyCursor;
  // The cross-hairs switched off (false) before the elements and on (true) after them.
  std::function<void(bool on)> CrossHairs;
  // The snap grid over the clip rectangle.
  std::function<void(TSurface&, const PixelRect& clip)> SnapGrid;
  // Quick text redraws its text and caret when it is active.
  std::function<void(TSurface&)> QuickText;
  // Called every few hundred elements of a long loop so the window can let
  // paint and timer messages through. It must hold user input back (Qt:
  // processEvents with ExcludeUserInputEvents): a redraw never nests.
  std::function<void()> PendingMessages;
};

// The process-wide drawing state the renderer reads: display switches, the
// view transform, the print state and the values the text macros show. The
// main window owns one and passes it to every drawing call; nothing of it is
// global, so tests and exports draw with their own.
struct TRenderContext {
  // Display switches (menu "&Black and White", "Hide &Text", "Hide &Dimensions",
  // "&Hide Pictures").
  bool BlackAndWhite = false;
  bool HideText = false;
  bool HideDimensions = false;
  bool HidePictures = false;
  // [WALL SETTINGS] "Draw Center Reference Line": 0 never, 1 always, 2 on the screen only.
  int WallCenterLine = 0;
  // Door labels and the window look, read when doors and windows are drawn.
  TDoorWindowDisplay DoorsWindows;

  // The view: plan units per bitmap pixel (below 1 counts as 1) and the view
  // origin of a magnified view, bitmap pixels ((0, 0) otherwise).
  int Zoom = 1;
  PixelPoint ViewOrigin;

  // Printing: set only while a print loop runs. The factors are printer pixels
  // per plan unit, computed by the print dialog with the zoom at 1.
  bool Printing = false;
  float PrintFactorX = 1.0f;
  float PrintFactorY = 1.0f;
  int PrintTextSizeFactor = 100;  // [PRINTING] "Text Size Factor", percent
  int PrintLineBoldness = 0;      // [PRINTING] "Print Line Boldness", used up to 10
  int InvalidArcCount = 0;        // arcs not drawn while printing, reported by PrintPlan
  std::string PrintScaleText;     // the scale text of the current print job (PRINTSCALE)

  // Dimensions: how their lengths are written and their text looks (the units with their
  // TDimRec), [PRINTING] "Omit Dimensions if no room", and the print-scale font factor
  // (scale / 100 of the print job; 1 until printing) that shrinks printed dimension text.
  DrawingUnits Units;
  bool OmitDimensionsIfNoRoom = true;
  double PrintScaleFontFactor = 1.0;

  // Values the text macros show.
  std::string UserName;  // BYLINE: [GENERAL PREFERENCES] "User Name"
  DrawingMode Mode = DrawingMode::Usa;
  double LastArea = 0.0;  // LASTAREA: the last computed total area
  // The clock of the date and time macros; empty means the system clock.
  std::function<std::chrono::system_clock::time_point()> Now;

  // Texts: [GENERAL PREFERENCES] "Scaling Text" (0 automatic, 1 never, 2 always); set while a
  // pre-drawn figure is drawn (its texts fit its scale); the metrics texts are measured with, at
  // 96 pixels per inch (nullptr: the drawing surface's own).
  int ScalingText = 0;
  bool DrawingFigure = false;
  const TextMeasure* TextMetrics = nullptr;

  // Whole-plan redraw.
  bool PlanShown = true;                        // a plan is loaded and shown
  const TSelectedNumList* Selection = nullptr;  // drawn highlighted last
  std::optional<SurfacePen> DrawingPen;         // the main window's drawing pen, given back at the end
  TRenderHooks Hooks;

  // Pre-drawn figures: the loaded libraries (nullptr: figures draw nothing), the requested zoom
  // symbols keep their screen size by (0: the working zoom) and [GENERAL PREFERENCES] "Scale
  // Figures to Metric".
  const TMasterFigList* Figures = nullptr;
  int RequestedZoom = 0;
  bool ScaleFiguresToMetric = false;

  // The per-type drawing; nullptr draws with the built-in types only.
  const TElementDrawers* Drawers = nullptr;

  // Exports: scalable filled polygons draw as their outline (polygons), and texts choose
  // whether they scale with the plan as at this zoom when it is above 0 (DXF export draws at
  // zoom 1, sizing what the screen sizes in pixels as at UnitsPerInch).
  bool ScaledFillPolyAsOutline = false;
  int TextScalingZoom = 0;

  // Set while DrawPlan runs; a DrawPlan asked for meanwhile only sets
  // RedrawPending, and the running one draws once more when it ends.
  bool Redrawing = false;
  bool RedrawPending = false;
};

}  // namespace plandera
