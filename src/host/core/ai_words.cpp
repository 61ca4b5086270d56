/*
 * Serves the words of a line from last to first by keeping the text reversed, so that taking from
 * the right is a plain advance of one index. Each word is turned round again as it is handed out,
 * and the blanks after it are skipped at once.
 */
#include "host/core/ai_words.h"

#include <algorithm>

#include "base/text.h"

namespace vexo {
namespace {

// Backwards, and with a point for each decimal comma.
std::string ReverseNumberText(std::string_view text) {
  std::string reversed(text.rbegin(), text.rend());
  std::replace(reversed.begin(), reversed.end(), ',', '.');
  return reversed;
}

std::optional<double> NumberIn(std::string_view token) {
  std::wstring text;
  for (const unsigned char byte : token) text += static_cast<wchar_t>(byte);
  return ParseFloat(text, L'.');
}

}  // namespace

TAiWords::TAiWords(std::string_view line) : Reversed(ReverseNumberText(line)) { SkipBlanks(); }

std::optional<std::string> TAiWords::PopOperator() {
  while (Position < Reversed.size())
    if (std::string token = PopToken(); !NumberIn(token)) return token;
  return std::nullopt;
}

std::optional<TAiOperands> TAiWords::PopOperands(std::size_t count) {
  TAiOperands operands{};
  while (count > 0) {
    const std::size_t start = Position;
    const std::optional<double> number = NumberIn(PopToken());
    if (!number) {
      // Puts back only the refused word, for PopOperator to find; numbers taken before it stay
      // used.
      Position = start;
      return std::nullopt;
    }
    // Filled from the back: for "3 7" and a count of 2, 7 is met first and goes to index 1, then 3
    // to index 0.
    operands.at(--count) = *number;
  }
  return operands;
}

void TAiWords::SkipBracketed(char opening, char closing) {
  if (Position == Reversed.size() || Reversed[Position] != closing) return;
  int depth = 0;
  // In the reversed text the closing bracket comes first, so it raises the depth. Without a match
  // the rest of the line is used up.
  do {
    const char c = Reversed[Position++];
    if (c == closing) ++depth;
    if (c == opening) --depth;
  } while (depth > 0 && Position < Reversed.size());
  SkipBlanks();
}

std::string TAiWords::PopToken() {
  const std::string_view rest = std::string_view(Reversed).substr(Position);
  const std::string_view word = rest.substr(0, rest.find(' '));
  Position += word.size();
  SkipBlanks();
  return ReverseNumberText(word);
}

void TAiWords::SkipBlanks() {
  Position = std::min(Reversed.find_first_not_of(' ', Position), Reversed.size());
}

}  // namespace vexo
