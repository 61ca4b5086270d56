#include "host/host_link.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "standin/standin_host.h"

namespace vexo {
namespace {

using namespace standin;

TEST(HostLink, FollowsTheHostFromAbsentToClosed) {
  THostLink link;
  const auto check = [&] {
    const THostState state = link.CheckHostState();
    return std::tuple(state.Connected, state.HasDocument, state.SelectionCount);
  };
  EXPECT_EQ(check(), std::tuple(false, false, 0u));

  std::optional<TStandInHost> host(std::in_place);
  EXPECT_EQ(check(), std::tuple(true, false, 0u));
  host->Open({});
  EXPECT_EQ(check(), std::tuple(true, true, 0u));
  // One more than 16 bits can hold.
  host->Document().Selection.resize(65536);
  EXPECT_EQ(check(), std::tuple(true, true, 65536u));
  // However often the state was checked, the link holds a single reference.
  EXPECT_EQ(host->LiveReferences(), 1);

  host.emplace(TDocument{});  // the link still leads to the one that was closed
  EXPECT_EQ(check(), std::tuple(true, false, 0u));
}

TEST(HostLink, ReleasesTheApplicationAtItsEnd) {
  const TStandInHost host;
  // The temporary link is destroyed at the end of this statement, before the references are
  // counted.
  EXPECT_TRUE(THostLink().CheckHostState().Connected);
  EXPECT_EQ(host.LiveReferences(), 0);
}

}  // namespace
}  // namespace vexo
