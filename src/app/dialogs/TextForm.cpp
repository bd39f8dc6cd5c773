/*
 * Builds the text entry dialog around a plain-text memo and answers the lines, font and direction
 * on OK. The TTextFormSetup copy supplies the starting font and word wrap, and the plan details
 * for the insert buttons. It also carries optional callbacks for the clock, colour, font preview
 * and face check, and each is tested before use. font_ is the working font: every style, size,
 * colour or face control writes into it and calls ApplyFont, which repaints the memo and resets
 * the controls with their signals blocked. The pre-defined texts are read at start and shown
 * sorted; EditList rewrites them to disk through TTextListForm, while OkClick checks rotation and
 * storability before accepting.
 */
#include "app/dialogs/TextForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <ctime>
#include <filesystem>

#include "app/widgets/ColorButton.h"
#include "app/widgets/PlainTextMemo.h"
#include "core/elements/TextCase.h"
#include "core/elements/TextElement.h"
#include "core/model/Windows1252.h"
#include "core/render/TextMacros.h"
#include "core/services/Prompter.h"
#include "core/settings/PredefinedTexts.h"

namespace plandera {
namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Uses the injected clock when one is set, so a fixed time can drive the date and time inserts.
// localtime_r fills a local struct rather than a shared static one.
std::tm LocalNow(const TTextFormSetup& setup) {
  const auto now = setup.Now ? setup.Now() : std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

QToolButton* ToolButton(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                        bool checkable = false) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setToolTip(hint);
  button->setCheckable(checkable);
  return button;
}

// Auto-default is off, so no button becomes the default on focus and Enter in the dialog presses
// none of them.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

const std::vector<int>& TextFormFontSizes() {
  // The list is built once on first call and shared by every dialog; it also sets the order of
  // entries in cmboFontSize.
  static const std::vector<int> sizes = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                         17, 18, 19, 20, 22, 24, 26, 28, 30, 35, 40, 50, 60};
  return sizes;
}

std::vector<std::string> TTextForm::MemoLines(const QString& text) {
  // Example: "a\r\nb\n" splits into "a\r", "b" and ""; the empty last part is dropped and the \r
  // chopped, giving "a" and "b". An empty memo yields no lines, while a memo holding only "\n"
  // yields one empty line.
  QStringList parts = text.split(QLatin1Char('\n'));
  if (!parts.isEmpty() && parts.back().isEmpty()) {
    parts.removeLast();  // a trailing line break adds no line
  }
  std::vector<std::string> lines;
  for (const QString& part : parts) {
    QString line = part;
    if (line.endsWith(QLatin1Char('\r'))) {
      line.chop(1);
    }
    // toStdString produces UTF-8.
    lines.push_back(line.toStdString());
  }
  return lines;
}

TTextForm::TTextForm(TTextFormSetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)), font_(setup_.Font), wordWrap_(setup_.WordWrap) {
  setWindowTitle(QStringLiteral("Add text to the plan"));
  setObjectName(QStringLiteral("TextForm"));
  auto* outer = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
  wrap_ = options->addAction(QStringLiteral("&Word Wrap Text Entry"));
  wrap_->setObjectName(QStringLiteral("WordWrapTextEntry1"));
  wrap_->setCheckable(true);
  outer->setMenuBar(menuBar);
  body_ = new QWidget(this);
  outer->addWidget(body_);
  auto* layout = new QVBoxLayout(body_);
  layout->setContentsMargins(0, 0, 0, 0);
  // The memo must exist before BuildTools, which connects the clipboard buttons to it. BuildTools
  // also adds its row to body_'s layout first, so the tools sit above the memo.
  memo_ = new TPlainTextMemo(body_);
  memo_->setObjectName(QStringLiteral("Memo1"));
  BuildTools();
  layout->addWidget(memo_, 1);
  BuildDirection();
  BuildInserts();
  BuildList();
  BuildButtons();
  // Word wrap is set before the action is connected, so the starting state is applied once without
  // passing through the toggled handler.
  wrap_->setChecked(wordWrap_);
  SetWordWrap(wordWrap_);
  connect(wrap_, &QAction::toggled, this, [this](bool on) { SetWordWrap(on); });
  // ApplyFont needs the style buttons, size box and colour button made by BuildTools, and LoadList
  // needs the list from BuildList, so both calls come last.
  ApplyFont();
  LoadList();
  memo_->setFocus();
}

