// The program started as a script starts it: no display, no QT_QPA_PLATFORM, no runtime folder.
#include <gtest/gtest.h>
#include <zip.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include "core/files/OldPlanFile.h"
#include "core/files/PlanFileKind.h"
#include "support/TempDir.h"
#include "support/WindowStart.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

struct ProcessRun {
  // Stays -1 when the program did not end normally.
  int code = -1;
  std::string out;
  std::string err;
};

// `extra` adds variables to the environment; `program` is the program to start.
ProcessRun Program(const QStringList& args, const std::map<QString, QString>& extra = {},
                   const QString& program = QStringLiteral(PLANDERA_PROGRAM)) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // These variables are removed before `extra` is inserted, so a caller can put QT_QPA_PLATFORM
  // back, as the window-module test does.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"}) {
    environment.remove(QString::fromLatin1(name));
  }
  for (const auto& [name, value] : extra) {
    environment.insert(name, value);
  }
  process.setProcessEnvironment(environment);
  process.start(program, args);
  // On a timeout or crash a failure is recorded and the default run is returned. Its code of -1
  // then also fails the caller's exit-code checks.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "the program did not end normally: " << args.join(' ').toStdString();
    return {};
  }
  // Standard output and standard error are kept apart, so tests can require one of them to be
  // empty.
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

QString Q(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

TEST(ProgramProcess, HelpAndVersionNeedNoDisplay) {
  // --help and -v must work with no display at all and write only to standard output.
  ProcessRun help = Program({QStringLiteral("--help")});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: plandera ", 0), 0u);
  EXPECT_EQ(help.err, "");
  ProcessRun version = Program({QStringLiteral("-v")});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out.rfind("plandera ", 0), 0u);
  EXPECT_EQ(version.err, "");
  // The `--zoom=abc` form is checked like a separate value. The message names the accepted range
  // and adds the --help hint on a second line, with exit 2.
  ProcessRun wrong = Program({QStringLiteral("--export-png"), QStringLiteral("o.png"),
                              QStringLiteral("--zoom=abc"), QStringLiteral("a.pln")});
  EXPECT_EQ(wrong.code, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_EQ(wrong.err,
            "plandera: --zoom 'abc' is not a whole number from 1 to 65536\n"
            "Try 'plandera --help' for more information.\n");
}

TEST(ProgramProcess, ABatchIsQuietAndNamesTheDamagedPlan) {
  test::TempDir dir;
  // Each call writes the same one-line plan under a new name and returns its path for the argument
  // list.
  const auto plan = [&](const std::string& name) {
    test::WriteFileBytes(dir / name, test::PlanFileBytes(32, 64, {test::LineRecord(320, 320, 3200, 320)}));
    return Q(dir / name);
  };
  const QString a = plan("a.pln");
  const QString b = plan("b b.pln");
  // Ten zero bytes are not a valid plan.
  test::WriteFileBytes(dir / "bad.pln", std::vector<uint8_t>(10, 0));
  const QString out = Q(dir.path());

  // The space in "b b.pln" must survive into "b b.png".
  ProcessRun good = Program({QStringLiteral("--export"), QStringLiteral("--output-dir"), out, a, b});
  EXPECT_EQ(good.code, 0);
  EXPECT_EQ(good.out, "");
  EXPECT_EQ(good.err, "");  // nothing from Qt's start either
  EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "b b.png"));

  // a.png is removed so that finding it afterwards shows the mixed run wrote it again.
  std::filesystem::remove(dir / "a.png");
  ProcessRun mixed =
      Program({a, QStringLiteral("--output-dir=") + out, Q(dir / "bad.pln"), QStringLiteral("--export"), b});
  EXPECT_EQ(mixed.code, 1);
  EXPECT_EQ(mixed.err,
            "plandera: " + (dir / "bad.pln").string() + ": Invalid file: Not a valid Plandera file\n");
  EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));

  // --record-info prints the records to standard output, naming each record's task, here "Line".
  ProcessRun info = Program({QStringLiteral("--record-info"), a});
  EXPECT_EQ(info.code, 0);
  EXPECT_NE(info.out.find("Task: Line"), std::string::npos) << info.out.substr(0, 200);
  EXPECT_EQ(info.err, "");
}

