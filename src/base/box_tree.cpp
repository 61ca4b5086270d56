/*
 * Builds the tree by halving the items at the median of their box centres, down to one item per
 * leaf. Replace then climbs from a leaf to the root and corrects the boxes on the way, while
 * Overlapping runs the header's Search with a yes-or-no cost.
 */
#include "base/box_tree.h"

#include <algorithm>
#include <numeric>

namespace vexo {
namespace {

TNodeSimple Centre(const TRectDbl& box) {
  return {(box.Left + box.Right) / 2, (box.Bottom + box.Top) / 2};
}

}  // namespace

TBoxTree::TBoxTree(std::span<const TRectDbl> boxes) : LeafOf(boxes.size()) {
  if (boxes.empty()) return;
  std::vector<std::size_t> items(boxes.size());
  std::iota(items.begin(), items.end(), 0);
  // A binary tree with n leaves has 2n - 1 nodes: 5 boxes make 9.
  Nodes.reserve(2 * boxes.size() - 1);
  Build(boxes, items, 0);
}

std::size_t TBoxTree::Build(std::span<const TRectDbl> boxes, std::span<std::size_t> items,
                            std::size_t parent) {
  const std::size_t index = Nodes.size();
  TNode& node = Nodes.emplace_back(TNode{.Parent = parent, .Item = items.front()});
  TRectDbl centres = TRectDbl::Empty();
  for (const std::size_t item : items) {
    node.Box.Widen(boxes[item]);
    centres.Widen(TRectDbl::Around(Centre(boxes[item])));
  }
  if (items.size() == 1) return LeafOf[node.Item] = index;

  const auto axis = centres.Width() > centres.Height() ? &TNodeSimple::X : &TNodeSimple::Y;
  const std::size_t half = items.size() / 2;
  std::nth_element(items.begin(), items.begin() + half, items.end(),
                   [&](auto a, auto b) { return Centre(boxes[a]).*axis < Centre(boxes[b]).*axis; });
  // Must be built first, so that it lands at index + 1, where Descend and Replace expect it. Five
  // items split into 2 and 3.
  Build(boxes, items.first(half), index);
  Nodes[index].SecondChild = Build(boxes, items.subspan(half), index);
  return index;
}

void TBoxTree::Replace(std::size_t item, const TRectDbl& box) {
  std::size_t index = LeafOf[item];
  Nodes[index].Box = box;
  while (index != 0) {
    index = Nodes[index].Parent;
    // Taken anew from both children rather than widened, so that a box can also shrink.
    Nodes[index].Box = Nodes[index + 1].Box;
    Nodes[index].Box.Widen(Nodes[Nodes[index].SecondChild].Box);
  }
}

std::vector<std::size_t> TBoxTree::Overlapping(const TRectDbl& box) const {
  std::vector<std::size_t> found;
  // With the limit at 0, a cost of 1 rules a branch out.
  const auto missed = [&](const TRectDbl& other) { return box.Overlaps(other) ? 0.0 : 1.0; };
  Search(0, missed, [&](std::size_t item) {
    found.push_back(item);
    return 0.0;
  });
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace vexo
