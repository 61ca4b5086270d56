#include "base/box_tree.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace vexo {
namespace {

TEST(BoxTree, FindsWhatAScanFindsWhileItemsAreRemoved) {
  std::mt19937 random(1);
  const auto randomBox = [&] {  // on a coarse grid, so that ties and touching edges are common
    const double x = random() % 40;
    const double y = random() % 40;
    return TRectDbl{x, y, x + random() % 4, y + random() % 4};
  };
  std::vector<TRectDbl> boxes(300);
  std::generate(boxes.begin(), boxes.end(), randomBox);
  TBoxTree tree(boxes);

  for (std::size_t first = 0; first < boxes.size(); tree.Remove(first++)) {
    const TRectDbl probe = randomBox();
    const auto distance = [&](const TRectDbl& box) {
      return SquaredDistance({probe.Left, probe.Top}, box);
    };
    std::vector<std::size_t> overlapping;
    std::set<std::pair<double, std::size_t>> scanned;
    for (std::size_t item = first; item < boxes.size(); ++item) {
      if (probe.Overlaps(boxes[item])) overlapping.push_back(item);
      scanned.emplace(distance(boxes[item]), item);
    }
    EXPECT_EQ(tree.Overlapping(probe), overlapping);

    std::pair<double, std::size_t> nearest{HUGE_VAL, 0};
    tree.Search(HUGE_VAL, distance, [&](std::size_t item) {
      nearest = std::min(nearest, {distance(boxes[item]), item});
      return nearest.first;
    });
    EXPECT_EQ(nearest, *scanned.begin());
  }
  EXPECT_TRUE(tree.Overlapping({0, 0, 50, 50}).empty());
}

}  // namespace
}  // namespace vexo
