/*
 * Builds the wall settings dialog over a private copy of WallSettings. Every control writes into a
 * field of walls_ and then calls Refresh, which redraws the preview from walls_ through
 * WallSampleImage. Spin edits convert between stored setting units and shown values with
 * WallSpinShown and WallSpinStored. The constructor first passes the thickness and framing fields
 * through the same pair, so the copy matches what the spins show. Colour buttons and spins keep
 * raw pointers into walls_, so they are valid only while the dialog lives; CloseClick checks for
 * an invisible fill before accepting.
 */
#include "app/dialogs/WallPrefForm.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <functional>
#include <tuple>

#include "app/dialogs/WallSample.h"
#include "core/render/DrawElement.h"
#include "core/settings/PreferenceUnits.h"

namespace plandera {
namespace {

// Upper bound of every spin in setting units; the lower bound is 1.
constexpr int kMaxSettingUnits = 100;
constexpr QSize kPreviewSize(260, 60);
// Maps the radio index to the stored style: index 3 (Diagonal Hash) stores 5 and index 4 (Framing)
// stores 4.
constexpr std::array<int, 5> kPatternCodes{1, 2, 3, 5, 4};  // Solid … Framing as stored

const char* const kWhiteFillHeading = "Fill color";
const char* const kWhiteFillText =
    "The fill color is the same as the background color.\r\nThe fill pattern will not show on the "
    "drawing.\r\n\r\nContinue?";

// Global leaves the switch and takes the caption after it.
QString Caption(TWallPrefTarget target) {
  switch (target) {
    case TWallPrefTarget::SelectedWall:
      return QStringLiteral("Change Settings for Selected Wall");
    case TWallPrefTarget::SelectedWalls:
      return QStringLiteral("Change Settings for Selected Walls");
    case TWallPrefTarget::Global:
      break;
  }
  return QStringLiteral(" Global Wall Settings");
}

// A spin edit whose text is digits only; an empty text reads as the minimum.
class WallSpin : public QSpinBox {
 public:
  explicit WallSpin(QWidget* parent) : QSpinBox(parent) {}

 protected:
  // Called when editing ends on text that is not Acceptable; only an empty text is replaced, by
  // the spin's minimum.
  void fixup(QString& input) const override {
    if (input.isEmpty()) {
      input = QString::number(minimum());
    }
  }
  // Any non-digit, a minus sign included, is refused outright, so negative values cannot be typed.
  // Text that does not parse, or is above the maximum, stays Intermediate; the minimum is not
  // checked here.
  QValidator::State validate(QString& input, int& /*pos*/) const override {
    for (const QChar c : input) {
      if (!c.isDigit()) {
        return QValidator::Invalid;
      }
    }
    if (input.isEmpty()) {
      return QValidator::Intermediate;
    }
    bool ok = false;
    const int value = input.toInt(&ok);
    return ok && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
  }
};

// Radio ids equal their index in items. A checked index that matches no item leaves every radio
// unchecked. idClicked fires only on user clicks, so the setChecked calls made while building
// report nothing.
QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                      int checked, const std::function<void(int)>& chosen) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* radio = new QRadioButton(items[i], box);
    radio->setChecked(i == checked);
    group->addButton(radio, i);
    layout->addWidget(radio);
  }
  QObject::connect(group, &QButtonGroup::idClicked, box, chosen);
  return box;
}

}  // namespace

int WallSpinShown(int stored, bool metric) {
  // INT_MIN is mapped apart because std::abs of it overflows. Other values use their magnitude and
  // are clamped to 1..100 before conversion: -3 gives 3, 0 gives 1, 250 gives 100.
  return SettingUnitsShown(std::clamp(stored == INT_MIN ? 1 : std::abs(stored), 1, kMaxSettingUnits), metric);
}

int WallSpinStored(int shown, bool metric) {
  // Clamping after the conversion keeps any shown value within 1..100 stored units.
  return std::clamp(SettingUnitsStored(shown, metric), 1, kMaxSettingUnits);
}

