/*
 * Lets the user pick a scalable fill pattern, its direction and its colours with a live preview,
 * then closes with the tool to draw it. The edited pattern lives in choice_, seeded from the
 * setup. Each style, direction and colour control writes into choice_ and then calls ShowChoice,
 * which brings the buttons and the preview back in line. PatternSampleImage draws the preview by
 * building a framing record through the pattern rectangle builder and painting it at a fixed zoom.
 * Finish records the tool before accepting, so tool() stays empty after any other close.
 */
#include "app/dialogs/ScalablePatternsForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/elements/PatternStyles.h"
#include "core/elements/ScaledPattern.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/render/DrawElement.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

// The pattern tools (the tool codes' header cannot sit beside the settings' names).
constexpr int kPatternRectangleTool = 4;
constexpr int kPatternPolygonTool = 36;

// An inch of 32 plan units at 16 plan units per pixel: two pixels per setting unit.
constexpr int kSampleZoom = 16;
// Plan coordinates are pixels × kSampleZoom, so a 10-pixel margin is 160 plan units.
constexpr int kMargin = 10;
constexpr QSize kPreviewSize(200, 140);

const char* const kInfoText =
    "Draw the pattern as a rectangle by clicking two opposite corners, or as a polygon by clicking its "
    "corners. Sizes are true to the plan's scale; the framing spacing and thickness are those of the wall "
    "settings (Options > Framing Specs). Hold Ctrl while drawing framing at 16 to frame at 24.";

// Paints the record at zoom 16 in Usa mode with the plan's element drawers.
void DrawSample(QImage& image, TPlnRec& rec) {
  TRenderContext ctx;
  ctx.Zoom = kSampleZoom;
  ctx.Mode = DrawingMode::Usa;
  ctx.Drawers = &PlanElementDrawers();
  QPainterSurface surface(image);
  DrawElement(rec, surface, false, false, ctx);
}

}  // namespace

QImage PatternSampleImage(const ScaledPatternSettings& pattern, int frameSpacing, int frameThickness,
                          QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  TPlnRec rec = BlankRecord();
  rec.Task = dtFraming;
  rec.Kind = 1;
  rec.ln.width = 1;
  rec.ln.Mode = 4;  // the copy pen new elements get (a zeroed record would paint in black)
  rec.BegPt = {kMargin * kSampleZoom, kMargin * kSampleZoom};
  // For the 200 × 140 preview the corners are (160, 160) and (3040, 2080) plan units, 10 pixels
  // inside each edge.
  rec.EndPt = {(size.width() - kMargin) * kSampleZoom, (size.height() - kMargin) * kSampleZoom};
  TPatternSpec spec{pattern.Style,     pattern.FillColor, pattern.LineColor,
                    pattern.Direction, frameSpacing,      frameThickness};
  // The builder reads its spec through a callback, here one that returns this fixed spec each
  // time.
  TPatternRectangleBuilder([spec] { return spec; }).Build(rec, TBuildInput{});
  DrawSample(image, rec);  // the surface has finished painting when it returns
  return image;
}

