// A zipped figure library in the user's figure folder, loaded as the program loads its
// libraries: only "<base>.fg" may come out of the archive, into that folder, and nothing may
// be written anywhere else.
#include <filesystem>

#include "core/figures/LoadFigures.h"
#include "support/FuzzTarget.h"

PLANDERA_FUZZ_TARGET(bytes) {
  namespace fs = std::filesystem;
  const fs::path work = plandera::fuzz::EmptyWorkFolder();
  const plandera::TFigureFolders folders{work / "user", work / "shipped"};
  fs::create_directories(folders.User);
  fs::create_directories(folders.Shipped);
  plandera::fuzz::WriteFile(folders.User / "lib.fgz", bytes);
  plandera::TMasterFigList list;
  plandera::fuzz::QuietPrompter prompter;
  const bool loaded = plandera::LoadFigureLibraries(list, folders, prompter);
  for (const auto& entry : fs::recursive_directory_iterator(work)) {
    const fs::path relative = entry.path().lexically_relative(work);
    const bool expected = relative == "user" || relative == "shipped" || relative == "user/lib.fgz" ||
                          relative == "user/lib.fg" || relative == "user/lib.bk";
    plandera::fuzz::CheckThat(expected, "nothing written outside the figure folder");
  }
  plandera::fuzz::CheckThat(!loaded || !fs::exists(folders.User / "lib.fgz"), "a loaded archive is deleted");
}
