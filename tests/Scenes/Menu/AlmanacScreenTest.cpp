/*
 * Drives the almanac screen of the menu scene: three cards (zombies, items and boosts), each with
 * a slider of entries, and sub-menu buttons that slide between them. The fixture loads the menu
 * and sets which zombies have been met before a test shows the screen, since the entries take
 * their states from the save. The tests then choose entries or change the sub-menu, and read
 * states, texts and positions directly from the controllers.
 */
#include <gtest/gtest.h>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Menus/Vazuvadavor/AlmanacBoost.h"
#include "Scripts/Menus/Vazuvadavor/AlmanacItem.h"
#include "Scripts/Menus/Vazuvadavor/AlmanacZombie.h"
#include "Scripts/Menus/Vazuvadavor/VazuvadavorMenuController.h"
#include "Scripts/Menus/Vazuvadavor/VazuvadavorSliderItem.h"
#include "Scripts/Menus/Vazuvadavor/VazuvadavorSubMenuButton.h"
#include "tests/Scenes/Menu/MenuScreenFixture.h"

namespace MF::Test {
namespace {

using State = VazuvadavorSliderItem::SliderButtonState;

class AlmanacScreenTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    LoadMenu();
    almanac = Screen(MenuTypes::Vazuvadavor)->GetComponent<VazuvadavorMenuController>();
    ASSERT_NE(almanac, nullptr);
    // Met: the first and the third zombie kind; the third was killed 12 times.
    auto& stats = save->StatsData();
    // Clears the flags but keeps the list's length, so the indexes used below remain valid.
    stats.IsZombieEncountered.assign(stats.IsZombieEncountered.size(), false);
    stats.IsZombieEncountered[0] = stats.IsZombieEncountered[2] = true;
    stats.ZombieKillCount[2] = 12;
  }

  template <typename Card>
  Card* CardAt(int index) const {
    return dynamic_cast<Card*>(almanac->_items[static_cast<size_t>(index)].get());
  }
  static State StateOf(VazuvadavorItem* card, int index) {
    return card->SliderItems()[static_cast<size_t>(index)]->State();
  }
  // Invoking onClick directly would not ask whether the button is usable, so the helper does; a
  // press on a locked entry then does nothing, as on the real screen.
  static void Press(VazuvadavorItem* card, int index) {
    auto* button = card->SliderItems()[static_cast<size_t>(index)]->_button.get();
    if (button->interactable) button->onClick.Invoke();
  }
  bool ButtonUsable(int index) const {
    return almanac->_subMenuButtons[static_cast<size_t>(index)]->_button->interactable;
  }

  VazuvadavorMenuController* almanac = nullptr;
};

TEST_F(AlmanacScreenTest, ZombiesNotMetShowAQuestionMarkAndTheDetailShowsTheKills) {
  Show(MenuTypes::Vazuvadavor);
  auto* zombies = CardAt<AlmanacZombie>(0);
  const auto& conf = Configs::VazuvadavorConfiguration()->Zombies;
  ASSERT_EQ(zombies->SliderItems().size(), conf.size());
  EXPECT_EQ(zombies->SelectedItemIndex(), 0);
  // The entry now chosen reports Disabled, which differs from the Unavailable of a zombie not yet
  // met. Entry 2 has been met and is free to choose.
  EXPECT_EQ(StateOf(zombies, 0), State::Disabled);
  EXPECT_EQ(StateOf(zombies, 1), State::Unavailable);
  EXPECT_EQ(zombies->SliderItems()[1]->_image->sprite, ReferencesMenu::VazuvadavorQuestionIcon());
  EXPECT_EQ(StateOf(zombies, 2), State::Interactable);
  EXPECT_EQ(zombies->SelectedNameText->text, "SHAMBLER");

  Press(zombies, 2);
  EXPECT_EQ(zombies->SelectedItemIndex(), 2);
  EXPECT_EQ(zombies->SelectedNameText->text, "BRUTE");
  EXPECT_EQ(zombies->_powerText->text, "40");
  EXPECT_EQ(zombies->_lifeText->text, "900");
  EXPECT_EQ(zombies->_killText->text, "Kills: 12");
  // Leaving an entry that has been met makes it available again.
  EXPECT_EQ(StateOf(zombies, 0), State::Interactable);

  // The unmet entry cannot be chosen, neither by a press nor by an index from outside the slider.
  Press(zombies, 1);
  // The size is the first index past the end and -1 the first before the start; both must leave
  // the selection at 2.
  zombies->SelectNewItem(static_cast<int>(conf.size()));
  zombies->SelectNewItem(-1);
  EXPECT_EQ(zombies->SelectedItemIndex(), 2);
  EXPECT_EQ(zombies->_killText->text, "Kills: 12");
}

