/*
 * Edits a working copy of the program's settings in a tabbed dialog. Each page builder creates its
 * controls through helpers. Each helper registers a loader that copies a value from edited_ into
 * its control, and a handler that writes the user's changes back into edited_ and calls
 * AfterChange. loading_ keeps loaders from setting off those handlers. Wall and dimension changes
 * are copied at once into the live settings so the plan can show them, and reject puts them back
 * from original_. SaveClick copies the changed groups into the live settings, writes them to the
 * settings file and tells the main window what to update.
 */
#include "app/dialogs/PrefForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "app/dialogs/ColorSelForm.h"
#include "app/dialogs/WallSample.h"
#include "app/panels/NamedCursors.h"
#include "core/settings/OriginalSettings.h"
#include "core/settings/PreferenceUnits.h"
#include "core/settings/SettingsKeys.h"
#include "core/units/FormatLength.h"

namespace plandera {
namespace {

// The member of TSettings a control edits.
#define FIELD(member)          \
  [](TSettings & s) -> auto& { \
    return s.member;           \
  }

// Colour values in the settings' colour form, turned into QColor by ToQColor for the page
// background.
constexpr std::int32_t kGradientTop = 0xFFFBF0;  // 0x00BBGGRR
constexpr std::int32_t kGradientBottom = 0xFF9966;

// A page of the dialog, painted with the vertical gradient of the program's panels.
class GradientPage : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // Fills the whole page from kGradientTop at the top to kGradientBottom at the bottom, so the
  // widgets on it paint over one continuous background.
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, ToQColor(kGradientTop));
    gradient.setColorAt(1, ToQColor(kGradientBottom));
    painter.fillRect(rect(), gradient);
  }
};

// A picture drawn by a function: the wall and dimension samples.
class Sketch : public QWidget {
 public:
  Sketch(QSize size, std::function<void(QPainter&, QSize)> draw, QWidget* parent)
      : QWidget(parent), draw_(std::move(draw)) {
    // Fixed size, so the layout never stretches the picture and the draw function always gets the
    // same size.
    setFixedSize(size);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    // White first, so each redraw starts from an empty picture.
    painter.fillRect(rect(), Qt::white);
    draw_(painter, size());
  }

 private:
  std::function<void(QPainter&, QSize)> draw_;
};

// The drawing cursors of the General page: list order and codes.
constexpr int kCursorCodes[] = {kCursorCrossPointer, kCursorCross, kCursorArrow, kCursorIBeam};
// The default tools of the General page: item order and codes.
constexpr int kToolCodes[] = {kToolNone, kToolLine, kToolSelectElement, kToolSelectGroup};
// The wall fill patterns of the Walls page: item order and style codes.
constexpr int kWallStyles[] = {1, 2, 3, 5, 4};
// Text size factors in percent, in the order of the Text Size Factor items.
constexpr int kTextFactors[] = {50, 75, 90, 100, 110, 125, 150};

template <std::size_t N>
int IndexOf(const int (&codes)[N], int code) {
  auto found = std::find(std::begin(codes), std::end(codes), code);
  return found == std::end(codes) ? -1 : static_cast<int>(found - std::begin(codes));
}

template <std::size_t N>
int CodeAt(const int (&codes)[N], int index, int fallback) {
  // Reverse lookup, with a fallback for indexes out of range; CodeAt(kToolCodes, 9, kToolNone)
  // gives kToolNone.
  return index >= 0 && index < static_cast<int>(N) ? codes[index] : fallback;
}

// The sample wall, drawn by the plan's own wall drawing.
void DrawWallSample(QPainter& painter, QSize size, const WallSettings& wall) {
  // The sample image is made at the sketch's size and drawn from its top-left corner.
  painter.drawImage(0, 0, WallSampleImage(wall, size));
}

QFont DimensionFont(const DimensionSettings& dim) {
  QFont font(QString::fromStdString(dim.FontName));
  // Clamped to 1..200, the range of the Size spinner, so an out-of-range stored size never reaches
  // QFont.
  font.setPointSize(std::clamp(dim.FontSize, 1, 200));
  font.setBold(dim.Bold);
  font.setItalic(dim.Italic);
  return font;
}

// An arrow head or an abscissa slash at an end of a dimension line.
void DrawDimensionEnd(QPainter& painter, QPointF tip, QPointF along, int ends, double size) {
  // across is along turned by 90 degrees; it gives the width of the mark.
  QPointF across(-along.y(), along.x());
  if (ends == 1) {
    // An ends value of 1 draws a slash through the tip along the diagonal of along and across,
    // reaching 0.6 of size to either side.
    painter.drawLine(tip - (along + across) * size * 0.6, tip + (along + across) * size * 0.6);
    return;
  }
  // Any other value draws a filled triangle with its point at the tip and its base size pixels
  // back along along, 0.35 of size wide on each side. At the left end along is (1, 0), so that
  // arrow points left.
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(tip + along * size + across * size * 0.35);
  head.lineTo(tip + along * size - across * size * 0.35);
  head.closeSubpath();
  painter.fillPath(head, painter.pen().color());
}

// A horizontal and a vertical dimension with the chosen ends and text style.
void DrawDimensionSample(QPainter& painter, QSize size, const DimensionSettings& dim, const QString& text) {
  QFont font = DimensionFont(dim);
  painter.setFont(font);
  painter.setPen(QPen(Qt::black, 1));
  QFontMetrics metrics(font);
  // End marks scale with the font but never fall below 4 pixels; a 12-point font gives 9.6.
  const double endSize = std::max(4.0, dim.FontSize * 0.8);
  // The two flags give three modes: inline text (a gap in the line), text above the line, or, when
  // InlineVerticalText is false, vertical dimension text kept left to right.
  const bool inlineText = dim.InlineVerticalText && !dim.AboveLineText;
  const bool aboveText = dim.InlineVerticalText && dim.AboveLineText;

  // The horizontal dimension runs from x 10 to two thirds of the width and is centred vertically,
  // leaving room for the vertical one on the right.
  const int y = size.height() / 2;
  const int left = 10;
  const int right = size.width() * 2 / 3;
  const int textWidth = metrics.horizontalAdvance(text);
  const int middle = (left + right) / 2;
  // Text above the line leaves the line whole. Otherwise the line is split around the text width,
  // with 3 pixels spare on each side, and the text is centred on the line.
  if (aboveText) {
    painter.drawLine(left, y, right, y);
    painter.drawText(middle - textWidth / 2, y - metrics.descent() - 2, text);
  } else {
    painter.drawLine(left, y, middle - textWidth / 2 - 3, y);
    painter.drawLine(middle + textWidth / 2 + 3, y, right, y);
    painter.drawText(middle - textWidth / 2, y + metrics.ascent() / 2 - 1, text);
  }
  DrawDimensionEnd(painter, QPointF(left, y), QPointF(1, 0), dim.WhichDimensionEnds, endSize);
  DrawDimensionEnd(painter, QPointF(right, y), QPointF(-1, 0), dim.WhichDimensionEnds, endSize);

  // The vertical dimension stands 30 pixels from the right edge and 8 pixels inside the top and
  // bottom.
  const int x = size.width() - 30;
  const int top = 8;
  const int bottom = size.height() - 8;
  painter.drawLine(x, top, x, bottom);
  DrawDimensionEnd(painter, QPointF(x, top), QPointF(0, 1), dim.WhichDimensionEnds, endSize);
  DrawDimensionEnd(painter, QPointF(x, bottom), QPointF(0, -1), dim.WhichDimensionEnds, endSize);
  // save and restore keep the rotation from reaching any later drawing.
  painter.save();
  if (inlineText || aboveText) {
    // The origin moves to the middle of the vertical line and turns by -90 degrees, so the text
    // reads from bottom to top. Inline text gets a white box that clears the line behind it; text
    // above the line gets a transparent box and sits left of the line.
    painter.translate(x, (top + bottom) / 2);
    painter.rotate(-90);
    painter.fillRect(QRect(-textWidth / 2 - 2, aboveText ? -metrics.height() - 1 : -metrics.height() / 2,
                           textWidth + 4, metrics.height()),
                     aboveText ? Qt::transparent : Qt::white);
    painter.drawText(-textWidth / 2, aboveText ? -metrics.descent() - 2 : metrics.ascent() / 2 - 1, text);
  } else {
    // In left-to-right mode the horizontal text is centred on the vertical line, over a white box
    // that hides the line behind it.
    painter.fillRect(QRect(x - textWidth / 2 - 2, (top + bottom) / 2 - metrics.height() / 2, textWidth + 4,
                           metrics.height()),
                     Qt::white);
    painter.drawText(x - textWidth / 2, (top + bottom) / 2 + metrics.ascent() / 2 - 1, text);
  }
  painter.restore();
}

