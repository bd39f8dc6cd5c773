/*
 * Finds, unpacks, converts and reads every figure library into a TMasterFigList.
 * FigureLibraryFiles picks the files from the user folder and then the shipped folder, and
 * LoadFigureLibrary turns each one into a TFigLibrary. On the way it may unpack an archive,
 * convert the older record layout, or delete an archive whose library now stands beside it.
 * LoadFigureLibraries drives the whole pass and reports progress through optional seams.
 */
#include "core/figures/LoadFigures.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "core/figures/FigLibraryReader.h"
#include "core/files/OldPlanFile.h"
#include "core/files/ZippedPlan.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"

namespace plandera {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
  // Each char goes through unsigned char so std::tolower never sees a negative value.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsLibrary(const fs::path& path) {
  return Lower(path.extension().string()) == ".fg";
}

bool IsArchive(const fs::path& path) {
  return Lower(path.extension().string()) == ".fgz";
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // The error_code form answers false, rather than throwing, when either folder is missing.
  return a == b || fs::equivalent(a, b, error);
}

// The library and archive files of one folder, sorted by name; nothing when it cannot be read.
std::vector<fs::path> LibraryFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  if (folder.empty() || !fs::is_directory(folder, error)) {
    return files;
  }
  // Iteration stops at the first error, keeping the files found so far. An entry whose type cannot
  // be read is skipped.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code statError;
    if (it->is_regular_file(statError) && (IsLibrary(it->path()) || IsArchive(it->path()))) {
      files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    const std::string la = Lower(a.filename().string());
    const std::string lb = Lower(b.filename().string());
    // Names that differ only in case are ordered by their exact spelling, so the order is the same
    // on every run.
    return la != lb ? la < lb : a.filename() < b.filename();
  });
  return files;
}

// The ".fg" files among files whose base name is stem (compared without regard to case).
std::optional<fs::path> LibraryNamed(const std::vector<fs::path>& files, const std::string& stem) {
  const std::string wanted = Lower(stem);
  for (const fs::path& file : files) {
    if (IsLibrary(file) && Lower(file.stem().string()) == wanted) {
      return file;
    }
  }
  return std::nullopt;
}

// The whole file, at most kMaxFigureLibraryBytes of it; nothing when it cannot be opened.
std::optional<std::vector<uint8_t>> ReadLibraryBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  std::vector<char> chunk(64 * 1024);
  // The last chunk may pass the cap. The resize below trims the bytes back to exactly
  // kMaxFigureLibraryBytes.
  while (in && bytes.size() < kMaxFigureLibraryBytes) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const auto n = static_cast<size_t>(in.gcount());
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
  }
  // End of file sets only eof and fail, which end the loop normally. Only bad counts as a read
  // error.
  if (in.bad()) {
    return std::nullopt;
  }
  bytes.resize(std::min<size_t>(bytes.size(), kMaxFigureLibraryBytes));
  return bytes;
}

std::optional<std::vector<uint8_t>> OpenLibrary(const fs::path& path, Prompter& prompter) {
  std::optional<std::vector<uint8_t>> bytes = ReadLibraryBytes(path);
  if (!bytes) {
    prompter.Tell("Can't open", "Unable to Open " + path.string());
  }
  return bytes;
}

// Unpacks "<base>.fg" of an archive into the user's folder; the path of the unpacked library.
std::optional<fs::path> ExtractArchive(const fs::path& archive, const TFigureFolders& folders,
                                       Prompter& prompter) {
  // Example: "Kitchen.fgz" yields the entry "Kitchen.fg", written into the user folder, replacing
  // any file of that name.
  const std::string entry = archive.stem().string() + ".fg";
  const fs::path target = folders.User / entry;
  std::error_code error;
  if (folders.User.empty() || !fs::is_directory(folders.User, error) ||
      !ExtractZipEntry(archive, entry, target, kMaxFigureLibraryBytes).empty()) {
    prompter.Tell("Can't extract", "Unable to extract" + archive.string());
    return std::nullopt;
  }
  return target;
}

}  // namespace

