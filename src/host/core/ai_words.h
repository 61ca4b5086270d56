// The words of one line of a saved document, taken from right to left: an operator follows its
// operands, so it is met first and then asks for as many as it needs.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

using TAiOperands = std::array<double, 10>;

class TAiWords {
 public:
  explicit TAiWords(std::string_view line);

  // The next word that is not a number; none once the line is used up.
  std::optional<std::string> PopOperator();

  // The next `count` numbers in reading order. A word that is not a number fails them and stays.
  std::optional<TAiOperands> PopOperands(std::size_t count);

  // Passes over a text in these brackets, if that is what comes next.
  void SkipBracketed(char opening, char closing);

 private:
  std::string PopToken();
  void SkipBlanks();

  std::string Reversed;
  std::size_t Position = 0;  // at a word, or at the end
};

}  // namespace vexo
