/*
 * Checks the cutting order that SortJob gives, first on small hand-made jobs and then against
 * TPlainSort, a slow model of the optimised order. The model splits paths into bands by their
 * lower edge, chains a band by nearest start, then treats the chain as a ring and moves single
 * stops to closer places. Its tie rules have to match SortJob exactly, because the random jobs
 * compare complete orders and their grids produce many equal distances.
 */
#include "plot/core/sort.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "paths.h"
#include "plot/core/measures.h"

namespace vexo {
namespace {

using testing::ElementsAre;

std::vector<TPath> Sorted(const std::vector<TPath>& paths, TSortMode mode, int bandHeightUnits) {
  TPlotJob job = JobOf(paths);
  job.JobParameters.SortCombo = mode;
  job.JobTransform.BlockHeight = bandHeightUnits;
  SortJob(job);
  return PathsOf(job);
}

TEST(JobSort, BandsGoUpwardsAndKeepTheirOwnOrder) {
  const TPath a = SquareMm(50, 0, 30), b = SquareMm(0, 15, 1), c = SquareMm(0, 9, 1);
  // The lower edge alone picks the band: a is 30 mm tall but starts at 0, so it shares the first
  // 10 mm band with c at 9, while b at 15 comes later.
  EXPECT_THAT(Sorted({a, b, c}, TSortMode::Bands, 100000), ElementsAre(a, c, b));
  EXPECT_THAT(Sorted({a, b, c}, TSortMode::Bands, 1000000), ElementsAre(a, b, c));
  EXPECT_THAT(Sorted({a, b, c}, TSortMode::None, 100000), ElementsAre(a, b, c));
  EXPECT_THAT(Sorted({a, b, c}, TSortMode::OptimisedBands, 0), ElementsAre(a, b, c));
}

TEST(JobSort, TheNearestStartComesNextAndTheLaterOfTwoEqualOnes) {
  const TPath far = SquareMm(50, 0, 1), a = SquareMm(5, 0, 1), b = SquareMm(3, 4, 1);
  // Both a and b start 5 mm from the origin, and the later one wins. A band of two paths is left
  // as it is, so far stays in front below.
  EXPECT_THAT(Sorted({far, a, b}, TSortMode::OptimisedBands, 1000000), ElementsAre(b, a, far));
  EXPECT_THAT(Sorted({far, a}, TSortMode::OptimisedBands, 1000000), ElementsAre(far, a));
}

TEST(JobSort, ATieHoldsWhereDoublesCannotHoldTheSquares) {
  constexpr int K = 13090543;  // in doubles, (20 K)² + (21 K)² comes out above (29 K)²
  // 20² + 21² = 29², so both squares of the distance are equal as integers; they exceed 2^53,
  // where doubles start to round, and a rounded sum would put a first.
  const TPath far{{MaxInt - 1, 0}}, a{{29 * K, 0}}, b{{20 * K, 21 * K}};
  EXPECT_EQ(Sorted({far, a, b}, TSortMode::OptimisedBands, MaxInt).front(), b);
}

// The optimised order by plain loops over a plain list, with no index and no ring of links.
class TPlainSort {
 public:
  // Lower edges must not be negative, or a path might match no band and the loop would not end.
  // Pen carries over from band to band, so a new job needs a new object.
  std::vector<TPath> Run(const std::vector<TPath>& paths, int bandHeight) {
    std::vector<TPath> order;
    for (int band = 0; order.size() < paths.size(); ++band) {
      Tour.clear();
      for (const TPath& path : paths)
        if (TCMXRect::Of(path).Bottom / bandHeight == band) Tour.push_back({.Path = &path});
      if (Tour.size() > 2) OptimiseBand();
      for (const TStop& stop : Tour) order.push_back(*stop.Path);
    }
    return order;
  }

  int MoveCount = 0;

 private:
  struct TStop {
    const TPath* Path = nullptr;
    // The place in the nearest-start chain; it stays with the stop while moves shift its position.
    int Number = 0;
    // Kept in step with the ring by hand: a move has to update the ways it changes.
    double ToNext = 0;
    bool Locked = false;  // the way to the next stop
  };

  // From the end of the previous path to the start of the next; for open paths, swapping the
  // arguments changes the result.
  static double Gap(const TStop& next, const TStop& previous) {
    return DistanceMm(previous.Path->back(), next.Path->front());
  }

  int Size() const { return static_cast<int>(Tour.size()); }
  // Wraps round the ring, so At(-1) is the last stop and At(Size()) the first.
  TStop& At(int place) { return Tour[(place + Size()) % Size()]; }

  int PlaceOf(int number) {
    int place = 0;
    while (Tour[place].Number != number) ++place;
    return place;
  }

