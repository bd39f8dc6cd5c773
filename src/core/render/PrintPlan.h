#pragma once

#include <cstdint>
#include <string>

#include "core/render/RenderContext.h"

namespace plandera {

class Prompter;
class TRecs;
class TSurface;

// Print line boldness is used up to this value.
inline constexpr int kMaxPrintLineBoldness = 10;

// The width an element prints with at print line boldness b (already at most
// 10): w × b, w being the stored width with 0, negative values and values above
// 5 counted as 1; the stored width when b is 0 or less.
int32_t PrintWidth(int32_t storedWidth, int boldness);

// Draws the whole plan on a printer page, in list order, each element as a copy
// whose width is PrintWidth (styled elements keep their stored width); the
// stored records never change. Printing is on only while the loop runs. Arcs
// that could not be drawn are reported once at the end ("Invalid arcs") and
// the count goes back to 0.
void PrintPlan(TRecs& plan, TSurface& surface, TRenderContext& ctx, Prompter& prompter);

// PrintPlan with every copy moved by (−dx, −dy) plan units (BegPt and EndPt), so that
// the print dialog can bring the plan's extent to the page origin without moving the
// records themselves.
void PrintPlan(TRecs& plan, TSurface& surface, int32_t dx, int32_t dy, TRenderContext& ctx,
               Prompter& prompter);

// Draws the selected elements that exist in the plan on a printer page, each a
// copy moved by (−dx, −dy) plan units (BegPt and EndPt; relative points stay)
// with its width PrintWidth, styled elements included.
void PrintSelection(TRecs& plan, TSurface& surface, int32_t dx, int32_t dy, TRenderContext& ctx,
                    Prompter& prompter);

// The text of the "Invalid arcs" message for a count.
std::string InvalidArcsText(int count);

}  // namespace plandera
