/*
 * Helpers for the packed 323-byte record: copying it to and from raw bytes, and reading or writing
 * 32-bit values at byte offsets. Each access is bounds-checked so it stays inside the record.
 */
#include "core/model/PlnRec.h"

#include <algorithm>
#include <cstring>

#include "core/model/PlanCoords.h"

namespace plandera {

TPoint32 TPlnRec::AbsPt(int i) const {
  TPoint32 p = Pt(i);
  return {AddSat(BegPt.X, p.X), AddSat(BegPt.Y, p.Y)};
}

TPlnRec BlankRecord() {
  TPlnRec rec;
  // Zeroing every byte, gaps and both union variants included, makes ToBytes of a blank record
  // fully determined.
  std::memset(&rec, 0, sizeof rec);
  return rec;
}

TRecordBytes ToBytes(const TPlnRec& rec) {
  TRecordBytes bytes;
  std::memcpy(bytes.data(), &rec, kRecordSize);
  return bytes;
}

TPlnRec FromBytes(std::span<const uint8_t> bytes) {
  TPlnRec rec = BlankRecord();
  if (!bytes.empty()) {
    // Shorter input leaves the rest zero; longer input is cut to 323 bytes.
    std::memcpy(&rec, bytes.data(), std::min<size_t>(bytes.size(), kRecordSize));
  }
  return rec;
}

int32_t ReadInt32At(const TPlnRec& rec, int offset) {
  // 319 is the highest valid offset, because 319 + 4 = 323.
  if (offset < 0 || offset > kRecordSize - 4) {
    return 0;
  }
  int32_t value;
  std::memcpy(&value, reinterpret_cast<const uint8_t*>(&rec) + offset, 4);
  return value;
}

void WriteInt32At(TPlnRec& rec, int offset, int32_t value) {
  if (offset < 0 || offset > kRecordSize - 4) {
    return;
  }
  std::memcpy(reinterpret_cast<uint8_t*>(&rec) + offset, &value, 4);
}

}  // namespace plandera
