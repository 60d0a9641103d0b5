// The end of a level: the won level's bonus and skip, the continue offer with its price, the
// continue taken or declined, the end screen's stars, rewards and star record.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/SceneConfiguration.h"
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/UI/EndOfLevel.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/Game/UI/StarEffect.h"
#include "Scripts/Menus/SceneLoading/SceneInfo.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/RectTransform.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"
#include "tests/Scripts/Game/UI/HudFixture.h"
#include "tests/support/SavedOnDisk.h"

namespace {

using namespace MF;
using MF::Test::KillGoal;
using MF::Test::LevelFlowFixture;
using MF::Test::MakeLevel;
using MF::Test::PopGoal;
using MF::Test::SavedOnDisk;
using Strings = std::vector<std::string>;

// Makes an object that has a RectTransform from its creation, as UI parts need. Without a parent
// it becomes a root object of the world.
Engine::GameObject* Ui(const std::string& name, Engine::Transform* parent = nullptr) {
  return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
}

// A popup of plain objects with three buttons and its labels.
PopUp* MakePopUp(const std::string& name) {
  auto* root = Ui(name);
  auto* popUp = root->AddComponent<PopUp>();
  popUp->_type = PopUp::PopUpType::GameEnd;
  popUp->_title = Ui("Title", root->transform())->AddComponent<Engine::Text>();
  popUp->_explanation = Ui("Explanation", root->transform())->AddComponent<Engine::Text>();
  popUp->_playOnText = Ui("PlayOn", root->transform())->AddComponent<Engine::Text>();
  // The index matters to the tests: on the offer, button 0 takes the continue and button 1
  // declines it; on the lost popup, button 0 replays the level.
  for (int i = 0; i < 3; ++i)
    popUp->_buttons.emplace_back(Ui("Button" + std::to_string(i), root->transform())->AddComponent<Engine::Button>());
  // Starts hidden, so an active root later means that the code under test opened the popup.
  root->SetActive(false);
  return popUp;
}

// Looks the expected wording up by key in the same table the game uses, so the checks compare keys
// and don't depend on the wording of a language.
std::string Text(const std::string& key) {
  return Localization::LocalizationManager::GetLocalizedText(key, Localization::LocalizationManager::TextType::NORMAL);
}

// The level-flow world with the end of a level wired as the game scene wires it: a bare HUD
// that hands the level's end over, the banner, the skip button, the star and the three popups.
struct EndOfLevelWorld {
  // The fixture's level must already be started: the constructor wires its HUD into the fixture's
  // registry and then runs a frame of the fixture's world.
  explicit EndOfLevelWorld(LevelFlowFixture& fixture) : f(fixture) {
    auto* root = Ui("EndOfLevel");
    end = root->AddComponent<UI::EndOfLevel>();
    end->_levelCompleteObject = Ui("Banner", root->transform());
    end->_levelCompleteBgObject = Ui("BannerBg", root->transform());
    end->_skipObject = Ui("Skip", root->transform());
    // All three start switched off, so a test that finds one active knows the win turned it on.
    for (auto* o : {end->_levelCompleteObject.get(), end->_levelCompleteBgObject.get(), end->_skipObject.get()})
      o->SetActive(false);
    auto counter = Ui("Moves", root->transform());
    // Away from the origin, so that a star still waiting at the counter can be told by its
    // position from one that flew to a block.
    counter->transform()->SetPosition({-9, 9, 0});
    end->_remainingMovesTransform = counter->transform();
    end->_starEffectParent = root->transform();
    // Each star is built from this recipe. "Fly" loops without end, while "Star" lasts 0.3 s and
    // calls DestroyObject on its last moment, so a star that has landed removes itself and one
    // that never lands stays among the parent's children.
    end->_starEffectTemplate = Engine::Template("Star", [](Engine::GameObject& star) {
      auto* effect = star.AddComponent<UI::StarEffect>();
      auto* animator = star.AddComponent<Engine::Animator>();
      animator->SetController(Engine::AnimatorController::Parse(
          R"({"states": [{"name": "Fly", "loop": true},
                         {"name": "Star", "length": 0.3, "events": [{"time": 0.3, "function": "DestroyObject"}]}]})",
          "Star"));
      effect->_popAnim = animator;
    });
    offer = MakePopUp("Offer");
    // Replaces the GameEnd type that MakePopUp gives to each popup.
    offer->_type = PopUp::PopUpType::OutOfMoves;
    won = MakePopUp("Won");
    lost = MakePopUp("Lost");
    end->_outOfMovesPopUp = offer;
    end->_gameWonPopUp = won;
    end->_gameLostPopUp = lost;
    hud = Test::MakeBareHud(*f.references);
    // Must come before the step below: MakeBareHud returns a HUD whose first frame has not run,
    // and that frame should find the level's end already wired.
    hud->_endOfLevel = end;
    f.tw.Step();
  }

  // Wins the level in the middle of its first battle, with the given moves left.
  void Win(int movesLeft) {
    // The moves are set only after the chain and the battle's start, so nothing those two steps
    // spend can change the number the test asked for. The kill comes last because it is what wins
    // the level.
    f.ChainAccepted();
    f.BattleBegins();
    f.Level()->RemainingMoves = movesLeft;
    f.KillZombie(Factory::ZombieType::Z2);
    // A failed ASSERT here leaves only this helper; the calling test runs on, so its later
    // failures may be mere consequences of this one.
    ASSERT_EQ(f.levelEnds.back(), "won");
  }

  // Loses the level by using up its moves.
  void LoseOutOfMoves() {
    while (f.Level()->RemainingMoves > 0) f.PlayMove();
    // Playing on until no move is left works for a fresh level and equally after a continue has
    // added moves.
    ASSERT_EQ(f.levelEnds.back(), "lost out_of_moves");
  }

  // Counts the recorded service calls that contain the given text. A call counts once however
  // often the text occurs in it, and a shortened pattern such as the event name alone matches the
  // event with any parameters.
  int Count(const std::string& part) const {
    const Strings texts = f.fakes.history->Texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [&](const std::string& t) { return t.find(part) != std::string::npos; }));
  }

  // Counts the rockets still waiting to fire. A missing slot is skipped, and a slot without a
  // block fails the cast, since a dynamic_cast of null gives null.
  int Rockets() const {
    int n = 0;
    for (const auto& column : f.grid->Slots())
      for (const auto& slot : column)
        if (slot && dynamic_cast<Rocket*>(slot->Block()) && !slot->Block()->HasPopped()) ++n;
    return n;
  }

  // Reads the popup's own switch, which is enough because MakePopUp creates each popup without a
  // parent.
  bool Shown(PopUp* popUp) const { return popUp->gameObject()->activeSelf(); }

  // Held by reference: tests declare the fixture before this struct, so it is destroyed after it.
  LevelFlowFixture& f;
  UI::EndOfLevel* end = nullptr;
  PopUp *offer = nullptr, *won = nullptr, *lost = nullptr;
  HudManager* hud = nullptr;
};

