#pragma once

#include <QWidget>
#include <vector>

#include "core/model/LayerCommands.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QMenu;
class QRadioButton;

namespace plandera {

// The layer dialog: a tool window that stays on top and shows one row per
// layer of the current plan (radio button = active, check box = visible, the
// name in bold: red for the active layer, black when visible, grey when not),
// with the Tasks menu of layer commands. A click on a radio button makes that
// layer the only active one and visible; a click on a check box toggles
// visibility; a right click on a name renames that layer; Ctrl + click on a
// name shows that layer alone. The caption is "Layers for: " and the plan
// file's name. The main window connects the signals to redraw, switch to the
// group-selection tool, highlight and set up the alteration bar.
class TLayerForm : public QWidget, private LayerHost {
  Q_OBJECT

 public:
  TLayerForm(Prompter& prompter, QWidget* parent = nullptr);

  // The plan and selection the dialog works on; nullptr while no plan is open.
  void SetPlan(TRecs* plan, TSelectedNumList* selection);
  // The "Make New Layers Active" preference (0 ask, 1 never, 2 always).
  void SetMakeNewLayersActive(int value) { makeNewLayersActive_ = value; }
  // Rebuilds the rows and the caption from the layer table.
  void Rebuild();
  // The window's position and size as text for the settings file's placement
  // section (key "LayerForm"), and putting it back; unreadable text is ignored.
  std::string Placement() const;
  void RestorePlacement(const std::string& placement);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  QRadioButton* radio(int row) const { return rows_.at(static_cast<size_t>(row)).radio; }
  QCheckBox* check(int row) const { return rows_.at(static_cast<size_t>(row)).check; }
  QLabel* nameLabel(int row) const { return rows_.at(static_cast<size_t>(row)).name; }
  QMenu* tasksMenu() const { return tasks_; }

 signals:
  void RedrawRequested();
  void GroupToolRequested();
  void HighlightRequested(int index);
  void AlterationBarRequested();
  void HideRequested();
  // After every rebuild: a layer may have become active, been renamed, added or deleted.
  void LayersChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Row {
    QRadioButton* radio = nullptr;
    QCheckBox* check = nullptr;
    QLabel* name = nullptr;
  };

  // LayerHost
  void Redraw() override { emit RedrawRequested(); }
  void RefreshLayerDialog() override { Rebuild(); }
  void ShowLayerDialog() override { show(); }
  void SelectGroupTool() override { emit GroupToolRequested(); }
  void Highlight(int index) override { emit HighlightRequested(index); }
  void SetUpAlterationBar() override { emit AlterationBarRequested(); }

  void BuildTasksMenu();
  void UpdateTasksMenu();
  void ClearRows();
  void ActivateRow(int row);
  void ToggleRow(int row);
  int RowOfLabel(const QObject* label) const;

  Prompter& prompter_;
  TRecs* plan_ = nullptr;
  TSelectedNumList* selection_ = nullptr;
  int makeNewLayersActive_ = 0;
  QGridLayout* grid_ = nullptr;
  QMenu* tasks_ = nullptr;
  std::vector<Row> rows_;
};

}  // namespace plandera
