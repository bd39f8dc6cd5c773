#pragma once

#include <QString>

namespace plandera {

// The desktop's calculator: the path of the first of gnome-calculator, kcalc,
// galculator, qalculate-gtk, mate-calc and xcalc found on the PATH; empty
// when none is installed (the Calculator item is then hidden).
QString FindDesktopCalculator();

// Starts the desktop's calculator on its own, without a shell; false when
// there is none or it could not be started.
bool StartDesktopCalculator();

}  // namespace plandera
