// The remote switches: defaults, the fetch and its activation handed to the main thread, each
// key's effect on the feature switches, bad values skipped one by one, and one tester per run.
#include "Scripts/3rdParty/ABTester.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Level/TestLevel.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "tests/Scripts/3rdParty/WrapperTestSupport.h"

namespace MF::Test {

namespace {

using Configuration::FeatureConfiguration;

// Every test starts with Firebase answered as available, analytics initialised, a save, and a
// feature configuration whose values are known. The base class installs the fakes first, so the
// wrappers created here already find them.
class ABTesterTest : public WrapperTest {
 protected:
  ABTesterTest() {
    firebase = Create<FirebaseController>("FirebaseController");
    MakeReady(*firebase);
    auto* analytics = Create<AnalyticsController>("AnalyticsController");
    analytics->InitializeGameAnalytics();
    tw.StepSeconds(1.1);
    save = Create<Save::SaveGame>("SaveGame");
    // Authored values that differ from every default, so that each write shows.
    features = std::make_shared<FeatureConfiguration>();
    features->Hint = false;
    features->EndOfLevelButtons = features->Map = features->AnimationWait = true;
    features->HexlingsLevelTest = features->BlockSpill = true;
    Configuration::ConfigurationSet set;
    // The set shares ownership of the same object that the fixture keeps, so what the tester
    // writes through the configuration is read back directly from `features`.
    set.Feature = features;
    Create<Configs>("Configs")->SetConfigurations(set);
  }

  // Creates the tester and runs its first frame (defaults and the fetch request).
  ABTester* StartTester() {
    // The fetch asked for in this frame stays unanswered until the test answers it, so remote
    // values may still be set after this call.
    auto* tester = Create<ABTester>("ABTester");
    tw.Step();
    return tester;
  }
  // Answers the fetch and the activation, each handed over on the next frame.
  void Deliver() {
    // The order is fixed: the tester asks for activation only once the frame after the fetch has
    // taken that answer, so the second answer needs the step between them. A failed fetch asks for
    // no activation, so this helper doesn't fit that case.
    fakes.remoteConfig->Answers().Answer("Fetch");
    tw.Step();
    fakes.remoteConfig->Answers().Answer("ActivateFetched");
    tw.Step();
  }
  // Compares whole entries, not parts of them, over the history since the fixture was built. A
  // match therefore says that the call was made, not when or how often.
  bool Called(const std::string& text) const {
    auto calls = Calls();
    return std::find(calls.begin(), calls.end(), text) != calls.end();
  }
  std::size_t Reports() const { return fakes.crashReports->Reports().size(); }

