/*
 * Builds the DXF export options dialog from TDxfExportFacts and reads its controls back into
 * TDxfExportOptions. Only the layer count is kept from the facts. Enable runs at construction and
 * whenever the each-layer button toggles, and it greys out choices that do not apply. options()
 * repeats the same conditions, so the check state of a disabled control never reaches the result.
 */
#include "app/dialogs/DxfExportOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace plandera {
namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// A radio group of two items, the first chosen.
QGroupBox* RadioGroup(QWidget* parent, const QString& name, const QString& title, const QString& first,
                      const QString& second, QRadioButton*& firstButton, QRadioButton*& secondButton) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(name);
  auto* layout = new QVBoxLayout(group);
  firstButton = new QRadioButton(first, group);
  secondButton = new QRadioButton(second, group);
  firstButton->setChecked(true);
  layout->addWidget(firstButton);
  layout->addWidget(secondButton);
  return group;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// Only a count of exactly 1 is singular; 0 gives "layers".
std::string Layers(int count) {
  return count == 1 ? "layer" : "layers";
}

}  // namespace

// Example: 3 and "Main" give " 3  layers in Main", with two spaces after the number.
std::string DxfLayersLabel(int count, const std::string& planName) {
  return " " + std::to_string(count) + "  " + Layers(count) + " in " + planName;
}

std::string DxfInvisibleLayersLabel(int count, const std::string& planName) {
  return " " + std::to_string(count) + "  invisible " + Layers(count) + " in " + planName;
}

TDxfExportOptionsForm::TDxfExportOptionsForm(const TDxfExportFacts& facts, QWidget* parent)
    : QDialog(parent), layers_(facts.Layers) {
  setObjectName(QStringLiteral("DxfExportOptionsForm"));
  setWindowTitle(QStringLiteral("Export to DXF Options"));
  auto* layout = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  QMenu* file = menu->addMenu(QStringLiteral("&File"));
  exit_ = file->addAction(QStringLiteral("E&xit"));
  exit_->setObjectName(QStringLiteral("Exit1"));
  connect(exit_, &QAction::triggered, this, &QDialog::reject);
  layout->setMenuBar(menu);

  lblExportTo_ = Label(this, QStringLiteral("lblExportTo"), Text("Export to:   " + facts.ExportFile));
  layout->addWidget(lblExportTo_);
  rgVersion_ = RadioGroup(this, QStringLiteral("rgVersion"), QStringLiteral(" AutoCad Version "),
                          QStringLiteral("version 2000"), QStringLiteral("version 12 (R12)"), version2000_,
                          version12_);
  layout->addWidget(rgVersion_);

  lblLayers_ = Label(this, QStringLiteral("lblLayers"), Text(DxfLayersLabel(facts.Layers, facts.PlanName)));
  lblInvisible_ = Label(this, QStringLiteral("lblInvisible"),
                        Text(DxfInvisibleLayersLabel(facts.InvisibleLayers, facts.PlanName)));
  lblTextHidden_ = Label(this, QStringLiteral("lblTextHidden"), QStringLiteral(" Text elements are hidden."));
  lblDimsHidden_ =
      Label(this, QStringLiteral("lblDimsHidden"), QStringLiteral(" Dimension elements are hidden."));
  // The hidden notes show, and the matching export boxes below are enabled, only when the facts
  // say that kind of element is hidden.
  lblTextHidden_->setVisible(facts.TextHidden);
  lblDimsHidden_->setVisible(facts.DimensionsHidden);
  for (QLabel* label : {lblLayers_, lblInvisible_, lblTextHidden_, lblDimsHidden_}) {
    layout->addWidget(label);
  }
  cbHiddenText_ = new QCheckBox(QStringLiteral("Export Hidden Text Elements"), this);
  cbHiddenText_->setObjectName(QStringLiteral("cbHiddenText"));
  cbHiddenText_->setEnabled(facts.TextHidden);
  cbHiddenDims_ = new QCheckBox(QStringLiteral("Export Hidden Dimensions"), this);
  cbHiddenDims_->setObjectName(QStringLiteral("cbHiddenDims"));
  cbHiddenDims_->setEnabled(facts.DimensionsHidden);
  layout->addWidget(cbHiddenText_);
  layout->addWidget(cbHiddenDims_);

  rgDoLayers_ = RadioGroup(
      this, QStringLiteral("rgDoLayers"), QString(), QStringLiteral("Export Entire Plan to One DXF Layer"),
      QStringLiteral("Export Each Layer to a Corresponding DXF Layer"), oneLayer_, eachLayer_);
  rgVisibleLayers_ = RadioGroup(this, QStringLiteral("rgVisibleLayers"), QString(),
                                QStringLiteral("Export Visible Layers Only"),
                                QStringLiteral("Export All Layers"), visibleOnly_, allLayers_);
  layout->addWidget(rgDoLayers_);
  layout->addWidget(rgVisibleLayers_);
  // Only the each-layer button is connected. In the exclusive group, choosing the one-layer button
  // untoggles it, so both directions reach Enable.
  connect(eachLayer_, &QRadioButton::toggled, this, [this] { Enable(); });

  auto* buttons = new QHBoxLayout;
  export_ = new QPushButton(QStringLiteral("Export to DXF File"), this);
  export_->setObjectName(QStringLiteral("ExportCMD"));
  export_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("CancelCMD"));
  buttons->addStretch();
  buttons->addWidget(export_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(export_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  Enable();
}

// The layer choices mean something only for a plan of several layers; visible or all only
// when each layer gets its own DXF layer.
void TDxfExportOptionsForm::Enable() {
  // Example: with layers_ 1, both layer groups are disabled. With 3 layers and one-layer chosen,
  // only the visible/all group is disabled.
  rgDoLayers_->setEnabled(layers_ > 1);
  rgVisibleLayers_->setEnabled(layers_ > 1 && eachLayer_->isChecked());
}

TDxfExportOptions TDxfExportOptionsForm::options() const {
  TDxfExportOptions options;
  // R12 is chosen only when its button is checked; otherwise the version is 2000.
  options.Version = version12_->isChecked() ? TDxfVersion::R12 : TDxfVersion::Dxf2000;
  // With a single layer, EachLayer is false even if its button was left checked, and AllLayers
  // follows from EachLayer.
  options.EachLayer = layers_ > 1 && eachLayer_->isChecked();
  options.AllLayers = options.EachLayer && allLayers_->isChecked();
  // A box left checked but disabled counts as not checked.
  options.HiddenText = cbHiddenText_->isEnabled() && cbHiddenText_->isChecked();
  options.HiddenDims = cbHiddenDims_->isEnabled() && cbHiddenDims_->isChecked();
  return options;
}

}  // namespace plandera
