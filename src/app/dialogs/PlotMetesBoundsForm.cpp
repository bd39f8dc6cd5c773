/*
 * Runs the metes-and-bounds dialog. A line typed as a bearing or a due direction plus a distance
 * becomes a list item: its text is shown, and its distance is kept in item data. Every change to
 * the list (add, remove, clear, drag, load) goes through ListChanged, which works out the traverse
 * again from the origin for the closure line and enables or disables the area commands. Options
 * changed here are written at once through the context's SaveOptions. Drawing, printing and the
 * font choice are done by the context's callbacks, and only when those are set.
 */
#include "app/dialogs/PlotMetesBoundsForm.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/measure/BndFile.h"
#include "core/measure/MetesTraverse.h"
#include "core/services/Prompter.h"

namespace plandera {
namespace {

// Item data role that holds each line's distance, so Entries reads the number back instead of
// parsing the text. The value moves with its item when rows are dragged.
constexpr int kDistanceRole = Qt::UserRole;
constexpr const char* kBndFilter = "Metes and Bounds File (*.bnd *.BND)";

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

std::string S(const QString& text) {
  return text.toStdString();
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  // Not auto-default, so pressing Enter in a spin box does not press whichever button last had
  // focus.
  button->setAutoDefault(false);
  return button;
}

// Every spin box starts at 0; the inches box stops at 11 and the degrees box at 90.
QSpinBox* Spin(QWidget* parent, const char* name, int maximum) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(0, maximum);
  return box;
}

// A two-item list used as a pair of choices, with the first item selected. Its height fits two
// rows plus the frame and a small margin.
QListWidget* Choices(QWidget* parent, const char* name, const char* first, const char* second) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->addItems({QString::fromLatin1(first), QString::fromLatin1(second)});
  list->setCurrentRow(0);
  list->setMaximumHeight(list->sizeHintForRow(0) * 2 + 2 * list->frameWidth() + 4);
  return list;
}

}  // namespace