QString Folder(const std::string& text) {
  return QString::fromStdString(text);
}

// A folder text as the settings keep it: with a trailing separator.
std::string FolderSetting(const QString& path) {
  std::string text = path.toStdString();
  // Empty text stays empty. "/home/plans" becomes "/home/plans/", and a path already ending in '/'
  // is unchanged.
  if (!text.empty() && text.back() != '/') {
    text += '/';
  }
  return text;
}

}  // namespace

TPrefForm::TPrefForm(TSettings& settings, const SettingsFile& file, Prompter& prompter,
                     PrefFormOptions options, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      file_(file),
      prompter_(prompter),
      options_(std::move(options)),
      original_(settings),
      edited_(settings) {
  setWindowTitle(QStringLiteral(" Preferences "));
  setObjectName(QStringLiteral("PrefForm"));
  // The default colour chooser must be in place before the pages are built, because Colour hands
  // options_.ChooseColour to each button as it creates it. The chooser captures its own copy of
  // the data root.
  if (!options_.ChooseColour) {
    std::filesystem::path dataRoot = options_.DataRoot;
    options_.ChooseColour = [dataRoot](QWidget* parentWidget) {
      return ChooseColour(dataRoot, parentWidget);
    };
  }

  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl1"));
  pages_->setUsesScrollButtons(true);
  layout->addWidget(pages_);

  // Build order is tab order. Each builder appends its loaders, and LoadControls runs them
  // afterwards.
  BuildGeneralPage();
  BuildDimensionsPage();
  BuildSnapGridPage();
  BuildWallsPage();
  BuildDirectoriesPage();
  BuildPrintingPage();
  BuildStartupPage();
  BuildDrawingPage();
  BuildDoorsPage();
  BuildZoomingPage();
  BuildNavigationPage();
  BuildWindowsPage();
  BuildLayersPage();
  BuildImagesPage();
  BuildConfigurePage();
  BuildFiguresPage();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* save = new QPushButton(QStringLiteral(" &Save Settings"), this);
  save->setObjectName(QStringLiteral("SaveCMD"));
  save->setDefault(true);
  connect(save, &QPushButton::clicked, this, &TPrefForm::SaveClick);
  auto* cancel = new QPushButton(QStringLiteral(" &Cancel "), this);
  cancel->setObjectName(QStringLiteral("CancelCMD"));
  connect(cancel, &QPushButton::clicked, this, &TPrefForm::CancelClick);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Controls are filled only once every page and loader exists. This also runs AfterChange once
  // for the previews.
  LoadControls();
  pages_->setCurrentIndex(0);
}

// ---- control helpers -------------------------------------------------------

QVBoxLayout* TPrefForm::AddPage(const QString& title) {
  auto* page = new GradientPage(pages_);
  page->setObjectName(title);
  pages_->addTab(page, title);
  // The layout belongs to the page; builders add rows and column layouts to it.
  return new QVBoxLayout(page);
}

QCheckBox* TPrefForm::Check(QLayout* into, const char* name, const QString& caption,
                            bool& (*field)(TSettings&), bool inverse, Live live) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QString::fromLatin1(name));
  into->addWidget(box);
  // inverse shows the opposite of the flag: with inverse true, a checked box means the field is
  // false.
  loaders_.push_back([this, box, field, inverse] { box->setChecked(field(edited_) != inverse); });
  connect(box, &QCheckBox::toggled, this, [this, field, inverse, live](bool on) {
    // The loader's setChecked emits toggled. loading_ stops that from writing back or refreshing
    // once per control.
    if (!loading_) {
      field(edited_) = on != inverse;
      AfterChange(live);
    }
  });
  return box;
}

QGroupBox* TPrefForm::Radio(QLayout* into, const char* name, const QString& title, const QStringList& items,
                            std::function<int(const TSettings&)> get,
                            std::function<void(TSettings&, int)> set, Live live) {
  auto* box = new QGroupBox(title);
  box->setObjectName(QString::fromLatin1(name));
  auto* group = new QButtonGroup(box);
  auto* column = new QVBoxLayout(box);
  // Button ids are item indexes, so get and set deal in the position of the item in items.
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], box);
    group->addButton(button, i);
    column->addWidget(button);
  }
  into->addWidget(box);
  loaders_.push_back([this, group, get] {
    // A value with no matching id, such as -1 or one past the last item, leaves the buttons as
    // they are.
    if (QAbstractButton* button = group->button(get(edited_))) {
      button->setChecked(true);
    }
  });
  connect(group, &QButtonGroup::idClicked, this, [this, set, live](int index) {
    if (!loading_) {
      set(edited_, index);
      AfterChange(live);
    }
  });
  return box;
}

// For example, FIELD(Walls.SolidOutlines) with inverse true checks item 0 while the flag is true,
// and picking item 1 stores false.
QGroupBox* TPrefForm::RadioFlag(QLayout* into, const char* name, const QString& title,
                                const QStringList& items, bool& (*field)(TSettings&), bool inverse,
                                Live live) {
  // Item 1 stands for the flag; with inverse, item 0 does.
  return Radio(
      into, name, title, items,
      [field, inverse](const TSettings& s) { return (field(const_cast<TSettings&>(s)) != inverse) ? 1 : 0; },
      [field, inverse](TSettings& s, int index) { field(s) = (index == 1) != inverse; }, live);
}

