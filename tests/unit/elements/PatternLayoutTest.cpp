/*
 * Checks the position lists returned by the pattern layout functions: evenly spaced steps,
 * rectangle studs with a rule for the last stud, polygon stud pairs, and running-bond joints. Each
 * function takes an extent, a spacing and a window given as from and to, and returns only the
 * positions that fall inside that window. The huge-extent test bounds the result sizes, so the
 * output follows the window rather than the whole extent.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/elements/PatternLayout.h"

namespace plandera {
namespace {

using Positions = std::vector<double>;
// Used as the window's upper bound, which no position reaches; with a lower bound of 0 the tests
// see the whole list.
constexpr double kAll = std::numeric_limits<double>::max();

TEST(PatternLayout, StepsStopBeforeTheFarEdge) {
  // With extent 48 and spacing 6 the steps stop at 42, so a step landing exactly on the far edge
  // is left out; extent 50 keeps 48 because it lies before the edge.
  EXPECT_EQ(StepPositions(48, 6, 0, kAll), (Positions{6, 12, 18, 24, 30, 36, 42}));
  EXPECT_EQ(StepPositions(50, 6, 0, kAll), (Positions{6, 12, 18, 24, 30, 36, 42, 48}));
  EXPECT_EQ(StepPositions(6, 6, 0, kAll), Positions{});
  EXPECT_EQ(StepPositions(48, 6, 20, 31), (Positions{24, 30}));  // only the window
  EXPECT_EQ(StepPositions(48, 0.4, 0, kAll), Positions{});       // below one pixel: none
  EXPECT_EQ(StepPositions(-5, 6, 0, kAll), Positions{});
}

struct StudCase {
  double extent, spacing, thickness;
  Positions expected;
};

TEST(PatternLayout, RectangleStudsEndWithTheLastStudRule) {
  const StudCase cases[] = {
      {20, 16, 2, {2, 16, 18}},      // last line 18: 2 ≥ 20 − 18, no last stud
      {24, 16, 2, {2, 16, 18, 22}},  // 2 < 24 − 18: a last stud t before the far edge
      {50, 16, 2, {2, 16, 18, 32, 34, 48}},
      {10, 16, 2, {2, 8}},  // shorter than the spacing: both end studs
      {4, 16, 2, {2}},      // t ≥ 4 − 2
      {40, 16, 0, {0, 16, 16, 32, 32, 40}},
  };
  for (const StudCase& c : cases) {
    EXPECT_EQ(StudPositions(c.extent, c.spacing, c.thickness, 0, kAll), c.expected) << c.extent;
  }
  // The window 17 to 40 keeps 18, 32 and 34 from the full list {2, 16, 18, 32, 34, 48}: 2 and 16
  // lie below 17, and 48 lies above 40.
  EXPECT_EQ(StudPositions(50, 16, 2, 17, 40), (Positions{18, 32, 34}));
}

TEST(PatternLayout, PolygonStudPairsEndOnePixelInsideTheFarEdge) {
  // Pair i starts at i·(t + d); after the pair that leaves less than d, one line at extent − t − 1.
  const StudCase cases[] = {
      {40, 16, 2, {0, 2, 18, 20, 36, 38, 37}},
      {30, 16, 2, {0, 2, 18, 20, 27}},
      {10, 16, 2, {0, 2, 7}},
  };
  for (const StudCase& c : cases) {
    EXPECT_EQ(StudPairPositions(c.extent, c.spacing, c.thickness, 0, kAll), c.expected) << c.extent;
  }
  EXPECT_EQ(StudPairPositions(40, 16, 2, 10, 30), (Positions{18, 20}));
}

TEST(PatternLayout, RunningBondJointsAlternateBetweenHalfAndWholeUnits) {
  EXPECT_EQ(JointPositions(0, 64, 16, 0, kAll), (Positions{8, 24, 40, 56}));
  EXPECT_EQ(JointPositions(1, 64, 16, 0, kAll), (Positions{16, 32, 48}));
  EXPECT_EQ(JointPositions(2, 64, 16, 0, kAll), (Positions{8, 24, 40, 56}));
  // Odd rows put joints on whole units; between 20 and 40 only 32 remains.
  EXPECT_EQ(JointPositions(1, 64, 16, 20, 40), (Positions{32}));
  // A spacing of 0 gives an empty list.
  EXPECT_EQ(JointPositions(0, 64, 0, 0, kAll), Positions{});
}

// Listing every position at spacing 1 over 4e12 would be far too much; a window three wide
// starting at 1e12 gives the four steps 1e12 to 1e12 + 3, and the other functions stay just as
// small.
TEST(PatternLayout, HugeExtentsCostOnlyTheWindow) {
  const double huge = 4e12;
  EXPECT_EQ(StepPositions(huge, 1, 1e12, 1e12 + 3).size(), 4u);
  EXPECT_LE(StudPositions(huge, 1.5, 0.5, 1e12, 1e12 + 3).size(), 6u);
  EXPECT_LE(StudPairPositions(huge, 1, 0, 1e12, 1e12 + 3).size(), 10u);
  EXPECT_EQ(JointPositions(0, huge, 2, 1e12, 1e12 + 4).size(), 2u);
}

}  // namespace
}  // namespace plandera
