#pragma once

#include <ostream>

#include "core/services/Prompter.h"

namespace plandera {

// The prompter of headless commands: notices are written to a stream (the heading, then the
// text), questions get the answer that changes nothing (Cancel, No, Ignore, or no choice)
// and file choosers are cancelled.
class StreamPrompter : public Prompter {
 public:
  explicit StreamPrompter(std::ostream& out) : out_(out) {}

  Answer Ask(const std::string& heading, const std::string& text, Buttons buttons) override;
  int Choose(const std::string& heading, const std::string& text,
             const std::vector<std::string>& commands) override;
  std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                   const std::string& proposed, int maxLength) override;
  void Flash(const std::string& text, int milliseconds) override;
  std::optional<std::string> ChooseOpenFile(const FileChoice& choice) override;
  std::optional<std::string> ChooseSaveFile(const FileChoice& choice) override;

 private:
  void Write(const std::string& heading, const std::string& text);

  std::ostream& out_;
};

// Message texts use "\r\n" line breaks; a terminal wants "\n".
std::string ToTerminalLines(const std::string& text);

}  // namespace plandera