QSpinBox* TPrefForm::Spin(QLayout* into, const char* name, const QString& caption, int min, int max, int step,
                          std::function<int(const TSettings&)> get, std::function<void(TSettings&, int)> set,
                          Live live) {
  auto* row = new QHBoxLayout;
  auto* spin = new QSpinBox;
  spin->setObjectName(QString::fromLatin1(name));
  // The range is set before any value arrives. A stored value outside min..max shows clamped,
  // while edited_ keeps that value until the user changes the spinner, since the loader's change
  // is ignored.
  spin->setRange(min, max);
  spin->setSingleStep(step);
  if (!caption.isEmpty()) {
    auto* label = new QLabel(caption);
    label->setBuddy(spin);
    row->addWidget(label);
  }
  row->addWidget(spin);
  row->addStretch();
  // The row is added only to box layouts; every caller passes a QVBoxLayout.
  if (auto* box = qobject_cast<QBoxLayout*>(into)) {
    box->addLayout(row);
  }
  loaders_.push_back([this, spin, get] { spin->setValue(get(edited_)); });
  connect(spin, &QSpinBox::valueChanged, this, [this, set, live](int value) {
    if (!loading_) {
      set(edited_, value);
      AfterChange(live);
    }
  });
  return spin;
}

ColorButton* TPrefForm::Colour(QLayout* into, const char* name, const QString& caption,
                               int& (*field)(TSettings&), Live live) {
  auto* button = new ColorButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  // Each colour button uses the chooser installed in the constructor.
  button->SetChooser(options_.ChooseColour);
  into->addWidget(button);
  loaders_.push_back([this, button, field] { button->SetColour(field(edited_)); });
  connect(button, &ColorButton::colourChosen, this, [this, field, live](int colour) {
    field(edited_) = colour;
    AfterChange(live);
  });
  return button;
}

void TPrefForm::LoadControls() {
  loading_ = true;
  for (const auto& load : loaders_) {
    load();
  }
  loading_ = false;
  // A single AfterChange with Live::None after all loaders. The previews, test cursor and
  // manual-spacing panel follow the loaded values, while nothing is copied into the live settings.
  AfterChange(Live::None);
}

void TPrefForm::AfterChange(Live live) {
  // Only Walls and Dimensions go live: the whole group is copied into settings_ so the plan can
  // show it before saving. reject undoes this from original_.
  if (live == Live::Walls) {
    settings_.Walls = edited_.Walls;
  } else if (live == Live::Dimensions) {
    settings_.Dimensions = edited_.Dimensions;
  }
  if (live != Live::None && options_.LiveChange) {
    options_.LiveChange();
  }
  // Previews update on every change, live or not, because they draw from edited_.
  RefreshDimensionSample();
  if (wallPreview_ != nullptr) {
    wallPreview_->update();
  }
  if (pnlTest_ != nullptr) {
    pnlTest_->setCursor(DrawingCursorFor(edited_.DrawingCursor));
  }
  if (pnlManual_ != nullptr) {
    // The manual spacing fields show only while automatic spacing is off.
    pnlManual_->setVisible(!edited_.SnapGrid.AutoSpacing);
  }
}

void TPrefForm::RefreshDimensionSample() {
  // Nothing to refresh until the Dimensions page has created the label.
  if (lblDimFont_ == nullptr) {
    return;
  }
  // A copy of the plan's units with the dimension types and the mm designation taken from edited_,
  // so the sample shows choices that are not yet saved.
  DrawingUnits units = options_.Units;
  units.DimRec.UsaDimType = static_cast<std::uint8_t>(edited_.Dimensions.UsaDimType);
  units.DimRec.MetricDimType = static_cast<std::uint8_t>(edited_.Dimensions.MetricDimType);
  units.ShowMMDesignations = edited_.General.ShowMMDesignations;
  // The sample length is 100 times options_.Zoom, formatted with the edited USA and metric types.
  std::string length = FormatLength(units, std::int64_t{100} * options_.Zoom, edited_.Dimensions.UsaDimType,
                                    edited_.Dimensions.MetricDimType);
  // Spaces pad the framed label; the dimension preview reads the same text trimmed.
  lblDimFont_->setText(QStringLiteral(" ") + QString::fromStdString(length) + QStringLiteral(" "));
  lblDimFont_->setFont(DimensionFont(edited_.Dimensions));
  if (dimensionPreview_ != nullptr) {
    dimensionPreview_->update();
  }
}

// ---- pages ------------------------------------------------------------------

void TPrefForm::BuildGeneralPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("General"));
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  page->addLayout(columns);

  left->addWidget(new QLabel(QStringLiteral("Drawing Cursor")));
  auto* cursors = new QListWidget;
  cursors->setObjectName(QStringLiteral("lbCursors"));
  cursors->addItems({QStringLiteral("CrossHair"), QStringLiteral("Cross"), QStringLiteral("Arrow"),
                     QStringLiteral("IBeam")});
  cursors->setMaximumHeight(80);
  left->addWidget(cursors);
  // An unknown cursor code shows the first item, CrossHair. edited_ is not changed, because
  // loading_ is set.
  loaders_.push_back(
      [this, cursors] { cursors->setCurrentRow(std::max(0, IndexOf(kCursorCodes, edited_.DrawingCursor))); });
  connect(cursors, &QListWidget::currentRowChanged, this, [this](int row) {
    // currentRowChanged sends -1 when the list loses its current row; that value is ignored.
    if (!loading_ && row >= 0) {
      edited_.DrawingCursor = CodeAt(kCursorCodes, row, kCursorCrossPointer);
      AfterChange(Live::None);
    }
  });
  auto* test = new QLabel(QStringLiteral("Move the mouse here to see the cursor"));
  test->setObjectName(QStringLiteral("pnlTest"));
  test->setFrameShape(QFrame::Panel);
  test->setFrameShadow(QFrame::Sunken);
  test->setMinimumHeight(40);
  test->setAlignment(Qt::AlignCenter);
  pnlTest_ = test;
  left->addWidget(test);

  Check(left, "cbCrossHairs", QStringLiteral("Use Cross Hairs"), FIELD(General.UseCrossHairs));
  Check(left, "cbTopBarVisible", QStringLiteral("Top Tool Bar Visible"), FIELD(General.TopToolBarVisible));
  Check(left, "cbPromptBarVisible", QStringLiteral("Prompt Bar Visible"), FIELD(General.PromptBarVisible));

  auto* nameRow = new QHBoxLayout;
  auto* name = new QLineEdit;
  name->setObjectName(QStringLiteral("edUserName"));
  auto* nameLabel = new QLabel(QStringLiteral("User Name"));
  nameLabel->setBuddy(name);
  nameRow->addWidget(nameLabel);
  nameRow->addWidget(name);
  left->addLayout(nameRow);
  loaders_.push_back([this, name] { name->setText(QString::fromStdString(edited_.General.UserName)); });
  // textEdited fires only for typing, not for the loader's setText, so no loading_ check is
  // needed. Nothing previews the name, so AfterChange is not called.
  connect(name, &QLineEdit::textEdited, this,
          [this](const QString& text) { edited_.General.UserName = text.toStdString(); });
  left->addStretch();

  Radio(
      right, "rgSelectionMode", QStringLiteral("Selection Mode"),
      {QStringLiteral("Element completely in selection area"),
       QStringLiteral("Element partly in selection area")},
      [](const TSettings& s) { return s.General.SelectionMode; },
      [](TSettings& s, int i) { s.General.SelectionMode = i; });
  // Item 1, Always Prompt, stands for PromptOnShutdown being true.
  RadioFlag(right, "rgPromptOnShutdown", QStringLiteral("Prompt on Shutdown"),
            {QStringLiteral("Prompt only when plans have changed"), QStringLiteral("Always Prompt")},
            FIELD(General.PromptOnShutdown), false);
  // Unknown tool codes show as None, the first item.
  Radio(
      right, "rgDefaultTool", QStringLiteral("Default Drawing Tool"),
      {QStringLiteral("None"), QStringLiteral("Line Tool"), QStringLiteral("Element Selection Tool"),
       QStringLiteral("Group Selection Tool")},
      [](const TSettings& s) { return std::max(0, IndexOf(kToolCodes, s.Drawing.DefaultDrawingTool)); },
      [](TSettings& s, int i) { s.Drawing.DefaultDrawingTool = CodeAt(kToolCodes, i, kToolNone); });
  auto* defaults = new QPushButton(QStringLiteral("Set All Preferences to Original Settings"));
  defaults->setObjectName(QStringLiteral("SetToDefaultsCMD"));
  connect(defaults, &QPushButton::clicked, this, &TPrefForm::SetToDefaultsClick);
  right->addWidget(defaults);
  right->addStretch();
}

