/*
 * Keeps the open plans as owned TRecs, a redo-lists container whose entries share their indices,
 * and the current index. Adding, closing and freeing keep plans and redo lists in step and leave
 * at least one plan in the list. View state moves between a plan and the shared context through
 * StoreKeptView and RestoreKeptView, which also take unnamed-plan numbers from counter_.
 */
#include "core/plans/PRecs.h"

#include "core/plans/KeptView.h"
#include "core/plans/PlanPath.h"

namespace plandera {

TPRecs::TPRecs(CurrentPlanContext context) : context_(context) {
  // The first plan's view is stored at once, so with an empty file name in the context it becomes
  // "Unnamed Plan 0" and the counter 1.
  current_ = AddPlan();
}

void TPRecs::SetCurrentIndex(int index) {
  if (ValidIndex(index)) {
    current_ = index;
  }
}

std::vector<TRecs*> TPRecs::Plans() const {
  std::vector<TRecs*> plans;
  plans.reserve(plans_.size());
  for (const auto& plan : plans_) {
    // The pointers stay owned by plans_ and last only until their plan is erased or the list
    // freed.
    plans.push_back(plan.get());
  }
  return plans;
}

std::string TPRecs::PlanName(int index) const {
  return ValidIndex(index) ? At(index).FileName : std::string();
}

void TPRecs::SetPlanName(int index, std::string path) {
  if (ValidIndex(index)) {
    At(index).FileName = std::move(path);
  }
}

bool TPRecs::IsModified(int index) const {
  return ValidIndex(index) && At(index).Modified;
}

bool TPRecs::AnyModified() const {
  for (const auto& plan : plans_) {
    if (plan->Modified) {
      return true;
    }
  }
  return false;
}

int TPRecs::FindPlan(std::string_view path) const {
  int found = -1;
  // The loop does not stop at a match, so the last matching plan's index is answered.
  for (int i = 0; i < Count(); ++i) {
    if (SamePlanPath(At(i).FileName, path)) {
      found = i;
    }
  }
  return found;
}

bool TPRecs::UsedByOtherPlan(std::string_view path, int index) const {
  for (int i = 0; i < Count(); ++i) {
    if (i != index && SamePlanPath(At(i).FileName, path)) {
      return true;
    }
  }
  return false;
}

bool TPRecs::IsEmptyState() const {
  // A plan with elements, a second plan, or a nonzero drawing area all end the empty state.
  return Count() == 1 && At(0).Count() == 0 && At(0).DrawArea == 0;
}

void TPRecs::AppendEmptyPlan() {
  plans_.push_back(std::make_unique<TRecs>());
  redoLists_.Add();
}

int TPRecs::AddPlan() {
  AppendEmptyPlan();
  const int index = Count() - 1;
  // The view is stored into the new plan before it is made current, which is how it gets a name
  // and the shared values.
  StoreViewState(index);
  return index;
}

void TPRecs::ClosePlan(int index) {
  if (!ValidIndex(index)) {
    return;
  }
  // Erasing the unique_ptr frees the plan with its elements; the redo list at the same index goes
  // next so the indices stay paired.
  plans_.erase(plans_.begin() + index);
  redoLists_.Remove(index);
  if (plans_.empty()) {
    AppendEmptyPlan();
  }
  // With current 3, closing index 1 makes current 2, the same plan; closing 3 itself goes to 0, as
  // does a current index left past the end.
  if (index < current_) {
    --current_;
  } else if (index == current_ || current_ >= Count()) {
    current_ = 0;
  }
}

void TPRecs::StoreViewState(int index) {
  if (ValidIndex(index)) {
    StoreKeptView(At(index), context_, counter_);
  }
}

void TPRecs::RestoreViewState(int index) {
  if (ValidIndex(index)) {
    RestoreKeptView(At(index), context_);
  }
}

void TPRecs::FreeAll() {
  plans_.clear();
  // Redo lists are removed from the back until none is left.
  while (redoLists_.Count() > 0) {
    redoLists_.Remove(redoLists_.Count() - 1);
  }
  // No view state is stored here, so the remaining plan keeps an empty name.
  AppendEmptyPlan();
  current_ = 0;
}

}  // namespace plandera
