/*
 * Checks which rectangles a layout text yields, including for comments and short rows.
 */
#include "editor/layout_text.h"

#include <gtest/gtest.h>

namespace tormo {
namespace {

TEST(LayoutText, ReadsEachKindOfRow) {
  // A fifth number of 2 adds a second rectangle beside the first: 128 to 137 is followed by 138 to
  // 147.
  const std::pair<std::string_view, std::vector<Rect>> cases[] = {
      {"46  112\r\n", {{46, 112, 0, 0}}},
      {"1 2 3", {{1, 2, 0, 0}}},
      {"1 2 3 4 \r\n\r\n\n-5 6 7 8 9 10", {{1, 2, 3, 4}, {-5, 6, 7, 8}}},
      {"128 154 137 163 2\r\n", {{128, 154, 137, 163}, {138, 154, 147, 163}}},
      {"1 2 // a comment\n77\n// another", {}},
      {std::string_view("1 2345", 3), {{1, 2, 0, 0}}},
      {{}, {}},
  };
  for (const auto& [text, rects] : cases) EXPECT_EQ(LayoutText(text).Rects(), rects) << text;
}

}  // namespace
}  // namespace tormo
