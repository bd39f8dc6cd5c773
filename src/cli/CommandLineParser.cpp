/*
 * Turns the argument list into one CommandLineRequest. ParseCommandLine feeds the arguments to a
 * QCommandLineParser that knows the program's options and Qt's window options, and checks which
 * commands are combined. It then hands off to ParseDxfExport, ParseExport, ParseRecordInfo or
 * ParseGuiStart. Every conflict or missing value comes back as a UsageError value. The export
 * parsers also refuse outputs that would land on a plan, judging by extension and by weakly
 * canonical path.
 */
#include "cli/CommandLineParser.h"

#include <QCommandLineParser>
#include <charconv>
#include <filesystem>
#include <map>
#include <system_error>

#include "cli/ExportFormats.h"

namespace plandera {
namespace {

namespace fs = std::filesystem;

std::string Text(const QString& text) {
  return text.toStdString();
}

// The options the program knows. Descriptions live in the help text, not here.
struct Options {
  // An option that takes a value gives its value name (OUT, FILE, DIR …) as the third argument;
  // the others are switches.
  QCommandLineOption help{{"h", "help"}};
  QCommandLineOption version{{"v", "version"}};
  QCommandLineOption recordInfo{"record-info"};
  QCommandLineOption exportAny{"export"};
  QCommandLineOption exportPng{"export-png", {}, "OUT"};
  QCommandLineOption exportPdf{"export-pdf", {}, "OUT"};
  QCommandLineOption output{{"o", "output"}, {}, "FILE"};
  QCommandLineOption outputDir{"output-dir", {}, "DIR"};
  QCommandLineOption format{"format", {}, "FORMAT"};
  QCommandLineOption zoom{"zoom", {}, "N"};
  QCommandLineOption blackAndWhite{"bw"};
  QCommandLineOption dataRoot{"data-root", {}, "DIR"};
  QCommandLineOption exportDxf{"export-dxf", {}, "OUT"};
  QCommandLineOption eachLayer{"each-layer"};

  // The options of exports only, with the names messages give them.
  std::vector<std::pair<const QCommandLineOption*, const char*>> ExportOnly() const {
    // ParseDxfExport and ParseCommandLine both walk this list to reject these options outside a
    // picture export, naming each option as shown here.
    return {{&output, "-o/--output"},
            {&outputDir, "--output-dir"},
            {&format, "--format"},
            {&zoom, "--zoom"},
            {&blackAndWhite, "--bw"}};
  }
};

// Qt's own options, which QGuiApplication reads and takes out of the arguments itself.
QList<QCommandLineOption> QtWindowOptions() {
  // Registering these lets the parser accept them without an unknown-option error. The first group
  // takes a value; the second group are switches.
  QList<QCommandLineOption> options;
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                           "qwindowicon", "qwindowtitle", "style", "stylesheet", "session", "display"}) {
    options.append(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("VALUE")));
  }
  for (const char* name : {"reverse", "widgetcount"}) {
    options.append(QCommandLineOption(QString::fromLatin1(name)));
  }
  return options;
}

// --data-root DIR when given: the window's data root, and where the headless commands look for
// an installed program's user figures.
std::optional<std::string> DataRoot(const QCommandLineParser& parser, const Options& o) {
  return parser.isSet(o.dataRoot) ? std::optional(Text(parser.value(o.dataRoot))) : std::nullopt;
}

// Only a plain decimal integer from 1 to kMaxExportZoom passes. '12' gives 12, while '0', '+3', '
// 5', '12x' and anything beyond the int range give nothing; the last fails through from_chars's
// out-of-range error.
std::optional<int> ZoomValue(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxExportZoom) {
    return std::nullopt;
  }
  return value;
}

bool HasPlanExtension(const std::string& path) {
  std::string extension = fs::path(path).extension().string();
  // The extension is lowered, so 'PLAN.PLN' and 'plan.Pln' count as plans too.
  for (char& c : extension) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return extension == ".pln";
}

