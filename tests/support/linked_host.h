// A stand-in host with the library's link to it. A test that leaks a host object fails.
#pragma once

#include <gtest/gtest.h>

#include "host/host_link.h"
#include "standin/standin_host.h"

namespace vexo {

class TLinkedHostTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Link.CheckHostState().Connected); }
  void TearDown() override { ExpectOnlyTheApplicationIsHeld(); }

  void Select(std::vector<standin::TItem> items) { Host.Open({.Selection = std::move(items)}); }

  void ExpectOnlyTheApplicationIsHeld() { EXPECT_EQ(Host.LiveReferences(), 1); }

  template <class TAction>
  int TripsOf(const TAction& action) {
    const int before = Host.TripCount();
    action();
    return Host.TripCount() - before;
  }

  // Runs `scenario` once for each host call that `rehearsal` makes, with that call failing.
  template <class TRehearsal, class TScenario>
  void WithEachCallFailing(const TRehearsal& rehearsal, const TScenario& scenario) {
    const int before = Host.CallCount();
    rehearsal();
    const int callCount = Host.CallCount() - before;
    ASSERT_GT(callCount, 0);
    for (int call = 1; call <= callCount && !HasFailure(); ++call) {
      SCOPED_TRACE(testing::Message() << "call " << call << " fails");
      Host.FailCall(call);
      scenario();
      ExpectOnlyTheApplicationIsHeld();
    }
  }

  standin::TStandInHost Host;
  THostLink Link;
};

}  // namespace vexo
