/*
 * Checks that ParseCommandLine turns an argument list into the right request, or into a usage
 * error with exact wording, and that RunCommandLine prints and exits accordingly. Requests are
 * compared by turning both the parsed and the expected one into text with Describe, so every
 * alternative of the request variant needs no equality operator of its own. Window and Png build
 * expected GUI-start and PNG-export requests with defaults for the fields a case leaves out. Later
 * tests feed RunCommandLine separate output and error streams and check the exit status, the error
 * text and that the help names every option and fits a terminal.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CommandLine.h"
#include "cli/CommandLineParser.h"

namespace plandera {
namespace {

using Args = std::vector<std::string>;

// std::visit with if constexpr picks one branch per alternative type at compile time, and the
// final else takes the one left, which carries a message. Unset optionals print as "-" and an
// unset zoom as 0, so an absent zoom and a zoom of 0 describe the same. Each export item prints as
// plan -> output.
std::string Describe(const CommandLineRequest& request) {
  std::ostringstream text;
  std::visit(
      [&](const auto& r) {
        using T = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<T, GuiStart>) {
          text << "window '" << r.planArgument << "' root " << r.dataRoot.value_or("-") << " updated "
               << r.updatedVersion.value_or("-");
        } else if constexpr (std::is_same_v<T, ShowHelp>) {
          text << "help";
        } else if constexpr (std::is_same_v<T, ShowVersion>) {
          text << "version";
        } else if constexpr (std::is_same_v<T, RecordInfoRequest>) {
          text << "record-info " << r.planPath;
        } else if constexpr (std::is_same_v<T, ExportRequest>) {
          text << "export " << r.format << " zoom " << r.zoom.value_or(0) << (r.blackAndWhite ? " bw" : "")
               << " root " << r.dataRoot.value_or("-");
          for (const ExportItem& item : r.items) {
            text << " [" << item.planPath << " -> " << item.outputPath << "]";
          }
        } else if constexpr (std::is_same_v<T, DxfExportRequest>) {
          text << "export-dxf " << r.planPath << " -> " << r.outputPath << (r.eachLayer ? " each layer" : "")
               << " root " << r.dataRoot.value_or("-");
        } else {
          text << "error: " << r.message;
        }
      },
      request);
  return text.str();
}

// Fields go in the order plan argument, data root, updated version; the defaults stand for no
// plan, no data root and no update run.
GuiStart Window(std::string plan = "", std::optional<std::string> root = {},
                std::optional<std::string> updated = {}) {
  return GuiStart{std::move(plan), std::move(root), std::move(updated)};
}

// The format is always "png"; items are {plan, output} pairs, followed by zoom, black-and-white
// and data root in aggregate order.
ExportRequest Png(std::vector<ExportItem> items, std::optional<int> zoom = {}, bool bw = false,
                  std::optional<std::string> root = {}) {
  return ExportRequest{"png", std::move(items), zoom, bw, std::move(root)};
}

// Options may come before or after the plan. Words a launcher split are joined with one space,
// UPDATED in either case keeps the whole text as the plan argument and also records the version,
// and Qt's own options, with or without a value, are skipped. Help and version win over anything
// else. --output-dir writes DIR/stem.png without doubling a trailing slash, the format comes from
// the output's extension in any case or from --format, and "--" ends the options so "-odd.pln" is
// a plan.
TEST(CommandLineParser, ReadsEveryFormInAnyOrder) {
  struct Case {
    Args args;
    CommandLineRequest expected;
  } cases[] = {
      {{}, Window()},
      {{"/home/ann/house.pln"}, Window("/home/ann/house.pln")},
      {{"/home/ann/My", "House.pln"}, Window("/home/ann/My House.pln")},  // unquoted by a launcher
      {{"--data-root", "/x"}, Window("", "/x")},
      {{"--data-root=/y", "a.pln"}, Window("a.pln", "/y")},
      {{"UPDATED", "2.1.0"}, Window("UPDATED 2.1.0", {}, "2.1.0")},
      {{"updated", "2.1.0"}, Window("updated 2.1.0", {}, "2.1.0")},
      {{"-platform", "offscreen", "a.pln", "-style=fusion"}, Window("a.pln")},  // Qt's, left to the window
      {{"-h"}, ShowHelp{}},
      {{"--help"}, ShowHelp{}},
      {{"--export", "--help"}, ShowHelp{}},
      {{"-v"}, ShowVersion{}},
      {{"--version", "a.pln"}, ShowVersion{}},
      {{"--record-info", "a.pln"}, RecordInfoRequest{"a.pln"}},
      {{"a.pln", "--record-info"}, RecordInfoRequest{"a.pln"}},
      {{"--export-png", "o.png", "p.pln", "--zoom", "16", "--bw"}, Png({{"p.pln", "o.png"}}, 16, true)},
      {{"--export-png", "o.png", "--zoom", "16", "p.pln"}, Png({{"p.pln", "o.png"}}, 16)},
      {{"--export-png", "o.png", "--bw", "p.pln"}, Png({{"p.pln", "o.png"}}, {}, true)},
      {{"p.pln", "--zoom=1", "--export-png=o.png"}, Png({{"p.pln", "o.png"}}, 1)},
      {{"--export-png", "o.png", "--zoom", "65536", "--", "-odd.pln"}, Png({{"-odd.pln", "o.png"}}, 65536)},
      {{"--export", "--format", "png", "--output-dir", "out", "A.pln", "sub/B.PLN"},
       Png({{"A.pln", "out/A.png"}, {"sub/B.PLN", "out/B.png"}})},
      {{"A.pln", "--output-dir=out/", "--export"}, Png({{"A.pln", "out/A.png"}})},
      {{"--export", "OUT.PNG", "p.pln"}, Png({{"p.pln", "OUT.PNG"}})},
      {{"--export", "-o", "x.Png", "p.pln"}, Png({{"p.pln", "x.Png"}})},
      {{"--export", "--output", "x.img", "--format=PNG", "p.pln"}, Png({{"p.pln", "x.img"}})},
      {{"--export", "-o", "my house.png", "Häuser Plan.pln"}, Png({{"Häuser Plan.pln", "my house.png"}})},
      {{"--export", "--output-dir", "Bilder", "Grundriß.pln"},
       Png({{"Grundriß.pln", "Bilder/Grundriß.png"}})},
      {{"--export", "--data-root", "/r", "o.png", "p.pln"}, Png({{"p.pln", "o.png"}}, {}, false, "/r")},
  };
  // PrintToString of the arguments names the failing case in the test output.
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(ParseCommandLine(c.args)), Describe(c.expected)) << ::testing::PrintToString(c.args);
  }
}

// Every case must produce exactly this message. Zoom must be a whole number from 1 to 65536, so
// zero, negatives, a value far beyond the range, trailing letters and an empty value all fail. Two
// plans with the same stem in any case collide in one output directory. An output that is the plan
// itself, even reached through d/.., or that ends in the plan extension in any case, is refused.
TEST(CommandLineParser, NamesWhatIsWrong) {
  const std::string zoomRange = " is not a whole number from 1 to 65536";
  const std::string noOutput = "--export needs an output: -o FILE, --output-dir DIR or --export OUT FILE";
  const std::string empty = "an empty argument is not a file name";
  struct Case {
    Args args;
    std::string message;
  } cases[] = {
      {{"--colour"}, "Unknown option 'colour'."},
      {{"-x", "a.pln"}, "Unknown option 'x'."},
      {{"--zoom"}, "Missing value after '--zoom'."},
      {{"--export-png"}, "Missing value after '--export-png'."},
      {{"--export", "--bw=1", "-o", "o.png", "a.pln"}, "Unexpected value after '--bw'."},
      {{"--zoom", "3", "a.pln"}, "--zoom goes with --export or --export-png"},
      {{"--record-info", "--bw", "a.pln"}, "--bw goes with --export or --export-png"},
      {{"--output-dir", "d", "a.pln"}, "--output-dir goes with --export or --export-png"},
      {{"--record-info"}, "--record-info needs a plan file"},
      {{"--record-info", "a.pln", "b.pln"}, "--record-info takes one plan file"},
      {{"--record-info", ""}, empty},
      {{"--record-info", "--export", "a.pln", "b.png"},
       "--record-info, --export and --export-png can't be used together"},
      {{"--export", "--export-png", "o.png", "a.pln"},
       "--record-info, --export and --export-png can't be used together"},
      {{"--export"}, noOutput},
      {{"--export", "a.pln"}, noOutput},
      {{"--export", "x.xyz", "p.pln"},
       "can't tell the format of 'x.xyz' from its extension; name it with --format (png, pdf)"},
      {{"--export", "-o", "picture", "p.pln"},
       "can't tell the format of 'picture' from its extension; name it with --format (png, pdf)"},
      {{"--export", "--format", "gif", "-o", "x.gif", "p.pln"}, "unknown format 'gif' (formats: png, pdf)"},
      {{"--export", "-o", "x.png", "a.pln", "b.pln"},
       "one output file takes one plan; for several plans use --output-dir DIR"},
      {{"--export", "OUT.png", "a.pln", "b.pln"},
       "one output file takes one plan; for several plans use --output-dir DIR"},
      {{"--export", "-o", "x.png", "--output-dir", "d", "a.pln"},
       "-o/--output and --output-dir can't be used together"},
      {{"--export-png", "o.png", "-o", "x.png", "a.pln"},
       "--export-png names its output itself; -o and --output-dir go with --export"},
      {{"--export-png", "o.png", "--format", "svg", "a.pln"},
       "--export-png writes png; other formats go with --export --format"},
      {{"--export-png", "o.png"}, "no plan file given"},
      {{"--export", "--output-dir", "d"}, "no plan file given"},
      {{"--export-png", "", "a.pln"}, empty},
      {{"--export-png", "o.png", ""}, empty},
      {{"--export", "--output-dir", "", "a.pln"}, empty},
      {{"--export", "--output-dir", "d", "a.pln", ""}, empty},
      {{"--export-png", "o.png", "a.pln", "--zoom", "0"}, "--zoom '0'" + zoomRange},
      {{"--export-png", "o.png", "a.pln", "--zoom", "-1"}, "--zoom '-1'" + zoomRange},
      {{"--export-png", "o.png", "a.pln", "--zoom=1099511627776"}, "--zoom '1099511627776'" + zoomRange},
      {{"--export-png", "o.png", "a.pln", "--zoom", "65537"}, "--zoom '65537'" + zoomRange},
      {{"--export-png", "o.png", "a.pln", "--zoom", "abc"}, "--zoom 'abc'" + zoomRange},
      {{"--export-png", "o.png", "a.pln", "--zoom", "2x"}, "--zoom '2x'" + zoomRange},
      {{"--export-png", "o.png", "a.pln", "--zoom="}, "--zoom ''" + zoomRange},
      {{"--export", "--output-dir", "d", "a/x.pln", "b/x.PLN"},
       "'a/x.pln' and 'b/x.PLN' would both be written to 'd/x.png'"},
      {{"--export-png", "house.pln", "house.pln"}, "won't write a picture over the plan file 'house.pln'"},
      {{"--export", "--format", "png", "-o", "Plan.PLN", "x.pln"},
       "won't write a picture over the plan file 'Plan.PLN'"},
      {{"--export", "-o", "d/../pic.png", "pic.png"},
       "won't write a picture over the plan file 'd/../pic.png'"},
  };
  // Prefixing "error: " means a case that parses successfully fails by showing the request it
  // produced instead.
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(ParseCommandLine(c.args)), "error: " + c.message) << ::testing::PrintToString(c.args);
  }
}

// DxfExportRequest fields are plan, output, each-layer and data root. --each-layer may come
// anywhere but is refused without --export-dxf, and the output's extension keeps its case.
TEST(CommandLineParser, ReadsTheDxfExport) {
  const std::string empty = "an empty argument is not a file name";
  struct Case {
    Args args;
    CommandLineRequest expected;
  } cases[] = {
      {{"--export-dxf", "o.dxf", "p.pln"}, DxfExportRequest{"p.pln", "o.dxf", false, {}}},
      {{"p.pln", "--each-layer", "--export-dxf=o.DXF"}, DxfExportRequest{"p.pln", "o.DXF", true, {}}},
      {{"--data-root=/r", "--export-dxf", "o.dxf", "p.pln"}, DxfExportRequest{"p.pln", "o.dxf", false, "/r"}},
      {{"--export-dxf", "o.dxf"}, UsageError{"--export-dxf needs a plan file"}},
      {{"--export-dxf", "o.dxf", "a.pln", "b.pln"}, UsageError{"--export-dxf takes one plan file"}},
      {{"--export-dxf", "", "a.pln"}, UsageError{empty}},
      {{"--export-dxf", "o.dxf", ""}, UsageError{empty}},
      {{"--export-dxf", "a.pln", "a.pln"}, UsageError{"won't write a DXF file over the plan file 'a.pln'"}},
      {{"--export-dxf", "o.dxf", "--zoom", "3", "a.pln"},
       UsageError{"--zoom goes with --export or --export-png, not --export-dxf"}},
      {{"--export-dxf", "o.dxf", "--export-png", "o.png", "a.pln"},
       UsageError{"--export-dxf can't be used with --record-info, --export or --export-png"}},
      {{"--each-layer", "a.pln"}, UsageError{"--each-layer goes with --export-dxf"}},
      {{"--export-png", "o.png", "--each-layer", "a.pln"}, UsageError{"--each-layer goes with --export-dxf"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(ParseCommandLine(c.args)), Describe(c.expected)) << ::testing::PrintToString(c.args);
  }
}

// A usage error makes RunCommandLine return 2, leave the output stream empty and write the message
// and a hint to the error stream, both prefixed with the program name.
TEST(CommandLineParser, UsageErrorsPointToTheHelpAndExitTwo) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunCommandLine({"--zoom"}, out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "plandera: Missing value after '--zoom'.\nTry 'plandera --help' for more information.\n");
  // A plain plan argument returns -1: the request is a window start, which RunCommandLine leaves
  // to its caller.
  EXPECT_EQ(RunCommandLine({"a.pln"}, out, err), -1);  // the window's
}

// The trailing space in "--export " tells that option apart from --export-png and --export-dxf,
// which would otherwise satisfy the search on their own.
TEST(CommandLineParser, HelpNamesEveryOptionTheParserKnows) {
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunCommandLine({"--help"}, out, err), 0);
  const std::string help = out.str();
  for (const char* name : {"--export ", "--export-png", "--export-dxf", "--each-layer", "--record-info", "-o, --output", "--output-dir",
                           "--format", "--zoom", "--bw", "--data-root", "-h, --help", "-v, --version",
                           "UPDATED", "PLANDERA_DATA_ROOT", "Exit status", "png"}) {
    EXPECT_NE(help.find(name), std::string::npos) << name;
  }
  // The help is split at each newline, and every line must be at most 100 characters long.
  for (size_t begin = 0; begin < help.size();) {
    const size_t end = help.find('\n', begin);
    EXPECT_LE(end - begin, 100u) << help.substr(begin, end - begin);  // fits a terminal
    begin = end + 1;
  }
  std::ostringstream version;
  ASSERT_EQ(RunCommandLine({"--version"}, version, err), 0);
  // PLANDERA_TEST_VERSION is joined to the literal at compile time. The error stream is shared
  // with the help call, so its being empty shows that neither call wrote to it.
  EXPECT_EQ(version.str(), "plandera " PLANDERA_TEST_VERSION "\n");
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace plandera
