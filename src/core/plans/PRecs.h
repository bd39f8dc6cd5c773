#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Recs.h"
#include "core/plans/CurrentPlanContext.h"
#include "core/plans/RedoLists.h"

namespace plandera {

// The open plans. Every open plan is one TRecs; one of them is current, the one shown and
// edited. Each plan has its redo list at the same index, added and removed with it. The list
// is never empty: at start-up and after the last plan is closed it holds one plan in the empty
// state (no element, drawing-area value 0), which the next New or Open reuses.
//
// The process-wide view values of the current plan live in the context; a plan keeps its own
// copy of them while it is not current (StoreViewState / RestoreViewState). The counter numbers
// unnamed plans: the plan made at start-up is "Unnamed Plan 0", the first New gives 1.
class TPRecs {
 public:
  // Starts with one plan in the empty state, whose kept view state is stored at once.
  explicit TPRecs(CurrentPlanContext context);
  TPRecs(const TPRecs&) = delete;
  TPRecs& operator=(const TPRecs&) = delete;

  CurrentPlanContext& context() { return context_; }
  int Count() const { return static_cast<int>(plans_.size()); }
  bool ValidIndex(int index) const { return index >= 0 && index < Count(); }
  int32_t counter() const { return counter_; }

  // The current plan, its index and its redo list.
  TRecs& Current() { return *plans_[static_cast<size_t>(current_)]; }
  const TRecs& Current() const { return *plans_[static_cast<size_t>(current_)]; }
  int CurrentIndex() const { return current_; }
  TRedoList& CurrentRedoList() { return redoLists_.At(current_); }
  const TRedoList& CurrentRedoList() const { return redoLists_.At(current_); }
  // Makes the plan at index current without storing or restoring anything (the commands do
  // that); an invalid index does nothing.
  void SetCurrentIndex(int index);

  // The plan at an index known to be valid, and every plan in list order.
  TRecs& At(int index) { return *plans_[static_cast<size_t>(index)]; }
  const TRecs& At(int index) const { return *plans_[static_cast<size_t>(index)]; }
  std::vector<TRecs*> Plans() const;
  TRedoLists& RedoLists() { return redoLists_; }

  // The file name kept in a plan; empty for an invalid index.
  std::string PlanName(int index) const;
  void SetPlanName(int index, std::string path);
  bool IsModified(int index) const;
  bool AnyModified() const;
  // The plan whose file name names the same plan as the path (SamePlanPath); the last match
  // wins; -1 when none does.
  int FindPlan(std::string_view path) const;
  // Whether a plan other than the one at `index` uses the path (Save As refuses such a path).
  bool UsedByOtherPlan(std::string_view path, int index) const;

  // Exactly one plan, with no element and drawing-area value 0.
  bool IsEmptyState() const;

  // Appends a new plan with its redo list and stores the current view state into it (with
  // the naming rule). The current index does not change. Answers the new index.
  int AddPlan();
  // Frees the plan with its elements and its redo list. When no plan is left a new empty plan
  // (with an empty name) and its redo list are appended. The current index keeps pointing at
  // the same plan, or goes to 0 when the current plan was closed. Invalid index: nothing.
  void ClosePlan(int index);

  void StoreViewState(int index);
  void RestoreViewState(int index);

  // Frees every plan and redo list (at exit); one empty plan is left so that Current() stays valid.
  void FreeAll();

 private:
  void AppendEmptyPlan();

  CurrentPlanContext context_;
  std::vector<std::unique_ptr<TRecs>> plans_;
  TRedoLists redoLists_;
  int current_ = 0;
  int32_t counter_ = 0;
};

}  // namespace plandera
