#pragma once

#include <filesystem>

#include "core/services/Prompter.h"

namespace plandera {

// Whether a plan file is read-only: its owner's write permission is off.
bool IsReadOnlyFile(const std::filesystem::path& path);

// The read-only check of loading: a read-only file the user owns gets its owner's write
// permission back (a refusal shows "Error Copying File: " and the system's reason); a file
// still read-only afterwards raises EReadOnlyError "error: <path> is a read-only file".
// Files of other users are never changed.
void CheckReadOnlyPlanFile(const std::filesystem::path& path, Prompter& prompter);

}  // namespace plandera
