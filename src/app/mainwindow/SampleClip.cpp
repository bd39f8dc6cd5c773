/*
 * Builds the sample clip as rectangles and lines in USA plan units and writes it with the clip
 * writer only when no file exists yet.
 */
#include "app/mainwindow/SampleClip.h"

#include <system_error>

#include "core/elements/Rectangle.h"
#include "core/files/ClipFile.h"
#include "core/files/PlanHeader.h"
#include "core/model/ElementTypes.h"

namespace plandera {

namespace {

constexpr int kInch = 32;  // USA plan units
constexpr int kFoot = 12 * kInch;

// Every record shares the same kind, a line width of 1, mode 4, a white fill with index -1 and the
// Base Layer. Only rectangles get their corners set.
TPlnRec Shape(uint8_t task, int x1, int y1, int x2, int y2) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = 1;
  rec.BegPt = {x1, y1};
  rec.EndPt = {x2, y2};
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.Fill.color = 0xFFFFFF;
  rec.Fill.Index = -1;
  rec.Layer.Lname.SetBytes("Base Layer");
  if (task == dtRectangle) {
    SetRectangleCorners(rec);
  }
  return rec;
}

}  // namespace

std::vector<TPlnRec> SampleClipRecords() {
  // A 6 × 3 ft table with two 18-inch chairs on each long side; each chair's back is a line
  // along its outer edge.
  const int left = 2 * kFoot;
  const int top = 2 * kFoot;
  const int chair = 18 * kInch;
  const int gap = 4 * kInch;
  // The table spans 768 to 3072 across and 768 to 1920 down, since one foot is 384 units.
  std::vector<TPlnRec> records = {Shape(dtRectangle, left, top, left + 6 * kFoot, top + 3 * kFoot)};
  for (int column = 0; column < 2; ++column) {
    // The second column is offset by chair + 2 ft - chair/2 = 576 + 768 - 288 = 1056. The chairs
    // therefore start at x = 1152 and 2208. The upper chairs start at y = 64 and the lower ones at
    // 2048, with a 128-unit gap from the table.
    const int x = left + kFoot + column * (chair + 2 * kFoot - chair / 2);
    const int above = top - gap - chair;
    const int below = top + 3 * kFoot + gap;
    records.push_back(Shape(dtRectangle, x, above, x + chair, above + chair));
    // The back line of an upper chair lies 2 inches inside its top edge; the back line of a lower
    // chair lies 2 inches inside its bottom edge.
    records.push_back(Shape(dtLine, x, above + 2 * kInch, x + chair, above + 2 * kInch));
    records.push_back(Shape(dtRectangle, x, below, x + chair, below + chair));
    records.push_back(Shape(dtLine, x, below + chair - 2 * kInch, x + chair, below + chair - 2 * kInch));
  }
  return records;
}

bool EnsureSampleClip(const std::filesystem::path& path) {
  std::error_code error;
  // An existing file is never overwritten. A failed existence check reports false and leads to a
  // write attempt.
  if (std::filesystem::exists(path, error)) {
    return true;
  }
  // Returns true only when the clip writer reports the file as written.
  return WriteClipFile(path, BuildClipHeader(0, TodayDayNumber()), SampleClipRecords()) ==
         ClipWriteResult::Written;
}

}  // namespace plandera
