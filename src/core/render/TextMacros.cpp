/*
 * Expands the text macros of drawn texts. Each macro name is searched without regard to case in a
 * working copy. Its replacement comes from a TMacroValues snapshot, which MacroValuesFor fills
 * from the render context and the plan. Date and time macros format the snapshot's Now in local
 * time. LASTSAVED reads the plan file's modification time from disk, and the PRINT macros answer
 * only while printing.
 */
#include "core/render/TextMacros.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/model/Recs.h"

namespace plandera {
namespace {

constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// The FILENAME text for a plan without a file; the blanks around it are part of the text.
constexpr const char* kNoFileText = " Unnamed Plan ";

// Lowers ASCII letters only, so the bytes of non-ASCII UTF-8 characters must match exactly.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Position of the first occurrence of an ASCII word, without regard to case.
std::size_t FindNoCase(const std::string& text, std::string_view word) {
  if (word.size() > text.size()) {
    return std::string::npos;
  }
  for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < word.size() && Lower(text[i + k]) == Lower(word[k])) {
      ++k;
    }
    if (k == word.size()) {
      return i;
    }
  }
  return std::string::npos;
}

std::tm LocalTime(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  // localtime_r fills a caller-owned tm, so calls do not share the static result that localtime
  // would return.
  localtime_r(&t, &local);
  return local;
}

// The last-modification time of an existing file.
std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::string& path) {
  if (path.empty()) {
    return std::nullopt;
  }
  std::error_code error;
  const std::filesystem::path file(path);
  // An empty path, a missing file, a folder or a failed status all answer nothing, which LASTSAVED
  // treats as no saved file.
  if (!std::filesystem::is_regular_file(file, error)) {
    return std::nullopt;
  }
  const auto written = std::filesystem::last_write_time(file, error);
  if (error) {
    return std::nullopt;
  }
  // file_clock and system_clock can differ in epoch and tick, so the time goes through to_sys and
  // is cast to system_clock's duration.
  return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      std::chrono::file_clock::to_sys(written));
}

enum class Macro {
  ByLine,
  FixedDate,
  CurrentDate,
  CurrentTime,
  LastArea,
  FileName,
  LastSaved,
  PrintDate,
  PrintTime,
  PrintScale
};

struct MacroName {
  Macro macro;
  std::string_view name;
};

// The array order is the order of the passes in ExpandTextMacros, so a replacement that contains a
// later macro name is expanded by that later pass.
constexpr std::array<MacroName, 10> kMacros = {{{Macro::ByLine, "BYLINE"},
                                                {Macro::FixedDate, "FIXEDDATE"},
                                                {Macro::CurrentDate, "CURRENTDATE"},
                                                {Macro::CurrentTime, "CURRENTTIME"},
                                                {Macro::LastArea, "LASTAREA"},
                                                {Macro::FileName, "FILENAME"},
                                                {Macro::LastSaved, "LASTSAVED"},
                                                {Macro::PrintDate, "PRINTDATE"},
                                                {Macro::PrintTime, "PRINTTIME"},
                                                {Macro::PrintScale, "PRINTSCALE"}}};

// The replacement of a macro; std::nullopt when it replaces nothing.
std::optional<std::string> Replacement(Macro macro, const TMacroValues& v) {
  switch (macro) {
    case Macro::ByLine:
      return "Plan By: " + v.UserName;
    case Macro::FixedDate:
      return " " + MacroDateText(LocalTime(v.Now));
    case Macro::CurrentDate:
      return MacroDateText(LocalTime(v.Now));
    case Macro::CurrentTime:
      return "time: " + MacroTimeText(LocalTime(v.Now));
    case Macro::LastArea:
      return LastAreaText(v.LastArea, v.Mode);
    case Macro::FileName:
      return v.FilePath.empty() ? std::string(kNoFileText) : v.FilePath;
    case Macro::LastSaved: {
      const auto saved = LastWriteTime(v.FilePath);
      // No file on disk gives std::nullopt, which ExpandTextMacros turns into an empty result.
      return saved ? std::optional<std::string>(MacroDateText(LocalTime(*saved))) : std::nullopt;
    }
    case Macro::PrintDate:
      return v.Printing ? std::optional<std::string>(MacroDateText(LocalTime(v.Now))) : std::nullopt;
    case Macro::PrintTime:
      return v.Printing ? std::optional<std::string>(MacroTimeText(LocalTime(v.Now))) : std::nullopt;
    case Macro::PrintScale:
      return v.Printing ? std::optional<std::string>(v.PrintScaleText) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::string MacroDateText(const std::tm& local) {
  // An out-of-range month falls back to January instead of indexing past the table; tm_year counts
  // from 1900.
  const int month = local.tm_mon >= 0 && local.tm_mon < 12 ? local.tm_mon : 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s %d, %04d ", kMonthNames[static_cast<std::size_t>(month)],
                local.tm_mday, local.tm_year + 1900);
  return buffer;
}

std::string MacroTimeText(const std::tm& local) {
  // Example: hour 0 gives "12 am", hour 12 gives "12 pm", and hour 19 with 5 minutes and 9 seconds
  // gives "07:05:09 pm ".
  const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d %s ", hour12, local.tm_min, local.tm_sec,
                local.tm_hour < 12 ? "am" : "pm");
  return buffer;
}

std::string LastAreaText(double area, DrawingMode mode) {
  char buffer[400];
  // 400 bytes hold the longest "%.2f" form of a finite double, which runs past 300 digits; 12.5
  // becomes "12.50".
  std::snprintf(buffer, sizeof buffer, "%.2f", area);
  return std::string("Total area: ") + buffer + (mode == DrawingMode::Metric ? " sq m" : " sq ft");
}

std::string ExpandTextMacros(const std::string& text, const TMacroValues& values) {
  // work collects every replacement, and result is set to it after each one, so a cleared result
  // stays empty only until the next successful replacement.
  std::string work = text;
  std::string result = text;
  for (const MacroName& m : kMacros) {
    const std::size_t at = FindNoCase(work, m.name);
    if (at == std::string::npos) {
      continue;
    }
    const std::optional<std::string> replacement = Replacement(m.macro, values);
    // Example: "saved lastsaved" for a plan with no file returns "", while PRINTDATE outside
    // printing is left as typed because only LASTSAVED clears.
    if (!replacement) {
      if (m.macro == Macro::LastSaved) {
        result.clear();
      }
      continue;
    }
    work.replace(at, m.name.size(), *replacement);
    result = work;
  }
  return result;
}

TMacroValues MacroValuesFor(const TRenderContext& ctx, const TRecs* plan) {
  TMacroValues values;
  values.UserName = ctx.UserName;
  // ctx.Now, when set, supplies the time; otherwise the system clock is read.
  values.Now = ctx.Now ? ctx.Now() : std::chrono::system_clock::now();
  values.LastArea = ctx.LastArea;
  values.Mode = ctx.Mode;
  // rfind at position 0 is a prefix test: a plan whose name begins "Unnamed Plan" keeps an empty
  // FilePath, which FILENAME shows as " Unnamed Plan ".
  if (plan != nullptr && plan->FileName.rfind("Unnamed Plan", 0) != 0) {
    values.FilePath = plan->FileName;
  }
  values.Printing = ctx.Printing;
  values.PrintScaleText = ctx.PrintScaleText;
  return values;
}

std::string ExpandTextMacros(const std::string& text, const TRenderContext& ctx, const TRecs* plan) {
  return ExpandTextMacros(text, MacroValuesFor(ctx, plan));
}

}  // namespace plandera
