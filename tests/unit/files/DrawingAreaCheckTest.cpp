/*
 * Tests two file checks. CheckDrawingArea keeps a plan's drawing area and zoom-out when both are
 * values of the table for its units; otherwise it replaces them with a pair that follows the
 * plan's extent and reports the change. FindMount picks the longest mount point holding a path,
 * and IsReadOnlyOrOptical decides whether that mount blocks saving.
 */
#include <gtest/gtest.h>

#include "core/files/DrawingAreaCheck.h"
#include "core/files/RemovableMedia.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

TEST(DrawingAreaCheckTest, ValuesOfTheTableStayOthersFollowThePlansExtent) {
  DrawingUnits usa;
  DrawingUnits metric;
  metric.MetricMode = 1;
  metric.UnitsPerInch = 25;
  struct Case {
    const DrawingUnits* units;
    int32_t area, zoomOut;
    bool changed;
    int32_t newArea, newZoomOut;
  } cases[] = {
      {&usa, 32, 64, false, 32, 64},
      {&usa, 1024, 2048, false, 1024, 2048},  // 3200 ft with its zoom-out value
      {&usa, 64, 128, false, 64, 128},        // any zoom-out value of the table
      {&usa, 2048, 2048, true, 4, 8},         // 2048 is no drawing area of its own
      {&usa, 32, 100, true, 4, 8},
      {&usa, 0, 0, true, 4, 8},
      {&metric, 100, 125, false, 100, 125},
      {&metric, 750, 750, false, 750, 750},
      {&metric, 32, 64, true, 5, 10},
  };
  for (const Case& c : cases) {
    TRecs plan;
    // Every case has the same single line to (3000, 1500), so the replacement pair depends only on
    // the units: 4/8 for USA, 5/10 for metric.
    test::AddRecords(plan, {test::LineRecord(0, 0, 3000, 1500)});
    plan.DrawArea = c.area;
    plan.ZoomOut = c.zoomOut;
    EXPECT_EQ(CheckDrawingArea(plan, *c.units, ExtentContext{}), c.changed) << c.area << "/" << c.zoomOut;
    EXPECT_EQ(plan.DrawArea, c.newArea) << c.area << "/" << c.zoomOut;
    EXPECT_EQ(plan.ZoomOut, c.newZoomOut) << c.area << "/" << c.zoomOut;
  }
}

TEST(RemovableMediaTest, TheLongestMountHoldingThePathDecides) {
  // Mount lines write a space in a mount point as \040, and one line is malformed and must not
  // stop the search.
  const std::string mounts =
      "/dev/vda1 / ext4 rw,relatime 0 0\n"
      "/dev/sr0 /media/cdrom iso9660 ro,nosuid 0 0\n"
      "/dev/sdb1 /media/ann/USB\\040STICK vfat rw 0 0\n"
      "/dev/sdc1 /mnt/backup ext4 ro 0 0\n"
      "/dev/sdd1 /mnt/disc udf rw 0 0\n"
      "garbage\n";
  struct Case {
    std::string path, mountPoint;
    bool blocked;
  } cases[] = {
      {"/home/ann/house.pln", "/", false},
      {"/media/cdrom/plans/house.pln", "/media/cdrom", true},
      {"/media/cdrom2/house.pln", "/", false},
      {"/media/ann/USB STICK/house.pln", "/media/ann/USB STICK", false},
      {"/mnt/backup/house.pln", "/mnt/backup", true},
      {"/mnt/disc/house.pln", "/mnt/disc", true},
  };
  for (const Case& c : cases) {
    std::optional<MountEntry> mount = FindMount(mounts, c.path);
    ASSERT_TRUE(mount.has_value()) << c.path;
    EXPECT_EQ(mount->mountPoint, c.mountPoint) << c.path;
    EXPECT_EQ(IsReadOnlyOrOptical(*mount), c.blocked) << c.path;
  }
  // An empty mount table finds nothing, even for a path under the root.
  EXPECT_FALSE(FindMount("", "/home").has_value());
}

}  // namespace
}  // namespace plandera
