#pragma once

#include <optional>
#include <string>

#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"

namespace plandera {

// The type shared by the selection: 16 with nothing selected; the Task of the first selected
// element when every other has the same Task, or when the first is fillable (ellipse,
// rectangle, polygon, filled polygon) and every other is fillable too; else 16. Selected
// indices that are no longer in the plan are skipped.
int CommonSelectionType(const TRecs& plan, const TSelectedNumList& selection);

// The special button of the alteration bar for a common type.
struct TSpecialButton {
  std::string glyph;  // the glyph resource: "FILLSPEC", "FRAMESPEC", "TEXTSPEC", "WALLSPEC", "FIGSPEC"
  std::string hint;   // "Change Fill Pattern", …
};

// How the alteration bar is set up for a selection.
struct TAlterationBarSetup {
  int commonType = 16;
  std::optional<TSpecialButton> special;  // nothing: SpecialCMD hidden (disabled)
  bool colorAndLineStyle = true;          // ColorCMD and LineStyleCMD; hidden for pictures
};

TAlterationBarSetup AlterationBarFor(int commonType);

// One row of the "Choose a Drawing Element" list: its text and type code.
struct TSelectTypeRow {
  const char* text;
  int code;
};
inline constexpr TSelectTypeRow kSelectTypeRows[] = {
    {"Lines", 0},
    {"Dimensions", 1},
    {"Ellipses", 2},
    {"Rectangles", 3},
    {"Polygon", 8},
    {"Filled Polygon", 9},
    {"Arcs", 7},
    {"Doors", 6},
    {"Walls", 10},
    {"Windows", 13},
    {"Figures", 14},
    {"Text", 5},
    {"Scalable Pattern Rectangles", 4},
    {"Scalable Pattern Polygons", 36},
    {"Pictures", 34},
    {"Curves", 35},
    {"Hide", 12},
};

}  // namespace plandera