// Whether both paths name one file, as far as the disk tells (paths that do not exist yet
// compare by their absolute, normalised form).
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ecA;
  std::error_code ecB;
  const fs::path canonicalA = fs::weakly_canonical(a, ecA);
  const fs::path canonicalB = fs::weakly_canonical(b, ecB);
  // A path that can't be resolved makes the answer false, so this test on its own refuses nothing.
  return !ecA && !ecB && canonicalA == canonicalB;
}

// Each plan with the picture DIR/NAME.EXT, NAME being the plan's file name without its extension.
std::variant<std::vector<ExportItem>, UsageError> ItemsInFolder(const std::string& dir,
                                                                const std::vector<std::string>& plans,
                                                                const ExportFormat& format) {
  std::vector<ExportItem> items;
  // Outputs are keyed by their lexically normal form, so 'out/./a.png' and 'out/a.png' collide.
  // With extension png, plans 'a/house.pln' and 'b/house.pln' both map to DIR/house.png, and the
  // second one is refused.
  std::map<fs::path, std::string> planOfOutput;
  for (const std::string& plan : plans) {
    fs::path output = fs::path(dir) / fs::path(plan).stem();
    output += "." + std::string(format.extension);
    if (auto [it, added] = planOfOutput.emplace(output.lexically_normal(), plan); !added) {
      return UsageError{"'" + it->second + "' and '" + plan + "' would both be written to '" +
                        output.string() + "'"};
    }
    items.push_back({plan, output.string()});
  }
  return items;
}

