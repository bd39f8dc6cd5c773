#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <optional>

#include "core/figures/CurrentFigure.h"
#include "core/render/RenderContext.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace plandera {

class Prompter;
class TMasterFigList;
class TRecentFigs;
class FigureGridImage;

// What the figure dialog remembers between openings while the program runs: the last used tab
// and the library last picked from (or the recently used list).
struct TFigMenuMemory {
  int LastTab = 0;
  int32_t LastLibrary = 1;
  bool LastWasRecent = false;
};

// What the figure dialog works on. Everything but the figures and the current figure may be
// missing.
struct TFigMenuSetup {
  const TMasterFigList* Figures = nullptr;
  TCurrentFigure* Current = nullptr;
  TRecentFigs* Recent = nullptr;
  TFigMenuMemory* Memory = nullptr;
  // The plan window's drawing context: mode, units and the metric figure setting are taken from it.
  TRenderContext Render;
  bool Metric = false;
  int UnitsPerInch = 32;
  Prompter* Prompts = nullptr;
  // [GENERAL PREFERENCES] "Update Recent Figures" ("Lock Menu"), and saving a change of it at once.
  bool LockMenu = false;
  std::function<void(bool)> SaveLockMenu;
  // Opens a help topic by context number (0: the contents).
  std::function<void(int)> ShowHelp;
  // The size dialog for a figure: its name and stored size → factors, or nothing when cancelled.
  // Without one the dialog opens TFigSizeForm itself.
  std::function<std::optional<std::pair<double, double>>(const QString& name, int32_t width, int32_t height)>
      AskSize;
};

// `TFigMenuForm` "Select Predrawn Figure": picks the figure the figure tool places, from the 24
// cells of one library at a time or from the recently used figures. A release over a cell picks
// it and closes with OK; a right press opens the size dialog (or, on the recently used tab, the
// menu to resize or remove the figure). On OK the current figure holds key and index, turn 0 and
// the scales chosen; multipleCopies() says whether the tool should stay for more.
class TFigMenuForm : public QDialog {
  Q_OBJECT

 public:
  explicit TFigMenuForm(TFigMenuSetup setup, QWidget* parent = nullptr);

  bool multipleCopies() const;
  // The library shown (the recently used list: 0).
  int32_t shownLibrary() const { return shownRecent_ ? 0 : shown_; }

  // The cell under a point of the grid (tests and mouse): press, release, right press.
  void CellReleased(int x, int y);
  void CellRightPressed(int x, int y, QPoint globalAt);
  void ShowLibrary(int32_t key);
  void ShowTab(int tab);

  QTabWidget* TabbedNotebook1() const { return tabs_; }
  QPushButton* CloseCMD() const { return close_; }
  QCheckBox* cbMultiFigs() const { return multi_; }
  QCheckBox* cbUpdateRecentFigures() const { return lock_; }
  QLabel* lblRecent() const { return recent_; }
  QLabel* lblRecent2() const { return recent2_; }
  QPushButton* LibraryButton(int32_t key) const;
  const QImage& gridImage() const;
  QMenu* mnuFavorite() const { return favorite_; }
  // The recently used line the pop-up menu works on (tests).
  void SetFavoriteLine(int line) { favoriteLine_ = line; }
  void ResizeFavorite();
  void RemoveFavorite();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenu(QVBoxLayout* layout);
  void TabChanged(int tab);
  void DrawLibrary();
  void DrawRecent();
  void DrawCells(const std::function<void(int cell, int32_t& key, int32_t& index)>& figureOf, int count);
  void Pick(int32_t key, int32_t index, bool fromRecent);
  bool ResizeAndPick(int32_t key, int32_t index, bool fromRecent);
  void ColourButtons();
  std::optional<int> HitCell(int x, int y);

  TFigMenuSetup setup_;
  TFigMenuMemory ownMemory_;
  TFigMenuMemory& memory_;
  int32_t openedLibrary_ = 1;
  std::array<int32_t, 3> tabLibrary_{1, 9, 18};
  int32_t shown_ = 1;
  bool shownRecent_ = false;
  int tab_ = 0;
  int favoriteLine_ = -1;
  QTabWidget* tabs_ = nullptr;
  std::array<QWidget*, 4> pictures_{};
  FigureGridImage* image_ = nullptr;
  QWidget* bottom_ = nullptr;  // "Multiple Copies" and Close, under the grid
  QPushButton* close_ = nullptr;
  QCheckBox* multi_ = nullptr;
  QCheckBox* lock_ = nullptr;
  QLabel* recent_ = nullptr;
  QLabel* recent2_ = nullptr;
  QMenu* favorite_ = nullptr;
};

}  // namespace plandera
