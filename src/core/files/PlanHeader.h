#pragma once

#include <array>
#include <cstdint>

#include "core/model/PlnRec.h"

namespace plandera {

// The first 12 bytes of every plan file: Task 16, BegPt (1000000, 2000000), EndPt.X 1.
inline constexpr std::array<uint8_t, 12> kPlanSignature = {0x10, 0x40, 0x42, 0x0F, 0x00, 0x80,
                                                           0x84, 0x1E, 0x00, 0x01, 0x00, 0x00};
inline constexpr int32_t kHeaderBegX = 1000000;
inline constexpr int32_t kHeaderBegY = 2000000;
// The version text record 0 carries.
inline constexpr const char* kPlanVersionText = "QRX v4.5";

// What record 0 of a plan file says about the plan.
struct PlanHeaderValues {
  int32_t drawArea = 0;
  int32_t zoomOut = 0;
  uint8_t metricMode = 0;  // 0 USA, 1 metric
  int32_t dayNumber = 0;   // days since 30 December 1899
};

// The plan bitmap width divided by 1200 (never below 1): stored drawing-area values are
// multiplied by it so that they do not depend on the bitmap size.
int32_t BitmapWidthFactor(int32_t bitmapWidth);

// Record 0 as the save writes it.
TPlnRec BuildPlanHeader(const PlanHeaderValues& values, int32_t bitmapWidth);

// Whether a record is a plan header: Task 16 with BegPt (1000000, 2000000).
bool IsPlanHeader(const TPlnRec& rec);

// The drawing-area and zoom-out values a header gives: pts[0].X divided by the
// bitmap-width factor when above 1, pts[0].Y divided by it when above 2.
PlanHeaderValues ReadPlanHeader(const TPlnRec& rec, int32_t bitmapWidth);

// Today's local date as a whole day number (days since 30 December 1899).
int32_t TodayDayNumber();

}  // namespace plandera
