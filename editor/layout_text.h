#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gui/rect.h"

namespace tormo {

/// Splits at any of the delimiter characters and drops the empty pieces.
void TokenizeString(std::string_view text, std::string_view delimiters,
                    std::vector<std::string>* pieces);

/// Where the editor's controls go: rows of integers, among lines that contain "/" and are comments.
///
///     x y              a position; right and bottom are 0
///     x1 y1 x2 y2      a rectangle
///     x1 y1 x2 y2 n    n of them side by side, a pixel apart
class LayoutText {
 public:
  explicit LayoutText(std::string_view text) : text_(text) {}

  /// In reading order.
  std::vector<Rect> Rects() const;

 private:
  std::string_view text_;
};

}  // namespace tormo
