#include "core/files/LoadPlan.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "core/files/OldPlanFile.h"
#include "core/files/PlanFileErrors.h"
#include "core/files/PlanFileKind.h"
#include "core/files/ReadFull.h"
#include "core/files/ReadOnlyCheck.h"

namespace plandera {
namespace {

// The code typed-file reading reports for reading past the end of the file.
constexpr int kReadPastEnd = 100;
// Records read from the file at a time.
constexpr size_t kChunkRecords = 4096;

// A plan file open for reading; closed when it goes away unless Close() was called.
class ReadFile {
 public:
  explicit ReadFile(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~ReadFile() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  ReadFile(const ReadFile&) = delete;
  ReadFile& operator=(const ReadFile&) = delete;

  bool ok() const { return fd_ >= 0; }

  // Reads up to size bytes; the count read, or -errno.
  ssize_t Read(uint8_t* data, size_t size) { return ReadFull(fd_, data, size); }

  int Close() {
    int err = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    return err;
  }

 private:
  int fd_;
};

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// Unzips or converts the file as its kind asks; false (after the message) when it cannot be read as a plan.
enum class Prepared { Ready, Failed, Handled };
Prepared PrepareFile(TRecs& plan, const std::filesystem::path& path, Prompter& prompter,
                     const PlanLoadOptions& options, bool& handledResult) {
  PlanFileKind kind = KindOfFile(path);
  if (kind == PlanFileKind::Zip) {
    if (!UnzipPlanFile(path, prompter, options.maxUnzippedBytes)) {
      return Prepared::Failed;
    }
    kind = KindOfFile(path);
    if (kind == PlanFileKind::Zip) {
      kind = PlanFileKind::Unknown;  // a zip inside a zip is not a plan
    }
  }
  if (kind == PlanFileKind::Old196) {
    return ConvertOldPlanFile(path, prompter) ? Prepared::Ready : Prepared::Failed;
  }
  if (kind == PlanFileKind::Unknown) {
    if (options.singlePlanConverter) {
      if (std::optional<bool> result = options.singlePlanConverter(plan, path)) {
        handledResult = *result;
        return Prepared::Handled;
      }
    }
    prompter.Tell("Invalid file", "Not a valid Plandera file");
    return Prepared::Failed;
  }
  return Prepared::Ready;
}

// Whether two records hold the same layer-name field, all 11 bytes (a difference after the
// name's length only costs a lookup that finds the name registered).
bool SameLayerBytes(const TPlnRec& a, const TPlnRec& b) {
  return std::memcmp(&a.Layer.Lname, &b.Layer.Lname, sizeof a.Layer.Lname) == 0;
}

// Appends the records of one chunk, checking picture links; counts the pictures.
void AppendRecords(TRecs& plan, const uint8_t* bytes, size_t count, const std::filesystem::path& path,
                   Prompter& prompter, const PlanLoadOptions& options, const BrowsePicture& browse,
                   int& pictures) {
  for (size_t i = 0; i < count; ++i) {
    TPlnRec read;
    std::memcpy(&read, bytes + i * kRecordSize, kRecordSize);  // every byte of the record
    auto element = std::make_unique<TRecObj>(read);
    TPlnRec& rec = element->Rec;
    if (rec.Task == 34) {
      ++pictures;
      if (options.checkPictures && CheckLinkedPicture(rec, path, prompter, browse)) {
        plan.Modified = true;
      }
    }
    // Runs of elements on one layer register it once.
    const TRecObj* previous = plan.Item(plan.Count() - 1);
    if (previous == nullptr || !SameLayerBytes(previous->Rec, rec)) {
      plan.Layers().RegisterName(rec.Layer.Lname.View());
    }
    plan.Append(std::move(element));
  }
}

}  // namespace

bool LoadPlan(TRecs& plan, const std::filesystem::path& path, Prompter& prompter,
              const PlanLoadOptions& options) {
  if (!FileExists(path)) {
    prompter.Tell("File not found", "Trying to load " + path.string() + "\r\n\r\n" + "File doesn't exist.");
    return false;
  }
  if (options.checkReadOnly) {
    CheckReadOnlyPlanFile(path, prompter);
  }
  bool handledResult = false;
  switch (PrepareFile(plan, path, prompter, options, handledResult)) {
    case Prepared::Handled:
      return handledResult;
    case Prepared::Failed:
      plan.FileName.clear();
      return false;
    case Prepared::Ready:
      break;
  }

  ReadFile file(path);
  if (!file.ok()) {
    prompter.Tell("Can't open", "Unable to Open " + path.string());
    plan.FileName.clear();
    return false;
  }
  // A small plan needs no more than its own size of buffer.
  std::error_code ec;
  const uintmax_t fileSize = std::filesystem::file_size(path, ec);
  const uintmax_t chunk = kChunkRecords * kRecordSize;
  const size_t records =
      ec || fileSize >= chunk ? kChunkRecords : static_cast<size_t>(fileSize) / kRecordSize + 1;
  std::vector<uint8_t> buffer(records * kRecordSize);  // whole records, so none is split between reads
  ssize_t got = file.Read(buffer.data(), kRecordSize);
  if (got != kRecordSize) {
    int code = got < 0 ? static_cast<int>(-got) : kReadPastEnd;
    throw EReadRecord0Error(std::to_string(code) + ":  error reading record# 0");
  }
  TPlnRec header = FromBytes(std::span<const uint8_t>(buffer.data(), kRecordSize));
  PlanHeaderValues values = ReadPlanHeader(header, options.bitmapWidth);
  plan.DrawArea = values.drawArea;
  plan.ZoomOut = values.zoomOut;
  if (options.headerOut != nullptr) {
    *options.headerOut = values;
  }

  plan.Layers().Clear();
  plan.FreeAll();
  BrowsePicture browse = options.browsePicture ? options.browsePicture : BrowsePictureWith(prompter);
  int pictures = 0;
  for (int index = 1;;) {
    got = file.Read(buffer.data(), buffer.size());
    if (got < 0) {
      prompter.Tell("Can't read", "error reading record# " + std::to_string(index) + " of " + path.string() +
                                      ": " + std::strerror(static_cast<int>(-got)));
      return false;
    }
    size_t whole = static_cast<size_t>(got) / kRecordSize;  // a partial last record is skipped
    AppendRecords(plan, buffer.data(), whole, path, prompter, options, browse, pictures);
    index += static_cast<int>(whole);
    if (static_cast<size_t>(got) < buffer.size()) {
      break;
    }
  }
  plan.Layers().MakeFirstActive();
  if (int err = file.Close(); err != 0) {
    throw EReadRecord0Error(std::to_string(err) + ":  error closing file");
  }
  if (pictures > 0 && options.keepImagesInMemory && options.cachePictures) {
    options.cachePictures(plan);
  }
  return true;
}

}  // namespace plandera
