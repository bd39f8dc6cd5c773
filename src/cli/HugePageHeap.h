#pragma once

#include <cstddef>

namespace plandera {

// Lets the heap of a headless command grow on 2 MB pages where the system allows it.
//
// A command that loads a large plan and writes a large file touches tens of megabytes of memory
// it never had before: the records, the DXF text, the PDF page, the picture. Each fresh 4 KB page
// costs a page fault, and on a virtual machine a fault costs microseconds: for a 100,000-element
// plan that was more than loading, drawing and writing together. This extends the main heap by
// up to `bytes` of address space (nothing is touched, so nothing is used until it is written),
// asks the system for huge pages there, and keeps blocks up to 32 MB and the freed room in the
// heap so that the big buffers land in that range. Where huge pages are off, or the heap cannot
// grow, nothing changes but the kept room. Call it once, before the command's work; only for
// processes that end after the command (the room is never given back).
void ReserveHugePageHeap(std::size_t bytes);

// The room a headless command reserves: a gigabyte, or a quarter of the machine's memory when
// that is less.
std::size_t HeadlessHeapRoom();

}  // namespace plandera