// --export-dxf: 0 with the file written (one DXF layer, or one per visible layer), 1 for a
// plan that can't be loaded or a file that can't be written, 2 for wrong arguments.
TEST(ProgramProcess, DxfExportExitCodes) {
  test::TempDir dir;
  // Two lines on two layers, "Walls" and "Notes", so the layer options have something to tell
  // apart.
  test::WriteFileBytes(dir / "house.pln",
                       test::PlanFileBytes(32, 64,
                                           {test::LineRecord(320, 320, 3200, 320, "Walls"),
                                            test::LineRecord(320, 640, 3200, 640, "Notes")}));
  test::WriteFileBytes(dir / "bad.pln", std::vector<uint8_t>(10, 0));
  const auto read = [](const std::filesystem::path& path) {
    const auto bytes = test::ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
  };

  ProcessRun one = Program({QStringLiteral("--export-dxf"), Q(dir / "one.dxf"), Q(dir / "house.pln")});
  EXPECT_EQ(one.code, 0);
  EXPECT_EQ(one.out + one.err, "");
  const std::string oneText = read(dir / "one.dxf");
  // AC1015 is the version marker in the DXF header.
  EXPECT_NE(oneText.find("AC1015"), std::string::npos);
  // In DXF, group code 8 is followed by a layer name. Without --each-layer no entity carries
  // "Walls" and "Notes" does appear.
  EXPECT_EQ(oneText.find("\n  8\nWalls\n"), std::string::npos);  // every line on the first layer
  EXPECT_NE(oneText.find("\n  8\nNotes\n"), std::string::npos);

  ProcessRun each = Program({QStringLiteral("--export-dxf"), Q(dir / "each.dxf"),
                             QStringLiteral("--each-layer"), Q(dir / "house.pln")});
  EXPECT_EQ(each.code, 0);
  // With --each-layer, "Walls" appears as a layer too.
  EXPECT_NE(read(dir / "each.dxf").find("\n  8\nWalls\n"), std::string::npos);

  ProcessRun bad = Program({QStringLiteral("--export-dxf"), Q(dir / "bad.dxf"), Q(dir / "bad.pln")});
  EXPECT_EQ(bad.code, 1);
  EXPECT_EQ(bad.err,
            "plandera: " + (dir / "bad.pln").string() + ": Invalid file: Not a valid Plandera file\n");
  // A plan that fails to load leaves no DXF behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.dxf"));

  // The folder "no folder" does not exist, so the write fails with exit 1. Only the message's
  // prefix is checked.
  ProcessRun unwritable =
      Program({QStringLiteral("--export-dxf"), Q(dir / "no folder" / "a.dxf"), Q(dir / "house.pln")});
  EXPECT_EQ(unwritable.code, 1);
  EXPECT_EQ(unwritable.err.rfind(
                "plandera: " + (dir / "no folder" / "a.dxf").string() + ": can't write the DXF file: ", 0),
            0u)
      << unwritable.err;

  // An output with no plan is a wrong argument.
  ProcessRun wrong = Program({QStringLiteral("--export-dxf"), Q(dir / "a.dxf")});
  EXPECT_EQ(wrong.code, 2);
}

using Bytes = std::vector<uint8_t>;

// An older plan of 196-byte records: the header with the old signature, then line records.
Bytes OldPlanBytes(int count) {
  // The header fills record 0, record i starts at i × kOldRecordSize, and every byte not set below
  // stays zero.
  Bytes bytes(static_cast<size_t>(count + 1) * kOldRecordSize, 0);
  // memcpy writes the int32 in the machine's byte order.
  auto put32 = [&bytes](size_t offset, int32_t value) { std::memcpy(bytes.data() + offset, &value, 4); };
  std::memcpy(bytes.data(), kOldPlanSignature, sizeof kOldPlanSignature);
  // The header gets the same pair of values, 32 and 64, that PlanFileBytes is given for the
  // current-format plans here.
  put32(56, 32);
  put32(60, 64);
  for (int i = 1; i <= count; ++i) {
    const size_t at = static_cast<size_t>(i) * kOldRecordSize;
    // The three values grow with i, so no two records are identical.
    put32(at + 4, 320 * i);
    put32(at + 8, 320);
    put32(at + 12, 320 * i + 3000);
    // A length byte of 5 is followed by the five letters with no terminator. --record-info later
    // shows this as "Layer.Lname: Walls".
    bytes[at + 32] = 5;
    std::memcpy(bytes.data() + at + 33, "Walls", 5);
  }
  return bytes;
}