// Walks the timeline with no moves to pay out: 1.55 s, 2.05 s, 2.95 s and 3.05 s after the win.
// The last two samples bracket the three seconds, so a popup that opens early or late fails.
TEST(EndOfLevel, AWinWithNoMovesLeftShowsTheBannerFiresTheRocketsAndOpensTheWonPopUpAfterThreeSeconds) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(8, 5, {"f b b", "b b ia"}, {KillGoal(0)}));
  EndOfLevelWorld w(f);
  w.Win(0);
  EXPECT_TRUE(w.end->_skipObject->activeSelf());
  EXPECT_TRUE(w.end->_levelCompleteObject->activeSelf());
  EXPECT_TRUE(w.end->_levelCompleteBgObject->activeSelf());
  f.tw.StepSeconds(1.55);
  EXPECT_FALSE(w.end->_levelCompleteObject->activeSelf());
  // Looked up before the specials go, because the pointer is needed afterwards to ask whether the
  // magnet was spared.
  Block* magnet = nullptr;
  for (const auto& column : f.grid->Slots())
    for (const auto& slot : column)
      if (slot && dynamic_cast<Magnet*>(slot->Block())) magnet = slot->Block();
  ASSERT_TRUE(magnet);
  // The board's own rocket is still there when the banner goes, which shows that hiding the banner
  // and firing the rockets are separate steps.
  EXPECT_EQ(w.Rockets(), 1);
  f.tw.StepSeconds(0.5);  // 2.05 s: the specials go
  EXPECT_EQ(w.Rockets(), 0);
  EXPECT_FALSE(magnet->HasPopped()) << "only rockets fire at the end";
  EXPECT_FALSE(w.Shown(w.won));
  f.tw.StepSeconds(0.9);  // 2.95 s
  EXPECT_FALSE(w.Shown(w.won));
  f.tw.StepSeconds(0.1);
  EXPECT_TRUE(w.Shown(w.won));
  EXPECT_FALSE(w.end->_skipObject->activeSelf());
  // The reason is "none" for a win; a lost level gives its cause there.
  EXPECT_EQ(w.Count(R"(LogEvent "level_end" id="8" status="won" reason="none")"), 1);
}

