#pragma once

#include <QDialog>
#include <string>

#include "core/exchange/DxfExportOptions.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace plandera {

// What the DXF options dialog shows about the plan being exported.
struct TDxfExportFacts {
  std::string ExportFile;  // the chosen DXF file
  std::string PlanName;    // the plan's file name
  int Layers = 1;
  int InvisibleLayers = 0;
  bool TextHidden = false;        // "Hide &Text" is on in the window
  bool DimensionsHidden = false;  // "Hide &Dimensions" is on
};

// The DXF options dialog ("Export to DXF Options"): the DXF version, one DXF layer or one per
// plan layer, visible or all layers, and whether texts and dimensions hidden in the window
// are exported. "Export to DXF File" accepts; "Cancel" and File → "E&xit" reject.
class TDxfExportOptionsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TDxfExportOptionsForm(const TDxfExportFacts& facts, QWidget* parent = nullptr);

  TDxfExportOptions options() const;

  // The controls, for tests.
  QLabel* lblExportTo() const { return lblExportTo_; }
  QLabel* lblLayers() const { return lblLayers_; }
  QLabel* lblInvisible() const { return lblInvisible_; }
  QLabel* lblTextHidden() const { return lblTextHidden_; }
  QLabel* lblDimsHidden() const { return lblDimsHidden_; }
  QGroupBox* rgVersion() const { return rgVersion_; }
  QRadioButton* version2000() const { return version2000_; }
  QRadioButton* version12() const { return version12_; }
  QCheckBox* cbHiddenText() const { return cbHiddenText_; }
  QCheckBox* cbHiddenDims() const { return cbHiddenDims_; }
  QGroupBox* rgDoLayers() const { return rgDoLayers_; }
  QRadioButton* oneLayer() const { return oneLayer_; }
  QRadioButton* eachLayer() const { return eachLayer_; }
  QGroupBox* rgVisibleLayers() const { return rgVisibleLayers_; }
  QRadioButton* visibleOnly() const { return visibleOnly_; }
  QRadioButton* allLayers() const { return allLayers_; }
  QPushButton* exportCMD() const { return export_; }
  QPushButton* cancelCMD() const { return cancel_; }
  QAction* exit1() const { return exit_; }

 private:
  void Enable();

  int layers_ = 1;
  QLabel* lblExportTo_ = nullptr;
  QLabel* lblLayers_ = nullptr;
  QLabel* lblInvisible_ = nullptr;
  QLabel* lblTextHidden_ = nullptr;
  QLabel* lblDimsHidden_ = nullptr;
  QGroupBox* rgVersion_ = nullptr;
  QRadioButton* version2000_ = nullptr;
  QRadioButton* version12_ = nullptr;
  QCheckBox* cbHiddenText_ = nullptr;
  QCheckBox* cbHiddenDims_ = nullptr;
  QGroupBox* rgDoLayers_ = nullptr;
  QRadioButton* oneLayer_ = nullptr;
  QRadioButton* eachLayer_ = nullptr;
  QGroupBox* rgVisibleLayers_ = nullptr;
  QRadioButton* visibleOnly_ = nullptr;
  QRadioButton* allLayers_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QAction* exit_ = nullptr;
};

// The texts of the layer labels: " 3  layers in House.pln", " 1  invisible layer in House.pln".
std::string DxfLayersLabel(int count, const std::string& planName);
std::string DxfInvisibleLayersLabel(int count, const std::string& planName);

}  // namespace plandera
