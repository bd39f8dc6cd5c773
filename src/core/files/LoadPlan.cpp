#include "core/files/LoadPlan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/files/OldPlanFile.h"
#include "core/files/PlanFileErrors.h"
#include "core/files/PlanFileKind.h"
#include "core/files/ReadFull.h"
#include "core/files/ReadOnlyCheck.h"
#include "core/model/RecBlock.h"

namespace plandera {
namespace {

// The code typed-file reading reports for reading past the end of the file.
constexpr int kReadPastEnd = 100;
// Elements read into one block at most (660 KB): big enough that reading costs a system call
// per block, small enough that a few elements kept from a closed plan hold little memory.
constexpr size_t kBlockRecords = kRecBlockElements;
// The most elements the list makes room for before reading, whatever size the file claims.
constexpr uintmax_t kMaxReservedElements = uintmax_t{1} << 22;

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

  // The file's size now; nothing when it cannot be told.
  std::optional<uintmax_t> Size() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || st.st_size < 0) {
      return std::nullopt;
    }
    return static_cast<uintmax_t>(st.st_size);
  }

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

// Checks the picture links of the elements from first on and collects their layer names (each run
// of elements on one layer once, to be registered together); counts the pictures.
void CheckNewElements(TRecs& plan, int first, const std::filesystem::path& path, Prompter& prompter,
                      const PlanLoadOptions& options, const BrowsePicture& browse, int& pictures,
                      std::vector<std::string_view>& layerNames) {
  const TRecObj* previous = plan.Item(first - 1);
  for (int i = first; i < plan.Count(); ++i) {
    TPlnRec& rec = plan.At(i).Rec;
    if (rec.Task == 34) {
      ++pictures;
      if (options.checkPictures && CheckLinkedPicture(rec, path, prompter, browse)) {
        plan.Modified = true;
      }
    }
    if (previous == nullptr || !SameLayerBytes(previous->Rec, rec)) {
      layerNames.push_back(rec.Layer.Lname.View());
    }
    previous = &plan.At(i);
  }
}

// The number of records after the header, by the size of the open file; 0 when unknown.
uintmax_t RecordsAfterHeader(const ReadFile& file) {
  std::optional<uintmax_t> size = file.Size();
  return size && *size > static_cast<uintmax_t>(kRecordSize) ? *size / kRecordSize - 1 : 0;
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
  TRecordBytes headerBytes{};
  ssize_t got = file.Read(headerBytes.data(), kRecordSize);
  if (got != kRecordSize) {
    int code = got < 0 ? static_cast<int>(-got) : kReadPastEnd;
    throw EReadRecord0Error(std::to_string(code) + ":  error reading record# 0");
  }
  PlanHeaderValues values = ReadPlanHeader(FromBytes(headerBytes), options.bitmapWidth);
  plan.DrawArea = values.drawArea;
  plan.ZoomOut = values.zoomOut;
  if (options.headerOut != nullptr) {
    *options.headerOut = values;
  }

  plan.Layers().Clear();
  plan.FreeAll();
  // The records go straight from the file into blocks of elements sized by the file; a file that
  // grew meanwhile is read on to its end, one record and then whole blocks at a time.
  uintmax_t left = RecordsAfterHeader(file);
  plan.Reserve(static_cast<int>(std::min(left, kMaxReservedElements)));
  size_t beyondSize = 1;
  BrowsePicture browse = options.browsePicture ? options.browsePicture : BrowsePictureWith(prompter);
  int pictures = 0;
  std::vector<std::string_view> layerNames;  // the names stay in the plan's elements while it loads
  for (int index = 1;;) {
    const size_t wanted = left > 0 ? static_cast<size_t>(std::min<uintmax_t>(left, kBlockRecords))
                                   : std::exchange(beyondSize, kBlockRecords);
    RecBlock block(wanted);
    got = file.Read(block.Bytes(), wanted * kRecordSize);
    if (got < 0) {
      plan.Layers().RegisterNames(layerNames);
      prompter.Tell("Can't read", "error reading record# " + std::to_string(index) + " of " + path.string() +
                                      ": " + std::strerror(static_cast<int>(-got)));
      return false;
    }
    const size_t whole = static_cast<size_t>(got) / kRecordSize;  // a partial last record is skipped
    const int first = plan.Count();
    plan.AppendFrom(block, whole);
    CheckNewElements(plan, first, path, prompter, options, browse, pictures, layerNames);
    index += static_cast<int>(whole);
    left -= std::min<uintmax_t>(left, whole);
    if (whole < wanted) {
      break;
    }
  }
  plan.Layers().RegisterNames(layerNames);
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