  FirebaseController* firebase = nullptr;
  Save::SaveGame* save = nullptr;
  std::shared_ptr<FeatureConfiguration> features;
};

TEST_F(ABTesterTest, DefaultsAreSetAndRegisteredThenTheRemoteValuesArriveAfterActivation) {
  StartTester();
  EXPECT_TRUE(features->Hint);
  // BlockSpill has no key of its own among the registered defaults; it follows `hexlings_level`,
  // so it is cleared together with HexlingsLevelTest.
  EXPECT_FALSE(features->EndOfLevelButtons || features->AnimationWait || features->Map || features->HexlingsLevelTest ||
               features->BlockSpill);
  EXPECT_TRUE(
      Called("SetDefaults animation_wait=false end_of_level_buttons=false hint=true map=false "
             "hexlings_level=false"));
  EXPECT_TRUE(Called("Fetch cacheExpiration=0s"));
  EXPECT_TRUE(tw.logs().Contains("Fetching data...", Engine::LogType::Log));

  // `other_key` belongs to no switch. That no report has been made by the end of the test shows
  // that an unknown key is passed over quietly, unlike a known key with a bad value.
  fakes.remoteConfig->SetRemoteValues({{"map", "true"}, {"hint", "false"}, {"other_key", "7"}});
  fakes.remoteConfig->Answers().Answer("Fetch");
  EXPECT_FALSE(features->Map) << "nothing changes before the main thread takes the answer";
  tw.Step();
  EXPECT_TRUE(tw.logs().Contains("Fetch successful", Engine::LogType::Log));
  EXPECT_FALSE(features->Map) << "fetched values wait for activation";
  fakes.remoteConfig->Answers().Answer("ActivateFetched");
  tw.Step();
  EXPECT_TRUE(features->Map);
  EXPECT_FALSE(features->Hint);
  EXPECT_TRUE(tw.logs().Contains("Remote data loaded and ready for use. Last fetch time 2027-01-15T08:00:00Z.",
                                 Engine::LogType::Log));
  EXPECT_EQ(Reports(), 0u);
}

TEST_F(ABTesterTest, EachKeySetsItsSwitch) {
  auto* tester = StartTester();
  // Pairs a remote key with a pointer to the member it drives, so one loop body serves every
  // switch. `hexlings_level` is listed twice because it drives two of them.
  struct Case {
    const char* key;
    bool FeatureConfiguration::*flag;
  };
  for (Case c : {Case{"animation_wait", &FeatureConfiguration::AnimationWait},
                 Case{"end_of_level_buttons", &FeatureConfiguration::EndOfLevelButtons},
                 Case{"hint", &FeatureConfiguration::Hint}, Case{"map", &FeatureConfiguration::Map},
                 Case{"hexlings_level", &FeatureConfiguration::HexlingsLevelTest},
                 Case{"hexlings_level", &FeatureConfiguration::BlockSpill}}) {
    // The flag is first set to the opposite of the value sent, so a pass proves a write. For `map`
    // and true, Map starts false and has to be true after the delivery.
    for (bool value : {true, false}) {
      SCOPED_TRACE(std::string(c.key) + (value ? " true" : " false"));
      (*features).*c.flag = !value;
      fakes.remoteConfig->SetRemoteValues({{c.key, value ? "true" : "false"}});
      // Calls the fetch directly, so one tester can take a new set of remote values on each pass
      // without being created again.
      tester->FetchDataAsync();
      Deliver();
      EXPECT_EQ((*features).*c.flag, value);
    }
  }
  EXPECT_TRUE(Called("SetCustomDimension01 \"Hexlings_False\""));
}

TEST_F(ABTesterTest, TheLevelTestKeySwitchesTheBlockSpillAndTheDimensionAndAllLevelsFillsTheList) {
  StartTester();
  // `all_levels` carries a JSON array as text inside a string value. The second entry has only
  // `moves`, so a level without a `grid` must still be accepted, and the entries must keep their
  // order: 9, then 4.
  fakes.remoteConfig->SetRemoteValues(
      {{"hexlings_level", "true"}, {"all_levels", R"([{"moves": 9, "grid": "1111111-"}, {"moves": 4}])"}});
  Deliver();
  EXPECT_TRUE(features->HexlingsLevelTest);
  EXPECT_TRUE(features->BlockSpill);
  EXPECT_TRUE(Called("SetCustomDimension01 \"Hexlings_True\""));
  ASSERT_EQ(features->AllLevels.size(), 2u);
  EXPECT_EQ(features->AllLevels[0]->moves, 9);
  EXPECT_EQ(features->AllLevels[1]->moves, 4);
  ASSERT_NE(ABTester::Instance(), nullptr);
  // The elements are shared pointers, so equality here means that the tester and the configuration
  // hold the very same level objects.
  EXPECT_EQ(ABTester::Instance()->AllLevels, features->AllLevels);
}

TEST_F(ABTesterTest, ABadValueIsReportedAndSkippedWhileTheOtherKeysApply) {
  // A level is put in beforehand so that a bad list which emptied the old one would show. The copy
  // holds the same pointers, so the later comparison also fails if the level is replaced by an
  // equal one.
  features->AllLevels = {std::make_shared<TestLevel>()};
  const auto before = features->AllLevels;
  StartTester();
  // Keys are walked in order: the bad ones come before and after good ones.
  fakes.remoteConfig->SetRemoteValues({{"all_levels", "[{\"moves\": \"many\"}]"},
                                       {"animation_wait", "true"},
                                       {"end_of_level_buttons", "sometimes"},
                                       {"hexlings_level", "yes"},
                                       {"hint", "2"},
                                       {"map", "1"}});
  Deliver();
  EXPECT_EQ(features->AllLevels, before) << "the list keeps the levels it had";
  EXPECT_TRUE(features->AnimationWait);
  // The authored value was true and the first frame wrote false. Staying false shows that a
  // skipped key falls back to the registered default, not to the authored value.
  EXPECT_FALSE(features->EndOfLevelButtons) << "keeps the registered default";
  EXPECT_TRUE(features->HexlingsLevelTest);
  EXPECT_TRUE(features->Hint) << "keeps the registered default";
  EXPECT_TRUE(features->Map);
  // One report for each refused value: the list with a word for `moves`, "sometimes" and "2".
  // "yes", "1" and "true" are all accepted as true, so they add none.
  EXPECT_EQ(Reports(), 3u);
  EXPECT_TRUE(
      tw.logs().Contains("remote value \"all_levels\" is skipped: all_levels: [0].moves", Engine::LogType::Error));
  EXPECT_TRUE(tw.logs().Contains("remote value \"end_of_level_buttons\" is skipped", Engine::LogType::Error));
  EXPECT_TRUE(tw.logs().Contains("remote value \"hint\" is skipped: \"2\" is not a boolean", Engine::LogType::Error));
}

// A remote value quoted in the log can neither forge a line nor flood the log with megabytes.
TEST_F(ABTesterTest, ARemoteValueIsQuotedEscapedAndCut) {
  StartTester();
  // Three values that are hard to log: bytes that aren't valid UTF-8, a line break followed by
  // what looks like a log entry, and five million characters.
  fakes.remoteConfig->SetRemoteValues(
      {{"animation_wait", "\xff\xfe"}, {"hint", "x\nABTester: forged"}, {"map", std::string(5'000'000, 'v')}});
  Deliver();
  // The log must hold a backslash followed by the letter n, two characters, in place of the line
  // break.
  EXPECT_TRUE(tw.logs().Contains("remote value \"hint\" is skipped: \"x\\nABTester: forged\" is not a boolean",
                                 Engine::LogType::Error));
  EXPECT_TRUE(tw.logs().Contains("remote value \"animation_wait\" is skipped: \"\\xff\\xfe\" is not a boolean",
                                 Engine::LogType::Error));
  // The quoted part ends after 256 characters, and the full size is given in its place, so the
  // reader can tell that the value was cut.
  EXPECT_TRUE(tw.logs().Contains(
      "remote value \"map\" is skipped: \"" + std::string(256, 'v') + "... (5000000 bytes)\" is not a boolean",
      Engine::LogType::Error));
  // Goes through every logged line, not only the three expected ones, so a value written raw by
  // some other message would be caught too.
  for (const auto& line : tw.logs().Lines()) {
    EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
    EXPECT_LT(line.text.size(), 1000u);
  }
}

TEST_F(ABTesterTest, AFailedFetchLeavesEveryFlagAndIsLogged) {
  StartTester();
  fakes.remoteConfig->SetRemoteValues({{"map", "true"}});
  fakes.remoteConfig->SetFetchStatus(Platform::FetchStatus::Failure);
  // Only the fetch is answered here, because a failed one must not lead to an activation request;
  // the count of zero below checks that.
  fakes.remoteConfig->Answers().Answer("Fetch");
  tw.Step();
  EXPECT_FALSE(features->Map);
  EXPECT_EQ(fakes.remoteConfig->Answers().Count("ActivateFetched"), 0u);
  // This message has a line break of its own, so the check above that no logged line contains one
  // can't be applied to a run whose fetch fails.
  EXPECT_TRUE(tw.logs().Contains("FetchComplete was unsuccessful\nLastFetchStatus: Failure", Engine::LogType::Error));
}

TEST_F(ABTesterTest, ASaveOutsideTheTestKeepsTheAuthoredValuesAndRegistersNoDefaults) {
  // Has to be set before the tester's first frame, since that is where the defaults would be
  // written over the authored values.
  save->GeneralData().SouldUserGroupSet = false;
  StartTester();
  EXPECT_FALSE(features->Hint);
  EXPECT_TRUE(features->Map && features->HexlingsLevelTest);
  EXPECT_EQ(fakes.remoteConfig->Answers().Count("SetDefaults"), 0u);
  // Only `hint` is sent. Hint goes from its authored false to true, while Map, which no remote
  // value names, keeps its authored true.
  fakes.remoteConfig->SetRemoteValues({{"hint", "true"}});
  Deliver();
  EXPECT_TRUE(features->Hint) << "the remote values still apply";
  EXPECT_TRUE(features->Map);
}

TEST_F(ABTesterTest, ALaterCopyDestroysItselfAndDoesNotFetchAgain) {
  auto* first = StartTester();
  auto* second = Create<ABTester>("ABTester");
  // The reference becomes empty once its object is destroyed, whereas the raw pointer would be
  // left dangling and must not be used after the step.
  Engine::Ref<ABTester> secondRef(second);
  tw.Step();
  EXPECT_EQ(ABTester::Instance(), first);
  EXPECT_FALSE(secondRef.get());
  EXPECT_EQ(fakes.remoteConfig->Answers().Count("Fetch"), 1u);
}

TEST_F(ABTesterTest, UserGroupsSetTheirSwitchesAndTellAnalytics) {
  struct Case {
    Save::UserGroup group;
    bool hint, endOfLevel, map, animation;
    const char* name;
  };
  // A group turns on its own switch and must turn the other three off. The cases share one
  // configuration, so after Hint the Map case passes only if Hint went back to false; the first
  // case likewise has to clear the authored true values.
  const Case cases[] = {{Save::UserGroup::Hint, true, false, false, false, "Hint"},
                        {Save::UserGroup::Map, false, false, true, false, "Map"},
                        {Save::UserGroup::EndOfLevel, false, true, false, false, "EndOfLevel"},
                        {Save::UserGroup::Animation, false, false, false, true, "Animation"},
                        {Save::UserGroup::Default, false, false, false, false, "Default"}};
  auto& tester = *Create<ABTester>("ABTester");  // never started: only its group logic is used
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Marks the group as already chosen, so `CreateUserGroup` has to apply the saved one. The last
    // check of the loop confirms that it wasn't replaced.
    save->GeneralData().IsUserGroupSet = true;
    save->GeneralData().UserGroup = c.group;
    tester.CreateUserGroup();
    EXPECT_EQ(features->Hint, c.hint);
    EXPECT_EQ(features->EndOfLevelButtons, c.endOfLevel);
    EXPECT_EQ(features->Map, c.map);
    EXPECT_EQ(features->AnimationWait, c.animation);
    EXPECT_TRUE(Called(std::string("SetCustomDimension01 \"") + c.name + "\""));
    EXPECT_EQ(save->GeneralData().UserGroup, c.group);
  }
  // Outside the test every player is in the default group, whatever was saved.
  save->GeneralData().SouldUserGroupSet = false;
  // Outside the test the saved group is overwritten as well as ignored: Map goes in and Default is
  // what the save holds afterwards.
  save->GeneralData().UserGroup = Save::UserGroup::Map;
  tester.CreateUserGroup();
  EXPECT_EQ(save->GeneralData().UserGroup, Save::UserGroup::Default);
  EXPECT_FALSE(features->Map);
}

}  // namespace

}  // namespace MF::Test
