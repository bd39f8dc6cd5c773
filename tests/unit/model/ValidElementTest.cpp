/*
 * Checks IsValidElement against a table. Each row sets the type code, begin and end points and
 * point list on a blank record, then states whether the record must be accepted.
 */
#include <gtest/gtest.h>

#include "core/model/ElementTypes.h"
#include "core/model/ValidElement.h"

namespace plandera {
namespace {

// One table row. pts fills Points.pts from index 0, and its size becomes numpts.
struct ValidityCase {
  const char* what;
  uint8_t task;
  TPoint32 beg, end;
  std::vector<TPoint32> pts;
  bool valid;
};

TEST(ValidElement, FollowsTheRulesOfEachType) {
  const ValidityCase cases[] = {
      {"line of length zero", dtLine, {5, 5}, {5, 5}, {}, false},
      {"line", dtLine, {5, 5}, {6, 5}, {}, true},
      {"text on one point", dtText, {5, 5}, {5, 5}, {}, true},
      {"figure on one point", dtUndefined, {5, 5}, {5, 5}, {}, true},
      {"polygon of two vertices", dtPolygon, {0, 0}, {0, 0}, {{0, 0}, {10, 0}}, false},
      {"polygon of three vertices", dtPolygon, {0, 0}, {0, 0}, {{0, 0}, {10, 0}, {0, 10}}, true},
      {"bezier of four points", dtBezier, {0, 0}, {9, 9}, {{0, 0}, {9, 9}, {1, 5}, {5, 1}}, true},
      {"scaled fill poly of two", dtScaledFillPoly, {0, 0}, {9, 9}, {{0, 0}, {9, 9}}, false},
      {"arc", dtArc, {0, 0}, {10, 0}, {{0, 0}, {10, 0}, {5, 5}}, true},
      {"arc with end equal drag point", dtArc, {0, 0}, {10, 0}, {{0, 0}, {10, 0}, {10, 0}}, false},
      {"arc with first points equal", dtArc, {0, 0}, {10, 0}, {{0, 0}, {0, 0}, {5, 5}}, false},
      {"arc with equal ends", dtArc, {3, 3}, {3, 3}, {{0, 0}, {10, 0}, {5, 5}}, false},
      {"header with distinct points", dtHeader, {1, 2}, {3, 4}, {}, true},
      {"stored clone code", dtClone, {1, 2}, {3, 4}, {}, true},
      {"unused code 23 on one point", 23, {1, 2}, {1, 2}, {}, false},
  };
  // By the table, a line needs distinct ends and a polygon at least three vertices. An arc needs
  // distinct ends and three points, with the first two different and the third different from the
  // end. Text and undefined figures may sit on one point.
  for (const ValidityCase& c : cases) {
    TPlnRec rec = BlankRecord();
    rec.Task = c.task;
    rec.BegPt = c.beg;
    rec.EndPt = c.end;
    for (size_t i = 0; i < c.pts.size(); ++i) {
      rec.Points.pts[i] = c.pts[i];
    }
    rec.Points.numpts = static_cast<uint8_t>(c.pts.size());
    EXPECT_EQ(IsValidElement(rec), c.valid) << c.what;
  }
}

}  // namespace
}  // namespace plandera