TPlotMetesBoundsForm::TPlotMetesBoundsForm(TPlotMetesContext context, Prompter& prompter, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), prompter_(prompter) {
  setObjectName(QStringLiteral("PlotMetesBoundsForm"));
  setWindowTitle(QStringLiteral(" Plot by Metes & Bounds"));
  auto* layout = new QVBoxLayout(this);
  BuildMenus();
  auto* header = new QLabel(QStringLiteral(" Add metes and bounds to the list using the ADD button"), this);
  header->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(header);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox1"));
  // Rows can be dragged to reorder the traverse. rowsMoved then works out the closure again,
  // because the order of the lines moves the end point.
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  connect(list_->model(), &QAbstractItemModel::rowsMoved, this, [this] { ListChanged(); });
  layout->addWidget(list_);
  closure_ = new QLabel(this);
  closure_->setObjectName(QStringLiteral("lblClosure"));
  layout->addWidget(closure_);

  auto* format = new QGroupBox(this);
  format->setObjectName(QStringLiteral("rgMeasurmentFormat"));
  auto* formatLayout = new QHBoxLayout(format);
  feetInches_ = new QRadioButton(QStringLiteral("Feet and Inches"), format);
  decimal_ = new QRadioButton(QStringLiteral("Feet w / Decimals"), format);
  formatLayout->addWidget(feetInches_);
  formatLayout->addWidget(decimal_);
  auto* formatGroup = new QButtonGroup(format);
  formatGroup->addButton(feetInches_, 0);
  formatGroup->addButton(decimal_, 1);
  (context_.Options.MeasurementFormat == 1 ? decimal_ : feetInches_)->setChecked(true);
  // The feet format applies only to imperial units. In metric mode the group stays disabled and
  // distances are typed in millimetres.
  format->setEnabled(!context_.Units.metric());
  // Button ids 0 and 1 are the MeasurementFormat values, so the id is stored directly and the
  // distance fields are then reshaped.
  connect(formatGroup, &QButtonGroup::idClicked, this, [this](int id) {
    context_.Options.MeasurementFormat = id;
    ApplyFormat();
    if (context_.SaveOptions) {
      context_.SaveOptions(context_.Options);
    }
  });
  layout->addWidget(format);

  auto* groups = new QHBoxLayout;
  groups->addWidget(BuildMetes());
  groups->addWidget(BuildBounds());
  layout->addLayout(groups);

  showText_ = new QCheckBox(QStringLiteral("Include Bounds and Metes text for each line"), this);
  showText_->setObjectName(QStringLiteral("cbShowText"));
  showText_->setChecked(context_.Options.ShowText);
  connect(showText_, &QCheckBox::toggled, this, [this](bool on) {
    context_.Options.ShowText = on;
    if (context_.SaveOptions) {
      context_.SaveOptions(context_.Options);
    }
  });
  layout->addWidget(showText_);

  auto* buttons = new QHBoxLayout;
  auto* add = Button(this, "AddCMD", "&Add to List");
  auto* remove = Button(this, "Button5", "&Remove Selected ");
  auto* clear = Button(this, "Button6", "Clear List");
  auto* draw = Button(this, "DrawPlotCMD", "&Draw List to Plan");
  auto* cancel = Button(this, "CancelCMD", "&Cancel");
  connect(add, &QPushButton::clicked, this, [this] { AddClick(); });
  connect(remove, &QPushButton::clicked, this, [this] { RemoveClick(); });
  connect(clear, &QPushButton::clicked, this, [this] { ClearClick(); });
  connect(draw, &QPushButton::clicked, this, [this] { DrawPlotClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  for (QPushButton* b : {add, remove, clear, draw, cancel}) {
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  // These run last because they use feet_, inches_ and the calculate actions, which exist only
  // once the menus and groups are built.
  ApplyFormat();
  ListChanged();
}

void TPlotMetesBoundsForm::BuildMenus() {
  auto* bar = new QMenuBar(this);
  // Must run after the dialog's QVBoxLayout exists, because the menu bar is attached through
  // layout().
  layout()->setMenuBar(bar);
  // Adds a named action to a menu, connects it to the handler and returns it, so the two calculate
  // actions can be enabled and disabled later.
  auto item = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("File1"));
  item(file, "SaveList1", "&Save Metes && Bounds List", [this] { SaveListClick(); });
  item(file, "LoadList1", "&Load Metes && Bounds List From File", [this] { LoadListClick(); });
  item(file, "LoadLastList1", "Load Last-used List", [this] { LoadLastListClick(); });
  item(file, "PrintList1", "&Print List", [this] { PrintListClick(); });
  file->addSeparator();
  item(file, "Exit1", "E&xit", [this] { reject(); });
  QMenu* calculate = bar->addMenu(QStringLiteral("&Calculate"));
  calculate->setObjectName(QStringLiteral("Calculate1"));
  calcArea_ = item(calculate, "CalculateArea1", "&Calculate Area", [this] { CalculateAreaClick(); });
  calcAcreage_ =
      item(calculate, "CalculateAcreage1", "Calculate Acreage", [this] { CalculateAcreageClick(); });
  QMenu* options = bar->addMenu(QStringLiteral("Options"));
  options->setObjectName(QStringLiteral("Options1"));
  item(options, "Font1", "&Font", [this] { FontClick(); });
}

QWidget* TPlotMetesBoundsForm::BuildMetes() {
  auto* group = new QGroupBox(QStringLiteral(" Metes "), this);
  group->setObjectName(QStringLiteral("gbMetes"));
  auto* grid = new QGridLayout(group);
  feet_ = new QDoubleSpinBox(group);
  feet_->setObjectName(QStringLiteral("spDistFt"));
  feetCaption_ = new QLabel(QStringLiteral("Feet"), group);
  inches_ = Spin(group, "spDistIn", 11);
  inchesCaption_ = new QLabel(QStringLiteral("Inches"), group);
  grid->addWidget(feetCaption_, 0, 0);
  grid->addWidget(feet_, 1, 0);
  grid->addWidget(inchesCaption_, 0, 1);
  grid->addWidget(inches_, 1, 1);
  return group;
}

QWidget* TPlotMetesBoundsForm::BuildBounds() {
  auto* group = new QGroupBox(QStringLiteral("  Bounds  "), this);
  group->setObjectName(QStringLiteral("gbBounds"));
  auto* grid = new QGridLayout(group);
  direction_ = Choices(group, "lbDirection", "North", "South");
  degrees_ = Spin(group, "spDegrees", 90);
  minutes_ = Spin(group, "spMinutes", 60);
  seconds_ = Spin(group, "spSeconds", 60);
  bearing_ = Choices(group, "lbBearing", "East", "West");
  grid->addWidget(direction_, 1, 0);
  // Columns: direction list 0, degrees 1, minutes 2, seconds 3, bearing list 4. Captions sit in
  // row 0 above the boxes in row 1.
  int column = 1;
  for (auto [box, caption] :
       {std::pair{degrees_, "Degrees"}, std::pair{minutes_, "Minutes"}, std::pair{seconds_, "Seconds"}}) {
    grid->addWidget(new QLabel(QString::fromLatin1(caption), group), 0, column);
    grid->addWidget(box, 1, column++);
  }
  grid->addWidget(bearing_, 1, column);
  const struct {
    const char* name;
    const char* caption;
    TDueDirection direction;
  } dues[] = {{"DueNorthCMD", "Add Due North", TDueDirection::North},
              {"DueSouthCMD", "Add Due South", TDueDirection::South},
              {"DueEastCMD", " Add Due East ", TDueDirection::East},
              {"DueWestCMD", " Add Due West ", TDueDirection::West}};
  int at = 0;
  for (const auto& due : dues) {
    auto* button = Button(group, due.name, due.caption);
    // Copied into a local so that each lambda captures its own direction by value.
    const TDueDirection direction = due.direction;
    connect(button, &QPushButton::clicked, this, [this, direction] { AddDueClick(direction); });
    // Two due buttons per row, each spanning two columns: index 0 goes to row 2 column 0, 1 to row
    // 2 column 2, 2 to row 3 column 0, and 3 to row 3 column 2.
    grid->addWidget(button, 2 + at / 2, at % 2 * 2, 1, 2);
    ++at;
  }
  return group;
}

bool TPlotMetesBoundsForm::decimalFeet() const {
  // Decimal feet applies only in imperial mode with format 1. In metric mode this is false,
  // whatever format is stored.
  return !context_.Units.metric() && context_.Options.MeasurementFormat == 1;
}

void TPlotMetesBoundsForm::ApplyFormat() {
  // In metric mode the feet box holds whole millimetres, up to 900000, and the inches field is
  // hidden.
  if (context_.Units.metric()) {
    feetCaption_->setText(QStringLiteral("mm"));
    feet_->setDecimals(0);
    feet_->setRange(0, 900000);
    feet_->setFixedWidth(150);
    inches_->hide();
    inchesCaption_->hide();
    return;
  }
  // In imperial mode the feet box has two decimals for decimal feet and none otherwise, with feet
  // up to 1600. The inches box shows only for feet and inches.
  feet_->setDecimals(decimalFeet() ? 2 : 0);
  feet_->setRange(0, 1600);
  inches_->setVisible(!decimalFeet());
  inchesCaption_->setVisible(!decimalFeet());
}

std::optional<TMetesEntry> TPlotMetesBoundsForm::TypedDistance() {
  const double feet = feet_->value();
  // Inches count only in feet-and-inches mode; in any other mode a value left in the hidden inches
  // box is ignored.
  const int inches = decimalFeet() || context_.Units.metric() ? 0 : inches_->value();
  // A length of zero in every field is refused, and focus goes back to the feet box.
  if (feet == 0.0 && inches == 0) {
    prompter_.Tell("Length", "Specify the length first");
    feet_->setFocus();
    return std::nullopt;
  }
  if (context_.Units.metric()) {
    // The metric box has no decimals, so its value is taken as whole millimetres.
    const int64_t millimetres = static_cast<int64_t>(feet);
    return TMetesEntry{MillimetresText(millimetres), millimetres};
  }
  if (decimalFeet()) {
    return TMetesEntry{DecimalFeetText(feet), DistanceInches(feet, 0)};
  }
  // In feet-and-inches mode the feet box has no decimals, so 12 feet and 6 inches give the text
  // FeetAndInchesText(12, 6) and the distance DistanceInches(12.0, 6).
  const int64_t wholeFeet = static_cast<int64_t>(feet);
  return TMetesEntry{FeetAndInchesText(wholeFeet, inches),
                     DistanceInches(static_cast<double>(wholeFeet), inches)};
}

void TPlotMetesBoundsForm::AddClick() {
  if (direction_->currentRow() < 0) {
    prompter_.Tell("Direction", "Select a direction");
    return;
  }
  if (bearing_->currentRow() < 0) {
    prompter_.Tell("Bearing", "Select a bearing");
    return;
  }
  std::optional<TMetesEntry> distance = TypedDistance();
  if (!distance) {
    return;
  }
  // Row 0 of the direction list (North) and row 0 of the bearing list (East) are passed as
  // booleans, together with the angle; the distance text typed above is wrapped into the line's
  // text.
  distance->Text = BearingEntryText(direction_->currentRow() == 0, degrees_->value(), minutes_->value(),
                                    seconds_->value(), bearing_->currentRow() == 0, distance->Text);
  Append(*distance);
}

void TPlotMetesBoundsForm::AddDueClick(TDueDirection direction) {
  std::optional<TMetesEntry> distance = TypedDistance();
  if (!distance) {
    return;
  }
  // Due lines ignore the bearing fields: only the direction and the typed distance make up the
  // text.
  distance->Text = DueEntryText(direction, distance->Text);
  Append(*distance);
}

void TPlotMetesBoundsForm::Append(const TMetesEntry& entry) {
  auto* item = new QListWidgetItem(Q(entry.Text), list_);
  // Stored as qlonglong, so the 64-bit distance comes back unchanged when Entries reads it with
  // toLongLong.
  item->setData(kDistanceRole, QVariant::fromValue<qlonglong>(entry.Distance));
  ListChanged();
}

std::vector<TMetesEntry> TPlotMetesBoundsForm::Entries() const {
  std::vector<TMetesEntry> entries;
  for (int i = 0; i < list_->count(); ++i) {
    const QListWidgetItem* item = list_->item(i);
    // Items are read in visual order, so a dragged order becomes the order of the traverse.
    entries.push_back({S(item->text()), item->data(kDistanceRole).toLongLong()});
  }
  return entries;
}

void TPlotMetesBoundsForm::SetEntries(const std::vector<TMetesEntry>& entries) {
  // Old items are removed before the new ones are added, and a single ListChanged follows the
  // whole load.
  list_->clear();
  for (const TMetesEntry& entry : entries) {
    auto* item = new QListWidgetItem(Q(entry.Text), list_);
    item->setData(kDistanceRole, QVariant::fromValue<qlonglong>(entry.Distance));
  }
  ListChanged();
}

QString TPlotMetesBoundsForm::closureText() const {
  return closure_->text();
}

void TPlotMetesBoundsForm::ListChanged() {
  const std::vector<TMetesEntry> entries = Entries();
  // The traverse starts at (0, 0). The closure text shows how far its end lies from that start, in
  // the current units.
  closure_->setText(Q(ClosureErrorText(WorkOutTraverse({0, 0}, entries, context_.Units), context_.Units)));
  // Area and acreage need at least three lines to enclose a region.
  calcArea_->setEnabled(entries.size() > 2);
  calcAcreage_->setEnabled(entries.size() > 2);
}

void TPlotMetesBoundsForm::RemoveClick() {
  QListWidgetItem* item = list_->currentItem();
  // Only a current item that is also selected is removed. With no current item, or with the
  // selection cleared, the user is told to select one instead.
  if (item == nullptr || !item->isSelected()) {
    prompter_.Tell("Select an item", "Select an item first");
    return;
  }
  delete item;
  ListChanged();
}

void TPlotMetesBoundsForm::ClearClick() {
  list_->clear();
  ListChanged();
}

void TPlotMetesBoundsForm::DrawPlotClick() {
  const std::vector<TMetesEntry> entries = Entries();
  if (entries.empty()) {
    prompter_.Tell("Add some lines", "add some lines first");
    return;
  }
  // The list is drawn before it is kept as the last-used list. A failure to keep it is only
  // reported, and the dialog still closes as accepted.
  if (context_.DrawList) {
    context_.DrawList(entries, context_.Options);
  }
  if (WriteBndFile(context_.DataRoot / kLastListName, entries) != 0) {
    prompter_.Tell("Error", "The list could not be kept as the last-used list in " +
                                (context_.DataRoot / kLastListName).string() + ".");
  }
  accept();
}

void TPlotMetesBoundsForm::SaveListClick() {
  FileChoice choice;
  choice.title = "Save Metes and Bounds File";
  choice.folder = context_.DataRoot.string();
  choice.filter = kBndFilter;
  std::optional<std::string> chosen = prompter_.ChooseSaveFile(choice);
  if (!chosen) {
    return;
  }
  std::filesystem::path path = *chosen;
  // A name typed without an extension gets ".bnd": "lot7" becomes "lot7.bnd", while "lot7.txt" is
  // kept as it is.
  if (!path.has_extension()) {
    path += ".bnd";
  }
  const std::string shown = path.string();
  std::error_code error;
  // The error_code overload does not throw. A path whose existence cannot be checked counts as
  // absent, so no overwrite question is asked for it.
  if (std::filesystem::exists(path, error) &&
      prompter_.Ask(shown + " already exists.", "Overwrite " + shown + "?", Buttons::YesNo) != Answer::Yes) {
    return;
  }
  if (WriteBndFile(path, Entries()) != 0) {
    prompter_.Tell("Error", "The list could not be saved to " + shown + ".");
  }
}

void TPlotMetesBoundsForm::ReplaceFrom(const std::filesystem::path& path) {
  const TBndRead read = ReadBndFile(path, context_.Units.metric());
  // The list is replaced only after a clean read. On any error the current list stays as it was.
  switch (read.Error) {
    case TBndReadError::None:
      SetEntries(read.Entries);
      return;
    case TBndReadError::Missing:
    case TBndReadError::CannotRead:
      prompter_.Tell("Error", "The file " + path.string() + " could not be read.");
      return;
    case TBndReadError::NotAList:
      prompter_.Tell(kBndInvalidHeading, kBndInvalidText);
      return;
  }
}

void TPlotMetesBoundsForm::LoadListClick() {
  FileChoice choice;
  choice.title = "Select a Metes and Bounds File to open";
  choice.folder = context_.DataRoot.string();
  choice.filter = kBndFilter;
  const std::optional<std::string> chosen = prompter_.ChooseOpenFile(choice);
  if (!chosen) {
    return;
  }
  // The question is asked only when there is a list to lose; an empty list is replaced without
  // asking.
  if (list_->count() > 0 &&
      prompter_.Ask("Replace List?", "Replace existing  metes && Bounds list with list from " + *chosen + "?",
                    Buttons::YesNo) != Answer::Yes) {
    return;
  }
  ReplaceFrom(*chosen);
}

void TPlotMetesBoundsForm::LoadLastListClick() {
  // The same file that DrawPlotClick writes after drawing.
  const std::filesystem::path path = context_.DataRoot / kLastListName;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    prompter_.Tell("No saved list", "no list saved");
    return;
  }
  if (list_->count() > 0 &&
      prompter_.Ask("Replace list\"", "Replace existing  metes & Bounds list with list from last-used list",
                    Buttons::YesNo) != Answer::Yes) {
    return;
  }
  ReplaceFrom(path);
}

void TPlotMetesBoundsForm::PrintListClick() {
  if (list_->count() == 0) {
    prompter_.Tell("No lines", "no lines to print");
    return;
  }
  QStringList lines;
  for (const TMetesEntry& entry : Entries()) {
    lines << Q(entry.Text);
  }
  // With no PrintList callback nothing happens. A false result from the callback (a failed print)
  // is the only error reported.
  if (context_.PrintList && !context_.PrintList(lines, this)) {
    prompter_.Tell("Error", "Error Printing text.");
  }
}

void TPlotMetesBoundsForm::CalculateAreaClick() {
  // Checked here too because these commands are public and can be called while their menu items
  // are disabled.
  if (list_->count() <= 2) {
    return;
  }
  // The same traverse as the closure line: from (0, 0) through the lines in list order.
  const TTraverse traverse = WorkOutTraverse({0, 0}, Entries(), context_.Units);
  prompter_.Tell("Area", AreaMessage(TraverseArea(traverse, context_.Units), context_.Units));
}

void TPlotMetesBoundsForm::CalculateAcreageClick() {
  if (list_->count() <= 2) {
    return;
  }
  const TTraverse traverse = WorkOutTraverse({0, 0}, Entries(), context_.Units);
  prompter_.Tell("Acres", AcresMessage(TraverseAcres(traverse, context_.Units)));
}

void TPlotMetesBoundsForm::FontClick() {
  if (!context_.ChooseFont) {
    return;
  }
  // A cancelled font dialog returns nothing, which leaves both the font and the saved options
  // untouched.
  if (std::optional<FontSetting> font = context_.ChooseFont(context_.Options.Font, this)) {
    context_.Options.Font = *font;
    if (context_.SaveOptions) {
      context_.SaveOptions(context_.Options);
    }
  }
}

}  // namespace plandera
