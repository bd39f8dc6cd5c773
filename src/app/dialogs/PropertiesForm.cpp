/*
 * Builds the properties dialog of one element as a column of rows, each under one vertical layout,
 * on the working copy edited_. panels_, computed once from the record, the element's index and
 * whether layers are in use, decides which length, line style, dimension end and layer sections
 * appear. Most buttons change edited_ at once, while the length boxes are only read back in
 * AcceptClick, which finds them by the object names given here. EditElementProperties runs the
 * dialog modally and copies the result back only when it is accepted.
 */
#include "app/dialogs/PropertiesForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogs/AlterStyleForm.h"
#include "app/dialogs/PropertyLengthBoxes.h"
#include "core/model/ElementTypes.h"
#include "core/model/Windows1252.h"
#include "core/render/DrawElement.h"
#include "core/render/LineStyles.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

// The size of the icon on each line style button.
constexpr int kPictureWidth = 60;
constexpr int kPictureHeight = 14;
// The size of the line sample beside the colour button; RefreshSample draws its line across the
// middle row.
constexpr int kSampleWidth = 160;
constexpr int kSampleHeight = 20;

// Every button here is made non-auto-default, so pressing Enter in a spin box or combo does not
// press whichever button last had focus.
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// The layout is created before the Build* calls because each of them adds to layout(), and their
// order is the top-to-bottom order of the rows.
TPropertiesForm::TPropertiesForm(const TPlnRec& rec, const TPropertiesSetup& setup, QWidget* parent)
    : QDialog(parent),
      edited_(rec),
      panels_(PropertiesPanels(rec, setup.index, setup.layersInUse)),
      unitsPerInch_(setup.unitsPerInch),
      runSpecial_(setup.runSpecial) {
  setObjectName(QStringLiteral("PropertiesForm"));
  setWindowTitle(QString::fromStdString(panels_.Caption));
  new QVBoxLayout(this);
  BuildPositionAndStack(setup);
  BuildLengths(setup);
  BuildPen();
  BuildDimEnds();
  BuildLayer(setup);
  BuildButtons();
  // With a fixed size constraint the dialog takes its contents' size and cannot be resized, so
  // sections that are left out leave no gap.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TPropertiesForm::BuildPositionAndStack(const TPropertiesSetup& setup) {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Stacking Order"), this));
  spStack_ = new QSpinBox(this);
  spStack_->setObjectName(QStringLiteral("spStack"));
  // The stacking range is 0 to count - 1; for example, 5 elements give 0..4. std::max keeps it at
  // 0..0 when the count is 0 or 1.
  spStack_->setRange(0, std::max(setup.elementCount - 1, 0));
  spStack_->setValue(setup.index);
  row->addWidget(spStack_);
  QPushButton* back = NewButton(this, QStringLiteral("SendToBackCMD"), QStringLiteral("Send to Back"));
  QPushButton* front = NewButton(this, QStringLiteral("SendToFrontCMD"), QStringLiteral("Send to Front"));
  // The two buttons only move the spin box to its ends. The record is not touched; the caller
  // reads the chosen position through stackPosition.
  connect(back, &QPushButton::clicked, this, [this] { spStack_->setValue(spStack_->minimum()); });
  connect(front, &QPushButton::clicked, this, [this] { spStack_->setValue(spStack_->maximum()); });
  row->addWidget(back);
  row->addWidget(front);
  static_cast<QVBoxLayout*>(layout())->addLayout(row);

  const TPropertyValues values = PropertyValues(edited_);
  // Position boxes are built signed (the true argument), because a position left of or above the
  // plan's origin is negative.
  auto add = [&](const QString& caption, const QString& name, int64_t value) {
    auto* boxes = new PropertyLengthBoxes(caption, name, setup.metric, setup.unitsPerInch, true, this);
    boxes->SetLength(value);
    layout()->addWidget(boxes);
  };
  add(QStringLiteral("To Left of Plan"), QStringLiteral("Left"), values.Left);
  add(QStringLiteral("To Top of Plan"), QStringLiteral("Top"), values.Top);
}