void TPrefForm::BuildDimensionsPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Dimensions"));
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  page->addLayout(columns);

  left->addWidget(new QLabel(QStringLiteral("Dimension Font")));
  auto* fonts = new QListWidget;
  fonts->setObjectName(QStringLiteral("lbDimFont"));
  fonts->addItems(QFontDatabase::families());
  fonts->setMaximumHeight(120);
  left->addWidget(fonts);
  // Font names match without regard to case. After a missing name is appended, the second search
  // finds it, so front() has an item.
  loaders_.push_back([this, fonts] {
    QString name = QString::fromStdString(edited_.Dimensions.FontName);
    QList<QListWidgetItem*> found = fonts->findItems(name, Qt::MatchFixedString);
    if (found.isEmpty()) {
      fonts->addItem(name);  // a face this machine lacks stays selectable
      found = fonts->findItems(name, Qt::MatchFixedString);
    }
    fonts->setCurrentItem(found.front());
  });
  connect(fonts, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    // The list sends empty text when it has no current item; that never overwrites the font name.
    if (!loading_ && !text.isEmpty()) {
      edited_.Dimensions.FontName = text.toStdString();
      AfterChange(Live::Dimensions);
    }
  });
  Spin(
      left, "spSize", QStringLiteral("Size"), 1, 200, 1,
      [](const TSettings& s) { return s.Dimensions.FontSize; },
      [](TSettings& s, int v) { s.Dimensions.FontSize = v; }, Live::Dimensions);
  Check(left, "cbBold", QStringLiteral("Bold"), FIELD(Dimensions.Bold), false, Live::Dimensions);
  Check(left, "cbItalic", QStringLiteral("Italic"), FIELD(Dimensions.Italic), false, Live::Dimensions);
  // Created before the sample, whose draw function reads this label's text.
  lblDimFont_ = new QLabel;
  lblDimFont_->setObjectName(QStringLiteral("lblDimFont"));
  lblDimFont_->setFrameShape(QFrame::Box);
  lblDimFont_->setAutoFillBackground(true);
  left->addWidget(lblDimFont_);
  dimensionPreview_ = new Sketch(
      QSize(260, 110),
      [this](QPainter& painter, QSize size) {
        // Draws with the trimmed label text, so RefreshDimensionSample sets that text before
        // asking the preview to repaint.
        DrawDimensionSample(painter, size, edited_.Dimensions, lblDimFont_->text().trimmed());
      },
      this);
  dimensionPreview_->setObjectName(QStringLiteral("imgDimSample"));
  left->addWidget(dimensionPreview_);
  left->addStretch();

  Radio(
      right, "rgUSA", QStringLiteral("USA Dimensions"),
      {QStringLiteral("Feet && Inches"), QStringLiteral("Inches / fractions"),
       QStringLiteral("Inches w/ decimals"), QStringLiteral("Feet w/ decimals")},
      [](const TSettings& s) { return s.Dimensions.UsaDimType; },
      [](TSettings& s, int i) { s.Dimensions.UsaDimType = i; }, Live::Dimensions);
  Radio(
      right, "rgMetric", QStringLiteral("Metric Dimensions"),
      {QStringLiteral("millimeters"), QStringLiteral("centimeters"), QStringLiteral("meters")},
      [](const TSettings& s) { return s.Dimensions.MetricDimType; },
      [](TSettings& s, int i) { s.Dimensions.MetricDimType = i; }, Live::Dimensions);
  // Inverted: a checked "Numbers Only" means ShowMMDesignations is false. It uses Live::None, yet
  // RefreshDimensionSample still runs and shows the change in the sample.
  Check(right, "cbShowMMDesignations", QStringLiteral("Numbers Only"), FIELD(General.ShowMMDesignations),
        true);
  Radio(
      right, "rgVerticalInLine", QStringLiteral("Dimension Text"),
      {QStringLiteral("Inline text on vertical / horizontal dimensions"),
       QStringLiteral("Above line text on vertical / horizontal dimensions"),
       QStringLiteral("All dimension text left to right")},
      [](const TSettings& s) {
        // Three items from two flags: left to right (item 2) whenever InlineVerticalText is false,
        // whatever AboveLineText holds.
        if (!s.Dimensions.InlineVerticalText) {
          return 2;
        }
        return s.Dimensions.AboveLineText ? 1 : 0;
      },
      [](TSettings& s, int i) {
        // Item 1 sets both flags true; item 2 sets both false.
        s.Dimensions.InlineVerticalText = i != 2;
        s.Dimensions.AboveLineText = i == 1;
      },
      Live::Dimensions);
  Radio(
      right, "rgDimEnds", QStringLiteral("Dimension Ends"),
      {QStringLiteral("Standard Arrows <---->"), QStringLiteral("Abscissa ends   /----/")},
      [](const TSettings& s) { return s.Dimensions.WhichDimensionEnds; },
      [](TSettings& s, int i) { s.Dimensions.WhichDimensionEnds = i; }, Live::Dimensions);
  right->addStretch();
}