TEST(EndOfLevel, MoreMovesThanSimpleBlocksLeavesTheExtraStarsAtTheCounterButEachMoveScores) {
  LevelFlowFixture f;
  // The board has two simple blocks for four moves, so two stars have no block to turn into a
  // rocket.
  f.StartLevel(MakeLevel(8, 9, {"b b 0"}, {KillGoal(0)}));
  EndOfLevelWorld w(f);
  w.Win(4);
  const int score = f.Level()->Score;
  // Adds up to 2.6 s: 1.5 s before the first star, four launches 0.2 s apart and 0.3 s for the
  // last one to land.
  f.tw.StepSeconds(1.5 + 4 * 0.2 + 0.3);  // every star launched and landed, the rockets not fired yet
  EXPECT_EQ(f.Level()->RemainingMoves, 0);
  EXPECT_EQ(w.Rockets(), 2);
  int atCounter = 0;
  // Stars that reached a block have destroyed themselves by now, so those left at the counter's
  // exact position are the ones without a target: 4 moves - 2 blocks = 2.
  for (Engine::Transform* child : w.end->transform()->children())
    if (child->GetComponent<UI::StarEffect>() && child->position() == w.end->_remainingMovesTransform->position())
      ++atCounter;
  EXPECT_EQ(atCounter, 2);
  // A lower bound, as other things may score in the same time. All four moves earn the move bonus,
  // but only the two stars that arrive earn the arrival score.
  EXPECT_GE(f.Level()->Score - score, 4 * UI::EndOfLevel::MoveBonusScore + 2 * UI::EndOfLevel::StarArrivalScore);
}

TEST(EndOfLevel, SkipPaysTheMovesLeftAtOnceAndOpensTheWonPopUp) {
  // Both rows skip with six moves left: 1320 / 6 = 220 points a move on level 4, and 660 / 6 = 110
  // on level 5, so the rate halves between these two levels.
  for (auto [levelID, bonus] : {std::pair{4, 1320}, std::pair{5, 660}}) {
    SCOPED_TRACE(levelID);
    LevelFlowFixture f;
    f.StartLevel(MakeLevel(levelID, 9, {"b b b", "c c c"}, {KillGoal(0)}));
    EndOfLevelWorld w(f);
    w.Win(6);
    // Still within the banner's time, before the first star would start, so the whole bonus is
    // left for the skip to pay.
    f.tw.StepSeconds(0.5);
    f.arena->KillAllZombies();  // their rewards would blur the bonus
    const int score = f.Level()->Score;
    w.end->SkipClicked();
    EXPECT_EQ(f.Level()->Score - score, bonus);
    EXPECT_EQ(f.Level()->RemainingMoves, 0);
    EXPECT_TRUE(w.Shown(w.won));
    EXPECT_FALSE(w.end->_skipObject->activeSelf());
    EXPECT_FALSE(w.end->_levelCompleteObject->activeSelf());
    // Runs well past the three seconds at which the bonus would have ended by itself. A sequence
    // that the skip failed to stop would show up as new rockets or a second level_end.
    f.tw.StepSeconds(4);
    EXPECT_EQ(w.Rockets(), 0) << "the stopped bonus launches no star";
    EXPECT_EQ(w.Count(R"(LogEvent "level_end")"), 1);
  }
}

