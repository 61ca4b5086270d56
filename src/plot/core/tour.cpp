#include "plot/core/tour.h"

#include <algorithm>
#include <optional>

#include "plot/core/measures.h"

namespace vexo {
namespace {

constexpr double LockedGapMm = MaxInt;
constexpr double FarCloserFactor = 10;

// One end of a link.
struct TGreedRec {
  std::size_t ShN = 0;  // the node at the other end
  bool Locked = false;  // the sweep made the link, and puts nothing into it
  double Dist = 0;      // mm
};

struct TGreedOrder {
  TGreedRec Prev;
  TGreedRec Next;
};

// Node k stands for record k.
class TRing {
 public:
  explicit TRing(std::span<const TCMXOneRecord> records) : Records(records), Nodes(records.size()) {
    for (std::size_t node = 0; node < Nodes.size(); ++node) {
      const std::size_t next = (node + 1) % Nodes.size();
      Link(node, {.ShN = next, .Dist = Gap(next, node)});
    }
  }

  // The new gaps are all measured toward the moved node's start, whichever way their links run:
  // exact for closed paths, an estimate for open ones.
  void Improve(std::size_t node) {
    const std::optional<std::size_t> host = NearerNode(node);
    if (!host) return;
    const TGreedOrder own = Nodes[node];
    const TGreedOrder other = Nodes[*host];

    const double toHost = Gap(node, *host);
    const double toPrev = other.Prev.Locked ? LockedGapMm : Gap(node, other.Prev.ShN);
    const double toNext = other.Next.Locked ? LockedGapMm : Gap(node, other.Next.ShN);
    const double bridge = Gap(own.Prev.ShN, own.Next.ShN);

    const double costNow = own.Prev.Dist + own.Next.Dist + other.Prev.Dist + other.Next.Dist;
    const double costBefore = toPrev + toHost + other.Next.Dist;
    const double costAfter = other.Prev.Dist + toHost + toNext;
    const bool shorter = std::min(costBefore, costAfter) + bridge < costNow;
    const bool farCloser = std::max(own.Prev.Dist, own.Next.Dist) / FarCloserFactor > toHost;
    if (!shorter && !farCloser) return;

    Link(own.Prev.ShN, {.ShN = own.Next.ShN, .Dist = bridge});
    if (costBefore < costAfter)
      InsertAfter(other.Prev.ShN, node, toPrev, toHost);
    else
      InsertAfter(*host, node, toHost, toNext);
  }

  std::vector<std::size_t> Order() const {
    std::vector<std::size_t> order(Nodes.size());
    for (std::size_t i = 1; i < order.size(); ++i) order[i] = Nodes[order[i - 1]].Next.ShN;
    return order;
  }

 private:
  double Gap(std::size_t next, std::size_t previous) const {
    return GetGapMm(Records[next], Records[previous]);
  }

  void Link(std::size_t from, TGreedRec link) {
    Nodes[from].Next = link;
    Nodes[link.ShN].Prev = {.ShN = from, .Locked = link.Locked, .Dist = link.Dist};
  }

  void InsertAfter(std::size_t previous, std::size_t node, double gapBefore, double gapAfter) {
    Link(node, {.ShN = Nodes[previous].Next.ShN, .Locked = true, .Dist = gapAfter});
    Link(previous, {.ShN = node, .Locked = true, .Dist = gapBefore});
  }

  // The nearest node with an open side, if it is nearer than both neighbours; the first of equals.
  std::optional<std::size_t> NearerNode(std::size_t node) const {
    const TGreedOrder& own = Nodes[node];
    std::optional<std::size_t> nearest;
    double least = std::min(own.Prev.Dist, own.Next.Dist);
    for (std::size_t other = 0; other < Nodes.size(); ++other) {
      if (other == node || other == own.Prev.ShN || other == own.Next.ShN) continue;
      if (Nodes[other].Prev.Locked && Nodes[other].Next.Locked) continue;
      const double gap = Gap(node, other);
      if (gap >= least) continue;
      nearest = other;
      least = gap;
    }
    return nearest;
  }

  std::span<const TCMXOneRecord> Records;
  std::vector<TGreedOrder> Nodes;
};

}  // namespace

std::vector<std::size_t> ImprovedTour(std::span<const TCMXOneRecord> records) {
  TRing ring(records);
  for (std::size_t node = 0; node < records.size(); ++node) ring.Improve(node);
  return ring.Order();
}

}  // namespace vexo
