#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/model/PlnRec.h"
#include "core/model/ViewParams.h"

namespace plandera {

// The gesture a drawing tool hands over: the anchor (where it began) and the
// end point in bitmap pixels, the further points of multi-point tools
// (polygon vertices, in order, the first included), the view they were
// given in, and whether Ctrl was held on the click that stored the element
// (walls, rectangles, patterns and hide areas build spacing 24 for 16 then).
struct TBuildInput {
  TPoint32 anchor{0, 0};
  TPoint32 end{0, 0};
  std::vector<TPoint32> points;
  TViewParams view;
  bool ctrl = false;
};

// Fills the fields of one element type into a new record whose common fields
// (Task, Kind, BegPt, EndPt, pen, layer, fill) are already set. A builder may
// change Task (quick text stores type 5) and any field of its type.
class TElementBuilder {
 public:
  virtual ~TElementBuilder() = default;
  virtual void Build(TPlnRec& rec, const TBuildInput& input) const = 0;
};

// The builders by tool code. Each element type registers its own, so a new
// type plugs in without touching the common path of adding an element.
class TElementBuilders {
 public:
  void Register(int toolCode, std::shared_ptr<const TElementBuilder> builder) {
    builders_[toolCode] = std::move(builder);
  }
  // The builder of a tool code, or nullptr.
  const TElementBuilder* Find(int toolCode) const {
    auto it = builders_.find(toolCode);
    return it == builders_.end() ? nullptr : it->second.get();
  }

 private:
  std::map<int, std::shared_ptr<const TElementBuilder>> builders_;
};

}  // namespace plandera
