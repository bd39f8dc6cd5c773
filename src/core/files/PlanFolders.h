#pragma once

#include <filesystem>

namespace plandera {

// The folders plan files live in: the data root ("QRX/" under the documents folder, or the
// folder PLANDERA_DATA_ROOT / --data-root names), its "Data" folder for plans, its "Backups"
// folder for backup copies, and the snapshot file "TEMP.KUP" in the root itself.
struct PlanFolders {
  std::filesystem::path dataRoot;

  std::filesystem::path DataFolder() const { return dataRoot / "Data"; }
  std::filesystem::path BackupFolder() const { return dataRoot / "Backups"; }
  std::filesystem::path SnapshotPath() const { return dataRoot / "TEMP.KUP"; }
};

}  // namespace plandera
