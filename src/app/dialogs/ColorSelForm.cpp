/*
 * Builds the colour picker from three PaintedArea widgets: the chart painted from ColourChart
 * cells, a sample of the text under the pointer, and a recent row painted from the RecentColours
 * loaded under dataRoot. Moving over the chart or the recent row calls ShowSample, which stores
 * sampleText_ and repaints the sample. A left click resolves a cell, and ChooseFromChart or
 * ChooseRecent sets chosenColour_ and chosenText_ and then accepts. ChooseColour wraps exec() and
 * returns -1 unless the dialog was accepted.
 */
#include "app/dialogs/ColorSelForm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "app/widgets/ColorButton.h"
#include "core/settings/Colour.h"

namespace plandera {
namespace {

// Each recent cell takes 16 pixels across, but RecentCellRect paints it one pixel narrower, which
// leaves a gap between cells.
constexpr int kRecentCellWidth = 16;
constexpr int kRecentCellHeight = 10;

// Paints a picture of fixed size through a function and reports the pointer
// position and clicks on it; the chart, the recent row and the sample.
class PaintedArea : public QWidget {
 public:
  using Painter = std::function<void(QPainter&)>;
  using PointHandler = std::function<void(QPoint)>;

  PaintedArea(QSize size, Painter painter, QWidget* parent) : QWidget(parent), painter_(std::move(painter)) {
    setFixedSize(size);
    setMouseTracking(true);
  }
  void OnMove(PointHandler handler) { onMove_ = std::move(handler); }
  void OnClick(PointHandler handler) { onClick_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter_(painter);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (onMove_) {
      onMove_(event->position().toPoint());
    }
  }
  // Only a left-button release inside the widget counts as a click, so pressing, dragging out of
  // the area and releasing chooses nothing.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && onClick_ && rect().contains(event->position().toPoint())) {
      onClick_(event->position().toPoint());
    }
  }

 private:
  Painter painter_;
  PointHandler onMove_;
  PointHandler onClick_;
};

// Text that ParseColourText rejects paints as white, so an unparsable recent entry shows as a
// white cell.
QColor ColourOfText(const std::string& text) {
  auto colour = ParseColourText(text);
  return colour ? ToQColor(*colour) : QColor(Qt::white);
}

QString Upper(const std::string& text) {
  return QString::fromStdString(text).toUpper();
}

}  // namespace

// Example: index 2 gives x 32, width 15 and height 10, a single row at the top.
QRect TColorSelForm::RecentCellRect(int index) {
  return {index * kRecentCellWidth, 0, kRecentCellWidth - 1, kRecentCellHeight};
}

