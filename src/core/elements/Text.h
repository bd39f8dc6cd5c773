#pragma once

#include "core/elements/ExtentContext.h"

namespace plandera {

// The box of a text element: the four corners of its text box, turned by
// Recfont.Deg tenths of a degree around BegPt. The text is measured with the
// context's canvas at Recfont.Size points (a size of 0 or less measures as 8,
// as the text is drawn); when texts scale with the plan and nothing is being
// printed, each measure becomes Round(UnitsPerInch / zoom × measure); both are
// then multiplied by the zoom. Without a canvas the stored BegPt–EndPt is used.
TBox TextBox(const TPlnRec& rec, const ExtentContext& context);

}  // namespace plandera
