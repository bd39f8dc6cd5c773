/*
 * Checks the figure libraries the build ships, loaded once for the whole suite by
 * LoadFigureLibraries with a ScriptedPrompter to catch any message. The tests then read the shared
 * TMasterFigList. Every library key must load, and each figure must be named, sized and drawn
 * inside its box. Libraries 1, 4, 5 and 8 need a filled record in every figure. The figures older
 * plans refer to by key and index must exist.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/elements/Extents.h"
#include "core/figures/LoadFigures.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

// The libraries the build draws, loaded as a new user's program loads them.
class ShippedFiguresTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    list_ = new TMasterFigList;
    // The user folder is an empty temporary folder, so every figure here comes from
    // PLANDERA_FIGURES_DIR.
    folders_ = new TFigureFolders{dir_->path(), PLANDERA_FIGURES_DIR};
    loaded_ = LoadFigureLibraries(*list_, *folders_, *prompter_);
  }
  static void TearDownTestSuite() {
    delete list_;
    delete folders_;
  }
  static const TFigLibrary& Library(int32_t key) { return list_->Library(list_->FindLibrary(key)); }
  static int FigureCount(const TFigLibrary& library) {
    int count = 0;
    // Figures are counted up to the first unnamed slot, so a name missing midway hides the figures
    // after it.
    while (count < kFiguresPerLibrary && !library.Figs[static_cast<size_t>(count)].Name.empty()) {
      ++count;
    }
    return count;
  }

  // These are created when the class is defined, so SetUpTestSuite can use them, and all the
  // fixture's tests share the one loaded list.
  static inline test::TempDir* dir_ = new test::TempDir;
  static inline test::ScriptedPrompter* prompter_ = new test::ScriptedPrompter;
  static inline TMasterFigList* list_ = nullptr;
  static inline TFigureFolders* folders_ = nullptr;
  static inline bool loaded_ = false;
};

// Keys 1 to 24, 26 and 27; 25 is not among them.
const std::set<int32_t> kKeys = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27};

bool IsSymbolLibrary(int32_t key) {
  return (key >= 9 && key <= 17) || key == 27;
}

bool IsMetricLibrary(int32_t key) {
  return key == 5 || (key >= 21 && key <= 23);
}

TEST_F(ShippedFiguresTest, EveryKeyLoadsSilentlyWithItsLayerAndEnoughFigures) {
  ASSERT_TRUE(loaded_);
  EXPECT_TRUE(prompter_->shown().empty());
  EXPECT_TRUE(list_->Loaded);
  std::set<int32_t> keys;
  const std::set<int32_t> sixteen = {1, 2, 3, 4, 5, 6, 8, 10, 16, 18, 19, 20, 21, 22, 23, 26};
  for (int i = 0; i < list_->Count(); ++i) {
    const TFigLibrary& library = list_->Library(i);
    SCOPED_TRACE(library.Name);
    keys.insert(library.Key);
    EXPECT_EQ(library.LayerName, library.Name.substr(0, 10));
    const int count = FigureCount(library);
    // Keys in sixteen need at least 16 named figures, every other key at least 8.
    EXPECT_GE(count, sixteen.count(library.Key) ? 16 : 8);
    std::set<std::string> names;
    for (int f = 0; f < kFiguresPerLibrary; ++f) {
      const TFig& fig = library.Figs[static_cast<size_t>(f)];
      if (f >= count) {
        EXPECT_TRUE(fig.Records.empty());
        continue;
      }
      EXPECT_TRUE(names.insert(fig.Name).second) << "twice: " << fig.Name;
      EXPECT_NE(fig.Name.find_first_of("0123456789"), std::string::npos) << fig.Name << " names no size";
      EXPECT_FALSE(fig.Records.empty()) << fig.Name;
      EXPECT_GT(fig.Width, 0);
      EXPECT_GT(fig.Height, 0);
      if (IsSymbolLibrary(library.Key)) {
        // Sizes count 32 units to the inch, as the queen bed below shows, so a symbol's width must
        // lie between 12 and 24 inches: 384 to 768 units.
        EXPECT_GE(fig.Width, 12 * 32) << fig.Name;
        EXPECT_LE(fig.Width, 24 * 32) << fig.Name;
      }
    }
  }
  EXPECT_EQ(keys, kKeys);
  // Nothing was written to the user's folder.
  EXPECT_TRUE(std::filesystem::is_empty(dir_->path()));
}

TEST_F(ShippedFiguresTest, RecordsLieInsideTheirFiguresBoxes) {
  ASSERT_TRUE(loaded_);
  ExtentContext context;
  for (int i = 0; i < list_->Count(); ++i) {
    const TFigLibrary& library = list_->Library(i);
    for (const TFig& fig : library.Figs) {
      for (const TPlnRec& rec : fig.Records) {
        const std::optional<TBox> box = ElementBox(rec, context);
        ASSERT_TRUE(box) << fig.Name;
        const int slack = 2;  // rounding of curves sampled along their outline
        EXPECT_TRUE(box->x1 >= -slack && box->y1 >= -slack && box->x2 <= fig.Width + slack &&
                    box->y2 <= fig.Height + slack)
            << library.Name << ": " << fig.Name << ", a record of type " << int{rec.Task} << " reaches ("
            << box->x1 << ", " << box->y1 << ") – (" << box->x2 << ", " << box->y2 << ") outside "
            << fig.Width << " x " << fig.Height;
        // No figure may hold a placed figure (task 14) or a task-16 element.
        EXPECT_NE(rec.Task, 14);
        EXPECT_NE(rec.Task, 16);
      }
    }
  }
}

TEST_F(ShippedFiguresTest, FurnitureCoversTheFloorAndUnitsFollowTheLibrary) {
  ASSERT_TRUE(loaded_);
  for (int32_t key : {1, 4, 5, 8}) {
    for (int f = 0; f < FigureCount(Library(key)); ++f) {
      const TFig& fig = Library(key).Figs[static_cast<size_t>(f)];
      const bool covered = std::any_of(fig.Records.begin(), fig.Records.end(), [](const TPlnRec& rec) {
        // Each figure in libraries 1, 4, 5 and 8 needs a record of task 9 or 2 with fill index 1.
        return rec.Fill.Index == 1 && (rec.Task == 9 || rec.Task == 2);
      });
      EXPECT_TRUE(covered) << fig.Name;
    }
  }
  // A queen bed is 60 by 80 inches; a European bath of 1700 by 700 millimetres.
  const TFig& queen = Library(1).Figs[2];
  EXPECT_EQ(queen.Name, "Queen Bed (60 x 80)");
  EXPECT_EQ(queen.Width, 60 * 32);
  EXPECT_EQ(queen.Height, 80 * 32);
  bool metricBath = false;
  for (const TFig& fig : Library(5).Figs) {
    // Library 5 is metric, so its bath is 1700 by 700 units, one unit per millimetre.
    metricBath = metricBath || (fig.Name == "Bath (1700 x 700)" && fig.Width == 1700 && fig.Height == 700);
  }
  EXPECT_TRUE(metricBath);
  EXPECT_TRUE(IsMetricLibrary(5));
}

TEST_F(ShippedFiguresTest, TheStairArrowAndEveryFigureOlderPlansNameAreThere) {
  ASSERT_TRUE(loaded_);
  const TFig& arrow = Library(16).Figs[6];
  EXPECT_NE(arrow.Name.find("Up Arrow"), std::string::npos);
  // About 30 inches long, pointing up the page at no turn, "UP" below its tail.
  EXPECT_GE(arrow.Height, 30 * 32);
  EXPECT_LE(arrow.Height, 40 * 32);
  int32_t tip = arrow.Height;
  int32_t textTop = 0;
  for (const TPlnRec& rec : arrow.Records) {
    if (rec.Task == 0) {
      // The tip is the smallest Y of any line and must be 0, the top of the box; the UP text must
      // start at a Y of 928 (30 × 32 − 32) or more.
      tip = std::min({tip, rec.BegPt.Y.value(), rec.EndPt.Y.value()});
    } else if (rec.Task == 5) {
      EXPECT_EQ(rec.Text.txt.Bytes(), "UP");
      textTop = rec.BegPt.Y;
    }
  }
  EXPECT_EQ(tip, 0);
  EXPECT_GE(textTop, 30 * 32 - 32);
  // Keys and indices that older plans refer to; each must still resolve to a named figure.
  const std::vector<std::pair<int32_t, std::vector<int>>> named = {
      {1, {0, 1, 2, 3, 5, 6, 9, 14, 15, 16, 17, 19, 22}}, {2, {1, 8, 12}}, {4, {0, 6, 12, 18}}, {8, {0}}};
  for (const auto& [key, indices] : named) {
    for (int index : indices) {
      EXPECT_FALSE(list_->FigureName(key, index).empty()) << key << ", " << index;
    }
  }
}

}  // namespace
}  // namespace plandera
