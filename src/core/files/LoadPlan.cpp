#include "core/files/LoadPlan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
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
#include "core/files/ZippedPlan.h"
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

// Where the records of a plan come from once its bytes are those of a current plan file.
class PlanByteSource {
 public:
  virtual ~PlanByteSource() = default;
  // The bytes in all now; nothing when it cannot be told.
  virtual std::optional<uintmax_t> Size() const = 0;
  // Reads up to size bytes; the count read, or -errno.
  virtual ssize_t Read(uint8_t* data, size_t size) = 0;
};

// A plan file open for reading; closed when it goes away unless Close() was called.
class ReadFile : public PlanByteSource {
 public:
  explicit ReadFile(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~ReadFile() override {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  ReadFile(const ReadFile&) = delete;
  ReadFile& operator=(const ReadFile&) = delete;

  bool ok() const { return fd_ >= 0; }

  std::optional<uintmax_t> Size() const override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || st.st_size < 0) {
      return std::nullopt;
    }
    return static_cast<uintmax_t>(st.st_size);
  }

  ssize_t Read(uint8_t* data, size_t size) override { return ReadFull(fd_, data, size); }

  int Close() {
    int err = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    return err;
  }

 private:
  int fd_;
};

// A plan's bytes held in memory, read from the start.
class MemoryBytes : public PlanByteSource {
 public:
  explicit MemoryBytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::optional<uintmax_t> Size() const override { return bytes_.size(); }