TEST(EndOfLevel, AFirstLossWithoutAntidotesOpensTheLostPopUpAtOnceWithItsReason) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(12, 1, {"b b b"}, {PopGoal(Kinds::Simple::Green, 1)}));
  EndOfLevelWorld w(f);
  // With nothing to pay with, the loss goes past the offer. The amount is set explicitly so the
  // result does not hang on what a new save holds.
  f.save->PlayerData().Antidotes = InfNumber(0.0);
  w.LoseOutOfMoves();
  EXPECT_FALSE(w.Shown(w.offer));
  EXPECT_TRUE(w.Shown(w.lost));
  EXPECT_EQ(w.Count(R"(LogEvent "level_end" id="12" status="lost" reason="out_of_moves" stars="0")"), 1);
  EXPECT_EQ(w.Count(R"(NewDesignEvent "LoseReason:Level_12:out_of_moves")"), 1);
}

TEST(EndOfLevel, TheOfferIsFreeForPlayersWhoKeepTryingOnTheEarlyLevelsAndCostsOneThenTwo) {
  // One offer: the level, how many continues were already taken on it, and the text key its button
  // should show. The key also gives the price that is checked at the end.
  struct Case {
    int levelID;
    int continues;
    std::string key;
  };
  // The rows sit at the edges of the free range. Level 9 is free after one continue, level 15 only
  // after two, level 19 still is after two, while level 20 never is: it asks 1 first and 2 from
  // then on.
  for (const Case& c :
       {Case{9, 1, "playOnFree"}, Case{15, 1, "playOn2"}, Case{15, 2, "playOnFree"}, Case{19, 2, "playOnFree"},
        Case{20, 0, "playOn1"}, Case{20, 1, "playOn2"}, Case{20, 2, "playOn2"}}) {
    SCOPED_TRACE(std::to_string(c.levelID) + " after " + std::to_string(c.continues));
    LevelFlowFixture f;
    f.StartLevel(MakeLevel(c.levelID, 1, {"b b b"}, {PopGoal(Kinds::Simple::Green, 1)}));
    EndOfLevelWorld w(f);
    // Enough for all the continues of a row, so an offer is never passed over for lack of
    // antidotes.
    f.save->PlayerData().Antidotes = InfNumber(100.0);
    // Takes the earlier continues through the real button, so the counter and the charges build up
    // as they do in play.
    for (int i = 0; i < c.continues; ++i) {
      w.LoseOutOfMoves();
      w.offer->Buttons()[0]->Press();
    }
    ASSERT_EQ(w.end->TryAgainCount(), c.continues);
    // Read after the earlier continues were paid, so that only the last one is measured. For level
    // 20 after one continue: 100 - 1 = 99 here, and 99 - 2 = 97 at the end.
    const InfNumber before = f.save->PlayerData().Antidotes;
    w.LoseOutOfMoves();
    EXPECT_TRUE(w.Shown(w.offer));
    EXPECT_EQ(w.offer->_title->text, Text("outOfMoves"));
    EXPECT_EQ(w.offer->_explanation->text, Text("outOfMovesExplanation"));
    EXPECT_EQ(w.offer->_playOnText->text, Text(c.key));
    w.offer->Buttons()[0]->Press();
    const int cost = c.key == "playOnFree" ? 0 : c.key == "playOn1" ? 1 : 2;
    EXPECT_EQ(f.save->PlayerData().Antidotes, before - InfNumber(static_cast<double>(cost)));
  }
}

TEST(EndOfLevel, AnOfferThePlayerCannotPayIsSkipped) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(20, 1, {"b b b"}, {PopGoal(Kinds::Simple::Green, 1)}));
  EndOfLevelWorld w(f);
  f.save->PlayerData().Antidotes = InfNumber(2.0);
  w.LoseOutOfMoves();
  w.offer->Buttons()[0]->Press();  // 1 antidote
  w.LoseOutOfMoves();              // the next costs 2, and 1 is left
  EXPECT_TRUE(w.Shown(w.lost));
  // Passing over the offer charges nothing: 2 - 1 = 1 stays.
  EXPECT_EQ(f.save->PlayerData().Antidotes, InfNumber(1.0));
}

