/*
 * Requests sounds and music from SoundController and compares what a headless audio device
 * recorded: the clip, volume, pitch, and whether it was a one-shot. The fixture builds the save
 * game first, then a test adds the clip registries and the service it needs, and may draw a chain
 * on a small board. Effects go round a pool of players, so tests give the players distinct volumes
 * to tell them apart in the record. The scene tests put the same parts into registered scenes and
 * follow the music from load to load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/SaveGame/SettingsData.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "Scripts/Utilities/_Sound/SoundRefsCommon.h"
#include "Scripts/Utilities/_Sound/SoundRefsInGame.h"
#include "Scripts/Utilities/_Sound/SoundRefsMenu.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/Scripts/Game/Grid/BoardText.h"
#include "tests/support/TestWorld.h"

namespace {

using MF::AudioNames;
using MF::SoundClip;
using MF::SoundClipList;
using MF::SoundController;
using Played = Engine::HeadlessAudioDevice::Played;

SoundClip Clip(const std::string& name) { return Engine::AudioClip::Create(name, 0.5f); }

// Numbers the names from 0, so a clip's name gives its place in the list: Clips("attack", 4) makes
// attack0 to attack3.
SoundClipList Clips(const std::string& prefix, int count) {
  SoundClipList list;
  for (int i = 0; i < count; ++i) list.push_back(Clip(prefix + std::to_string(i)));
  return list;
}

// The clip assets are the same objects in every scene that refers to them.
const MF::SoundRefsCommon::Clips& CommonClips() {
  static MF::SoundRefsCommon::Clips c;
  // AddEnergy doubles as the mark that the set has been filled. Later calls return the same clip
  // objects, so the MainMusic of one scene's registry is the very object held by the next.
  if (c.AddEnergy) return c;
  c.AddEnergy = Clip("AddEnergy");
  c.MainMusic = Clip("MainMusic");
  c.GameMusic = Clip("GameMusic");
  c.CollectAntidote = Clip("CollectAntidote");
  c.CollectBullet = Clip("CollectBullet");
  c.ButtonClicks = Clips("click", 2);
  return c;
}

// Builds a fresh set on each call, so a test can shorten or empty the lists of its own copy.
MF::SoundRefsInGame::Clips InGameClips() {
  MF::SoundRefsInGame::Clips c;
  c.GetHealth = Clip("GetHealth");
  c.Boss = Clip("Boss");
  c.Boost = Clip("Boost");
  c.SlimeSpread = Clip("SlimeSpread");
  c.SlimePop = Clip("SlimePop");
  c.StoneBreak = Clip("StoneBreak");
  c.IceBreak = Clip("IceBreak");
  c.Pop = Clip("Pop");
  c.Rocket = Clip("Rocket");
  c.Win = Clip("Win");
  c.Lose = Clip("Lose");
  c.BubblePop = Clip("BubblePop");
  c.GrassPop = Clip("GrassPop");
  // The order within a list matters, as names are tied to places. Attacks run yellow, purple,
  // blue, green, while the four boosts below run yellow, blue, green, purple.
  c.AttackSounds = Clips("attack", 4);
  // Places 0 to 4 belong to the colours and place 5 to a chain without a colour, such as one of
  // rockets.
  c.ItemSounds = Clips("item", 6);
  c.StarbarSounds = Clips("starbar", 3);
  c.PlayerDamageSounds = Clips("playerDamage", 2);
  c.PlayerDeathSounds = Clips("playerDeath", 2);
  c.PlayerAttackSounds = Clips("playerAttack", 2);
  c.ZombieDamageSounds = Clips("zombieDamage", 2);
  c.ZombieDeathSounds = Clips("zombieDeath", 2);
  c.ZombieAttackSounds = Clips("zombieAttack", 2);
  c.ZombieWalkSounds = Clips("zombieWalk", 2);
  c.BoostSounds = Clips("boost", 4);
  c.StarPanelSounds = Clips("starPanel", 3);
  return c;
}

MF::SoundRefsMenu::Clips MenuClips() {
  MF::SoundRefsMenu::Clips c;
  c.DailyReward = Clip("DailyReward");
  c.MenuSlideLeft = Clip("MenuSlideLeft");
  c.MenuSlideRight = Clip("MenuSlideRight");
  c.HeroUpgrade = Clip("HeroUpgrade");
  return c;
}

// A save game, the sound service with a pool of players and a music player, and the three clip
// registries, as the start scene and a game scene would hold them.
class SoundControllerTest : public ::testing::Test {
 protected:
  SoundControllerTest() {
    save = Engine::GameObject::Create("SaveGame")->AddComponent<MF::Save::SaveGame>();
    // The body runs after the member tw has been built, so the recorder is taken from this test's
    // world. The pointer is borrowed, not owned.
    rec = Engine::AudioSystem::Current().Recorder();
  }

  // The sound service with `players` pooled players; its first frame runs when startNow.
  SoundController* MakeService(int players = 3, bool startNow = true) {
    // The players and the music player are children of the service's object, so they go with it
    // when it outlives a scene. They are all assigned before the first frame, which gives them
    // their volumes from the saved levels.
    auto* go = Engine::GameObject::Create("Sound");
    auto* service = go->AddComponent<SoundController>();
    for (int i = 0; i < players; ++i) {
      auto* player = Engine::GameObject::Create("Player" + std::to_string(i), go->transform())
                         ->AddComponent<Engine::AudioSource>();
      service->SoundPlayers.emplace_back(player);
    }
    auto* music = Engine::GameObject::Create("Music", go->transform())->AddComponent<Engine::AudioSource>();
    music->loop = true;
    service->BGMusicPlayer = music;
    // Without this step the first frame runs at the caller's next step. Scene builders need that,
    // as does a test that looks at the service before any frame.
    if (startNow) tw.Step();
    return service;
  }
  // Gives each pooled player its own volume, so that a record tells which player played it.
  void MarkPlayers(SoundController& service) {
    for (size_t i = 0; i < service.SoundPlayers.size(); ++i)
      service.SoundPlayers[i]->SetVolume(0.1f * static_cast<float>(i + 1));
  }
  // Undoes MarkPlayers: player 2 has volume 0.3, and 0.3 * 10 + 0.5 cut to a whole number is 3,
  // less 1 gives 2. The added half keeps a product just under 3 from being cut to 2. The result
  // means nothing unless MarkPlayers ran before the sound.
  static int PlayerOf(const Played& p) { return static_cast<int>(p.volume * 10.0f + 0.5f) - 1; }

  // The flags leave out a registry, as a scene that does not hold it would; a sound from that
  // registry then has nowhere to find its clip.
  void MakeRegistries(bool common = true, bool inGame = true, bool menu = true) {
    if (common) Engine::GameObject::Create("Common")->AddComponent<MF::SoundRefsCommon>()->SetClips(CommonClips());
    if (inGame) Engine::GameObject::Create("InGame")->AddComponent<MF::SoundRefsInGame>()->SetClips(InGameClips());
    if (menu) Engine::GameObject::Create("Menu")->AddComponent<MF::SoundRefsMenu>()->SetClips(MenuClips());
  }
  // A game scene's chain drawer holding a chain of `count` pieces drawn on a one-row board:
  // simple pieces of the colour with sound index `type`, or rockets (which bring no colour) for 5.
  // The chain is drawn with the sound off, so that it leaves no sound or pitch of its own.
  void SetChain(int count, int type = 0) {
    // The factory, grid and references are made once per test and reused by later calls, while the
    // chain drawer is replaced each time.
    if (!grid) {
      auto* factory = Engine::GameObject::Create("BlockFactory")->AddComponent<MF::Factory::BlockFactory>();
      using MF::Factory::BlockMakeType;
      // The template runs later, when the board makes a piece, so the lambda below takes the
      // colour by value; the loop variable is gone by then.
      for (int colour = 1; colour <= 5; ++colour)
        factory->SetTemplate({BlockMakeType::Simple, MF::Factory::BlockMakeSubType(colour)},
                             Engine::Template("Simple", [colour](Engine::GameObject& r) {
                               r.AddComponent<MF::SimpleBlock>()->_type = static_cast<MF::Kinds::Simple>(colour);
                             }));
      factory->SetTemplate({BlockMakeType::Rocket, MF::Kinds::Rocket::Horizontal},
                           Engine::Template("Rocket", [](Engine::GameObject& r) {
                             r.AddComponent<MF::Rocket>()->_type = MF::Kinds::Rocket::Horizontal;
                           }));
      grid = Engine::GameObject::Create("Grid")->AddComponent<MF::Grid>();
      references = Engine::GameObject::Create("References")->AddComponent<MF::References>();
    }
    // A new drawer starts with an empty chain, so the count asked for is not added to the one
    // before. References must be given the new drawer, as it would otherwise still hold the
    // destroyed one.
    if (drawer) Engine::Object::Destroy(drawer->gameObject());
    drawer = Engine::GameObject::Create("DrawChain")->AddComponent<MF::DrawChain>();
    references->SetDrawChain(drawer);
    // The place in this array is the sound index, which is why the letters are not in alphabetical
    // order.
    const char* tokens[] = {"b", "a", "d", "c", "e", "f"};  // red, green, purple, blue, yellow; rockets
    std::string row;
    for (int i = 0; i < count; ++i) row += std::string(i ? " " : "") + tokens[type];
    // Three pieces of another colour after the chain keep the board playable, so that building it
    // recolours nothing.
    row += type == 4 ? " b b b" : " e e e";
    // For count 2 and type 0 the row is "b b e e e". Type 4 is itself "e", so its tail switches to
    // "b" and the row is "e e b b b".
    grid->Initialize(MF::Test::ParseBoard({row}));
    // The level is put back afterwards, because tests set their own level and go on to play sounds
    // with it.
    const float level = save->SettingsData().SoundLevel;
    save->SettingsData().SoundLevel = 0;
    // The chain pieces fill columns 0 to count - 1 of row 0, so going left to right visits
    // neighbours in turn and adds one piece at a time.
    for (int c = 0; c < count; ++c) drawer->PointToBlock(grid->GetSlot(c, 0)->Block());
    save->SettingsData().SoundLevel = level;
    // A shorter chain would mean that a piece was refused, and the pitch or clip checks that
    // follow would then measure the wrong length.
    ASSERT_EQ(drawer->GetChainCount(), count);
  }
  // A critical-damage configuration whose second threshold is t2.
  void SetThreshold2(int t2) {
    // The other values of the configuration keep their defaults.
    auto critical = std::make_shared<MF::Configuration::CriticalDamageConfiguration>();
    critical->CriticalDamageInfo.CriticalDamageTreshold2 = t2;
    MF::Configuration::ConfigurationSet set;
    set.CriticalDamage = critical;
    Engine::GameObject::Create("Configs")->AddComponent<MF::Configs>()->SetConfigurations(set);
  }
  MF::Save::SettingsData& settings() { return save->SettingsData(); }
  const std::vector<Played>& played() { return rec->History(); }

  MF::Test::TestWorld tw;
  MF::Save::SaveGame* save = nullptr;
  MF::Grid* grid = nullptr;
  MF::References* references = nullptr;
  MF::DrawChain* drawer = nullptr;
  Engine::HeadlessAudioDevice* rec = nullptr;
};

TEST_F(SoundControllerTest, FirstEffectUsesPlayerOneAndThePoolWrapsOnEveryRequest) {
  MakeRegistries();
  SoundController* service = MakeService(3);
  MarkPlayers(*service);
  for (int i = 0; i < 7; ++i) service->Play(AudioNames::Pop);
  ASSERT_EQ(played().size(), 7u);
  std::vector<int> order;
  for (const auto& p : played()) order.push_back(PlayerOf(p));
  // The index moves on before a player is used, so the first request goes to player 1, the third
  // wraps to player 0, and the seventh is back at 1.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
  for (const auto& p : played()) EXPECT_TRUE(p.oneShot);
}

TEST_F(SoundControllerTest, TheFreePlayGoesThroughTheServiceAndIsSilentWithoutOne) {
  MakeRegistries();
  PlaySound(AudioNames::Pop);  // no service yet: nothing, and no crash
  EXPECT_TRUE(played().empty());
  SoundController* service = MakeService(3);
  MarkPlayers(*service);
  PlaySound(AudioNames::Pop);
  ASSERT_EQ(played().size(), 1u);
  // Player 1 is the first one used by a fresh service, so the request made before the service
  // existed has left no mark on the pool.
  EXPECT_EQ(PlayerOf(played()[0]), 1);
}

TEST_F(SoundControllerTest, APoolOfOneAlwaysUsesItsOnlyPlayer) {
  MakeRegistries();
  SoundController* service = MakeService(1);
  // With one player the advanced index wraps to 0 at once, so the rule that starts at player 1
  // must not step outside the pool.
  for (int i = 0; i < 3; ++i) service->Play(AudioNames::Win);
  EXPECT_EQ(played().size(), 3u);
}

TEST_F(SoundControllerTest, SilentLevelStillAdvancesThePoolAndVolumeFollowsTheLevelAtStart) {
  MakeRegistries();
  // Just above the limit of 0.01, at which sound counts as off. It is set before the service is
  // made because the first frame turns it into the players' volume: 0.011 * 0.6 = 0.0066.
  settings().SoundLevel = 0.011f;
  SoundController* service = MakeService(3);
  service->Play(AudioNames::Pop);
  ASSERT_EQ(played().size(), 1u);
  EXPECT_NEAR(played()[0].volume, 0.0066f, 1e-6f);

  MarkPlayers(*service);
  // The limit itself is already silent.
  settings().SoundLevel = 0.01f;
  service->Play(AudioNames::Pop);  // player 2, skipped
  service->Play(AudioNames::Pop);  // player 0, skipped
  EXPECT_EQ(played().size(), 1u);
  // Raising the saved level ends the silence but does not touch the players' volumes, so the mark
  // of 0.2 is still there for PlayerOf to read. Had the two skipped requests not moved the index,
  // player 2 would have answered.
  settings().SoundLevel = 0.5f;
  service->Play(AudioNames::Pop);
  ASSERT_EQ(played().size(), 2u);
  EXPECT_EQ(PlayerOf(played()[1]), 1);
}

TEST_F(SoundControllerTest, InactiveOrDisabledPlayerSkipsTheSound) {
  MakeRegistries();
  SoundController* service = MakeService(3);
  // These are the players that the first two requests reach, one with its object inactive and one
  // with just the component disabled. The third request wraps to player 0, which still works.
  service->SoundPlayers[1]->gameObject()->SetActive(false);
  service->SoundPlayers[2]->SetEnabled(false);
  service->Play(AudioNames::Pop);
  service->Play(AudioNames::Pop);
  EXPECT_TRUE(played().empty());
  service->Play(AudioNames::Pop);
  EXPECT_EQ(played().size(), 1u);
  // The skip must happen before the player is asked to play, so no complaint about it may show up
  // in the log.
  EXPECT_FALSE(tw.logs().Contains("Can not play"));
}

TEST_F(SoundControllerTest, EachNameReachesItsClip) {
  MakeRegistries();
  // A single player takes all the requests, so a pitch left over from one sound would show up in
  // the next.
  SoundController* service = MakeService(1);
  // Besides single clips this pins the places in the lists, for example PurpleAttack at 1 but
  // PurpleBoost at 3.
  const std::vector<std::pair<AudioNames, std::string>> cases = {
      {AudioNames::DailyReward, "DailyReward"},
      {AudioNames::MenuSlideLeft, "MenuSlideLeft"},
      {AudioNames::MenuSlideRight, "MenuSlideRight"},
      {AudioNames::GetHealth, "GetHealth"},
      {AudioNames::Boss, "Boss"},
      {AudioNames::HeroUpgrade, "HeroUpgrade"},
      {AudioNames::Boost, "Boost"},
      {AudioNames::StoneBreak, "StoneBreak"},
      {AudioNames::IceBreak, "IceBreak"},
      {AudioNames::Pop, "Pop"},
      {AudioNames::AddEnergy, "AddEnergy"},
      {AudioNames::SlimeSpread, "SlimeSpread"},
      {AudioNames::SlimePop, "SlimePop"},
      {AudioNames::YellowAttack, "attack0"},
      {AudioNames::PurpleAttack, "attack1"},
      {AudioNames::BlueAttack, "attack2"},
      {AudioNames::GreenAttack, "attack3"},
      {AudioNames::OneStar, "starbar0"},
      {AudioNames::TwoStar, "starbar1"},
      {AudioNames::ThreeStar, "starbar2"},
      {AudioNames::Rocket, "Rocket"},
      {AudioNames::CollectBullet, "CollectBullet"},
      {AudioNames::CollectAntidote, "CollectAntidote"},
      {AudioNames::Win, "Win"},
      {AudioNames::Lose, "Lose"},
      {AudioNames::YellowBoost, "boost0"},
      {AudioNames::BlueBoost, "boost1"},
      {AudioNames::GreenBoost, "boost2"},
      {AudioNames::PurpleBoost, "boost3"},
      {AudioNames::BubblePop, "BubblePop"},
      {AudioNames::GrassPop, "GrassPop"},
  };
  for (const auto& [name, clip] : cases) {
    // Leaves the record with just this name's sound, so a name that plays nothing or plays twice
    // fails the size check.
    rec->Clear();
    service->Play(name);
    ASSERT_EQ(played().size(), 1u) << MF::ToString(name);
    EXPECT_EQ(played()[0].clip, clip) << MF::ToString(name);
    EXPECT_FLOAT_EQ(played()[0].pitch, 1.0f) << MF::ToString(name);
  }
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Error), 0u);
}

TEST_F(SoundControllerTest, RandomListsPickAnEntryByTheRandomSource) {
  MakeRegistries();
  SoundController* service = MakeService(1);
  const std::vector<std::tuple<AudioNames, int, std::string>> cases = {
      {AudioNames::ButtonClick, 1, "click1"},         {AudioNames::ButtonClick, 0, "click0"},
      {AudioNames::PlayerDamage, 1, "playerDamage1"}, {AudioNames::PlayerDeath, 0, "playerDeath0"},
      {AudioNames::PlayerAttack, 1, "playerAttack1"}, {AudioNames::ZombieDamage, 1, "zombieDamage1"},
      {AudioNames::ZombieDeath, 1, "zombieDeath1"},   {AudioNames::ZombieAttack, 0, "zombieAttack0"},
      {AudioNames::ZombieWalk, 1, "zombieWalk1"},
  };
  for (const auto& [name, pick, clip] : cases) {
    rec->Clear();
    // Queues the next random whole number, so it has to come before Play. It is used as the place
    // in the list: 1 gives click1.
    tw.random().PushInt(pick);
    service->Play(name);
    ASSERT_EQ(played().size(), 1u) << MF::ToString(name);
    EXPECT_EQ(played()[0].clip, clip) << MF::ToString(name);
  }
}

TEST_F(SoundControllerTest, ChainPitchRisesPerBlockAndStopsAtTheSecondThreshold) {
  MakeRegistries();
  // Sets the chain length from which the pitch stops rising.
  SetThreshold2(6);
  SoundController* service = MakeService(1);
  // The recorder keeps each voice's latest pitch, and a player's pitch reaches every sound it
  // still plays, so each pitch is read right after its request.
  auto playChain = [&](int n) {
    // Sets up a new chain of n pieces for each reading, while the service and its kept offset
    // carry over from one reading to the next.
    SetChain(n);
    service->Play(AudioNames::Chain);
    return played().back().pitch;
  };
  // No chain sound below the threshold yet in this run: the kept offset is still 1.
  EXPECT_NEAR(playChain(7), 1.6f, 1e-5f);
  // The pitch is 0.6 plus an offset: 0 for one piece, else 0.01 per piece while the chain is
  // shorter than 6, so 4 pieces give 0.64. From 6 on the last offset is reused. That makes the
  // order of the rows matter: 6 after 5 gives 0.65, but 6 after 4 gives 0.64.
  const std::vector<std::pair<int, float>> chain = {{1, 0.6f},  {2, 0.62f}, {3, 0.63f}, {4, 0.64f}, {5, 0.65f},
                                                    {6, 0.65f}, {9, 0.65f}, {4, 0.64f}, {6, 0.64f}};
  for (const auto& [n, pitch] : chain) EXPECT_NEAR(playChain(n), pitch, 1e-5f) << "n = " << n;

  // Any other sound on the same player plays at pitch 1 again.
  service->Play(AudioNames::Pop);
  EXPECT_FLOAT_EQ(played().back().pitch, 1.0f);
}

TEST_F(SoundControllerTest, ChainSoundFollowsTheChainColour) {
  MakeRegistries();
  SoundController* service = MakeService(1);
  for (int type = 0; type <= 5; ++type) {
    // Types 0 to 4 are colours and 5 is a chain of rockets, so item5 has to answer for a chain
    // that brings no colour.
    SetChain(2, type);
    service->Play(AudioNames::Chain);
    EXPECT_EQ(played().back().clip, "item" + std::to_string(type));
  }
}

TEST_F(SoundControllerTest, FailuresAreLoggedAndSilentAndTheIndexStaysAdvanced) {
  // A first launch that goes straight to the game scene: no menu registry.
  MakeRegistries(true, true, false);
  SoundController* service = MakeService(3);
  MarkPlayers(*service);
  // Takes player 1 before it fails, and the chain request further down takes player 2.
  service->Play(AudioNames::DailyReward);
  EXPECT_TRUE(played().empty());
  // The error has to name the registry that is absent, so the log tells what the scene lacked.
  EXPECT_TRUE(tw.logs().Contains("SoundRefsMenu", Engine::LogType::Error));

  // Without a chain drawer in the scene.
  tw.logs().Clear();
  service->Play(AudioNames::Chain);
  EXPECT_TRUE(tw.logs().Contains("DrawChain", Engine::LogType::Error));

  service->Play(AudioNames::Pop);
  ASSERT_EQ(played().size(), 1u);
  // Player 0 answers just because both failed requests moved the index; without that the first
  // sound heard would come from player 1.
  EXPECT_EQ(PlayerOf(played()[0]), 0);
}

TEST_F(SoundControllerTest, AFailureIsReportedToTheCrashReporterByNameAndValue) {
  // Its destructor resets the platform services however the test ends, also when an ASSERT returns
  // early, so later tests do not find the fakes installed.
  struct ResetServices {
    ~ResetServices() { Platform::Services::Reset(); }
  } reset;
  Platform::FakeServices fakes;
  fakes.Install();
  auto* firebase = Engine::GameObject::Create("Firebase")->AddComponent<MF::FirebaseController>();
  MakeRegistries(true, true, false);
  SoundController* service = MakeService(1);
  // The failure comes before Firebase is initialised. The report is looked for after the
  // dependency check has been answered and a frame has run, so it has to be held until then and
  // not dropped.
  service->Play(AudioNames::DailyReward);
  firebase->InitializeFirebase();
  fakes.analytics->AnswerDependencyCheck(Platform::DependencyStatus::Available);
  tw.Step();

  const std::vector<std::string> crumbs = fakes.crashReports->Breadcrumbs();
  auto at = std::find(crumbs.begin(), crumbs.end(), "Play | SoundController");
  ASSERT_NE(at, crumbs.end());
  // Guards the read of the following entry, which must be the argument that belongs to this method
  // name.
  ASSERT_NE(at + 1, crumbs.end());
  // The character after the colon is a no-break space, so the same text with a plain space does
  // not match.
  EXPECT_EQ(*(at + 1), "audioName:\u00A0DailyReward");
  const auto reports = fakes.crashReports->Reports();
  EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [](const Platform::NonFatalReport& r) {
    return r.message.find("SoundRefsMenu") != std::string::npos;
  }));
}

TEST_F(SoundControllerTest, EmptyListsAndShortListsAreFailuresNotCrashes) {
  MF::SoundRefsInGame::Clips short_ = InGameClips();
  // Three ways to ask for a clip that is not there: a random pick from an empty list, GreenAttack
  // at place 3 of a list of 2, and a rocket chain at place 5 of a list of 5.
  short_.PlayerDamageSounds.clear();
  short_.AttackSounds.resize(2);
  short_.ItemSounds.resize(5);
  Engine::GameObject::Create("InGame")->AddComponent<MF::SoundRefsInGame>()->SetClips(short_);
  SoundController* service = MakeService(1);
  // The rocket chain has to be in place before the loop, where AudioNames::Chain reads its sound
  // index.
  SetChain(2, 5);
  for (AudioNames name : {AudioNames::PlayerDamage, AudioNames::GreenAttack, AudioNames::Chain}) {
    tw.logs().Clear();
    service->Play(name);
    // Exactly one error per request, counted from the clear above: the failure is neither
    // swallowed nor logged twice.
    EXPECT_EQ(tw.logs().Count(Engine::LogType::Error), 1u) << MF::ToString(name);
  }
  EXPECT_TRUE(played().empty());
  // Place 0 still exists in the shortened list, so the failures before it must not have stopped
  // the service.
  service->Play(AudioNames::YellowAttack);
  EXPECT_EQ(played().size(), 1u);
}

TEST_F(SoundControllerTest, ValuesOutsideTheEnumerationPlayNothingQuietly) {
  MakeRegistries();
  SoundController* service = MakeService(1);
  // Both sides of the enumeration are tried. Such a value is not a failure, so in contrast to an
  // absent registry it logs no error.
  service->Play(static_cast<AudioNames>(40));
  service->Play(static_cast<AudioNames>(-1));
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Error), 0u);
  // A value without a name is written as its number.
  EXPECT_EQ(MF::ToString(static_cast<AudioNames>(40)), "40");
  EXPECT_EQ(MF::ToString(AudioNames::GrassPop), "GrassPop");
}

TEST_F(SoundControllerTest, AMissingClipFileWarnsAndStaysSilent) {
  // A copy, not a reference: CommonClips returns the set shared by the other tests, and clearing
  // its AddEnergy would also make the next call fill it with new clips.
  MF::SoundRefsCommon::Clips common = CommonClips();
  common.AddEnergy = nullptr;  // what a clip that failed to load leaves behind
  Engine::GameObject::Create("Common")->AddComponent<MF::SoundRefsCommon>()->SetClips(common);
  SoundController* service = MakeService(1);
  tw.logs().Clear();
  service->Play(AudioNames::AddEnergy);
  EXPECT_TRUE(played().empty());
  // An empty entry in a registry that exists counts as a warning, whereas an absent registry or a
  // place beyond the list counts as an error.
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Warning), 1u);
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Error), 0u);
  // Loading a clip that is not shipped warns and leaves the entry empty.
  EXPECT_FALSE(MF::SoundClipLoader::Get("no-such-clip"));
  EXPECT_TRUE(tw.logs().Contains("no-such-clip", Engine::LogType::Warning));
}

TEST_F(SoundControllerTest, StarPanelSoundKeepsThePlayersPitchAndABadStarIsOnlyLogged) {
  MakeRegistries();
  SoundController* service = MakeService(1);
  // A chain of one piece sets the player's pitch to 0.6, a value that the star sound can be seen
  // to inherit.
  SetChain(1);
  service->Play(AudioNames::Chain);
  service->PlayStarPanelSound(2);
  ASSERT_EQ(played().size(), 2u);
  EXPECT_EQ(played()[1].clip, "starPanel2");
  EXPECT_NEAR(played()[1].pitch, 0.6f, 1e-6f);
  // The argument is a place in a list of three, so 2 is the last that plays and 3 is logged as an
  // error.
  service->PlayStarPanelSound(3);
  EXPECT_EQ(played().size(), 2u);
  EXPECT_TRUE(tw.logs().Contains("PlayStarPanelSound", Engine::LogType::Error));
}

TEST_F(SoundControllerTest, VolumesAreSixTenthsOfTheLevels) {
  MakeRegistries();
  // Both levels are set before the service is made, as its first frame reads them: 1.0 gives 0.6
  // for the effects and 0.5 gives 0.3 for the music.
  settings().SoundLevel = 1.0f;
  settings().MusicLevel = 0.5f;
  SoundController* service = MakeService(2);
  for (const auto& p : service->SoundPlayers) EXPECT_FLOAT_EQ(p->volume(), 0.6f);
  EXPECT_FLOAT_EQ(service->BGMusicPlayer->volume(), 0.3f);
  service->SetVolume(0.5f);
  service->SetMusicVolume(0);
  for (const auto& p : service->SoundPlayers) EXPECT_FLOAT_EQ(p->volume(), 0.3f);
  EXPECT_FLOAT_EQ(service->BGMusicPlayer->volume(), 0.0f);
  // Neither the start of the service nor a change of volume may request a sound.
  EXPECT_TRUE(played().empty());
}

TEST_F(SoundControllerTest, ALaterCopyRemovesItself) {
  SoundController* first = MakeService(1);
  // No frame runs after this, so the second service must have removed itself while it was being
  // created, and Instance() must still give the first.
  SoundController* second = MakeService(1, false);
  EXPECT_EQ(SoundController::Instance(), first);
  EXPECT_TRUE(second->IsDestroyed());
}

// Scenes as the game registers them: each holds its registries; the start scene also the service.
class SoundSceneTest : public SoundControllerTest {
 protected:
  // Registers a builder for each scene, which captures the fixture and fills the scene with fresh
  // registries when it is loaded.
  SoundSceneTest() {
    Engine::SceneManager::RegisterScene(0, "0_Start", [this] {
      MakeRegistries(true, false, false);
      // Must not step the world here: the builder runs as part of a load, and Load supplies the
      // frames afterwards.
      MakeService(2, false);
    });
    Engine::SceneManager::RegisterScene(1, "1_Menu", [this] { MakeRegistries(true, false, true); });
    Engine::SceneManager::RegisterScene(2, "2_Game", [this] { MakeRegistries(true, true, false); });
    Engine::SceneManager::RegisterScene(3, "Transition", [this] { MakeRegistries(true, false, false); });
  }
  // The frames after the load let the new objects run and the service react to the scene before a
  // test reads the record.
  void Load(int index) {
    Engine::SceneManager::LoadScene(index);
    tw.Step(2);
  }
  // The music requests so far, by clip name.
  std::vector<std::string> Music() {
    // Music is played as the player's own clip and effects as one-shots, so the flag is enough to
    // separate them.
    std::vector<std::string> out;
    for (const auto& p : played())
      if (!p.oneShot) out.push_back(p.clip);
    return out;
  }
};

TEST_F(SoundSceneTest, MusicFollowsTheSceneAndMenuMusicIsNotRestarted) {
  Load(0);
  SoundController* service = SoundController::Instance();
  ASSERT_TRUE(service);
  EXPECT_EQ(Music(), (std::vector<std::string>{"MainMusic"}));
  EXPECT_TRUE(played().back().loop);
  Load(3);  // the transition scene leaves the music alone
  Load(1);  // menu music already set: not restarted
  EXPECT_EQ(Music(), (std::vector<std::string>{"MainMusic"}));
  Load(2);
  Load(2);  // the game music restarts on every load of the game scene
  EXPECT_EQ(Music(), (std::vector<std::string>{"MainMusic", "GameMusic", "GameMusic"}));
  Load(1);
  // Going from the game back to the menu does start MainMusic again, because another clip was set
  // in between.
  EXPECT_EQ(Music(), (std::vector<std::string>{"MainMusic", "GameMusic", "GameMusic", "MainMusic"}));
  Load(0);  // the start scene's new copy of the service removes itself
  EXPECT_EQ(SoundController::Instance(), service);
  EXPECT_EQ(Music().size(), 4u);
  // The pool survived the loads with the service.
  service->Play(AudioNames::AddEnergy);
  EXPECT_EQ(played().back().clip, "AddEnergy");
}

TEST_F(SoundSceneTest, MusicOffSkipsMusicAndRaisingTheLevelWaitsForTheNextLoad) {
  // The music uses the same limit as the effects: 0.01 counts as off.
  settings().MusicLevel = 0.01f;
  Load(0);
  Load(2);
  EXPECT_TRUE(Music().empty());
  settings().MusicLevel = 0.8f;
  // Sets the volume of the music player, but no clip was started while the music was off, so five
  // more frames stay silent.
  SoundController::Instance()->SetMusicVolume(0.8f);
  tw.Step(5);
  EXPECT_TRUE(Music().empty());
  Load(2);
  EXPECT_EQ(Music(), (std::vector<std::string>{"GameMusic"}));
  // The load starts the music at 0.8 * 0.6 = 0.48.
  EXPECT_NEAR(played().back().volume, 0.48f, 1e-6f);
}

TEST_F(SoundSceneTest, DisabledServiceStopsFollowingScenes) {
  Load(0);
  // Disabled after the first load, so the MainMusic request is already in the record and the
  // missing GameMusic shows that the next load was ignored.
  SoundController::Instance()->SetEnabled(false);
  Load(2);
  EXPECT_EQ(Music(), (std::vector<std::string>{"MainMusic"}));
}

}  // namespace
