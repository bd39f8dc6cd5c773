/*
 * Runs the "Select Predrawn Figure" dialog. Every tab page gets its own column and an empty
 * picture panel, and a single grid widget with the Multiple Copies/Close row is moved into
 * whichever panel is shown. DrawCells paints the 24 cells, taking each cell's figure key and index
 * from a callback: one library for the library tabs, or the recently used list for the recent tab.
 * A left release picks a cell, and a right press resizes the figure or opens the remove/resize
 * menu. Pick writes the choice into the current figure and into the remembered tab and library,
 * then accepts.
 */
#include "app/dialogs/FigMenuForm.h"

#include <QCheckBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialogs/FigSizeForm.h"
#include "core/figures/DrawFigure.h"
#include "core/figures/FigureGrid.h"
#include "core/figures/FigureLibraryKeys.h"
#include "core/figures/MasterFigList.h"
#include "core/figures/RecentFigs.h"
#include "core/services/Prompter.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {

// `imgFig`: the 24 cells of the figures shown; presses and releases go to the dialog.
class FigureGridImage : public QWidget {
 public:
  explicit FigureGridImage(TFigMenuForm& form)
      : form_(form),
        image_(kFigureCellWidth * kFigureGridColumns + 1, kFigureCellHeight * kFigureGridRows + 1,
               QImage::Format_RGB32) {
    setObjectName(QStringLiteral("imgFig"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(image_.size());
    image_.fill(Qt::white);
  }
  QImage& image() { return image_; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }
  // Right presses act at once; left clicks are handled only on release.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::RightButton) {
      const QPoint at = event->position().toPoint();
      form_.CellRightPressed(at.x(), at.y(), event->globalPosition().toPoint());
    }
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A right press has done its work (size dialog or menu); only the left button picks here.
    if (event->button() == Qt::LeftButton) {
      const QPoint at = event->position().toPoint();
      form_.CellReleased(at.x(), at.y());
    }
  }

 private:
  TFigMenuForm& form_;
  QImage image_;
};

namespace {

constexpr int kClientWidth = 632;
constexpr int kClientHeight = 494;
constexpr int kColumnWidth = 85;
constexpr int kGridZoom = 32;
constexpr int32_t kFigureColour = 4;  // palette navy
constexpr ColorRef kNavy = 0x800000;
constexpr int kMenuOffset = 20;

const char* const kRecentEmpty = "There are no figures in Recent Figures.";

// Only an empty list gets the "no figures" sentence; otherwise the text starts with a blank line.
QString RecentText(bool empty) {
  return QString::fromLatin1(empty ? kRecentEmpty : "") + QStringLiteral("\n\r") +
         QStringLiteral("Adding figures to your plans will also add them to the Recently used Figure menu.") +
         QStringLiteral("\n\r\n\r") +
         QStringLiteral("Check the \"Lock Menu\" check box to prevent new figures being added.");
}

}  // namespace