TScalablePatternsForm::TScalablePatternsForm(TScalablePatternsSetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)), choice_(setup_.Pattern) {
  setObjectName(QStringLiteral("ScalablePatternsForm"));
  setWindowTitle(QStringLiteral("Scalable Patterns"));
  auto* layout = new QVBoxLayout(this);

  auto* menus = new QMenuBar(this);
  QMenu* options = menus->addMenu(QStringLiteral("Options"));
  QAction* framing = options->addAction(QStringLiteral("Framing Specs"));
  framing->setObjectName(QStringLiteral("FramingSpecs"));
  connect(framing, &QAction::triggered, this, [this] {
    // The framing callback is optional. When it is set, only the preview's framing spacing and
    // thickness change, and the pattern choice is kept.
    if (setup_.FramingSpecs) {
      const WallSettings walls = setup_.FramingSpecs(this);
      setup_.FrameSpacing = walls.FrameSpacing;
      setup_.FrameThickness = walls.FrameThickness;
      ShowChoice();
    }
  });
  layout->setMenuBar(menus);

  auto* top = new QHBoxLayout;
  lbStyle_ = new QListWidget(this);
  lbStyle_->setObjectName(QStringLiteral("lbStyle"));
  for (const std::string_view item : kPatternStyleItems) {
    lbStyle_->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  }
  // The row is set before the connection below, so the starting row does not run SelectItem. The
  // guard on row skips the −1 sent when no row is current.
  lbStyle_->setCurrentRow(choice_.item());
  connect(lbStyle_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) {
      choice_.SelectItem(row);
      ShowChoice();
    }
  });
  top->addWidget(lbStyle_);

  auto* side = new QVBoxLayout;
  auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
  direction->setObjectName(QStringLiteral("rgScaledFillDir"));
  auto* directionLayout = new QVBoxLayout(direction);
  directionGroup_ = new QButtonGroup(direction);
  int id = 0;
  for (const char* caption : {"Horizontal", "Vertical"}) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), direction);
    // Ids 0 and 1 stand for Horizontal and Vertical, so id 1 selects vertical.
    directionGroup_->addButton(button, id++);
    directionLayout->addWidget(button);
  }
  connect(directionGroup_, &QButtonGroup::idClicked, this, [this](int chosen) {
    choice_.SelectVertical(chosen == 1);
    ShowChoice();
  });
  direction_ = direction;
  side->addWidget(direction);

  lineColor_ = new ColorButton(QStringLiteral("Line Color"), this);
  lineColor_->setObjectName(QStringLiteral("LineColorCMD"));
  fillColor_ = new ColorButton(QStringLiteral("Fill Color"), this);
  fillColor_->setObjectName(QStringLiteral("FillColorCMD"));
  for (ColorButton* button : {lineColor_, fillColor_}) {
    // Both buttons share the setup's colour chooser, and each reports the picked colour through
    // colourChosen.
    button->SetChooser(setup_.ChooseColour);
    side->addWidget(button);
  }
  connect(lineColor_, &ColorButton::colourChosen, this, [this](int colour) {
    choice_.SetLineColor(colour);
    ShowChoice();
  });
  connect(fillColor_, &ColorButton::colourChosen, this, [this](int colour) {
    choice_.SetFillColor(colour);
    ShowChoice();
  });
  side->addStretch();
  top->addLayout(side);

  image1_ = new QLabel(this);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setFixedSize(kPreviewSize);
  top->addWidget(image1_);
  layout->addLayout(top);

  auto* lblSwitch = new QPushButton(QStringLiteral("Information"), this);
  lblSwitch->setObjectName(QStringLiteral("lblSwitch"));
  lblSwitch->setFlat(true);
  auto* lblinfo = new QLabel(QString::fromLatin1(kInfoText), this);
  lblinfo->setObjectName(QStringLiteral("lblinfo"));
  lblinfo->setWordWrap(true);
  lblinfo->setVisible(false);
  // The info text starts hidden, and each click on the flat button flips it.
  connect(lblSwitch, &QPushButton::clicked, lblinfo,
          [lblinfo] { lblinfo->setVisible(!lblinfo->isVisible()); });
  layout->addWidget(lblSwitch, 0, Qt::AlignLeft);
  layout->addWidget(lblinfo);

  auto* buttons = new QHBoxLayout;
  // In the Accept variant the same button answers the rectangle tool under the caption "&Accept",
  // and the polygon button is hidden.
  auto* rectangle =
      new QPushButton(setup_.Accept ? QStringLiteral("&Accept") : QStringLiteral("&Rectangle"), this);
  rectangle->setObjectName(QStringLiteral("RectangleCMD"));
  if (setup_.Accept) {
    rectangle->setToolTip(QStringLiteral("Use this fill pattern"));
  }
  connect(rectangle, &QPushButton::clicked, this, [this] { Finish(kPatternRectangleTool); });
  buttons->addWidget(rectangle);
  auto* polygon = new QPushButton(QStringLiteral("&Polygon"), this);
  polygon->setObjectName(QStringLiteral("PolygonCMD"));
  polygon->setVisible(!setup_.Accept);
  connect(polygon, &QPushButton::clicked, this, [this] { Finish(kPatternPolygonTool); });
  buttons->addWidget(polygon);
  buttons->addStretch();
  auto* cancel = new QPushButton(QStringLiteral(" &Cancel "), this);
  cancel->setObjectName(QStringLiteral("CancelCMD"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  ShowChoice();
}

void TScalablePatternsForm::ShowChoice() {
  const ScaledPatternSettings& pattern = choice_.settings();
  direction_->setVisible(PatternItemHasDirection(choice_.item()));
  directionGroup_->setExclusive(false);  // automatic framing shows neither button
  // Both checks come from choice_. In automatic mode both are false, which an exclusive group
  // would not allow.
  directionGroup_->button(0)->setChecked(!choice_.automatic() && !choice_.vertical());
  directionGroup_->button(1)->setChecked(!choice_.automatic() && choice_.vertical());
  directionGroup_->setExclusive(true);
  lineColor_->SetColour(pattern.LineColor);
  fillColor_->SetColour(pattern.FillColor);
  // The preview is redrawn in full on every change, using the framing spacing and thickness
  // currently in setup_.
  image1_->setPixmap(QPixmap::fromImage(
      PatternSampleImage(pattern, setup_.FrameSpacing, setup_.FrameThickness, kPreviewSize)));
}

void TScalablePatternsForm::Finish(int tool) {
  // Stored before accept, so the tool is there when exec returns.
  tool_ = tool;
  accept();
}

}  // namespace plandera
