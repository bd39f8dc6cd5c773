/*
 * Turns prompter calls into single stream lines for headless runs. Each notice is flattened by
 * OneLineMessage and written after the prefix. Questions get a fixed answer that commits to
 * nothing, and text input and file choosers return no value.
 */
#include "cli/StreamPrompter.h"

namespace plandera {

namespace {

// Adds the non-empty lines of text to line, each after ": " unless line is still empty.
void AppendLines(std::string& line, const std::string& text) {
  size_t begin = 0;
  // The loop runs while begin is at most size, so a trailing break gives one last empty part,
  // which is skipped; for "a\nb\n" the parts are "a", "b" and "", and the line becomes "a: b".
  while (begin <= text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string part = text.substr(begin, end - begin);
    // Dropping one final '\r' handles "\r\n" breaks, so "x\r\ny" gives "x: y" and not a line with
    // a stray carriage return.
    if (!part.empty() && part.back() == '\r') {
      part.pop_back();
    }
    if (!part.empty()) {
      line += line.empty() ? part : ": " + part;
    }
    begin = end + 1;
  }
}

}  // namespace

std::string OneLineMessage(const std::string& heading, const std::string& text) {
  std::string line;
  AppendLines(line, heading);
  AppendLines(line, text);
  return line;
}

void StreamPrompter::Write(const std::string& heading, const std::string& text) {
  out_ << prefix_ << OneLineMessage(heading, text) << '\n';
}

Answer StreamPrompter::Ask(const std::string& heading, const std::string& text, Buttons buttons) {
  Write(heading, text);
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::YesNo:
      // YesNo answers No and YesIgnore answers Ignore; the three sets that offer Cancel break out
      // of the switch and answer Cancel.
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
