/*
 * Opens the menu's map screen in both of its forms, chosen by a feature flag, with progress
 * written straight into the save. LoadMenuAt loads the menu, then sets the flag and the progress,
 * and Show opens the map so that it draws from them. Levels are then chosen through their buttons'
 * click events, and the tests read back stars, locks, pop-ups and the save. Two save fields matter
 * throughout: LevelID is the level to be played, while CurrentLevelID is the highest one reached.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/FeatureConfiguration.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Menus/Map/MapItem.h"
#include "Scripts/Menus/Map/MapLevel.h"
#include "Scripts/Menus/Map/MapMenuController.h"
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/Scenes/Menu/MenuScreenFixture.h"

namespace MF::Test {
namespace {

class MapScreenTest : public MenuScreenTest {
 protected:
  // The flag lives in shared configuration that outlasts the fixture, so leaving it changed would
  // switch the map form for later tests.
  ~MapScreenTest() override { Configs::FeatureConfiguration()->Map = _oldFlag; }

  // The menu with the chosen map form and progress; the map screen is not opened yet.
  void LoadMenuAt(bool newMap, int levelID, int currentLevelID, std::vector<int> stars) {
    LoadMenu();
    // After the start-up's remote switches have been applied, which set the flag too.
    Configs::FeatureConfiguration()->Map = newMap;
    save->GameData().LevelID = levelID;
    save->GameData().CurrentLevelID = currentLevelID;
    // Entry i belongs to level i + 1, so {3, 1} means three stars on level 1 and one on level 2,
    // with nothing recorded for level 3.
    save->StarData().Star = std::move(stars);
    map = Screen(MenuTypes::Map)->GetComponent<MapMenuController>();
    ASSERT_NE(map, nullptr);
  }

  // Ids count from 1 and the list from 0. An id of 0 would turn into a huge index after the cast,
  // so callers must pass 1 or more.
  MapLevel* Level(int id) const { return map->_levels[static_cast<size_t>(id - 1)].get(); }
  static int Count(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
    int n = 0;
    for (const auto& o : objects) n += Active(o.get()) ? 1 : 0;
    return n;
  }
  // Fires the click event directly, without a pointer, so it works for a level that is scrolled
  // out of view.
  void Click(int id) {
    Level(id)->GetComponent<Engine::Button>()->onClick.Invoke();
    tw.Step();
  }
  // Read from level 1 whichever level was clicked, because the levels share one pop-up.
  PopUp* MapPopUp() const { return Level(1)->_mapPlayPopUp.get(); }

  MapMenuController* map = nullptr;
  // Read while the fixture is being built, before LoadMenuAt overwrites the flag.
  bool _oldFlag = Configs::FeatureConfiguration()->Map;
};

TEST_F(MapScreenTest, ReachedLevelsShowTheirStarsTheNextOneItsMarkerAndTheRestStayLocked) {
  // Level 3 was passed before stars were recorded.
  LoadMenuAt(true, 4, 4, {3, 1});
  Show(MenuTypes::Map);
  EXPECT_TRUE(Active(map->_newMap.get()));
  EXPECT_FALSE(Active(map->_oldMap.get()));
  struct Row {
    int id, full, empty;
  };
  // Passed levels split three stars into full and empty: level 2 with one star shows 1 + 2. Level
  // 3 has no record but lies below the current level, so it is shown with all three.
  for (const Row& row : {Row{1, 3, 0}, Row{2, 1, 2}, Row{3, 3, 0}}) {
    SCOPED_TRACE(row.id);
    MapLevel* level = Level(row.id);
    EXPECT_TRUE(Active(level->gameObject()));
    EXPECT_EQ(Count(level->_fullStars), row.full);
    EXPECT_EQ(Count(level->_emptyStars), row.empty);
    EXPECT_TRUE(Active(level->Path.get()));
    EXPECT_FALSE(Active(level->_selectedLevel.get()));
  }
  // Drawing the map also repairs the save: the missing record of level 3 is added as 3, and the
  // existing ones stay as they were.
  EXPECT_EQ(save->StarData().Star, (std::vector<int>{3, 1, 3}));
  MapLevel* next = Level(4);
  EXPECT_TRUE(Active(next->gameObject()));
  EXPECT_TRUE(Active(next->_selectedLevel.get()));
  // The level to be played next has no result yet, so it shows neither full nor empty stars, and
  // no path leads on from it.
  EXPECT_EQ(Count(next->_emptyStars) + Count(next->_fullStars), 0);
  EXPECT_FALSE(Active(next->Path.get()));
  // Levels not reached keep their button hidden over the lock picture.
  EXPECT_FALSE(Active(Level(5)->gameObject()));
  EXPECT_TRUE(Active(Level(5)->transform()->parent()->Find("Locked5")->gameObject()));
}

TEST_F(MapScreenTest, StarRecordsMissingBelowALevelAreFilledSoTheIndexStaysTheLevel) {
  // An older save with a hole: only level 1 is recorded, and level 3 is drawn first.
  LoadMenuAt(true, 5, 5, {2});
  // Level 3 needs index 2, but the list holds one entry. Appending a single value would file it
  // under level 2, so both gaps are filled and {2} becomes {2, 3, 3}.
  Level(3)->OpenLevel();
  EXPECT_EQ(save->StarData().Star, (std::vector<int>{2, 3, 3}));
  EXPECT_EQ(Count(Level(3)->_fullStars), 3);
}

TEST_F(MapScreenTest, TheMapScrollsSoTheNextLevelSitsMidViewAndNotPastTheLastButton) {
  LoadMenuAt(true, 30, 30, {});
  Show(MenuTypes::Map);
  // Positions are read only after two more frames, which give the scrolling and layout time to
  // take effect.
  tw.Step(2);
  Engine::Transform* viewport = map->_scrollRect->transform();
  const float mid = viewport->position().y;
  EXPECT_NEAR(Level(30)->transform()->position().y, mid, 1.0f);

  // Past the last button nothing moves: every button shows and the content stays where it was.
  Show(MenuTypes::Map, false);
  save->GameData().LevelID = save->GameData().CurrentLevelID = 75;
  // Taken after the first opening has scrolled to level 30 and before the second one, so it is a
  // position that a wrong scroll to level 75 would visibly change.
  const Engine::Vector3 before = map->_areasParent->localPosition;
  Show(MenuTypes::Map);
  for (int id = 1; id <= MapMenuController::MaxMapLevels; ++id) EXPECT_TRUE(Active(Level(id)->gameObject())) << id;
  EXPECT_FLOAT_EQ(map->_areasParent->localPosition.y, before.y);
}

TEST_F(MapScreenTest, ChoosingAnOlderLevelOpensItsPopUpAndClosingGivesThePlayButtonBackItsLevel) {
  LoadMenuAt(true, 12, 12, {3, 2, 1, 2});
  Show(MenuTypes::Map);
  Click(4);
  EXPECT_TRUE(Active(MapPopUp()->gameObject()));
  // Choosing a level lowers LevelID alone. CurrentLevelID stays at 12, which is what lets closing
  // the pop-up put LevelID back.
  EXPECT_EQ(save->GameData().LevelID, 4);
  EXPECT_EQ(save->GameData().CurrentLevelID, 12);
  EXPECT_EQ(MapPopUp()->_title->text, "Level 4");
  int full = 0;
  // Stars are told apart by their sprite, not by being active. Level 4 has the fourth entry of {3,
  // 2, 1, 2}, so two must carry the full picture.
  for (const auto& star : MapPopUp()->_playStars) full += star->sprite == MapPopUp()->_fullStar ? 1 : 0;
  EXPECT_EQ(full, 2);
  EXPECT_TRUE(SentDesignEvent("LevelPopUp:Level_4"));
  MapPopUp()->Close();
  EXPECT_EQ(save->GameData().LevelID, 12);
}

TEST_F(MapScreenTest, WithoutEnergyTheChosenLevelStaysAndThePlayLabelNamesIt) {
  LoadMenuAt(true, 12, 12, {});
  save->EnergyData().Energy = 0;
  // Both are cleared, because remaining free-energy time could otherwise let the level start with
  // no energy left.
  save->EnergyData().FreeEnergyRemainingTime = 0;
  Show(MenuTypes::Map);
  Click(4);
  EXPECT_TRUE(ReferencesMenu::EnergyPopUp()->IsOpen());
  EXPECT_FALSE(Active(MapPopUp()->gameObject()));
  EXPECT_EQ(save->GameData().LevelID, 4);
  EXPECT_EQ(menu->_playButtonText->text, "LEVEL 4");
  ReferencesMenu::EnergyPopUp()->Close();
  tw.StepSeconds(1);
  // A second choice must not take the lowered level for the highest one reached.
  Click(6);
  // LevelID was 4 when level 6 was clicked. Copying it into CurrentLevelID at that point would
  // cost the player the progress up to level 12.
  EXPECT_EQ(save->GameData().CurrentLevelID, 12);
  EXPECT_EQ(save->GameData().LevelID, 6);
  EXPECT_EQ(menu->_playButtonText->text, "LEVEL 6");
}

TEST_F(MapScreenTest, TheOldMapMakesOnePagePerMapOnceAndFollowsOnlyItsOwnCarousel) {
  LoadMenuAt(false, 1, 1, {});
  Show(MenuTypes::Map);
  EXPECT_TRUE(Active(map->_oldMap.get()));
  EXPECT_FALSE(Active(map->_newMap.get()));
  const int pages = map->_mapItemParent->childCount();
  EXPECT_EQ(pages, 4);
  EXPECT_EQ(map->PageCount(), pages);
  Show(MenuTypes::Map, false);
  Show(MenuTypes::Map);
  // The map was closed and opened again, so a second round of page creation would have doubled the
  // count.
  EXPECT_EQ(map->_mapItemParent->childCount(), pages);

  auto* text = map->_mapItemParent->GetChild(1)->gameObject()->GetComponentInChildren<MapItem>()->_levelRangeText.get();
  EXPECT_EQ(text->text, "LEVEL   16-30");

  // The scroll event is static and reaches listeners for every carousel, so the map has to compare
  // the sender with its own. The foreign one must leave the page at 0.
  auto* other = Engine::GameObject::Create("OtherCarousel")->AddComponent<UI::ScrollSnap>();
  UI::ScrollSnap::ScrollIndexChanged.Invoke(other, 2);
  EXPECT_EQ(map->CurrentPage(), 0);
  UI::ScrollSnap::ScrollIndexChanged.Invoke(map->_scrollSnap.get(), 2);
  EXPECT_EQ(map->CurrentPage(), 2);
  // With four pages the valid indexes are 0 to 3. Both 4 and -1 fall outside and are ignored, so
  // the page stays at 2.
  UI::ScrollSnap::ScrollIndexChanged.Invoke(map->_scrollSnap.get(), pages);
  UI::ScrollSnap::ScrollIndexChanged.Invoke(map->_scrollSnap.get(), -1);
  EXPECT_EQ(map->CurrentPage(), 2);
}

TEST_F(MapScreenTest, APageNamesItsAreaAndAnOpenRangeEndsInAQuestionMark) {
  LoadMenuAt(false, 1, 1, {});
  auto* page = Engine::GameObject::Create("Page")->AddComponent<MapItem>();
  // Just the two texts are set on this page, so SetItem has to cope with a missing picture and an
  // empty lock list.
  page->_nameText = Engine::GameObject::Create("Name", page->transform())->AddComponent<Engine::Text>();
  page->_levelRangeText = Engine::GameObject::Create("Range", page->transform())->AddComponent<Engine::Text>();
  // The last two numbers are the first and last level of the area. A last level of -1 means the
  // end is open and is printed as a question mark.
  page->SetItem({"mapIce", "Sprites/Maps/map3", 5, 61, -1});
  EXPECT_EQ(page->_nameText->text, "<size=27>Area 5</size>\nFROZEN PEAKS");
  EXPECT_EQ(page->_levelRangeText->text, "LEVEL   61-?");
}

TEST_F(MapScreenTest, AnAreaNotReachedYetIsDimmedUnderItsLock) {
  LoadMenuAt(false, 20, 20, {});
  auto* page = Engine::GameObject::Create("Page")->AddComponent<MapItem>();
  page->_mapImage = Engine::GameObject::Create("Picture", page->transform())->AddComponent<Engine::Image>();
  auto* lock = Engine::GameObject::Create("Lock", page->transform());
  page->_lockObjects.emplace_back(lock);
  struct Case {
    int firstLevel;
    bool locked;
  };
  // Level 20 is the one to play: the second area (16-30) is reached, the third is not.
  for (const Case& c : {Case{1, false}, Case{16, false}, Case{21, true}, Case{46, true}}) {
    // An area is locked when its first level lies above LevelID: 16 is not above 20, but 21 is.
    // The same page is used for each case, so each call must overwrite the look left by the one
    // before.
    page->SetItem({"mapIce", "Sprites/Maps/map3", 1, c.firstLevel, c.firstLevel + 14});
    EXPECT_EQ(lock->activeSelf(), c.locked) << c.firstLevel;
    EXPECT_EQ(page->_mapImage->color.r < 0.5f, c.locked) << c.firstLevel;
  }
}

}  // namespace
}  // namespace MF::Test