// memory_ binds to the caller's TFigMenuMemory when one is given; otherwise to ownMemory_, so the
// remembered tab and library last only as long as this dialog.
TFigMenuForm::TFigMenuForm(TFigMenuSetup setup, QWidget* parent)
    : QDialog(parent),
      setup_(std::move(setup)),
      memory_(setup_.Memory != nullptr ? *setup_.Memory : ownMemory_) {
  setWindowTitle(QStringLiteral("Select Predrawn Figure"));
  resize(kClientWidth, kClientHeight);
  auto* layout = new QVBoxLayout(this);
  BuildMenu(layout);

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("TabbedNotebook1"));
  tabs_->setStyleSheet(QStringLiteral("QTabBar { font-family: Arial; font-weight: bold; color: navy; }"));
  layout->addWidget(tabs_);
  image_ = new FigureGridImage(*this);
  close_ = new QPushButton(QStringLiteral("&Close"));
  close_->setObjectName(QStringLiteral("CloseCMD"));
  multi_ = new QCheckBox(QStringLiteral("Multiple Copies"));
  multi_->setObjectName(QStringLiteral("cbMultiFigs"));
  bottom_ = new QWidget;
  auto* bottomRow = new QHBoxLayout(bottom_);
  bottomRow->setContentsMargins(0, 0, 0, 0);
  bottomRow->addWidget(multi_);
  bottomRow->addStretch();
  bottomRow->addWidget(close_);
  // Each tab gets a fixed-width left column (library buttons, or the recent-list controls) and a
  // picture panel with an empty vertical layout that TabChanged fills.
  for (int tab = 0; tab < kFigureTabCount; ++tab) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("pnlT%1").arg(tab));
    column->setFixedWidth(kColumnWidth);
    auto* buttons = new QVBoxLayout(column);
    buttons->setContentsMargins(0, 0, 0, 0);
    // lock_ is created only here, and the constructor dereferences it afterwards, so
    // kRecentFiguresTab must be one of the tabs 0..kFigureTabCount-1.
    if (tab == kRecentFiguresTab) {
      recent_ = new QLabel;
      recent_->setObjectName(QStringLiteral("lblRecent"));
      recent_->setWordWrap(true);
      auto* white = new QWidget;
      white->setAutoFillBackground(true);
      white->setStyleSheet(QStringLiteral("background: white;"));
      auto* whiteLayout = new QVBoxLayout(white);
      whiteLayout->setContentsMargins(2, 2, 2, 2);  // "Lock Menu" fits the narrow column
      lock_ = new QCheckBox(QStringLiteral("Lock Menu"));
      lock_->setObjectName(QStringLiteral("cbUpdateRecentFigures"));
      whiteLayout->addWidget(lock_);
      recent2_ = new QLabel;
      recent2_->setObjectName(QStringLiteral("lblRecent2"));
      recent2_->setWordWrap(true);
      buttons->addWidget(recent_);
      buttons->addWidget(white);
      buttons->addWidget(recent2_);
    } else {
      // Buttons belong to the tab named in their entry. The key goes into both the object name
      // "Library<key>", which LibraryButton searches for, and the "Tag" property.
      for (const TFigureLibraryButton& info : FigureLibraryButtons()) {
        if (info.Tab != tab) {
          continue;
        }
        auto* button = new QPushButton(QString::fromLatin1(info.Caption));
        button->setObjectName(QStringLiteral("Library%1").arg(info.Key));
        button->setProperty("Tag", info.Key);
        connect(button, &QPushButton::clicked, this, [this, key = info.Key] { ShowLibrary(key); });
        buttons->addWidget(button);
      }
    }
    buttons->addStretch();
    row->addWidget(column);
    auto* picture = new QWidget;
    // Four panel names and four pictures_ slots mean kFigureTabCount cannot exceed 4 without
    // overrunning these arrays.
    static const char* const kPanels[] = {"pnlFurniture", "pnlSymbol", "pnlWindows", "pnlFavorites"};
    picture->setObjectName(QString::fromLatin1(kPanels[tab]));
    new QVBoxLayout(picture);
    pictures_[static_cast<size_t>(tab)] = picture;
    row->addWidget(picture, 1);
    tabs_->addTab(page, QString::fromLatin1(FigureTabCaption(tab)));
  }
  // Close stores the library remembered at opening, so closing without a pick leaves LastLibrary
  // as it was.
  connect(close_, &QPushButton::clicked, this, [this] {
    memory_.LastLibrary = openedLibrary_;
    reject();
  });
  lock_->setChecked(setup_.LockMenu);
  // Each toggle is saved immediately through SaveLockMenu, not when the dialog closes.
  connect(lock_, &QCheckBox::toggled, this, [this](bool on) {
    if (setup_.SaveLockMenu) {
      setup_.SaveLockMenu(on);
    }
  });
  favorite_ = new QMenu(this);
  favorite_->setObjectName(QStringLiteral("mnuFavorite"));
  favorite_->addAction(QStringLiteral("&Resize Figure"), this, &TFigMenuForm::ResizeFavorite);
  favorite_->addAction(QStringLiteral("Remove Figure from Recently Used List"), this,
                       &TFigMenuForm::RemoveFavorite);
  // This action has no slot, so choosing it only dismisses the menu.
  favorite_->addAction(QStringLiteral("&Close This Menu"));

  // Each opening starts the first three tabs at their first library and shows the last tab used.
  openedLibrary_ = memory_.LastLibrary;
  multi_->setChecked(false);
  connect(tabs_, &QTabWidget::currentChanged, this, &TFigMenuForm::TabChanged);
  // The recent tab wins if the last pick came from it; otherwise LastTab is clamped, so a
  // remembered 7 with 4 tabs opens tab 3.
  const int tab =
      memory_.LastWasRecent ? kRecentFiguresTab : std::clamp(memory_.LastTab, 0, kFigureTabCount - 1);
  // The last library is restored only when it belongs to the tab being opened; the other tabs keep
  // the defaults in tabLibrary_.
  if (!memory_.LastWasRecent && TabOfLibrary(memory_.LastLibrary) == tab) {
    tabLibrary_[static_cast<size_t>(tab)] = memory_.LastLibrary;
  }
  // With tab_ at -1, TabChanged saves nothing for a previous tab. Blocking signals stops
  // setCurrentIndex from calling TabChanged early, and the explicit call makes it run even when
  // the index was already 0, where currentChanged would not fire.
  tab_ = -1;
  tabs_->blockSignals(true);
  tabs_->setCurrentIndex(tab);
  tabs_->blockSignals(false);
  TabChanged(tab);
}

