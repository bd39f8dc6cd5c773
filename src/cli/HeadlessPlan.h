#pragma once

#include <ostream>
#include <string>

#include "core/model/Recs.h"
#include "core/units/DrawingUnits.h"

namespace plandera {

// Loads a plan for a headless command as the Open command does, without questions (a picture
// whose file is missing is kept as it is, no read-only check), and checks its drawing-area
// values in the drawing mode its header names; units receives that mode. A failure is written
// to err as one line, "plandera: PATH: " and the load's message; answers whether it loaded.
bool LoadPlanHeadless(const std::string& path, TRecs& plan, DrawingUnits& units, std::ostream& err);

}  // namespace plandera
