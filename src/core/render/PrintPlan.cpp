/*
 * Prints plans and selections by drawing moved and widened copies of the records through
 * DrawElement. Printing is switched on only for the loop, by a scope object. An element that
 * throws is skipped. The arcs DrawElement counts as undrawable are reported once, after printing
 * has been switched off, and the count is then reset.
 */
#include "core/render/PrintPlan.h"

#include <algorithm>

#include "core/model/PlanCoords.h"
#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawElement.h"
#include "core/services/Prompter.h"

namespace plandera {
namespace {

// Printing is on for as long as it lives, however the loop ends.
class PrintingScope {
 public:
  explicit PrintingScope(TRenderContext& ctx) : ctx_(ctx) { ctx_.Printing = true; }
  ~PrintingScope() { ctx_.Printing = false; }
  PrintingScope(const PrintingScope&) = delete;
  PrintingScope& operator=(const PrintingScope&) = delete;

 private:
  TRenderContext& ctx_;
};

int ClampedBoldness(const TRenderContext& ctx) {
  return std::min(ctx.PrintLineBoldness, kMaxPrintLineBoldness);
}

// The record is taken by value, so changes DrawElement makes to it never reach the plan.
void PrintCopy(TPlnRec copy, TRecs& plan, TSurface& surface, TRenderContext& ctx) {
  try {
    DrawElement(copy, surface, false, false, ctx, &plan);
  } catch (...) {  // NOLINT(bugprone-empty-catch): one faulty element never stops a print
  }
}

// SubSat saturates, so moving coordinates near the int32 limits cannot wrap around.
void MoveCopy(TPlnRec& copy, int32_t dx, int32_t dy) {
  copy.BegPt = {SubSat(copy.BegPt.X, dx), SubSat(copy.BegPt.Y, dy)};
  copy.EndPt = {SubSat(copy.EndPt.X, dx), SubSat(copy.EndPt.Y, dy)};
}

void ReportInvalidArcs(TRenderContext& ctx, Prompter& prompter) {
  if (ctx.InvalidArcCount > 0) {
    prompter.Tell("Invalid arcs", InvalidArcsText(ctx.InvalidArcCount));
  }
  // The count is reset even when it is already 0, so the next print starts from nothing.
  ctx.InvalidArcCount = 0;
}

}  // namespace

int32_t PrintWidth(int32_t storedWidth, int boldness) {
  if (boldness <= 0) {
    return storedWidth;
  }
  // For example, a stored width of 3 at boldness 4 prints 12 wide; a stored 0 or 7 counts as 1,
  // giving 4.
  const int32_t w = storedWidth < 1 || storedWidth > 5 ? 1 : storedWidth;
  return w * boldness;
}

std::string InvalidArcsText(int count) {
  return std::to_string(count) + " arc(s) did not print " +
         "because the Window's arc coordinate limit was exceeded " +
         "after scaling to the printer resolution" + "\n\n" +
         "You should delete arcs that do not print, and replace them " + "with smaller arcs.";
}

void PrintPlan(TRecs& plan, TSurface& surface, TRenderContext& ctx, Prompter& prompter) {
  PrintPlan(plan, surface, 0, 0, ctx, prompter);
}

void PrintPlan(TRecs& plan, TSurface& surface, int32_t dx, int32_t dy, TRenderContext& ctx,
               Prompter& prompter) {
  // For example, a boldness of 15 is used as 10.
  const int boldness = ClampedBoldness(ctx);
  {
    // The inner block ends before ReportInvalidArcs, so Printing is already false when the message
    // shows.
    PrintingScope printing(ctx);
    for (int i = 0; i < plan.Count(); ++i) {
      TPlnRec copy = plan.At(i).Rec;
      MoveCopy(copy, dx, dy);
      // Only solid pens are widened here, so dashed and dotted elements keep their stored width.
      if (PenStyleFromByte(copy.ln.Style) == psSolid) {
        copy.ln.width = PrintWidth(copy.ln.width, boldness);
      }
      PrintCopy(copy, plan, surface, ctx);
    }
  }
  ReportInvalidArcs(ctx, prompter);
}

void PrintSelection(TRecs& plan, TSurface& surface, int32_t dx, int32_t dy, TRenderContext& ctx,
                    Prompter& prompter) {
  const int boldness = ClampedBoldness(ctx);
  {
    PrintingScope printing(ctx);
    // Without a selection nothing is printed. The indices are copied before drawing starts.
    const std::vector<int> selected = ctx.Selection != nullptr ? ctx.Selection->items() : std::vector<int>{};
    for (const int index : selected) {
      // Indices that no longer exist in the plan are skipped without drawing.
      if (!plan.ValidIndex(index)) {
        continue;
      }
      TPlnRec copy = plan.At(index).Rec;
      MoveCopy(copy, dx, dy);
      // Unlike PrintPlan, every selected element is widened, whatever its style.
      copy.ln.width = PrintWidth(copy.ln.width, boldness);
      PrintCopy(copy, plan, surface, ctx);
    }
  }
  ReportInvalidArcs(ctx, prompter);
}

}  // namespace plandera