void TPropertiesForm::BuildLengths(const TPropertiesSetup& setup) {
  const TPropertyValues values = PropertyValues(edited_);
  // Size and length boxes are unsigned, and their captions come from panels_ for the element's
  // type. Their object names are the ones AcceptClick looks up.
  auto add = [&](const std::string& caption, const QString& name, int64_t value) {
    auto* boxes = new PropertyLengthBoxes(QString::fromStdString(caption), name, setup.metric,
                                          setup.unitsPerInch, false, this);
    boxes->SetLength(value);
    layout()->addWidget(boxes);
  };
  if (panels_.Size) {
    add(panels_.WidthCaption, QStringLiteral("Width"), values.Width);
    add(panels_.HeightCaption, QStringLiteral("Height"), values.Height);
  }
  if (panels_.Length) {
    add(panels_.LengthCaption, QStringLiteral("Length"), values.Length);
  }
}

void TPropertiesForm::BuildPen() {
  if (panels_.LineStyle) {
    auto* row = new QHBoxLayout;
    // There is one button per entry of kLineStyles, named from its Button field and showing its
    // picture. A click sets that style index on the copy and redraws the sample.
    for (size_t i = 0; i < kLineStyles.size(); ++i) {
      QPushButton* button = NewButton(this, QString::fromLatin1(kLineStyles[i].Button), QString());
      button->setIcon(QPixmap::fromImage(LineStylePicture(kLineStyles[i], kPictureWidth, kPictureHeight)));
      button->setIconSize(QSize(kPictureWidth, kPictureHeight));
      connect(button, &QPushButton::clicked, this, [this, i] {
        SetRecordLineStyle(edited_, static_cast<int>(i));
        RefreshSample();
      });
      row->addWidget(button);
    }
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
  }
  // An image returns here before sample_ is created, so the RefreshSample calls from the style
  // buttons do nothing for it.
  if (edited_.Task == dtImage) {
    return;  // pictures have no line colour
  }
  auto* row = new QHBoxLayout;
  QPushButton* colour = NewButton(this, QStringLiteral("ColorCMD"), QStringLiteral("&Color"));
  // chooseColour is read at click time, because EditElementProperties assigns it only after the
  // constructor has run. An empty chooser, or an answer below 0, leaves the colour as it was.
  connect(colour, &QPushButton::clicked, this, [this] {
    const int chosen = chooseColour ? chooseColour() : -1;
    if (chosen >= 0) {
      edited_.ln.color = chosen;
      RefreshSample();
    }
  });
  row->addWidget(colour);
  sample_ = new QLabel(this);
  sample_->setObjectName(QStringLiteral("LineSample"));
  row->addWidget(sample_);
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
  RefreshSample();
}

void TPropertiesForm::BuildDimEnds() {
  if (!panels_.DimEnds) {
    return;
  }
  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("rgDimEnds"));
  auto* column = new QVBoxLayout(group);
  auto* buttons = new QButtonGroup(group);
  const QString captions[] = {QStringLiteral("Use Standard Arrows <--->"),
                              QStringLiteral("Use Abscissa ends    /---/")};
  for (int end = 0; end < 2; ++end) {
    auto* button = new QRadioButton(captions[end], group);
    buttons->addButton(button, end);
    column->addWidget(button);
    dimEnds_[static_cast<size_t>(end)] = button;
  }
  // Point 16's X holds the dimension end choice. A value of 1 checks the abscissa button, and any
  // other value checks the standard arrows.
  dimEnds_[edited_.Pt(16).X == 1 ? 1 : 0]->setChecked(true);
  // The button ids are 0 and 1, so the id clicked is written straight into point 16's X.
  connect(buttons, &QButtonGroup::idClicked, this, [this](int end) { edited_.Points.pts[16].X = end; });
  layout()->addWidget(group);
}

