#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/figures/FigLibrary.h"
#include "core/services/Prompter.h"

namespace plandera {

// The most a figure library may take, on disk or unpacked from an archive; whatever a file
// holds beyond it is not read. Real libraries are a few hundred kilobytes.
inline constexpr uint64_t kMaxFigureLibraryBytes = 50ull * 1024 * 1024;

// Whether a library's bytes are in the older 196-byte record layout: its size is a multiple of
// 196, the key of record 0 (1 … 99) lies at the older layout's offset 4, and the current
// layout's offset 1 holds no key. A current library of 196 × k bytes keeps its key at offset 1
// and is not taken for an older one.
bool IsOlderFigureLayout(std::span<const uint8_t> bytes);

// Reads a library in the current 323-byte layout. Record 0 gives key, second integer and name;
// record 1 heads figure 0 (name, EndPt = width and height, and the layer name every record of
// the library gets); each later Task 16 record that is not the last heads the next figure. The
// last record, if it is a Task 16, ends the current figure's drawing and stays in its list.
// Reading stops at the 25th figure header. Figure elements (Task 14) inside a library are
// dropped, so a figure never draws itself.
//
// path names the file in messages. Without a whole record 0: "Invalid figure file" and
// nothing. A record cut short later: "Can't read", and the figures read so far are kept.
std::unique_ptr<TFigLibrary> ReadFigureLibrary(std::span<const uint8_t> bytes, const std::string& path,
                                               Prompter& prompter);

}  // namespace plandera
