/*
 * Checks that an exception thrown inside RunMapGuarded stays inside it and ends up in the error
 * log and in one crash report, with the given label as the last breadcrumb.
 */
#include "Scripts/Menus/Map/MapErrorGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/Scripts/Game/Grid/BoardReports.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

TEST(MapErrorGuardTest, AnErrorIsLoggedAndReportedAfterItsBreadcrumb) {
  TestWorld tw;
  BoardReports reports(tw);
  RunMapGuarded("MapLevel | OpenLevel", [] { throw std::runtime_error("no star record"); });
  EXPECT_TRUE(tw.logs().Contains("no star record", Engine::LogType::Error));
  const auto crumbs = reports.fakes.crashReports->Breadcrumbs();
  // back() on an empty list is undefined, so the test must stop here.
  ASSERT_FALSE(crumbs.empty());
  EXPECT_EQ(crumbs.back(), "MapLevel | OpenLevel");
  ASSERT_EQ(reports.fakes.crashReports->Reports().size(), 1u);
  EXPECT_NE(reports.fakes.crashReports->Reports()[0].message.find("no star record"), std::string::npos);
}

}  // namespace
}  // namespace MF::Test
