#pragma once

#include <QFrame>
#include <QString>
#include <optional>
#include <vector>

class QToolButton;

namespace plandera {

// The alteration bar `pnlAlter` at the end of the top tool bar: the buttons
// that act on the selection. With a selection the buttons show their active
// glyphs on a blue bar; without one they are gray and only "Undo"
// (`UndoChanges`) and "Un-select all" (`AlterCloseCMD`) still act.
// `SpecialCMD` offers the action of the selection's common element type.
// A right press on a button asks for its help page.
class AlterationBar : public QFrame {
  Q_OBJECT

 public:
  // The buttons' names in their order on the bar.
  static const std::vector<QString>& ButtonNames();

  // The tag each button carries (200 … 211), and the button of a tag.
  static int TagOf(const QString& name);
  static QString NameOfTag(int tag);

  explicit AlterationBar(QWidget* parent = nullptr);

  // The enabled state (a selection exists) or the disabled state; with
  // `exactlyOne` the properties button shows its active glyph.
  void SetSelectionState(bool hasSelection, bool exactlyOne);
  // The type-specific action for the selection's common element type, shown
  // while the bar is enabled: 2, 3, 8, 9 fill pattern; 4, 36 scaled pattern;
  // 5 text and font; 10 wall specs; 14 expand figure. Other types, or none,
  // hide `SpecialCMD`.
  void ShowSpecialFor(std::optional<int> commonType);
  // Pictures have no line colour or style: for them `ColorCMD` and `LineStyleCMD`
  // show gray and do nothing.
  void SetColourAndLineStyleShown(bool shown);
  // Which moving routine the move button's help page describes.
  void SetNewMovingRoutine(bool useNew) { newMovingRoutine_ = useNew; }

  bool hasSelection() const { return hasSelection_; }
  QToolButton* button(const QString& name) const;
  // The glyph a button shows now ("ALTERMOVE", "GRAYMOVE", "FILLSPEC" …).
  QString glyphOf(const QString& name) const;
  // The help topic of a button ("move elements" …).
  QString HelpTopic(const QString& name) const;

 signals:
  // A button was clicked and acts in the current state.
  void buttonClicked(const QString& name);
  // A click on a button that does not act now (nothing selected; properties of several).
  void refusedClick(const QString& name);
  // A right press on a button: its help page is wanted.
  void helpRequested(const QString& topic);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Special {
    QString glyph;
    QString hint;
    QString topic;
  };
  void Refresh();
  void SetGlyph(QToolButton* button, const QString& glyph, bool gray);
  void Clicked(const QString& name);
  bool Acts(const QString& name) const;

  std::vector<QToolButton*> buttons_;
  std::optional<Special> special_;
  bool hasSelection_ = false;
  bool exactlyOne_ = false;
  bool colourAndLineStyle_ = true;
  bool newMovingRoutine_ = true;
};

}  // namespace plandera
