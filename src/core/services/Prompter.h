#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plandera {

// The button sets a message box can offer.
enum class Buttons { Ok, OkCancel, YesNo, YesCancel, YesNoCancel, YesIgnore };

// What the user answered.
enum class Answer { Ok, Cancel, Yes, No, Ignore };

// A file chooser request: title, start folder and filter ("Plan files (*.pln *.PLN)").
struct FileChoice {
  std::string title;
  std::string folder;
  std::string filter;
  std::string proposedName;
};

// Every message box, question, flash notice, input box and file choice the
// program shows goes through this interface, so the core never touches a widget
// and tests can script the answers and check the exact texts. All strings are UTF-8.
class Prompter {
 public:
  virtual ~Prompter() = default;

  // A message box: heading is the instruction line, text the content.
  virtual Answer Ask(const std::string& heading, const std::string& text, Buttons buttons) = 0;

  // A task dialog showing exactly the given command buttons; answers the index of the chosen
  // button. Esc and the close box choose the last button, so callers put the answer for
  // "closed" last; -1 means no dialog could be shown.
  virtual int Choose(const std::string& heading, const std::string& text,
                     const std::vector<std::string>& commands) = 0;

  // As Choose, with a text the user can expand under the content. Implementations without an
  // expandable area show it after the content, two line breaks apart.
  virtual int ChooseExpandable(const std::string& heading, const std::string& text,
                               const std::string& expandable, const std::vector<std::string>& commands);

  // An input box; std::nullopt when cancelled. The answer is at most maxLength characters.
  virtual std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                           const std::string& proposed, int maxLength) = 0;

  // A transient message that disappears by itself after the given time.
  virtual void Flash(const std::string& text, int milliseconds) = 0;
  // As Flash, with its top-left corner at a point of the main window's client area; where
  // messages have no place they show as Flash does.
  virtual void FlashAt(const std::string& text, int milliseconds, int x, int y);

  // A file chooser; std::nullopt when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const FileChoice& choice) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const FileChoice& choice) = 0;

  // A plain notice with only an OK button.
  void Tell(const std::string& heading, const std::string& text);
};

}  // namespace plandera
