/*
 * Expands placed figure elements into the records their library figure holds. Each entry point
 * first checks that the plan and the libraries are set, then calls ExpandOne for each index.
 * ExpandOne places copies of the figure's records with the same placement functions the drawing
 * uses and appends them. It registers their layers and turns the figure record into Task dtHeader,
 * so it is no longer a figure. Afterwards the selection and count label are updated through the
 * optional hooks.
 */
#include "core/figures/ExpandFigures.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/figures/FigurePlacement.h"
#include "core/figures/MasterFigList.h"
#include "core/model/AppendRecords.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"
#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/services/Prompter.h"

namespace plandera {
namespace {

std::string ConfirmationText(int figures) {
  // Counts below 2, zero included, get the singular wording.
  const std::string what =
      figures < 2 ? "This will expand the selected pre-drawn figure into its separate drawing "
                    "elements.\n\rYou will no longer be able to manipulate each figure "
                  : "This will expand the selected pre-drawn figures into their separate drawing "
                    "elements.\n\rYou will no longer be able to manipulate the figures ";
  return what + "as a unit\n\r\n\r Continue?";
}

bool IsFigure(const TRecs& plan, int index) {
  // After expansion the Task is dtHeader, so the same index is no longer a figure; this makes
  // repeated indices harmless.
  return plan.ValidIndex(index) && plan.At(index).Rec.Task == dtUndefined;
}

// Appends the placed records of the figure at index and drops the figure; false when it is not a
// figure of a loaded library.
bool ExpandOne(const TFigureExpansion& e, int index) {
  TRecs& plan = *e.Plan;
  if (!IsFigure(plan, index)) {
    return false;
  }
  const TPlnRec figure = plan.At(index).Rec;
  const int32_t key = figure.Points.pts[0].X;
  const TFig* fig = e.Figures->Figure(key, figure.Points.pts[0].Y);
  if (fig == nullptr) {
    return false;
  }
  // A UnitsPerInch of zero or less is taken as 1 so the division below is defined.
  const int upi = std::max(e.UnitsPerInch, 1);
  // Symbols only shrink, never grow: requested zoom 16 with 32 units per inch gives 0.5, and 64
  // gives 1.
  const double symbol =
      IsSymbolLibrary(key) ? std::min(1.0, static_cast<double>(e.RequestedZoom) / upi) : 1.0;
  const int32_t zoom = std::max(e.Zoom, 1);
  // BegPt is divided by the zoom and multiplied back, so the insertion matches the pixel point
  // DrawFigureElement draws from.
  const TPoint32 insertion{MulZoom(DivZoom(figure.BegPt.X, zoom), zoom),
                           MulZoom(DivZoom(figure.BegPt.Y, zoom), zoom)};
  const TFigurePlacement placement =
      PlacementOf(*fig, insertion, symbol * FigureScaleOfPercent(figure.Points.pts[1].X),
                  symbol * FigureScaleOfPercent(figure.Points.pts[1].Y), figure.Points.pts[2].X, upi);
  std::vector<TPlnRec> placed;
  placed.reserve(fig->Records.size());
  for (const TPlnRec& record : fig->Records) {
    TPlnRec copy = record;
    // A record that would leave the plan's range is left out rather than wrapped.
    if (PlaceFigureRecord(copy, placement)) {
      placed.push_back(copy);
    }
  }
  // The appended records start at the old count, so RegisterLayersFrom looks only at the new ones.
  const int first = plan.Count();
  AppendRecords(plan, placed);
  RegisterLayersFrom(plan, first);
  // The figure is marked rather than erased, so every other plan index stays valid while callers
  // loop over indices.
  plan.At(index).Rec.Task = dtHeader;
  plan.Modified = true;
  plan.Touch();
  return true;
}

void ReleaseOrRefresh(const TFigureExpansion& e) {
  // The release hook takes precedence; without it the selection list is cleared directly.
  if (e.ReleaseSelection) {
    e.ReleaseSelection();
  } else if (e.Selection != nullptr) {
    e.Selection->Clear();
  }
  if (e.RefreshCount) {
    e.RefreshCount();
  }
}

bool Ready(const TFigureExpansion& e) {
  return e.Plan != nullptr && e.Figures != nullptr;
}

}  // namespace

bool ExpandSelectedFigures(const TFigureExpansion& e, bool confirm, bool selectNew) {
  if (!Ready(e) || e.Selection == nullptr) {
    return false;
  }
  // Figures are collected before the question, so selected elements that are not figures are
  // ignored and the count in the text covers figures only.
  std::vector<int> figures;
  for (int index : e.Selection->items()) {
    if (IsFigure(*e.Plan, index)) {
      figures.push_back(index);
    }
  }
  // Without a prompter no question is asked and expansion goes ahead.
  if (confirm && e.Prompts != nullptr &&
      e.Prompts->Ask("Expand Figure", ConfirmationText(static_cast<int>(figures.size())), Buttons::YesNo) !=
          Answer::Yes) {
    return false;
  }
  const int before = e.Plan->Count();
  bool expanded = false;
  for (int index : figures) {
    // ExpandOne comes first in the expression so the || never skips it once something has
    // expanded.
    expanded = ExpandOne(e, index) || expanded;
  }
  if (selectNew) {
    // Every record appended since the count was taken is added to the existing selection; earlier
    // entries stay.
    for (int i = before; i < e.Plan->Count(); ++i) {
      e.Selection->Add(i);
    }
    if (e.RefreshCount) {
      e.RefreshCount();
    }
  } else {
    ReleaseOrRefresh(e);
  }
  return expanded;
}

bool ExpandFigureAt(const TFigureExpansion& e, int index) {
  if (!Ready(e)) {
    return false;
  }
  const bool expanded = ExpandOne(e, index);
  ReleaseOrRefresh(e);
  return expanded;
}

int ExpandFiguresAt(const TFigureExpansion& e, const std::vector<int>& indices) {
  if (!Ready(e)) {
    return 0;
  }
  int count = 0;
  for (int index : indices) {
    count += ExpandOne(e, index) ? 1 : 0;  // a second time the index is no longer a figure
  }
  ReleaseOrRefresh(e);
  return count;
}

int ExpandAllFigures(const TFigureExpansion& e) {
  if (!Ready(e)) {
    return 0;
  }
  // The hook is optional; a missing BusyCursor simply shows nothing.
  if (e.BusyCursor) {
    e.BusyCursor(true);
  }
  // The figures of the plan as it stood: the records appended meanwhile are never figures.
  const int count = e.Plan->Count();
  int expanded = 0;
  for (int i = 0; i < count; ++i) {
    expanded += ExpandOne(e, i) ? 1 : 0;
  }
  ReleaseOrRefresh(e);
  if (e.BusyCursor) {
    e.BusyCursor(false);
  }
  return expanded;
}

}  // namespace plandera
