/*
 * Floating tool window that lists a plan's layers and edits them. Each layer is a row of an Active
 * radio, a Visible check and a name label, with a Tasks menu above. SetPlan stores the plan and
 * selection pointers, and Rebuild recreates every row from plan_->Layers(). Each edit first
 * changes the layer table, then rebuilds and emits RedrawRequested; Rebuild itself emits
 * LayersChanged. Menu actions run only while both plan and selection are set, and their captions
 * are refreshed whenever the menu opens. Right-clicks and Ctrl+clicks on names arrive through the
 * event filter.
 */
#include "app/dialogs/LayerForm.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/model/Windows1252.h"

namespace plandera {
namespace {

// Layer names are stored as Windows-1252 bytes and are decoded before being shown.
QString Shown(const std::string& bytes) {
  return QString::fromStdString(DecodeWindows1252(bytes));
}

// Active takes precedence: an active layer is red even when hidden; otherwise visible layers are
// black and hidden ones grey.
QString NameStyle(const TDataObj& layer) {
  const char* colour = layer.Active ? "red" : (layer.Visible ? "black" : "grey");
  return QStringLiteral("QLabel { font-weight: bold; color: %1; }").arg(QLatin1String(colour));
}

}  // namespace

TLayerForm::TLayerForm(Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), prompter_(prompter) {
  setObjectName(QStringLiteral("LayerForm"));
  setWindowTitle(QStringLiteral("Layers"));
  auto* layout = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  tasks_ = menuBar->addMenu(QStringLiteral("&Tasks"));
  layout->setMenuBar(menuBar);
  grid_ = new QGridLayout;
  layout->addLayout(grid_);
  layout->addStretch(1);
  // The menu is built before Rebuild because Rebuild calls UpdateTasksMenu, which looks actions up
  // by object name.
  BuildTasksMenu();
  Rebuild();
}

void TLayerForm::SetPlan(TRecs* plan, TSelectedNumList* selection) {
  plan_ = plan;
  selection_ = selection;
  Rebuild();
}

void TLayerForm::BuildTasksMenu() {
  // Each action checks plan_ and selection_ when triggered, not when built, so one menu serves
  // every later SetPlan. Actions given an empty caption get their text from UpdateTasksMenu.
  auto add = [this](const char* name, const QString& caption, auto&& run) {
    QAction* action = tasks_->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [this, run] {
      if (plan_ != nullptr && selection_ != nullptr) {
        run();
      }
    });
    return action;
  };
  // Hide is not wrapped by add and is skipped when UpdateTasksMenu disables actions, so it works
  // without a plan.
  QAction* hide = tasks_->addAction(QStringLiteral("&Hide Layer Dialog"));
  hide->setObjectName(QStringLiteral("HideLayerDialog1"));
  connect(hide, &QAction::triggered, this, [this] {
    this->hide();
    emit HideRequested();
  });
  add("AddaLayer1", QStringLiteral("&Add a Layer"),
      [this] { AddLayer(*plan_, prompter_, *this, makeNewLayersActive_); });
  add("MoveSelectedElementstoActiveLayer1", QString(),
      [this] { MoveSelectedToActiveLayer(*plan_, *selection_, prompter_, *this); });
  add("RenameActiveLayer1", QString(), [this] { RenameActiveLayer(*plan_, prompter_, *this); });
  add("DeleteActiveLayerandAllItsElements1", QString(),
      [this] { DeleteActiveLayer(*plan_, *selection_, prompter_, *this); });
  add("SelectAllElementsinActiveLayer1", QString(),
      [this] { SelectAllInActiveLayer(*plan_, *selection_, *this); });
  add("MakeAllLayersVisible1", QStringLiteral("Make All Layers &Visible"),
      [this] { MakeAllLayersVisible(*plan_, *this); });
  add("MakeAllNonActiveLayersInvisible1", QStringLiteral("Make All Non-Active Layers &Invisible"),
      [this] { MakeAllNonActiveLayersInvisible(*plan_, *this); });
  connect(tasks_, &QMenu::aboutToShow, this, &TLayerForm::UpdateTasksMenu);
  UpdateTasksMenu();
}

void TLayerForm::UpdateTasksMenu() {
  // With no plan, captions are made from this empty layer table.
  static const TLayerObj kNoLayers;
  const LayerMenuCaptions captions = MakeLayerMenuCaptions(plan_ != nullptr ? plan_->Layers() : kNoLayers);
  auto set = [this](const char* name, const std::string& caption) {
    if (auto* action = tasks_->findChild<QAction*>(QLatin1String(name))) {
      action->setText(QString::fromStdString(caption));
    }
  };
  set("MoveSelectedElementstoActiveLayer1", captions.moveSelected);
  set("RenameActiveLayer1", captions.renameActive);
  set("DeleteActiveLayerandAllItsElements1", captions.deleteActive);
  set("SelectAllElementsinActiveLayer1", captions.selectAll);
  // Every action except Hide is disabled while there is no plan.
  for (QAction* action : tasks_->actions()) {
    if (action->objectName() != QStringLiteral("HideLayerDialog1")) {
      action->setEnabled(plan_ != nullptr);
    }
  }
}

