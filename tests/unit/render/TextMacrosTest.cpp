/*
 * Checks macro expansion in drawn text. Keywords such as BYLINE, the date and time words, LASTAREA
 * and FILENAME are matched without regard to case, and only their first occurrence is replaced.
 * Printing-only words expand only while printing, and LASTSAVED draws the whole text empty when
 * the plan has no saved file. Values come either from a filled-in TMacroValues or from a render
 * context plus an optional plan, and the date, time and area formatters are also tested directly.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "core/model/Recs.h"
#include "core/render/TextMacros.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

// Builds a moment in local time so that the expected text does not depend on the test machine's
// zone. tm_isdst = -1 lets mktime decide daylight saving, and year and month take tm's 1900 and
// zero-based offsets.
std::chrono::system_clock::time_point LocalMoment(int year, int month, int day, int hour, int minute,
                                                  int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// Fixed macro values make each expansion deterministic; 1234.567 prints as 1234.57 with two
// decimals.
TMacroValues Values() {
  TMacroValues v;
  v.UserName = "Ann Lee";
  v.Now = LocalMoment(2026, 12, 3, 19, 5, 9);
  v.LastArea = 1234.567;
  return v;
}

struct Case {
  const char* text;
  const char* expanded;
};

TEST(ExpandTextMacros, ReplacesTheFirstOccurrenceOfEachMacroWithoutRegardToCase) {
  // BYLINE BYLINE shows that only the first match expands, and BYLIN shows that a partial keyword
  // is left alone. With no file path, FILENAME gives the placeholder ' Unnamed Plan ' including
  // its surrounding spaces.
  const Case cases[] = {
      {"BYLINE", "Plan By: Ann Lee"},
      {"Drawn: byline.", "Drawn: Plan By: Ann Lee."},
      {"BYLINE BYLINE", "Plan By: Ann Lee BYLINE"},
      {"FIXEDDATE", " December 3, 2026 "},
      {"Date: CurrentDate|", "Date: December 3, 2026 |"},
      {"CURRENTTIME", "time: 07:05:09 pm "},
      {"currentdate CURRENTTIME", "December 3, 2026  time: 07:05:09 pm "},
      {"LASTAREA", "Total area: 1234.57 sq ft"},
      {"filename and filename", " Unnamed Plan  and filename"},
      {"no macros, Grüße", "no macros, Grüße"},
      {"", ""},
      {"BYLIN", "BYLIN"},
      // Only while printing.
      {"PRINTDATE PRINTTIME PRINTSCALE", "PRINTDATE PRINTTIME PRINTSCALE"},
      // A plan without a file has no save date: the text draws empty.
      {"Saved LASTSAVED", ""},
      {"BYLINE LASTSAVED", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandTextMacros(c.text, Values()), c.expanded) << c.text;
  }
}

TEST(ExpandTextMacros, PrintingMacrosWorkWhilePrintingAndBringBackAnEmptiedText) {
  TMacroValues v = Values();
  v.Printing = true;
  v.PrintScaleText = "1/4\" per Foot";
  // While printing, LASTSAVED is left as written rather than emptying the text, and the print
  // macros expand.
  const Case cases[] = {
      {"PRINTDATE|PRINTTIME|PRINTSCALE", "December 3, 2026 |07:05:09 pm |1/4\" per Foot"},
      {"LASTSAVED printdate", "LASTSAVED December 3, 2026 "},
      {"printscale LASTSAVED", "1/4\" per Foot LASTSAVED"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandTextMacros(c.text, v), c.expanded) << c.text;
  }
}

TEST(ExpandTextMacros, SavedPlansShowTheirPathAndTheFilesDate) {
  test::TempDir dir;
  const auto path = dir / "House.pln";
  // The file must exist with a known modification time, because LASTSAVED reads its date from the
  // file itself.
  std::ofstream(path) << "plan";
  std::filesystem::last_write_time(path,
                                   std::chrono::file_clock::from_sys(LocalMoment(2025, 7, 14, 10, 0, 0)));
  TMacroValues v = Values();
  v.FilePath = path.string();
  EXPECT_EQ(ExpandTextMacros("FILENAME", v), path.string());
  EXPECT_EQ(ExpandTextMacros("Saved LastSaved", v), "Saved July 14, 2025 ");
  // Once the file is gone there is no date to show, so the text again draws empty.
  std::filesystem::remove(path);
  EXPECT_EQ(ExpandTextMacros("Saved LastSaved", v), "");
}

TEST(ExpandTextMacros, ClockAndAreaFormats) {
  std::tm t{};
  t.tm_hour = 0;
  // Hour 0 shows as 12 am and hour 12 as 12 pm. Hours always have two digits, and the text ends in
  // a space just like the date text.
  EXPECT_EQ(MacroTimeText(t), "12:00:00 am ");
  t.tm_hour = 12;
  t.tm_min = 30;
  EXPECT_EQ(MacroTimeText(t), "12:30:00 pm ");
  t.tm_hour = 23;
  t.tm_min = 59;
  t.tm_sec = 58;
  EXPECT_EQ(MacroTimeText(t), "11:59:58 pm ");
  t.tm_hour = 9;
  EXPECT_EQ(MacroTimeText(t), "09:59:58 am ");
  t.tm_year = 2027 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 31;
  EXPECT_EQ(MacroDateText(t), "January 31, 2027 ");
  t.tm_mon = 8;
  t.tm_mday = 1;
  EXPECT_EQ(MacroDateText(t), "September 1, 2027 ");
  // Metric mode switches the unit to square metres, and the value keeps two decimals, negative
  // values included.
  EXPECT_EQ(LastAreaText(12.5, DrawingMode::Metric), "Total area: 12.50 sq m");
  EXPECT_EQ(LastAreaText(0.005, DrawingMode::Usa), "Total area: 0.01 sq ft");
  EXPECT_EQ(LastAreaText(-3, DrawingMode::Usa), "Total area: -3.00 sq ft");
}

TEST(ExpandTextMacros, ValuesComeFromTheContextAndThePlan) {
  TRenderContext ctx;
  ctx.UserName = "Bo";
  ctx.Mode = DrawingMode::Metric;
  ctx.LastArea = 2;
  // Now is a function held in the context, so the test pins the clock that expansion reads.
  ctx.Now = [] { return LocalMoment(2026, 2, 28, 8, 0, 1); };
  TRecs plan;
  plan.FileName = "Unnamed Plan 3";
  // A plan name that is not a path, such as this numbered unsaved name, still expands to the
  // placeholder.
  EXPECT_EQ(ExpandTextMacros("BYLINE/FILENAME/LASTAREA/CURRENTTIME", ctx, &plan),
            "Plan By: Bo/ Unnamed Plan /Total area: 2.00 sq m/time: 08:00:01 am ");
  plan.FileName = "/plans/My House.pln";
  EXPECT_EQ(ExpandTextMacros("FILENAME", ctx, &plan), "/plans/My House.pln");
  // A null plan is accepted and treated as unsaved.
  EXPECT_EQ(ExpandTextMacros("FILENAME", ctx, nullptr), " Unnamed Plan ");
  // PRINTDATE stays literal until the context says it is printing.
  EXPECT_EQ(ExpandTextMacros("PRINTDATE", ctx, &plan), "PRINTDATE");
  ctx.Printing = true;
  EXPECT_EQ(ExpandTextMacros("PRINTDATE", ctx, &plan), "February 28, 2026 ");
}

}  // namespace
}  // namespace plandera