void TPropertiesForm::BuildLayer(const TPropertiesSetup& setup) {
  if (!panels_.Layer) {
    return;
  }
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Layer"), this));
  comboLayer_ = new QComboBox(this);
  comboLayer_->setObjectName(QStringLiteral("comboLayer"));
  comboLayer_->addItems(setup.layers);
  const QString own = QString::fromStdString(edited_.Layer.Lname.Text());
  int current = comboLayer_->findText(own, Qt::MatchFixedString);  // layer names ignore case
  // A layer name missing from the list is put at the top and selected, so the combo always shows
  // the element's own layer.
  if (current < 0) {
    comboLayer_->insertItem(0, own);
    current = 0;
  }
  comboLayer_->setCurrentIndex(current);
  // activated fires only on a user's choice, not on the setCurrentIndex above. The chosen name is
  // converted to Windows-1252 before it is stored in the record.
  connect(comboLayer_, &QComboBox::activated, this, [this](int chosen) {
    SetRecordLayer(edited_, EncodeWindows1252(comboLayer_->itemText(chosen).toStdString()));
  });
  row->addWidget(comboLayer_);
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void TPropertiesForm::BuildButtons() {
  auto* row = new QHBoxLayout;
  if (!panels_.SpecialCaption.empty()) {
    // The special alteration changes the stored record at once; the copy here follows it, so
    // " &Accept " keeps it and the caller restores the record when the dialog is cancelled.
    QPushButton* special =
        NewButton(this, QStringLiteral("SpecialCMD"), QString::fromStdString(panels_.SpecialCaption));
    // The button is disabled when the setup supplied no runSpecial. When runSpecial returns
    // nothing, the copy and specialRan_ stay as they were.
    special->setEnabled(static_cast<bool>(runSpecial_));
    connect(special, &QPushButton::clicked, this, [this] {
      if (const std::optional<TPlnRec> stored = runSpecial_()) {
        edited_ = *stored;
        specialRan_ = true;
      }
    });
    row->addWidget(special);
  }
  row->addStretch();
  QPushButton* accept = NewButton(this, QStringLiteral("AcceptCMD"), QStringLiteral(" &Accept "));
  QPushButton* cancel = NewButton(this, QStringLiteral("CancelCMD"), QStringLiteral("&Cancel"));
  connect(accept, &QPushButton::clicked, this, &TPropertiesForm::AcceptClick);
  // Cancel goes through reject, so edited_ is discarded and EditElementProperties returns false.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(accept);
  row->addWidget(cancel);
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void TPropertiesForm::RefreshSample() {
  if (sample_ == nullptr) {
    return;
  }
  // The sample is redrawn from scratch on a white image each time. Its line runs at y = 10 from x
  // = 4 to x = 156.
  QImage image(kSampleWidth, kSampleHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainterSurface surface(image);
  // The width is clamped to 1..9 pixels and the style is capped at psDashDotDot, so stored values
  // outside those ranges still draw.
  surface.SetPen(SurfacePen{StoredColour(edited_.ln.color), std::clamp<int>(edited_.ln.width, 1, 9),
                            static_cast<TPenStyle>(std::min<int>(edited_.ln.Style, psDashDotDot)), pmCopy});
  surface.MoveTo(4, kSampleHeight / 2);
  surface.LineTo(kSampleWidth - 4, kSampleHeight / 2);
  sample_->setPixmap(QPixmap::fromImage(image));
}

int TPropertiesForm::stackPosition() const {
  return spStack_->value();
}

PropertyLengthBoxes* TPropertiesForm::lengthBoxes(const QString& name) const {
  // The search covers only the form's own children. A panel that was not built gives nullptr.
  return findChild<PropertyLengthBoxes*>(name, Qt::FindDirectChildrenOnly);
}

QPushButton* TPropertiesForm::button(const QString& name) const {
  return findChild<QPushButton*>(name);
}

void TPropertiesForm::AcceptClick() {
  // Only a box that exists and that the user changed becomes an edit. Every other field stays
  // nullopt, and ApplyPropertyEdits then leaves it as it is.
  auto changed = [this](const QString& name) -> std::optional<int64_t> {
    const PropertyLengthBoxes* boxes = lengthBoxes(name);
    return boxes != nullptr && boxes->Changed() ? std::optional<int64_t>(boxes->Length()) : std::nullopt;
  };
  TPropertyEdits edits;
  edits.Left = changed(QStringLiteral("Left"));
  edits.Top = changed(QStringLiteral("Top"));
  edits.Width = changed(QStringLiteral("Width"));
  edits.Height = changed(QStringLiteral("Height"));
  edits.Length = changed(QStringLiteral("Length"));
  // The changed lengths are applied to the copy, converted with unitsPerInch_, before the dialog
  // closes with OK.
  ApplyPropertyEdits(edited_, edits, unitsPerInch_);
  accept();
}

bool EditElementProperties(TPlnRec& rec, int& stackPosition, const TPropertiesSetup& setup,
                           const std::function<int()>& chooseColour, QWidget* parent) {
  TPropertiesForm form(rec, setup, parent);
  form.chooseColour = chooseColour;
  if (form.exec() != QDialog::Accepted) {
    return false;
  }
  // The record and the stacking position are written back only on OK. When the dialog is
  // cancelled, both references keep their values.
  rec = form.edited();
  stackPosition = form.stackPosition();
  return true;
}

}  // namespace plandera
