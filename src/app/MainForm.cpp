#include "app/MainForm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QToolBar>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/mainwindow/LeavingQuestions.h"
#include "app/mainwindow/PlanImage.h"
#include "app/view/ImageScrollBox.h"
#include "app/view/RulerWidget.h"
#include "app/view/ViewNavigation.h"
#include "app/view/ZoomBoxPanel.h"
#include "core/render/DrawPlan.h"

namespace plandera {

namespace {

constexpr const char* kNoPlanPrompt = "No plan loaded.   Start a new plan or load an existing plan";

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TMainForm::TMainForm(Prompter& prompter, AppFolders folders, QWidget* parent)
    : QMainWindow(parent),
      state_(std::make_unique<AppState>(prompter, std::move(folders))),
      commands_(state_->plans, *this, prompter) {
  setObjectName(QStringLiteral("MainForm"));
  AppState& s = *state_;
  s.firstRun = !std::filesystem::exists(s.RecentFilesPath());
  s.settingsFile.ClearReadOnly();
  s.settingsFile.ReadAll(s.settings);
  s.ApplySettings();
  s.view = NewViewState(s.units);
  s.files.SetLastPlanFolder(s.settings.Directories.OpenFile);
  s.files.SetLastSaveFolder(s.settings.Directories.SaveFile);
  s.recent.Load(s.RecentFilesPath());
  if (s.firstRun) {
    s.settings.General.LastPlanName = (s.folders.DataFolder() / "Startup.Pln").string();
  }
  BuildLayout();
  BuildMenus();
  BuildToolBars();
  BuildStatusBar();
  SetEngineHost(*s.engine, this, image_);
  SelectDefaultTool(*s.engine);
  s.ApplyDrawingPen();
  const QSize screen = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->size()
                                                                   : QSize(1024, 768);
  resize(std::min(screen.width(), 780), std::min(screen.height(), 560));
  ApplyViewSettings();
  ShowEmptyState();
}

TMainForm::~TMainForm() = default;

QAction* TMainForm::action(const QString& name) const {
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QStringList TMainForm::pendingItems() const { return QStringList(pending_.begin(), pending_.end()); }

QString TMainForm::promptText() const { return prompt_->text(); }

QString TMainForm::countText() const { return labels_.at(QStringLiteral("lblCount"))->text(); }

void TMainForm::BuildLayout() {
  AppState& s = *state_;
  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  prompt_ = new QLabel(central);
  prompt_->setObjectName(QStringLiteral("pnlPrompt"));
  prompt_->setStyleSheet(QStringLiteral("QLabel { background: #f0fbff; color: navy; padding: 2px 6px; }"));
  outer->addWidget(prompt_);

  auto* grid = new QWidget(central);
  auto* gridLayout = new QVBoxLayout(grid);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->setSpacing(0);
  rulerRow_ = new QWidget(grid);
  auto* topRow = new QHBoxLayout(rulerRow_);
  topRow->setContentsMargins(0, 0, 0, 0);
  topRuler_ = new RulerWidget(RulerWidget::Side::Top, rulerRow_);
  auto* corner = new QWidget(rulerRow_);
  topRow->addWidget(corner);
  topRow->addWidget(topRuler_, 1);
  gridLayout->addWidget(rulerRow_);
  auto* middle = new QHBoxLayout();
  middle->setSpacing(0);
  leftRuler_ = new RulerWidget(RulerWidget::Side::Left, grid);
  corner->setFixedWidth(leftRuler_->sizeHint().width());
  scrollBox_ = new ImageScrollBox(grid);
  image_ = new PlanImage(*s.engine, scrollBox_);
  scrollBox_->SetImageView(image_);
  scrollBox_->SetImage(&s.bitmap);
  middle->addWidget(leftRuler_);
  middle->addWidget(scrollBox_, 1);
  gridLayout->addLayout(middle, 1);

  auto* body = new QHBoxLayout();
  body->setSpacing(0);
  auto* leftPanel = new QWidget(central);
  leftPanel->setObjectName(QStringLiteral("pnlTBParent"));
  leftPanel->setStyleSheet(QStringLiteral("#pnlTBParent { background: #f0fbff; }"));
  auto* leftLayout = new QVBoxLayout(leftPanel);
  leftLayout->setContentsMargins(2, 2, 2, 2);
  toolBar_ = new QToolBar(leftPanel);
  toolBar_->setObjectName(QStringLiteral("pnlToolBar"));
  toolBar_->setOrientation(Qt::Vertical);
  leftLayout->addWidget(toolBar_);
  zoomBox_ = new ZoomBoxPanel(leftPanel);
  leftLayout->addWidget(zoomBox_);
  leftLayout->addStretch(1);
  body->addWidget(leftPanel);
  body->addWidget(grid, 1);
  outer->addLayout(body, 1);
  setCentralWidget(central);

  navigation_ = new ViewNavigation(s.view, s.units, ViewWidgets{scrollBox_, topRuler_, leftRuler_, zoomBox_, nullptr},
                                   this);
  connect(navigation_, &ViewNavigation::zoomChanged, this, [this] {
    RedrawPlan();
    RefreshStatus();
  });
  connect(image_, &PlanImage::engineChanged, this, [this] {
    prompt_->setText(image_->prompt());
    RefreshStatus();
  });
  connect(image_, &PlanImage::hiddenItemsRequested, this, &TMainForm::ShowHiddenFileItems);
}

void TMainForm::BuildStatusBar() {
  auto add = [this](const QString& name, const QString& text, int minWidth) {
    auto* label = new QLabel(text, statusBar());
    label->setObjectName(name);
    label->setMinimumWidth(minWidth);
    statusBar()->addWidget(label);
    labels_[name] = label;
    return label;
  };
  statusBar()->setObjectName(QStringLiteral("pnlStatus"));
  add(QStringLiteral("lblHoriz"), QString(), 110);
  add(QStringLiteral("lblVert"), QString(), 110);
  add(QStringLiteral("lblMode"), QStringLiteral("USA Mode"), 80);
  add(QStringLiteral("lblCount"), QStringLiteral("0 elements"), 90);
  add(QStringLiteral("lblLength"), QString(), 120);
  add(QStringLiteral("lblAngle"), QString(), 90);
  add(QStringLiteral("lblSize"), QString(), 110);
  add(QStringLiteral("lblSnapOn"), QStringLiteral("Snap Off"), 60);
  add(QStringLiteral("lblLine"), QStringLiteral(" Line   Spacebar to Change"), 150);
}

void TMainForm::RefreshStatus() {
  AppState& s = *state_;
  labels_[QStringLiteral("lblHoriz")]->setText(image_->horiz());
  labels_[QStringLiteral("lblVert")]->setText(image_->vert());
  labels_[QStringLiteral("lblLength")]->setText(image_->length());
  labels_[QStringLiteral("lblAngle")]->setText(image_->angle());
  labels_[QStringLiteral("lblMode")]->setText(s.units.metric() ? QStringLiteral("Metric Mode")
                                                               : QStringLiteral("USA Mode"));
  labels_[QStringLiteral("lblSize")]->setText(QStringLiteral("Drawing Area %1").arg(s.view.DrawingArea));
  labels_[QStringLiteral("lblSnapOn")]->setText(s.settings.SnapGrid.GridOn ? QStringLiteral("Snap On")
                                                                           : QStringLiteral("Snap Off"));
  RefreshCount();
  RefreshCaption();
  EnableCommands();
}

void TMainForm::RefreshCount() {
  const int count = state_->planLoaded() ? state_->plans.Current().Count() : 0;
  labels_[QStringLiteral("lblCount")]->setText(QString::number(count) +
                                              (count == 1 ? QStringLiteral(" element") : QStringLiteral(" elements")));
}

void TMainForm::RefreshCaption() {
  AppState& s = *state_;
  QString name = QStringLiteral("Unnamed");
  if (s.planLoaded() && !s.plans.Current().FileName.empty()) {
    name = Utf8(s.plans.Current().FileName);
  }
  QString caption = QStringLiteral(" Plandera   ") + name;
  if (s.planLoaded()) {
    const std::string layer = s.plans.Current().Layers().ActiveName();
    if (!layer.empty()) {
      caption += QStringLiteral("          Active Layer: ") + Utf8(layer);
    }
  }
  setWindowTitle(caption);
}

void TMainForm::RedrawPlan() {
  AppState& s = *state_;
  s.SyncRender();
  if (!s.planLoaded()) {
    s.bitmap.fill(palette().color(QPalette::Button));
  } else {
    RedrawThroughEngine(*s.engine);
  }
  image_->update();
}

void TMainForm::RefreshAfterZoom() {
  navigation_->RefreshAfterZoom();
  RedrawPlan();
  RefreshStatus();
}

// --- PlanWindow ----------------------------------------------------------------------------

void TMainForm::EndToolInProgress() {
  if (EngineInProgress(*state_->engine)) {
    CancelEngineTool(*state_->engine);
  }
}

void TMainForm::ShowCurrentPlan() {
  AppState& s = *state_;
  s.SyncEngine();
  s.files.SetMetricMode(s.units.MetricMode);
  SelectDefaultTool(*s.engine);
  RefreshAfterZoom();
  prompt_->setText(image_->prompt().isEmpty() ? QString() : image_->prompt());
}

void TMainForm::ShowEmptyState() {
  AppState& s = *state_;
  s.SyncEngine();
  RedrawPlan();
  prompt_->setText(QString::fromLatin1(kNoPlanPrompt));
  RefreshStatus();
}

void TMainForm::ShowPrompt(const std::string& text) { prompt_->setText(Utf8(text)); }

void TMainForm::ElementUndone() {
  RedrawPlan();
  RefreshStatus();
}

void TMainForm::ElementRedone() {
  AppState& s = *state_;
  s.SyncRender();
  DrawLastElement(s.plans.Current(), s.surface, s.render);
  image_->update();
  RefreshStatus();
}

// --- TToolHost ------------------------------------------------------------------------------

void TMainForm::ElementAdded() {
  state_->plans.CurrentRedoList().FreeAll();
  RefreshStatus();
}

void TMainForm::PlanRedrawn() { image_->update(); }

// --- closing --------------------------------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* event) {
  AppState& s = *state_;
  if (!closingChecked_) {
    std::vector<TRecs*> plans = s.planLoaded() ? s.plans.Plans() : std::vector<TRecs*>{};
    const bool mayClose = ConfirmLeavingProgram(s.files, s.prompter, plans, [this](TRecs& plan) {
      for (int i = 0; i < state_->plans.Count(); ++i) {
        if (&state_->plans.At(i) == &plan && i != state_->plans.CurrentIndex()) {
          commands_.SwitchTo(i);
        }
      }
    });
    if (!mayClose) {
      RefreshStatus();
      event->ignore();
      return;
    }
  }
  FinishClosing();
  event->accept();
}

void TMainForm::FinishClosing() {
  AppState& s = *state_;
  bool ok = s.recent.Save(s.RecentFilesPath());
  if (s.planLoaded()) {
    const std::string& name = s.plans.Current().FileName;
    if (!name.empty() && name.rfind("Unnamed Plan", 0) != 0) {
      s.settings.General.LastPlanName = name;
    }
  }
  ok = s.settingsFile.WriteGroup(s.settings, SettingsGroup::LastPlanName) && ok;
  ok = s.settingsFile.WriteGroup(s.settings, SettingsGroup::LineColor) && ok;
  if (!ok) {
    s.prompter.Tell("Error", "error on close");
  }
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    AdvanceLineStyle();
    return;
  }
  if (event->key() == Qt::Key_F12 && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
    ShowHiddenFileItems();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace plandera
