/*
 * Saves a plan as fixed-size records through a FileSink, which is either the caller's openSink or
 * an AtomicFileWriter over the path. Record 0 is built from the plan's draw area and zoom plus the
 * options, then written and flushed. After that, each element that SavesElement accepts is written
 * in list order, and Commit finishes the file. A failed element write goes to the Prompter, which
 * either lets the save go on (the element is counted as lost) or ends it by exception.
 * PlanSaveState carries the aborted flag and the missing-element count back to the caller.
 */
#include "core/files/SavePlan.h"

#include <string>
#include <system_error>

#include "core/files/InPlaceFileWriter.h"
#include "core/files/PlanFileErrors.h"
#include "core/files/PlanHeader.h"
#include "core/model/ValidElement.h"

namespace plandera {
namespace {

// Returns null and puts the writer's error number in error when the writer could not be set up, so
// SavePlan can tell a read-only folder from other failures.
std::unique_ptr<FileSink> OpenDefaultSink(const std::filesystem::path& path, int& error) {
  auto writer = std::make_unique<AtomicFileWriter>(path);
  if (!writer->ok()) {
    error = writer->error();
    return nullptr;
  }
  return writer;
}

// Makes two spellings of one file compare equal: weakly_canonical resolves the existing part of
// the path, and if it fails the absolute path is normalised lexically instead, so "a/./b/../c"
// still matches "a/c".
std::filesystem::path Normal(const std::filesystem::path& path) {
  std::error_code ec;
  auto canonical = std::filesystem::weakly_canonical(path, ec);
  return ec ? std::filesystem::absolute(path, ec).lexically_normal() : canonical;
}

// The snapshot file keeps every record; any other file leaves out Task 16 records and records that
// fail IsValidElement.
bool SavesElement(const TPlnRec& rec, bool snapshot) {
  return snapshot || (rec.Task != 16 && IsValidElement(rec));
}

// Writes one element; on failure asks whether to go on. Answers false when it was not written.
bool WriteElement(FileSink& sink, const TPlnRec& rec, int index, const std::filesystem::path& path,
                  Prompter& prompter, PlanSaveState& state) {
  // Each record goes out as exactly kRecordSize bytes taken straight from the record in memory.
  int err = sink.Write(&rec, kRecordSize);
  if (err == 0) {
    return true;
  }
  Answer answer = prompter.Ask(
      "Error", "error saving record # " + std::to_string(index) + "\r\n\r\n" + "Continue to try to save?",
      Buttons::YesCancel);
  // Any answer but Yes ends the whole save by exception; saveAborted is set first because the
  // caller gets no return value to read.
  if (answer != Answer::Yes) {
    state.saveAborted = true;
    throw ESaveRecord0Error(std::to_string(err) + "error saving " + path.string() + ". Save was aborted.");
  }
  // Yes lets the loop go on, and SavePlan counts this record as not saved.
  return false;
}

}  // namespace

bool IsSnapshotPath(const std::filesystem::path& path, const std::filesystem::path& snapshotPath) {
  return !snapshotPath.empty() && Normal(path) == Normal(snapshotPath);
}

bool SavePlan(const TRecs& plan, const std::filesystem::path& path, Prompter& prompter,
              const PlanSaveOptions& options, PlanSaveState& state) {
  // Both fields are reset before anything can throw, so a state left by an earlier save never
  // shows through this one.
  state.saveAborted = false;
  state.elementsNotSaved = 0;
  int openError = 0;
  std::unique_ptr<FileSink> sink =
      options.openSink ? options.openSink(path, openError) : OpenDefaultSink(path, openError);
  if (!sink) {
    // The open error decides the message: a folder that refuses writing gets the Save As hint, and
    // every other failure gets the plain "Can't create file" message.
    if (FolderRefusesWriting(path, openError)) {
      // A bare file name has no parent path, so the message names the current folder as ".".
      const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
      prompter.Tell("Folder is read-only", "The folder " + folder.string() + " is read-only, so " +
                                               path.filename().string() + " cannot be saved there safely." +
                                               "\r\n\r\nUse Save As to save the plan in another folder.");
    } else {
      prompter.Tell("Can't create file", "Unable to create " + path.string());
    }
    return false;
  }

  PlanHeaderValues values{plan.DrawArea, plan.ZoomOut, options.metricMode,
                          options.dayNumber != 0 ? options.dayNumber : TodayDayNumber()};
  TPlnRec header = BuildPlanHeader(values, options.bitmapWidth);
  // The header is flushed on its own before any element, so a failure here is raised as a
  // first-record error instead of going through the per-record prompt.
  int err = sink->Write(&header, kRecordSize);
  if (err == 0) {
    err = sink->Flush();
  }
  if (err != 0) {
    throw ESaveRecord0Error(std::to_string(err) + ":  error saving first record " + path.string());
  }
  // The written header is checked afterwards; a header that fails the check is only reported, and
  // the save goes on.
  if (!IsPlanHeader(header)) {
    prompter.Tell("Error",
                  "error Making the first record\r\nPlease Click \"Contact us\" on the help menu to send a "
                  "message.");
  }

  // This is decided once, before the loop; comparing normalised paths means a relative or dotted
  // spelling of the snapshot path still counts as the snapshot.
  const bool snapshot = IsSnapshotPath(path, options.snapshotPath);
  int failed = 0;
  for (int i = 0; i < plan.Count(); ++i) {
    const TPlnRec& rec = plan.At(i).Rec;
    if (SavesElement(rec, snapshot) && !WriteElement(*sink, rec, i, path, prompter, state)) {
      ++failed;
    }
  }
  // A Commit error throws before elementsNotSaved is set, so that field keeps the 0 from the
  // reset.
  if (int closeError = sink->Commit(); closeError != 0) {
    throw ESaveRecord0Error(std::to_string(closeError) + ":  Error Closing plan file after save");
  }
  // The count is the records the user chose to skip plus the writes the sink itself reports as
  // lost; for example, 2 skipped and 1 lost give "3 elements were not saved".
  state.elementsNotSaved = failed + sink->LostWrites();
  if (state.elementsNotSaved > 0) {
    prompter.Tell("Plan not completely saved",
                  std::to_string(state.elementsNotSaved) +
                      (state.elementsNotSaved == 1 ? " element was" : " elements were") + " not saved in " +
                      path.string() + ".\r\n\r\nThe plan keeps its unsaved changes.");
    // This path returns false after a successful Commit, so the caller knows the file on disk
    // lacks elements.
    return false;
  }
  return true;
}

}  // namespace plandera
