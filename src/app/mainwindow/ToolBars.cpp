// The tool bars of TMainForm: the top tool bar with the file, buffer, undo and print buttons, and
// the drawing-tool bar with its twenty buttons (buttons of tools not built yet are disabled).
#include <QIcon>
#include <QMouseEvent>
#include <map>
#include <QGridLayout>
#include <QToolBar>
#include <QToolButton>

#include "app/MainForm.h"
#include "app/panels/AlterationBar.h"
#include "core/tools/ToolButtons.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped in this file-scope function;
// BuildToolBars calls it first so the ":/icons" paths resolve.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace plandera {

namespace {

// A name maps to a compiled-in SVG, e.g. "NewCMD" gives ":/icons/NewCMD.svg".
QIcon Glyph(const QString& name) { return QIcon(QStringLiteral(":/icons/%1.svg").arg(name)); }

// A right press on a drawing-tool button asks for the button's help page instead of pressing it.
class RightPressHelp : public QObject {
 public:
  RightPressHelp(QObject* parent, std::function<void(const QString&)> show) : QObject(parent), show_(std::move(show)) {}
  // Watching the same button a second time replaces its topic in the map.
  void Watch(QWidget* button, const QString& topic) {
    topics_[button] = topic;
    button->installEventFilter(this);
  }

 protected:
  // Only right presses on watched buttons are swallowed (true is returned), so the button is not
  // pressed; every other event goes on to the base filter.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      if (auto it = topics_.find(watched); it != topics_.end()) {
        show_(it->second);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(const QString&)> show_;
  std::map<QObject*, QString> topics_;
};

}  // namespace

void TMainForm::BuildToolBars() {
  InitIconResources();
  topBar_ = new QToolBar(QStringLiteral("Top Tool Bar"), this);
  topBar_->setObjectName(QStringLiteral("Topbar"));
  topBar_->setMovable(false);
  topBar_->setIconSize(QSize(24, 24));
  topBar_->setStyleSheet(QStringLiteral("QToolBar { background: #f0fbff; }"));
  addToolBar(Qt::TopToolBarArea, topBar_);
  struct Button {
    const char* name;
    const char* hint;
    std::function<void()> handler;
  };
  // Each name is used as the action's object name, its glyph name and its key in actions_, so it
  // must match the icon file and any lookup by name.
  const std::vector<Button> buttons = {
      {"NewCMD", "Start new plan", [this] { NewClick(); }},
      {"OpenCMD", "Open existing plan", [this] { OpenClick(); }},
      {"SaveCMD", "Save plan", [this] { SaveClick(); }},
      {"CutCMD", "Cut Selected to Buffer", [this] { CutCMDClick(); }},
      {"CopyToBufferCMD", "Copy Selected to Buffer", [this] { CopyToBufferCMDClick(); }},
      {"PasteCMD", "Paste from Buffer", [this] { PasteFromBuffer1Click(); }},
      {"UndoCMD", "Undo last drawing element", [this] { UndoClick(); }},
      {"RedoCMD", "Redo last undone element", [this] { RedoClick(); }},
      {"MagnifyCMD", "Magnify area", [this] { MagnifyAreaClick(); }},
      {"PrintCMD", "Print plan", [this] { PrintCMDClick(); }},
      {"WallAlterCMD", "Change Wall Settings", [this] { WallAlterClick(); }},
      {"CloseCMD", "Exit program", [this] { close(); }},
  };
  // A null handler would disable the action and record its name in pending_; every action, enabled
  // or not, goes into actions_.
  for (const Button& b : buttons) {
    const QString name = QString::fromLatin1(b.name);
    QAction* item = topBar_->addAction(Glyph(name), QString::fromLatin1(b.hint));
    item->setObjectName(name);
    item->setToolTip(QString::fromLatin1(b.hint));
    actions_[name] = item;
    if (b.handler) {
      connect(item, &QAction::triggered, this, [h = b.handler] { h(); });
    } else {
      item->setEnabled(false);
      pending_.insert(name);
    }
  }

  // The alteration bar follows CloseCMD; it stays in its disabled state until something is
  // selected (the selection and its alterations are separate commands).
  alterBar_ = new AlterationBar(topBar_);
  // The bar takes the moving-routine setting before it is shown and starts with nothing selected.
  alterBar_->SetNewMovingRoutine(state_->settings.General.UseNewMovingRoutine);
  alterBar_->SetSelectionState(false, false);
  topBar_->addWidget(alterBar_);
  connect(alterBar_, &AlterationBar::helpRequested, this, [this](const QString& topic) { ShowHelp(topic); });
  connect(alterBar_, &AlterationBar::buttonClicked, this, &TMainForm::AlterButtonsClick);
  // Refused clicks reach the same handler, which tells the user why.
  connect(alterBar_, &AlterationBar::refusedClick, this, &TMainForm::AlterButtonsClick);  // says why

  // Two columns of ten: the keyboard walks the left column top to bottom, then the right one.
  auto* grid = new QGridLayout(toolBar_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(1);
  auto* help = new RightPressHelp(this, [this](const QString& topic) { ShowHelp(topic); });
  auto addButton = [this, grid](QAction* item, int row, int column) {
    auto* button = new QToolButton(toolBar_);
    button->setDefaultAction(item);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    grid->addWidget(button, row, column);
    return button;
  };
  // Button i goes to row i % 10, column i / 10; e.g. i = 13 lands in row 3, column 1.
  for (int i = 0; i < kToolButtonCount; ++i) {
    const TToolButtonInfo& info = ToolButtonInfo(static_cast<TToolButton>(i));
    const QString name = QString::fromLatin1(info.name);
    // chopped(3) drops the last three characters, so a name "XyzCMD" shows as "Xyz".
    auto* item = new QAction(Glyph(name), name.chopped(3), this);
    item->setToolTip(QString::fromUtf8(info.hint));
    QToolButton* button = addButton(item, i % 10, i / 10);
    if (info.helpTopic != nullptr) {
      help->Watch(button, QString::fromUtf8(info.helpTopic));
    }
    item->setObjectName(name);
    // The actions are checkable, but nothing here puts them in an exclusive group.
    item->setCheckable(true);
    actions_[name] = item;
    // Buttons whose tool the engine lacks are disabled and listed in pending_.
    if (EngineHasToolOfButton(*state_->engine, i)) {
      connect(item, &QAction::triggered, this, [this, i] {
        // With no plan loaded the click changes no tool.
        if (!state_->planLoaded()) {
          return;
        }
        EngineToolButton(*state_->engine, i);
        ShowPrompt(EnginePrompt(*state_->engine));
        EnableCommands();
      });
    } else {
      item->setEnabled(false);
      pending_.insert(name);
    }
  }
  auto* redraw = new QAction(Glyph(QStringLiteral("RedrawCMD")), QStringLiteral("Redraw"), this);
  auto* redrawButton = new QToolButton(toolBar_);
  redrawButton->setDefaultAction(redraw);
  redrawButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  redrawButton->setIconSize(QSize(20, 20));
  redrawButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Redraw sits in row 10, below the ten rows of tool buttons, and spans both columns.
  grid->addWidget(redrawButton, 10, 0, 1, 2);
  redraw->setObjectName(QStringLiteral("RedrawCMD"));
  redraw->setToolTip(QStringLiteral("Redraw plan"));
  actions_[QStringLiteral("RedrawCMD")] = redraw;
  connect(redraw, &QAction::triggered, this, [this] { RedrawClick(); });
}

}  // namespace plandera
