#include "cli/StreamPrompter.h"

namespace plandera {

std::string ToTerminalLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      continue;
    }
    out += text[i];
  }
  return out;
}

void StreamPrompter::Write(const std::string& heading, const std::string& text) {
  if (!heading.empty()) {
    out_ << ToTerminalLines(heading) << '\n';
  }
  if (!text.empty()) {
    out_ << ToTerminalLines(text) << '\n';
  }
}

Answer StreamPrompter::Ask(const std::string& heading, const std::string& text, Buttons buttons) {
  Write(heading, text);
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::YesNo:
      return Answer::No;
    case Buttons::YesIgnore:
      return Answer::Ignore;
    case Buttons::OkCancel:
    case Buttons::YesCancel:
    case Buttons::YesNoCancel:
      break;
  }
  return Answer::Cancel;
}

int StreamPrompter::Choose(const std::string& heading, const std::string& text,
                           const std::vector<std::string>& /*commands*/) {
  Write(heading, text);
  return -1;
}

std::optional<std::string> StreamPrompter::Input(const std::string& /*caption*/,
                                                 const std::string& /*prompt*/,
                                                 const std::string& /*proposed*/, int /*maxLength*/) {
  return std::nullopt;
}

void StreamPrompter::Flash(const std::string& text, int /*milliseconds*/) {
  Write("", text);
}

std::optional<std::string> StreamPrompter::ChooseOpenFile(const FileChoice& /*choice*/) {
  return std::nullopt;
}

std::optional<std::string> StreamPrompter::ChooseSaveFile(const FileChoice& /*choice*/) {
  return std::nullopt;
}

}  // namespace plandera
