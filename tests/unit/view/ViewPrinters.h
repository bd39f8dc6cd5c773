#pragma once

#include <ostream>

#include "core/view/Hairs.h"
#include "core/view/PlanPoint.h"

// Readable failure messages for the view's point types.
namespace plandera {

inline void PrintTo(const PixelPoint& p, std::ostream* out) {
  *out << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const PlanPoint& p, std::ostream* out) {
  *out << "plan (" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const HairSegment& s, std::ostream* out) {
  PrintTo(s.From, out);
  *out << " to ";
  PrintTo(s.To, out);
}

}  // namespace plandera
