#include "core/editing/RecordTransforms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/elements/Wall.h"
#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

// Values beyond this cannot be stored even before the range check; the check then refuses.
constexpr double kConvertible = static_cast<double>(int64_t{1} << 30);

// Collects the rounded results of one alteration and remembers whether any of them could not
// be stored, so that the record is replaced only when all of them could.
class Rounder {
 public:
  // Round half to even, as the program rounds everywhere.
  int32_t operator()(double value) {
    if (!(std::fabs(value) <= kConvertible)) {  // also NaN
      ok_ = false;
      return 0;
    }
    return static_cast<int32_t>(std::nearbyint(value));
  }
  int32_t operator()(int64_t value) {
    if (value > static_cast<int64_t>(kConvertible) || value < -static_cast<int64_t>(kConvertible)) {
      ok_ = false;
      return 0;
    }
    return static_cast<int32_t>(value);
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = true;
};

// An angle brought into 0 … period the way repeated steps do: −period while above period,
// +period while below 0 (so period itself stays).
int64_t WrapInto(int64_t value, int64_t period) {
  if (value > period) {
    return (value - 1) % period + 1;
  }
  if (value < 0) {
    const int64_t r = value % period;
    return r < 0 ? r + period : r;
  }
  return value;
}

// How many of pts[] hold points relative to BegPt; 0 for types whose points are no positions.
int RelativePointCount(const TPlnRec& rec) {
  switch (rec.Task) {
    case dtFraming:
    case dtWall:
      return std::min(rec.PointCount(), 4);
    case dtScaledFillPoly:
      return std::min(rec.PointCount(), kMaxPoints - 1);
    case dtRectangle:
    case dtDoor:
    case dtArc:
    case dtPolygon:
    case dtFillPoly:
    case dtHide:
    case dtWindow:
    case dtBezier:
      return rec.PointCount();
    default:
      return 0;
  }
}

bool InRange(int64_t v) {
  return v >= -kPlanRange && v <= kPlanRange;
}

bool InRange(TPoint32 p) {
  return InRange(p.X.value()) && InRange(p.Y.value());
}

// Replaces rec with the altered copy when every value could be stored and lies in range.
bool Commit(TPlnRec& rec, const TPlnRec& altered, const Rounder& round) {
  if (!round.ok() || !RecordWithinPlanRange(altered)) {
    return false;
  }
  rec = altered;
  return true;
}

struct Turn {
  double cos = 1.0;
  double sin = 0.0;
};

// The cosine and sine of a whole number of degrees, exact at the quarter turns.
Turn TurnOf(int64_t degrees) {
  switch (WrapInto(degrees, 360) % 360) {
    case 0:
      return {1.0, 0.0};
    case 90:
      return {0.0, 1.0};
    case 180:
      return {-1.0, 0.0};
    case 270:
      return {0.0, -1.0};
    default: {
      const double a = static_cast<double>(degrees) * std::numbers::pi / 180.0;
      return {std::cos(a), std::sin(a)};
    }
  }
}

// p − centre turned about (0, 0) and moved back to the centre, each coordinate rounded.
TPoint32 TurnAbout(TPoint32 p, TPoint32 centre, const Turn& t, Rounder& round) {
  const double x = static_cast<double>(p.X.value()) - centre.X.value();
  const double y = static_cast<double>(p.Y.value()) - centre.Y.value();
  return {round(static_cast<double>(round(x * t.cos - y * t.sin)) + centre.X.value()),
          round(static_cast<double>(round(x * t.sin + y * t.cos)) + centre.Y.value())};
}

// The middle of two points, halves truncated.
TPoint32 Middle(TPoint32 a, TPoint32 b, Rounder& round) {
  return {round((int64_t{a.X.value()} + b.X.value()) / 2), round((int64_t{a.Y.value()} + b.Y.value()) / 2)};
}

// The bounding box of the picture's stored width and height turned by its angle, around m.
void RebuildPictureBox(TPlnRec& rec, TPoint32 m, Rounder& round) {
  const double theta = static_cast<double>(360 - rec.Points.pts[0].X.value()) * std::numbers::pi / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);
  const double w2 = ReadInt32At(rec, kPictureWidthOffset) / 2.0;
  const double h2 = ReadInt32At(rec, kPictureHeightOffset) / 2.0;
  const int32_t w = round(2.0 * std::max(std::fabs(w2 * c + h2 * s), std::fabs(w2 * c - h2 * s)));
  const int32_t h = round(2.0 * std::max(std::fabs(h2 * c + w2 * s), std::fabs(h2 * c - w2 * s)));
  rec.BegPt = {round(int64_t{m.X.value()} - w / 2), round(int64_t{m.Y.value()} - h / 2)};
  rec.EndPt = {round(int64_t{m.X.value()} + w / 2), round(int64_t{m.Y.value()} + h / 2)};
}