// A zip archive holding one plan, as zipped plan files are.
Bytes ZipBytes(const std::filesystem::path& scratch, const Bytes& plan) {
  int error = 0;
  // ZIP_TRUNCATE empties a scratch file left by an earlier call, so each archive holds only one
  // entry.
  zip_t* archive = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // With freep 0, libzip does not free the buffer and reads it at zip_close. The caller's `plan`
  // stays alive until then.
  zip_file_add(archive, "House.pln", zip_source_buffer(archive, plan.data(), plan.size(), 0),
               ZIP_FL_ENC_UTF_8);
  zip_close(archive);
  Bytes zipped = test::ReadFileBytes(scratch);
  // The scratch archive is deleted once its bytes are read, so the next call can reuse the path.
  std::filesystem::remove(scratch);
  return zipped;
}

// Every file of a folder with its bytes.
std::map<std::string, Bytes> Contents(const std::filesystem::path& folder) {
  // The map is keyed by file name, so comparing two maps catches added, removed or changed files
  // alike.
  std::map<std::string, Bytes> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = test::ReadFileBytes(entry.path());
  }
  return files;
}

// Scripts export folders of plans: no command may unzip, convert or back up what it reads.
TEST(ProgramProcess, HeadlessCommandsLeaveTheirPlansByteForByte) {
  test::TempDir dir;
  const auto plans = dir / "plans";
  const auto pictures = dir / "pictures";
  std::filesystem::create_directories(plans);
  std::filesystem::create_directories(pictures);
  // Four kinds of plan: current, older format, zipped current, and zipped older with an upper-case
  // extension.
  const Bytes current = test::PlanFileBytes(32, 64, {test::LineRecord(320, 320, 3200, 320)});
  test::WriteFileBytes(plans / "current.pln", current);
  test::WriteFileBytes(plans / "old.pln", OldPlanBytes(3));
  test::WriteFileBytes(plans / "zipped.pln", ZipBytes(dir / "scratch.zip", current));
  test::WriteFileBytes(plans / "zipped old.PLN", ZipBytes(dir / "scratch.zip", OldPlanBytes(2)));
  const std::map<std::string, Bytes> before = Contents(plans);

  for (const auto& [name, bytes] : before) {
    const QString plan = Q(plans / name);
    const QString png = Q(pictures / "out.png");
    // Every plan goes through four commands. --export with out.png takes PNG from the extension,
    // and the last form writes the picture into `pictures` under the plan's name, in black and
    // white.
    for (const QStringList& args : {QStringList{QStringLiteral("--record-info"), plan},
                                    QStringList{QStringLiteral("--export-png"), png, plan},
                                    QStringList{QStringLiteral("--export"), png, plan},
                                    QStringList{QStringLiteral("--export"), QStringLiteral("--output-dir"),
                                                Q(pictures), QStringLiteral("--bw"), plan}}) {
      const ProcessRun run = Program(args);
      EXPECT_EQ(run.code, 0) << args.join(' ').toStdString() << "\n" << run.err;
      EXPECT_EQ(run.err, "");
      // After every command the plans folder must be unchanged, with no new backups or unpacked
      // copies.
      EXPECT_TRUE(Contents(plans) == before) << args.join(' ').toStdString();
    }
    // The names containing "old" are the two older-format plans, zipped or not. Their layer name
    // shows that the older records were read.
    if (name.find("old") != std::string::npos) {
      EXPECT_NE(Program({QStringLiteral("--record-info"), plan}).out.find("Layer.Lname: Walls"),
                std::string::npos);
    }
  }
  // "zipped old.PLN" keeps its space and gets a lower-case .png.
  EXPECT_TRUE(std::filesystem::exists(pictures / "zipped old.png"));
}

