// "RecentFigs.lst" read from any bytes: what is kept names figures, at most 24, and saving and
// reading back gives the same list; adding and removing keep those rules.
#include <filesystem>

#include "core/figures/RecentFigs.h"
#include "support/FuzzTarget.h"

namespace {

void CheckList(const plandera::TRecentFigs& recent) {
  plandera::fuzz::CheckThat(recent.Count() <= plandera::kMaxRecentFigs, "at most 24 lines");
  for (int i = 0; i < recent.Count(); ++i) {
    plandera::fuzz::CheckThat(recent.Entry(i).has_value(), "every line names a figure");
  }
}

}  // namespace

PLANDERA_FUZZ_TARGET(bytes) {
  const std::filesystem::path file = plandera::fuzz::EmptyWorkFolder() / "RecentFigs.lst";
  plandera::fuzz::WriteFile(file, bytes);
  plandera::TRecentFigs recent(file);
  recent.Load();
  CheckList(recent);
  const std::string name(reinterpret_cast<const char*>(bytes.data()), std::min<size_t>(bytes.size(), 40));
  recent.Add(bytes.empty() ? 1 : bytes[0], bytes.size() % 24, name, false);
  CheckList(recent);
  recent.Remove(static_cast<int>(bytes.size() % 30));
  plandera::TRecentFigs reread(file);
  reread.Load();
  plandera::fuzz::CheckThat(reread.Count() == recent.Count(), "the saved list reads back whole");
  for (int i = 0; i < reread.Count(); ++i) {
    plandera::fuzz::CheckThat(reread.Line(i) == recent.Line(i), "the saved lines read back");
  }
}
