/*
 * Builds plan records and whole plan files for the file tests. Each element maker starts from
 * LineRecord, which fills a BlankRecord with a line on a named layer, then sets the Task and the
 * fields that kind of element needs. PlanFileBytes joins a header from BuildPlanHeader to the
 * records, each laid out as ToBytes gives it. Records and SameBytes let a loaded plan be compared
 * with what was saved, byte for byte.
 */
#include "unit/files/PlanFileTestSupport.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/files/PlanHeader.h"

namespace plandera::test {

TPlnRec LineRecord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& layer) {
  TPlnRec rec = BlankRecord();
  rec.Task = 0;
  rec.BegPt = {x1, y1};
  rec.EndPt = {x2, y2};
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetBytes(layer);
  rec.Fill.Index = -1;
  rec.Kind = 1;
  return rec;
}

TPlnRec TextRecord(const std::string& text, const std::string& layer) {
  // Starts from a one-point line at (10, 10), so the layer, width and fill set there carry over;
  // only Task, Kind and the text fields change.
  TPlnRec rec = LineRecord(10, 10, 10, 10, layer);
  rec.Task = 5;
  rec.Kind = 0;
  rec.Text.Recfont.Name.SetBytes("Arial");
  rec.Text.Recfont.Size = 12;
  rec.Text.txt.SetBytes(text);
  return rec;
}

TPlnRec FigureRecord(int32_t key, int32_t index, int32_t x, int32_t y, const std::string& layer) {
  // BegPt and EndPt both sit at (x, y); the library key and figure index go in the first stored
  // point.
  TPlnRec rec = LineRecord(x, y, x, y, layer);
  rec.Task = 14;
  rec.Kind = 0;
  rec.ln.color = 0;
  rec.Points.pts[0] = {key, index};
  rec.Points.pts[1] = {100, 100};  // scales in percent
  rec.Points.pts[2] = {0, 0};      // turn
  rec.Points.numpts = 3;
  return rec;
}

TPlnRec PictureRecord(const std::string& pathBytes) {
  // A 3200 by 3200 line gives the picture its box on the default layer, and the same size is also
  // written at the picture's width and height offsets.
  TPlnRec rec = LineRecord(0, 0, 3200, 3200);
  rec.Task = 34;
  rec.Text.txt.SetBytes(pathBytes);
  WriteInt32At(rec, kPictureWidthOffset, 3200);
  WriteInt32At(rec, kPictureHeightOffset, 3200);
  return rec;
}

void AddRecords(TRecs& plan, const std::vector<TPlnRec>& records) {
  for (const TPlnRec& rec : records) {
    plan.Append(std::make_unique<TRecObj>(rec));
  }
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> PlanFileBytes(int32_t drawArea, int32_t zoomOut, const std::vector<TPlnRec>& records) {
  std::vector<uint8_t> bytes;
  auto append = [&bytes](const TPlnRec& rec) {
    TRecordBytes b = ToBytes(rec);
    bytes.insert(bytes.end(), b.begin(), b.end());
  };
  append(BuildPlanHeader({drawArea, zoomOut, 0, 46000}, 1200));
  for (const TPlnRec& rec : records) {
    append(rec);
  }
  return bytes;
}

std::vector<TPlnRec> Records(const TRecs& plan) {
  std::vector<TPlnRec> out;
  for (int i = 0; i < plan.Count(); ++i) {
    out.push_back(plan.At(i).Rec);
  }
  return out;
}

bool SameBytes(const TPlnRec& a, const TPlnRec& b) {
  // Compares the whole fixed-size record, so bytes past the used text or points must match as
  // well.
  return std::memcmp(&a, &b, kRecordSize) == 0;
}

}  // namespace plandera::test
