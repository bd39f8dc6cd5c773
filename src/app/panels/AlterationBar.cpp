/*
 * Builds the row of alteration buttons from the kButtons table and keeps four pieces of state:
 * whether there is a selection, whether exactly one element is selected, whether colour and line
 * style apply, and the optional type-specific action. Every setter stores its state and calls
 * Refresh, which picks each button's active or gray glyph, shows or hides SpecialCMD and colours
 * the bar and the Undo caption. A left click goes through Clicked, which uses Acts to emit
 * buttonClicked, emit refusedClick or do nothing. A right press is caught by the event filter
 * installed on every button and turned into helpRequested.
 */
#include "app/panels/AlterationBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QToolButton>
#include <array>

// The glyphs live in the program's icon resource, compiled into this library.
static void InitAlterationGlyphs() {
  // Kept outside the namespace, since Qt requires Q_INIT_RESOURCE to be called from the global
  // namespace.
  Q_INIT_RESOURCE(icons);
}

namespace plandera {
namespace {

// A button of the bar: its name, hint, active and gray glyph and help topic.
struct ButtonSpec {
  const char* name;
  const char* hint;
  const char* glyph;
  const char* grayGlyph;
  const char* topic;
  int tag;  // what AlterButtonsClick runs
};

// SpecialCMD's glyph, hint and topic come from the selection's type.
constexpr std::array<ButtonSpec, 12> kButtons = {{
    {"AlterDeleteCMD", "Delete / Cut to buffer", "ALTERDELETE", "GRAYDELETE", "cut elements", 200},
    {"MoveCMD", "Move Selection", "ALTERMOVE", "GRAYMOVE", "move elements", 204},
    {"RotateCMD", "Rotate Selection", "ALTERROTATE", "GRAYROTATE", "rotate elements", 203},
    {"ResizeCMD", "Resize Selection", "ALTERRESIZE", "GRAYRESIZE", "resize elements", 207},
    {"FlipHorizCMD", "Flip Horizontally", "ALTERFLIPH", "GRAYFLIPH", "flip horizontally", 205},
    {"FlipVertCMD", "Flip Vertically", "ALTERFLIPV", "GRAYFLIPV", "flip vertically", 206},
    {"ColorCMD", "Change Drawing Color", "ALTERCOLOR", "GRAYCOLOR", "change color", 208},
    {"LineStyleCMD", "Change Line Styles", "LINESTYLES", "GRAYSTYLES", "line style", 209},
    {"SpecialCMD", "", "", "", "", 210},
    {"PropertiesCMD", "Properties of Selected Element ", "ALTERPROP", "GRAYPROP", "element properties", 211},
    {"UndoChanges", "Undo all Alterations", "ALTERUNDO", "GRAYUNDO", "alter undo", 201},
    {"AlterCloseCMD", "Un-select all", "UNSELECT", "GRAYUNSELECT", "cancel altering", 202},
}};

// The bar is blue while a selection exists and gray without one; the Undo caption follows in blue
// or gray.
const QColor kEnabledBar(0x66, 0x99, 0xFF);
const QColor kDisabledBar(0xC0, 0xC0, 0xC0);
const QColor kEnabledCaption(0, 0, 0xFF);
const QColor kDisabledCaption(0x80, 0x80, 0x80);
constexpr int kGlyphSize = 24;

// Linear search by name; returns nullptr for a name not in the table.
const ButtonSpec* SpecOf(const QString& name) {
  for (const ButtonSpec& spec : kButtons) {
    if (name == QLatin1String(spec.name)) {
      return &spec;
    }
  }
  return nullptr;
}

// These two buttons act even when nothing is selected.
bool ActsWithoutSelection(const QString& name) {
  return name == QLatin1String("UndoChanges") || name == QLatin1String("AlterCloseCMD");
}

}  // namespace

const std::vector<QString>& AlterationBar::ButtonNames() {
  // The list is built once, on the first call, and keeps the table's order.
  static const std::vector<QString> names = [] {
    std::vector<QString> out;
    for (const ButtonSpec& spec : kButtons) {
      out.push_back(QString::fromLatin1(spec.name));
    }
    return out;
  }();
  return names;
}

AlterationBar::AlterationBar(QWidget* parent) : QFrame(parent) {
  InitAlterationGlyphs();
  setObjectName(QStringLiteral("pnlAlter"));
  setAutoFillBackground(true);
  auto* row = new QHBoxLayout(this);
  // The bar ends 8 pixels after its last button; buttons stand one pixel apart.
  row->setContentsMargins(2, 1, 8, 1);
  row->setSpacing(1);
  for (const ButtonSpec& spec : kButtons) {
    auto* button = new QToolButton(this);
    const QString name = QString::fromLatin1(spec.name);
    button->setObjectName(name);
    button->setToolTip(QString::fromLatin1(spec.hint));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(kGlyphSize, kGlyphSize));
    // Every button is filtered by the bar, so its right presses become help requests.
    button->installEventFilter(this);
    button->setProperty("tag", spec.tag);
    if (name == QLatin1String("UndoChanges")) {
      button->setText(QStringLiteral("Undo"));
      button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // The name is captured by value, so each button reports its own name.
    connect(button, &QToolButton::clicked, this, [this, name] { Clicked(name); });
    row->addWidget(button);
    buttons_.push_back(button);
  }
  row->addStretch(1);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Draws the starting state: with no selection yet, every glyph is gray and SpecialCMD is hidden.
  Refresh();
}

int AlterationBar::TagOf(const QString& name) {
  const ButtonSpec* spec = SpecOf(name);
  // An unknown name gives tag 0; NameOfTag likewise gives an empty name for an unknown tag.
  return spec ? spec->tag : 0;
}

QString AlterationBar::NameOfTag(int tag) {
  for (const ButtonSpec& spec : kButtons) {
    if (spec.tag == tag) {
      return QString::fromLatin1(spec.name);
    }
  }
  return {};
}

QToolButton* AlterationBar::button(const QString& name) const {
  for (QToolButton* b : buttons_) {
    if (b->objectName() == name) {
      return b;
    }
  }
  return nullptr;
}

QString AlterationBar::glyphOf(const QString& name) const {
  QToolButton* b = button(name);
  // Reads the glyph name that SetGlyph stored. It is empty for a button that has never been drawn,
  // such as SpecialCMD before any special action.
  return b ? b->property("glyph").toString() : QString();
}

QString AlterationBar::HelpTopic(const QString& name) const {
  if (name == QLatin1String("MoveCMD") && !newMovingRoutine_) {
    return QStringLiteral("move elements old");
  }
  if (name == QLatin1String("SpecialCMD")) {
    // With no special action, the topic is empty, so a right press on SpecialCMD asks for no help
    // page.
    return special_ ? special_->topic : QString();
  }
  const ButtonSpec* spec = SpecOf(name);
  return spec ? QString::fromLatin1(spec->topic) : QString();
}

void AlterationBar::SetSelectionState(bool hasSelection, bool exactlyOne) {
  hasSelection_ = hasSelection;
  // Exactly one can only hold while something is selected.
  exactlyOne_ = hasSelection && exactlyOne;
  Refresh();
}

void AlterationBar::ShowSpecialFor(std::optional<int> commonType) {
  // Cleared first, so an unlisted type, or no type at all (treated as -1), hides SpecialCMD. For
  // example, type 36 gives the scaled-pattern action and type 7 gives none.
  special_.reset();
  switch (commonType.value_or(-1)) {
    case 2:
    case 3:
    case 8:
    case 9:
      special_ = Special{QStringLiteral("FILLSPEC"), QStringLiteral("Change Fill Pattern"),
                         QStringLiteral("filled polygons")};
      break;
    case 4:
    case 36:
      special_ = Special{QStringLiteral("FRAMESPEC"), QStringLiteral("Change Scaled Pattern"),
                         QStringLiteral("scalable patterns")};
      break;
    case 5:
      special_ = Special{QStringLiteral("TEXTSPEC"), QStringLiteral("Edit Text and Font"),
                         QStringLiteral("alter text")};
      break;
    case 10:
      special_ = Special{QStringLiteral("WALLSPEC"), QStringLiteral("Change Wall Specs"),
                         QStringLiteral("alter wall")};
      break;
    case 14:
      special_ = Special{QStringLiteral("FIGSPEC"), QStringLiteral("Expand Figure"),
                         QStringLiteral("expand figure")};
      break;
    default:
      break;
  }
  Refresh();
}

void AlterationBar::Refresh() {
  for (QToolButton* b : buttons_) {
    const QString name = b->objectName();
    if (name == QLatin1String("SpecialCMD")) {
      // SpecialCMD is shown only with both a selection and a special action; its glyph and hint
      // change only when a special action exists.
      b->setVisible(hasSelection_ && special_.has_value());
      if (special_) {
        SetGlyph(b, special_->glyph, false);
        b->setToolTip(special_->hint);
      }
      continue;
    }
    const ButtonSpec* spec = SpecOf(name);
    const bool active = Acts(name);
    // Non-special buttons are always found in the table, because their names come from it.
    SetGlyph(b, QString::fromLatin1(active ? spec->glyph : spec->grayGlyph), !active);
  }
  QPalette bar = palette();
  bar.setColor(QPalette::Window, hasSelection_ ? kEnabledBar : kDisabledBar);
  setPalette(bar);
  QToolButton* undo = button(QStringLiteral("UndoChanges"));
  QPalette caption = undo->palette();
  caption.setColor(QPalette::ButtonText, hasSelection_ ? kEnabledCaption : kDisabledCaption);
  undo->setPalette(caption);
}

// Gray glyphs are the active glyph in the icon's disabled look, so the bar
// needs one drawing per button; the button itself stays clickable.
void AlterationBar::SetGlyph(QToolButton* button, const QString& glyph, bool gray) {
  // Redrawing is skipped when the stored glyph name matches. Active and gray names differ, so a
  // change of state always redraws.
  if (button->property("glyph").toString() == glyph) {
    return;
  }
  QString source = glyph;
  if (gray) {
    const ButtonSpec* spec = SpecOf(button->objectName());
    // A gray button is drawn from its active glyph's file; the gray name is only stored as the
    // glyph property.
    source = QString::fromLatin1(spec->glyph);
  }
  const QIcon icon(QStringLiteral(":/icons/%1.svg").arg(source));
  // The disabled-mode pixmap of the icon, at 24 by 24 pixels, gives the gray look while the button
  // itself stays enabled and clickable.
  button->setIcon(gray ? QIcon(icon.pixmap(QSize(kGlyphSize, kGlyphSize), QIcon::Disabled)) : icon);
  button->setProperty("glyph", glyph);
}

void AlterationBar::SetColourAndLineStyleShown(bool shown) {
  colourAndLineStyle_ = shown;
  Refresh();
}

// Whether a button acts on the selection now (the active glyph).
bool AlterationBar::Acts(const QString& name) const {
  // Without a selection nothing acts. Properties then needs exactly one element, colour and line
  // style need colourAndLineStyle_, and every other button acts.
  if (!hasSelection_) {
    return false;
  }
  if (name == QLatin1String("PropertiesCMD")) {
    return exactlyOne_;
  }
  if (name == QLatin1String("ColorCMD") || name == QLatin1String("LineStyleCMD")) {
    return colourAndLineStyle_;
  }
  return true;
}

// A click that does not act still reaches the window when it has something to say: nothing is
// selected, or the properties of several elements were asked for. Colour and line style of a
// picture stay silent.
void AlterationBar::Clicked(const QString& name) {
  // For example, with nothing selected, Move emits refusedClick while UndoChanges emits
  // buttonClicked. With two elements selected, Properties emits refusedClick.
  if (Acts(name) || ActsWithoutSelection(name)) {
    emit buttonClicked(name);
  } else if (!hasSelection_ || name == QLatin1String("PropertiesCMD")) {
    emit refusedClick(name);
  }
}

bool AlterationBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    const QString topic = HelpTopic(watched->objectName());
    if (!topic.isEmpty()) {
      emit helpRequested(topic);
    }
    // The right press is consumed even when there is no topic, so the button never reacts to it;
    // every other event goes on to QFrame.
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace plandera
