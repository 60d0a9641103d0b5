/*
 * Checks the local platform services, which record their calls as lines of text in files below the
 * persistent-data folder. The tests call a service, read its file back and compare the lines with
 * literal text or with the history of the matching fake. TestWorld supplies the data folder and
 * captures engine log messages, so a failed write can be seen as a warning. The file's place
 * follows the Application settings, which one test changes while a service is in use. Other tests
 * cover escaping, file modes, links and pipes, and keeping keys out of the output.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/io/Application.h"
#include "platform/core/LogFile.h"
#include "platform/crashreport/FakeCrashReports.h"
#include "platform/crashreport/LocalCrashReports.h"
#include "platform/gameanalytics/FakeGameAnalytics.h"
#include "platform/gameanalytics/LocalGameAnalytics.h"
#include "platform/mobileanalytics/LocalMobileAnalytics.h"
#include "platform/notifications/LocalNotifications.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Platform;
using MF::Test::ReadLines;

// The same calls on any game-analytics service.
void PlayGameAnalytics(IGameAnalytics& ga) {
  // Eleven calls, mixing absent, positive and negative values, text and number fields, and a
  // message with a line break. The tests count and index the resulting lines, so adding or moving
  // a call here shifts their expectations.
  ga.SetBuild("0.1.0");
  ga.StartSession();
  ga.NewDesignEvent("Start", std::nullopt, std::nullopt);
  ga.NewDesignEvent("LevelStart:Level_3", 2.5f, std::nullopt);
  ga.NewDesignEvent("Shop:Open", std::nullopt, DesignFields{{"tab", std::string("heroes")}, {"count", 2L}});
  ga.NewDesignEvent("Shop:Buy", -2.0f, DesignFields{{"price", 1.5}});
  ga.NewResourceEvent(ResourceFlow::Source, "Bullet", 1000, "RateUs", "RateUs");
  ga.NewProgressionEvent(ProgressionStatus::Complete, {"World_1", "Level_3"}, 12);
  ga.NewProgressionEvent(ProgressionStatus::Start, {"Tutorial"}, std::nullopt);
  ga.NewErrorEvent(ErrorSeverity::Warning, "two\nlines");
  ga.SetCustomDimension01("Hexlings_True");
}

TEST(LocalLogFile, WritesOneLineEachCallInTheFakesTextAndAppends) {
  MF::Test::TestWorld tw;
  const std::string path = tw.dataDir() + "/platform/gameanalytics.log";
  ASSERT_FALSE(std::filesystem::exists(tw.dataDir() + "/platform"));  // the folder is made on the first write

  LocalGameAnalytics local;
  PlayGameAnalytics(local);
  FakeGameAnalytics fake;
  PlayGameAnalytics(fake);

  auto lines = ReadLines(path);
  // Comparing with the fake shows that both give the same text; the literals below pin what that
  // text is, in case both change together.
  EXPECT_EQ(lines, fake.History().Texts());
  ASSERT_EQ(lines.size(), 11u);
  // The fields were passed as tab, then count, but are written in order of name.
  EXPECT_EQ(lines[4], "NewDesignEvent \"Shop:Open\" fields={count=2 tab=\"heroes\"}");
  EXPECT_EQ(lines[6],
            "NewResourceEvent flow=Source currency=\"Bullet\" amount=1000.0 itemType=\"RateUs\" itemId=\"RateUs\"");
  EXPECT_EQ(lines[7], "NewProgressionEvent status=Complete parts=[\"World_1\",\"Level_3\"] score=12");
  EXPECT_EQ(lines[9], "NewErrorEvent severity=Warning message=\"two\\nlines\"");

  // A new implementation (the next run) appends to the same file.
  LocalGameAnalytics nextRun;
  // One more line makes 11 + 1 = 12, so a new instance must not empty the file it finds.
  nextRun.StartSession();
  EXPECT_EQ(ReadLines(path).size(), 12u);
}

TEST(LocalLogFile, AMultiLineBreadcrumbIsStillOneLine) {
  MF::Test::TestWorld tw;
  LocalCrashReports crash;
  crash.LogBreadcrumb("SendQuorraEvent\n_isActive: False\nmessage: first_open\n");
  // The line holds three quoted parts: the exception's type name, its message and the stack text.
  // Line breaks in the last two are escaped, so the record cannot spill onto a second line.
  crash.RecordException(NonFatalReport::FromException(std::runtime_error("boom\r\nagain"), "at A\nat B"));
  auto lines = ReadLines(tw.dataDir() + "/platform/crashreports.log");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "LogBreadcrumb \"SendQuorraEvent\\n_isActive: False\\nmessage: first_open\\n\"");
  EXPECT_EQ(lines[1], "RecordException \"std::runtime_error\" \"boom\\r\\nagain\" \"at A\\nat B\"");

  // Other control characters are escaped too, and the log is the player's own, as the save is.
  LogFile raw("raw.log");
  // Control characters come out as a backslash, x and two hex digits, so the bell byte becomes the
  // four characters \x07.
  raw.WriteLine("bell\x07 escape\x1b[2J");
  EXPECT_EQ(ReadLines(raw.Path()), std::vector<std::string>{"bell\\x07 escape\\x1b[2J"});
  struct stat info {};
  ASSERT_EQ(::stat((tw.dataDir() + "/platform/crashreports.log").c_str(), &info), 0);
  // The mask drops the file-type bits and leaves the permissions: 0600 lets the owner read and
  // write and gives nobody else access.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(LocalLogFile, AFolderThatCannotBeMadeIsAWarningNotAFailure) {
  MF::Test::TestWorld tw;
  // A plain file where the persistent-data folder should be: nothing can be created under it.
  const std::string blocked = tw.dataDir() + "/blocked";
  std::ofstream(blocked) << "x";
  // This is a copy, so the new path takes effect only when Configure is called with it.
  auto settings = Engine::Application::Settings();
  settings.persistentDataPath = blocked;
  Engine::Application::Configure(settings);

  LocalNotifications notifications;
  EXPECT_NO_THROW(notifications.CancelAll());
  EXPECT_NO_THROW(notifications.Cancel(4));
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Warning), 1u);  // once, not once per call
  EXPECT_TRUE(tw.logs().Contains("Platform log could not be written", Engine::LogType::Warning));
  EXPECT_EQ(notifications.Schedule({}, "1"), 1);  // the service still works

  // Once the folder is usable again the lines are written.
  settings.persistentDataPath = tw.dataDir();
  Engine::Application::Configure(settings);
  notifications.CancelAll();
  // The same service object recovers, so neither the path nor the failure is fixed for its
  // lifetime. Calls made while the folder was blocked are not replayed: the file holds just the
  // last CancelAll.
  EXPECT_EQ(ReadLines(tw.dataDir() + "/platform/notifications.log"), std::vector<std::string>{"CancelAll"});
}

// A link or a pipe planted in a log's place is not written through: the file it points to keeps
// its bytes and its mode, the log says once that it cannot write, and the game goes on.
TEST(LocalLogFile, APlantedLinkOrPipeIsNeverWrittenThrough) {
  for (const bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "pipe" : "link");
    MF::Test::TestWorld tw;
    // Constructing the log must not create its file, or planting the link or pipe at that path
    // below would fail.
    LogFile log("review.log");
    const std::string outside = tw.dataDir() + "/outside.txt";
    std::ofstream(outside) << "theirs\n";
    ::chmod(outside.c_str(), 0644);
    // Neither mkfifo nor create_symlink makes parent folders, so the folder has to exist first.
    std::filesystem::create_directories(PlatformDataFolder());
    // Nothing reads from this pipe. An ordinary blocking open for writing would wait for a reader,
    // so WriteLine has to refuse it without hanging.
    if (pipe) ASSERT_EQ(::mkfifo(log.Path().c_str(), 0600), 0);
    else std::filesystem::create_symlink(outside, log.Path());
    log.WriteLine("RequestReview");
    EXPECT_EQ(ReadLines(outside), std::vector<std::string>{"theirs"});
    struct stat info {};
    ::stat(outside.c_str(), &info);
    // The log gives its own files mode 0600, so a mode change made through the link would show
    // here as something other than 0644.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_TRUE(tw.logs().Contains("Platform log could not be written: " + log.Path(), Engine::LogType::Warning));
  }
}

TEST(LocalLogFile, KeysAreNeverWrittenOnlyWhetherTheyAreSet) {
  MF::Test::TestWorld tw;
  const std::string gameKey = "GAMEKEY-5f1e", secretKey = "SECRET-9a7c", apiKey = "APIKEY-33d0";
  {
    // The services go out of scope before the files are read, so anything written on destruction
    // is searched too.
    LocalGameAnalytics ga;
    ga.Initialize({gameKey, secretKey});
    // One empty key of the two is enough to be reported as missing.
    ga.Initialize({gameKey, ""});
    LocalMobileAnalytics ma;
    MobileAnalyticsSettings settings;
    settings.apiKey = apiKey;
    ma.Activate(settings, nullptr);
    ma.Activate(MobileAnalyticsSettings{}, nullptr);
  }
  EXPECT_EQ(ReadLines(tw.dataDir() + "/platform/gameanalytics.log"),
            (std::vector<std::string>{"Initialize keys: set", "Initialize keys: missing"}));
  auto mobile = ReadLines(tw.dataDir() + "/platform/mobileanalytics.log");
  ASSERT_EQ(mobile.size(), 2u);
  // Only the API key was set, so the remaining values on this line are the defaults of
  // MobileAnalyticsSettings.
  EXPECT_EQ(mobile[0],
            "Activate keys: set exceptionsReporting=true sessionTimeoutSec=10 statisticsSending=true "
            "locationTracking=false logs=false firstActivationAsUpdate=false");
  EXPECT_EQ(mobile[1].rfind("Activate keys: missing ", 0), 0u);

  // Searches all files under the data folder, not just the two logs, and then the captured engine
  // log, where a key could also appear.
  std::string everything = MF::Test::ReadAllFiles(tw.dataDir());
  for (const auto& key : {gameKey, secretKey, apiKey}) EXPECT_EQ(everything.find(key), std::string::npos) << key;
  for (const auto& line : tw.logs().Lines())
    for (const auto& key : {gameKey, secretKey, apiKey}) EXPECT_EQ(line.text.find(key), std::string::npos);
}

}  // namespace
