/*
 * Builds and reads record 0 of a plan file and computes its day number. The drawing-area and
 * zoom-out values are scaled by a factor taken from the bitmap width, so BuildPlanHeader
 * multiplies and ReadPlanHeader divides by the same factor.
 */
#include "core/files/PlanHeader.h"

#include <chrono>
#include <ctime>

namespace plandera {

int32_t BitmapWidthFactor(int32_t bitmapWidth) {
  // Integer division: a width of 3600 gives 3, and any width below 2400, zero and negatives
  // included, gives 1.
  int32_t factor = bitmapWidth / 1200;
  return factor > 1 ? factor : 1;
}

TPlnRec BuildPlanHeader(const PlanHeaderValues& values, int32_t bitmapWidth) {
  const int64_t factor = BitmapWidthFactor(bitmapWidth);
  TPlnRec rec = BlankRecord();
  rec.Task = 16;
  rec.BegPt = {kHeaderBegX, kHeaderBegY};
  rec.EndPt = {1, values.dayNumber};
  rec.Layer.id = values.metricMode;
  rec.Layer.Lname.SetBytes(kPlanVersionText);
  // The product is formed in 64 bits and clamped to the int32 range, so a large value times the
  // factor saturates instead of wrapping.
  auto scaled = [factor](int32_t v) {
    int64_t s = static_cast<int64_t>(v) * factor;
    return static_cast<int32_t>(s > INT32_MAX ? INT32_MAX : (s < INT32_MIN ? INT32_MIN : s));
  };
  rec.Points.pts[0] = {scaled(values.drawArea), scaled(values.zoomOut)};
  return rec;
}

bool IsPlanHeader(const TPlnRec& rec) {
  return rec.Task == 16 && rec.BegPt.X == kHeaderBegX && rec.BegPt.Y == kHeaderBegY;
}

PlanHeaderValues ReadPlanHeader(const TPlnRec& rec, int32_t bitmapWidth) {
  const int32_t factor = BitmapWidthFactor(bitmapWidth);
  PlanHeaderValues values;
  values.drawArea = rec.Points.pts[0].X;
  // Values of 0 and 1 are kept as they are; 3000 with factor 3 reads back as 1000.
  if (values.drawArea > 1) {
    values.drawArea /= factor;
  }
  values.zoomOut = rec.Points.pts[0].Y;
  // Zoom-out values up to 2 are likewise kept unscaled.
  if (values.zoomOut > 2) {
    values.zoomOut /= factor;
  }
  values.metricMode = static_cast<uint8_t>(rec.Layer.id);
  values.dayNumber = rec.EndPt.Y;
  return values;
}

int32_t TodayDayNumber() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  // Counting from 30 December 1899, that day is 0 and 1 January 1900 is 2.
  const sys_days epoch = year{1899} / December / 30;
  return static_cast<int32_t>((sys_days{date} - epoch).count());
}

}  // namespace plandera