void TFigMenuForm::BuildMenu(QVBoxLayout* layout) {
  auto* bar = new QMenuBar(this);
  QMenu* hints = bar->addMenu(QStringLiteral("H&elpful Hints"));
  const auto topic = [this, hints](const QString& caption, int context) {
    hints->addAction(caption, this, [this, context] {
      if (setup_.ShowHelp) {
        setup_.ShowHelp(context);
      }
    });
  };
  topic(QStringLiteral("&Pre-drawn Figure Overview"), 230);
  topic(QStringLiteral("&How to Rotate Figures"), 1090);
  topic(QStringLiteral("How to &Resize Figures"), 1080);
  topic(QStringLiteral("&Recently Used Figures"), 1370);
  topic(QStringLiteral("Help &Contents"), 0);
  layout->setMenuBar(bar);
}

bool TFigMenuForm::multipleCopies() const {
  return multi_->isChecked();
}

const QImage& TFigMenuForm::gridImage() const {
  return image_->image();
}

QPushButton* TFigMenuForm::LibraryButton(int32_t key) const {
  return findChild<QPushButton*>(QStringLiteral("Library%1").arg(key));
}

void TFigMenuForm::ShowTab(int tab) {
  tabs_->setCurrentIndex(tab);
}

void TFigMenuForm::TabChanged(int tab) {
  // The leaving tab remembers its shown library only for library tabs (indices below
  // kRecentFiguresTab, which must fit the 3 entries of tabLibrary_), and only while a library
  // rather than the recent list was shown.
  if (tab_ >= 0 && tab_ < kRecentFiguresTab && !shownRecent_) {
    tabLibrary_[static_cast<size_t>(tab_)] = shown_;
  }
  tab_ = tab;
  // The shared image, Close button and check box move to the tab shown.
  auto* panel = static_cast<QVBoxLayout*>(pictures_[static_cast<size_t>(tab)]->layout());
  // Adding the shared widgets to the new panel's layout moves them there from the previous page.
  panel->addWidget(image_);
  panel->addWidget(bottom_);
  bottom_->show();
  multi_->show();
  close_->show();
  image_->show();
  if (tab == kRecentFiguresTab) {
    DrawRecent();
  } else {
    ShowLibrary(tabLibrary_[static_cast<size_t>(tab)]);
  }
}

void TFigMenuForm::ShowLibrary(int32_t key) {
  shown_ = key;
  shownRecent_ = false;
  DrawLibrary();
  ColourButtons();
}

void TFigMenuForm::ColourButtons() {
  for (const TFigureLibraryButton& info : FigureLibraryButtons()) {
    if (QPushButton* button = LibraryButton(info.Key)) {
      // The library shown is red and the rest navy; while the recent list is shown, all of them
      // are navy.
      const bool shown = !shownRecent_ && info.Key == shown_;
      button->setStyleSheet(shown ? QStringLiteral("QPushButton { font-family: Arial; color: red; }")
                                  : QStringLiteral("QPushButton { font-family: Arial; color: navy; }"));
    }
  }
}