void TPrefForm::BuildSnapGridPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Snap Grid"));
  Radio(
      page, "rgDist", QStringLiteral("Snap Grid Spacing"),
      {QStringLiteral("Automatic Spacing"), QStringLiteral("Manual Spacing")},
      [](const TSettings& s) { return s.SnapGrid.AutoSpacing ? 0 : 1; },
      [](TSettings& s, int i) { s.SnapGrid.AutoSpacing = i == 0; });
  auto* manual = new QWidget;
  manual->setObjectName(QStringLiteral("pnlManual"));
  auto* manualLayout = new QVBoxLayout(manual);
  manualLayout->setContentsMargins(0, 0, 0, 0);
  // The unit mode is read once, when the page is built. The spinner then edits MetricDistance in
  // metric mode and Distance otherwise, with a caption to match.
  bool metricMode = metric();
  Spin(
      manualLayout, "spDist", QStringLiteral("Distance"), 0, 100, 1,
      [metricMode](const TSettings& s) {
        return metricMode ? s.SnapGrid.MetricDistance : s.SnapGrid.Distance;
      },
      [metricMode](TSettings& s, int v) {
        (metricMode ? s.SnapGrid.MetricDistance : s.SnapGrid.Distance) = v;
      });
  manualLayout->addWidget(
      new QLabel(metricMode ? QStringLiteral(" Millimeters") : QStringLiteral(" Inches")));
  // AfterChange hides this panel while automatic spacing is chosen.
  pnlManual_ = manual;
  page->addWidget(manual);
  Colour(page, "GridColorCMD", QStringLiteral("Grid Color"), FIELD(SnapGrid.Color));
  // Any line style other than 1 shows as Solid.
  Radio(
      page, "rgLineStyle", QStringLiteral("Grid Line Style"),
      {QStringLiteral("Solid"), QStringLiteral("Dotted")},
      [](const TSettings& s) { return s.SnapGrid.LineStyle == 1 ? 1 : 0; },
      [](TSettings& s, int i) { s.SnapGrid.LineStyle = i; });
  page->addStretch();
}

void TPrefForm::BuildWallsPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Walls"));
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  page->addLayout(columns);

  bool metricMode = metric();
  // The spinner limits are 1 and 100 setting units, converted for display. The setters convert
  // back and never store less than 1.
  const int maximum = SettingUnitsShown(100, metricMode);
  const int step = SettingUnitsShown(1, metricMode);
  Spin(
      left, "spWallThickness", QStringLiteral("Wall Thickness:"), step, maximum, step,
      [metricMode](const TSettings& s) { return SettingUnitsShown(std::abs(s.Walls.Thickness), metricMode); },
      [metricMode](TSettings& s, int v) { s.Walls.Thickness = std::max(1, SettingUnitsStored(v, metricMode)); },
      Live::Walls);
  Spin(
      left, "spSpacing", QStringLiteral("Framing Spacing:"), step, maximum, step,
      [metricMode](const TSettings& s) { return SettingUnitsShown(s.Walls.FrameSpacing, metricMode); },
      [metricMode](TSettings& s, int v) {
        s.Walls.FrameSpacing = std::max(1, SettingUnitsStored(v, metricMode));
      },
      Live::Walls);
  Spin(
      left, "spFrameThickness", QStringLiteral("Framing Thickness:"), step, maximum, step,
      [metricMode](const TSettings& s) { return SettingUnitsShown(s.Walls.FrameThickness, metricMode); },
      [metricMode](TSettings& s, int v) {
        s.Walls.FrameThickness = std::max(1, SettingUnitsStored(v, metricMode));
      },
      Live::Walls);
  Colour(left, "LineColorCMD", QStringLiteral("Line Color"), FIELD(Walls.PenColor), Live::Walls);
  Colour(left, "FillcolorCMD", QStringLiteral("Fill Color"), FIELD(Walls.FillColor), Live::Walls);
  wallPreview_ = new Sketch(
      QSize(260, 230),
      [this](QPainter& painter, QSize size) { DrawWallSample(painter, size, edited_.Walls); }, this);
  wallPreview_->setObjectName(QStringLiteral("Image1"));
  left->addWidget(wallPreview_);
  left->addStretch();

  // A style missing from kWallStyles shows no checked item. An index outside the table stores 4,
  // the Framing code.
  Radio(
      right, "rgFill", QStringLiteral("  Fill Pattern  "),
      {QStringLiteral("Solid"), QStringLiteral("Right Hash"), QStringLiteral("Left Hash"),
       QStringLiteral("Diagonal Hash"), QStringLiteral("Framing")},
      [](const TSettings& s) { return IndexOf(kWallStyles, s.Walls.Style); },
      [](TSettings& s, int i) { s.Walls.Style = CodeAt(kWallStyles, i, 4); }, Live::Walls);
  // Inverted: item 0, "Always use thin solid outline", stands for SolidOutlines being true.
  RadioFlag(right, "rgUseSolidLine", QStringLiteral("Wall Outline"),
            {QStringLiteral("Always use thin solid outline"), QStringLiteral("Use current line style")},
            FIELD(Walls.SolidOutlines), true, Live::Walls);
  Radio(
      right, "rgDrawCenterLine", QStringLiteral("  Center Reference Line "),
      {QStringLiteral("Don't draw a center line"), QStringLiteral("Always draw a center line"),
       QStringLiteral("Screen only")},
      [](const TSettings& s) { return s.Walls.DrawCenterReferenceLine; },
      [](TSettings& s, int i) { s.Walls.DrawCenterReferenceLine = i; }, Live::Walls);
  right->addStretch();
}

void TPrefForm::BuildDirectoriesPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Directories"));
  // One file system model, rooted at "/" and listing folders only, serves both trees. Each tree
  // shows only the name column.
  auto* model = new QFileSystemModel(this);
  model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model->setRootPath(QStringLiteral("/"));
  QString dataFolder = QString::fromStdString((options_.DataRoot / "Data").string());

  // Captures by reference only while the page is built. The loader and handler it installs capture
  // by value, because they outlive this function.
  auto addFolderList = [&](const char* name, const QString& caption, std::string DirectorySettings::*member) {
    page->addWidget(new QLabel(caption));
    auto* tree = new QTreeView;
    tree->setObjectName(QString::fromLatin1(name));
    tree->setModel(model);
    tree->setHeaderHidden(true);
    for (int column = 1; column < model->columnCount(); ++column) {
      tree->hideColumn(column);
    }
    page->addWidget(tree);
    loaders_.push_back([this, tree, model, member, dataFolder] {
      QString folder = Folder(edited_.Directories.*member);
      // An empty or vanished folder falls back to the Data folder under the data root.
      if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = dataFolder;
      }
      QModelIndex index = model->index(QDir::cleanPath(folder));
      tree->setCurrentIndex(index);
      tree->scrollTo(index);
    });
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, model, member](const QModelIndex& current) {
              if (!loading_ && current.isValid()) {
                // The chosen folder is stored with a trailing '/', as FolderSetting adds it.
                edited_.Directories.*member = FolderSetting(model->filePath(current));
              }
            });
  };
  addFolderList("DirectoryListBox1", QStringLiteral("Open plans from"), &DirectorySettings::OpenFile);
  addFolderList("DirectoryListBox2", QStringLiteral("Save plans to"), &DirectorySettings::SaveFile);
  Check(page, "cbCompressPlans", QStringLiteral("Compress Plans"), FIELD(Directories.CompressPlans));
}

