/*
 * Checks the dialog shown when a plan that is already loaded is opened again: its title, message
 * with the plan path, button captions, and which choice each way of closing records. The choice
 * reads Cancel before the dialog runs. Closing is driven from a zero-delay timer, which fires only
 * once exec has started its event loop.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/dialogs/SwitchPlnForm.h"

namespace plandera {
namespace {

TEST(SwitchPlnFormTest, CaptionTextAndButtons) {
  TSwitchPlnForm form("/home/Ann/House.pln");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Plan is already loaded"));
  EXPECT_EQ(form.lblText()->text(),
            QStringLiteral("The plan: \"/home/Ann/House.pln\" is already loaded.\n\n"
                           "Do you want to replace it with the version on disk?\n\n"
                           "Or do you want to switch to the currently loaded version?"));
  EXPECT_EQ(form.switchCMD()->text(), QStringLiteral(" &Switch to Loaded Plan "));
  EXPECT_EQ(form.loadCMD()->text(), QStringLiteral("&Load from Disk "));
  EXPECT_EQ(form.cancelCMD()->text(), QStringLiteral(" &Cancel "));
  EXPECT_EQ(form.findChildren<QPushButton*>().size(), 3);
  // The choice defaults to Cancel until a button sets another.
  EXPECT_EQ(form.choice(), SwitchPlnChoice::Cancel);
}

TEST(SwitchPlnFormTest, EachButtonAnswersItsChoiceAndClosingCancels) {
  struct Case {
    QPushButton* (TSwitchPlnForm::*button)() const;
    SwitchPlnChoice choice;
  };
  // A null button pointer stands for closing without a button, which must also record Cancel.
  const Case cases[] = {{&TSwitchPlnForm::switchCMD, SwitchPlnChoice::Switch},
                        {&TSwitchPlnForm::loadCMD, SwitchPlnChoice::LoadFromDisk},
                        {&TSwitchPlnForm::cancelCMD, SwitchPlnChoice::Cancel},
                        {nullptr, SwitchPlnChoice::Cancel}};
  for (const Case& c : cases) {
    TSwitchPlnForm form("/a.pln");
    // Queued before exec, the timer fires inside the dialog's own loop and ends it.
    QTimer::singleShot(0, &form, [&form, &c] {
      if (c.button != nullptr) {
        (form.*c.button)()->click();
      } else {
        form.reject();  // Esc or the close box
      }
    });
    form.exec();
    EXPECT_EQ(form.choice(), c.choice);
  }
}

}  // namespace
}  // namespace plandera
