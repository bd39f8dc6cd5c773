/*
 * Implements the --export-png command line. RunExportPngCommand turns argv into strings and
 * returns -1 when the flag is absent. Otherwise it parses the rest with ParseExportPngArguments,
 * makes sure a QGuiApplication exists and hands over to ExportPlanPng. ExportPlanPng loads the
 * plan without questions and fills a render context from the request and the plan. It then draws
 * through RenderPlanBitmap onto a fixed 1200-pixel square and writes the PNG through QSaveFile.
 * The exit codes are 0 for done, 1 for a load or write failure and 2 for a malformed command.
 */
#include "app/ExportPngCommand.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <memory>

#include "cli/CommandLine.h"
#include "core/model/Recs.h"
#include "core/elements/WallDrawing.h"
#include "core/render/DrawPlan.h"
#include "core/units/DrawingMode.h"
#include "core/units/DrawingUnits.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr const char* kExportPng = "--export-png";
constexpr const char* kUsage = "usage: plandera --export-png OUT.png FILE.pln [--zoom N] [--bw]\n";
constexpr int kBitmapSize = 1200;

// Accepts only a whole string of decimal digits worth at least 1: "12" gives 12, while "12x", "0",
// "-3", "" and values beyond int's range give nullopt.
std::optional<int> PositiveNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<ExportPngRequest> ParseExportPngArguments(const std::vector<std::string>& args,
                                                        std::ostream& err) {
  // The flag must come first, followed by the output and plan paths, so "--export-png a.png" alone
  // is rejected.
  if (args.size() < 3 || args[0] != kExportPng) {
    err << kUsage;
    return std::nullopt;
  }
  ExportPngRequest request;
  request.outputPath = args[1];
  request.planPath = args[2];
  // Options may come in any order and may repeat, with a later --zoom overriding an earlier one;
  // an unknown word, or --zoom followed by "0" or by nothing, rejects the whole command.
  for (size_t i = 3; i < args.size(); ++i) {
    if (args[i] == "--bw") {
      request.blackAndWhite = true;
    } else if (args[i] == "--zoom" && i + 1 < args.size() && PositiveNumber(args[i + 1])) {
      // The number is parsed again here, and i moves past it so the loop does not read it as an
      // option.
      request.zoom = PositiveNumber(args[++i]);
    } else {
      err << kUsage;
      return std::nullopt;
    }
  }
  return request;
}

QImage RenderPlanBitmap(TRecs& plan, TRenderContext& ctx) {
  // Format_RGB32 has no alpha, so the white fill becomes the PNG's background.
  QImage image(kBitmapSize, kBitmapSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainterSurface surface(image);
  DrawPlan(plan, surface, ctx);
  return image;
}

int ExportPlanPng(const ExportPngRequest& request, std::ostream& err) {
  TRecs plan;
  DrawingUnits units;
  if (!LoadPlanHeadless(request.planPath, plan, units, err)) {
    return 1;
  }

  TRenderContext ctx;
  // Without --zoom the plan's DrawArea is used, raised to at least 1: a DrawArea of 0 gives zoom
  // 1, and a DrawArea of 5 gives 5.
  ctx.Zoom = request.zoom.value_or(std::max(plan.DrawArea, 1));
  ctx.BlackAndWhite = request.blackAndWhite;
  ctx.Mode = units.mode();
  ctx.Drawers = &PlanElementDrawers();
  const QImage image = RenderPlanBitmap(plan, ctx);

  QSaveFile file(QString::fromStdString(request.outputPath));
  // The || chain stops at the first failure, so commit, which replaces the target file, runs only
  // after open and save both succeeded.
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    err << "Can't write " << request.outputPath << '\n';
    return 1;
  }
  return 0;
}

int RunExportPngCommand(const std::vector<std::string>& args, std::ostream& /*out*/, std::ostream& err) {
  // The flag may stand anywhere for this check, but the parser then demands it first, so "a.png
  // --export-png" returns 2 rather than -1.
  if (std::find(args.begin(), args.end(), kExportPng) == args.end()) {
    return -1;
  }
  const std::optional<ExportPngRequest> request = ParseExportPngArguments(args, err);
  if (!request) {
    return 2;
  }
  // Fonts and painting need a GUI application; a command line has no display.
  std::unique_ptr<QGuiApplication> app;
  // An existing application is reused; one made here lives in app until the export returns, and a
  // platform the caller already set in the environment is left as it is.
  if (QCoreApplication::instance() == nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Static, because QGuiApplication requires argc and argv to stay valid for as long as it
    // exists.
    static int argc = 1;
    static char name[] = "plandera";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
  return ExportPlanPng(*request, err);
}

int RunExportPngCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::vector<std::string> args;
  // argv[0], the program name, is skipped, and a null entry becomes an empty string rather than a
  // string built from a null pointer.
  for (int i = 1; i < argc; ++i) {
    args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  }
  return RunExportPngCommand(args, out, err);
}

}  // namespace plandera
