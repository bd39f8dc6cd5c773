#pragma once

#include <filesystem>
#include <span>

#include "core/model/PlnRec.h"

namespace plandera {

// Writes the snapshot file "TEMP.KUP": the plan header, then every record as given (invalid and
// dropped ones included), as a plan file. The program never reads it back — Undo all
// Alterations restores its own copy in memory — so it is written straight over the old file,
// unsynced, and a failure is silent. Answers whether every byte was written.
bool WriteSnapshotFile(const std::filesystem::path& path, const TPlnRec& header,
                       std::span<const TPlnRec> records);

}  // namespace plandera
