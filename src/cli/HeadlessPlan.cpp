/*
 * Loads one plan for a headless command without any prompts. A folder path is refused, the plan is
 * loaded unchanged through a StreamPrompter that writes each notice to err, the header's drawing
 * mode becomes the units, and the drawing area is checked in those units.
 */
#include "cli/HeadlessPlan.h"

#include <filesystem>
#include <system_error>

#include "cli/StreamPrompter.h"
#include "core/files/DrawingAreaCheck.h"
#include "core/files/LoadPlan.h"
#include "core/files/PlanFileErrors.h"
#include "core/units/DrawingMode.h"

namespace plandera {
namespace {

// The units a plan was drawn in, from the drawing mode its header names.
DrawingUnits UnitsOfPlan(uint8_t metricMode) {
  // The header byte goes through DrawingModeFromByte first, so MetricMode stores the mapped mode
  // and not the raw byte.
  const ModeConstants& constants = ModeConstantsFor(DrawingModeFromByte(metricMode));
  DrawingUnits units;
  units.MetricMode = static_cast<uint8_t>(constants.Mode);
  units.UnitsPerInch = constants.UnitsPerInch;
  return units;
}

}  // namespace

bool LoadPlanHeadless(const std::string& path, TRecs& plan, DrawingUnits& units, std::ostream& err) {
  const std::string prefix = "plandera: " + path + ": ";
  std::error_code ec;
  // Passing ec means a missing or unreadable path makes is_directory answer false instead of
  // throwing, so the path still goes on to the load.
  if (std::filesystem::is_directory(path, ec)) {
    err << prefix << "is a folder, not a plan file\n";
    return false;
  }
  StreamPrompter prompter(err, prefix);
  PlanLoadOptions options;
  options.checkPictures = false;
  options.checkReadOnly = false;  // reading needs no write permission
  PlanHeaderValues header;
  options.headerOut = &header;
  try {
    if (!LoadPlanUnchanged(plan, path, prompter, options)) {
      return false;
    }
  } catch (const EPlanFileError& error) {
    // A thrown plan-file error is flattened by OneLineMessage into one line after the same
    // "plandera: PATH: " prefix the prompter uses.
    err << prefix << OneLineMessage(error.what(), "") << '\n';
    return false;
  }
  units = UnitsOfPlan(header.metricMode);
  ExtentContext context;
  context.unitsPerInch = units.unitsPerInch();
  CheckDrawingArea(plan, units, context);
  return true;
}

}  // namespace plandera