// The wall's outline corners, relative to BegPt, from its line BegPt → EndPt and its signed
// thickness in setting units, as the wall builder lays them out.
void RebuildWallCorners(TPlnRec& rec, int32_t unitsPerInch, Rounder& round) {
  const TPoint32 a{0, 0};
  const TPoint32 b{round(int64_t{rec.EndPt.X.value()} - rec.BegPt.X.value()),
                   round(int64_t{rec.EndPt.Y.value()} - rec.BegPt.Y.value())};
  const double thickness = static_cast<double>(rec.Points.pts[5].X.value()) * std::max(unitsPerInch, 1);
  const std::array<TPoint32, 4> outline = WallOutline(a, b, thickness);
  for (int i = 0; i < 4; ++i) {
    rec.Points.pts[i] = outline[static_cast<size_t>(i)];
  }
  rec.Points.numpts = std::max<uint8_t>(rec.Points.numpts, 4);
}

}  // namespace

bool RecordWithinPlanRange(const TPlnRec& rec) {
  if (!InRange(rec.BegPt) || !InRange(rec.EndPt)) {
    return false;
  }
  const int relative = RelativePointCount(rec);
  for (int i = 0; i < relative; ++i) {
    const TPoint32 p = rec.Points.pts[i];
    if (!InRange(int64_t{rec.BegPt.X.value()} + p.X.value()) ||
        !InRange(int64_t{rec.BegPt.Y.value()} + p.Y.value())) {
      return false;
    }
  }
  if (rec.Task == dtOval && !InRange(rec.Points.pts[0])) {
    return false;
  }
  return true;
}

bool TurnRecord(TPlnRec& rec, int degrees, TPoint32 centre) {
  const Turn t = TurnOf(degrees);
  Rounder round;
  TPlnRec out = rec;
  out.BegPt = TurnAbout(rec.BegPt, centre, t, round);
  out.EndPt = TurnAbout(rec.EndPt, centre, t, round);
  switch (rec.Task) {
    case dtOval:
      out.Points.pts[1].X =
          static_cast<int32_t>(WrapInto(int64_t{rec.Points.pts[1].X.value()} + degrees, 360));
      break;
    case dtText:
      out.Text.Recfont.Deg =
          static_cast<int32_t>(WrapInto(int64_t{rec.Text.Recfont.Deg.value()} - 10 * int64_t{degrees}, 3600));
      out.Fill.Index = -1;
      break;
    case dtUndefined:
      out.Points.pts[2].X =
          static_cast<int32_t>(WrapInto(int64_t{rec.Points.pts[2].X.value()} + degrees, 360));
      break;
    case dtImage:
      out.Points.pts[0].X =
          static_cast<int32_t>(WrapInto(int64_t{rec.Points.pts[0].X.value()} + degrees, 360));
      RebuildPictureBox(out, Middle(out.BegPt, out.EndPt, round), round);
      break;
    default:
      for (int i = 0; i < RelativePointCount(rec); ++i) {
        out.Points.pts[i] = TurnAbout(rec.Points.pts[i], TPoint32{0, 0}, t, round);
      }
      break;
  }
  return Commit(rec, out, round);
}

bool SetPictureTurn(TPlnRec& rec, int angle) {
  if (rec.Task != dtImage) {
    return true;
  }
  Rounder round;
  TPlnRec out = rec;
  out.Points.pts[0].X = static_cast<int32_t>(WrapInto(angle, 360));
  const TPoint32 m = Middle(rec.BegPt, rec.EndPt, round);
  RebuildPictureBox(out, m, round);
  // Scaled about the box's centre by the picture's percentages.
  const double fx = rec.Points.pts[1].X.value() / 100.0;
  const double fy = rec.Points.pts[1].Y.value() / 100.0;
  const TPoint32 c = Middle(out.BegPt, out.EndPt, round);
  auto scaled = [&](TPoint32 p) {
    return TPoint32{round((static_cast<double>(p.X.value()) - c.X.value()) * fx + c.X.value()),
                    round((static_cast<double>(p.Y.value()) - c.Y.value()) * fy + c.Y.value())};
  };
  out.BegPt = scaled(out.BegPt);
  out.EndPt = scaled(out.EndPt);
  return Commit(rec, out, round);
}