TEST(EndOfLevel, TakingTheContinueChargesOncePlaysOnAndReportsIt) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(20, 1, {"b b b"}, {PopGoal(Kinds::Simple::Green, 1)}));
  EndOfLevelWorld w(f);
  f.save->PlayerData().Antidotes = InfNumber(5.0);
  w.LoseOutOfMoves();
  Engine::Button* playOn = w.offer->Buttons()[0].get();
  playOn->Press();
  // The offer is still on screen while it closes: more taps, on either button, do nothing.
  playOn->Press();
  w.offer->Buttons()[1]->Press();
  // Calls the handler directly as well, so the guard against a second charge is tested apart from
  // the buttons.
  w.end->PlayOnCost1();
  EXPECT_EQ(f.save->PlayerData().Antidotes, InfNumber(4.0));
  // Loads the save back from storage instead of looking at the live object, which would show the
  // charge even if nothing had been written.
  auto disk = SavedOnDisk();
  ASSERT_TRUE(disk) << "a continue bought is written at once";
  EXPECT_EQ(disk->_playerData->Antidotes, InfNumber(4.0));
  EXPECT_EQ(w.end->TryAgainCount(), 1);
  // The level was made with a single move and that one is used up, so all five come from the
  // continue.
  EXPECT_EQ(f.Level()->RemainingMoves, 5);
  EXPECT_TRUE(f.save->IsLevelContinued());
  EXPECT_EQ(f.State(), GameManager::State::Type::Match3Playing);
  EXPECT_FALSE(w.Shown(w.lost));
  EXPECT_EQ(w.Count(R"(LogEvent "play_on" cost="1")"), 1);
  EXPECT_EQ(w.Count(R"(NewDesignEvent "PlayOn:Cost1")"), 1);
  EXPECT_EQ(
      w.Count(
          R"(LogEvent "spend_virtual_currency" item_name="out_of_moves_1" virtual_currency_name="antidote" value=1.0)"),
      1);
  EXPECT_EQ(
      w.Count(
          R"(NewResourceEvent flow=Sink currency="Antidote" amount=1.0 itemType="OutOfMoves" itemId="OutOfMoves_1")"),
      1);
  // The loss is not reported while the offer is open or once it is taken; a continued level has
  // not ended yet.
  EXPECT_EQ(w.Count(R"(LogEvent "level_end")"), 0);
}

TEST(EndOfLevel, DecliningTheOfferOpensTheLostPopUpOnceAndChargesNothing) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(20, 1, {"b b b"}, {PopGoal(Kinds::Simple::Green, 1)}));
  EndOfLevelWorld w(f);
  f.save->PlayerData().Antidotes = InfNumber(5.0);
  w.LoseOutOfMoves();
  w.offer->Buttons()[1]->Press();
  // The second decline and the late tap on the other button must both be ignored. Otherwise the
  // loss would be reported twice, or an antidote charged for a level already given up.
  w.offer->Buttons()[1]->Press();
  w.offer->Buttons()[0]->Press();
  EXPECT_TRUE(w.Shown(w.lost));
  EXPECT_EQ(f.save->PlayerData().Antidotes, InfNumber(5.0));
  EXPECT_EQ(w.end->TryAgainCount(), 0);
  EXPECT_EQ(f.State(), GameManager::State::Type::LevelEnded);
  EXPECT_EQ(w.Count(R"(LogEvent "level_end")"), 1);
  EXPECT_EQ(w.Count(R"(LogEvent "play_on")"), 0);
}

TEST(EndOfLevel, TheFirstLevelsAlwaysEndWithThreeStarsAndEveryWinPaysStarsAndEnergy) {
  // Every row sets one star before the end: levels 3 and 4 are lifted to three, and level 5 is the
  // first to keep what was earned.
  for (auto [levelID, stars] : {std::pair{3, 3}, std::pair{4, 3}, std::pair{5, 1}}) {
    SCOPED_TRACE(levelID);
    LevelFlowFixture f;
    f.StartLevel(MakeLevel(levelID, 5, {"b b b"}, {KillGoal(0)}));
    EndOfLevelWorld w(f);
    f.save->EnergyData().Energy = 2;
    // Read before the win, because the win itself already adds stars to the total.
    const int totalStars = f.save->PlayerData().TotalStars;
    w.Win(0);
    // Overrides whatever score the kill brought, so each row starts the end screen from the same
    // count.
    f.Level()->StarCount = 1;
    w.end->SkipClicked();
    EXPECT_EQ(f.Level()->StarCount, stars);
    EXPECT_EQ(f.save->PlayerData().TotalStars, totalStars + stars);
    EXPECT_EQ(f.save->EnergyData().Energy, 3);
    // The record is indexed from zero: level 5 is entry 4. The call to at() throws if the win
    // appended no entry for the level.
    EXPECT_EQ(f.save->StarData().Star.at(static_cast<size_t>(levelID - 1)), stars);
    // On disk at once, as a crash right after the level's end would find it.
    auto disk = SavedOnDisk();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->_playerData->TotalStars, totalStars + stars);
    EXPECT_EQ(disk->_energyData->Energy, 3);
    EXPECT_EQ(disk->_starData->Star.at(static_cast<size_t>(levelID - 1)), stars);
  }
}

