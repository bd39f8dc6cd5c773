#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "core/model/ElementTypes.h"
#include "core/model/PlnRec.h"
#include "core/model/Recs.h"

namespace plandera::test {

// A record of a type with its two reference points and relative points (numpts set for
// point types), on "Base Layer".
TPlnRec Element(uint8_t task, TPoint32 beg, TPoint32 end, std::initializer_list<TPoint32> pts = {});
// A text element: corner BegPt, stored size (w, h), angle in tenths of a degree.
TPlnRec TextElement(TPoint32 beg, int w, int h, int tenths);
// A picture over BegPt–EndPt with a turn, scales and the stored width and height.
TPlnRec PictureElement(TPoint32 beg, TPoint32 end, int turn, int scaleX = 100, int scaleY = 100);
TPlnRec OnLayer(TPlnRec rec, const std::string& layer);
// Appends to the plan and registers the element's layer; answers its index.
int Add(TRecs& plan, const TPlnRec& rec);

}  // namespace plandera::test
