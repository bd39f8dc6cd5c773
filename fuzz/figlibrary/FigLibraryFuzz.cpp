// The figure-library reader on bytes in memory, in both layouts: bytes of the older 196-byte
// layout are converted as a shipped library is, then read; the library read must hold only
// what a library may hold.
#include "core/figures/FigLibraryReader.h"
#include "core/files/OldPlanFile.h"
#include "support/FuzzTarget.h"

PLANDERA_FUZZ_TARGET(bytes) {
  plandera::fuzz::QuietPrompter prompter;
  std::vector<uint8_t> converted;
  std::span<const uint8_t> library = bytes;
  if (plandera::IsOlderFigureLayout(bytes)) {
    converted = plandera::ConvertOldPlanBytes(bytes);
    library = converted;
  }
  const auto read = plandera::ReadFigureLibrary(library, "lib.fg", prompter);
  if (!read) {
    plandera::fuzz::CheckThat(library.size() < static_cast<size_t>(plandera::kRecordSize),
                              "a library with a whole first record is read");
    return;
  }
  size_t records = 0;
  for (const plandera::TFig& fig : read->Figs) {
    for (const plandera::TPlnRec& rec : fig.Records) {
      plandera::fuzz::CheckThat(rec.Task != 14, "no figure inside a figure");
      plandera::fuzz::CheckThat(rec.Layer.Lname.Bytes() == read->LayerName.substr(0, 10),
                                "every record on the library's layer");
      ++records;
    }
  }
  plandera::fuzz::CheckThat(records * plandera::kRecordSize <= library.size(), "no record made up");
}
