/*
 * Builds the texts for -h and -v. UsageText joins fixed text with two values taken at run time:
 * the format names from ExportFormatNames, so the --format line follows the formats table, and the
 * zoom limit kMaxExportZoom. VersionText joins the program name and PLANDERA_VERSION into one
 * literal when the program is compiled.
 */
#include "cli/UsageText.h"

#include "cli/CommandLineParser.h"
#include "cli/ExportFormats.h"

namespace plandera {

// The whole string is built again on each call and is not cached; it is meant to be printed once.
std::string UsageText() {
  // The names come in the table's order joined by ", ", so with the png and pdf entries shown this
  // reads "png, pdf".
  const std::string formats = ExportFormatNames();
  // Adjacent literals join into a few long literals; each + works because one side is a
  // std::string (formats or std::to_string of the zoom limit). The exit statuses listed here are
  // only text: RecordInfo returns 1 and 0 as described, so a new or changed status means changing
  // this text too.
  return "Usage: plandera [--data-root DIR] [FILE.pln]\n"
         "  or:  plandera --export [--format FORMAT] (-o OUT | --output-dir DIR) [--zoom N] [--bw] "
         "FILE.pln...\n"
         "  or:  plandera --export OUT.EXT [--zoom N] [--bw] FILE.pln\n"
         "  or:  plandera --export-png OUT.png [--zoom N] [--bw] FILE.pln\n"
         "  or:  plandera --export-dxf OUT.dxf [--each-layer] FILE.pln\n"
         "  or:  plandera --export-pdf OUT.pdf [--bw] FILE.pln\n"
         "  or:  plandera --record-info FILE.pln\n"
         "\n"
         "Draw house plans to scale. Without a command, open the window, with FILE.pln loaded\n"
         "when one is given. The commands below need no display, and never change the plans\n"
         "they read: zipped and older plans are converted in memory only. Pre-drawn figures\n"
         "draw from the figure libraries the window loads (the user's Figures folder, then\n"
         "the shipped one), read only when a plan holds a figure.\n"
         "\n"
         "Commands:\n"
         "      --export              draw each plan as the window shows it and write it as a\n"
         "                            picture of 1200 x 1200 pixels; a plan that can't be loaded\n"
         "                            is reported and the others are still written\n"
         "      --export-png OUT      draw one plan and write it to OUT as PNG (the same as\n"
         "                            --export --format png -o OUT)\n"
         "      --export-dxf OUT      write one plan to OUT as a DXF drawing (version 2000, every\n"
         "                            layer on one DXF layer; --each-layer: one DXF layer per\n"
         "                            visible plan layer)\n"
         "      --export-pdf OUT      print one plan to OUT as a one-page PDF filling the paper:\n"
         "                            Letter (A4 for metric plans), the orientation in which\n"
         "                            it prints larger, 0.5\" margins, centred; a plan without\n"
         "                            elements is refused (\"no drawing elements to print\")\n"
         "      --record-info         write the plan's record dump to standard output\n"
         "  -h, --help                show this help and exit\n"
         "  -v, --version             show the version and exit\n"
         "\n"
         "Export options:\n"
         "  -o, --output=FILE         write the one plan's picture to FILE; without -o and\n"
         "                            --output-dir, the first file named is the output\n"
         "      --output-dir=DIR      write each plan's picture to DIR/NAME.EXT, NAME being the\n"
         "                            plan's file name without its extension\n"
         "      --format=FORMAT       the picture format: " +
         formats +
         "; by default the one the\n"
         "                            output's extension names (any case), else png\n"
         "      --zoom=N              draw at N plan units per pixel, 1 to " +
         std::to_string(kMaxExportZoom) +
         "\n"
         "                            (default: the plan's drawing area)\n"
         "      --bw                  draw every colour black, as \"Black and White\" does\n"
         "\n"
         "Window options:\n"
         "      --data-root=DIR       keep settings, recent plans and the Data folder in DIR (an\n"
         "                            installed program's own figures too, which the commands\n"
         "                            read there as well)\n"
         "      UPDATED VERSION       tell the user the program was updated to VERSION\n"
         "                            (given by the updater)\n"
         "\n"
         "Options take their value as --name=value or --name value; \"--\" ends the options,\n"
         "so that a file name may begin with a dash. PNG pictures of at most 256 colours are\n"
         "written with an 8-bit palette of exactly those colours.\n"
         "\n"
         "Exit status:\n"
         "  0  success\n"
         "  1  a plan could not be loaded, or a picture, DXF file or the dump could not be written\n"
         "  2  wrong arguments\n"
         "  3  the window did not start: another copy runs and starting a second was declined,\n"
         "     or the program was started from a backup (LASTVER) folder\n"
         "\n"
         "Environment:\n"
         "  PLANDERA_DATA_ROOT  the data root when --data-root is not given (default: the\n"
         "                      QRX folder in the documents folder, usually ~/Documents/QRX)\n"
         "  QT_QPA_PLATFORM     the window system the window uses (as for every Qt program);\n"
         "                      the commands always draw offscreen\n"
         "\n"
         "Examples:\n"
         "  plandera house.pln                                 open house.pln in the window\n"
         "  plandera --export house.png house.pln              draw house.pln into house.png\n"
         "  plandera --export --output-dir pictures *.pln      one picture per plan in pictures/\n"
         "  plandera --export-png small.png --zoom 64 --bw house.pln\n";
}

// PLANDERA_VERSION must expand to a string literal, or the three pieces do not join into one
// literal and this does not compile.
std::string VersionText() {
  return "plandera " PLANDERA_VERSION "\n";
}

}  // namespace plandera
