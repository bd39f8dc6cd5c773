/*
 * Finds the file a picture element links to and, when no stored reading of its path exists, asks
 * the user for a replacement. ResolvePicturePath tries each candidate as stored, then without
 * control characters. CheckLinkedPicture calls it first and, only on a miss, offers a same-named
 * file in the plan's folder and then the browse, delete or skip choice. Every accepted replacement
 * goes through StoreReplacement, so a path SetPicturePath refuses is reported and the answer is
 * false.
 */
#include "core/files/LinkedPicture.h"

#include <system_error>
#include <vector>

#include "core/model/PicturePath.h"

namespace plandera {
namespace {

bool FileExists(const std::string& path) {
  if (path.empty()) {
    return false;
  }
  // A status error counts as not existing, and a directory is refused, so a folder of the same
  // name is never taken for the picture.
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// At most `count` characters of UTF-8 text (a cut never splits a character).
std::string CutCharacters(const std::string& text, size_t count) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only bytes that are not UTF-8 continuation bytes (10xxxxxx) start a character, so the cut
    // lands before a lead byte: "aé" (61 C3 A9) with count 1 answers "a".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == count) {
        return text.substr(0, i);
      }
      ++chars;
    }
  }
  return text;
}

// Stores an accepted replacement path; a path too long to keep is refused with its notice.
bool StoreReplacement(TPlnRec& rec, const std::string& path, Prompter& prompter) {
  if (SetPicturePath(rec, path)) {
    return true;
  }
  PicturePathNotice notice = PicturePathTooLongNotice(path);
  prompter.Tell(notice.heading, notice.text);
  return false;
}

bool OfferPlanFolderCopy(TPlnRec& rec, const std::string& shown, const std::filesystem::path& planPath,
                         Prompter& prompter) {
  std::string name = PictureFileName(shown);
  if (name.empty()) {
    return false;
  }
  // Only the bare file name is looked for, directly in the plan's folder.
  std::string inPlanFolder = (planPath.parent_path() / name).string();
  if (!FileExists(inPlanFolder)) {
    return false;
  }
  std::string text = " This plan is linked to:\r\n" + shown + "\r\n" + "That file is not found." + "\r\n" +
                     "An image file of the same name is in the plan folder." +
                     " Do you want to use it instead?";
  // Only Yes stores the path; any other answer falls through to the "Linked File" dialog.
  if (prompter.Ask("Linked plan", CutCharacters(text, 255), Buttons::YesIgnore) != Answer::Yes) {
    return false;
  }
  return StoreReplacement(rec, inPlanFolder, prompter);
}

}  // namespace

std::string PictureFileName(std::string_view path) {
  // Both separators count, so "C:\dir\pic.bmp" gives "pic.bmp" and "dir/pic.bmp" gives "pic.bmp".
  size_t cut = path.find_last_of("/\\");
  std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
  // "C:picture.bmp" names a file on drive C.
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    name.remove_prefix(2);
  }
  return std::string(name);
}

std::string CleanPicturePath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    // Comparing as unsigned keeps UTF-8 bytes (128 and up), which as signed char would fall below
    // 32.
    if (static_cast<unsigned char>(c) >= 32) {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> ResolvePicturePath(const TPlnRec& rec) {
  std::vector<std::string> readings = PicturePathCandidates(rec);
  for (const std::string& path : readings) {
    if (FileExists(path)) {
      return path;
    }
  }
  // The second pass tests only readings that cleaning changed, so no path is looked up twice.
  for (const std::string& path : readings) {
    std::string cleaned = CleanPicturePath(path);
    if (cleaned != path && FileExists(cleaned)) {
      return cleaned;
    }
  }
  return std::nullopt;
}

bool CheckLinkedPicture(TPlnRec& rec, const std::filesystem::path& planPath, Prompter& prompter,
                        const BrowsePicture& browse) {
  if (ResolvePicturePath(rec)) {
    return false;
  }
  const std::string shown = CleanPicturePath(PicturePathCandidates(rec).front());
  if (OfferPlanFolderCopy(rec, shown, planPath, prompter)) {
    return true;
  }
  const std::string name = PictureFileName(shown);
  int choice = prompter.Choose("Linked File", "This plan is linked to " + shown + " That file is not found.",
                               {"Browse for:" + name, "Delete the element with the missing picture",
                                "Skip loading this picture this time"});
  // Indices follow the button list: 0 browse, 1 delete, 2 skip; delete marks the element Task 16
  // and counts as a change.
  if (choice == 1) {
    rec.Task = 16;
    return true;
  }
  if (choice != 0 || !browse) {
    return false;
  }
  std::optional<std::string> picked = browse(name);
  return picked && !picked->empty() && StoreReplacement(rec, *picked, prompter);
}

BrowsePicture BrowsePictureWith(Prompter& prompter) {
  // The prompter is captured by reference, so it must outlive the returned function.
  return [&prompter](const std::string& fileName) {
    FileChoice choice;
    choice.title = "Browse for:" + fileName;
    choice.filter = "Pictures (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG *.gif *.GIF *.png *.PNG);;All files (*)";
    choice.proposedName = fileName;
    return prompter.ChooseOpenFile(choice);
  };
}

}  // namespace plandera