void TPrefForm::BuildPrintingPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Printing"));
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  page->addLayout(columns);
  // Boldness values 0 to 10, in steps of 2, map to items 0 to 5: a stored 6 shows item 3, and
  // picking an item stores its index times 2.
  Radio(
      left, "rgPrtBold", QStringLiteral("Print Line Boldness"),
      {QStringLiteral("0 (normal)"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"),
       QStringLiteral("8"), QStringLiteral("10")},
      [](const TSettings& s) { return s.Printing.PrintLineBoldness / 2; },
      [](TSettings& s, int i) { s.Printing.PrintLineBoldness = i * 2; });
  // Factors missing from kTextFactors show no checked item; an index out of range stores 100.
  Radio(
      left, "rgPrtFontAdjFactor", QStringLiteral("Text Size Factor"),
      {QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("90%"), QStringLiteral("100%"),
       QStringLiteral("110%"), QStringLiteral("125%"), QStringLiteral("150%")},
      [](const TSettings& s) { return IndexOf(kTextFactors, s.Printing.TextSizeFactor); },
      [](TSettings& s, int i) { s.Printing.TextSizeFactor = CodeAt(kTextFactors, i, 100); });
  Check(right, "cbCenterPrintedPlan", QStringLiteral("Center Printed Plan"),
        FIELD(General.CenterPrintedPlan));
  Check(right, "cbPrintSnapGrid", QStringLiteral("Print Snap Grid"), FIELD(General.PrintSnapGrid));
  Check(right, "cbNoDimsIfNoRoom",
        QStringLiteral("Omit printed dimensions when there isn't room for the dimension text"),
        FIELD(Printing.OmitDimensionsIfNoRoom));
  Check(right, "cbUsePrinterManager", QStringLiteral("Use Printer Manager"),
        FIELD(General.UsePrinterManager));
  RadioFlag(right, "rgUsingPrintPreview", QStringLiteral("Printer Manager Display"),
            {QStringLiteral("Show outline of printout"), QStringLiteral("Show preview of printout")},
            FIELD(General.UsePrintPreview), false);
  right->addStretch();
}

void TPrefForm::BuildStartupPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Start up"));
  auto* icons = new QGroupBox(QStringLiteral(" Create Plandera Icons for Easier Access"));
  icons->setObjectName(QStringLiteral("gbIcons"));
  auto* iconLayout = new QHBoxLayout(icons);
  // The icon place is a command argument, not a setting, so it has no loader and starts at
  // Desktop.
  auto* where = new QGroupBox;
  where->setObjectName(QStringLiteral("rgCreateWhere"));
  auto* whereGroup = new QButtonGroup(where);
  auto* whereLayout = new QVBoxLayout(where);
  const QString places[] = {QStringLiteral("Desktop"), QStringLiteral("Start Menu"),
                            QStringLiteral("Start up Folder")};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(places[i], where);
    whereGroup->addButton(button, i);
    whereLayout->addWidget(button);
  }
  whereGroup->button(0)->setChecked(true);
  iconLayout->addWidget(where);
  auto* iconButtons = new QVBoxLayout;
  auto* create = new QPushButton(QStringLiteral(" Create Icon "));
  create->setObjectName(QStringLiteral("CreateCMD"));
  auto* remove = new QPushButton(QStringLiteral(" Remove Icon "));
  remove->setObjectName(QStringLiteral("RemoveIconCMD"));
  iconButtons->addWidget(create);
  iconButtons->addWidget(remove);
  iconLayout->addLayout(iconButtons);
  page->addWidget(icons);
  // Without a desktop service the icon and association buttons are disabled; their handlers use
  // options_.Desktop directly.
  const bool haveDesktop = options_.Desktop != nullptr;
  create->setEnabled(haveDesktop);
  remove->setEnabled(haveDesktop);
  connect(create, &QPushButton::clicked, this, [this, whereGroup] {
    // checkedId is 0, 1 or 2, following the order of places, and is cast to IconPlace.
    CreateIconCommand(*options_.Desktop, static_cast<IconPlace>(whereGroup->checkedId()), prompter_);
  });
  connect(remove, &QPushButton::clicked, this, [this, whereGroup] {
    RemoveIconCommand(*options_.Desktop, static_cast<IconPlace>(whereGroup->checkedId()), prompter_);
  });

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  page->addLayout(columns);
  Radio(
      left, "rgStartupStrategy", QStringLiteral("On Start up"),
      {QStringLiteral("Load Last Plan"), QStringLiteral("Start New Plan"),
       QStringLiteral("Start Up Without a Plan"), QStringLiteral("Show Startup Dialog")},
      [](const TSettings& s) { return s.General.LoadOnStartup; },
      [](TSettings& s, int i) { s.General.LoadOnStartup = i; });
  RadioFlag(left, "rgCkReadOnly", QStringLiteral("Read-only Plans"),
            {QStringLiteral("Clear the read-only attribute when saving"),
             QStringLiteral("Leave read-only plans alone")},
            FIELD(General.CheckReadonlyAttribute), true);
  Spin(
      right, "spMaximumUsageLogEntries", QStringLiteral("Maximum Usage Log Entries"), 1, 100000, 10,
      [](const TSettings& s) { return s.General.MaximumUsageLogEntries; },
      [](TSettings& s, int v) { s.General.MaximumUsageLogEntries = v; });
  Check(right, "cbLogDrawingTime", QStringLiteral("Log Drawing Time"), FIELD(General.LogDrawingTime));
  Check(right, "cbLogUnNamedPlans", QStringLiteral("Log Unnamed Plans"), FIELD(General.LogUnamedFiles));
  auto* associate = new QPushButton(QStringLiteral("Associate Plan Files with Plandera"));
  associate->setObjectName(QStringLiteral("AssociateCMD"));
  associate->setEnabled(haveDesktop);
  connect(associate, &QPushButton::clicked, this, [this] { AssociateCommand(*options_.Desktop, prompter_); });
  right->addWidget(associate);
  right->addStretch();
}

void TPrefForm::BuildDrawingPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Drawing"));
  Check(page, "cbConnectDots", QStringLiteral("Connect Lines if Close"), FIELD(Drawing.ConnectLinesIfClose));
  Check(page, "cbLevelPlumb", QStringLiteral("Draw Level and Plumb Lines"),
        FIELD(Drawing.DrawLevelPlumbLines));
  Radio(
      page, "rgDoScaleText", QStringLiteral("Scaling Text"),
      {QStringLiteral("Decide automatically"), QStringLiteral("Never scale text with the plan"),
       QStringLiteral("Always scale text with the plan")},
      [](const TSettings& s) { return s.General.ScalingText; },
      [](TSettings& s, int i) { s.General.ScalingText = i; });
  page->addStretch();
}

