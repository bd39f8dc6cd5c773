/*
 * Holds the measuring rules text elements share: point-to-pixel conversion, the test for whether
 * texts scale with the plan, the font a text is measured in, storing a measured extent, fitting a
 * font height to a target width, and making text storable. FitTextHeight caches each measured
 * height, so no height is measured twice. Both the drawing code's fitting and HeightAtPlanScale go
 * through it.
 */
#include "core/elements/TextElement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "core/model/PlanCoords.h"
#include "core/model/Windows1252.h"
#include "core/render/TextMeasure.h"

namespace plandera {

int PointsToPixels(int64_t points, int pixelsPerInch) {
  // Points are clamped before llabs so the magnitude cannot overflow, then capped at a million;
  // the result is at least 1 pixel. Example: 12 points at 96 ppi give 16 pixels.
  const int64_t magnitude =
      std::min<int64_t>(std::llabs(std::clamp<int64_t>(points, -(1LL << 40), 1LL << 40)), 1'000'000);
  const double pixels = std::round(static_cast<double>(magnitude) * std::max(pixelsPerInch, 1) / 72.0);
  return static_cast<int>(std::clamp(pixels, 1.0, 1'000'000'000.0));
}

bool TextsScaleWithPlan(int scalingMode, int zoom, int unitsPerInch, int imageWidth) {
  switch (scalingMode) {
    case tsAlways:
      return true;
    case tsNever:
      return false;
    default:
      // With the default image width of 1200 this reduces to zoom ≥ unitsPerInch; for example,
      // zoom 32 at 32 units per inch scales.
      return static_cast<int64_t>(imageWidth / 1200) * ZoomAtLeastOne(zoom) >= unitsPerInch;
  }
}

SurfaceFont TextMeasureFont(const TPlnRec& rec) {
  const TFontRec& f = rec.Text.Recfont;
  SurfaceFont font;
  font.name = f.Name.Text();
  const int32_t size = f.Size;
  // Always measured at kTextMeasureDpi, so the stored extents do not depend on the device that
  // draws.
  font.height = PointsToPixels(size == 0 ? kDefaultTextPoints : size, kTextMeasureDpi);
  font.bold = f.FontBold != 0;
  font.italic = f.FontItalic != 0;
  font.underline = false;
  font.strikeOut = f.FontStrikeout != 0;
  return font;
}

void MeasureTextExtent(TPlnRec& rec, const TextMeasure& metrics, int unitsPerInch) {
  const SurfaceFont font = TextMeasureFont(rec);
  const std::string text = rec.Text.txt.Text();
  const int64_t width = metrics.Width(font, text);
  const int64_t height = metrics.Height(font, text);
  // Pixel extents become plan units: 40×12 pixels at 32 units per inch move EndPt by 1280×384.
  rec.EndPt.X = AddSat(rec.BegPt.X, width * unitsPerInch);
  rec.EndPt.Y = AddSat(rec.BegPt.Y, height * unitsPerInch);
  rec.Fill.Index = kTextExtentMeasured;
}

namespace {

// The smallest height in (lo, kMaxFittedTextHeight] whose width reaches the target, starting from
// an estimate: a few single steps settle a good estimate, a search bounds a poor one. Past the
// limit when none does. `lo` is known not to reach it.
int SmallestReaching(const std::function<bool(int)>& reaches, int lo, int estimate) {
  constexpr int kSingleSteps = 8;
  int hi = kMaxFittedTextHeight + 1;
  // The estimate is kept inside (lo, max]. If lo is already at the maximum there is nothing to
  // search, and a past-the-limit value is returned.
  const int h = std::clamp(estimate, lo + 1, kMaxFittedTextHeight);
  if (h <= lo) {
    return hi;
  }
  if (reaches(h)) {
    hi = h;
    // A reaching estimate steps down while the next lower height also reaches; a non-reaching one
    // steps up until one does. When the steps run out, the bisection below finishes the search.
    for (int i = 0; i < kSingleSteps && hi - 1 > lo; ++i) {
      if (!reaches(hi - 1)) {
        lo = hi - 1;
        break;
      }
      --hi;
    }
  } else {
    lo = h;
    for (int i = 0; i < kSingleSteps && lo < kMaxFittedTextHeight; ++i) {
      if (reaches(lo + 1)) {
        hi = lo + 1;
        break;
      }
      ++lo;
    }
  }
  // Invariant: lo never reaches, and hi reaches or is past the limit.
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    if (reaches(mid)) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return hi;
}

}  // namespace

int FitTextHeight(const std::function<int(int height)>& widthAt, int targetWidth, int currentHeight) {
  constexpr int kStart = 4;
  const int current = widthAt(currentHeight);
  // A width of 0 or less gives no ratio to scale by, so the height stays as it is.
  if (current == targetWidth || current <= 0) {
    return currentHeight;
  }
  std::map<int, int> measured{{currentHeight, current}};
  const auto width = [&](int h) {
    // try_emplace inserts a 0 placeholder that is then replaced by the real measure, so widthAt
    // runs once per height.
    auto [at, added] = measured.try_emplace(h, 0);
    if (added) {
      at->second = widthAt(h);
    }
    return at->second;
  };
  const double half = targetWidth / 2.0;
  const double perPixel = static_cast<double>(current) / currentHeight;
  // The doubling from height 4 ends at the first 4 x 2^k whose width reaches half the target;
  // the estimate names k, and its neighbours confirm it.
  const double halfHeight = half / perPixel;
  // Example: for a target of 400, half is 200; at 2 pixels of width per pixel of height,
  // halfHeight is 100. log2(25) is about 4.64, so k = 5 and height 128 is tried first.
  int k = halfHeight > kStart ? static_cast<int>(std::ceil(std::log2(halfHeight / kStart))) : 0;
  k = std::clamp(k, 0, 12);
  // These two loops correct the estimate: k drops while the height below also reaches half, and
  // rises while the current one falls short, stopping past kMaxFittedTextHeight.
  while (k > 0 && width(kStart << (k - 1)) >= half) {
    --k;
  }
  while ((kStart << k) <= kMaxFittedTextHeight && width(kStart << k) < half) {
    ++k;
  }
  const int doubled = kStart << k;
  if (doubled > kMaxFittedTextHeight) {
    return kMaxFittedTextHeight;
  }
  const int reached = width(doubled);
  if (reached >= targetWidth) {
    // When the doubled height already overshoots, one less is returned, where the one-at-a-time
    // walk would stop.
    return reached > targetWidth ? doubled - 1 : doubled;
  }
  // Then one pixel at a time: the smallest height beyond that reaching the target.
  const int estimate = static_cast<int>(std::min(std::round(targetWidth / perPixel), 1e9));
  const int h = SmallestReaching([&](int x) { return width(x) >= targetWidth; }, doubled, estimate);
  if (h > kMaxFittedTextHeight) {
    return kMaxFittedTextHeight;
  }
  // h is the smallest reaching height; it is kept on an exact match and otherwise reduced by one.
  return width(h) == targetWidth ? h : h - 1;
}

bool StorableText(const std::string& utf8, std::string& windows1252) {
  // When the exact encode fails, some characters cannot be held, and EncodeWindows1252 produces
  // the stored form instead.
  const bool exact = TryEncodeWindows1252(utf8, windows1252);
  if (!exact) {
    windows1252 = EncodeWindows1252(utf8);
  }
  if (windows1252.size() > static_cast<size_t>(kTextCapacity)) {
    // Cutting counts as a change even when the encoding was exact.
    windows1252.resize(kTextCapacity);
    return true;
  }
  return !exact;
}

}  // namespace plandera

namespace plandera {

int HeightAtPlanScale(const TextMeasure& metrics, SurfaceFont font, int unitsPerInch, int zoom) {
  // The width of "W" in the given font, at its current height, is the reference.
  const int reference = metrics.Width(font, "W");
  // Example: a "W" 10 pixels wide at 32 units per inch and zoom 8 gives a target of 40.
  const double target =
      std::round(static_cast<double>(reference) * unitsPerInch / static_cast<double>(ZoomAtLeastOne(zoom)));
  return FitTextHeight(
      [&](int h) {
        font.height = h;
        return metrics.Width(font, "W");
      },
      static_cast<int>(std::min(target, 1e9)), font.height);
}

}  // namespace plandera
