/*
 * Checks the parsers that read typed length text into TypedLengthFields, and checks that every
 * text FormatLength writes reads back to its length. USA text becomes feet, inches and 32nds, with
 * inches past 11 carried into feet. Metric text becomes millimetres in the first field.
 * TypedLengthUnits joins the fields into plan units for the drawing's mode.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/units/FormatLength.h"
#include "core/units/TypedLength.h"

namespace plandera {
namespace {

using Fields = TypedLengthFields;

// Decimal feet and inches spread into the lower fields: 12.5' is 12' 6" and 150.5" is 12' 6 16/32.
// A minus sign makes every non-zero field negative.
TEST(TypedLength, UsaTextsSplitIntoFeetInchesAndThirtySeconds) {
  struct Case {
    const char* text;
    Fields fields;
  };
  const Case cases[] = {
      {"12'6-1/2\"", {12, 6, 16}},
      {"12' 6 1/2\"", {12, 6, 16}},
      {"12'-6\"", {12, 6, 0}},
      {"12'6", {12, 6, 0}},
      {"150.5\"", {12, 6, 16}},
      {"12.5'", {12, 6, 0}},
      {"  7\" ", {0, 7, 0}},
      {"0 1/32\"", {0, 0, 1}},
      {"1/2\"", {0, 0, 16}},
      {"3/64\"", {0, 0, 2}},  // 1.5 thirty-seconds: to the nearest, halves to even
      {"0.1\"", {0, 0, 3}},   // 3.2 thirty-seconds
      {"1' 0\"", {1, 0, 0}},
      {"18 1/2\"", {1, 6, 16}},
      {"2.00'", {2, 0, 0}},
      {"-1' 0 1/2\"", {-1, 0, -16}},
      {"12", {12, 0, 0}},         // plain numbers: feet,
      {"12 6", {12, 6, 0}},       // then inches,
      {"12 6 1/2", {12, 6, 16}},  // then a fraction of an inch
      {"1000' 11 15/16\"", {1000, 11, 30}},
  };
  for (const Case& c : cases) {
    const std::optional<Fields> fields = ParseUsaLength(c.text);
    ASSERT_TRUE(fields.has_value()) << c.text;
    EXPECT_EQ(*fields, c.fields) << c.text;
  }
}

// Refused texts include a fraction after a single plain number or without an inch mark, marks out
// of order or repeated, a leading plus, feet too large, and a 300-digit inch count.
TEST(TypedLength, WhatIsNoLengthIsRefused) {
  for (const char* text : {"", " ", "abc", "12ft", "1/0\"", "1.5/2\"", "12' 6' ", "6\" 12'", "6\"\"",
                           "12 1/2", "1/2", "'", "\"", "1 2 3 4", "1.2.3'", "12'\"", "99999999999'", "+5'"}) {
    EXPECT_FALSE(ParseUsaLength(text).has_value()) << text;
  }
  EXPECT_FALSE(ParseUsaLength(std::string(300, '1') + "\"").has_value());
}

// A suffix of m, cm or mm, in upper or lower case, scales the number to millimetres. A plain
// number is read in the style passed, so 1.23 as metres is 1230 and 123.4 as centimetres is 1234.
// Only whole millimetres are kept: 12.34 cm gives 123.
TEST(TypedLength, MetricTextsAreMillimetres) {
  struct Case {
    const char* text;
    MetricLengthStyle plain;
    std::int64_t millimetres;
  };
  const Case cases[] = {
      {"3.5m", kMillimetres, 3500},    {"35cm", kMillimetres, 350},       {"3500", kMillimetres, 3500},
      {"3500 MM", kMillimetres, 3500}, {" 12.34 cm ", kMillimetres, 123},  // 123.4 → 123
      {"-005mm", kMillimetres, -5},    {"1.23", kMetres, 1230},           {"123.4", kCentimetres, 1234},
  };
  for (const Case& c : cases) {
    const std::optional<Fields> fields = ParseMetricLength(c.text, c.plain);
    ASSERT_TRUE(fields.has_value()) << c.text;
    EXPECT_EQ(*fields, (Fields{c.millimetres, 0, 0})) << c.text;
  }
  for (const char* text : {"", "m", "3 km", "3.5 m m", "12'", "1e3", "9999999999"}) {
    EXPECT_FALSE(ParseMetricLength(text).has_value()) << text;
  }
}

// 12'6-1/2" is 12 × 384 + 6 × 32 + 16 = 4816 units. Metric units refuse a text with a foot mark.
TEST(TypedLength, TheBoxesGiveTheEntryFormulasValue) {
  DrawingUnits usa;
  EXPECT_EQ(TypedLengthUnits(usa, "12'6-1/2\""), 12 * 384 + 6 * 32 + 16);
  EXPECT_EQ(TypedLengthUnits(usa, "-1' 0 1/2\""), -400);
  DrawingUnits metric;
  ApplyDrawingMode(metric, DrawingMode::Metric);
  EXPECT_EQ(TypedLengthUnits(metric, "3.5m"), 3500);
  EXPECT_EQ(TypedLengthUnits(metric, "12'"), std::nullopt);
}

// Every length text the program writes reads back to the length it was written from, to the
// precision of its style (decimal feet keep 0.01', metres 0.01 m).
TEST(TypedLength, EveryFormattedLengthReadsBack) {
  std::vector<std::int64_t> values;
  for (std::int64_t v = -2000; v <= 2000; ++v) {
    values.push_back(v);
  }
  // Past 2000, values grow by about 30% each step, v × 13/10 + 7, up to 40 million, with both
  // signs.
  for (std::int64_t v = 2001; v < 40'000'000; v = v * 13 / 10 + 7) {
    values.push_back(v);
    values.push_back(-v);
  }
  struct Style {
    DrawingMode mode;
    int usa, metric;
    bool designations;
    // Decimal feet round to 0.01', which is 3.84 units, so a read-back may be off by up to 1.92,
    // allowed as 2. Metres round to 10 mm, so a read-back may be off by up to 5.
    std::int64_t tolerance;  // plan units
  };
  const Style styles[] = {
      {DrawingMode::Usa, 0, 0, true, 0},     {DrawingMode::Usa, 1, 0, true, 0},
      {DrawingMode::Usa, 2, 0, true, 0},     {DrawingMode::Usa, 3, 0, true, 2},
      {DrawingMode::Metric, 0, 0, true, 0},  {DrawingMode::Metric, 0, 1, true, 0},
      {DrawingMode::Metric, 0, 2, true, 5},  {DrawingMode::Metric, 0, 0, false, 0},
      {DrawingMode::Metric, 0, 1, false, 0}, {DrawingMode::Metric, 0, 2, false, 5},
  };
  for (const Style& style : styles) {
    DrawingUnits units;
    ApplyDrawingMode(units, style.mode);
    units.ShowMMDesignations = style.designations;
    const auto plain = static_cast<MetricLengthStyle>(style.metric);
    int failures = 0;
    for (const std::int64_t value : values) {
      const std::string text = FormatLength(units, value, style.usa, style.metric);
      const std::optional<std::int32_t> read = TypedLengthUnits(units, text, plain);
      const bool ok = read.has_value() && std::llabs(*read - value) <= style.tolerance;
      // Only the first five failures of each style are reported, to keep the output short.
      if (!ok && ++failures <= 5) {
        ADD_FAILURE() << "style " << style.usa << "/" << style.metric << ": " << value << " → \"" << text
                      << "\" → " << (read ? std::to_string(*read) : "nothing");
      }
    }
  }
}

}  // namespace
}  // namespace plandera