void TTextForm::BuildTools() {
  auto* row = new QHBoxLayout;
  auto* cut = ToolButton(body_, "CutCMD", QStringLiteral("Cut"), QStringLiteral("Cut to the clipboard"));
  auto* copy = ToolButton(body_, "CopyCMD", QStringLiteral("Copy"), QStringLiteral("Copy to the clipboard"));
  auto* paste =
      ToolButton(body_, "PasteCMD", QStringLiteral("Paste"), QStringLiteral("Paste from the clipboard"));
  connect(cut, &QToolButton::clicked, memo_, &QPlainTextEdit::cut);
  connect(copy, &QToolButton::clicked, memo_, &QPlainTextEdit::copy);
  connect(paste, &QToolButton::clicked, memo_, &QPlainTextEdit::paste);
  auto* fonts = ToolButton(body_, "FontsCMD", QStringLiteral("Fonts"), QStringLiteral("Preview the fonts"));
  connect(fonts, &QToolButton::clicked, this, [this] {
    // With no preview callback the button does nothing, and a callback that answers no face leaves
    // the font alone.
    if (!setup_.PreviewFonts) {
      return;
    }
    if (auto face = setup_.PreviewFonts(this, font_.Name)) {
      font_.Name = *face;
      ApplyFont();
    }
  });
  bold_ = ToolButton(body_, "BoldCMD", QStringLiteral("B"), QStringLiteral("Bold"), true);
  italic_ = ToolButton(body_, "ItalicCMD", QStringLiteral("I"), QStringLiteral("Italic"), true);
  underline_ = ToolButton(body_, "UnderlineCMD", QStringLiteral("U"), QStringLiteral("Underline"), true);
  // These handlers fire on user toggles only, because ApplyFont blocks the buttons' signals while
  // it sets their checked state.
  connect(bold_, &QToolButton::toggled, this, [this](bool on) {
    font_.Bold = on;
    ApplyFont();
  });
  connect(italic_, &QToolButton::toggled, this, [this](bool on) {
    font_.Italic = on;
    ApplyFont();
  });
  connect(underline_, &QToolButton::toggled, this, [this](bool on) {
    font_.Underline = on;
    ApplyFont();
  });
  auto* caps = ToolButton(body_, "CapsCMD", QStringLiteral("ABC"), QStringLiteral("All upper case"));
  auto* lower = ToolButton(body_, "LowerCaseCMD", QStringLiteral("abc"), QStringLiteral("All lower case"));
  auto* mixed = ToolButton(body_, "MixedCaseCMD", QStringLiteral("Abc"), QStringLiteral("Mixed case"));
  // Each case button rewrites the whole memo line by line through MapLines.
  connect(caps, &QToolButton::clicked, this, [this] { MapLines(UpperCaseText); });
  connect(lower, &QToolButton::clicked, this, [this] { MapLines(LowerCaseText); });
  connect(mixed, &QToolButton::clicked, this, [this] { MapLines(MixedCaseText); });
  sizes_ = new QComboBox(body_);
  sizes_->setObjectName(QStringLiteral("cmboFontSize"));
  for (int size : TextFormFontSizes()) {
    sizes_->addItem(QString::number(size), size);
  }
  // activated fires only when the user picks an item, not on the setCurrentIndex done by
  // ApplyFont. The item's data holds the size as an int.
  connect(sizes_, &QComboBox::activated, this, [this](int index) {
    font_.Size = sizes_->itemData(index).toInt();
    ApplyFont();
  });
  colour_ = new ColorButton(QStringLiteral("Color"), body_);
  colour_->setObjectName(QStringLiteral("TextColorCMD"));
  // Without a chooser callback the button is given -1.
  colour_->SetChooser(
      [this](QWidget* parent) { return setup_.ChooseColour ? setup_.ChooseColour(parent) : -1; });
  connect(colour_, &ColorButton::colourChosen, this, [this](int colour) {
    font_.Color = colour;
    ApplyFont();
  });
  // The row places underline before italic, unlike the order of creation.
  for (QWidget* w : std::initializer_list<QWidget*>{cut, copy, paste, fonts, bold_, underline_, italic_, caps,
                                                    lower, mixed, sizes_, colour_}) {
    row->addWidget(w);
  }
  row->addStretch();
  // body_'s layout is the QVBoxLayout set in the constructor, which is what makes this cast valid.
  static_cast<QVBoxLayout*>(body_->layout())->addLayout(row);
}