TEST(EndOfLevel, TheStarRecordKeepsTheBestOfEachLevelAndFillsSkippedOnes) {
  // A star record before the win, the level won with its stars, and the record expected after it.
  // The name holds one string, used as the trace label.
  struct Case {
    Strings name;
    std::vector<int> before;
    int levelID;
    int stars;
    std::vector<int> after;
  };
  // Winning level 8 with five entries fills levels 6, 7 and 8 with its two stars. Level 15 on an
  // empty record adds nine entries and no more, so the gap is filled only up to a limit.
  const std::vector<Case> cases = {
      {{"first win"}, {3, 3, 3, 3, 3}, 6, 2, {3, 3, 3, 3, 3, 2}},
      {{"a better replay"}, {3, 3, 3, 3, 3, 1}, 6, 2, {3, 3, 3, 3, 3, 2}},
      {{"a worse replay"}, {3, 3, 3, 3, 3, 2}, 6, 1, {3, 3, 3, 3, 3, 2}},
      {{"skipped levels"}, {3, 3, 3, 3, 3}, 8, 2, {3, 3, 3, 3, 3, 2, 2, 2}},
      {{"too far ahead"}, {}, 15, 1, std::vector<int>(9, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name[0]);
    LevelFlowFixture f;
    f.StartLevel(MakeLevel(c.levelID, 5, {"b b b"}, {KillGoal(0)}));
    EndOfLevelWorld w(f);
    // Put in place before the win, since the win already writes to the record.
    f.save->StarData().Star = c.before;
    w.Win(0);
    f.Level()->StarCount = c.stars;
    w.end->SkipClicked();
    EXPECT_EQ(f.save->StarData().Star, c.after);
  }
}

// A player who leaves during the bonus keeps the stars with the level advance; the bonus then
// only raises them, in the total and in the entries this win appended.
TEST(EndOfLevel, TheStarsEarnedGoWithTheLevelAdvanceAndTheBonusOnlyRaisesThem) {
  LevelFlowFixture f;
  f.StartLevel(MakeLevel(8, 5, {"b b b"}, {KillGoal(0)}));
  EndOfLevelWorld w(f);
  // Five entries and a win on level 8, so entries 6 to 8 are appended by this very win and may be
  // raised later.
  f.save->StarData().Star = {3, 3, 3, 3, 3};
  const int totalStars = f.save->PlayerData().TotalStars;
  f.Level()->StarCount = 1;
  w.Win(3);
  // Read back instead of assuming 1, because the kill's score can change the count.
  const int atWin = f.Level()->StarCount;
  // With three stars already there, the bonus would have nothing left to raise and the rest would
  // prove nothing.
  ASSERT_LT(atWin, 3);
  // The save points to the next level before the bonus is over, so leaving now loses neither the
  // advance nor the stars.
  EXPECT_EQ(f.save->GameData().LevelID, 9);
  EXPECT_EQ(f.save->PlayerData().TotalStars, totalStars + atWin);
  EXPECT_EQ(f.save->StarData().Star, (std::vector<int>{3, 3, 3, 3, 3, atWin, atWin, atWin}));

  // The bonus's score reaches three stars.
  f.Level()->MaxScore = f.Level()->Score + 1;
  // The maximum score is now one point above the current one, so the pay for the three moves left
  // passes it.
  w.end->SkipClicked();
  ASSERT_EQ(f.Level()->StarCount, 3);
  // The total grows by the difference only: the stars from the win are replaced by three, not
  // added to them.
  EXPECT_EQ(f.save->PlayerData().TotalStars, totalStars + 3);
  EXPECT_EQ(f.save->StarData().Star, (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 3}));
}

