// The program started as a script starts it: no display, no QT_QPA_PLATFORM, no runtime folder.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

struct ProcessRun {
  int code = -1;
  std::string out;
  std::string err;
};

ProcessRun Program(const QStringList& args) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"}) {
    environment.remove(QString::fromLatin1(name));
  }
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(PLANDERA_PROGRAM), args);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "the program did not end normally: " << args.join(' ').toStdString();
    return {};
  }
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

QString Q(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

TEST(ProgramProcess, HelpAndVersionNeedNoDisplay) {
  ProcessRun help = Program({QStringLiteral("--help")});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: plandera ", 0), 0u);
  EXPECT_EQ(help.err, "");
  ProcessRun version = Program({QStringLiteral("-v")});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out.rfind("plandera ", 0), 0u);
  EXPECT_EQ(version.err, "");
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
  const auto plan = [&](const std::string& name) {
    test::WriteFileBytes(dir / name, test::PlanFileBytes(32, 64, {test::LineRecord(320, 320, 3200, 320)}));
    return Q(dir / name);
  };
  const QString a = plan("a.pln");
  const QString b = plan("b b.pln");
  test::WriteFileBytes(dir / "bad.pln", std::vector<uint8_t>(10, 0));
  const QString out = Q(dir.path());

  ProcessRun good = Program({QStringLiteral("--export"), QStringLiteral("--output-dir"), out, a, b});
  EXPECT_EQ(good.code, 0);
  EXPECT_EQ(good.out, "");
  EXPECT_EQ(good.err, "");  // nothing from Qt's start either
  EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "b b.png"));

  std::filesystem::remove(dir / "a.png");
  ProcessRun mixed =
      Program({a, QStringLiteral("--output-dir=") + out, Q(dir / "bad.pln"), QStringLiteral("--export"), b});
  EXPECT_EQ(mixed.code, 1);
  EXPECT_EQ(mixed.err,
            "plandera: " + (dir / "bad.pln").string() + ": Invalid file: Not a valid Plandera file\n");
  EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));

  ProcessRun info = Program({QStringLiteral("--record-info"), a});
  EXPECT_EQ(info.code, 0);
  EXPECT_NE(info.out.find("Task: Line"), std::string::npos) << info.out.substr(0, 200);
  EXPECT_EQ(info.err, "");
}

}  // namespace
}  // namespace plandera
