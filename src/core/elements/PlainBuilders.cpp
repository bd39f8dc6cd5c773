/*
 * Fills the element-builder table with one shared builder each for the line, rectangle, hide and
 * polygon types, keyed by their element type.
 */
#include "core/elements/PlainBuilders.h"

#include "core/elements/Hide.h"
#include "core/elements/Line.h"
#include "core/elements/Polygon.h"
#include "core/elements/Rectangle.h"
#include "core/model/ElementTypes.h"

namespace plandera {

void RegisterPlainBuilders(TElementBuilders& builders) {
  builders.Register(dtLine, std::make_shared<TLineBuilder>());
  builders.Register(dtRectangle, std::make_shared<TRectangleBuilder>());
  builders.Register(dtHide, std::make_shared<THideBuilder>());
  builders.Register(dtPolygon, std::make_shared<TPolygonBuilder>());
}

}  // namespace plandera
