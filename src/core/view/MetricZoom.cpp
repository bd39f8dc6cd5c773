/*
 * In metric mode, snaps a requested zoom to one of two fixed lists through a table of ascending
 * upper bounds. USA mode keeps the requested zoom, with a floor of 1.
 */
#include "core/view/MetricZoom.h"

#include <array>

namespace plandera {

namespace {

// Rows of the metric zoom lists: requested zooms up to `upTo` snap to `all` or `limited`.
struct ZoomRow {
  int upTo;
  int all;
  int limited;
};

constexpr std::array<ZoomRow, 24> kZoomRows{{
    {1, 1, 1},       {2, 2, 2},       {7, 5, 5},       {12, 10, 10},    {17, 15, 10},    {22, 20, 25},
    {27, 25, 25},    {35, 30, 25},    {37, 40, 25},    {45, 40, 50},    {55, 50, 50},    {65, 60, 50},
    {75, 70, 50},    {85, 80, 50},    {87, 90, 50},    {95, 90, 100},   {112, 100, 100}, {137, 125, 125},
    {175, 150, 150}, {213, 200, 200}, {238, 225, 225}, {350, 250, 250}, {625, 500, 500}, {800, 750, 750},
}};
constexpr ZoomRow kOutOfRange{0, 25, 150};

}  // namespace

int SnapMetricZoom(int requested, bool allZoomSizes) {
  if (requested >= 0) {
    // The rows ascend by upTo, so the first row whose bound reaches the request wins. Example: 30
    // falls in the row up to 35 and gives 30 (all) or 25 (limited).
    for (const ZoomRow& row : kZoomRows) {
      if (requested <= row.upTo) {
        return allZoomSizes ? row.all : row.limited;
      }
    }
  }
  return allZoomSizes ? kOutOfRange.all : kOutOfRange.limited;
}

int WorkingZoomFor(const DrawingUnits& units, int requested, bool allZoomSizes) {
  if (units.metric()) {
    return SnapMetricZoom(requested, allZoomSizes);
  }
  return requested > 0 ? requested : 1;
}

}  // namespace plandera
