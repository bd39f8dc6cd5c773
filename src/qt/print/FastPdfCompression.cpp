#include "qt/print/FastPdfCompression.h"

#include <zlib.h>

namespace plandera {
namespace {

thread_local int activeScopes = 0;

}  // namespace

FastPdfCompression::FastPdfCompression() {
  ++activeScopes;
}

FastPdfCompression::~FastPdfCompression() {
  --activeScopes;
}

bool FastPdfCompression::Active() {
  return activeScopes > 0;
}

}  // namespace plandera

// zlib's deflateInit() is a macro over this function, and the program's definition is the one
// every library loaded with it calls (Qt's PDF engine among them). It does what zlib's own does
// (deflateInit2_ with zlib's default window, memory level and strategy), with the level changed
// only inside a FastPdfCompression.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
  constexpr int kDefaultMemoryLevel = 8;  // zlib's DEF_MEM_LEVEL
  if (level == Z_DEFAULT_COMPRESSION && plandera::FastPdfCompression::Active()) {
    level = Z_BEST_SPEED;
  }
  return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY, version,
                       streamSize);
}
