// The metes-and-bounds list reader: any bytes are either refused whole or read as entries
// that write back as a list reading back the same, with directions inside a full turn.
#include <cmath>
#include <string_view>

#include "core/measure/BndFile.h"
#include "core/measure/MetesEntry.h"
#include "support/FuzzTarget.h"

PLANDERA_FUZZ_TARGET(bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (const bool metric : {false, true}) {
    const auto entries = plandera::ParseBndText(text, metric);
    if (!entries) {
      continue;
    }
    const std::string written = plandera::BndText(*entries);
    const auto again = plandera::ParseBndText(written, metric);
    plandera::fuzz::CheckThat(again && *again == *entries, "a list read back writes back the same");
    for (const plandera::TMetesEntry& entry : *entries) {
      const double angle = plandera::EntryAngle(entry.Text);
      plandera::fuzz::CheckThat(std::isfinite(angle) && angle >= 0.0 && angle <= 360.0, "angle in 0..360");
      plandera::fuzz::CheckThat(entry.Distance >= 0, "distances are never negative");
    }
  }
  // The entry and distance parsers on the raw text, line or not.
  (void)plandera::ParseMetesEntry(text, false);
  (void)plandera::ParseDistanceText(text, true);
  (void)plandera::EntryAngle(text);
}
