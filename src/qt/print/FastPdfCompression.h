#pragma once

namespace plandera {

// Qt's PDF writer compresses every content stream with zlib at zlib's default level and has no
// setting for it. For a plan of many elements that compression took longer than drawing the
// page: while a FastPdfCompression lives on a thread, zlib streams that thread starts at the
// default level start at the fastest level instead (a valid Flate stream all the same; the
// file is about a third larger). Streams started with a level of their own (PNG, zip) keep it.
class FastPdfCompression {
 public:
  FastPdfCompression();
  ~FastPdfCompression();
  FastPdfCompression(const FastPdfCompression&) = delete;
  FastPdfCompression& operator=(const FastPdfCompression&) = delete;

  // Whether zlib's default level stands for the fastest level on this thread now.
  static bool Active();
};

}  // namespace plandera