void TTextForm::BuildDirection() {
  auto* group = new QGroupBox(QStringLiteral("  text direction on plan "), body_);
  group->setObjectName(QStringLiteral("textDirGroup"));
  auto* row = new QHBoxLayout(group);
  direction_ = new QButtonGroup(this);
  const struct {
    const char* caption;
    int deg;
  } choices[] = {{"Left to Right", 3600}, {"Top to Bottom", 2700}, {"Bottom to Top", 900}};
  for (const auto& choice : choices) {
    auto* radio = new QRadioButton(QString::fromLatin1(choice.caption), group);
    direction_->addButton(radio, choice.deg);
    row->addWidget(radio);
  }
  // The group is exclusive, so once this button is checked exactly one direction stays checked and
  // direction() always sees a selection.
  direction_->button(3600)->setChecked(true);  // every opening starts left to right
  static_cast<QVBoxLayout*>(body_->layout())->addWidget(group);
}

int TTextForm::direction() const {
  return direction_->checkedId();
}

void TTextForm::BuildInserts() {
  auto* row = new QHBoxLayout;
  auto* date = Button(body_, "DateCMD", QStringLiteral("Insert today's &Date"));
  auto* time = Button(body_, "TimeCMD", QStringLiteral("Insert Time (Now)"));
  auto* user = Button(body_, "UserNameCMD", QStringLiteral("Insert User Name"));
  auto* file = Button(body_, "FileNameCMD", QStringLiteral("Insert File Name"));
  auto* path = Button(body_, "FilePathCMD", QStringLiteral("Insert File Path && Name"));
  auto* area = Button(body_, "LastAreaCMD", QStringLiteral("Last Area Calculation"));
  // Each insert appends a new line at the end of the memo, not at the cursor.
  connect(date, &QPushButton::clicked, this,
          [this] { AddLine(Q("date: " + MacroDateText(LocalNow(setup_)))); });
  connect(time, &QPushButton::clicked, this,
          [this] { AddLine(Q("time: " + MacroTimeText(LocalNow(setup_)))); });
  connect(user, &QPushButton::clicked, this, [this] { AddLine(Q(setup_.UserName)); });
  // Only the last component of the plan path is inserted.
  connect(file, &QPushButton::clicked, this,
          [this] { AddLine(Q(std::filesystem::path(setup_.PlanPath).filename().string())); });
  connect(path, &QPushButton::clicked, this, [this] { AddLine(Q(setup_.PlanPath)); });
  connect(area, &QPushButton::clicked, this,
          [this] { AddLine(Q(LastAreaText(setup_.LastArea, setup_.Mode))); });
  file->setEnabled(!setup_.PlanPath.empty());
  path->setEnabled(!setup_.PlanPath.empty());
  // Using a small threshold rather than 0 also keeps near-zero areas from being inserted.
  area->setEnabled(setup_.LastArea > 0.0001);
  for (QPushButton* b : {date, time, user, file, path, area}) {
    row->addWidget(b);
  }
  static_cast<QVBoxLayout*>(body_->layout())->addLayout(row);
}

