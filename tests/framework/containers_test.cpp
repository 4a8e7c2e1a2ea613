/*
 * Pins down the edge behaviour of the containers: how much memory they reserve, what they do with
 * bad sizes and indexes, and in what state they are while their items are destroyed. Allocation
 * counts are checked as well as contents, because refilling a list must not reach for the heap
 * again. Each test builds its own container and carries it through a sequence of edits, so later
 * expectations depend on the earlier calls.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "framework/containers/heap_block.h"
#include "framework/containers/ptr_array.h"
#include "framework/containers/text_buffer.h"
#include "tests/support/allocation_counter.h"

namespace tormo {
namespace {

TEST(HeapBlock, GrowsInStepsAndShrinksOnlyWhenAskedAndWorthIt) {
  // With a granularity of 128, 4 bytes get 128 to spare, and 2000 get half as much again, 3000.
  // With 4096 the totals are multiples of 4096 less 96, such as 4000 and 8096. The spare part
  // stops growing at some point: 20 MiB get about 4 more, not 10. Shrinking from 2000 to 1500
  // keeps the 3000.
  const struct {
    int granularity, first, then;
    bool allowShrink;
    int allocated;
  } cases[] = {
      {4096, 0, 8, false, 4000},    {4096, 8, 4008, false, 8096},
      {128, 0, 4, false, 132},      {128, 2000, 10, false, 3000},
      {128, 2000, 10, true, 138},   {128, 2000, 1500, true, 3000},
      {4096, 8000, 10, true, 8096}, {4096, 0, 20 << 20, false, (24 << 20) - 96},
  };
  for (const auto& c : cases) {
    HeapBlock block(c.granularity);
    block.Resize(c.first);
    block.Resize(c.then, c.allowShrink);
    EXPECT_EQ(block.GetSize(), c.then);
    EXPECT_EQ(block.GetAllocated(), c.allocated) << c.first << " then " << c.then;
  }
}

TEST(HeapBlock, ImpossibleSizesChangeNothing) {
  HeapBlock block;
  auto* const bytes = static_cast<char*>(block.Resize(4));
  std::memcpy(bytes, "abc", 4);
  // The last size would become 0 if it were cut to 32 bits. A refused size returns the old block,
  // so a caller has to look at GetSize to notice.
  for (const int64_t size : {int64_t{-1}, int64_t{INT_MIN}, int64_t{INT_MAX}, int64_t{1} << 32}) {
    EXPECT_EQ(block.Resize(size, true), bytes);
    EXPECT_EQ(block.GetSize(), 4);
  }
  EXPECT_STREQ(bytes, "abc");
  EXPECT_EQ(block.Resize(0), nullptr);
}

TEST(PtrArray, ClampsInsertsAndIgnoresOtherBadIndexes) {
  int a = 0, b = 0, c = 0;
  PtrArray<int> list;
  EXPECT_EQ(list.Get(0), nullptr);
  list.Add(&b);
  list.Add(nullptr);
  // A negative index inserts at the front and one past the end appends, while Set and Delete
  // ignore such indexes.
  list.Insert(-5, &a);
  list.Insert(99, &c);
  EXPECT_EQ(list.Set(4, &a), nullptr);
  list.Delete(-1);
  EXPECT_EQ(std::vector(list.begin(), list.end()), (std::vector<int*>{&a, &b, nullptr, &c}));
  // A null entry can be stored but not searched for, so -1 does not prove that there is none.
  EXPECT_EQ(list.Find(nullptr), -1);

  list.Delete(1);
  EXPECT_EQ(list.Find(&c), 2);
  EXPECT_EQ(list.Get(3), nullptr);
}

TEST(PtrArray, DyingItemsNeverFindThemselves) {
  struct Item {
    ~Item() {
      // An item has to leave the list before its destructor runs, or code called from there could
      // reach a half-destroyed object.
      EXPECT_EQ(list.Find(this), -1);
      found.push_back(list.Get(0) != nullptr);
    }
    PtrArray<Item>& list;
    std::vector<bool>& found;
  };
  PtrArray<Item> list;
  std::vector<bool> foundFirst;
  const auto fill = [&] {
    for (int i = 0; i < 2; ++i) list.Add(new Item{list, foundFirst});
  };
  fill();
  list.Empty(true);
  fill();
  list.EmptyViaCopy(true);
  // Empty removes the last item first, so the first is still listed while that one dies.
  // EmptyViaCopy clears the list before destroying anything, so neither item finds another.
  EXPECT_EQ(foundFirst, (std::vector{true, false, false, false}));
}

TEST(RecordArray, RefillsWithoutAllocating) {
  RecordArray<int> list;
  const auto refill = [&] {
    list.Empty();
    for (int i = 0; i < 5000; ++i) list.Add(i);
  };
  EXPECT_GT(CountAllocations(refill), 0);
  // Empty keeps the storage, which the second round fills again.
  EXPECT_EQ(CountAllocations(refill), 0);
  list.DeleteIf([](int i) { return i % 2500 != 1; });
  EXPECT_EQ(std::vector(list.begin(), list.end()), (std::vector{1, 2501}));
}

TEST(TextBuffer, Edits) {
  TextBuffer text;
  EXPECT_STREQ(text.Get(), "");
  text.Set("abcdef", 3);
  text.Append("xy");
  EXPECT_STREQ(text.Get(), "abcxy");
  // The last argument limits how much of the old tail is kept: of "bcxy" three characters stay,
  // and the y is lost.
  text.Insert(1, "--", 2, 3);
  EXPECT_STREQ(text.Get(), "a--bcx");
  text.Erase(1, 2);
  EXPECT_STREQ(TextBuffer(text).Get(), "abcx");
  text.Erase(2, 100);
  EXPECT_STREQ(text.Get(), "ab");
  text.Set("");
  EXPECT_EQ(text.Length(), 0);

  text.Format(4, "%d", 1234);
  EXPECT_STREQ(text.Get(), "1234");
  // Text longer than the limit is dropped as a whole, not cut to 1234.
  text.Format(4, "%d", 12345);
  EXPECT_STREQ(text.Get(), "");
}

}  // namespace
}  // namespace tormo
