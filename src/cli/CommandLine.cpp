#include "cli/CommandLine.h"

#include <algorithm>

#include "cli/StreamPrompter.h"
#include "core/files/DrawingAreaCheck.h"
#include "core/files/LoadPlan.h"
#include "core/files/PlanFileErrors.h"
#include "core/model/RecordDump.h"
#include "core/units/DrawingMode.h"

namespace plandera {
namespace {

constexpr const char* kRecordInfo = "--record-info";

// The units a plan was drawn in, from the drawing mode its header names.
DrawingUnits UnitsOfPlan(uint8_t metricMode) {
  const ModeConstants& constants = ModeConstantsFor(DrawingModeFromByte(metricMode));
  DrawingUnits units;
  units.MetricMode = static_cast<uint8_t>(constants.Mode);
  units.UnitsPerInch = constants.UnitsPerInch;
  return units;
}

}  // namespace

bool LoadPlanHeadless(const std::string& path, TRecs& plan, DrawingUnits& units, std::ostream& err) {
  StreamPrompter prompter(err);
  PlanLoadOptions options;
  options.checkPictures = false;
  options.checkReadOnly = false;  // reading needs no write permission
  PlanHeaderValues header;
  options.headerOut = &header;
  try {
    if (!LoadPlan(plan, path, prompter, options)) {
      return false;
    }
  } catch (const EPlanFileError& error) {
    err << error.what() << '\n';
    return false;
  }
  units = UnitsOfPlan(header.metricMode);
  ExtentContext context;
  context.unitsPerInch = units.unitsPerInch();
  CheckDrawingArea(plan, units, context);
  return true;
}

int RecordInfo(const std::string& path, std::ostream& out, std::ostream& err) {
  TRecs plan;
  DrawingUnits units;
  if (!LoadPlanHeadless(path, plan, units, err)) {
    return 1;
  }
  out << PlanRecordDump(plan, plan.DrawArea);
  out.flush();
  return out ? 0 : 1;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto it = std::find(args.begin(), args.end(), kRecordInfo);
  if (it == args.end()) {
    return -1;
  }
  if (args.size() != 2 || it != args.begin()) {
    err << "usage: plandera --record-info FILE.pln\n";
    return 2;
  }
  return RecordInfo(args[1], out, err);
}

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  }
  return RunCommandLine(args, out, err);
}

}  // namespace plandera
