/*
 * Checks how a thrown error becomes a breadcrumb followed by a crash report, both through the
 * guard and by calling `Report` directly. Each test builds a TestWorld first and then a
 * BoardReports on it, whose fake crash service records what arrives. The last test leaves out
 * BoardReports, so there is no wrapper to report to.
 */
#include "Scripts/3rdParty/CrashReports.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/BoardReports.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

TEST(CrashReportsTest, AGuardLogsAndReportsTheErrorAfterItsBreadcrumb) {
  TestWorld tw;
  BoardReports reports(tw);
  RunGuarded(
      "MapLevel | OpenLevel", [] { throw std::runtime_error("no star record"); }, GuardLog::LogError);
  EXPECT_TRUE(tw.logs().Contains("no star record", Engine::LogType::Error));
  const auto crumbs = reports.fakes.crashReports->Breadcrumbs();
  ASSERT_FALSE(crumbs.empty());
  EXPECT_EQ(crumbs.back(), "MapLevel | OpenLevel");
  ASSERT_EQ(reports.fakes.crashReports->Reports().size(), 1u);
  EXPECT_NE(reports.fakes.crashReports->Reports()[0].message.find("no star record"), std::string::npos);
}

TEST(CrashReportsTest, AReportOnlyGuardWritesNoErrorLine) {
  TestWorld tw;
  BoardReports reports(tw);
  RunGuarded("GM OnComboCheck", [] { throw std::runtime_error("no grid"); });
  EXPECT_FALSE(tw.logs().Contains("no grid", Engine::LogType::Error));
  EXPECT_EQ(reports.fakes.crashReports->Reports().size(), 1u);
}

TEST(CrashReportsTest, ABreadcrumbCallableDescribesTheStateAtTheThrowAndOnlyThen) {
  TestWorld tw;
  BoardReports reports(tw);
  int step = 0, described = 0;
  // The callable reads `step` by reference when it is called. The first run leaves 1 and the
  // second sets 2 before throwing, so "step: 2" proves that the text is built after the throw;
  // built beforehand, it would say "step: 1".
  auto describe = [&] {
    ++described;
    return "step: " + std::to_string(step);
  };
  RunGuarded(describe, [&] { step = 1; });
  EXPECT_EQ(described, 0);
  RunGuarded(describe, [&] {
    step = 2;
    throw std::runtime_error("x");
  });
  EXPECT_EQ(described, 1);
  EXPECT_EQ(reports.fakes.crashReports->Breadcrumbs().back(), "step: 2");
}

TEST(CrashReportsTest, AClearedBreadcrumbIsBlankedAfterItsReport) {
  TestWorld tw;
  BoardReports reports(tw);
  Report("FixGameData\nstep: 3", std::runtime_error("bad"), AfterReport::ClearBreadcrumb);
  const auto crumbs = reports.fakes.crashReports->Breadcrumbs();
  // Must stop the test when it fails, because the index `size() - 2` is unsigned and would wrap
  // round with fewer than two entries.
  ASSERT_GE(crumbs.size(), 2u);
  EXPECT_EQ(crumbs[crumbs.size() - 2], "FixGameData\nstep: 3");
  EXPECT_EQ(crumbs.back(), "");
  EXPECT_EQ(reports.fakes.crashReports->Reports().size(), 1u);
}

TEST(CrashReportsTest, WithoutAWrapperEveryCallIsQuietAndTheGuardStillCatches) {
  TestWorld tw;
  ASSERT_EQ(FirebaseController::Instance(), nullptr);
  Breadcrumb("nobody listens");
  Report(std::runtime_error("nobody"));
  Report("crumb", std::runtime_error("nobody"), AfterReport::ClearBreadcrumb);
  EXPECT_NO_THROW(RunGuarded(
      "crumb", [] { throw std::runtime_error("caught"); }, GuardLog::LogError));
  EXPECT_TRUE(tw.logs().Contains("caught", Engine::LogType::Error));
}

}  // namespace
}  // namespace MF::Test
