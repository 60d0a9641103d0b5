/*
 * Checks the shop screen inside the loaded menu scene: how its list is stacked, what a purchase
 * changes, when buy buttons are usable and where the list opens. SetUp fetches the controller, and
 * showing the screen's object runs its enabling, which builds the cards from the configuration and
 * applies the chosen starting section. Tests therefore change the configuration or that section
 * before calling Show. Balances go through SetAntidotes, and results are read from the cards, the
 * save and the recorded analytics calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Menus/Shop/ShopItemBasic.h"
#include "Scripts/Menus/Shop/ShopItemBundle.h"
#include "Scripts/Menus/Shop/ShopMenuController.h"
#include "Scripts/Utilities/Math/InfNumber.h"
#include "tests/Scenes/Menu/MenuScreenFixture.h"
#include "tests/support/SavedOnDisk.h"

namespace MF::Test {
namespace {

using Configuration::BasicItem;
using Configuration::BasicItemType;
using Configuration::BundleItem;
using Configuration::BundleValue;

class ShopScreenTest : public MenuScreenTest {
 protected:
  // Fatal assertions cannot be used in a constructor, so this work sits in SetUp; if the assertion
  // here fails, GoogleTest skips the test body.
  void SetUp() override {
    LoadMenu();
    shop = menu->_shopMenuController.get();
    ASSERT_NE(shop, nullptr);
  }

  // Writes the balance, then makes a change of zero through the player data's own method. The
  // amount stays as written, and an open shop's buttons are expected to follow without a frame in
  // between.
  void SetAntidotes(double value) {
    save->PlayerData().Antidotes = InfNumber(value);
    save->PlayerData().ChangeAntidotes(0);
  }
  // Half the height either side of the position gives the edges only for a rect whose pivot is at
  // its centre. Both are in the parent's space, with y growing upwards.
  static float Top(Engine::RectTransform* rect) { return rect->localPosition.y + rect->rect().height / 2; }
  static float Bottom(Engine::RectTransform* rect) { return rect->localPosition.y - rect->rect().height / 2; }
  static float Height(ShopItem* item) { return item->RectTransform()->rect().height; }

  ShopMenuController* shop = nullptr;
};

// Works on a copy, so the shared configuration stays as it was for other tests.
TEST_F(ShopScreenTest, TheListStacksItsSectionsAndCountsThemInTheContentHeight) {
  // No antidote packs and three bullet packs.
  auto conf = std::make_shared<Configuration::ShopConfiguration>(*Configuration::ConfigurationAssets::Shared().Shop);
  conf->AntidoteItems.clear();
  conf->BulletItems.resize(3);
  for (auto& pack : conf->BulletItems) pack.ItemType = BasicItemType::Bullet;
  // Has to be in place before Show, which builds the cards from it.
  shop->_configuration = conf;
  Show(MenuTypes::Shop);

  ASSERT_TRUE(shop->AntidoteItems().empty());
  ASSERT_EQ(shop->ComboItems().size(), conf->BundleItems.size());
  ASSERT_EQ(shop->BulletItems().size(), 3u);
  const float p = shop->_itemPadding, t = shop->_titlePadding;
  Engine::RectTransform* antidotes = shop->_antidotesTitle.get();
  Engine::RectTransform* bundles = shop->_bundlesTitle.get();
  Engine::RectTransform* bullets = shop->_bulletsTitle.get();
  // The empty antidote section adds no card height: only the two paddings separate the titles.
  EXPECT_FLOAT_EQ(Top(bundles), Bottom(antidotes) - p - t);
  const float a = Height(shop->BulletItems()[0]), b = Height(shop->ComboItems()[0]);
  // Each card hangs P below the one above it.
  EXPECT_FLOAT_EQ(shop->ComboItems()[0]->transform()->localPosition.y + b / 2, Bottom(bundles) - p);
  // The third card's bottom edge. With a = 100 and p = 10 it lies 10 + 220 + 100 = 330 below the
  // bullets title.
  EXPECT_FLOAT_EQ(shop->BulletItems()[2]->transform()->localPosition.y - a / 2, Bottom(bullets) - p - 2 * (a + p) - a);
  // Depth from the content's top, at y 0, to one padding below the antidotes title. A title at y
  // -50 with height 60 ends at -80, so p = 10 gives 90.
  const float titles = p + antidotes->rect().height / 2 - antidotes->localPosition.y;
  // Each card counts with the padding after it, so the section ends one padding below its last
  // card, where the bullets section starts.
  const float bundleSection = bundles->rect().height + t + p + conf->BundleItems.size() * (b + p);
  EXPECT_FLOAT_EQ(shop->BulletsStartingYPos(), titles + bundleSection);
  EXPECT_FLOAT_EQ(shop->_scrollContent->rect().height,
                  titles + bundleSection + bullets->rect().height + t + p + 3 * (a + p));
}

TEST_F(ShopScreenTest, ABulletPackBoughtWithAntidotesPaysOnceAndReportsTheTrade) {
  Show(MenuTypes::Shop);
  ShopItemBasic* pack = shop->BulletItems()[1];
  ASSERT_FLOAT_EQ(Configuration::ConfigurationAssets::Shared().Shop->BulletItems[1].Cost, 10);
  // Exactly the price, so a balance equal to the cost must be enough.
  SetAntidotes(10);
  // A copy taken before the purchase, as the reference for the sums below.
  const InfNumber bullets = save->PlayerData().Bullets;
  EXPECT_EQ(pack->_costText->text, "10 <sprite=0>");
  ASSERT_TRUE(pack->_buyButton->interactable);
  pack->_buyButton->onClick.Invoke();
  EXPECT_EQ(save->PlayerData().Antidotes.ToString(), InfNumber(0.0).ToString());
  EXPECT_EQ(save->PlayerData().Bullets.ToString(), (bullets + 1200.0).ToString());
  auto disk = SavedOnDisk();
  ASSERT_TRUE(disk) << "a purchase is written at once";
  EXPECT_EQ(disk->_playerData->Bullets.ToString(), (bullets + 1200.0).ToString());
  EXPECT_EQ(disk->_playerData->Antidotes.ToString(), InfNumber(0.0).ToString());
  EXPECT_FALSE(pack->_buyButton->interactable);
  // Calls the handler directly, past the disabled button, so the handler itself must refuse when
  // the balance is zero.
  pack->BuyButtonClicked();
  EXPECT_EQ(save->PlayerData().Bullets.ToString(), (bullets + 1200.0).ToString());
  const auto resources = GameAnalyticsCalls("NewResourceEvent");
  // The fake's whole record is counted, so the refused second click must have reported nothing.
  // The payment comes first, then the goods.
  ASSERT_EQ(resources.size(), 2u);
  EXPECT_NE(resources[0].find("Antidote"), std::string::npos);
  EXPECT_NE(resources[1].find("Bullet"), std::string::npos);
}

TEST_F(ShopScreenTest, BuyButtonsFollowTheAntidoteBalanceAlsoWhileTheShopIsHidden) {
  SetAntidotes(12);
  Show(MenuTypes::Shop);
  auto usable = [this] {
    std::vector<bool> out;
    for (ShopItemBasic* pack : shop->BulletItems()) out.push_back(pack->_buyButton->interactable);
    return out;
  };
  // The balances bracket the prices: 12 buys the first two packs, 4 buys none, and 25 adds the
  // third but not the fourth.
  EXPECT_EQ(usable(), (std::vector<bool>{true, true, false, false}));
  SetAntidotes(4);
  EXPECT_EQ(usable(), (std::vector<bool>{false, false, false, false}));
  Show(MenuTypes::Shop, false);
  // The balance changes while the screen is inactive, and the reopened shop must show the new
  // state.
  SetAntidotes(25);
  Show(MenuTypes::Shop);
  EXPECT_EQ(usable(), (std::vector<bool>{true, true, true, false}));
  // Antidote packs have no buy button here.
  for (ShopItemBasic* pack : shop->AntidoteItems()) EXPECT_FALSE(Active(pack->_buyButton->gameObject()));
}

TEST_F(ShopScreenTest, ABundleShowsItsGoodsAndABadgeOnlyWhenItHasAValue) {
  Show(MenuTypes::Shop);
  ShopItemBundle* card = shop->ComboItems()[0];
  EXPECT_EQ(card->_nameText->text, "Starter Pack");
  EXPECT_TRUE(Active(card->_valueObject.get()));
  EXPECT_EQ(card->_valueText->text, "Sale");
  EXPECT_EQ(card->_bulletElement->AmountText->text, "1000");
  EXPECT_EQ(card->_rocketElement->AmountText->text, "x2");
  EXPECT_EQ(card->_energyElement->AmountText->text, "x1");
  BundleItem plain;
  plain.BundleName = "heroBundle";
  plain.BundleValue = BundleValue::None;
  // Reuses the card whose badge is showing, so Initialize has to switch it off and not merely
  // leave it alone.
  card->Initialize(plain);
  EXPECT_FALSE(Active(card->_valueObject.get()));
}

TEST_F(ShopScreenTest, TheStartingSectionMovesTheListOnlyForAntidotesAndBullets) {
  // The first showing builds the list, giving the content its height before an offset is set by
  // hand.
  Show(MenuTypes::Shop);
  Show(MenuTypes::Shop, false);
  // An arbitrary offset that serves as a marker: still 333 after reopening means that the list was
  // not moved.
  shop->_scrollContent->SetAnchoredPosition({0, 333});
  shop->SetStartingSubMenu(ShopMenuController::ShopStartingSubMenu::Bundles);
  Show(MenuTypes::Shop);
  EXPECT_FLOAT_EQ(shop->_scrollContent->anchoredPosition.y, 333);
  Show(MenuTypes::Shop, false);
  shop->SetStartingSubMenu(ShopMenuController::ShopStartingSubMenu::Bullets);
  Show(MenuTypes::Shop);
  // The scroll view stops the list at its end when the bullets section is shorter than the view.
  const float end = shop->_scrollContent->rect().height - shop->_scrollContent->parentRect()->rect().height;
  // If the content is 3000 high and the view 1200, the end is 1800; a section starting at 2000
  // then opens at 1800.
  EXPECT_FLOAT_EQ(shop->_scrollContent->anchoredPosition.y, std::min(shop->BulletsStartingYPos(), end));
  EXPECT_GT(shop->_scrollContent->anchoredPosition.y, 333);
}

}  // namespace
}  // namespace MF::Test
