#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/model/Recs.h"
#include "core/units/DrawingUnits.h"

namespace plandera {

// Loads a plan for a headless command as the Open command does, without questions (a picture
// whose file is missing is kept as it is, no read-only check), and checks its drawing-area
// values in the drawing mode its header names; units receives that mode. Messages go to err;
// answers whether the plan was loaded.
bool LoadPlanHeadless(const std::string& path, TRecs& plan, DrawingUnits& units, std::ostream& err);

// Runs a headless command of the program when the arguments (without the program's name)
// name one, writing to out and err, and answers its exit code; answers -1 when they name
// none, so the program starts its window as usual. No display is needed.
//   --record-info FILE.pln   the plan's record dump on standard output
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// --record-info: loads the plan as the Open command does, without questions (a picture whose
// file is missing is kept as it is), checks its drawing-area values and writes the record
// dump of its elements at the zoom of its drawing-area value. 0 on success; 1 with the load's
// message on err when the plan cannot be loaded.
int RecordInfo(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace plandera
