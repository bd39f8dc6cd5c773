/*
 * Turns a figure library's bytes into a TFigLibrary. RecordCursor hands out whole records of
 * kRecordSize bytes in file order. ReadFigureLibrary takes record 0 as the library's own header
 * and record 1 as the header of figure 0, then sorts every later record into the figure being
 * filled. IsOlderFigureLayout is a separate test that the loader makes before reading, so that
 * older bytes are converted first.
 */
#include "core/figures/FigLibraryReader.h"

#include <cstring>
#include <optional>

#include "core/files/OldPlanFile.h"
#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

// Walks the whole records of a library's bytes; a record cut short reads as nothing.
class RecordCursor {
 public:
  explicit RecordCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool AtEnd() const { return offset_ >= bytes_.size(); }

  std::optional<TPlnRec> Next() {
    // The test uses the bytes still left, so a trailing fragment shorter than a record ends the
    // walk. The cursor jumps to the end, which makes AtEnd true and stops any loop that checks it.
    if (bytes_.size() - offset_ < static_cast<size_t>(kRecordSize)) {
      offset_ = bytes_.size();
      return std::nullopt;
    }
    TPlnRec rec = FromBytes(bytes_.subspan(offset_, kRecordSize));
    offset_ += kRecordSize;
    return rec;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

int32_t Int32At(std::span<const uint8_t> bytes, size_t offset) {
  int32_t v;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

// A figure element (Task 14): inside a library it would draw a figure within a figure.
constexpr uint8_t kFigureTask = 14;

bool IsLibraryKey(int32_t value) {
  return value >= 1 && value <= 99;
}

void TakeHeader(TFig& fig, const TPlnRec& header) {
  fig.Name = header.Text.txt.Text();
  fig.Width = header.EndPt.X;
  fig.Height = header.EndPt.Y;
}

void TellCantRead(const std::string& path, Prompter& prompter) {
  prompter.Tell("Can't read", "Unable to read " + path);
}

}  // namespace

bool IsOlderFigureLayout(std::span<const uint8_t> bytes) {
  if (bytes.empty() || bytes.size() % kOldRecordSize != 0) {
    return false;
  }
  // Each test reads four bytes. A non-empty multiple of 196 bytes always holds offsets 1 … 7.
  return IsLibraryKey(Int32At(bytes, 4)) && !IsLibraryKey(Int32At(bytes, 1));
}

std::unique_ptr<TFigLibrary> ReadFigureLibrary(std::span<const uint8_t> bytes, const std::string& path,
                                               Prompter& prompter) {
  RecordCursor cursor(bytes);
  const std::optional<TPlnRec> first = cursor.Next();
  if (!first) {
    prompter.Tell("Invalid figure file", "Not a valid Figure File");
    return nullptr;
  }
  auto library = std::make_unique<TFigLibrary>();
  library->Key = first->BegPt.X;
  library->Second = first->BegPt.Y;
  library->Name = first->Text.txt.Text();
  // A file holding only record 0 gives a library whose 24 figures are all empty.
  if (cursor.AtEnd()) {
    return library;
  }
  const std::optional<TPlnRec> firstHeader = cursor.Next();
  if (!firstHeader) {
    TellCantRead(path, prompter);
    return library;
  }
  TakeHeader(library->Figs[0], *firstHeader);
  library->LayerName = firstHeader->Layer.Lname.Bytes();
  // The index of the figure that later records are added to. It only grows, and each new header
  // advances it by one.
  size_t figure = 0;
  while (!cursor.AtEnd()) {
    std::optional<TPlnRec> rec = cursor.Next();
    if (!rec) {
      TellCantRead(path, prompter);
      break;
    }
    // A Task 16 that is the file's last record is not taken as a header. It falls through and is
    // kept as the end of the current figure's drawing.
    if (rec->Task == dtHeader && !cursor.AtEnd()) {
      // Once figure 23 has been started, the next header would make the index 24. Reading stops
      // there and the rest of the file is dropped.
      if (++figure >= library->Figs.size()) {
        break;
      }
      TakeHeader(library->Figs[figure], *rec);
      continue;
    }
    if (rec->Task == kFigureTask) {
      continue;
    }
    // Every kept record gets the layer name taken from record 1, whatever layer it stored.
    rec->Layer.Lname.SetBytes(library->LayerName);
    library->Figs[figure].Records.push_back(*rec);
  }
  return library;
}

}  // namespace plandera
