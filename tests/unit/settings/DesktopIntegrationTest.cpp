/*
 * Tests desktop integration on XDG desktops: where the desktop, application menu, autostart and
 * MIME folders lie, and how the program path is quoted into a desktop entry's Exec line. It also
 * covers creating and removing launcher files, the user-facing commands with their prompts, and
 * registering the plan file type. A fake command runner records each helper program call and
 * answers only the desktop folder query. Every path is rooted in a temporary home.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "core/settings/DesktopIntegration.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

// Records the helper programs asked for and answers from a script.
class FakeRunner : public CommandRunner {
 public:
  // Joins the program and its arguments with spaces so tests can compare whole command lines. Only
  // xdg-user-dir with an answer set succeeds; every other program behaves as missing.
  std::optional<CommandResult> Run(const std::string& program,
                                   const std::vector<std::string>& arguments) override {
    std::string call = program;
    for (const auto& argument : arguments) {
      call += " " + argument;
    }
    calls.push_back(call);
    if (program == "xdg-user-dir" && !desktopAnswer.empty()) {
      return CommandResult{0, desktopAnswer};
    }
    return std::nullopt;  // not installed
  }
  std::vector<std::string> calls;
  std::string desktopAnswer;
};

// The data and config folders sit under the temporary home, and the empty last argument means no
// desktop folder override.
struct Fixture {
  test::TempDir home;
  FakeRunner runner;
  DesktopPlaces places = DesktopPlacesFor(home.path(), home / ".local/share", home / ".config", {});
};

TEST(DesktopIntegration, PlacesFollowTheXdgFolders) {
  test::TempDir home;
  DesktopPlaces places = DesktopPlacesFor(home.path(), home / "data", home / "config", {});
  // Without an override the desktop is the home's Desktop folder. The applications and MIME
  // folders live under the data folder, and autostart lives under the config folder.
  EXPECT_EQ(places.Desktop, home / "Desktop");
  EXPECT_EQ(places.Applications, home / "data" / "applications");
  EXPECT_EQ(places.Autostart, home / "config" / "autostart");
  EXPECT_EQ(places.Mime, home / "data" / "mime");
  EXPECT_EQ(DesktopPlacesFor(home.path(), home / "d", home / "c", "/srv/Schreibtisch").Desktop,
            "/srv/Schreibtisch");

  FakeRunner runner;
  runner.desktopAnswer = "/home/someone/Bureau\n";
  // The trailing newline of the helper's output is dropped, and the helper is called exactly once,
  // with the DESKTOP argument.
  EXPECT_EQ(DesktopPlacesFromEnvironment(runner).Desktop, "/home/someone/Bureau");
  EXPECT_EQ(runner.calls, std::vector<std::string>{"xdg-user-dir DESKTOP"});
  FakeRunner missing;  // no xdg-user-dir: the home's Desktop
  EXPECT_EQ(DesktopPlacesFromEnvironment(missing).Desktop.filename(), "Desktop");
}

TEST(DesktopIntegration, ExecHoldsOnlyTheQuotedProgramAndTheFile) {
  EXPECT_EQ(QuoteExecArgument("/opt/plandera/plandera"), "\"/opt/plandera/plandera\"");
  // Each quote, backquote, dollar and backslash gets a backslash, and then every backslash is
  // doubled again. So a quote becomes two backslashes and the quote, a lone backslash becomes
  // four, and a percent sign is doubled.
  EXPECT_EQ(QuoteExecArgument("/opt/My Apps/plan\"da`$x"), "\"/opt/My Apps/plan\\\\\"da\\\\`\\\\$x\"");
  EXPECT_EQ(QuoteExecArgument("/a\\b/100%"), "\"/a\\\\\\\\b/100%%\"");

  Fixture f;
  DesktopIntegration desktop(f.places, "/opt/My Apps/plandera", f.runner);
  std::string entry = desktop.DesktopEntry(false);
  EXPECT_NE(entry.find("[Desktop Entry]\n"), std::string::npos);
  // Exec quotes the program and passes the opened file as %f, while Path is the program's folder,
  // unquoted.
  EXPECT_NE(entry.find("\nExec=\"/opt/My Apps/plandera\" %f\n"), std::string::npos);
  EXPECT_NE(entry.find("\nPath=/opt/My Apps\n"), std::string::npos);
  EXPECT_NE(entry.find("\nName=Plandera\n"), std::string::npos);
  EXPECT_NE(entry.find("\nMimeType=application/x-plandera-plan;\n"), std::string::npos);
  // The launcher entry is shown in menus.
  EXPECT_EQ(entry.find("NoDisplay"), std::string::npos);

  // A newline in the program path would start a new entry line, so no entry is produced and
  // creating an icon fails.
  DesktopIntegration broken(f.places, "/opt/evil\nExec=rm -rf ~/plandera", f.runner);
  EXPECT_EQ(broken.DesktopEntry(false), "");
  EXPECT_FALSE(broken.CreateIcon(IconPlace::Desktop));
}

TEST(DesktopIntegration, IconsAreCreatedAndRemovedInEachPlace) {
  Fixture f;
  DesktopIntegration desktop(f.places, "/opt/plandera/plandera", f.runner);
  const std::filesystem::path expected[] = {f.home / "Desktop" / "plandera.desktop",
                                            f.home / ".local/share/applications/plandera.desktop",
                                            f.home / ".config/autostart/plandera.desktop"};
  const IconPlace places[] = {IconPlace::Desktop, IconPlace::StartMenu, IconPlace::StartupFolder};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(desktop.IconFile(places[i]), expected[i]);
    ASSERT_TRUE(desktop.CreateIcon(places[i]));
    // Each place gets the same launcher text, written executable by its owner.
    EXPECT_EQ(test::ReadText(expected[i]), desktop.DesktopEntry(false));
    auto perms = std::filesystem::status(expected[i]).permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(desktop.RemoveIcon(places[i]));
    EXPECT_FALSE(std::filesystem::exists(expected[i]));
    // Removing an icon that is not there reports failure.
    EXPECT_FALSE(desktop.RemoveIcon(places[i]));
  }
}

TEST(DesktopIntegration, CommandsAskAndTellWithTheProgramTexts) {
  Fixture f;
  DesktopIntegration desktop(f.places, "/opt/plandera/plandera", f.runner);
  test::ScriptedPrompter prompter;
  prompter.QueueAnswer(Answer::Cancel);
  // The startup folder asks before creating. Cancel leaves the file uncreated, and the question is
  // the only prompt shown.
  CreateIconCommand(desktop, IconPlace::StartupFolder, prompter);
  EXPECT_FALSE(std::filesystem::exists(desktop.IconFile(IconPlace::StartupFolder)));
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Run Plandera on startup?");
  EXPECT_EQ(prompter.last().text,
            "If you put a shortcut in the Startup Folder, plandera will be run each time you boot your "
            "computer.\r\n"
            "Is this what you want?");
  EXPECT_EQ(prompter.last().buttons, Buttons::YesCancel);

  prompter.QueueAnswer(Answer::Yes);
  CreateIconCommand(desktop, IconPlace::StartupFolder, prompter);
  EXPECT_TRUE(std::filesystem::exists(desktop.IconFile(IconPlace::StartupFolder)));
  EXPECT_EQ(prompter.last().heading, "Icon created");
  EXPECT_EQ(prompter.last().text, "Icon created in the Startup folder");

  // Each place has its own success text.
  CreateIconCommand(desktop, IconPlace::Desktop, prompter);
  EXPECT_EQ(prompter.last().text, "Icon created on the Desktop");
  CreateIconCommand(desktop, IconPlace::StartMenu, prompter);
  EXPECT_EQ(prompter.last().text, "Icon created in the Start Menu");
  RemoveIconCommand(desktop, IconPlace::StartMenu, prompter);
  EXPECT_EQ(prompter.last().heading, "Icon removed");
  EXPECT_EQ(prompter.last().text, "Icon removed from the Start Menu");
  // Removing the same icon a second time fails and shows the error prompt.
  RemoveIconCommand(desktop, IconPlace::StartMenu, prompter);
  EXPECT_EQ(prompter.last().heading, "Error");
  EXPECT_EQ(prompter.last().text, "Error removing icon");

  // A desktop folder that cannot be made (a file stands in its way).
  test::WriteText(f.home / "blocked", "");
  // A plain file named blocked makes the desktop folder beneath it impossible to create, so
  // creation ends in the error prompt.
  DesktopPlaces blockedPlaces = f.places;
  blockedPlaces.Desktop = f.home / "blocked" / "Desktop";
  DesktopIntegration blocked(blockedPlaces, "/opt/plandera/plandera", f.runner);
  CreateIconCommand(blocked, IconPlace::Desktop, prompter);
  EXPECT_EQ(prompter.last().heading, "Error");
  EXPECT_EQ(prompter.last().text, "Error creating icon");
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

TEST(DesktopIntegration, AssociationInstallsTheTypeAndKeepsOtherDefaults) {
  Fixture f;
  // This existing list, with other types' defaults and added associations, must survive
  // association.
  std::filesystem::create_directories(f.home / ".config");
  test::WriteText(
      f.home / ".config/mimeapps.list",
      "[Default Applications]\ntext/plain=gedit.desktop\n[Added Associations]\nimage/png=gimp.desktop;\n");
  DesktopIntegration desktop(f.places, "/opt/plandera/plandera", f.runner);
  test::ScriptedPrompter prompter;
  AssociateCommand(desktop, prompter);
  EXPECT_EQ(prompter.last().heading, "Plans associated");
  EXPECT_EQ(prompter.last().text,
            "Plan files are associated with Plandera.\r\nDouble click on a plan file to start Plandera and "
            "load the "
            "file");

  std::string mime = test::ReadText(f.home / ".local/share/mime/packages/plandera.xml");
  EXPECT_NE(mime.find("<mime-type type=\"application/x-plandera-plan\">"), std::string::npos);
  // Both letter cases of the extension are registered with the same weight.
  EXPECT_NE(mime.find("<glob pattern=\"*.pln\" weight=\"60\"/>"), std::string::npos);
  EXPECT_NE(mime.find("<glob pattern=\"*.PLN\" weight=\"60\"/>"), std::string::npos);
  std::string entry = test::ReadText(f.home / ".local/share/applications/plandera-plans.desktop");
  EXPECT_NE(entry.find("Exec=\"/opt/plandera/plandera\" %f\n"), std::string::npos);
  // The association has its own entry hidden from menus, so it does not add a second menu item.
  EXPECT_NE(entry.find("NoDisplay=true\n"), std::string::npos);
  std::string list = test::ReadText(f.home / ".config/mimeapps.list");
  EXPECT_NE(list.find("text/plain=gedit.desktop\n"), std::string::npos);
  EXPECT_NE(list.find("image/png=gimp.desktop;\n"), std::string::npos);
  // The plan type is added both as a default, with no trailing semicolon, and as an added
  // association, with one.
  EXPECT_NE(list.find("application/x-plandera-plan=plandera-plans.desktop\n"), std::string::npos);
  EXPECT_NE(list.find("application/x-plandera-plan=plandera-plans.desktop;\n"), std::string::npos);
  // The MIME database is updated before the desktop database. The fake runner reports both helpers
  // as missing, yet association is still reported done.
  EXPECT_EQ(f.runner.calls,
            (std::vector<std::string>{
                "update-mime-database " + (f.home / ".local/share/mime").string(),
                "update-desktop-database " + (f.home / ".local/share/applications").string()}));

  // Associating twice lists the entry once.
  ASSERT_TRUE(desktop.AssociatePlanFiles());
  list = test::ReadText(f.home / ".config/mimeapps.list");
  // Running association again must not append the entry to the existing list.
  EXPECT_EQ(list.find("plandera-plans.desktop;plandera-plans.desktop"), std::string::npos);
}

}  // namespace
}  // namespace plandera
