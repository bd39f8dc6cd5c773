#pragma once

namespace plandera {

// How the preferences dialog shows settings kept in setting units (an inch,
// or 25 mm in metric mode) and the preferred cursor step.
//
// Wall thickness, framing spacing and framing thickness: USA mode shows the
// stored value; metric mode shows it times 25 (millimetres) and stores the
// shown value div 25.
int SettingUnitsShown(int stored, bool metric);
int SettingUnitsStored(int shown, bool metric);

// The preferred step: metric mode shows Round(step x 2.5) and stores
// Round(value x 0.4), halves going to the even neighbour.
int PreferredSpeedShown(int stored, bool metric);
int PreferredSpeedStored(int shown, bool metric);

}  // namespace plandera
