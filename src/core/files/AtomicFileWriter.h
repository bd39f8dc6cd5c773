#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace plandera {

// Where the bytes of a saved file go. Writes are record-sized; an error code of 0 means
// success, anything else is the system's error number.
class FileSink {
 public:
  virtual ~FileSink() = default;
  // Appends bytes. On failure these bytes, and any earlier ones the sink still held, are not
  // in the file; LostWrites() counts such writes.
  virtual int Write(const void* data, size_t size) = 0;
  // Hands the bytes held so far to the system, so that a failure is reported now.
  virtual int Flush() = 0;
  // Makes the written bytes the file: flush, sync, replace the target. 0 on success.
  virtual int Commit() = 0;
  // Writes accepted earlier whose bytes were lost by a later failure, in all.
  virtual int LostWrites() const = 0;
};

// Writes a file so that a failed or interrupted write never leaves a half-written file in
// its place: the bytes go to a temporary file in the same folder, which is flushed, synced
// and renamed over the target only on Commit. Going away without a Commit removes the
// temporary file and leaves the previous file as it was.
class AtomicFileWriter : public FileSink {
 public:
  // Creates the temporary file; check ok() / error() afterwards.
  explicit AtomicFileWriter(std::filesystem::path target, size_t bufferSize = 1 << 20);
  ~AtomicFileWriter() override;
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool ok() const { return fd_ >= 0; }
  int error() const { return openError_; }
  const std::filesystem::path& temporaryPath() const { return temp_; }

  // The permission bits the file gets (by default those of the file it replaces, or 0666
  // less the umask for a new file).
  void SetPermissions(unsigned mode) { mode_ = static_cast<int>(mode); }

  int Write(const void* data, size_t size) override;
  int Flush() override;
  int Commit() override;
  int LostWrites() const override { return lost_; }

 private:
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  int mode_ = -1;
  int openError_ = 0;
  std::unique_ptr<uint8_t[]> buffer_;  // filled before it is read; never zeroed
  size_t capacity_ = 0;
  size_t used_ = 0;
  int pendingWrites_ = 0;  // writes held in the buffer
  int lost_ = 0;
  uint64_t flushed_ = 0;  // bytes safely in the temporary file
};

// Copies a file through an AtomicFileWriter; the copy gets the owner's read and write
// permission. 0 on success, else the system's error number.
int CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace plandera
