/*
 * Default bodies for Prompter's convenience calls, each passed on to a pure virtual call so that
 * any implementation, scripted ones included, gets them.
 */
#include "core/services/Prompter.h"

namespace plandera {

void Prompter::Tell(const std::string& heading, const std::string& text) {
  Ask(heading, text, Buttons::Ok);
}

int Prompter::ChooseExpandable(const std::string& heading, const std::string& text, const std::string& expandable,
                               const std::vector<std::string>& commands) {
  return Choose(heading, text + "\n\n" + expandable, commands);
}

// The point is ignored, and the message shows as a plain Flash.
void Prompter::FlashAt(const std::string& text, int milliseconds, int /*x*/, int /*y*/) {
  Flash(text, milliseconds);
}

}  // namespace plandera
