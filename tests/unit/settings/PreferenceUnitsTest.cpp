/*
 * Checks the conversions between stored setting units and the numbers shown to the user: metric
 * shows 25 per stored unit and 2.5 per preferred-speed unit, rounding on the way back, and
 * non-metric leaves values as they are.
 */
#include <gtest/gtest.h>

#include "core/settings/PreferenceUnits.h"

namespace plandera {
namespace {

TEST(PreferenceUnits, MetricShowsMillimetresAndStoresSettingUnits) {
  EXPECT_EQ(SettingUnitsShown(6, true), 150);
  // 160 / 25 is 6.4, so 6 is stored.
  EXPECT_EQ(SettingUnitsStored(160, true), 6);
  EXPECT_EQ(SettingUnitsStored(150, true), 6);
  EXPECT_EQ(SettingUnitsStored(2500, true), 100);
  EXPECT_EQ(SettingUnitsShown(6, false), 6);
  EXPECT_EQ(SettingUnitsStored(160, false), 160);
  // The preferred step: halves go to the even neighbour.
  EXPECT_EQ(PreferredSpeedShown(6, true), 15);
  // 5 * 2.5 = 12.5 gives 12, and 7 * 2.5 = 17.5 gives 18.
  EXPECT_EQ(PreferredSpeedShown(5, true), 12);
  EXPECT_EQ(PreferredSpeedShown(7, true), 18);
  EXPECT_EQ(PreferredSpeedStored(15, true), 6);
  // 12 / 2.5 is 4.8, which rounds to 5.
  EXPECT_EQ(PreferredSpeedStored(12, true), 5);
  EXPECT_EQ(PreferredSpeedStored(10, false), 10);
}

}  // namespace
}  // namespace plandera
