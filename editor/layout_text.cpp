/*
 * Parses layout text into rectangles: the text is split into lines, each line into fields, and
 * each row of fields is turned into rectangles. LayoutText holds only a view, so the characters
 * must outlive it.
 */
#include "editor/layout_text.h"

#include <cstdlib>

namespace tormo {
namespace {

void AppendRow(const std::vector<std::string>& fields, std::vector<Rect>* rects) {
  if (fields.size() < 2) return;
  const auto field = [&](size_t index) { return std::atoi(fields[index].c_str()); };
  Rect rect(field(0), field(1), 0, 0);
  if (fields.size() >= 4) rect = {field(0), field(1), field(2), field(3)};

  // Only a row of exactly five fields repeats. "10 20 30 40 3" has a pitch of 21, so the left
  // edges are 10, 31 and 52.
  const int count = fields.size() == 5 ? field(4) : 1;
  const int pitch = rect.Width() + 1;
  for (int i = 0; i < count; ++i) {
    rects->emplace_back(rect.left + i * pitch, rect.top, rect.right + i * pitch, rect.bottom);
  }
}

}  // namespace

void TokenizeString(std::string_view text, std::string_view delimiters,
                    std::vector<std::string>* pieces) {
  for (size_t start = text.find_first_not_of(delimiters); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(delimiters, start);
    pieces->emplace_back(text.substr(start, end - start));
    // After a piece that reaches the end of the text, `end` is npos; searching from there gives
    // npos again and ends the loop.
    start = text.find_first_not_of(delimiters, end);
  }
}

std::vector<Rect> LayoutText::Rects() const {
  std::vector<Rect> rects;
  std::vector<std::string> lines;
  TokenizeString(text_, "\n", &lines);
  for (const std::string& line : lines) {
    if (line.find('/') != std::string::npos) continue;
    std::vector<std::string> fields;
    TokenizeString(line, " \r", &fields);
    AppendRow(fields, &rects);
  }
  return rects;
}

}  // namespace tormo
