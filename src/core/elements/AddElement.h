#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/elements/ElementBuilder.h"
#include "core/model/Recs.h"

namespace plandera {

// The drawing pen as new elements take it.
struct TPenState {
  int32_t width = 1;
  uint8_t style = 0;
  int32_t color = 0;
};

// One request of a drawing tool to add an element.
struct TAddRequest {
  int type = 0;  // the tool code
  TBuildInput input;
  TPenState pen;
  int32_t brushColor = 0;
  bool cloneToolActive = false;  // the clone tool adds through RepeatLastElement instead
  bool plotting = false;         // the metes-and-bounds plotter is adding elements
  // Ends already in plan units (a dimension between two walls ends on their faces); when
  // set they are BegPt and EndPt instead of the converted anchor and end.
  std::optional<std::pair<TPoint32, TPoint32>> planEnds;
};

// The common path of every drawing tool: builds the record (common fields,
// then the type's builder), and appends it when it is a valid element, not
// type 16, and passes the in-bounds test. Marks the plan modified. Answers the
// new element's index, or -1 when nothing was added (no builder for the type,
// the clone tool, or a refused element, which is dropped silently).
int AddElementFromTool(TRecs& plan, const TElementBuilders& builders, const TAddRequest& request);

}  // namespace plandera