void TFigMenuForm::DrawCells(const std::function<void(int cell, int32_t& key, int32_t& index)>& figureOf,
                             int count) {
  QImage& image = image_->image();
  image.fill(Qt::white);
  {
    QPainterSurface surface(image);
    // The plan's context is copied, then given a fixed grid zoom, zero origin, no selection and no
    // hooks, so the plan view's state does not change how the cells draw.
    TRenderContext ctx = setup_.Render;
    ctx.Figures = setup_.Figures;
    ctx.Zoom = kGridZoom;
    ctx.RequestedZoom = kGridZoom;
    ctx.ViewOrigin = PixelPoint{};
    ctx.Printing = false;
    ctx.Selection = nullptr;
    ctx.Hooks = TRenderHooks{};
    if (ctx.Drawers == nullptr) {
      ctx.Drawers = &PlanAndFigureDrawers();
    }
    SurfaceFont caption;
    caption.name = "Arial";
    caption.height = 11;  // 8 points
    caption.color = kNavy;
    // All 24 outlines are drawn even when fewer figures follow, for example for a short recent
    // list.
    for (int i = 0; i < kFigureGridCells; ++i) {
      const TFigureCell cell = FigureCellRect(i);
      surface.SetPen(SurfacePen{kNavy, 1, psSolid, pmCopy});
      surface.SetBrushColor(kWhite);
      surface.SetBrushStyle(bsSolid);
      surface.Rectangle(cell.Left, cell.Top, cell.Right, cell.Bottom);
    }
    // Only the first min(count, 24) cells get a figure, so a longer recent list is cut at 24.
    for (int i = 0; i < std::min(count, kFigureGridCells); ++i) {
      int32_t key = 0;
      int32_t index = 0;
      figureOf(i, key, index);
      const TFigureCell cell = FigureCellRect(i);
      TFigureDrawing figure;
      figure.Key = key;
      figure.Index = index;
      figure.Point = PixelPoint{cell.CentreX(), cell.CentreY()};
      figure.Colour = kFigureColour;
      DrawFigure(surface, ctx, figure);
      const std::string name =
          setup_.Figures != nullptr ? setup_.Figures->FigureName(key, index) : std::string();
      // A figure with no name is drawn without a caption.
      if (name.empty()) {
        continue;
      }
      surface.SetFont(caption);
      surface.SetBackgroundMode(bkTransparent);
      surface.SetTextColor(kNavy);
      // The name is split into at most two lines using the surface's text widths. Each line is
      // centred on the cell: the first at the cell's top plus 1, the second one text height lower.
      const auto [first, second] =
          SplitFigureCaption(name, [&surface](const std::string& text) { return surface.TextWidth(text); });
      const int lineHeight = surface.TextHeight(name);
      surface.TextOut(cell.CentreX() - surface.TextWidth(first) / 2, cell.Top + 1, first);
      if (!second.empty()) {
        surface.TextOut(cell.CentreX() - surface.TextWidth(second) / 2, cell.Top + lineHeight, second);
      }
    }
  }
  image_->update();
}

void TFigMenuForm::DrawLibrary() {
  DrawCells(
      [this](int cell, int32_t& key, int32_t& index) {
        // In a library, cell i shows figure index i of the shown library, for all 24 cells.
        key = shown_;
        index = cell;
      },
      kFigureGridCells);
}

void TFigMenuForm::DrawRecent() {
  shownRecent_ = true;
  ColourButtons();
  const int count = setup_.Recent != nullptr ? setup_.Recent->Count() : 0;
  recent_->setText(RecentText(count == 0));
  recent2_->setText(QStringLiteral("Right click on a figure to remove it from this menu or to resize it."));
  DrawCells(
      [this](int cell, int32_t& key, int32_t& index) {
        // DrawRecent passes a count of 0 when Recent is null, so this callback only runs with a
        // list. A missing entry leaves key 0 and index 0.
        if (const std::optional<TRecentFig> entry = setup_.Recent->Entry(cell)) {
          key = entry->Key;
          index = entry->Index;
        }
      },
      count);
}

// Any hit resets the current figure's turn and scales before the pick or resize, so the size
// factors start from that reset.
std::optional<int> TFigMenuForm::HitCell(int x, int y) {
  const std::optional<int> cell = FigureCellAt(x, y);
  if (cell && setup_.Current != nullptr) {
    setup_.Current->ResetTurnAndScales();
  }
  return cell;
}

void TFigMenuForm::Pick(int32_t key, int32_t index, bool fromRecent) {
  if (setup_.Current != nullptr) {
    setup_.Current->Key = key;
    setup_.Current->Index = index;
    setup_.Current->MultipleCopies = multipleCopies();
  }
  memory_.LastWasRecent = fromRecent;
  // LastLibrary changes only for library picks; LastTab always records the tab the pick came from.
  if (!fromRecent) {
    memory_.LastLibrary = key;
  }
  memory_.LastTab = tab_;
  accept();
}

