/*
 * Checks that ScopedSetting holds a bool at the given value for its scope and puts the user's
 * value back when the scope ends, whether the block ends normally or through an exception,
 * starting from both values.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/settings/ScopedSetting.h"
#include "core/settings/Settings.h"

namespace plandera {
namespace {

TEST(ScopedSetting, TheUsersValueComesBackHoweverTheCommandEnds) {
  TSettings settings;
  for (const bool users : {false, true}) {
    settings.Layers.KeepLayersOnPaste = users;
    {
      ScopedSetting keep(settings.Layers.KeepLayersOnPaste, true);
      EXPECT_TRUE(settings.Layers.KeepLayersOnPaste);
    }
    EXPECT_EQ(settings.Layers.KeepLayersOnPaste, users);
    try {
      ScopedSetting keep(settings.Layers.KeepLayersOnPaste, true);
      throw std::runtime_error("paste failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(settings.Layers.KeepLayersOnPaste, users);
  }
}

}  // namespace
}  // namespace plandera
