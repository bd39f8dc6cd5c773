#pragma once

#include <cstddef>

namespace plandera {

// Maps in, in one call, the pages of memory just allocated and about to be written all over (a
// block of records read from a file, a picture's bitmap). Touching them one by one costs a page
// fault each, and on virtual machines a fault costs several microseconds: for a 32 MB plan that
// was more than reading and drawing it. Only whole pages inside the range are mapped; where the
// system cannot do it, nothing happens and the pages fault in as before.
void PopulatePages(void* start, std::size_t bytes);

}  // namespace plandera
