#pragma once

#include <ostream>
#include <string>

#include "core/services/Prompter.h"

namespace plandera {

// The prompter of headless commands: each notice is written to a stream as one line (the
// prefix, then the heading and the lines of the text joined by ": "), questions get the answer
// that changes nothing (Cancel, No, Ignore, or no choice) and file choosers are cancelled.
class StreamPrompter : public Prompter {
 public:
  explicit StreamPrompter(std::ostream& out, std::string prefix = {})
      : out_(out), prefix_(std::move(prefix)) {}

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
  std::string prefix_;
};

// A message's heading and text as one line: their non-empty lines ("\r\n" or "\n" breaks)
// joined by ": ".
std::string OneLineMessage(const std::string& heading, const std::string& text);

}  // namespace plandera
