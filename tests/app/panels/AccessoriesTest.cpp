/*
 * Covers three stand-alone helpers: help-page lookup and display, the calendar dialog, and the
 * search for a desktop calculator. HelpPagePath maps a topic to an existing .html file directly
 * inside a folder, matching case-insensitively, and turns down anything else. ShowHelpTopic uses
 * it and shows the page in one help window that later calls reuse, reached through HelpWindow.
 * FindDesktopCalculator looks for known calculator programs on PATH in a fixed preference order,
 * and StartDesktopCalculator launches what it finds. PathOverride swaps PATH for a scope so the
 * search sees only a temporary folder.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <fstream>

#include "app/panels/Calculator.h"
#include "app/panels/CalendarDialog.h"
#include "app/panels/HelpPages.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

// Writes the text in binary mode, so the bytes land in the file unchanged.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

TEST(HelpPages, RefusesTopicsOutsideTheFolderAndMissingPages) {
  test::TempDir root;
  std::filesystem::create_directories(root / "Htmlpgs");
  WriteFile(root / "secret.html", "<p>outside</p>");
  WriteFile(root / "Htmlpgs" / "move elements.html", "<p>Moving</p>");
  const std::filesystem::path help = root / "Htmlpgs";
  // The topics cover parent references, an absolute path, a backslash, an empty topic and a topic
  // with no page. Each one must fail in both the lookup and the display.
  for (const char* topic :
       {"../secret", "..", "a/../../secret", "/etc/passwd", "sub\\x", "", "missing topic"}) {
    EXPECT_EQ(HelpPagePath(help, QString::fromUtf8(topic)), std::nullopt) << topic;
    EXPECT_FALSE(ShowHelpTopic(help, QString::fromUtf8(topic), nullptr)) << topic;
  }
  // The failed lookups must not have created the help window.
  EXPECT_EQ(HelpWindow(), nullptr);
  EXPECT_EQ(HelpPagePath(root / "no such folder", QStringLiteral("move elements")), std::nullopt);
  // A folder named like a page is no page.
  std::filesystem::create_directories(help / "folder.html");
  EXPECT_EQ(HelpPagePath(help, QStringLiteral("folder")), std::nullopt);
}

TEST(HelpPages, OpensAnExistingPageInOneReusedWindow) {
  test::TempDir root;
  WriteFile(root / "move elements.html", "<html><body><p>How to move elements</p></body></html>");
  WriteFile(root / "Flip Vertically.HTML", "<html><body><p>Flipping</p></body></html>");
  // The match ignores case in both the name and the extension: "flip vertically" finds "Flip
  // Vertically.HTML".
  EXPECT_EQ(HelpPagePath(root.path(), QStringLiteral("move elements")), root / "move elements.html");
  EXPECT_EQ(HelpPagePath(root.path(), QStringLiteral("flip vertically")), root / "Flip Vertically.HTML");

  // A parent widget for the help window. The window still has to be a top-level window of its own.
  QWidget main;
  ASSERT_TRUE(ShowHelpTopic(root.path(), QStringLiteral("move elements"), &main));
  QWidget* window = HelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isWindow());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Plandera Help"));
  auto* browser = window->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->document()->toPlainText().contains(QStringLiteral("How to move elements")));

  ASSERT_TRUE(ShowHelpTopic(root.path(), QStringLiteral("flip vertically"), &main));
  // The second topic reuses the same window and replaces its text.
  EXPECT_EQ(HelpWindow(), window);
  EXPECT_TRUE(browser->document()->toPlainText().contains(QStringLiteral("Flipping")));
  // A refused topic returns false and leaves the page already shown untouched.
  EXPECT_FALSE(ShowHelpTopic(root.path(), QStringLiteral("../move elements"), &main));
  EXPECT_TRUE(browser->document()->toPlainText().contains(QStringLiteral("Flipping")));
  window->close();
}

TEST(CalendarDialog, ShowsTodayAndCloses) {
  CalendarDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Calendar"));
  EXPECT_EQ(dialog.calendar()->selectedDate(), QDate::currentDate());
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  ASSERT_NE(close, nullptr);
  dialog.show();
  // The Close button rejects the dialog, which hides it.
  close->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Points PATH at a folder for the life of the object.
class PathOverride {
 public:
  // Saves the current PATH and points it at the one folder. The destructor puts the saved value
  // back.
  explicit PathOverride(const std::filesystem::path& folder) : saved_(qgetenv("PATH")) {
    qputenv("PATH", QByteArray::fromStdString(folder.string()));
  }
  ~PathOverride() { qputenv("PATH", saved_); }

 private:
  QByteArray saved_;
};

// A script that exits 0. Only owner_all makes it executable; the other case leaves it readable and
// writable only.
void WriteProgram(const std::filesystem::path& path, bool executable) {
  WriteFile(path, "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(
      path, executable ? std::filesystem::perms::owner_all
                       : std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(Calculator, FirstInstalledCalculatorOnThePathInItsOrder) {
  test::TempDir bin;
  test::TempDir empty;
  {
    // Scoped so that PATH returns to its saved value before the second override is set.
    PathOverride path(empty.path());
    EXPECT_EQ(FindDesktopCalculator(), QString());
    EXPECT_FALSE(StartDesktopCalculator());
  }
  // Present but not executable, so the search skips it.
  WriteProgram(bin / "gnome-calculator", false);  // not executable: skipped
  WriteProgram(bin / "xcalc", true);
  WriteProgram(bin / "kcalc", true);
  PathOverride path(bin.path());
  // Both kcalc and xcalc are on PATH, and kcalc is the one found, so it comes first in the search
  // order.
  EXPECT_EQ(FindDesktopCalculator(), QString::fromStdString((bin / "kcalc").string()));
  EXPECT_TRUE(StartDesktopCalculator());
  // With kcalc gone, the search falls back to xcalc.
  std::filesystem::remove(bin / "kcalc");
  EXPECT_EQ(FindDesktopCalculator(), QString::fromStdString((bin / "xcalc").string()));
}

}  // namespace
}  // namespace plandera
