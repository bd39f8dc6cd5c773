#pragma once

#include <cstdint>
#include <string>

namespace plandera {

// Element type codes (the record's Task byte). The same numbering names the
// drawing tools, whose codes run to 41; some codes are tools only.
enum TElementType : uint8_t {
  dtLine = 0,
  dtDimension = 1,
  dtOval = 2,
  dtRectangle = 3,
  dtFraming = 4,
  dtText = 5,
  dtDoor = 6,
  dtArc = 7,
  dtPolygon = 8,
  dtFillPoly = 9,
  dtWall = 10,
  dtClone = 11,
  dtHide = 12,
  dtWindow = 13,
  dtUndefined = 14,
  dtHeader = 16,
  dtImage = 34,
  dtBezier = 35,
  dtScaledFillPoly = 36,
};

// Tool codes that are not element types.
inline constexpr int kToolSelElement = 15;
inline constexpr int kToolSelGroup = 17;
inline constexpr int kToolQuickText = 24;
inline constexpr int kLastToolCode = 41;

// Number of entries in the table of display names (codes 0 … 37).
inline constexpr int kTypeNameCount = 38;

// The display name of an element type code: "Wall", "Text"…; empty for codes
// without a name (16, 23, 25) and for every code outside 0 … 37.
std::string TypeName(int code);

// The name of a drawing tool for captions: the display name for codes 0 … 37,
// fixed names for the tool codes 38 … 41, empty otherwise.
std::string ToolName(int code);

}  // namespace plandera
