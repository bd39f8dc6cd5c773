/*
 * Finds and deletes two kinds of superfluous elements: elements that lie wholly under a later hide
 * element, and hide elements that cover nothing. Both finders start from PurgeBoxes, which
 * computes each element's box once. RunPurge drives the shared command for either finder: it
 * offers a save, searches under a SearchGuard, highlights what it found, asks, and then deletes
 * and notifies the host.
 */
#include "core/elements/HiddenElements.h"

#include <optional>
#include <string>

#include "core/elements/Extents.h"
#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

// The box of every element that takes part in a purge search, computed once.
std::vector<std::optional<TBox>> PurgeBoxes(const TRecs& plan, const ExtentContext& context) {
  // A copy of the context at zoom 1, so boxes come out in plan units whatever the current view
  // zoom is.
  ExtentContext atZoomOne = context;
  atZoomOne.zoom = 1;  // boxes in plan units
  std::vector<std::optional<TBox>> boxes(static_cast<size_t>(plan.Count()));
  for (int i = 0; i < plan.Count(); ++i) {
    const TPlnRec& rec = plan.At(i).Rec;
    // Skipped entries stay empty, and both finders treat an empty box as not taking part.
    if (rec.Task != dtHeader && plan.Layers().IsVisible(rec.Layer.Lname.View())) {
      boxes[static_cast<size_t>(i)] = ElementBox(rec, atZoomOne);
    }
  }
  return boxes;
}

// The prompt strings that differ between the two purges.
struct PurgeTexts {
  const char* saveQuestion;
  const char* noneHeading;
  const char* noneText;
  const char* askHeading;
  const char* one;
  const char* many;
};

constexpr PurgeTexts kHiddenTexts = {
    "Save modified plan before deleting hidden elements?", "No hidden elements",
    "No drawing elements are completely hidden",           "Hidden Elements",
    " element is completely hidden. Delete it?",           " elements are completely hidden. Delete them?"};

constexpr PurgeTexts kEmptyTexts = {"Save modified plan before deleting empty Hide elements?",
                                    "No empty Hide elements",
                                    "No Hide elements are completely Empty",
                                    "Hide elements",
                                    " Hide element is completely empty. Delete it?",
                                    " Hide elements are completely empty. Delete them?"};

using Finder = std::vector<int> (*)(const TRecs&, const ExtentContext&);

// Holds input back and shows "Searching..." for as long as it lives.
class SearchGuard {
 public:
  // Holds input before showing the notice, and the destructor undoes both in reverse order. That
  // still happens if the search throws.
  explicit SearchGuard(PurgeHost& host) : host_(host) {
    host_.HoldInput(true);
    host_.ShowSearching(true);
  }
  ~SearchGuard() {
    host_.ShowSearching(false);
    host_.HoldInput(false);
  }
  SearchGuard(const SearchGuard&) = delete;
  SearchGuard& operator=(const SearchGuard&) = delete;

 private:
  PurgeHost& host_;
};

bool RunPurge(TRecs& plan, Prompter& prompter, PurgeHost& host, const ExtentContext& context, bool ask,
              const PurgeTexts& texts, Finder find) {
  // The save question comes only for a modified plan. Yes followed by a failed save stops the
  // purge, and any answer other than Yes or No stops it too.
  if (plan.Modified) {
    Answer answer = prompter.Ask("Save Plan First?", texts.saveQuestion, Buttons::YesNoCancel);
    if (answer == Answer::Yes) {
      if (!host.SavePlan()) {
        return false;
      }
    } else if (answer != Answer::No) {
      return false;
    }
  }
  std::vector<int> found;
  {
    SearchGuard guard(host);
    found = find(plan, context);
  }
  for (int index : found) {
    host.Highlight(index);
  }
  // With ask false, neither message appears. An empty result just answers false, and anything
  // found is deleted without a question.
  if (ask) {
    if (found.empty()) {
      prompter.Tell(texts.noneHeading, texts.noneText);
      return false;
    }
    // For example, 3 found gives "3 elements are completely hidden. Delete them?".
    const std::string question = std::to_string(found.size()) + (found.size() == 1 ? texts.one : texts.many);
    if (prompter.Ask(texts.askHeading, question, Buttons::YesCancel) != Answer::Yes) {
      return false;
    }
  }
  if (found.empty()) {
    return false;
  }
  // Receives indices in ascending order, each listed once, as both finders produce them.
  plan.DeleteElements(found);
  plan.Modified = true;
  host.PlanChanged();
  return true;
}

}  // namespace

std::vector<int> FindHiddenElements(const TRecs& plan, const ExtentContext& context) {
  const auto boxes = PurgeBoxes(plan, context);
  std::vector<char> hidden(boxes.size(), 0);
  // Walks the hide elements from last to first. Each one checks only itself and the elements below
  // it, and itself is excluded as a hide element. The flag vector lists an element covered by
  // several hide elements only once.
  for (int h = plan.Count() - 1; h >= 0; --h) {
    const auto& hideBox = boxes[static_cast<size_t>(h)];
    if (plan.At(h).Rec.Task != dtHide || !hideBox) {
      continue;
    }
    for (int n = h; n >= 0; --n) {
      const auto& box = boxes[static_cast<size_t>(n)];
      if (box && plan.At(n).Rec.Task != dtHide && BoxInside(*box, *hideBox)) {
        hidden[static_cast<size_t>(n)] = 1;
      }
    }
  }
  std::vector<int> found;
  for (size_t i = 0; i < hidden.size(); ++i) {
    if (hidden[i]) {
      found.push_back(static_cast<int>(i));
    }
  }
  return found;
}

// Each hide element looks only at itself and the indices below it; elements drawn after it are
// ignored.
std::vector<int> FindEmptyHideElements(const TRecs& plan, const ExtentContext& context) {
  const auto boxes = PurgeBoxes(plan, context);
  std::vector<int> found;
  for (int h = 0; h < plan.Count(); ++h) {
    const auto& hideBox = boxes[static_cast<size_t>(h)];
    if (plan.At(h).Rec.Task != dtHide || !hideBox) {
      continue;
    }
    bool empty = true;
    // Stops at the first overlapping element. For example, a hide at index 5 whose box touches
    // element 2's box is not empty.
    for (int n = h; n >= 0 && empty; --n) {
      const auto& box = boxes[static_cast<size_t>(n)];
      empty = !(box && plan.At(n).Rec.Task != dtHide && BoxesOverlap(*box, *hideBox));
    }
    if (empty) {
      found.push_back(h);
    }
  }
  return found;
}

bool DeleteHiddenElements(TRecs& plan, Prompter& prompter, PurgeHost& host, const ExtentContext& context,
                          bool ask) {
  return RunPurge(plan, prompter, host, context, ask, kHiddenTexts, &FindHiddenElements);
}

bool DeleteEmptyHideElements(TRecs& plan, Prompter& prompter, PurgeHost& host, const ExtentContext& context,
                             bool ask) {
  return RunPurge(plan, prompter, host, context, ask, kEmptyTexts, &FindEmptyHideElements);
}

}  // namespace plandera