namespace {

// One coordinate axis of the record's points, so that one mirror serves both directions.
struct AxisAccess {
  MirrorAxis axis;
  TLeInt32& Of(TPoint32& p) const { return axis == MirrorAxis::Horizontal ? p.X : p.Y; }
  int32_t Of(const TPoint32& p) const { return axis == MirrorAxis::Horizontal ? p.X.value() : p.Y.value(); }
};

// The figure's turn after a mirror, by the table of turns that mirror into each other.
int32_t MirroredFigureTurn(int32_t turn, MirrorAxis axis) {
  const int64_t t = WrapInto(turn, 360);
  int64_t change = 0;
  if (axis == MirrorAxis::Horizontal) {
    if (t == 45 || t == 225)
      change = -90;
    if (t == 90 || t == 270)
      change = 180;
    if (t == 135 || t == 315)
      change = 90;
  } else {
    if (t == 0 || t == 180 || t == 360)
      change = 180;
    if (t == 45 || t == 225)
      change = 90;
    if (t == 135 || t == 315)
      change = -90;
  }
  return static_cast<int32_t>(WrapInto(t + change, 360));
}

// How far a mirrored text moves back along the mirrored axis, in plan units: its width, or
// half its height (rounded) when it runs across that axis.
double TextMirrorShift(const TPlnRec& rec, MirrorAxis axis, int32_t deg, const RecordMirrorContext& context) {
  double width = 0, height = 0;  // pixels at one inch per pixel
  const double upi = std::max(context.unitsPerInch, 1);
  if (context.textMeasure != nullptr) {
    TFontRec font = rec.Text.Recfont;
    if (font.Size <= 0) {
      font.Size = 8;  // as the text is drawn
    }
    const TTextSize size = context.textMeasure->MeasureInFont(rec.Text.txt.Text(), font);
    width = size.width;
    height = size.height;
  } else {
    width = (static_cast<double>(rec.EndPt.X.value()) - rec.BegPt.X.value()) / upi;
    height = (static_cast<double>(rec.EndPt.Y.value()) - rec.BegPt.Y.value()) / upi;
  }
  const bool upright = deg == 900 || deg == 2700;
  const bool useWidth = (axis == MirrorAxis::Horizontal) != upright;
  const double pixels = useWidth ? width : std::nearbyint(height / 2.0);
  return pixels * upi;
}

}  // namespace

bool MirrorRecord(TPlnRec& rec, MirrorAxis axis, int64_t axisSum, const RecordMirrorContext& context) {
  const AxisAccess on{axis};
  Rounder round;
  TPlnRec out = rec;
  auto mirror = [&](int64_t v) { return round(axisSum - v); };
  auto mirrorEnds = [&] {
    on.Of(out.BegPt) = mirror(on.Of(rec.BegPt));
    on.Of(out.EndPt) = mirror(on.Of(rec.EndPt));
  };
  switch (rec.Task) {
    case dtLine:
    case dtDimension:
    case dtImage:
      mirrorEnds();
      break;
    case dtOval:
      mirrorEnds();
      out.Points.pts[1].X = static_cast<int32_t>(WrapInto(360 - int64_t{rec.Points.pts[1].X.value()}, 360));
      break;
    case dtText: {
      mirrorEnds();
      const auto deg = static_cast<int32_t>(WrapInto(rec.Text.Recfont.Deg.value(), 3600));
      out.Text.Recfont.Deg = deg;
      const double shift = TextMirrorShift(rec, axis, deg, context);
      const double sign = axis == MirrorAxis::Horizontal ? -1.0 : 1.0;
      on.Of(out.BegPt) = round(on.Of(out.BegPt) + sign * shift);
      on.Of(out.EndPt) = round(on.Of(out.EndPt) + sign * shift);
      break;
    }
    case dtWall: {
      const TPoint32 a = rec.AbsPt(0);
      const TPoint32 b = rec.AbsPt(1);
      out.BegPt = a;
      out.EndPt = b;
      on.Of(out.BegPt) = mirror(on.Of(a));
      on.Of(out.EndPt) = mirror(on.Of(b));
      out.Points.pts[5].X = round(-int64_t{rec.Points.pts[5].X.value()});
      RebuildWallCorners(out, context.unitsPerInch, round);
      break;
    }
    case dtUndefined:
      mirrorEnds();
      out.Points.pts[2].X = MirroredFigureTurn(rec.Points.pts[2].X.value(), axis);
      break;
    default: {
      const int relative = RelativePointCount(rec);
      const int64_t beg = on.Of(rec.BegPt);
      for (int i = 0; i < relative; ++i) {
        on.Of(out.Points.pts[i]) = round(axisSum - (beg + on.Of(rec.Points.pts[i])) - beg);
      }
      break;
    }
  }
  return Commit(rec, out, round);
}

