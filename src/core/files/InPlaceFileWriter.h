#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/files/AtomicFileWriter.h"

namespace plandera {

// Writes a file over itself, for the one case where no temporary file can be made beside it: a
// writable plan in a folder the user may not write. The bytes are held in memory and written
// from the start of the file on Commit, which then cuts the file to their length and syncs it,
// so the file is touched only once the whole content is known. A failure during that write
// leaves a damaged file: callers copy the old file somewhere safe first.
class InPlaceFileWriter : public FileSink {
 public:
  // Opens the existing file for writing; check ok() / error() afterwards.
  explicit InPlaceFileWriter(const std::filesystem::path& target);
  ~InPlaceFileWriter() override;
  InPlaceFileWriter(const InPlaceFileWriter&) = delete;
  InPlaceFileWriter& operator=(const InPlaceFileWriter&) = delete;

  bool ok() const { return fd_ >= 0; }
  int error() const { return openError_; }

  int Write(const void* data, size_t size) override;
  int Flush() override { return fd_ >= 0 ? 0 : openError_; }
  int Commit() override;
  int LostWrites() const override { return 0; }

 private:
  int fd_ = -1;
  int openError_ = 0;
  std::vector<uint8_t> bytes_;
};

// Opens the sink a plan file is saved through. Normally an AtomicFileWriter; when the folder
// refuses the temporary file but the plan file itself may be written, the old file is first
// copied to `backup` and the plan is then written in place. Answers nullptr with the system's
// error number when neither way is open (the backup copy failing included).
std::unique_ptr<FileSink> OpenPlanFileSink(const std::filesystem::path& path, const std::filesystem::path& backup,
                                           int& error);

// Whether an error from opening a plan file's sink means that its folder may not be written.
bool FolderRefusesWriting(const std::filesystem::path& path, int error);

}  // namespace plandera