void TLayerForm::ClearRows() {
  // A row may be rebuilt from inside one of its own handlers (a click, a
  // rename on the name), so its widgets go later, not now.
  rows_.clear();
  // Taking item 0 repeatedly empties the whole grid, header labels included. Only name labels had
  // the filter installed, but removing it is harmless for other widgets.
  while (QLayoutItem* item = grid_->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->removeEventFilter(this);
      widget->deleteLater();
    }
    delete item;
  }
}

void TLayerForm::Rebuild() {
  ClearRows();
  setWindowTitle(plan_ != nullptr ? QString::fromStdString(LayerDialogCaption(plan_->FileName))
                                  : QStringLiteral("Layers"));
  // Row 0 holds the headers, so layer i sits in grid row i + 1.
  grid_->addWidget(new QLabel(QStringLiteral("Active"), this), 0, 0);
  grid_->addWidget(new QLabel(QStringLiteral("Visible"), this), 0, 1);
  // Without a plan only the headers remain, and LayersChanged is still emitted.
  if (plan_ == nullptr) {
    emit LayersChanged();
    return;
  }
  const TLayerObj& layers = plan_->Layers();
  for (int i = 0; i < layers.Count(); ++i) {
    const TDataObj& layer = layers.At(i);
    Row row;
    row.radio = new QRadioButton(this);
    // The radios share a parent, so Qt would otherwise make them mutually exclusive. Their checked
    // state comes only from layer.Active, and each rebuild resets it.
    row.radio->setAutoExclusive(false);
    row.radio->setChecked(layer.Active);
    row.check = new QCheckBox(this);
    row.check->setChecked(layer.Visible);
    row.name = new QLabel(Shown(layer.Name), this);
    row.name->setStyleSheet(NameStyle(layer));
    row.name->installEventFilter(this);
    grid_->addWidget(row.radio, i + 1, 0);
    grid_->addWidget(row.check, i + 1, 1);
    grid_->addWidget(row.name, i + 1, 2);
    // clicked, not toggled: setting the boxes from the table is not a click.
    connect(row.radio, &QRadioButton::clicked, this, [this, i] { ActivateRow(i); });
    // The row index is captured by value; Rebuild replaces these widgets and connections before
    // the index could go stale.
    connect(row.check, &QCheckBox::clicked, this, [this, i] { ToggleRow(i); });
    rows_.push_back(row);
  }
  // The name column takes the spare width.
  grid_->setColumnStretch(2, 1);
  UpdateTasksMenu();
  emit LayersChanged();
}

void TLayerForm::ActivateRow(int row) {
  plan_->Layers().ActivateAndShow(row);
  Rebuild();
  emit RedrawRequested();
}

void TLayerForm::ToggleRow(int row) {
  TDataObj& layer = plan_->Layers().At(row);
  // Visibility is flipped in the plan's layer table itself, and the rebuild then shows the new
  // state.
  layer.Visible = !layer.Visible;
  Rebuild();
  emit RedrawRequested();
}

// The geometry is Base64-encoded so the placement can be stored as text; RestorePlacement decodes
// the same form.
std::string TLayerForm::Placement() const {
  return saveGeometry().toBase64().toStdString();
}

void TLayerForm::RestorePlacement(const std::string& placement) {
  restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(placement)));
}

// Linear search over current rows; -1 for any object that is not a current row's name label.
int TLayerForm::RowOfLabel(const QObject* label) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].name == label) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Only mouse presses on a current name label are handled, and only while a plan is set. A right
// press renames; Ctrl plus a left press solos the layer. Any other press passes through to default
// handling.
bool TLayerForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress || plan_ == nullptr) {
    return QWidget::eventFilter(watched, event);
  }
  const int row = RowOfLabel(watched);
  if (row < 0) {
    return QWidget::eventFilter(watched, event);
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() == Qt::RightButton) {
    RenameLayerFromDialog(*plan_, row, prompter_, *this);
    // Returning true consumes the press so the label does not also handle it.
    return true;
  }
  if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ControlModifier)) {
    plan_->Layers().Solo(row);
    Rebuild();
    emit RedrawRequested();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace plandera
