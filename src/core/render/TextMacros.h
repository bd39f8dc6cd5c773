#pragma once

#include <chrono>
#include <ctime>
#include <string>

#include "core/render/RenderContext.h"
#include "core/units/DrawingMode.h"

namespace plandera {

class TRecs;

// What the text macros show.
struct TMacroValues {
  std::string UserName;                       // BYLINE
  std::chrono::system_clock::time_point Now;  // the date and time macros, in local time
  double LastArea = 0.0;                      // LASTAREA
  DrawingMode Mode = DrawingMode::Usa;        // LASTAREA's unit
  std::string FilePath;                       // FILENAME, LASTSAVED; empty: the plan has no file
  bool Printing = false;                      // the PRINT… macros work only while printing
  std::string PrintScaleText;                 // PRINTSCALE
};

// Replaces the macros of a (UTF-8) text. The macros are tried in the order
// BYLINE, FIXEDDATE, CURRENTDATE, CURRENTTIME, LASTAREA, FILENAME, LASTSAVED,
// PRINTDATE, PRINTTIME, PRINTSCALE; each is found without regard to case and
// only its first occurrence is replaced, in a working copy that becomes the
// result after each replacement. LASTSAVED of a plan whose file does not exist
// replaces nothing and empties the result (a later replacement brings the
// working copy back).
std::string ExpandTextMacros(const std::string& text, const TMacroValues& values);

// The same with the values of the render context and the plan (its file name;
// a plan never saved, named "Unnamed Plan …", has no file).
std::string ExpandTextMacros(const std::string& text, const TRenderContext& ctx, const TRecs* plan);
TMacroValues MacroValuesFor(const TRenderContext& ctx, const TRecs* plan);

// "December 3, 2026 " (English month names, a trailing blank).
std::string MacroDateText(const std::tm& local);
// "07:05:09 pm " (12-hour clock, a trailing blank).
std::string MacroTimeText(const std::tm& local);
// "Total area: 12.50 sq ft", or "… sq m" in metric mode.
std::string LastAreaText(double area, DrawingMode mode);

}  // namespace plandera
