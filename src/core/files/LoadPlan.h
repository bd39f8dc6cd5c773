#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

#include "core/files/LinkedPicture.h"
#include "core/files/PlanHeader.h"
#include "core/files/ZippedPlan.h"
#include "core/model/Recs.h"
#include "core/services/Prompter.h"

namespace plandera {

// How a plan is loaded besides the list and the path.
struct PlanLoadOptions {
  bool checkReadOnly = true;        // "Check Readonly Attribute"
  bool keepImagesInMemory = false;  // "Keep Bitmap Images in Memory"
  bool checkPictures = true;        // false: missing picture files are kept as they are, unasked
  int32_t bitmapWidth = 1200;
  uint64_t maxUnzippedBytes = kMaxUnzippedPlanBytes;
  // The "Browse for:" button of the missing-picture dialog; by default the prompter's chooser.
  BrowsePicture browsePicture;
  // Loads every picture element's file into the image cache (with keepImagesInMemory).
  std::function<void(TRecs&)> cachePictures;
  // Files of unknown kind go here first: answers the load's result when the file is a
  // single-plan file of the earlier generation (which it converts), nothing when it is not.
  std::function<std::optional<bool>(TRecs&, const std::filesystem::path&)> singlePlanConverter;
  // Receives record 0 of a loaded file (its date and drawing mode are informational).
  PlanHeaderValues* headerOut = nullptr;
};

// Loads a plan file into the plan list: zipped plans are unzipped and older 196-byte plans
// converted in place first; the drawing-area values of record 0 and every element after it
// replace the list's, the layer table is rebuilt and its first layer made active. Never clears
// the modified flag; sets it when a picture link was changed. Answers true when loaded.
// Messages go through the prompter; raises EReadOnlyError (read-only file) and
// EReadRecord0Error (record 0 unreadable, or closing failed).
bool LoadPlan(TRecs& plan, const std::filesystem::path& path, Prompter& prompter,
              const PlanLoadOptions& options = {});

// Loading without touching the disk. Both calls below read a plan exactly as LoadPlan does:
// the same kinds, checks, messages, exceptions and result; zipped plans are unzipped and older
// 196-byte plans converted in memory (with the same code as on disk), never in place. The
// read-only check and the single-plan converter are not used: both belong to a file that may
// be changed. A zip inside a zip is refused as not a plan.
//
//   PlanLoadOptions options;
//   options.checkPictures = false;                       // no picture questions without a window
//   LoadPlanUnchanged(plan, "In.pln", prompter, options);  // a file left byte for byte as it was
//   LoadPlanBytes(plan, bytes, "In.pln", prompter, options);  // bytes already in memory
//
// path names the plan in messages and is the folder in which missing pictures are looked for;
// it need not exist for LoadPlanBytes. Memory: a current plan costs its elements; a zipped one
// also its unzipped bytes (at most options.maxUnzippedBytes); an older one its converted bytes
// (323/196 of its size).
bool LoadPlanBytes(TRecs& plan, std::span<const uint8_t> bytes, const std::filesystem::path& path,
                   Prompter& prompter, const PlanLoadOptions& options = {});

// Loads the plan file at path and leaves it byte for byte as it was: a current plan is read as
// LoadPlan reads it, a zipped or older one is read whole and loaded with LoadPlanBytes. Raises
// what LoadPlan raises, except EReadOnlyError.
bool LoadPlanUnchanged(TRecs& plan, const std::filesystem::path& path, Prompter& prompter,
                       const PlanLoadOptions& options = {});

}  // namespace plandera