// The request of --export or --export-png, whichever is set.
CommandLineRequest ParseExport(const QCommandLineParser& parser, const Options& o) {
  // The output and format are worked out first, then the plan list is checked, then the items are
  // built. An output error is therefore reported before a missing plan.
  std::vector<std::string> files;
  for (const QString& file : parser.positionalArguments()) {
    files.push_back(Text(file));
  }
  std::optional<std::string> outputPath;
  std::optional<std::string> outputDir;
  const ExportFormat* format = nullptr;
  // --export-png OUT and --export-pdf OUT: one format, the output named by the option.
  const QCommandLineOption* named = parser.isSet(o.exportPng)   ? &o.exportPng
                                    : parser.isSet(o.exportPdf) ? &o.exportPdf
                                                                : nullptr;
  if (named != nullptr) {
    const std::string formatName = named == &o.exportPng ? "png" : "pdf";
    const std::string option = "--export-" + formatName;
    // The named forms carry their output in the option value, so a second output option is a
    // conflict.
    if (parser.isSet(o.output) || parser.isSet(o.outputDir)) {
      return UsageError{option + " names its output itself; -o and --output-dir go with --export"};
    }
    outputPath = Text(parser.value(*named));
    format = FindExportFormat(formatName);
    // --format is accepted here only when it names the same format, as in --export-png out.png
    // --format png.
    if (parser.isSet(o.format) && FindExportFormat(Text(parser.value(o.format))) != format) {
      return UsageError{option + " writes " + formatName + "; other formats go with --export --format"};
    }
  } else {
    if (parser.isSet(o.output) && parser.isSet(o.outputDir)) {
      return UsageError{"-o/--output and --output-dir can't be used together"};
    }
    if (parser.isSet(o.output)) {
      outputPath = Text(parser.value(o.output));
    } else if (parser.isSet(o.outputDir)) {
      outputDir = Text(parser.value(o.outputDir));
    } else if (files.size() >= 2) {
      // With no output option and at least two positionals, the first positional is the output, so
      // 'plandera --export out.pdf plan.pln' writes out.pdf. A single positional can't serve as
      // both output and plan.
      outputPath = files.front();  // --export OUT FILE
      files.erase(files.begin());
    } else {
      return UsageError{"--export needs an output: -o FILE, --output-dir DIR or --export OUT FILE"};
    }
    // The format comes from --format first, then from the output file's extension, and for
    // --output-dir with no --format from the first entry of ExportFormats().
    if (parser.isSet(o.format)) {
      const std::string name = Text(parser.value(o.format));
      format = FindExportFormat(name);
      if (format == nullptr) {
        return UsageError{"unknown format '" + name + "' (formats: " + ExportFormatNames() + ")"};
      }
    } else if (outputPath) {
      format = ExportFormatOfFile(*outputPath);
      if (format == nullptr) {
        return UsageError{"can't tell the format of '" + *outputPath +
                          "' from its extension; name it with --format (" + ExportFormatNames() + ")"};
      }
    } else {
      format = &ExportFormats().front();
    }
  }
  if (files.empty()) {
    return UsageError{"no plan file given"};
  }
  // One output path holds only one plan's picture. With --export-png or --export-pdf the whole
  // positional list counts, since no positional was taken as the output.
  if (outputPath && files.size() > 1) {
    return UsageError{"one output file takes one plan; for several plans use --output-dir DIR"};
  }
  // An output file or folder given as an empty string is refused in the same way as an empty plan
  // name.
  for (const std::string* name : {outputPath ? &*outputPath : nullptr, outputDir ? &*outputDir : nullptr}) {
    if (name != nullptr && name->empty()) {
      return UsageError{"an empty argument is not a file name"};
    }
  }
  for (const std::string& file : files) {
    if (file.empty()) {
      return UsageError{"an empty argument is not a file name"};
    }
  }

  ExportRequest request;
  request.format = std::string(format->name);
  if (outputPath) {
    request.items.push_back({files.front(), *outputPath});
  } else {
    // Only reached with outputDir set, since every branch above either sets outputPath or
    // outputDir or returns.
    auto items = ItemsInFolder(*outputDir, files, *format);
    if (auto* error = std::get_if<UsageError>(&items)) {
      return *error;
    }
    request.items = std::get<std::vector<ExportItem>>(std::move(items));
  }
  for (const ExportItem& item : request.items) {
    // Every item is checked, so one picture that would overwrite a plan file refuses the whole
    // request. An output ending in .pln is refused even if no such file exists.
    if (HasPlanExtension(item.outputPath) || SameFile(item.outputPath, item.planPath)) {
      return UsageError{"won't write a picture over the plan file '" + item.outputPath + "'"};
    }
  }
  // --zoom is read after every file check, so file errors are reported ahead of a bad zoom.
  if (parser.isSet(o.zoom)) {
    const std::string text = Text(parser.value(o.zoom));
    request.zoom = ZoomValue(text);
    if (!request.zoom) {
      return UsageError{"--zoom '" + text + "' is not a whole number from 1 to " +
                        std::to_string(kMaxExportZoom)};
    }
  }
  request.blackAndWhite = parser.isSet(o.blackAndWhite);
  request.dataRoot = DataRoot(parser, o);
  return request;
}

// --export-dxf OUT FILE [--each-layer]: one plan, none of the picture options.
CommandLineRequest ParseDxfExport(const QCommandLineParser& parser, const Options& o) {
  // The picture options are rejected before the files are looked at, so '--export-dxf out.dxf
  // --zoom 2' fails on --zoom even when no plan is named.
  for (const auto& [option, name] : o.ExportOnly()) {
    if (parser.isSet(*option)) {
      return UsageError{std::string(name) + " goes with --export or --export-png, not --export-dxf"};
    }
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() != 1) {
    return UsageError{files.isEmpty() ? "--export-dxf needs a plan file" : "--export-dxf takes one plan file"};
  }
  // The output comes from the option's value and the plan from the single positional.
  DxfExportRequest request{Text(files.front()), Text(parser.value(o.exportDxf)), parser.isSet(o.eachLayer),
                           DataRoot(parser, o)};
  if (request.planPath.empty() || request.outputPath.empty()) {
    return UsageError{"an empty argument is not a file name"};
  }
  if (HasPlanExtension(request.outputPath) || SameFile(request.outputPath, request.planPath)) {
    return UsageError{"won't write a DXF file over the plan file '" + request.outputPath + "'"};
  }
  return request;
}