void TFigMenuForm::CellReleased(int x, int y) {
  const std::optional<int> cell = HitCell(x, y);
  if (!cell) {
    return;
  }
  // On the recent tab, a cell past the end of the list does nothing.
  if (shownRecent_) {
    const std::optional<TRecentFig> entry =
        setup_.Recent != nullptr ? setup_.Recent->Entry(*cell) : std::nullopt;
    if (entry) {
      Pick(entry->Key, entry->Index, true);
    }
    return;
  }
  Pick(shown_, *cell, false);
}

// Returns false when there is no stored size, no current figure, or the size dialog was cancelled.
// Otherwise the factors multiply the scales; for example, (2, 0.5) on scales of 1 gives 2 and 0.5,
// and then the figure is picked.
bool TFigMenuForm::ResizeAndPick(int32_t key, int32_t index, bool fromRecent) {
  const std::optional<TFigSize> size =
      setup_.Figures != nullptr ? setup_.Figures->FigureSize(key, index) : std::nullopt;
  if (!size || setup_.Current == nullptr) {
    return false;
  }
  const QString name = QString::fromStdString(setup_.Figures->FigureName(key, index));
  std::optional<std::pair<double, double>> factors;
  if (setup_.AskSize) {
    factors = setup_.AskSize(name, size->Width, size->Height);
  } else {
    TFigSizeSetup sizing;
    sizing.Name = name;
    sizing.Width = size->Width;
    sizing.Height = size->Height;
    sizing.Metric = setup_.Metric;
    sizing.UnitsPerInch = setup_.UnitsPerInch;
    sizing.Prompts = setup_.Prompts;
    TFigSizeForm form(sizing, this);
    if (form.exec() == QDialog::Accepted) {
      factors = form.factors();
    }
  }
  if (!factors) {
    return false;
  }
  setup_.Current->ScaleX = static_cast<float>(setup_.Current->ScaleX * factors->first);
  setup_.Current->ScaleY = static_cast<float>(setup_.Current->ScaleY * factors->second);
  Pick(key, index, fromRecent);
  return true;
}

void TFigMenuForm::CellRightPressed(int x, int y, QPoint globalAt) {
  const std::optional<int> cell = HitCell(x, y);
  if (!cell) {
    return;
  }
  if (shownRecent_) {
    if (setup_.Recent == nullptr || !setup_.Recent->Entry(*cell)) {
      return;
    }
    // The cell under the pointer is remembered for the menu's Resize and Remove actions, which run
    // after the menu closes.
    favoriteLine_ = *cell;
    // The menu opens 20 pixels right of and below the pointer.
    favorite_->popup(globalAt + QPoint(kMenuOffset, kMenuOffset));
    return;
  }
  ResizeAndPick(shown_, *cell, false);
}

void TFigMenuForm::ResizeFavorite() {
  if (setup_.Recent == nullptr) {
    return;
  }
  if (const std::optional<TRecentFig> entry = setup_.Recent->Entry(favoriteLine_)) {
    ResizeAndPick(entry->Key, entry->Index, true);
  }
}

void TFigMenuForm::RemoveFavorite() {
  if (setup_.Recent == nullptr) {
    return;
  }
  const std::optional<TRecentFig> entry = setup_.Recent->Entry(favoriteLine_);
  if (!entry) {
    return;
  }
  std::string name = setup_.Figures != nullptr ? setup_.Figures->FigureName(entry->Key, entry->Index) : "";
  // An empty name or a single space is shown as "Selected Figure" in the question.
  if (name.empty() || name == " ") {
    name = "Selected Figure";
  }
  // Without a Prompter the figure is removed without asking.
  if (setup_.Prompts != nullptr &&
      setup_.Prompts->Ask("Remove " + name, "Remove " + name + " from the Favorite Figure Menu?",
                          Buttons::YesNo) != Answer::Yes) {
    return;
  }
  setup_.Recent->Remove(favoriteLine_);
  // The line is cleared so later menu actions find no entry, and the grid is redrawn from the
  // shortened list.
  favoriteLine_ = -1;
  DrawRecent();
}

void TFigMenuForm::keyPressEvent(QKeyEvent* event) {
  // Escape rejects directly, without storing openedLibrary_ as Close does.
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace plandera
