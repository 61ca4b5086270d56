// The spatial index: a balanced tree over a fixed set of boxes, from which items can be removed.
// It only skips what cannot matter; what is a hit, and who wins a tie, is the caller's to say.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "base/plane.h"

namespace vexo {

class TBoxTree {
 public:
  // An item is known by its position in `boxes`. Empty boxes are never found.
  explicit TBoxTree(std::span<const TRectDbl> boxes);

  void Remove(std::size_t item) { Replace(item, TRectDbl::Empty()); }

  // Gives an item, removed or not, another box. The tree keeps its structure, so it stays quick
  // only while items stay about where they were.
  void Replace(std::size_t item, const TRectDbl& box);

  // The items whose boxes overlap or touch `box`, in ascending order.
  std::vector<std::size_t> Overlapping(const TRectDbl& box) const;

  // Branch and bound, cheapest branch first. `bound(box)` is a lower bound of the cost of any item
  // inside the box; `visit(item)` returns the new limit. Every item whose bound does not exceed
  // the limit is visited, so the caller sees all ties.
  template <class TBound, class TVisit>
  void Search(double limit, const TBound& bound, const TVisit& visit) const {
    if (!Nodes.empty() && bound(Nodes[0].Box) <= limit) Descend(0, limit, bound, visit);
  }

 private:
  // Nodes lie in preorder: the first child follows its parent.
  struct TNode {
    TRectDbl Box = TRectDbl::Empty();
    std::size_t Parent = 0;
    std::size_t SecondChild = 0;  // 0 in a leaf
    std::size_t Item = 0;
  };

  std::size_t Build(std::span<const TRectDbl> boxes, std::span<std::size_t> items,
                    std::size_t parent);

  template <class TBound, class TVisit>
  void Descend(std::size_t index, double& limit, const TBound& bound, const TVisit& visit) const {
    const TNode& node = Nodes[index];
    if (node.Box.IsEmpty()) return;
    if (node.SecondChild == 0) {
      limit = visit(node.Item);
      return;
    }
    std::pair<double, std::size_t> first{bound(Nodes[index + 1].Box), index + 1};
    std::pair<double, std::size_t> second{bound(Nodes[node.SecondChild].Box), node.SecondChild};
    if (second.first < first.first) std::swap(first, second);
    if (first.first <= limit) Descend(first.second, limit, bound, visit);
    if (second.first <= limit) Descend(second.second, limit, bound, visit);
  }

  std::vector<TNode> Nodes;
  std::vector<std::size_t> LeafOf;
};

// The squared distance from `point` to the nearest point of `box`: the usual bound for Search.
inline double SquaredDistance(TNodeSimple point, const TRectDbl& box) {
  const double dx = std::max({box.Left - point.X, point.X - box.Right, 0.0});
  const double dy = std::max({box.Bottom - point.Y, point.Y - box.Top, 0.0});
  return dx * dx + dy * dy;
}

}  // namespace vexo
