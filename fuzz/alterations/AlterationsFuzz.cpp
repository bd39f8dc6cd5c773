// Fuzz target for the alterations: the first 24 bytes choose the alteration's numbers (a move,
// a turn, two scale factors as raw float bits, a frame centre), the rest become up to 16 element
// records of 323 bytes (the last padded with zeros), whatever a plan file may hold. Each record
// is moved, turned, resized and flipped both ways on its own, then all of them together as a
// selection. Nothing may overflow or crash; a refused alteration must leave the record (or the
// plan) byte for byte as it was, an accepted one must leave every position in range, and a move
// there and back must give the record back (unless it lay beyond the range to begin with).
#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#include "core/editing/Alterations.h"
#include "core/model/Recs.h"
#include "support/FuzzTarget.h"

namespace {

using namespace plandera;

struct Numbers {
  int32_t dx = 0, dy = 0;
  int32_t degrees = 0;
  float sx = 1, sy = 1;
  int32_t centre = 0;
};

Numbers ReadNumbers(std::span<const uint8_t> bytes) {
  uint8_t head[24] = {};
  std::memcpy(head, bytes.data(), std::min<size_t>(sizeof head, bytes.size()));
  Numbers n;
  std::memcpy(&n.dx, head, 4);
  std::memcpy(&n.dy, head + 4, 4);
  std::memcpy(&n.degrees, head + 8, 4);
  std::memcpy(&n.sx, head + 12, 4);
  std::memcpy(&n.sy, head + 16, 4);
  std::memcpy(&n.centre, head + 20, 4);
  return n;
}

bool Same(const TPlnRec& a, const TPlnRec& b) {
  return std::memcmp(&a, &b, sizeof(TPlnRec)) == 0;
}

// Every record alteration either refuses and leaves the record alone, or, when it changed the
// record, leaves it in range (a type the alteration does not touch may stay as it came).
template <class Op>
void CheckRecordOp(const TPlnRec& original, Op op, const char* what) {
  TPlnRec rec = original;
  if (op(rec)) {
    plandera::fuzz::CheckThat(Same(rec, original) || RecordWithinPlanRange(rec), what);
  } else {
    plandera::fuzz::CheckThat(Same(rec, original), what);
  }
}

std::vector<TRecordBytes> PlanBytes(const TRecs& plan) {
  std::vector<TRecordBytes> out;
  for (int i = 0; i < plan.Count(); ++i)
    out.push_back(ToBytes(plan.At(i).Rec));
  return out;
}

}  // namespace

PLANDERA_FUZZ_TARGET(bytes) {
  constexpr size_t kHead = 24;
  constexpr size_t kMaxRecords = 16;
  const Numbers n = ReadNumbers(bytes);
  const std::span<const uint8_t> body =
      bytes.size() > kHead ? bytes.subspan(kHead) : std::span<const uint8_t>{};
  const size_t count = std::min(kMaxRecords, (body.size() + kRecordSize - 1) / kRecordSize);
  const int degrees = static_cast<int>(n.degrees % 100000);
  const auto minusCentre = static_cast<int32_t>(-int64_t{n.centre});  // INT32_MIN stays as it is
  const RecordScale scale{n.sx, n.sy, {n.centre, n.centre / 3}, {n.centre / 2, minusCentre}};
  const RecordMirrorContext mirror{(n.degrees & 1) != 0 ? 25 : 32, nullptr};

  TRecs plan;
  plan.Layers().RegisterName("Base Layer");
  TSelectedNumList selection;
  for (size_t i = 0; i < count; ++i) {
    TPlnRec rec = BlankRecord();
    const size_t offset = i * kRecordSize;
    std::memcpy(&rec, body.data() + offset, std::min<size_t>(kRecordSize, body.size() - offset));
    rec.Layer.Lname.SetBytes("Base Layer");

    CheckRecordOp(
        rec,
        [&](TPlnRec& r) {
          return TurnRecord(r, degrees, {n.centre, n.dy});
        },
        "turn");
    CheckRecordOp(
        rec, [&](TPlnRec& r) { return SetPictureTurn(r, degrees); }, "picture turn");
    CheckRecordOp(
        rec, [&](TPlnRec& r) { return ScaleRecord(r, scale, mirror.unitsPerInch); }, "scale");
    for (MirrorAxis axis : {MirrorAxis::Horizontal, MirrorAxis::Vertical}) {
      CheckRecordOp(
          rec, [&](TPlnRec& r) { return MirrorRecord(r, axis, int64_t{n.centre} * 2, mirror); }, "mirror");
    }
    TPlnRec moved = rec;
    if (ShiftRecord(moved, n.dx, n.dy)) {
      plandera::fuzz::CheckThat(RecordWithinPlanRange(moved), "move stays in range");
      // A record that came from beyond the plan's range may be moved into it, and then not back.
      const bool back = ShiftRecord(moved, -int64_t{n.dx}, -int64_t{n.dy});
      plandera::fuzz::CheckThat(back ? Same(moved, rec) : !RecordWithinPlanRange(rec),
                                "a move there and back gives the record back");
    } else {
      plandera::fuzz::CheckThat(Same(moved, rec), "a refused move leaves the record");
    }
    plan.Append(std::make_unique<TRecObj>(rec));
    selection.Add(static_cast<int>(i));
  }
  selection.Add(static_cast<int>(count) + 3);  // an index that is not in the plan is skipped

  TPlanSnapshot snapshot;
  const Alteration alteration{plan, selection, snapshot};
  ExtentContext extents;
  extents.zoom = std::max(1, n.dx & 0xFFFF);
  extents.unitsPerInch = mirror.unitsPerInch;
  auto checkPlanOp = [&](auto op, const char* what) {
    const std::vector<TRecordBytes> before = PlanBytes(plan);
    if (op() == AlterResult::OutOfRange) {
      plandera::fuzz::CheckThat(PlanBytes(plan) == before, what);
    }
  };
  checkPlanOp([&] { return MoveSelection(alteration, n.dx, n.dy); }, "refused move leaves the plan");
  checkPlanOp([&] { return RotateSelection(alteration, degrees, extents); },
              "refused rotation leaves the plan");
  checkPlanOp([&] { return ResizeSelection(alteration, scale, mirror.unitsPerInch); },
              "refused resize leaves the plan");
  checkPlanOp([&] { return FlipSelection(alteration, MirrorAxis::Horizontal, extents, mirror); },
              "refused flip leaves the plan");
  checkPlanOp([&] { return FlipSelection(alteration, MirrorAxis::Vertical, extents, mirror); },
              "refused flip leaves the plan");
  BringSelectionForward(alteration);
  SendSelectionToBack(alteration);
  plandera::fuzz::CheckThat(selection.Count() <= plan.Count(), "the selection names elements of the plan");
}
