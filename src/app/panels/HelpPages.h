#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

namespace plandera {

// The page of a help topic: helpFolder / (topic + ".html"), or a file of that
// name in another letter case, when it exists. Topics that could leave the
// folder (empty, with "/", "\" or "..") have no page.
std::optional<std::filesystem::path> HelpPagePath(const std::filesystem::path& helpFolder,
                                                  const QString& topic);

// Shows the page of a topic in the program's one help window (caption
// "Plandera Help"), creating it on first use; false, with nothing shown, when
// the topic has no page.
bool ShowHelpTopic(const std::filesystem::path& helpFolder, const QString& topic, QWidget* parent);

// The same for a topic looked up in several folders in turn (the user's pages before the shipped
// ones): the first folder with a page of the topic shows it.
std::optional<std::filesystem::path> HelpPagePath(const std::vector<std::filesystem::path>& helpFolders,
                                                  const QString& topic);
bool ShowHelpTopic(const std::vector<std::filesystem::path>& helpFolders, const QString& topic,
                   QWidget* parent);

// The help window when one is open, else nullptr.
QWidget* HelpWindow();

}  // namespace plandera
