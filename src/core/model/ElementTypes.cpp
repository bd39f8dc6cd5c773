/*
 * Looks up display names by element type or tool code. TypeName indexes kTypeNames directly by
 * code after a range check. ToolName serves codes 38 to 41 from kExtraToolNames and passes every
 * other code to TypeName. Codes outside both tables come back empty.
 */
#include "core/model/ElementTypes.h"

#include <array>
#include <string_view>

namespace plandera {
namespace {

// Position in this array is the code, so entries must stay in TElementType order. For example,
// index 10 is "Wall" for dtWall, the empty index 16 is dtHeader, and index 34 is "Image" for
// dtImage. More than kTypeNameCount initialisers fails to compile. Fewer would silently leave
// empty names at the end.
constexpr std::array<std::string_view, kTypeNameCount> kTypeNames = {"Line",
                                                                     "Dimension",
                                                                     "Ellipse",
                                                                     "Rectangle",
                                                                     "Scalable Patterns",
                                                                     "Text",
                                                                     "Door",
                                                                     "Arc",
                                                                     "Polygon",
                                                                     "Filled Polygon",
                                                                     "Wall",
                                                                     "Clone",
                                                                     "Hide",
                                                                     "Window",
                                                                     "Figure",
                                                                     "Sel Element",
                                                                     "",
                                                                     "Sel Group",
                                                                     "Move",
                                                                     "Resize",
                                                                     "Calculate Area",
                                                                     "Calc. Distance",
                                                                     "Magnify Area",
                                                                     "",
                                                                     "Quick Text",
                                                                     "",
                                                                     "Auto-Line",
                                                                     "Auto-Wall",
                                                                     "Auto-Dimensions",
                                                                     "Auto-Rectangles",
                                                                     "Contiguous Lines",
                                                                     "Continous Dimensions",
                                                                     "Walled Area",
                                                                     "Stairs",
                                                                     "Image",
                                                                     "Bezier Curve",
                                                                     "Scalable Filled Poly",
                                                                     "New Move"};

// Tools 38 … 41 have no display name of their own; these are the program's captions for them.
constexpr std::array<std::string_view, 4> kExtraToolNames = {"Tool 38", "Tool 39", "Tool 40", "Tool 41"};

}  // namespace

std::string TypeName(int code) {
  // Rejecting negative and too-large codes here keeps the unchecked array index below in range.
  if (code < 0 || code >= kTypeNameCount) {
    return {};
  }
  return std::string(kTypeNames[static_cast<size_t>(code)]);
}

std::string ToolName(int code) {
  // Code 38 maps to index 0 ("Tool 38") and 41 to index 3. The four entries exactly cover
  // kTypeNameCount through kLastToolCode.
  if (code >= kTypeNameCount && code <= kLastToolCode) {
    return std::string(kExtraToolNames[static_cast<size_t>(code - kTypeNameCount)]);
  }
  // Codes 0 to 37 get their display names. Anything else, such as 42 or -1, falls through
  // TypeName's range check to an empty string.
  return TypeName(code);
}

}  // namespace plandera
