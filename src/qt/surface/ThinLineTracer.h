#pragma once

#include <span>
#include <vector>

#include "core/render/PixelGeometry.h"
#include "qt/surface/PenPixels.h"

namespace plandera {

// Traces solid one-pixel lines and outlines on the screen bitmap pixel for
// pixel as its painter traces its one-pixel pens, so that the surface can
// write them straight into the bits and still match everything the painter
// draws: coordinates in 26.6 fixed point, one pixel per step along the longer
// axis, the last pixel of a line left out, lines first cut to the bitmap
// widened by a pixel (which moves their pixels as it does in the painter), and
// at the joints of an outline no pixel written twice and no gap left where the
// direction turns.
//
// One tracer serves one drawing call, as the painter starts afresh for each.
class ThinLineTracer {
 public:
  // `device` is the bitmap rectangle (left and top 0); `pixels` writes and cuts to the clip.
  ThinLineTracer(PenPixels& pixels, const PixelRect& device);

  // Dash and gap lengths in pixels, dash first; none for a solid line.
  void SetDashes(std::span<const int> lengths);

  // A line between two device points.
  void Line(double x1, double y1, double x2, double y2);
  // The polyline through the points moved by `shift`; `closeIt` adds the
  // segment back to the first point (a polygon outline).
  void Outline(std::span<const PixelPoint> points, PixelPoint shift, bool closeIt);

 private:
  enum Caps : int { kNoCaps = 0, kCapBegin = 1, kCapEnd = 2 };
  struct Pixel {
    int x = -1;
    int y = -1;
  };
  // One segment in device coordinates; false when it was too short to draw
  // anything (an outline then keeps its start point for the next one).
  bool Segment(double x1, double y1, double x2, double y2, int caps);
  // Sets the last pixel and direction the segment would end with, without
  // drawing (the closing segment of an outline, for the joint at its start).
  void PrepareClosingJoint(double x1, double y1, double x2, double y2);
  // The segment between two whole-pixel points of a solid copy-mode outline lying at least
  // kInsideMargin pixels within the bitmap: Segment's pixels and joints, traced in integers
  // with no cutting and no test per pixel.
  void InsideSegment(int x1, int y1, int x2, int y2);
  // The joint rules shared by both tracing paths; moves the run's ends u, us (and v with u).
  void JoinPrevious(Pixel first, int dir, bool swapped, int inc, int& u, int& us, long long& v);
  void DashedRun(int u, int us, long long v, int inc, bool swapped, bool vertical);
  // Cuts the line to the widened bitmap; true when nothing of it is left.
  bool Cut(double& x1, double& y1, double& x2, double& y2);

  // A joint adds at most a pixel and a half beyond a segment's ends.
  static constexpr int kInsideMargin = 2;

  PenPixels& pixels_;
  double xmin_, xmax_, ymin_, ymax_;
  Pixel lastPixel_;
  int lastDir_;
  bool lastAxisAligned_ = false;
  // Set while an outline lying wholly inside the widened bitmap is traced.
  bool uncut_ = false;
  // Where each dash or gap ends within the pattern, in 1/64 pixel, forward
  // and reversed; the pattern's length; how far into it the next segment starts.
  std::vector<int> dashEnds_;
  std::vector<int> reverseDashEnds_;
  int dashCycle_ = 0;
  int dashOffset_ = 0;
};

}  // namespace plandera