  ssize_t Read(uint8_t* data, size_t size) override {
    const size_t n = std::min(size, bytes_.size() - at_);
    if (n > 0) {
      std::memcpy(data, bytes_.data() + at_, n);
    }
    at_ += n;
    return static_cast<ssize_t>(n);
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

void TellMissing(const std::filesystem::path& path, Prompter& prompter) {
  prompter.Tell("File not found", "Trying to load " + path.string() + "\r\n\r\n" + "File doesn't exist.");
}

void TellInvalid(Prompter& prompter) {
  prompter.Tell("Invalid file", "Not a valid Plandera file");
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
    TellInvalid(prompter);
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

// The number of records after the header, by the size of the source; 0 when unknown.
uintmax_t RecordsAfterHeader(const PlanByteSource& source) {
  std::optional<uintmax_t> size = source.Size();
  return size && *size > static_cast<uintmax_t>(kRecordSize) ? *size / kRecordSize - 1 : 0;
}

// Reads record 0 and every element after it into the plan (the steps every kind of plan shares
// once its bytes are those of a current plan file). Answers the number of pictures read, or
// nothing after the message when an element could not be read; raises EReadRecord0Error when
// record 0 cannot be read.
std::optional<int> ReadRecords(TRecs& plan, PlanByteSource& source, const std::filesystem::path& path,
                               Prompter& prompter, const PlanLoadOptions& options) {
  TRecordBytes headerBytes{};
  ssize_t got = source.Read(headerBytes.data(), kRecordSize);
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
  // The records go straight from the source into blocks of elements sized by it; a file that
  // grew meanwhile is read on to its end, one record and then whole blocks at a time.
  uintmax_t left = RecordsAfterHeader(source);
  plan.Reserve(static_cast<int>(std::min(left, kMaxReservedElements)));
  size_t beyondSize = 1;
  BrowsePicture browse = options.browsePicture ? options.browsePicture : BrowsePictureWith(prompter);
  int pictures = 0;
  std::vector<std::string_view> layerNames;  // the names stay in the plan's elements while it loads
  for (int index = 1;;) {
    const size_t wanted = left > 0 ? static_cast<size_t>(std::min<uintmax_t>(left, kBlockRecords))
                                   : std::exchange(beyondSize, kBlockRecords);
    RecBlock block(wanted);
    got = source.Read(block.Bytes(), wanted * kRecordSize);
    if (got < 0) {
      plan.Layers().RegisterNames(layerNames);
      prompter.Tell("Can't read", "error reading record# " + std::to_string(index) + " of " + path.string() +
                                      ": " + std::strerror(static_cast<int>(-got)));
      return std::nullopt;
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
  return pictures;
}

void CachePictures(TRecs& plan, int pictures, const PlanLoadOptions& options) {
  if (pictures > 0 && options.keepImagesInMemory && options.cachePictures) {
    options.cachePictures(plan);
  }
}

// Loads the current plan file at path as it stands.
bool LoadCurrentFile(TRecs& plan, const std::filesystem::path& path, Prompter& prompter,
                     const PlanLoadOptions& options) {
  ReadFile file(path);
  if (!file.ok()) {
    prompter.Tell("Can't open", "Unable to Open " + path.string());
    plan.FileName.clear();
    return false;
  }
  std::optional<int> pictures = ReadRecords(plan, file, path, prompter, options);
  if (!pictures) {
    return false;
  }
  if (int err = file.Close(); err != 0) {
    throw EReadRecord0Error(std::to_string(err) + ":  error closing file");
  }
  CachePictures(plan, *pictures, options);
  return true;
}

// The whole content of a file; nothing when it cannot be read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
  ReadFile file(path);
  if (!file.ok()) {
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(file.Size().value_or(0)));
  size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      bytes.resize(std::max<size_t>(bytes.size() * 2, 1 << 16));  // the file grew, or its size is unknown
    }
    ssize_t got = file.Read(bytes.data() + have, bytes.size() - have);
    if (got < 0) {
      return std::nullopt;
    }
    have += static_cast<size_t>(got);
    if (have < bytes.size()) {
      break;
    }
  }
  bytes.resize(have);
  if (file.Close() != 0) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

bool LoadPlan(TRecs& plan, const std::filesystem::path& path, Prompter& prompter,
              const PlanLoadOptions& options) {
  if (!FileExists(path)) {
    TellMissing(path, prompter);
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
  return LoadCurrentFile(plan, path, prompter, options);
}

bool LoadPlanBytes(TRecs& plan, std::span<const uint8_t> bytes, const std::filesystem::path& path,
                   Prompter& prompter, const PlanLoadOptions& options) {
  PlanFileKind kind = KindOfBytes(bytes);
  std::vector<uint8_t> prepared;  // the bytes unzipped or converted, when they needed it
  if (kind == PlanFileKind::Zip) {
    std::optional<std::vector<uint8_t>> unzipped =
        UnzipPlanBytes(bytes, path.string(), prompter, options.maxUnzippedBytes);
    if (!unzipped) {
      plan.FileName.clear();
      return false;
    }
    prepared = std::move(*unzipped);
    bytes = prepared;
    kind = KindOfBytes(bytes);
    if (kind == PlanFileKind::Zip) {
      kind = PlanFileKind::Unknown;  // a zip inside a zip is not a plan
    }
  }
  if (kind == PlanFileKind::Old196) {
    prepared = ConvertOldPlanBytes(bytes);  // bytes may be prepared itself: converted before it is replaced
    bytes = prepared;
  }
  if (kind == PlanFileKind::Unknown) {
    TellInvalid(prompter);
    plan.FileName.clear();
    return false;
  }
  MemoryBytes source(bytes);
  std::optional<int> pictures = ReadRecords(plan, source, path, prompter, options);
  if (!pictures) {
    return false;
  }
  CachePictures(plan, *pictures, options);
  return true;
}

bool LoadPlanUnchanged(TRecs& plan, const std::filesystem::path& path, Prompter& prompter,
                       const PlanLoadOptions& options) {
  if (!FileExists(path)) {
    TellMissing(path, prompter);
    return false;
  }
  switch (KindOfFile(path)) {
    case PlanFileKind::Current:
      return LoadCurrentFile(plan, path, prompter, options);  // read as it stands, without a copy
    case PlanFileKind::Unknown:
      TellInvalid(prompter);  // told by its first bytes, without reading the rest
      plan.FileName.clear();
      return false;
    case PlanFileKind::Old196:
    case PlanFileKind::Zip:
      break;
  }
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes) {
    prompter.Tell("Can't open", "Unable to Open " + path.string());
    plan.FileName.clear();
    return false;
  }
  return LoadPlanBytes(plan, *bytes, path, prompter, options);
}

}  // namespace plandera