void TPrefForm::BuildDoorsPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Doors"));
  Check(page, "cbUseDoorDims", QStringLiteral("Display Door Dimensions"),
        FIELD(Drawing.DisplayDoorDimensions));
  Spin(
      page, "spDoorDimFontSize", QStringLiteral("Door Dimension Font Size"), 1, 200, 1,
      [](const TSettings& s) { return s.Drawing.DoorDimFontSize; },
      [](TSettings& s, int v) { s.Drawing.DoorDimFontSize = v; });
  RadioFlag(page, "rgDoorsUseThinLine", QStringLiteral("Door Lines"),
            {QStringLiteral("Always use thin solid line"), QStringLiteral("Use current line style")},
            FIELD(Drawing.DrawDoorsWithThinLines), true);
  RadioFlag(page, "rgRightAngleDoors", QStringLiteral("Doors Open"),
            {QStringLiteral(" 90 \u00B0"), QStringLiteral(" Where you click")},
            FIELD(Drawing.DoorsOpen90Degrees), true);
  page->addStretch();
}

void TPrefForm::BuildZoomingPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Zooming"));
  bool metricMode = metric();
  Spin(
      page, "spPreferredSpeed", QStringLiteral("Preferred Speed"), PreferredSpeedShown(1, metricMode),
      PreferredSpeedShown(48, metricMode), 1,
      [metricMode](const TSettings& s) { return PreferredSpeedShown(s.General.PreferredSpeed, metricMode); },
      [metricMode](TSettings& s, int v) {
        // The speed stored after converting back stays within 1..48.
        s.General.PreferredSpeed = std::clamp(PreferredSpeedStored(v, metricMode), 1, 48);
      });
  RadioFlag(
      page, "rgUsePreferredSpeed", QStringLiteral("Cursor Speed"),
      {QStringLiteral("Use the preferred speed after each zoom"), QStringLiteral("Keep the last speed set")},
      FIELD(General.UsePreferredSpeedSetting), true);
  RadioFlag(page, "rgUseAllZooms", QStringLiteral("Zoom Settings"),
            {QStringLiteral("Use all zoom settings"), QStringLiteral("Use the standard zoom settings")},
            FIELD(General.UseAllZoomSettings), true);
  page->addStretch();
}

void TPrefForm::BuildNavigationPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Navigation"));
  auto* box = new QGroupBox(QStringLiteral("Navigation"));
  auto* group = new QButtonGroup(box);
  auto* column = new QVBoxLayout(box);
  auto* zoomBox = new QRadioButton(QStringLiteral("Use the zoom box"), box);
  zoomBox->setObjectName(QStringLiteral("rbZoombox"));
  auto* viewport = new QRadioButton(QStringLiteral("Navigate with the viewport"), box);
  viewport->setObjectName(QStringLiteral("rbUseNav"));
  group->addButton(zoomBox, 0);
  group->addButton(viewport, 1);
  column->addWidget(zoomBox);
  column->addWidget(viewport);
  page->addWidget(box);
  page->addStretch();
  // Built by hand so the two buttons keep their own object names. Only NavigateWithViewport
  // changes here; SaveClick compares it to decide on NavigatorChanged.
  loaders_.push_back(
      [this, group] { group->button(edited_.General.NavigateWithViewport ? 1 : 0)->setChecked(true); });
  connect(group, &QButtonGroup::idClicked, this, [this](int id) {
    if (!loading_) {
      // No AfterChange, because nothing previews navigation.
      edited_.General.NavigateWithViewport = id == 1;
    }
  });
}

void TPrefForm::BuildWindowsPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Windows"));
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  page->addLayout(columns);
  Colour(left, "WindowColorCMD", QStringLiteral("Window Color"), FIELD(Windows.Color));
  Check(left, "cbWinBkGrd", QStringLiteral("Clear Background"), FIELD(Windows.ClearBackground));
  Colour(left, "WindowOutlineColorCMD", QStringLiteral("Window Outline Color"), FIELD(Windows.OutlineColor));
  Radio(
      left, "rgWinLineType", QStringLiteral("Window Outline"),
      {QStringLiteral("Thin solid line"), QStringLiteral("Dotted line"), QStringLiteral("Thick line"),
       QStringLiteral("Current line style")},
      [](const TSettings& s) { return s.Windows.OutlineType; },
      [](TSettings& s, int i) { s.Windows.OutlineType = i; });
  left->addStretch();
  QStringList widths;
  // Six widths, labelled in millimetres or inches by unit mode; item 3, for example, reads " 200
  // mm" or "8 inches".
  for (int i = 1; i <= 6; ++i) {
    widths << (metric() ? QStringLiteral(" %1 mm").arg(50 * i) : QStringLiteral("%1 inches").arg(2 * i));
  }
  Radio(
      right, "rgWinThickness", QStringLiteral("Window Thickness"), widths,
      [](const TSettings& s) { return s.Windows.Thickness - 1; },
      [](TSettings& s, int i) { s.Windows.Thickness = i + 1; });
  Radio(
      right, "rgWinFills", QStringLiteral("Window Fill"),
      {QStringLiteral("Solid"), QStringLiteral("Forward diagonal"), QStringLiteral("Back diagonal"),
       QStringLiteral("Diagonal cross")},
      [](const TSettings& s) { return s.Windows.FillPattern; },
      [](TSettings& s, int i) { s.Windows.FillPattern = i; });
  right->addStretch();
}

void TPrefForm::BuildLayersPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Layers"));
  Radio(
      page, "rgMakeNewLayerActive", QStringLiteral("New Layers"),
      {QStringLiteral("Ask first"), QStringLiteral("Do not make each new layer the active layer"),
       QStringLiteral("Always make each new layer the active layer")},
      [](const TSettings& s) { return s.Layers.MakeNewLayersActive; },
      [](TSettings& s, int i) { s.Layers.MakeNewLayersActive = i; });
  Check(page, "cbUseLayers", QStringLiteral("Use Layers"), FIELD(Layers.UseLayers));
  Check(page, "cbKeepLayersOnPaste", QStringLiteral("Preserve layer names when pasting drawing elements"),
        FIELD(Layers.KeepLayersOnPaste));
  auto* overview = new QPushButton(QStringLiteral("Layer Overview"));
  overview->setObjectName(QStringLiteral("LayerOverviewCMD"));
  // Enabled only when a layer overview callback is given, because the click calls it directly.
  overview->setEnabled(static_cast<bool>(options_.ShowLayerOverview));
  connect(overview, &QPushButton::clicked, this, [this] { options_.ShowLayerOverview(); });
  page->addWidget(overview);
  page->addStretch();
}

void TPrefForm::BuildImagesPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Images"));
  RadioFlag(
      page, "rgStoringImagesInMemory", QStringLiteral("Storing Images"),
      {QStringLiteral("Keep images in memory"), QStringLiteral("Read images from their files when drawn")},
      FIELD(General.KeepBitmapImagesInMemory), true);
  Check(page, "cbRotateAndResizeNewImages", QStringLiteral("Rotate and Resize New Images"),
        FIELD(General.RotateAndResizeNewImages));
  RadioFlag(
      page, "rgUseImageScanFormToLoadImages", QStringLiteral("Loading Images"),
      {QStringLiteral("Browse folders with thumbnails"), QStringLiteral("Use the standard open dialog")},
      FIELD(General.ScanFoldersForBitmapImages), true);
  page->addStretch();
}

