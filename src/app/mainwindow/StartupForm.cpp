/*
 * A modal start-up dialog whose three buttons each store a Choice and accept. The recent-plan
 * button shows the last plan's file name in lower case and is hidden unless that path is non-empty
 * and exists. Ticking the check box asks through the Prompter whether to stop showing the dialog:
 * stopping calls the stopShowing callback, and any other answer unticks the box. The background is
 * a vertical gradient painted over the whole dialog.
 */
#include "app/mainwindow/StartupForm.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/Prompter.h"

namespace plandera {

namespace {

// The text uses \r\n pairs for its paragraph breaks.
constexpr const char* kDontShowText =
    "Checking this box stops the Startup Dialog from appearing again. \r\n\r\nFuture startups will be to a blank "
    "screen. There you can open an existing plan or start a new plan using the toolbar buttons. \r\n\r\n Other "
    "options are available by clicking the \"Preferences\" Menu item and the \"Startup\" tab. ";

}  // namespace

TStartupForm::TStartupForm(Prompter& prompter, const QString& lastPlan, std::function<void()> stopShowing,
                           QWidget* parent)
    : QDialog(parent), prompter_(prompter), stopShowing_(std::move(stopShowing)) {
  setObjectName(QStringLiteral("StartupForm"));
  setWindowTitle(QStringLiteral("Plandera Start Up"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 16);
  layout->setSpacing(10);
  newPlan_ = new QPushButton(QStringLiteral(" Start a New Plan"), this);
  openPlan_ = new QPushButton(QStringLiteral("&Open an Existing Plan"), this);
  recent_ = new QPushButton(QStringLiteral("&Open a Recent Plan"), this);
  for (QPushButton* button : {newPlan_, openPlan_, recent_}) {
    button->setMinimumHeight(36);
    layout->addWidget(button);
  }
  const QFileInfo last(lastPlan);
  // An empty name hides the button as well, so OpenRecent can only be chosen for a file that
  // existed when the dialog was built.
  if (!lastPlan.isEmpty() && last.exists()) {
    recent_->setText(QStringLiteral("Open:  \"") + last.fileName().toLower() + QStringLiteral("\""));
  } else {
    recent_->hide();
  }
  dontShow_ = new QCheckBox(QStringLiteral("Don't show this Dialog Again"), this);
  layout->addWidget(dontShow_);
  connect(newPlan_, &QPushButton::clicked, this, [this] { Finish(Choice::NewPlan); });
  connect(openPlan_, &QPushButton::clicked, this, [this] { Finish(Choice::OpenPlan); });
  connect(recent_, &QPushButton::clicked, this, [this] { Finish(Choice::OpenRecent); });
  connect(dontShow_, &QCheckBox::toggled, this, &TStartupForm::DontShowToggled);
  // The width is fixed at 340, and the height comes from the layout's size hint so every shown
  // button fits.
  resize(340, sizeHint().height());
}

void TStartupForm::Finish(Choice choice) {
  // choice_ is set before accept so choice() is ready once exec returns; closing the dialog
  // without a button leaves None.
  choice_ = choice;
  accept();
}

void TStartupForm::DontShowToggled(bool checked) {
  // Unticking does nothing, so no callback runs to undo an earlier choice to stop.
  if (!checked) {
    return;
  }
  const int answer = prompter_.Choose("Startup Dialog", kDontShowText,
                                      {"Stop showing this dialog on future startups",
                                       "Keep showing the dialog each startup"});
  // Answer 0 is the first option listed, "Stop showing"; every other answer goes to the else
  // branch.
  if (answer == 0) {
    if (stopShowing_) {
      stopShowing_();
    }
  } else {
    // Unticking fires toggled(false), which returns at once, so the question is not asked again.
    dontShow_->setChecked(false);
  }
}

void TStartupForm::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QLinearGradient gradient(0, 0, 0, height());
  gradient.setColorAt(0, QColor(0xF0, 0xFB, 0xFF));  // $FFFBF0 (BGR)
  gradient.setColorAt(1, QColor(0x66, 0x99, 0xFF));  // $FF9966 (BGR)
  painter.fillRect(rect(), gradient);
}

}  // namespace plandera