TColorSelForm::TColorSelForm(std::filesystem::path dataRoot, QWidget* parent)
    : QDialog(parent), recent_(std::move(dataRoot)) {
  setWindowTitle(QStringLiteral("Select a Color"));
  setObjectName(QStringLiteral("ColorSelForm"));
  // The recent colours are read from disk here, before the recent row that paints them exists.
  recent_.Load();

  auto* layout = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  QMenu* file = menu->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("E&xit"), this, &QDialog::reject);
  QMenu* help = menu->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&Help"), this, [this] {
    if (helpHandler_) {
      helpHandler_();
    }
  });
  layout->setMenuBar(menu);

  // Paint order matters: white background first, then every chart cell, then the bar in black on
  // top.
  auto* chart = new PaintedArea(
      QSize(ColourChart::kWidth, ColourChart::kHeight),
      [this](QPainter& painter) {
        painter.fillRect(QRect(0, 0, ColourChart::kWidth, ColourChart::kHeight), Qt::white);
        for (const auto& cell : chartCells_.cells()) {
          painter.fillRect(QRect(cell.Rect.Left, cell.Rect.Top, cell.Rect.Width, cell.Rect.Height),
                           ToQColor(cell.Colour));
        }
        const ChartCell& bar = chartCells_.bar();
        painter.fillRect(QRect(bar.Rect.Left, bar.Rect.Top, bar.Rect.Width, bar.Rect.Height), Qt::black);
      },
      this);
  chart->setObjectName(QStringLiteral("chart"));
  // A pointer outside every cell leaves the previous sample showing.
  chart->OnMove([this](QPoint point) {
    if (const ChartCell* cell = chartCells_.HitTest(point.x(), point.y())) {
      ShowSample(cell->Text, true);
    }
  });
  chart->OnClick([this](QPoint point) {
    if (const ChartCell* cell = chartCells_.HitTest(point.x(), point.y())) {
      ChooseFromChart(*cell);
    }
  });
  chart_ = chart;
  layout->addWidget(chart, 0, Qt::AlignHCenter);

  // A 40-pixel swatch filled with the colour, a 2-pixel gap, then a 40-pixel white box with the
  // colour text drawn bold in that same colour.
  auto* sample = new PaintedArea(
      QSize(82, 20),
      [this](QPainter& painter) {
        QColor colour = ColourOfText(sampleText_);
        painter.fillRect(QRect(0, 0, 40, 20), colour);
        painter.fillRect(QRect(42, 0, 40, 20), Qt::white);
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(colour);
        painter.drawText(QRect(42, 0, 40, 20), Qt::AlignCenter, QString::fromStdString(sampleText_));
      },
      this);
  sample->setObjectName(QStringLiteral("sample"));
  sample_ = sample;
  lblColorNum_ = new QLabel(this);
  lblColorNum_->setObjectName(QStringLiteral("lblColorNum"));
  lblTcolor_ = new QLabel(this);
  lblTcolor_->setObjectName(QStringLiteral("lblTcolor"));
  auto* sampleRow = new QHBoxLayout;
  sampleRow->addWidget(sample);
  sampleRow->addWidget(lblColorNum_);
  sampleRow->addWidget(lblTcolor_);
  sampleRow->addStretch();
  layout->addLayout(sampleRow);

  layout->addWidget(new QLabel(QStringLiteral("Recently Used Colors"), this));
  auto* recentRow = new PaintedArea(
      QSize(static_cast<int>(RecentColours::kCount) * kRecentCellWidth, kRecentCellHeight),
      [this](QPainter& painter) {
        for (std::size_t i = 0; i < recent_.colours().size(); ++i) {
          painter.fillRect(RecentCellRect(static_cast<int>(i)), ColourOfText(recent_.colours()[i]));
        }
      },
      this);
  recentRow->setObjectName(QStringLiteral("recentRow"));
  // Integer division maps x to a cell, so the gap pixel counts for the cell on its left. An index
  // past the stored colours is rejected by the bound checks below.
  auto recentIndex = [](QPoint point) { return point.x() / kRecentCellWidth; };
  recentRow->OnMove([this, recentIndex](QPoint point) {
    int index = recentIndex(point);
    if (index >= 0 && index < static_cast<int>(recent_.colours().size())) {
      // Recent entries are shown upper-cased, and fromChart is false, so lblTcolor_ keeps its last
      // number.
      ShowSample(Upper(recent_.colours()[static_cast<std::size_t>(index)]).toStdString(), false);
    }
  });
  recentRow->OnClick([this, recentIndex](QPoint point) { ChooseRecent(recentIndex(point)); });
  recentRow_ = recentRow;
  layout->addWidget(recentRow, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TColorSelForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog is re-centred on the primary screen's full geometry on every show, and the sample
  // is then reset to white.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->geometry();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
  }
  ShowSample("#FFFFFF", false);
}

void TColorSelForm::ShowSample(const std::string& text, bool fromChart) {
  sampleText_ = text;
  lblColorNum_->setText(QString::fromStdString(text));
  // lblTcolor_ changes only for chart samples, only while the number display is on, and only when
  // the text parses. Otherwise it keeps its previous value.
  if (fromChart && numberDisplay_) {
    if (auto colour = ParseColourText(text)) {
      lblTcolor_->setText(QString::number(*colour));
    }
  }
  sample_->update();
}

void TColorSelForm::ChooseFromChart(const ChartCell& cell) {
  chosenText_ = cell.Text;
  chosenColour_ = cell.Colour;
  // The recent row is repainted only when Choose reports true. The dialog closes accepted either
  // way.
  if (recent_.Choose(cell.Text)) {
    recentRow_->update();
  }
  accept();
}

// A click past the stored entries, or on an entry that does not parse, is ignored, and the dialog
// stays open.
void TColorSelForm::ChooseRecent(int index) {
  if (index < 0 || index >= static_cast<int>(recent_.colours().size())) {
    return;
  }
  const std::string& text = recent_.colours()[static_cast<std::size_t>(index)];
  auto colour = ParseColourText(text);
  if (!colour) {
    return;
  }
  chosenText_ = Upper(text).toStdString();
  chosenColour_ = *colour;
  accept();
}

// F12 flips the number display. Turning it off clears the number, and turning it on shows nothing
// until the next chart hover. Other keys go to QDialog, so Esc still rejects.
void TColorSelForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F12) {
    numberDisplay_ = !numberDisplay_;
    if (!numberDisplay_) {
      lblTcolor_->clear();
    }
    return;
  }
  QDialog::keyPressEvent(event);
}

// When the dialog is not accepted, -1 is returned without reading chosenColour_.
int ChooseColour(const std::filesystem::path& dataRoot, QWidget* parent) {
  TColorSelForm form(dataRoot, parent);
  if (form.exec() != QDialog::Accepted) {
    return -1;
  }
  return form.chosenColour();
}

}  // namespace plandera
