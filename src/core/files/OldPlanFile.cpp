/*
 * Converts plans in the older fixed-size record layout into current records, in memory or by
 * rewriting the file. ConvertOldRecord maps one older record field by field, and
 * AppendConvertedRecords turns a run of whole records into current record bytes, adjusting the
 * header only when the run starts the file. ConvertOldPlanFile streams the file through
 * ConvertRecords into a temporary file beside it, then swaps it in and keeps the original under a
 * free backup name.
 */
#include "core/files/OldPlanFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "core/files/AtomicFileWriter.h"
#include "core/files/PlanHeader.h"
#include "core/files/ReadFull.h"

namespace plandera {
namespace {

int32_t Int32At(std::span<const uint8_t, kOldRecordSize> old, size_t offset) {
  // memcpy reads the field whatever its alignment in the span, in the machine's byte order.
  int32_t v;
  std::memcpy(&v, old.data() + offset, sizeof v);
  return v;
}

// A short string of the older record: length byte (held to the capacity) and characters.
template <int Capacity>
void CopyShortString(TShortString<Capacity>& to, std::span<const uint8_t, kOldRecordSize> old, size_t offset,
                     int oldCapacity) {
  // The length byte is trusted only up to the smaller capacity: with oldCapacity 10 and a length
  // byte of 40, 10 characters are copied.
  int len = std::min<int>(old[offset], std::min(oldCapacity, Capacity));
  to.SetBytes(
      std::string_view(reinterpret_cast<const char*>(old.data() + offset + 1), static_cast<size_t>(len)));
}

bool IsTextType(uint8_t task) {
  return task == 5 || task == 16 || task == 24 || task == 34;
}

// The first "<stem>.bk", "<stem>~1.bk", "<stem>~2.bk"… that does not exist yet.
std::filesystem::path FreeBackupName(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path candidate = std::filesystem::path(path).replace_extension(".bk");
  // "plan.pln" gives "plan.bk", then "plan~1.bk", "plan~2.bk" and so on; a name whose existence
  // cannot be checked is taken.
  for (int n = 1; std::filesystem::exists(candidate, ec) && n < 10000; ++n) {
    candidate = path.parent_path() / (path.stem().string() + "~" + std::to_string(n) + ".bk");
  }
  return candidate;
}

// Converts every whole record of the open older file into the writer; 0 or an error number.
int ConvertRecords(int in, FileSink& out) {
  // A chunk holds exactly 4096 older records, so no record is split between reads; a read shorter
  // than the chunk marks the end of the file.
  std::vector<uint8_t> chunk(static_cast<size_t>(kOldRecordSize) * 4096);
  std::vector<uint8_t> converted;
  converted.reserve(size_t{kRecordSize} * 4096);
  bool first = true;
  for (;;) {
    ssize_t n = ReadFull(in, chunk.data(), chunk.size());
    if (n < 0) {
      return static_cast<int>(-n);
    }
    converted.clear();
    AppendConvertedRecords(std::span<const uint8_t>(chunk.data(), static_cast<size_t>(n)), first, converted);
    // Only the first chunk holds record 0, so the header adjustment is made there alone.
    first = false;
    if (!converted.empty()) {
      if (int err = out.Write(converted.data(), converted.size()); err != 0) {
        return err;
      }
    }
    if (static_cast<size_t>(n) < chunk.size()) {
      return 0;
    }
  }
}

}  // namespace

TPlnRec ConvertOldRecord(std::span<const uint8_t, kOldRecordSize> old) {
  TPlnRec rec = BlankRecord();
  rec.Task = old[0];
  rec.BegPt = {Int32At(old, 4), Int32At(old, 8)};
  rec.EndPt = {Int32At(old, 12), Int32At(old, 16)};
  rec.ln.width = Int32At(old, 20);
  rec.ln.Style = old[24];
  rec.ln.Mode = old[25];
  rec.ln.color = old[26];
  rec.ln.bkcolor = old[27];
  rec.Layer.id = Int32At(old, 28);
  CopyShortString(rec.Layer.Lname, old, 32, 10);
  rec.Fill.color = old[44];
  rec.Fill.Index = Int32At(old, 48);
  TFontRec& font = rec.Text.Recfont;
  CopyShortString(font.Name, old, 56, 20);
  font.FontColor = old[77];
  font.BkColor = old[78];
  font.Size = Int32At(old, 80);
  font.Deg = Int32At(old, 84);
  font.FontBold = old[88];
  font.FontItalic = old[89];
  font.FontUnderline = old[90];
  font.FontStrikeout = old[91];
  // Text kinds keep a string from offset 92; every other kind reads bytes 56 to 191 as 17 points,
  // the same bytes the font fields were just read from.
  if (IsTextType(rec.Task)) {
    CopyShortString(rec.Text.txt, old, 92, 99);
  } else {
    std::memcpy(rec.Points.pts, old.data() + 56, 17 * sizeof(TPoint32));
  }
  rec.Points.numpts = old[192];
  return rec;
}

void AppendConvertedRecords(std::span<const uint8_t> old, bool atStart, std::vector<uint8_t>& out) {
  constexpr size_t kOld = kOldRecordSize;
  constexpr size_t kNew = kRecordSize;
  const size_t whole = old.size() / kOld;
  const size_t start = out.size();
  out.resize(start + whole * kNew);
  for (size_t i = 0; i < whole; ++i) {
    TPlnRec rec = ConvertOldRecord(old.subspan(i * kOld).first<kOldRecordSize>());
    // Only the file's first record, and only when it is a plan header, gets EndPt.X set to 1.
    if (atStart && i == 0 && IsPlanHeader(rec)) {
      rec.EndPt.X = 1;
    }
    std::memcpy(out.data() + start + i * kNew, &rec, kNew);
  }
}

std::vector<uint8_t> ConvertOldPlanBytes(std::span<const uint8_t> old) {
  std::vector<uint8_t> out;
  AppendConvertedRecords(old, true, out);
  return out;
}

bool ConvertOldPlanFile(const std::filesystem::path& path, Prompter& prompter) {
  // The temporary file sits in the plan's folder, so the final rename only moves it within that
  // folder.
  const std::filesystem::path temp = std::filesystem::path(path).replace_extension(".~~");
  AtomicFileWriter writer(temp);
  if (!writer.ok()) {
    prompter.Tell("Can't create", "Unable to create " + temp.string());
    return false;
  }
  int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    prompter.Tell("Can't open", "Unable to Open " + path.string());
    return false;
  }
  int err = ConvertRecords(in, writer);
  ::close(in);
  if (err == 0) {
    err = writer.Commit();
  }
  std::error_code ec;
  if (err != 0) {
    std::filesystem::remove(temp, ec);
    prompter.Tell("Can't convert", "Unable to convert " + path.string() + ": " + std::strerror(err));
    return false;
  }
  const std::filesystem::path backup = FreeBackupName(path);
  // The original moves to the backup name before the converted file takes its place; if that
  // second rename fails, the backup is renamed back to the plan's name.
  if (::rename(path.c_str(), backup.c_str()) != 0) {
    std::filesystem::remove(temp, ec);
    prompter.Tell("Warning", "Can't rename");
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    ::rename(backup.c_str(), path.c_str());
    std::filesystem::remove(temp, ec);
    prompter.Tell("Warning", "Can't rename");
    return false;
  }
  return true;
}

}  // namespace plandera
