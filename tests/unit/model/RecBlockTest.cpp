#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "core/model/ElementTypes.h"
#include "core/model/RecBlock.h"
#include "core/model/Recs.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define REC_BLOCK_TEST_ASAN 1
#endif

namespace plandera {
namespace {

TPlnRec Line(int32_t x) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtLine;
  rec.BegPt = {x, -x};
  rec.EndPt = {x + 7, 3};
  rec.Layer.Lname.SetBytes("Walls");
  return rec;
}

// Fills the block's places with lines at x = base, base + 1, … as a file read would.
void Fill(RecBlock& block, int32_t base) {
  for (size_t i = 0; i < block.Capacity(); ++i) {
    TPlnRec rec = Line(base + static_cast<int32_t>(i));
    std::memcpy(block.Bytes() + i * kRecordSize, &rec, kRecordSize);
  }
}

// Whether the element holds all 323 bytes of the line at x.
bool IsLine(const TRecObj& element, int32_t x) {
  TPlnRec line = Line(x);
  return std::memcmp(&element.Rec, &line, kRecordSize) == 0;
}

TEST(RecBlock, ElementsKeepTheirBlockAfterPlanAndFillerAreGone) {
  const size_t before = RecBlocksInUse();
  std::vector<std::unique_ptr<TRecObj>> kept;  // as a redo list keeps them
  TRecs other;
  {
    auto plan = std::make_unique<TRecs>();
    {
      RecBlock block(4);
      Fill(block, 10);
      plan->AppendFrom(block, 4);
      EXPECT_EQ(block.HandedOut(), 4u);
    }
    plan->Append(std::make_unique<TRecObj>(Line(99)));
    ASSERT_EQ(plan->Count(), 5);
    EXPECT_TRUE(IsInRecBlock(plan->Item(0)));
    EXPECT_TRUE(IsInRecBlock(plan->Item(3)));
    EXPECT_FALSE(IsInRecBlock(plan->Item(4)));
    EXPECT_EQ(RecBlocksInUse(), before + 1);

    kept.push_back(plan->Extract(1));
    other.Insert(0, plan->Extract(2));  // the line at 13
    plan->DeleteElement(0);
    other.Append(plan->Extract(1));  // the free-store element
  }                                  // the plan dies with one element of the block in it
  EXPECT_EQ(RecBlocksInUse(), before + 1);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(IsLine(*kept[0], 11));
  ASSERT_EQ(other.Count(), 2);
  EXPECT_TRUE(IsLine(other.At(0), 13));
  EXPECT_TRUE(IsLine(other.At(1), 99));
  kept[0]->Rec.Task = dtText;  // still writable
  EXPECT_EQ(kept[0]->Rec.Task, dtText);

  kept.clear();
  EXPECT_EQ(RecBlocksInUse(), before + 1);
  other.FreeAll();
  EXPECT_EQ(RecBlocksInUse(), before);
}

TEST(RecBlock, HandingOutStaysWithinThePlaces) {
  const size_t before = RecBlocksInUse();
  std::vector<std::unique_ptr<TRecObj>> out;
  {
    RecBlock unused(3);
    EXPECT_EQ(RecBlocksInUse(), before + 1);
  }
  EXPECT_EQ(RecBlocksInUse(), before);  // a block nobody took from goes with its filler

  {
    RecBlock empty(0);
    EXPECT_EQ(empty.Capacity(), 1u);
  }
  {
    RecBlock block(3);
    Fill(block, 0);
    block.HandOut(0, out);
    EXPECT_TRUE(out.empty());
    block.HandOut(2, out);
    block.HandOut(5, out);  // only one place left
    block.HandOut(1, out);
    EXPECT_EQ(block.HandedOut(), 3u);
  }
  ASSERT_EQ(out.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(IsLine(*out[static_cast<size_t>(i)], i));
    EXPECT_TRUE(IsInRecBlock(out[static_cast<size_t>(i)].get()));
  }
  EXPECT_FALSE(IsInRecBlock(nullptr));
  TRecObj onStack(Line(5));
  EXPECT_FALSE(IsInRecBlock(&onStack));
  out.erase(out.begin() + 1);  // the middle one first
  EXPECT_EQ(RecBlocksInUse(), before + 1);
  out.clear();
  EXPECT_EQ(RecBlocksInUse(), before);
}

TEST(RecBlock, PlansOfManyBlocksFreedFromSeveralThreads) {
  const size_t before = RecBlocksInUse();
  constexpr int kThreads = 4;
  std::vector<TRecs> plans(kThreads);
  {
    // Each block's elements are dealt out to every plan in turn, so every block is shared.
    for (int b = 0; b < 8; ++b) {
      RecBlock block(400);
      Fill(block, b * 400);
      std::vector<std::unique_ptr<TRecObj>> out;
      block.HandOut(400, out);
      for (size_t i = 0; i < out.size(); ++i) {
        plans[i % kThreads].Append(std::move(out[i]));
      }
    }
  }
  EXPECT_EQ(RecBlocksInUse(), before + 8);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(plans[static_cast<size_t>(t)].Count(), 800);
    EXPECT_TRUE(IsLine(plans[static_cast<size_t>(t)].At(799), 3196 + t));
  }
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&plans, t] {
      TRecs& plan = plans[static_cast<size_t>(t)];
      while (plan.Count() > 0) {
        plan.DeleteElements({0, plan.Count() - 1});
        plan.Append(std::make_unique<TRecObj>(Line(1)));  // free-store elements come and go meanwhile
        plan.DeleteElement(plan.Count() - 1);
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(RecBlocksInUse(), before);
}

TEST(RecBlock, RoomsOfFullBlocksAreKeptForTheNextAndCanBeFreed) {
  FreeSpareRecBlockRooms();
  ASSERT_EQ(SpareRecBlockRooms(), 0u);
  const void* firstRoom = nullptr;
  {
    RecBlock full(kRecBlockElements);
    RecBlock small(kRecBlockElements - 1);
    firstRoom = full.Bytes();
  }
  EXPECT_EQ(SpareRecBlockRooms(), 1u);  // only the full-size room is kept
  {
    RecBlock again(kRecBlockElements);
    EXPECT_EQ(again.Bytes(), firstRoom);
    EXPECT_EQ(SpareRecBlockRooms(), 0u);
    Fill(again, 0);
    std::vector<std::unique_ptr<TRecObj>> out;
    again.HandOut(kRecBlockElements, out);
    EXPECT_TRUE(IsLine(*out.back(), static_cast<int32_t>(kRecBlockElements) - 1));
  }
  EXPECT_EQ(SpareRecBlockRooms(), 1u);  // back once its last element went

  // Spares stop at 64 MB; the rest is freed.
  {
    std::vector<std::unique_ptr<RecBlock>> many;
    for (int i = 0; i < 120; ++i) {
      many.push_back(std::make_unique<RecBlock>(kRecBlockElements));
    }
  }
  EXPECT_EQ(SpareRecBlockRooms(), (size_t{64} << 20) / (kRecBlockElements * kRecordSize));
  FreeSpareRecBlockRooms();
  EXPECT_EQ(SpareRecBlockRooms(), 0u);
}

#if defined(REC_BLOCK_TEST_ASAN)
TEST(RecBlock, ADeletedElementsPlaceIsMarkedUnusableUnderTheSanitizer) {
  std::vector<std::unique_ptr<TRecObj>> out;
  RecBlock block(2);
  Fill(block, 0);
  block.HandOut(2, out);
  const void* first = out[0].get();
  out[0].reset();
  EXPECT_TRUE(__asan_address_is_poisoned(first));
  EXPECT_FALSE(__asan_address_is_poisoned(out[1].get()));

  std::vector<std::unique_ptr<TRecObj>> kept;
  const void* room = nullptr;
  {
    RecBlock full(kRecBlockElements);
    room = full.Bytes();
  }
  if (SpareRecBlockRooms() > 0) {
    EXPECT_TRUE(__asan_address_is_poisoned(room));  // a spare room is nobody's to use
    RecBlock reused(kRecBlockElements);
    EXPECT_FALSE(__asan_address_is_poisoned(reused.Bytes()));
  }
}
#endif

}  // namespace
}  // namespace plandera
