#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/PlnRec.h"
#include "core/services/Prompter.h"

namespace plandera {

// Lets the user pick a picture file in place of a missing one; the argument is the missing
// file's name. Nothing when the user cancels.
using BrowsePicture = std::function<std::optional<std::string>(const std::string& fileName)>;

// The file name of a stored picture path. Paths written on Windows use backslashes and drive
// letters, so both separators split the path.
std::string PictureFileName(std::string_view path);

// The path with its control characters (codes below 32) removed; every other character,
// "~" and accented letters included, stays.
std::string CleanPicturePath(std::string_view path);

// The path a picture element's file is found at: each reading of the stored path exactly as
// stored, then the same readings without control characters. Nothing when none exists.
std::optional<std::string> ResolvePicturePath(const TPlnRec& rec);

// Checks the linked file of a picture element (Task 34) of the plan at planPath. A found file
// leaves the element as it is (false). A missing one offers a file of the same name in the plan's
// folder ("Linked plan"), then the "Linked File" dialog: browse for the file, delete the element
// (it becomes Task 16, neither drawn nor saved) or skip loading it this time. Answers true when
// the element was changed; a changed path is stored only when the user accepts a replacement.
bool CheckLinkedPicture(TPlnRec& rec, const std::filesystem::path& planPath, Prompter& prompter,
                        const BrowsePicture& browse);

// The file chooser the "Browse for:" button opens when the program gives no other.
BrowsePicture BrowsePictureWith(Prompter& prompter);

}  // namespace plandera
