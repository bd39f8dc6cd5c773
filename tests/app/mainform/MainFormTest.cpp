/*
 * Checks the main window's first state after its folders are created in a temporary directory. The
 * caption is the product name, the count reads zero elements, the window fits within 780 by 560,
 * no plan is loaded, the status bar shows, and no prompt or message appeared at startup.
 */
#include <gtest/gtest.h>

#include <QStatusBar>

#include "app/MainForm.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

TEST(MainForm, StartsEmptyWithCaptionStatusAndWindowSize) {
  test::TempDir dir;
  test::ScriptedPrompter prompter;
  AppFolders folders = ResolveAppFolders(dir.path(), (dir / "root").string());
  // The test stops here if the folders cannot be created, before the form is built on them.
  ASSERT_TRUE(CreateAppFolders(folders));
  TMainForm form(prompter, folders);
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Plandera"));  // the product name alone until a plan is open
  EXPECT_EQ(form.countText(), QStringLiteral("0 elements"));
  EXPECT_LE(form.width(), 780);
  EXPECT_LE(form.height(), 560);
  EXPECT_FALSE(form.state().planLoaded());
  EXPECT_TRUE(form.statusBar()->isVisible());
  EXPECT_TRUE(prompter.shown().empty());
}

}  // namespace
}  // namespace plandera
