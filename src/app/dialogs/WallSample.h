#pragma once

#include <QImage>
#include <QSize>

#include "core/settings/Settings.h"

namespace plandera {

// The sample wall of the wall settings: a horizontal wall across a white
// picture at y = 10, two pixels per setting unit, drawn by the wall drawing of
// the plan itself, with its outline drawn again in the outline colour.
QImage WallSampleImage(const WallSettings& walls, QSize size);

}  // namespace plandera
