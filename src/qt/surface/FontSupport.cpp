/*
 * Holds one application maker and runs it once, only while no Qt application exists.
 */
#include "qt/surface/FontSupport.h"

#include <QCoreApplication>
#include <utility>

namespace plandera {
namespace {

std::function<void()>& Maker() {
  static std::function<void()> maker;
  return maker;
}

}  // namespace

void SetFontSupportMaker(std::function<void()> maker) {
  Maker() = std::move(maker);
}

void RequireFontSupport() {
  if (QCoreApplication::instance() != nullptr || !Maker()) {
    return;
  }
  // The maker is taken out before it runs, so a font asked for during its run cannot start it
  // again.
  const std::function<void()> maker = std::exchange(Maker(), nullptr);
  maker();
}

}  // namespace plandera