void TTextForm::BuildList() {
  auto* group = new QGroupBox(QStringLiteral("  Pre-defined Text  "), body_);
  auto* column = new QVBoxLayout(group);
  list_ = new QListWidget(group);
  list_->setObjectName(QStringLiteral("ListBox1"));
  list_->installEventFilter(this);  // Enter adds the current line
  // A click (not a move through the list by keys) adds the line; the second click of a double
  // click adds nothing more.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { AddLine(item->text()); });
  auto* edit = Button(group, "EditListCMD", QStringLiteral(" Edit List "));
  connect(edit, &QPushButton::clicked, this, [this] { EditList(); });
  column->addWidget(list_);
  column->addWidget(edit);
  static_cast<QVBoxLayout*>(body_->layout())->addWidget(group);
}

void TTextForm::BuildButtons() {
  auto* row = new QHBoxLayout;
  auto* ok = Button(body_, "OKCMD", QStringLiteral("&OK     "));
  auto* cancel = Button(body_, "CancelCMD", QStringLiteral("&Cancel"));
  connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  static_cast<QVBoxLayout*>(body_->layout())->addLayout(row);
}

bool TTextForm::eventFilter(QObject* watched, QEvent* event) {
  // Return and Enter on the list are swallowed even when no item is current, so they never reach
  // the dialog. Every other key, and every other watched object, goes on as usual.
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (QListWidgetItem* item = list_->currentItem()) {
        AddLine(item->text());
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TTextForm::ApplyFont() {
  QFont f(Q(font_.Name));
  // The clamp only limits what the memo shows; font_.Size keeps the value as chosen.
  f.setPointSize(std::clamp(font_.Size, 1, kMaxTextPoints));
  f.setBold(font_.Bold);
  f.setItalic(font_.Italic);
  f.setUnderline(font_.Underline);
  f.setStrikeOut(font_.StrikeOut);
  memo_->setFont(f);
  QPalette palette = memo_->palette();
  palette.setColor(QPalette::Text, ToQColor(font_.Color));
  memo_->setPalette(palette);
  // The blockers stop the toggled handlers, which would call ApplyFont again, while the buttons
  // are brought in line with font_.
  const QSignalBlocker b1(bold_), b2(italic_), b3(underline_);
  bold_->setChecked(font_.Bold);
  italic_->setChecked(font_.Italic);
  underline_->setChecked(font_.Underline);
  // A size that is not in the list leaves the current index as it is and sets the edit text
  // instead.
  const int index = sizes_->findData(font_.Size);
  if (index >= 0) {
    sizes_->setCurrentIndex(index);
  } else {
    sizes_->setEditText(QString::number(font_.Size));
  }
  colour_->SetColour(font_.Color);
}

void TTextForm::AddLine(const QString& line) {
  // appendPlainText starts a new paragraph at the end of the memo.
  memo_->appendPlainText(line);
}

void TTextForm::MapLines(const std::function<std::string(const std::string&)>& change) {
  std::vector<std::string> lines = MemoLines(memo_->toPlainText());
  QStringList out;
  for (const std::string& line : lines) {
    out << Q(change(line));
  }
  // Joining with "\n" drops a trailing line break: "abc\n" under upper case becomes "ABC".
  memo_->setPlainText(out.join(QLatin1Char('\n')));
}

void TTextForm::LoadList() {
  // A failed read is reported once and replaced by the user's default list. predefined_ keeps the
  // file order, while the list widget shows the sorted order.
  auto read = ReadPredefinedTexts(setup_.DataRoot, setup_.UserName);
  if (!read && setup_.Prompts != nullptr) {
    setup_.Prompts->Tell("Pre-defined text list",
                         "The list of pre-defined texts could not be read; it starts anew.");
  }
  predefined_ = read.value_or(DefaultPredefinedTexts(setup_.UserName));
  list_->clear();
  for (const std::string& line : SortedPredefinedTexts(predefined_)) {
    list_->addItem(Q(line));
  }
}

void TTextForm::EditList() {
  // The editor works on a copy in stored order, so Exit Without Saving leaves both predefined_ and
  // the file untouched.
  TTextListForm form(predefined_, this);
  if (form.exec() != QDialog::Accepted) {
    return;
  }
  predefined_ = form.lines();
  // A failed write is reported, but the new list is still kept in memory and shown.
  if (!WritePredefinedTexts(setup_.DataRoot, predefined_) && setup_.Prompts != nullptr) {
    setup_.Prompts->Tell("List not saved", "The list of pre-defined texts could not be written to " +
                                               (setup_.DataRoot / kPredefinedTextsFile).string() + ".");
  }
  list_->clear();
  for (const std::string& line : SortedPredefinedTexts(predefined_)) {
    list_->addItem(Q(line));
  }
}

void TTextForm::SetWordWrap(bool on) {
  wordWrap_ = on;
  memo_->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // With wrap on, lines fold at the memo's width, so no horizontal scroll bar is needed.
  memo_->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void TTextForm::OkClick() {
  // Without a face check, every font counts as one that rotates, so the question below is never
  // asked.
  const bool outline = !setup_.IsOutlineFace || setup_.IsOutlineFace(font_);
  // Asked only for a direction other than left to right with a face that does not rotate, and only
  // when a Prompter is set. Yes goes on to accept.
  if (direction() != 3600 && !outline && setup_.Prompts != nullptr) {
    const Answer answer = setup_.Prompts->Ask(
        "Rotated text",
        "You have selected Rotated text, and a non-True Type Font.\r\nThis font will not rotate.\r\n\r\n"
        "Do you want to use this font?",
        Buttons::YesNoCancel);
    if (answer == Answer::Cancel) {
      reject();
      return;
    }
    if (answer == Answer::No) {
      return;  // back to the dialog, the text kept
    }
  }
  // lines_ is rebuilt on every OK attempt, because No above can return to the dialog and OK can be
  // pressed again.
  lines_.clear();
  bool cut = false;
  bool replaced = false;
  for (const std::string& line : MemoLines(memo_->toPlainText())) {
    std::string bytes;
    // Each line is kept exactly as typed; StorableText and the encoded length only pick the
    // notice. When both cases occur, the cut notice takes precedence over the replaced one.
    if (StorableText(line, bytes)) {
      if (EncodeWindows1252(line).size() > static_cast<size_t>(kTextCapacity)) {
        cut = true;
      } else {
        replaced = true;
      }
    }
    lines_.push_back(line);
  }
  // At most one notice is shown per OK, and the dialog then accepts either way.
  if (setup_.Prompts != nullptr && (cut || replaced)) {
    setup_.Prompts->Tell("Text changed",
                         cut ? "A line of text holds at most 220 characters; longer lines are cut."
                             : "Some characters cannot be kept in a plan; they become \"?\".");
  }
  accept();
}

TTextListForm::TTextListForm(const std::vector<std::string>& lines, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral(" Edit Pre-defined Text List"));
  auto* layout = new QVBoxLayout(this);
  memo_ = new TPlainTextMemo(this);
  memo_->setObjectName(QStringLiteral("Memo1"));
  QStringList text;
  for (const std::string& line : lines) {
    text << Q(line);
  }
  // Lines are joined with "\n" so that lines() can split them back through MemoLines.
  memo_->setPlainText(text.join(QLatin1Char('\n')));
  layout->addWidget(memo_);
  auto* row = new QHBoxLayout;
  auto* save = Button(this, "SaveCMD", QStringLiteral(" &Save List "));
  auto* exit = Button(this, "ExitCMD", QStringLiteral(" &Exit Without Saving "));
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(save);
  row->addWidget(exit);
  layout->addLayout(row);
}

std::vector<std::string> TTextListForm::lines() const {
  // Uses MemoLines, so a trailing line break in the editor adds no empty entry to the list.
  return TTextForm::MemoLines(memo_->toPlainText());
}

}  // namespace plandera
