#pragma once

#include <QIODevice>

#include "core/model/Recs.h"
#include "core/render/RenderContext.h"
#include "core/units/DrawingUnits.h"

namespace plandera {

class Prompter;

// The resolution of PDF pages: device pixels per inch of the printed coordinates (a fine laser
// printer's; a 1-pixel pen prints as a hairline).
inline constexpr int kPdfResolution = 600;

// Prints the plan onto one PDF page filling the paper (FillPaperPage) and writes it to the
// device. The plan's records and the given context stay as they are. A plan whose extent is
// empty (every element hidden) prints a blank page. False when the PDF could not be made.
bool WritePlanPdf(TRecs& plan, const TRenderContext& context, const DrawingUnits& units, QIODevice& device,
                  Prompter& prompter);

}  // namespace plandera
