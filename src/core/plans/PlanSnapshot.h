#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/services/Prompter.h"

namespace plandera {

// The snapshot "Undo all Alterations" goes back to: a copy of every record of one plan (dropped
// and invalid ones too), kept in memory by this process, with the plan it belongs to. Taking it
// also writes the snapshot file "TEMP.KUP" with the same records for anyone who looks, but the
// program never reads that file back, so another instance or a full disk cannot put a foreign
// or stale plan over this one.
class TPlanSnapshot {
 public:
  // Where "TEMP.KUP" goes; empty: no file is written.
  void SetFilePath(std::filesystem::path path) { filePath_ = std::move(path); }

  // Copies the plan and notes it. A new selection clears AlteredSinceSnapshot (clearAltered);
  // setting up the alteration bar keeps it. metricMode goes into the snapshot file's header.
  void Take(const TRecs& plan, bool clearAltered, uint8_t metricMode = 0);
  // Forgets the copy: switching plans, New, Open, Close and loading a plan drop it.
  void Drop();
  bool BelongsTo(const TRecs& plan) const { return plan_ == &plan; }
  bool Taken() const { return plan_ != nullptr; }
  std::span<const TPlnRec> records() const { return records_; }

  // An element was drawn or redone since the snapshot, so restoring it would take that too.
  void NoteDrawn() { drawnSince_ = true; }
  bool drawnSince() const { return drawnSince_; }

  // Replaces the plan's elements with the copy, as loading a plan does: the layer table is
  // rebuilt from the elements and its first layer made active. The copy stays; nothing counts
  // as drawn since it any more.
  void RestoreInto(TRecs& plan);

  // Set by every command that changes the selected elements after the snapshot was taken.
  bool AlteredSinceSnapshot = false;

 private:
  std::vector<TPlnRec> records_;
  const TRecs* plan_ = nullptr;
  bool drawnSince_ = false;
  std::filesystem::path filePath_;
};

// How Undo all Alterations ended.
enum class UndoAllResult {
  Restored,  // the plan went back to the snapshot
  Released,  // nothing to restore: only the selection was released
  Declined,  // the user kept the elements drawn since the selection: nothing changed
};

inline constexpr const char* kUndoAllHeading = "Undo all Alterations";
inline constexpr const char* kUndoAllDrawnText =
    "Elements drawn since the selection was made will be removed too.\r\nContinue?";

// Undo all Alterations on the current plan: restores the snapshot when AlteredSinceSnapshot is
// set and the snapshot belongs to this plan (asking first when elements were drawn or redone
// since it was taken); unless declined, the selection is cleared. The caller redraws and
// refreshes the layer dialog. Restoring leaves the plan modified as it was.
UndoAllResult UndoAllAlterations(TPlanSnapshot& snapshot, TRecs& plan, TSelectedNumList& selection,
                                 Prompter& prompter);

}  // namespace plandera