// The window lives in a module that the program loads only to start the window: the commands
// load none of the libraries only the window uses (the loader's own trace names every file it
// loads), and the window still starts. libzip is loaded only for a zipped plan.
TEST(ProgramProcess, CommandsLoadNoWindowLibraries) {
  test::TempDir dir;
  test::WriteFileBytes(dir / "house.pln",
                       test::PlanFileBytes(32, 64, {test::LineRecord(320, 320, 3200, 320)}));
  const QString plan = Q(dir / "house.pln");
  // LD_DEBUG=files makes the glibc dynamic loader write every file it loads to standard error, so
  // the error text lists the libraries loaded.
  const std::map<QString, QString> traced{{QStringLiteral("LD_DEBUG"), QStringLiteral("files")}};
  for (const QStringList& args :
       {QStringList{QStringLiteral("--version")}, QStringList{QStringLiteral("--record-info"), plan},
        QStringList{QStringLiteral("--export-png"), Q(dir / "a.png"), plan},
        QStringList{QStringLiteral("--export-pdf"), Q(dir / "a.pdf"), plan},
        QStringList{QStringLiteral("--export-dxf"), Q(dir / "a.dxf"), plan}}) {
    const ProcessRun run = Program(args, traced);
    const std::string what = args.join(' ').toStdString();
    EXPECT_EQ(run.code, 0) << what;
    // The trace is there: Qt Core is loaded by every command.
    EXPECT_NE(run.err.find("libQt6Core.so"), std::string::npos) << what;
    // --version is included, so even the shortest command is checked. libzip must be absent
    // because this plan is not zipped.
    for (const char* library : {"libQt6Widgets.so", "libQt6PrintSupport.so", "libQt6Svg.so", "libEMF.so",
                                PLANDERA_WINDOW_MODULE, "libzip.so"}) {
      EXPECT_EQ(run.err.find(library), std::string::npos) << what << " loads " << library;
    }
  }
}

TEST(ProgramProcess, WindowStartsFromTheModuleBesideTheProgram) {
  test::TempDir home;
  // The helper starts the window offscreen with a fresh home folder, and an empty string is
  // expected back.
  EXPECT_EQ(test::StartWindowOffscreen(PLANDERA_PROGRAM, home.path()), "");
}

// A program without its window module, or with a damaged one, says so in one line and ends; its
// commands still work.
TEST(ProgramProcess, AMissingOrDamagedWindowModuleIsReported) {
  for (const bool damaged : {false, true}) {
    test::TempDir dir;
    const auto program = dir / "plandera";
    // A program copied alone into a fresh folder has no window module beside it. In the damaged
    // case a 4096-byte file with the module's name is placed next to it.
    std::filesystem::copy_file(PLANDERA_PROGRAM, program);
    if (damaged) {
      test::WriteFileBytes(dir / PLANDERA_WINDOW_MODULE, std::vector<uint8_t>(4096, 0x7f));
    }
    // The offscreen platform is set so a missing display cannot be what stops the window. The data
    // root points at a folder that does not exist yet.
    const std::map<QString, QString> offscreen{
        {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
        {QStringLiteral("PLANDERA_DATA_ROOT"), Q(dir / "root")}};
    // No arguments means the window is to be started.
    const ProcessRun window = Program({}, offscreen, Q(program));
    EXPECT_EQ(window.code, 1) << damaged;
    EXPECT_EQ(window.err.rfind("plandera: cannot start the window: ", 0), 0u) << window.err;
    // Exactly one newline, so the report is a single line.
    EXPECT_EQ(std::count(window.err.begin(), window.err.end(), '\n'), 1) << window.err;
    // A damaged module is named by its full path, a missing one by its file name.
    EXPECT_NE(window.err.find(damaged ? (dir / PLANDERA_WINDOW_MODULE).string() : PLANDERA_WINDOW_MODULE),
              std::string::npos)
        << window.err;
    // The data root still missing shows the start stopped before the window's own start-up went
    // further.
    EXPECT_FALSE(std::filesystem::exists(dir / "root")) << "the window's start went on";
    // The same copied program still runs its commands.
    EXPECT_EQ(Program({QStringLiteral("--version")}, {}, Q(program)).code, 0);
  }
}

// The program finds the figure libraries where the window finds them (beside a program run
// from its build folder) and draws the plan's figure; a figure of a library that does not
// exist draws nothing.
TEST(ProgramProcess, ExportsDrawFiguresFromTheProgramsLibraries) {
  test::TempDir dir;
  const auto inkOf = [&](int32_t key) {
    const auto plan = dir / ("key " + std::to_string(key) + ".pln");
    // A single figure of the given library key, index 0, at (3200, 3200), which is pixel (100,
    // 100) at drawing area 32. It therefore lies inside the 200×200 corner that is counted.
    test::WriteFileBytes(plan, test::PlanFileBytes(32, 64, {test::FigureRecord(key, 0, 3200, 3200)}));
    const auto png = dir / "figure.png";
    const ProcessRun run = Program({QStringLiteral("--export-png"), Q(png), Q(plan)});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QImage image(Q(png));
    int ink = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
      }
    }
    return ink;
  };
  EXPECT_GT(inkOf(1), 0);
  // Key 25 still exports with exit 0 and nothing on standard error, but leaves the corner white.
  EXPECT_EQ(inkOf(25), 0);
}

}  // namespace
}  // namespace plandera
