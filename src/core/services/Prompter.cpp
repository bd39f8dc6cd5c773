#include "core/services/Prompter.h"

namespace plandera {

void Prompter::Tell(const std::string& heading, const std::string& text) {
  Ask(heading, text, Buttons::Ok);
}

}  // namespace plandera
