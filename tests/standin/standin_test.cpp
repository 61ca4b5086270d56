#include "standin/standin_host.h"

#include "platform/error.h"
#include "support/linked_host.h"

namespace vexo {
namespace {

using namespace standin;
using StandIn = TLinkedHostTest;

// The other tests prove little unless a wrong call fails here as it would in the real host.
TEST_F(StandIn, RefusesWhatARealServerRefuses) {
  Select({RectangleItem({0, 0, 1, 1}, TRgb{})});
  const TDispatch path = Link.SelectedItems().at(0);
  // Names are matched without regard to case, so the odd spelling must work. The failures below
  // then come from the calls themselves.
  const TDispatch points = path.Get(L"pathPOINTS").ToObject();
  const TDispatch point = points.Call(L"Item", {4}).ToObject();

  // A rectangle has four points, counted from 1, so 0 and 5 lie just outside.
  EXPECT_THROW(points.Call(L"Item", {0}), TWindowsError);
  EXPECT_THROW(points.Call(L"Item", {5}), TWindowsError);
  EXPECT_THROW(points.Call(L"Item"), TWindowsError);
  EXPECT_THROW(path.Get(L"Area"), TWindowsError);
  EXPECT_THROW(path.Get(L"PageItems"), TWindowsError);
  EXPECT_THROW(path.Get(L"FillColor").ToObject().Get(L"Cyan"), TWindowsError);
  EXPECT_THROW(point.Put(L"Anchor", 1.0), TWindowsError);
  EXPECT_THROW(Link.ActiveDocument().Get(MemberCode("copy")), TWindowsError);

  VARIANT argument{};
  // A property put must name its value argument, and this one has no named arguments.
  const DISPPARAMS unnamed{.rgvarg = &argument, .cArgs = 1};
  EXPECT_THROW(TCall(MemberCode("pICp").Id, DISPATCH_PROPERTYPUT, unnamed), TRefusal);
}

TEST_F(StandIn, CountsEveryReference) {
  Select({{}, {}});
  const std::vector<TDispatch> items = Link.SelectedItems();
  const TDispatch copy = items.at(0);
  // The two items and the copy make three, since a copy is a reference of its own. The fourth is
  // held outside this test.
  EXPECT_EQ(Host.LiveReferences(), 4);
}

}  // namespace
}  // namespace vexo
