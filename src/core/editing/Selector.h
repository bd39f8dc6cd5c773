#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/editing/FindElement.h"
#include "core/editing/SelectionQueries.h"
#include "core/editing/SpatialIndex.h"
#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/render/PixelGeometry.h"

namespace plandera {

class Prompter;
class TPlanSnapshot;
class TSurface;
class TextBoxMeasure;
struct TRenderContext;

// The hit view of the screen: zoom, origin, units and text scaling as the renderer draws.
THitView HitViewFor(const TRenderContext& render, const TextBoxMeasure* measure);

// What the selection works on and shows through. The main window owns every piece and keeps
// the plan pointer current; any seam may be left empty (a test without a screen).
struct TSelectorEnvironment {
  TRecs* plan = nullptr;                  // the current plan; nullptr: none loaded
  TSelectedNumList* selection = nullptr;  // required
  TPlanSnapshot* snapshot = nullptr;      // "Undo all Alterations" goes back to it
  Prompter* prompts = nullptr;            // "No elements", "Selection made", …
  TSurface* surface = nullptr;            // highlighting and the redraw after pictures
  TRenderContext* render = nullptr;
  std::function<THitView()> view;             // the screen's view now; empty: zoom 1, no origin
  std::function<uint8_t()> metricMode;        // goes into the snapshot's header
  std::function<int()> selectionMode;         // [GENERAL PREFERENCES] "Selection Mode" (0 or 1)
  std::function<void(bool busy)> busyCursor;  // the hourglass on and off; empty: the renderer's hook
  std::function<void(const TAlterationBarSetup&)> showAlterationBar;
  std::function<void()> hideAlterationBar;
};

// The selection of the current plan and everything that makes or drops it: the hit test
// through the spatial index, the snapshot written at each selection change, the highlight,
// and the commands that select many elements. The window wires the seams once; the selecting
// tools and the menus call it.
class TSelector {
 public:
  explicit TSelector(TSelectorEnvironment env) : env_(std::move(env)) {}

  TSelectorEnvironment& environment() { return env_; }
  const TSelectedNumList& selection() const { return *env_.selection; }

  // --- state ----------------------------------------------------------------------------------
  // 1 when the selection was made by the group tool or a select-many command, 0 by the element
  // tool; decides the tool a move or resize returns to.
  bool SelectedByBox = false;
  // The last pixel (before the view origin) an element search was made at.
  std::optional<PixelPoint> SearchPoint;
  // Where popupSelected last opened (bitmap pixels).
  PixelPoint MenuAt;

  // --- hit test --------------------------------------------------------------------------------
  // The first element from first to last under the mouse pixel, or -1; records SearchPoint and
  // shows the hourglass meanwhile (put back however the search ends).
  int FindElementAt(PixelPoint mouse, int first, int last);
  // The whole plan: FindElementAt(mouse, 0, count − 1).
  int FindElementAt(PixelPoint mouse);

  // --- selection operations ---------------------------------------------------------------------
  // The snapshot, AlteredSinceSnapshot cleared, the old selection un-highlighted and dropped,
  // then the index alone, highlighted.
  void SelectOnly(int index);
  // When the index exists in the plan: the snapshot, AlteredSinceSnapshot cleared, the index
  // appended (once) and highlighted. Whether it was added.
  bool AddToSelection(int index);
  // The element at a position of the selection drawn plain and dropped from it.
  void RemoveFromSelection(int position);
  // Every selected element drawn plain and the selection emptied; when one was a picture the
  // whole plan is redrawn. Whether that redraw happened.
  bool UnselectAll();
  // Every selected element that still exists drawn again, highlighted or plain.
  void MarkSelection(bool on);
  // After a change that leaves something selected: the snapshot (unless the change just took
  // it: one snapshot per selection change), then the alteration bar for the common type.
  TAlterationBarSetup SelectionMade();
  // The core of leaving the selecting tools: UnselectAll and the alteration bar hidden.
  void EndSelection();

  // --- selecting many ----------------------------------------------------------------------------
  // The group tool's box between two corners (pixels before the view origin): the snapshot
  // first; without shift the old selection goes; each element the box takes ("Selection
  // Mode") is added once and highlighted. The number taken; with some, SelectedByBox := 1 and
  // SelectionMade.
  int SelectByBox(PixelPoint a, PixelPoint b, bool shift);
  // "Select All Visible Elements": "No elements" / "No Drawing elements to select" for an
  // empty plan (answers -1); else every element on a visible layer, in list order, then
  // SelectionMade. The number selected.
  int SelectAllVisible();
  // "Move Plan": every element of every layer, hidden ones included (a plan moves whole), then
  // SelectionMade; no message for an empty plan. The number selected.
  int SelectEveryElement();
  // "Select by Element Type" accepted on a row: UnselectAll, then every element on a visible
  // layer of the row's type; "Selection made" / "3 Walls selected" and SelectionMade, or
  // "No Walls to select". The number selected; -1 for an empty plan ("No elements").
  int SelectByType(const TSelectTypeRow& row);
  // A right-button selection of the element hit: SelectedByBox := 0, UnselectAll, then
  // AddToSelection. The window shows the bar (SelectionMade) and popupSelected.
  void SelectFromRightButton(int index);
  // "Search For Another Element at This Location": from the element after the first selected
  // one (0 when that is the last or none) to the end, at SearchPoint. On a hit the element
  // becomes the only selection as SelectFromRightButton makes it; on a miss nothing changes.
  // The index found or -1.
  int SearchForAnother();

  // The grid the searches use (the snapping code asks it for candidates too).
  TSpatialIndex& index() { return index_; }
  THitView view() const;

 private:
  int SelectAll(bool visibleOnly);
  void TakeSnapshot();
  void Highlight(int index, bool on);
  const std::function<void(bool)>& BusyHook() const;

  TSelectorEnvironment env_;
  TSpatialIndex index_;
  bool snapshotFresh_ = false;  // taken by the change SelectionMade follows
};

}  // namespace plandera
