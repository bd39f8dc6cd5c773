#pragma once

#include <ostream>
#include <string>

namespace plandera {

// --record-info: loads the plan as the Open command does, without questions (a picture whose
// file is missing is kept as it is), checks its drawing-area values and writes the record
// dump of its elements at the zoom of its drawing-area value. 0 on success; 1 with the load's
// message on err when the plan cannot be loaded or the dump cannot be written.
int RecordInfo(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace plandera