std::vector<TFigureLibraryFile> FigureLibraryFiles(const TFigureFolders& folders) {
  const std::vector<fs::path> user = LibraryFilesIn(folders.User);
  std::vector<TFigureLibraryFile> chosen;
  auto choose = [&](const std::vector<fs::path>& files, bool isUser) {
    for (const fs::path& file : files) {
      const std::string stem = file.stem().string();
      if (IsLibrary(file)) {
        TFigureLibraryFile library{file, std::nullopt};
        // A user-folder archive with the same base name is marked, and it is deleted once this
        // library has been read.
        if (isUser) {
          const auto archive = std::find_if(files.begin(), files.end(), [&](const fs::path& other) {
            return IsArchive(other) && Lower(other.stem().string()) == Lower(stem);
          });
          if (archive != files.end()) {
            library.ArchiveToDelete = *archive;
          }
        }
        chosen.push_back(library);
      } else if (!LibraryNamed(files, stem) && !LibraryNamed(user, stem)) {
        // A user archive is marked to delete itself after it has been unpacked and read. Shipped
        // archives are never deleted.
        chosen.push_back({file, isUser ? std::optional<fs::path>(file) : std::nullopt});
      }
    }
  };
  choose(user, true);
  // The shipped folder is skipped when it is the user folder, so no file is listed twice.
  if (!folders.Shipped.empty() && !SameFolder(folders.Shipped, folders.User)) {
    choose(LibraryFilesIn(folders.Shipped), false);
  }
  return chosen;
}

std::unique_ptr<TFigLibrary> LoadFigureLibrary(const TFigureLibraryFile& file, const TFigureFolders& folders,
                                               Prompter& prompter) {
  fs::path path = file.Path;
  // usersOwn decides whether a library in the older layout may be rewritten on disk.
  bool usersOwn = SameFolder(path.parent_path(), folders.User);
  if (IsArchive(path)) {
    std::optional<fs::path> unpacked = ExtractArchive(path, folders, prompter);
    if (!unpacked) {
      return nullptr;
    }
    path = *unpacked;
    // The unpacked copy lies in the user folder, so it may be converted in place.
    usersOwn = true;
  }
  std::optional<std::vector<uint8_t>> bytes = OpenLibrary(path, prompter);
  if (!bytes) {
    return nullptr;
  }
  if (IsOlderFigureLayout(*bytes)) {
    if (usersOwn) {
      // The converted file is read again from disk. A failed conversion or reread drops this
      // library.
      if (!ConvertOldPlanFile(path, prompter) || !(bytes = OpenLibrary(path, prompter))) {
        return nullptr;
      }
    } else {
      // Shipped libraries are converted only in memory and never written.
      bytes = ConvertOldPlanBytes(*bytes);
    }
  }
  std::unique_ptr<TFigLibrary> library = ReadFigureLibrary(*bytes, path.string(), prompter);
  // The archive is removed only after a library was read from its copy, and a failed removal is
  // ignored.
  if (library && file.ArchiveToDelete) {
    std::error_code error;
    fs::remove(*file.ArchiveToDelete, error);
  }
  return library;
}

bool PlanHoldsFigures(const TRecs& plan) {
  for (int i = 0; i < plan.Count(); ++i) {
    if (plan.At(i).Rec.Task == dtUndefined) {  // figures are the records of Task 14
      return true;
    }
  }
  return false;
}

bool LoadFigureLibraries(TMasterFigList& list, const TFigureFolders& folders, Prompter& prompter,
                         const TFigureLoadSeams& seams) {
  auto warn = [&seams](const std::string& text) {
    if (seams.ShowWarning) {
      seams.ShowWarning(text);
    }
  };
  // The list is cleared first, so after a failed pass it holds only what this pass loaded.
  list.Clear();
  warn("Loading Figures...");
  const std::vector<TFigureLibraryFile> files = FigureLibraryFiles(folders);
  if (files.empty()) {
    prompter.Tell("No Figures", "no figure files (extension: .fg found");
    // Each way out after the progress text resets it with an empty warning.
    warn("");
    return false;
  }
  for (const TFigureLibraryFile& file : files) {
    if (std::unique_ptr<TFigLibrary> library = LoadFigureLibrary(file, folders, prompter)) {
      list.Append(std::move(library));
    }
  }
  // Files were found but none could be read, so the pass counts as a failure.
  if (list.Count() == 0) {
    warn("");
    return false;
  }
  if (seams.LoadRecentFigures) {
    seams.LoadRecentFigures();
  }
  warn("");
  // Loaded is set only on success, after the recently used figures have been loaded.
  list.Loaded = true;
  return true;
}

}  // namespace plandera
