#pragma once

#include <functional>

namespace plandera {

// Qt's fonts need a QGuiApplication: the font database comes with the platform. The window makes
// its application before anything is drawn; a headless picture export makes its own only when a
// drawing first asks for a font, so a plan without text is drawn without paying for the start of
// Qt's platform. Drawing without an application is the same: the surfaces set the bitmap's
// resolution themselves and draw only through the raster engine.

// `maker` makes the application; it is called once, the first time a font is asked for while
// no application exists. An empty maker takes a registered one back.
void SetFontSupportMaker(std::function<void()> maker);

// Called before any font is made.
void RequireFontSupport();

}  // namespace plandera
