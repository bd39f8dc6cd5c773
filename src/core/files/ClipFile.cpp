/*
 * Reads and writes clip files: a header record followed by raw TPlnRec records. Reading loads the
 * whole file, classifies its first 12 bytes, has an older clip converted on disk by
 * ConvertOldPlanFile and read again, then copies every whole record after the header. Writing goes
 * through AtomicFileWriter, so the file is replaced only after every record was written and
 * committed.
 */
#include "core/files/ClipFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <new>

#include "core/files/AtomicFileWriter.h"
#include "core/files/OldPlanFile.h"
#include "core/files/ReadFull.h"

namespace plandera {
namespace {

constexpr size_t kSignatureSize = 12;

// memcpy reads the value at any offset, including the odd offset 1 of a current header, in the
// machine's byte order.
int32_t Int32At(std::span<const uint8_t> bytes, size_t offset) {
  int32_t v;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

bool HoldsClipPair(std::span<const uint8_t> bytes, size_t offset) {
  return Int32At(bytes, offset) == kClipHeaderBegX && Int32At(bytes, offset + 4) == kClipHeaderBegY;
}

// Reads the whole file into out; false when it cannot be read or is larger than maxBytes.
bool ReadWholeFile(int fd, uint64_t maxBytes, std::vector<uint8_t>& out) {
  struct stat info {};
  // Non-regular files such as folders or devices and files over maxBytes are refused before any
  // memory is taken.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > maxBytes) {
    return false;
  }
  try {
    out.resize(static_cast<size_t>(info.st_size));
  } catch (const std::bad_alloc&) {
    return false;
  }
  const ssize_t n = ReadFull(fd, out.data(), out.size());
  if (n < 0) {
    return false;
  }
  // The read may bring fewer bytes than fstat reported, so the vector is cut to what actually
  // came.
  out.resize(static_cast<size_t>(n));
  return true;
}

enum class RawRead { Read, CantOpen, Unreadable };

RawRead ReadClipBytes(const std::filesystem::path& path, uint64_t maxBytes, std::vector<uint8_t>& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return RawRead::CantOpen;
  }
  const bool read = ReadWholeFile(fd, maxBytes, bytes);
  ::close(fd);
  return read ? RawRead::Read : RawRead::Unreadable;
}

}  // namespace

TPlnRec BuildClipHeader(uint8_t metricMode, int32_t dayNumber) {
  TPlnRec header = BlankRecord();
  header.Task = 16;
  header.BegPt.X = kClipHeaderBegX;
  header.BegPt.Y = kClipHeaderBegY;
  header.EndPt.X = 2;
  header.EndPt.Y = dayNumber;
  header.Layer.id = metricMode;
  header.Layer.Lname.SetBytes(kClipHeaderName);
  return header;
}

ClipFileKind KindOfClipBytes(std::span<const uint8_t> bytes) {
  if (bytes.size() < kSignatureSize || bytes[0] != 16) {
    return ClipFileKind::NotAClip;
  }
  if (HoldsClipPair(bytes, 1)) {
    return ClipFileKind::Current;
  }
  if (HoldsClipPair(bytes, 4)) {
    return ClipFileKind::Older;
  }
  return ClipFileKind::NotAClip;
}

std::optional<ClipContents> ParseClipBytes(std::span<const uint8_t> bytes) {
  if (KindOfClipBytes(bytes) != ClipFileKind::Current || bytes.size() < size_t{kRecordSize}) {
    return std::nullopt;
  }
  const TPlnRec header = FromBytes(bytes.first(kRecordSize));
  ClipContents contents;
  // Any mode other than 1 is read as 0.
  contents.metricMode = header.Layer.id.value() == 1 ? 1 : 0;
  // Whole records after the header: a file of three and a half records gives count 2, the half
  // record being ignored.
  const size_t count = bytes.size() / kRecordSize - 1;
  contents.records.resize(count);
  if (count > 0) {
    std::memcpy(contents.records.data(), bytes.data() + kRecordSize, count * kRecordSize);
  }
  return contents;
}

ClipReadResult ReadClipFile(const std::filesystem::path& path, Prompter& prompter, ClipContents& out,
                            uint64_t maxBytes) {
  std::vector<uint8_t> bytes;
  RawRead read = ReadClipBytes(path, maxBytes, bytes);
  if (read == RawRead::Read && KindOfClipBytes(bytes) == ClipFileKind::Older) {
    // Frees the old bytes before the file is converted and read again; a converted file that still
    // fails to parse ends as NotAClip below.
    bytes.clear();
    if (!ConvertOldPlanFile(path, prompter)) {
      return ClipReadResult::NotAClip;
    }
    read = ReadClipBytes(path, maxBytes, bytes);
  }
  if (read == RawRead::CantOpen) {
    return ClipReadResult::CantOpen;
  }
  if (read != RawRead::Read) {
    return ClipReadResult::NotAClip;
  }
  // Resizing the records for a large clip can fail to allocate; that reads as NotAClip instead of
  // escaping to the caller.
  try {
    std::optional<ClipContents> contents = ParseClipBytes(bytes);
    if (!contents) {
      return ClipReadResult::NotAClip;
    }
    out = std::move(*contents);
  } catch (const std::bad_alloc&) {
    return ClipReadResult::NotAClip;
  }
  return ClipReadResult::Loaded;
}

ClipWriteResult WriteClipFile(const std::filesystem::path& path, const TPlnRec& header,
                              std::span<const TPlnRec> records) {
  AtomicFileWriter writer(path);
  if (!writer.ok()) {
    return ClipWriteResult::CantCreate;
  }
  int err = writer.Write(&header, kRecordSize);
  // Stops at the first failed write, leaving the temporary file to be removed when the writer goes
  // away.
  for (size_t i = 0; err == 0 && i < records.size(); ++i) {
    err = writer.Write(&records[i], kRecordSize);
  }
  if (err == 0) {
    err = writer.Commit();
  }
  // LostWrites also catches buffered writes dropped by a failed flush.
  return err == 0 && writer.LostWrites() == 0 ? ClipWriteResult::Written : ClipWriteResult::CantSave;
}

}  // namespace plandera
