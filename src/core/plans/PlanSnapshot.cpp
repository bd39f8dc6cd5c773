/*
 * Keeps a copy of a plan's element records for Undo all Alterations. Take copies the records,
 * remembers the plan and, when a file path is set, writes them to a snapshot file with a plan
 * header. RestoreInto rebuilds the plan from the copy, and UndoAllAlterations restores only when
 * the snapshot was taken of that plan and alterations were made since.
 */
#include "core/plans/PlanSnapshot.h"

#include "core/files/PlanHeader.h"
#include "core/files/SnapshotFile.h"
#include "core/model/AppendRecords.h"

namespace plandera {

void TPlanSnapshot::Take(const TRecs& plan, bool clearAltered, uint8_t metricMode) {
  // The records are resized and assigned in place, reusing the storage from the last Take.
  records_.resize(static_cast<size_t>(plan.Count()));
  for (int i = 0; i < plan.Count(); ++i) {
    records_[static_cast<size_t>(i)] = plan.At(i).Rec;
  }
  // The plan is remembered so that BelongsTo can refuse to restore into a different plan.
  plan_ = &plan;
  drawnSince_ = false;
  if (clearAltered) {
    AlteredSinceSnapshot = false;
  }
  if (!filePath_.empty()) {
    const PlanHeaderValues values{plan.DrawArea, plan.ZoomOut, metricMode, TodayDayNumber()};
    WriteSnapshotFile(filePath_, BuildPlanHeader(values, 1200), records_);
  }
}

void TPlanSnapshot::Drop() {
  records_.clear();
  records_.shrink_to_fit();
  plan_ = nullptr;
  drawnSince_ = false;
  AlteredSinceSnapshot = false;
}

void TPlanSnapshot::RestoreInto(TRecs& plan) {
  drawnSince_ = false;
  // The layer table is cleared before the elements go, registered again from the restored plan
  // starting at index 0, and its first layer made active.
  plan.Layers().Clear();
  plan.FreeAll();
  AppendRecords(plan, records_);
  RegisterLayersFrom(plan, 0);
  plan.Layers().MakeFirstActive();
}

UndoAllResult UndoAllAlterations(TPlanSnapshot& snapshot, TRecs& plan, TSelectedNumList& selection,
                                 Prompter& prompter) {
  // Without alterations, or with another plan's snapshot, only the selection is released and the
  // plan is left as it is.
  if (!snapshot.AlteredSinceSnapshot || !snapshot.BelongsTo(plan)) {
    selection.Clear();
    return UndoAllResult::Released;
  }
  // The question is asked only when something was drawn since the snapshot; any answer but Yes
  // keeps the plan and the selection.
  if (snapshot.drawnSince() &&
      prompter.Ask(kUndoAllHeading, kUndoAllDrawnText, Buttons::YesNo) != Answer::Yes) {
    return UndoAllResult::Declined;
  }
  snapshot.RestoreInto(plan);
  snapshot.AlteredSinceSnapshot = false;
  selection.Clear();
  return UndoAllResult::Restored;
}

}  // namespace plandera
