/*
 * Resolves a help topic to an HTML page file and shows it in one shared help window. HelpPagePath
 * rejects topics that could name a file outside the folder. It then tries the exact name topic +
 * ".html" and falls back to a case-insensitive scan of the folder; the folder-list overload
 * returns the first folder's hit. ShowHelpTopic opens or reuses the window only once a page is
 * found. TheWindow's QPointer becomes null when the window is closed and deleted, so the next call
 * creates a fresh one.
 */
#include "app/panels/HelpPages.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <system_error>

namespace plandera {
namespace {

// The help window: a browser of the help pages, reused for every topic.
class HelpBrowserWindow : public QWidget {
 public:
  explicit HelpBrowserWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Plandera Help"));
    // Closing deletes the window, which nulls TheWindow's QPointer; ShowHelpTopic relies on that
    // null to build a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 560);
  }

  void ShowPage(const std::filesystem::path& page) {
    // The page's own folder becomes the search path, so relative links and images in the page
    // resolve beside it.
    browser_->setSearchPaths({QString::fromStdString(page.parent_path().string())});
    browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
    // show, raise and activateWindow together bring an already open window to the front for the
    // new topic.
    show();
    raise();
    activateWindow();
  }

 private:
  QTextBrowser* browser_;
};

QPointer<HelpBrowserWindow>& TheWindow() {
  static QPointer<HelpBrowserWindow> window;
  return window;
}

// True for any topic that is not a plain file name: empty, any slash or backslash, ".." anywhere
// (so "a..b" is refused too), or an embedded null character.
bool LeavesFolder(const QString& topic) {
  return topic.isEmpty() || topic.contains(QLatin1Char('/')) || topic.contains(QLatin1Char('\\')) ||
         topic.contains(QLatin1String("..")) || topic.contains(QChar(0));
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::filesystem::path> HelpPagePath(const std::filesystem::path& helpFolder,
                                                  const QString& topic) {
  if (LeavesFolder(topic)) {
    return std::nullopt;
  }
  const QString name = topic + QStringLiteral(".html");
  const std::filesystem::path exact = helpFolder / name.toStdString();
  if (IsFile(exact)) {
    return exact;
  }
  // Pages copied from elsewhere may differ in letter case.
  std::error_code error;
  // A failed open or a failed step sets error and ends the loop quietly, giving nullopt. The first
  // case-insensitive match in directory order wins; for example, topic "Walls" finds "walls.HTML".
  for (std::filesystem::directory_iterator it(helpFolder, error), end; !error && it != end;
       it.increment(error)) {
    const QString candidate = QString::fromStdString(it->path().filename().string());
    if (candidate.compare(name, Qt::CaseInsensitive) == 0 && IsFile(it->path())) {
      return it->path();
    }
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> HelpPagePath(const std::vector<std::filesystem::path>& helpFolders,
                                                  const QString& topic) {
  for (const std::filesystem::path& folder : helpFolders) {
    // Folders are tried in the order given, and an empty list yields nullopt.
    if (std::optional<std::filesystem::path> page = HelpPagePath(folder, topic)) {
      return page;
    }
  }
  return std::nullopt;
}

bool ShowHelpTopic(const std::filesystem::path& helpFolder, const QString& topic, QWidget* parent) {
  return ShowHelpTopic(std::vector<std::filesystem::path>{helpFolder}, topic, parent);
}

bool ShowHelpTopic(const std::vector<std::filesystem::path>& helpFolders, const QString& topic,
                   QWidget* parent) {
  const std::optional<std::filesystem::path> page = HelpPagePath(helpFolders, topic);
  if (!page) {
    return false;
  }
  QPointer<HelpBrowserWindow>& window = TheWindow();
  if (!window) {
    // The parent is used only when the window is first created; later calls reuse the window
    // whatever parent they pass.
    window = new HelpBrowserWindow(parent);
  }
  window->ShowPage(*page);
  return true;
}

QWidget* HelpWindow() {
  return TheWindow().data();
}

}  // namespace plandera
