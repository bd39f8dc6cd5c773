#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/files/AtomicFileWriter.h"
#include "core/model/Recs.h"
#include "core/services/Prompter.h"

namespace plandera {

// What a save leaves behind for the commands that run it. The save-aborted flag is cleared at
// the start of every save and set only when the user gave up after a record write error; the
// leave-program questions read it.
struct PlanSaveState {
  bool saveAborted = false;
  int elementsNotSaved = 0;  // elements of the last save missing from the file
};

// How a plan is saved besides the list and the path.
struct PlanSaveOptions {
  // The snapshot file, which keeps even invalid and dropped elements.
  std::filesystem::path snapshotPath;
  uint8_t metricMode = 0;  // the drawing mode written into record 0
  int32_t bitmapWidth = 1200;
  int32_t dayNumber = 0;  // the date of saving; 0 takes today's
  // Opens the file the records go to; by default an AtomicFileWriter over the path.
  std::function<std::unique_ptr<FileSink>(const std::filesystem::path&, int& error)> openSink;
};

// Saves a plan: record 0, then every element in list order (elements failing the
// valid-element test and dropped elements (Task 16) are left out, except in the snapshot
// file). The file is replaced only when the whole save went through; an earlier plan file of
// that name stays intact otherwise.
// Returns false with the "Can't create file" message when the file cannot be created, and
// false (after telling the user how many) when elements had to be left out after a write
// error; raises ESaveRecord0Error when the header cannot be written, when the user gives up
// after a record write error (setting saveAborted), and when closing the file fails.
bool SavePlan(const TRecs& plan, const std::filesystem::path& path, Prompter& prompter,
              const PlanSaveOptions& options, PlanSaveState& state);

// Whether path names the snapshot file (the same file once both are made absolute and
// normal; names compare exactly, as paths on disk do).
bool IsSnapshotPath(const std::filesystem::path& path, const std::filesystem::path& snapshotPath);

}  // namespace plandera