TEST(EndOfLevel, TheEndPopUpsButtonsFollowTheFeatureFlag) {
  // Flag on: below level 5 one button to the menu, from level 5 two, and button 0 plays on.
  for (int levelID : {3, 4}) {
    SCOPED_TRACE(levelID);
    LevelFlowFixture f;
    Configuration::ConfigurationSet set;
    set.Feature = std::make_shared<Configuration::FeatureConfiguration>();
    set.Feature->EndOfLevelButtons = true;
    Engine::GameObject::Create("Configs")->AddComponent<Configs>()->SetConfigurations(set);
    f.StartLevel(MakeLevel(levelID, 5, {"b b b"}, {KillGoal(0)}));
    EndOfLevelWorld w(f);
    for (auto* name : {"One", "Two", "MenuText", "ContinueText"}) Ui(name, w.won->transform());
    w.end->_winOneButtonLayout = w.won->transform()->Find("One")->gameObject();
    w.end->_winTwoButtonsLayout = w.won->transform()->Find("Two")->gameObject();
    w.end->_menuButtonText = w.won->transform()->Find("MenuText")->gameObject();
    w.end->_ContinueButtonText = w.won->transform()->Find("ContinueText")->gameObject();
    Engine::Button* twoContinue = Ui("TwoContinue", w.won->transform())->AddComponent<Engine::Button>();
    w.end->_winTwoContinueButton = twoContinue;
    // From level 5 on the hero tutorial waits in the menu: the tutorial points at the menu button.
    f.tutorial->_bgBlack2 = Ui("TutorialDim");
    f.tutorial->_bgBlack2->SetActive(false);
    w.Win(0);
    w.end->SkipClicked();
    // The layout follows the level that comes next: winning level 4 moves the save to level 5,
    // which brings the two buttons, while winning level 3 leads to level 4 and keeps one.
    const bool two = levelID == 4;
    EXPECT_EQ(f.tutorial->_bgBlack2->activeSelf(), two);
    EXPECT_EQ(w.end->_winOneButtonLayout->activeSelf(), !two);
    EXPECT_EQ(w.end->_winTwoButtonsLayout->activeSelf(), two);
    // In the two-button layout the popup's button 0 is swapped for that layout's own continue
    // button, so code that presses button 0 still plays on.
    EXPECT_EQ(w.won->Buttons()[0].get() == twoContinue, two);
    if (!two) {
      EXPECT_TRUE(w.end->_menuButtonText->activeSelf() && !w.end->_ContinueButtonText->activeSelf());
    }
  }
}

TEST(EndOfLevel, ReplayingALostLevelGoesThroughTheLoadingScreen) {
  LevelFlowFixture f;
  Configuration::ConfigurationSet set;
  auto scenes = std::make_shared<Configuration::SceneConfiguration>();
  // Two different names, so the checks can tell the scene that is asked for now from the one it is
  // to load afterwards.
  scenes->GameSceneName = "Scenes/Game";
  scenes->TransitionSceneName = "Scenes/Loading";
  set.Scene = scenes;
  Engine::GameObject::Create("Configs")->AddComponent<Configs>()->SetConfigurations(set);
  f.StartLevel(MakeLevel(12, 1, {"b b b"}, {PopGoal(Kinds::Simple::Green, 1)}));
  EndOfLevelWorld w(f);
  f.save->PlayerData().Antidotes = InfNumber(0.0);
  f.save->EnergyData().Energy = 3;
  w.LoseOutOfMoves();
  ASSERT_TRUE(w.Shown(w.lost));

  // The test world registers no scenes, so the load that is asked for shows in the log, and the
  // level's objects stay for the checks.
  w.lost->Buttons()[0]->onClick.Invoke();
  EXPECT_EQ(SceneInfo::CrossSceneInformation, "Scenes/Game") << "the configured name, for the loader to load";
  // The crash reporter gets a fixed scene label, not the configured name. Both at() and std::get
  // throw if the key is missing or holds another type.
  EXPECT_EQ(std::get<std::string>(f.fakes.crashReports->CustomKeys().at("Scene")), "2_Game");
  EXPECT_TRUE(f.tw.logs().Contains("Scene 'Scenes/Loading' couldn't be loaded")) << "the loading scene is asked for";
  EXPECT_FALSE(f.tw.logs().Contains("build index 2")) << "not the game scene itself";
  // This static outlives the test, so it is set to the menu again for the tests that run after it.
  SceneInfo::CrossSceneInformation = "1_Menu";
}

}  // namespace
