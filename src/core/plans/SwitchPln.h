#pragma once

#include <string>
#include <vector>

#include "core/services/Prompter.h"

namespace plandera {

// The answers of the already-loaded dialog (TSwitchPlnForm), in the order of its buttons.
enum class SwitchPlnChoice { Switch = 0, LoadFromDisk = 1, Cancel = 2 };

// The dialog's caption and button captions (SwitchCMD, LoadCMD, CancelCMD).
inline constexpr const char* kSwitchPlnCaption = "Plan is already loaded";
inline constexpr const char* kSwitchCMDCaption = " &Switch to Loaded Plan ";
inline constexpr const char* kLoadCMDCaption = "&Load from Disk ";
inline constexpr const char* kCancelCMDCaption = " &Cancel ";

// The dialog's text for a plan path. The path is shown as it is: paths on disk differ by case.
std::string SwitchPlnText(const std::string& path);

// The command-button answer of a task dialog (0, 1, 2; −1 when closed) as a choice.
SwitchPlnChoice SwitchPlnChoiceFromButton(int button);

// The already-loaded question through the prompter's command-button dialog, for a program
// without the dedicated form (TSwitchPlnForm): heading the caption, the text, the Switch and
// Load commands; the dialog's own Cancel (or closing it) is the third choice.
SwitchPlnChoice AskSwitchPln(Prompter& prompter, const std::string& path);

}  // namespace plandera