CommandLineRequest ParseRecordInfo(const QCommandLineParser& parser) {
  const QStringList files = parser.positionalArguments();
  if (files.size() != 1) {
    return UsageError{files.isEmpty() ? "--record-info needs a plan file"
                                      : "--record-info takes one plan file"};
  }
  if (files.front().isEmpty()) {
    return UsageError{"an empty argument is not a file name"};
  }
  return RecordInfoRequest{Text(files.front())};
}

// No command: the window starts, with the plan named, or with the updater's notice.
GuiStart ParseGuiStart(const QCommandLineParser& parser, const Options& o) {
  const QStringList files = parser.positionalArguments();
  GuiStart start;
  // All positionals are joined with blanks, so the arguments 'my' and 'plan.pln' become 'my
  // plan.pln'. An updater call also keeps both of its words in planArgument.
  start.planArgument = Text(files.join(QLatin1Char(' ')));
  start.dataRoot = DataRoot(parser, o);
  // Exactly two positionals, the first being UPDATED in any letter case, mark an updater start,
  // and the second is taken as the version.
  if (files.size() == 2 && files[0].compare(QStringLiteral("UPDATED"), Qt::CaseInsensitive) == 0) {
    start.updatedVersion = Text(files[1]);
  }
  return start;
}

}  // namespace

CommandLineRequest ParseCommandLine(const std::vector<std::string>& args) {
  const Options o;
  QCommandLineParser parser;
  // "-platform" is one of Qt's options, not -p -l -a …; the program's short options stand alone.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions({o.help, o.version, o.recordInfo, o.exportAny, o.exportPng, o.exportPdf, o.output,
                     o.outputDir, o.format, o.zoom, o.blackAndWhite, o.dataRoot, o.exportDxf, o.eachLayer});
  parser.addOptions(QtWindowOptions());
  // QCommandLineParser::parse treats the first entry as the program name and skips it. A name is
  // therefore put in front of the caller's arguments, which come without one.
  QStringList arguments{QStringLiteral("plandera")};
  for (const std::string& arg : args) {
    arguments.append(QString::fromStdString(arg));
  }
  // Unknown options and missing option values end here, with Qt's own message.
  if (!parser.parse(arguments)) {
    return UsageError{Text(parser.errorText())};
  }
  // Help wins over everything else, even over conflicting commands, and version wins over the
  // rest.
  if (parser.isSet(o.help)) {
    return ShowHelp{};
  }
  if (parser.isSet(o.version)) {
    return ShowVersion{};
  }
  // Counts the commands that exclude one another; --export-pdf and --export-dxf are checked
  // against this count separately below.
  const int commands =
      int{parser.isSet(o.recordInfo)} + int{parser.isSet(o.exportAny)} + int{parser.isSet(o.exportPng)};
  if (parser.isSet(o.exportDxf)) {
    if (commands > 0) {
      return UsageError{"--export-dxf can't be used with --record-info, --export or --export-png"};
    }
    return ParseDxfExport(parser, o);
  }
  if (parser.isSet(o.eachLayer)) {
    return UsageError{"--each-layer goes with --export-dxf"};
  }
  if (commands > 1) {
    return UsageError{"--record-info, --export and --export-png can't be used together"};
  }
  if (parser.isSet(o.exportPdf) && commands > 0) {
    return UsageError{"--export-pdf can't be used with --record-info, --export or --export-png"};
  }
  if (parser.isSet(o.exportAny) || parser.isSet(o.exportPng) || parser.isSet(o.exportPdf)) {
    return ParseExport(parser, o);
  }
  // With no export command, any picture option is a mistake, and it is caught before --record-info
  // is looked at.
  for (const auto& [option, name] : o.ExportOnly()) {
    if (parser.isSet(*option)) {
      return UsageError{std::string(name) + " goes with --export or --export-png"};
    }
  }
  if (parser.isSet(o.recordInfo)) {
    return ParseRecordInfo(parser);
  }
  // Anything left, including no arguments at all, starts the window.
  return ParseGuiStart(parser, o);
}

}  // namespace plandera
