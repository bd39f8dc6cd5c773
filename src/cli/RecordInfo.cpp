/*
 * Prints the record dump of one plan to out and returns the exit status: 1 when the load fails or
 * out is in a failed state after the flush, else 0.
 */
#include "cli/RecordInfo.h"

#include "cli/HeadlessPlan.h"
#include "core/model/RecordDump.h"

namespace plandera {

int RecordInfo(const std::string& path, std::ostream& out, std::ostream& err) {
  TRecs plan;
  DrawingUnits units;
  if (!LoadPlanHeadless(path, plan, units, err)) {
    return 1;
  }
  out << PlanRecordDump(plan, plan.DrawArea);
  out.flush();
  if (!out) {
    err << "plandera: can't write the record dump\n";
    return 1;
  }
  return 0;
}

}  // namespace plandera
