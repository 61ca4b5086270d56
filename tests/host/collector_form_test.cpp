/*
 * Runs the collector through its form in both modes and checks that the result comes back and no
 * window stays open.
 */
#include "host/collector_form.h"

#include "support/linked_host.h"
#include "support/windows_test.h"

namespace vexo {
namespace {

using CollectorWindow = TLinkedHostTest;

TEST_F(CollectorWindow, RunsTheChosenCollectorAndAbsorbsItsFailure) {
  const TMessageCatalogue messages;
  Select({standin::RectangleItem({0, 0, 10, 10})});
  EXPECT_EQ(RunCollector(messages, Link).FileName, Host.Document().FullName);
  // Without the temp folder the mode has nowhere to write temp.ai, and the result is empty.
  EXPECT_THAT(RunCollector(messages, Link, TCollectorMode::SavedDocument).Shape, IsEmpty());

  CreateFolderPath(L"c:\\Vexo\\temp");
  EXPECT_EQ(RunCollector(messages, Link, TCollectorMode::SavedDocument).Shape.size(), 1U);
  EXPECT_TRUE(FileExists(L"c:\\Vexo\\temp\\temp.ai"));
  EXPECT_THAT(OpenWindows(), IsEmpty());
}

}  // namespace
}  // namespace vexo
