#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "core/model/PlnRec.h"
#include "core/services/Prompter.h"

namespace plandera {

// Older plan files store 196-byte records.
inline constexpr int kOldRecordSize = 196;

// One 196-byte record of an older plan file turned into a plan record: every field the
// older record has is copied to its place; text records (Task 5, 16, 24, 34) keep their font
// and text, every other type its 17 points; the rest stays zero.
TPlnRec ConvertOldRecord(std::span<const uint8_t, kOldRecordSize> old);

// Converts the whole 196-byte records of old into 323-byte records appended to out (a partial
// last record is skipped). atStart: old begins with record 0, whose header gets the current
// signature, so the converted bytes are known as a plan file.
void AppendConvertedRecords(std::span<const uint8_t> old, bool atStart, std::vector<uint8_t>& out);

// The bytes of an older plan file converted in memory, as ConvertOldPlanFile writes them.
std::vector<uint8_t> ConvertOldPlanBytes(std::span<const uint8_t> old);

// Rewrites an older plan file as a current one in place: the records go to "<name>.~~" in the
// same folder, the old file is kept as "<name>.bk" (or the first free "<name>~N.bk") and the
// converted file takes the plan's name. A failure says so, leaves the old file where it was
// and removes the temporary file. A partial last record is skipped. Record 0 gets the current
// signature, so the converted file is known as a plan file the next time.
bool ConvertOldPlanFile(const std::filesystem::path& path, Prompter& prompter);

}  // namespace plandera
