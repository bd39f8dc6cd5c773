#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/model/PlnRec.h"
#include "core/model/Recs.h"

namespace plandera {

// The file the plan record dump is written to, in the program's folder.
inline constexpr const char* kRecordDumpFileName = "~~RecInfo~.txt";
// The notice when the text editor cannot be started.
inline constexpr const char* kRecordDumpEditorHeading = "Notepad";
inline constexpr const char* kRecordDumpEditorText = "Can't start Notepad";

// The dump block of one record: every field of both variants, one per line
// ("Record size: 323", "Task: Wall", "BegPt: 320 (10)   640 (20)"…), points
// also shown divided by the zoom, the non-zero points only when Kind ≠ 0, and
// an empty line at the end. Lines end with "\r\n"; texts are decoded to UTF-8.
std::string RecordDumpBlock(const TPlnRec& rec, int64_t zoom);

// The dump of a list of records: their blocks in order.
std::string PlanRecordDump(std::span<const TPlnRec> records, int64_t zoom);
std::string PlanRecordDump(const TRecs& plan, int64_t zoom);

}  // namespace plandera
