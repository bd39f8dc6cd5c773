#pragma once

#include <filesystem>
#include <vector>

#include "core/model/PlnRec.h"

namespace plandera {

// The sample clip the first run leaves beside the sample plan ("Data/Sample.clp"): a dining
// table with four chairs, drawn with rectangles and lines in USA units.
std::vector<TPlnRec> SampleClipRecords();

// Writes the sample clip with the program's clip writer when the file is missing. Answers
// whether the file exists afterwards.
bool EnsureSampleClip(const std::filesystem::path& path);

}  // namespace plandera
