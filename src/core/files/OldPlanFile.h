#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "core/model/PlnRec.h"
#include "core/services/Prompter.h"

namespace plandera {

// Older plan files store 196-byte records.
inline constexpr int kOldRecordSize = 196;

// One 196-byte record of an older plan file turned into a plan record: every field the
// older record has is copied to its place; text records (Task 5, 16, 24, 34) keep their font
// and text, every other type its 17 points; the rest stays zero.
TPlnRec ConvertOldRecord(std::span<const uint8_t, kOldRecordSize> old);

// Rewrites an older plan file as a current one in place: the records go to "<name>.~~" in the
// same folder, the old file is kept as "<name>.bk" (or the first free "<name>~N.bk") and the
// converted file takes the plan's name. A failure says so, leaves the old file where it was
// and removes the temporary file. A partial last record is skipped. Record 0 gets the current
// signature, so the converted file is known as a plan file the next time.
bool ConvertOldPlanFile(const std::filesystem::path& path, Prompter& prompter);

}  // namespace plandera
