// The File menu's printing: "&Print Current Plan" (and the PrintCMD button), "Print Current
// Selection", "Printer Set&up" and "Print Snapshot".
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/MainForm.h"
#include "app/dialogs/PrtDisplayForm.h"
#include "core/elements/Extents.h"
#include "core/printing/PrintJob.h"
#include "core/services/Prompter.h"

namespace plandera {
namespace {

// Builds the extent context used for printing: the units per inch and the printing flag, with the
// figure boxes added by the application state.
ExtentContext PrintExtents(const AppState& s) {
  ExtentContext context;
  context.unitsPerInch = s.units.unitsPerInch();
  context.printing = true;
  return s.WithFigureBoxes(context);
}

// The snapshot's page: the picture fitted inside navy borders at the top and bottom.
void PaintSnapshot(QPrinter& printer, const QImage& picture) {
  // The border sits 0.1 inch in from the top and bottom at the printer's vertical DPI. The picture
  // area is shrunk by a further 3 pixels, the pen width, so the picture never covers a border
  // line. At 600 dpi the picture area starts 63 pixels below the page top. The picture is scaled
  // to fit, keeping its aspect ratio, and centred.
  QPainter painter(&printer);
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  const double inset = 0.1 * printer.logicalDpiY();  // the border's offset
  const QRectF inside = page.adjusted(0, inset + 3, 0, -inset - 3);
  QSizeF size = picture.size();
  size.scale(inside.size(), Qt::KeepAspectRatio);
  const QRectF target(inside.center() - QPointF(size.width() / 2, size.height() / 2), size);
  painter.drawImage(target, picture);
  painter.setPen(QPen(QColor(0, 0, 128), 3));
  painter.drawLine(QPointF(page.left(), page.top() + inset), QPointF(page.right(), page.top() + inset));
  painter.drawLine(QPointF(page.left(), page.bottom() - inset), QPointF(page.right(), page.bottom() - inset));
}

}  // namespace

// An empty plan is refused. Any selection is cleared and the plan redrawn before the dialog runs
// with a null selection, which means the whole plan is printed.
void TMainForm::PrintCMDClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  if (s.plans.Current().Count() == 0) {
    s.prompter.Tell("No drawing elements", "no drawing elements to print");
    return;
  }
  if (s.selection.Count() > 0) {
    s.selection.Clear();
    RedrawPlan();
  }
  RunPrintDialog(nullptr);
}

// Only the selected elements are printed; the selection is passed by address and left unchanged.
void TMainForm::PrintSelection1Click() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  if (s.selection.Count() == 0) {
    s.prompter.Tell("No selected elements", "no selected elements to print");
    return;
  }
  RunPrintDialog(&s.selection);
}

// When PrintSubject finds nothing to print, the message depends on whether a selection was passed.
// The render state is synced once before the loop.
void TMainForm::RunPrintDialog(const TSelectedNumList* selection) {
  AppState& s = *state_;
  TRecs& plan = s.plans.Current();
  const std::optional<TPrintSubject> subject = PrintSubject(plan, selection, PrintExtents(s));
  if (!subject) {
    if (selection != nullptr) {
      s.prompter.Tell("No selected elements", "no selected elements to print");
    } else {
      s.prompter.Tell("No drawing elements", "no drawing elements to print");
    }
    return;
  }
  s.SyncRender();
  for (;;) {
    TPrtDisplayForm form(
        TPrintDialogInput{plan, *subject, s.settings, s.settingsFile, s.units, s.render, s.prompter}, this);
    // A kRetry result toggles UsePrinterManager, writes that setting group and opens a new dialog;
    // any other result ends the loop.
    if (form.exec() != TPrtDisplayForm::kRetry) {
      break;
    }
    s.settings.General.UsePrinterManager = !s.settings.General.UsePrinterManager;
    s.settingsFile.WriteGroup(s.settings, SettingsGroup::UsePrinterManager);
  }
  // Redraws after the dialog, whatever the result.
  RedrawPlan();
}

void TMainForm::PrinterSetup1Click() {
  // Shows the page setup dialog for a high-resolution printer created only inside this function.
  QPrinter printer(QPrinter::HighResolution);
  QPageSetupDialog dialog(&printer, this);
  dialog.exec();
}

// The screen image of the plan cut to the plan's extent, in the print preview.
void TMainForm::PrintSnapshotofThisScreen1Click() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  TRecs& plan = s.plans.Current();
  ExtentContext context;
  // The zoom is clamped to at least 1 because it divides the extent below.
  context.zoom = std::max(s.view.Zoom, 1);
  context.unitsPerInch = s.units.unitsPerInch();
  context = s.WithFigureBoxes(context);
  const TExtent extent = PlanElementsExtent(plan, context);
  // The snapshot is refused when the plan is empty or when no element widened the extent.
  if (plan.Count() == 0 || extent.untouched()) {
    s.prompter.Tell("No elements", "no drawing elements to print");
    return;
  }
  const int zoom = context.zoom;
  // Plan units become bitmap pixels by dividing by the zoom and subtracting the view origin. For
  // example, minX = 400 with zoom 4 and origin.x = 20 gives pixel 80.
  const QRect onScreen(QPoint(extent.minX / zoom - s.view.Origin.x, extent.minY / zoom - s.view.Origin.y),
                       QPoint(extent.maxX / zoom - s.view.Origin.x, extent.maxY / zoom - s.view.Origin.y));
  // Only the part of the extent that lies on the bitmap is copied. An extent wholly off screen
  // gives an empty rectangle and a null image, which is handled next.
  const QImage picture = s.bitmap.copy(onScreen.intersected(s.bitmap.rect()));
  if (picture.isNull()) {
    s.prompter.Tell("No elements", "no drawing elements to print");
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  // A picture taller than it is wide prints in portrait; a square or wider picture prints in
  // landscape.
  printer.setPageOrientation(picture.height() > picture.width() ? QPageLayout::Portrait
                                                                : QPageLayout::Landscape);
  QPrintPreviewDialog preview(&printer, this);
  preview.setObjectName(QStringLiteral("FormPrintPreview"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&picture](QPrinter* target) { PaintSnapshot(*target, picture); });
  preview.exec();
}

}  // namespace plandera
