/*
 * Each new table registers the basic drawings; BuiltIn builds one such table on first use and
 * shares it.
 */
#include "core/render/ElementDrawers.h"

#include "core/render/BasicDrawers.h"

namespace plandera {

TElementDrawers::TElementDrawers() {
  RegisterBasicDrawers(*this);
}

const TElementDrawers& TElementDrawers::BuiltIn() {
  static const TElementDrawers builtIn;
  return builtIn;
}

}  // namespace plandera