bool ScaleRecord(TPlnRec& rec, const RecordScale& scale, int32_t unitsPerInch) {
  Rounder round;
  const double sx = scale.sx, sy = scale.sy;
  auto s = [&](int64_t x, int64_t y) {
    return TPoint32{round(static_cast<double>(round(static_cast<double>(x - scale.c0.X.value()) * sx)) +
                          scale.c1.X.value()),
                    round(static_cast<double>(round(static_cast<double>(y - scale.c0.Y.value()) * sy)) +
                          scale.c1.Y.value())};
  };
  auto ends = [&](TPlnRec& out) {
    out.BegPt = s(rec.BegPt.X.value(), rec.BegPt.Y.value());
    out.EndPt = s(rec.EndPt.X.value(), rec.EndPt.Y.value());
  };
  TPlnRec out = rec;
  switch (rec.Task) {
    case dtLine:
    case dtDimension:
    case dtText:
      ends(out);
      break;
    case dtOval:
      ends(out);
      out.Points.pts[0] = {round(rec.Points.pts[0].X.value() * sx), round(rec.Points.pts[0].Y.value() * sy)};
      break;
    case dtRectangle:
    case dtFraming: {
      ends(out);
      const TPoint32 d{round(int64_t{out.EndPt.X.value()} - out.BegPt.X.value()),
                       round(int64_t{out.EndPt.Y.value()} - out.BegPt.Y.value())};
      out.Points.pts[0] = {0, 0};
      out.Points.pts[1] = {d.X, 0};
      out.Points.pts[2] = d;
      out.Points.pts[3] = {0, d.Y};
      break;
    }
    case dtDoor:
    case dtArc:
    case dtPolygon:
    case dtFillPoly:
    case dtHide:
    case dtWindow:
    case dtBezier:
    case dtScaledFillPoly:
      for (int i = 0; i < RelativePointCount(rec); ++i) {
        const int64_t bx = rec.BegPt.X.value(), by = rec.BegPt.Y.value();
        const TPoint32 p = s(bx + rec.Points.pts[i].X.value(), by + rec.Points.pts[i].Y.value());
        out.Points.pts[i] = {round(p.X.value() - bx), round(p.Y.value() - by)};
      }
      break;
    case dtWall:
      ends(out);
      RebuildWallCorners(out, unitsPerInch, round);
      break;
    case dtUndefined: {
      out.BegPt = {round(int64_t{rec.BegPt.X.value()} + scale.c1.X.value() - scale.c0.X.value()),
                   round(int64_t{rec.BegPt.Y.value()} + scale.c1.Y.value() - scale.c0.Y.value())};
      out.EndPt = {round(int64_t{rec.EndPt.X.value()} + scale.c1.X.value() - scale.c0.X.value()),
                   round(int64_t{rec.EndPt.Y.value()} + scale.c1.Y.value() - scale.c0.Y.value())};
      const int32_t turn = rec.Points.pts[2].X.value();
      const bool across = turn == 90 || turn == 270;
      out.Points.pts[1] = {round(rec.Points.pts[1].X.value() * (across ? sy : sx)),
                           round(rec.Points.pts[1].Y.value() * (across ? sx : sy))};
      break;
    }
    case dtImage:
      ends(out);
      out.Points.pts[1] = {round(rec.Points.pts[1].X.value() * sx), round(rec.Points.pts[1].Y.value() * sy)};
      break;
    default:
      break;
  }
  return Commit(rec, out, round);
}

bool ShiftRecord(TPlnRec& rec, int64_t dx, int64_t dy) {
  constexpr int64_t kFar = int64_t{1} << 40;  // far beyond any plan, short of overflowing the sums
  if (dx > kFar || dx < -kFar || dy > kFar || dy < -kFar) {
    return false;
  }
  Rounder round;
  TPlnRec out = rec;
  out.BegPt = {round(rec.BegPt.X.value() + dx), round(rec.BegPt.Y.value() + dy)};
  out.EndPt = {round(rec.EndPt.X.value() + dx), round(rec.EndPt.Y.value() + dy)};
  return Commit(rec, out, round);
}

}  // namespace plandera