TEST_F(AlmanacScreenTest, AnUnmetEntryChosenAtFirstGoesBackToItsLockWhenLeft) {
  // Changed before Show, so the screen opens with entry 0 chosen although it has not been met.
  save->StatsData().IsZombieEncountered[0] = false;
  Show(MenuTypes::Vazuvadavor);
  auto* zombies = CardAt<AlmanacZombie>(0);
  EXPECT_EQ(StateOf(zombies, 0), State::Disabled);
  Press(zombies, 2);
  // In the first test the same step led to Interactable; here the entry has to fall back to its
  // lock.
  EXPECT_EQ(StateOf(zombies, 0), State::Unavailable);
  EXPECT_FALSE(zombies->SliderItems()[0]->_button->interactable);
}

TEST_F(AlmanacScreenTest, ItemsAndBoostsAreAllAvailableWithTheirExplanations) {
  Show(MenuTypes::Vazuvadavor);
  auto* items = CardAt<AlmanacItem>(1);
  auto* boosts = CardAt<AlmanacBoost>(2);
  // The casts give both pointers the common base type, which the braced list needs to have a
  // single element type.
  for (VazuvadavorItem* card : {static_cast<VazuvadavorItem*>(items), static_cast<VazuvadavorItem*>(boosts)})
    for (int i = 1; i < static_cast<int>(card->SliderItems().size()); ++i)
      EXPECT_EQ(StateOf(card, i), State::Interactable);
  EXPECT_EQ(items->SelectedNameText->text, "HEART");
  EXPECT_EQ(items->_explanationText->text, "HEARTS HEAL YOUR HERO AND STUN THE ZOMBIES.");
  EXPECT_EQ(items->_powerText->text, "2");
  EXPECT_TRUE(items->_explanationImage->sprite);
  Press(boosts, 0);
  EXPECT_EQ(boosts->SelectedNameText->text, "BIG BULLET");
  EXPECT_EQ(boosts->_powerText->text, "150");
  EXPECT_TRUE(boosts->SelectedImage->sprite);
}

TEST_F(AlmanacScreenTest, SubMenusSlideOverTheCardsBetweenAndTheLockedOneDoesNothing) {
  Show(MenuTypes::Vazuvadavor);
  // Button 0 belongs to the sub-menu already shown, while button 3 is locked; both are unusable,
  // for different reasons.
  EXPECT_FALSE(ButtonUsable(0));
  EXPECT_FALSE(ButtonUsable(3));
  EXPECT_TRUE(Active(almanac->_subMenuButtons[3]->_lockObjects[0].get()));

  almanac->_subMenuButtons[2]->ButtonClicked();
  tw.StepSeconds(0.2);
  // Partway through the slide from card 0 to card 2, card 1 passes by as well, so all three must
  // be active.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Active(almanac->_items[static_cast<size_t>(i)]->gameObject())) << i;
  tw.StepSeconds(0.3);
  EXPECT_EQ(almanac->CurrentSubMenu(), ZombieSubMenu::Boosts);
  // Card 2 comes into view when the parent has moved two spacings to the left. By then, after 0.5
  // seconds in total, the other two cards are switched off.
  EXPECT_FLOAT_EQ(almanac->_cardsParent->anchoredPosition.x, -2 * VazuvadavorMenuController::CardSpacing);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(almanac->_items[static_cast<size_t>(i)]->gameObject()), i == 2) << i;
  EXPECT_TRUE(ButtonUsable(0));
  EXPECT_FALSE(ButtonUsable(2));

  // The fourth sub-menu has no card.
  almanac->ChangeMenuButtonClicked(static_cast<ZombieSubMenu>(3));
  tw.StepSeconds(0.5);
  EXPECT_EQ(almanac->CurrentSubMenu(), ZombieSubMenu::Boosts);
  EXPECT_FLOAT_EQ(almanac->_cardsParent->anchoredPosition.x, -2 * VazuvadavorMenuController::CardSpacing);
}

}  // namespace
}  // namespace MF::Test
