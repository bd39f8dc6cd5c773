#include <gtest/gtest.h>

#include "app/MainForm.h"

namespace plandera {
namespace {

TEST(MainForm, OpensWithTheProgramCaption) {
  TMainForm form;
  form.show();
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.windowTitle().startsWith(QStringLiteral("Plandera")));
}

}  // namespace
}  // namespace plandera
