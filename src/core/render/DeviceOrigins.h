#pragma once

#include "core/render/Surface.h"

namespace plandera {

// Draws in device pixels for a while: the view origin the renderer left on the surface as its
// viewport origin (and any window origin) goes, and comes back when the keeper ends. Tools
// draw their marks in bitmap pixels without the view origin.
class DeviceOrigins {
 public:
  explicit DeviceOrigins(TSurface& surface)
      : surface_(surface), viewport_(surface.ViewportOrigin()), window_(surface.WindowOrigin()) {
    surface_.SetViewportOrigin(0, 0);
    surface_.SetWindowOrigin(0, 0);
  }
  ~DeviceOrigins() {
    surface_.SetViewportOrigin(viewport_.x, viewport_.y);
    surface_.SetWindowOrigin(window_.x, window_.y);
  }
  DeviceOrigins(const DeviceOrigins&) = delete;
  DeviceOrigins& operator=(const DeviceOrigins&) = delete;

 private:
  TSurface& surface_;
  PixelPoint viewport_;
  PixelPoint window_;
};

}  // namespace plandera