  void OptimiseBand() {
    const auto reach = [&](const TStop& stop) {
      // With coordinates from 0 to MaxInt the sum of both squares stays below 2^63, so ties are
      // exact.
      const std::int64_t dx = stop.Path->front().X - Pen.X, dy = stop.Path->front().Y - Pen.Y;
      return dx * dx + dy * dy;
    };
    for (int done = 0; done < Size(); ++done) {
      int best = done;
      for (int i = done; i < Size(); ++i)
        if (reach(Tour[i]) <= reach(Tour[best])) best = i;
      // Rotating, unlike swapping, keeps the remaining stops in their order, on which later ties
      // depend: x y z with z chosen becomes z x y.
      std::rotate(Tour.begin() + done, Tour.begin() + best, Tour.begin() + best + 1);
      Tour[done].Number = done;
      Pen = Tour[done].Path->back();
    }
    // The last stop gets the way back to the first, which closes the ring.
    for (int i = 0; i < Size(); ++i) At(i).ToNext = Gap(At(i + 1), At(i));
    // Stops are visited by number because moves change their places. From 400 stops on, the chain
    // is left unimproved.
    for (int number = 0; Size() < 400 && number < Size(); ++number) Improve(PlaceOf(number));
    std::rotate(Tour.begin(), Tour.begin() + PlaceOf(0), Tour.end());
  }

  void Improve(int place) {
    // With the visited stop in front, its neighbours are the second and the last.
    std::rotate(Tour.begin(), Tour.begin() + place, Tour.end());
    // p leads to the visited stop and n away from it; a new neighbour has to be closer than both.
    const double p = At(-1).ToNext, n = At(0).ToNext;
    double d = std::min(p, n);
    int c = 0;
    for (int i = 2; i < Size() - 1; ++i) {
      if (At(i - 1).Locked && At(i).Locked) continue;
      const double gap = Gap(At(0), At(i));
      // Between equally close candidates the lower number wins, but a mere tie with the present
      // neighbours is no reason to move.
      if (gap < d || (gap == d && c != 0 && At(i).Number < At(c).Number)) c = i, d = gap;
    }
    if (c == 0) return;

    // A locked way costs MaxInt, far above a real gap in millimetres, so the stop goes to the
    // other side of c. x1 is the cost of standing before c, x2 after it, and d serves both
    // directions.
    const double a = At(c - 1).Locked ? MaxInt : Gap(At(0), At(c - 1));
    const double b = At(c).Locked ? MaxInt : Gap(At(0), At(c + 1));
    const double e = Gap(At(-1), At(1));
    const double x1 = a + d + At(c).ToNext, x2 = At(c - 1).ToNext + d + b;
    const double old = p + n + At(c - 1).ToNext + At(c).ToNext;
    // A move needs a shorter total, or a present way over ten times d: with p = 50, n = 3 and d =
    // 2 the stop moves even at a loss.
    if (std::min(x1, x2) + e >= old && std::max(p, n) / 10 <= d) return;

    const int after = x2 > x1 ? c - 1 : c;
    // These updates use the old places and so precede the rotation. The two new ways are locked
    // against later insertions, while the way that closes the gap is free.
    At(-1).ToNext = e;
    At(-1).Locked = false;
    At(after).ToNext = x2 > x1 ? a : d;
    At(0).ToNext = x2 > x1 ? d : b;
    At(after).Locked = At(0).Locked = true;
    // The stop moves from place 0 to place after: 0 1 2 3 becomes 1 2 3 0 when after is 3.
    std::rotate(Tour.begin(), Tour.begin() + 1, Tour.begin() + after + 1);
    ++MoveCount;
  }

  std::vector<TStop> Tour;
  TCollectorPoint Pen;
};

// Open and closed paths on a grid; the fewer its lines, the more ties.
std::vector<TPath> RandomPaths(int count, int gridLines, int pitch, std::mt19937& random) {
  const auto coordinate = [&] { return static_cast<int>(random() % gridLines) * pitch; };
  std::vector<TPath> paths;
  for (int i = 0; i < count; ++i) {
    const TCollectorPoint start{coordinate(), coordinate()};
    const TCollectorPoint end =
        random() % 3 == 0 ? TCollectorPoint{coordinate(), coordinate()} : start;
    paths.push_back({start, {i, start.Y}, end});  // the middle point tells equal paths apart
  }
  return paths;
}

TEST(JobSort, GivesTheOrderOfThePlainLoopsOnRandomJobs) {
  // The counts 399 and 400 lie on the two sides of the limit for the improvement, and the last
  // case spreads its grid over nearly the whole int range.
  const struct {
    int Count, GridLines, Pitch, BandHeight, Jobs;
  } cases[] = {
      {12, 6, 10000, 20000, 200},        {60, 8, 12345, 40000, 60},   {80, 1000, 1000, MaxInt, 40},
      {399, 40, 10000, MaxInt, 2},       {400, 40, 10000, MaxInt, 2}, {1500, 25, 10000, 150000, 2},
      {500, 30, MaxInt / 30, MaxInt, 4},
  };
  // The fixed seed gives the same jobs on each run.
  std::mt19937 random(7);
  int moveCount = 0;
  for (const auto& [count, gridLines, pitch, bandHeight, jobs] : cases) {
    for (int job = 0; job < jobs; ++job) {
      const std::vector<TPath> paths = RandomPaths(count, gridLines, pitch, random);
      TPlainSort plain;
      ASSERT_EQ(Sorted(paths, TSortMode::OptimisedBands, bandHeight), plain.Run(paths, bandHeight))
          << count << " paths, job " << job;
      moveCount += plain.MoveCount;
    }
  }
  EXPECT_GT(moveCount, 100) << "the jobs must give the improvement something to do";
}

}  // namespace
}  // namespace vexo