void TPrefForm::BuildConfigurePage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Configure"));
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  page->addLayout(columns);
  // Item 1, traditional usage, stands for RightMouseButtonUsage being true.
  RadioFlag(left, "rgTraditionalQRXRightButton", QStringLiteral("Right Mouse Button"),
            {QStringLiteral("Conventional Windows usage"), QStringLiteral("Traditional QRX usage")},
            FIELD(Drawing.RightMouseButtonUsage), false);
  Check(left, "cbMouseScrolling", QStringLiteral("Scroll with Mouse"), FIELD(Drawing.ScrollWithMouse));
  Radio(
      left, "rgDeleteElementOptions", QStringLiteral("Deleting"),
      {QStringLiteral("Always Permanently Delete"), QStringLiteral("Always Cut to Copy Buffer"),
       QStringLiteral("Always Prompt When Deleting")},
      [](const TSettings& s) { return s.General.DeleteOptions; },
      [](TSettings& s, int i) { s.General.DeleteOptions = i; });
  left->addStretch();
  RadioFlag(right, "rgUseNewMovingRoutine", QStringLiteral("Moving"),
            {QStringLiteral("Lock Cursor to Selection"), QStringLiteral("Drag with Left Mouse Button")},
            FIELD(General.UseNewMovingRoutine), false);
  Radio(
      right, "rgMoveViewMethod", QStringLiteral("While Moving"),
      {QStringLiteral("Show Inverted Image of Selection"), QStringLiteral("Show Outline of Selection"),
       QStringLiteral("Show Both Image and Outline")},
      [](const TSettings& s) { return s.General.MoveView; },
      [](TSettings& s, int i) { s.General.MoveView = i; });
  right->addStretch();
}

void TPrefForm::BuildFiguresPage() {
  QVBoxLayout* page = AddPage(QStringLiteral("Figures"));
  Check(page, "cbScaleUSFigsToMetric", QStringLiteral("Scale USA Figures to Metric"),
        FIELD(General.ScaleFiguresToMetric));
  RadioFlag(page, "rgLoadFigsOnStartup", QStringLiteral("Loading Figures"),
            {QStringLiteral("Load figures when first used"), QStringLiteral("Load figures on start up")},
            FIELD(General.LoadFiguresOnStartup), false);
  Radio(
      page, "rgAutoFigExpansion", QStringLiteral("Figure Expansion"),
      {QStringLiteral("Automatically Expand Figures on Insertion"),
       QStringLiteral("Automatically Expand before \"Flipping\" Figure"),
       QStringLiteral("Never Automatically Expand Figures"),
       QStringLiteral("Ask Before \"Flipping\" Figures")},
      [](const TSettings& s) { return s.General.AutomaticFigureExpansion; },
      [](TSettings& s, int i) { s.General.AutomaticFigureExpansion = i; });
  page->addStretch();
}

#undef FIELD

// ---- commands ---------------------------------------------------------------

void TPrefForm::SaveClick() {
  // Turning layers off asks for confirmation. Any answer other than Yes turns layers back on in
  // edited_, before anything is compared or written.
  if (settings_.Layers.UseLayers && !edited_.Layers.UseLayers) {
    Answer answer = prompter_.Ask("You have turned off layers",
                                  "You have turned off the Layers feature.\r\nYou should quit and re-start "
                                  "Plandera to assure that all layer "
                                  "settings are returned to the default.\r\n\r\nPress YES to "
                                  "continue\r\nPress CANCEL if you do NOT want to "
                                  "turn off the Layer feature.",
                                  Buttons::YesCancel);
    if (answer != Answer::Yes) {
      edited_.Layers.UseLayers = true;
    }
  }
  // These comparisons must run before the groups are copied, while settings_ still holds the old
  // values.
  const bool layersChanged = edited_.Layers.UseLayers != settings_.Layers.UseLayers;
  const bool navigatorChanged =
      edited_.General.NavigateWithViewport != settings_.General.NavigateWithViewport;
  const bool speedChanged =
      edited_.General.PreferredSpeed != settings_.General.PreferredSpeed ||
      edited_.General.UsePreferredSpeedSetting != settings_.General.UsePreferredSpeedSetting;

  // Walls and Dimensions are copied into settings_ as they change, so comparing would find them
  // equal. Writing these groups every time keeps the file in step with them.
  static const std::set<SettingsGroup> kAlwaysWritten{SettingsGroup::Cursors, SettingsGroup::Dimensions,
                                                      SettingsGroup::Doors,   SettingsGroup::SnapGrid,
                                                      SettingsGroup::Windows, SettingsGroup::Walls};
  std::set<SettingsGroup> groups;
  // Groups come from every settings key and are de-duplicated by the set, so each group is
  // compared and written once.
  for (const auto& key : AllSettingKeys()) {
    groups.insert(key.Group);
  }
  for (SettingsGroup group : groups) {
    if (kAlwaysWritten.count(group) != 0 || !GroupEquals(edited_, settings_, group)) {
      CopyGroup(edited_, settings_, group);
      // A settings file that cannot be written keeps the values for this run.
      file_.WriteGroup(settings_, group);
    }
  }
  // The saved values become the baseline that RestoreLiveSettings puts back.
  original_ = settings_;
  if (layersChanged && options_.LayersChanged) {
    options_.LayersChanged();
  }
  if (navigatorChanged && options_.NavigatorChanged) {
    options_.NavigatorChanged();
  }
  if (speedChanged && options_.PreferredSpeedChanged) {
    options_.PreferredSpeedChanged();
  }
  if (options_.RedrawPlan) {
    options_.RedrawPlan();
  }
  // accept sets the result to Accepted, so a later reject leaves the live groups as saved.
  accept();
}

void TPrefForm::RestoreLiveSettings() {
  // Only the live groups need restoring; every other group reaches settings_ only in SaveClick.
  settings_.Walls = original_.Walls;
  settings_.Dimensions = original_.Dimensions;
  if (options_.LiveChange) {
    options_.LiveChange();
  }
}

void TPrefForm::CancelClick() {
  reject();
}

void TPrefForm::reject() {
  // Every way of rejecting (Cancel, Esc, closing the window) comes through here and undoes the
  // live wall and dimension changes, unless the dialog was already accepted.
  if (result() != QDialog::Accepted) {
    RestoreLiveSettings();
  }
  QDialog::reject();
}

void TPrefForm::SetToDefaultsClick() {
  // A false result leaves the dialog as it was; RestoreLiveSettings is passed for the reset to
  // call.
  if (!SetAllPreferencesToOriginal(file_, settings_, options_.BuiltIn, prompter_,
                                   [this] { RestoreLiveSettings(); })) {
    return;
  }
  // Both copies follow the reset values, so the controls reload from them and a later Cancel keeps
  // them.
  original_ = settings_;
  edited_ = settings_;
  LoadControls();
  if (options_.LiveChange) {
    options_.LiveChange();
  }
}

}  // namespace plandera