TWallPrefForm::TWallPrefForm(const WallSettings& walls, bool metric, TWallPrefTarget target,
                             Prompter& prompter, ColorButton::Chooser chooseColour, QWidget* parent)
    : QDialog(parent), walls_(walls), metric_(metric), prompter_(prompter) {
  setObjectName(QStringLiteral("WallPrefForm"));
  setWindowTitle(Caption(target));
  // Passing the thickness through the spin's conversion in both directions makes walls() match the
  // spin even if the user never touches it; this must happen before AddSpin reads the value.
  walls_.Thickness = WallSpinStored(WallSpinShown(walls_.Thickness, metric), metric);
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  layout->addWidget(pages_);

  auto* settingsPage = new QWidget;
  auto* settingsLayout = new QHBoxLayout(settingsPage);
  auto* left = new QVBoxLayout;
  settingsLayout->addLayout(left);
  left->addWidget(AddSpin(settingsPage, "spWallThickness", QStringLiteral("Width:"), walls_.Thickness,
                          &walls_.Thickness));
  // Each entry holds a pointer into walls_; the lambda below writes the chosen colour straight
  // into that field.
  const std::tuple<const char*, QString, int32_t*> colourButtons[] = {
      {"LineColorCMD", QStringLiteral("Line Color"), &walls_.PenColor},
      {"FillcolorCMD", QStringLiteral("Fill Color"), &walls_.FillColor}};
  for (const auto& colourButton : colourButtons) {
    int32_t* field = std::get<2>(colourButton);
    auto* button = new ColorButton(std::get<1>(colourButton), settingsPage);
    button->setObjectName(QString::fromLatin1(std::get<0>(colourButton)));
    button->SetColour(*field);
    button->SetChooser(chooseColour);
    connect(button, &ColorButton::colourChosen, this, [this, field](int colour) {
      *field = colour;
      Refresh();
    });
    left->addWidget(button);
  }
  image1_ = new QLabel(settingsPage);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setFixedSize(kPreviewSize);
  left->addWidget(image1_);
  left->addStretch();
  auto* right = new QVBoxLayout;
  settingsLayout->addLayout(right);
  // A Style not in the table gives index 5, which matches no radio, so none starts checked and
  // Style keeps its value until a pattern is clicked.
  const auto patternIndex = static_cast<int>(
      std::find(kPatternCodes.begin(), kPatternCodes.end(), walls_.Style) - kPatternCodes.begin());
  right->addWidget(
      RadioGroup(settingsPage, "rgFill", QStringLiteral("  Fill Pattern  "),
                 {QStringLiteral("Solid"), QStringLiteral("Right Hash"), QStringLiteral("Left Hash"),
                  QStringLiteral("Diagonal Hash"), QStringLiteral("Framing")},
                 patternIndex, [this](int i) {
                   walls_.Style = kPatternCodes[static_cast<size_t>(i)];
                   Refresh();
                 }));
  // DrawCenterReferenceLine is used directly as the radio index, 0 to 2 for the three lines.
  right->addWidget(RadioGroup(settingsPage, "rgDrawCenterLine", QStringLiteral("  Center Reference Line "),
                              {QStringLiteral("Don't draw a center line"),
                               QStringLiteral("Always draw a center line"), QStringLiteral("Screen only")},
                              walls_.DrawCenterReferenceLine, [this](int i) {
                                walls_.DrawCenterReferenceLine = i;
                                Refresh();
                              }));
  right->addStretch();
  pages_->addTab(settingsPage, QStringLiteral("Wall Settings"));

  auto* framingPage = new QWidget;
  auto* framingLayout = new QVBoxLayout(framingPage);
  // The same normalisation as for the thickness, done before the framing spins read these fields.
  walls_.FrameSpacing = WallSpinStored(WallSpinShown(walls_.FrameSpacing, metric), metric);
  walls_.FrameThickness = WallSpinStored(WallSpinShown(walls_.FrameThickness, metric), metric);
  framingLayout->addWidget(AddSpin(framingPage, "spSpacing", QStringLiteral("Framing Spacing:"),
                                   walls_.FrameSpacing, &walls_.FrameSpacing));
  framingLayout->addWidget(AddSpin(framingPage, "spFrameThickness", QStringLiteral("Framing Thickness:"),
                                   walls_.FrameThickness, &walls_.FrameThickness));
  framingLayout->addStretch();
  pages_->addTab(framingPage, QStringLiteral("Framing Spacing"));

  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setObjectName(QStringLiteral("CloseCMD"));
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &TWallPrefForm::CloseClick);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // No control reports a change during construction, so the preview is drawn once here.
  Refresh();
}

QWidget* TWallPrefForm::AddSpin(QWidget* page, const char* name, const QString& caption, int stored,
                                int* field) {
  auto* row = new QWidget(page);
  row->setObjectName(QStringLiteral("pnl") + QString::fromLatin1(name));
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(caption, row);
  auto* spin = new WallSpin(row);
  spin->setObjectName(QString::fromLatin1(name));
  // Range and step are in shown units, derived from the stored bounds 1 and kMaxSettingUnits.
  spin->setRange(WallSpinShown(1, metric_), WallSpinShown(kMaxSettingUnits, metric_));
  spin->setSingleStep(WallSpinShown(1, metric_));
  spin->setValue(WallSpinShown(stored, metric_));
  label->setBuddy(spin);
  rowLayout->addWidget(label);
  rowLayout->addWidget(spin);
  rowLayout->addStretch();
  // Connected after setValue, so setting the starting value does not write back or redraw; every
  // later change is stored clamped to 1..100.
  connect(spin, &QSpinBox::valueChanged, this, [this, field](int shown) {
    *field = WallSpinStored(shown, metric_);
    Refresh();
  });
  return row;
}

void TWallPrefForm::Refresh() {
  // The whole sample is redrawn from walls_ on every change.
  image1_->setPixmap(QPixmap::fromImage(WallSampleImage(walls_, kPreviewSize)));
}

void TWallPrefForm::CloseClick() {
  // Style 1 is Solid, the first pattern code. The question is asked only for a white fill with any
  // other pattern, and any answer but Yes keeps the dialog open.
  if (StoredColour(walls_.FillColor) == kWhite && walls_.Style != 1 &&
      prompter_.Ask(kWhiteFillHeading, kWhiteFillText, Buttons::YesNo) != Answer::Yes) {
    return;
  }
  accept();
}

}  // namespace plandera
