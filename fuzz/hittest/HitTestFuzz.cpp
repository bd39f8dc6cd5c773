// Fuzz target for the hit test: the bytes become up to 16 element records of 323 bytes (the
// last padded with zeros), of any type a file may hold, on a visible or a hidden layer. Each is
// hit-tested at points around its own reference points and at fixed ones, and its extent is
// taken, at several zooms, view origins and text scalings; then the records form a plan and the
// spatial index must answer every click and box exactly as the scan of the list does. Whatever
// a plan file holds (coordinates at the ends of the range, radii, angles, point counts) must
// neither overflow, hang nor crash.
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/editing/FindElement.h"
#include "core/editing/HitTest.h"
#include "core/editing/SpatialIndex.h"
#include "core/model/Recs.h"
#include "support/FuzzTarget.h"

namespace {

using namespace plandera;

struct Setting {
  int zoom;
  PixelPoint origin;
  bool textsScale;
};
constexpr Setting kSettings[] = {{1, {0, 0}, true},       {4, {0, 0}, false},
                                 {64, {300, -200}, true}, {2048, {0, 0}, false},
                                 {1 << 30, {7, 7}, true}, {3, {-2147483000, 2147483000}, false}};

THitView ViewOf(const Setting& s) {
  THitView view;
  view.extent.zoom = s.zoom;
  view.extent.unitsPerInch = (s.zoom & 1) != 0 ? 25 : 32;
  view.extent.textsScaleWithPlan = s.textsScale;
  view.origin = s.origin;
  return view;
}

// Mouse pixels near the record's reference points at this view, and a few fixed ones.
std::vector<PixelPoint> Probes(const TPlnRec& rec, const THitView& view) {
  std::vector<PixelPoint> out = {{0, 0}, {600, 600}, {-5, 1199}};
  const int64_t z = view.extent.zoom;
  for (TPoint32 p : {rec.BegPt, rec.EndPt, rec.AbsPt(0), rec.AbsPt(1)}) {
    for (int d : {-3, 0, 2}) {
      out.push_back({ClampToInt(p.X / z - view.origin.x + d), ClampToInt(p.Y / z - view.origin.y - d)});
    }
  }
  return out;
}

}  // namespace

PLANDERA_FUZZ_TARGET(bytes) {
  constexpr size_t kMaxRecords = 16;
  const size_t count = std::min(kMaxRecords, (bytes.size() + kRecordSize - 1) / kRecordSize);
  TRecs plan;
  plan.Layers().RegisterName("Base Layer");
  plan.Layers().RegisterName("Hidden");
  plan.Layers().SetVisible("Hidden", false);
  for (size_t i = 0; i < count; ++i) {
    TPlnRec rec = BlankRecord();
    const size_t offset = i * kRecordSize;
    std::memcpy(&rec, bytes.data() + offset, std::min<size_t>(kRecordSize, bytes.size() - offset));
    rec.Layer.Lname.SetBytes((rec.Kind & 2) != 0 ? "Hidden" : "Base Layer");
    plan.Append(std::make_unique<TRecObj>(rec));
  }
  for (const Setting& setting : kSettings) {
    const THitView view = ViewOf(setting);
    TSpatialIndex index;
    for (int i = 0; i < plan.Count(); ++i) {
      const TPlnRec& rec = static_cast<const TRecs&>(plan).At(i).Rec;
      if (auto box = ElementExtent(rec, plan.Layers(), view.extent)) {
        plandera::fuzz::CheckThat(box->x1 <= box->x2 && box->y1 <= box->y2, "extent corners in order");
      }
      for (PixelPoint p : Probes(rec, view)) {
        const int scan = ScanElementAt(plan, p, 0, plan.Count() - 1, view);
        plandera::fuzz::CheckThat(FindElementAtIndexed(plan, p, 0, plan.Count() - 1, view, index) == scan,
                                  "the index finds what the scan finds");
      }
    }
    for (TBoxMode mode : {TBoxMode::Inside, TBoxMode::Overlap}) {
      const PixelPoint a{-100, -100}, b{1300, 1300};
      plandera::fuzz::CheckThat(
          ElementsInBoxIndexed(plan, a, b, mode, view, index) == ScanElementsInBox(plan, a, b, mode, view),
          "the index boxes what the scan boxes");
    }
  }
}
