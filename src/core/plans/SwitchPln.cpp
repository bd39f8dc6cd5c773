/*
 * Builds the text of the already-loaded question and turns a dialog button index into a choice.
 * AskSwitchPln joins the two through the prompter's command-button dialog.
 */
#include "core/plans/SwitchPln.h"

namespace plandera {

std::string SwitchPlnText(const std::string& path) {
  return "The plan: \"" + path + "\" is already loaded." + "\r\n\r\n" +
         "Do you want to replace it with the version on disk?" + "\r\n\r\n" +
         "Or do you want to switch to the currently loaded version?";
}

SwitchPlnChoice SwitchPlnChoiceFromButton(int button) {
  switch (button) {
    case 0:
      return SwitchPlnChoice::Switch;
    case 1:
      return SwitchPlnChoice::LoadFromDisk;
    // Any other index, including −1 when the dialog is closed, counts as Cancel, so closing the
    // dialog neither loads nor switches.
    default:
      return SwitchPlnChoice::Cancel;
  }
}

SwitchPlnChoice AskSwitchPln(Prompter& prompter, const std::string& path) {
  const int button = prompter.Choose(kSwitchPlnCaption, SwitchPlnText(path),
                                     {kSwitchCMDCaption, kLoadCMDCaption, kCancelCMDCaption});
  return SwitchPlnChoiceFromButton(button);
}

}  // namespace plandera
