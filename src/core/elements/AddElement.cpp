/*
 * Builds a record from a tool request: first the common pen, fill and layer fields, then the
 * type's builder, then validity and bounds checks, and only then appends it.
 */
#include "core/elements/AddElement.h"

#include "core/model/ElementTypes.h"
#include "core/model/PlanEdits.h"
#include "core/model/ValidElement.h"

namespace plandera {

int AddElementFromTool(TRecs& plan, const TElementBuilders& builders, const TAddRequest& request) {
  const TElementBuilder* builder = builders.Find(request.type);
  // Refused before anything is allocated.
  if (request.cloneToolActive || request.type == dtClone || builder == nullptr) {
    return -1;
  }
  auto obj = std::make_unique<TRecObj>();
  TPlnRec& rec = obj->Rec;
  rec.Task = static_cast<uint8_t>(request.type);
  rec.Kind = 1;
  // Ends given in plan units are taken as they are; otherwise the anchor and end are converted
  // through the input's view.
  rec.BegPt =
      request.planEnds ? request.planEnds->first : ScreenToPlan(request.input.anchor, request.input.view);
  rec.EndPt =
      request.planEnds ? request.planEnds->second : ScreenToPlan(request.input.end, request.input.view);
  rec.ln.width = request.pen.width;
  rec.ln.Style = request.pen.style;
  rec.ln.color = request.pen.color;
  rec.ln.Mode = 4;
  rec.Layer.id = 1;
  std::string layer = plan.Layers().ActiveName();
  // An empty active layer name falls back to kBaseLayerName.
  rec.Layer.Lname.SetBytes(layer.empty() ? std::string(kBaseLayerName) : layer);
  rec.Fill.color = request.brushColor;
  rec.Fill.Index = -1;
  // The builder runs after the common fields, so it may overwrite them, including Task.
  builder->Build(rec, request.input);
  // A refused record is freed along with obj, and the plan is left unchanged.
  if (rec.Task == dtHeader || !IsValidElement(rec) ||
      !PassesInBoundsTest(rec, request.input.view, request.plotting)) {
    return -1;
  }
  plan.Append(std::move(obj));
  plan.Modified = true;
  return plan.Count() - 1;
}

}  // namespace plandera
