/*
 * Drives one health bar through hits, previews, a chain's release and disabling, and reads the
 * outcome from its images and text. Make must run first in a test: it chooses the mode and creates
 * the parts, which are null until then. A hit moves the preview fill at once and the main fill
 * gradually, so the tests step the world before checking the latter. A preview changes its fill in
 * both modes, but shows the text in test-level mode alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Arena/HealthBar.h"
#include "Scripts/SerializableDictionary/BlockDict.h"
#include "Scripts/SerializableDictionary/NeighbourPopDict.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// A bar with its two fills and its text, in or out of test-level mode.
class HealthBarTest : public ::testing::Test {
 protected:
  void Make(bool levelTest) {
    Configuration::ConfigurationSet set;
    set.Feature = std::make_shared<Configuration::FeatureConfiguration>();
    set.Feature->HexlingsLevelTest = levelTest;
    // The configurations are in place before the bar is created and initialized, so the mode is
    // settled by the time the bar needs it.
    Engine::GameObject::Create("Configs")->AddComponent<Configs>()->SetConfigurations(set);
    auto* go = Engine::GameObject::Create("Bar");
    fill = Engine::GameObject::Create("Fill", go->transform())->AddComponent<Engine::Image>();
    preview = Engine::GameObject::Create("Preview", go->transform())->AddComponent<Engine::Image>();
    text = Engine::GameObject::Create("Text", go->transform())->AddComponent<Engine::Text>();
    bar = go->AddComponent<HealthBar>();
    bar->SetFill(fill);
    bar->SetPreviewFill(preview);
    bar->SetHealthText(text);
    // Runs after the fills and the text are set, so the bar has all its parts when it initializes.
    bar->Initialize();
  }
  bool TextShown() const { return text->gameObject()->activeSelf(); }
  // Raises the event of a finished chain directly, with empty dictionaries, so no chain has to be
  // drawn to see the bar react.
  void Release() {
    Dictionary::BlockDict blocks;
    Dictionary::NeighbourPopDict neighbours;
    DrawChain::DrawCompleted.Invoke(nullptr, DrawChain::DrawCompleteAgrs(blocks, neighbours, 0, false));
  }

  TestWorld tw;
  Engine::Image* fill = nullptr;
  Engine::Image* preview = nullptr;
  Engine::Text* text = nullptr;
  HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, DamageSetsThePreviewAtOnceAndTweensTheHealthOverASecond) {
  Make(false);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);
  EXPECT_FALSE(TextShown());
  // The argument is the fraction to end at, not the amount to take off: 0.5 leaves half a bar, and
  // the later 0.8 raises it again.
  bar->Damage(0.5f);
  EXPECT_FLOAT_EQ(preview->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);
  tw.StepSeconds(0.5);
  // Strict bounds on both sides prove the fill is on its way without fixing the shape of the
  // tween.
  EXPECT_GT(fill->fillAmount, 0.5f);
  EXPECT_LT(fill->fillAmount, 1);
  // A new value mid-way replaces the running tween, which never writes again.
  bar->Damage(0.8f);
  // Slightly more than the one-second tween, counted from the second hit, so the fill has arrived.
  tw.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.8f);
  EXPECT_FLOAT_EQ(preview->fillAmount, 0.8f);
}

TEST_F(HealthBarTest, PreviewIsAFractionAndTheTestLevelTextShowsItUntilRelease) {
  Make(true);
  // The fill keeps the raw fraction, -20 / 100 = -0.2, while the text stops at zero and reads
  // 0/100.
  bar->ShowPreview(-20, 100);
  EXPECT_FLOAT_EQ(preview->fillAmount, -0.2f);  // drawn empty
  EXPECT_EQ(text->text, "0/100");
  EXPECT_TRUE(TextShown());
  Release();
  EXPECT_FALSE(TextShown());
  bar->ShowPreview(35, 70);
  EXPECT_EQ(text->text, "35/70");
  bar->Damage(0.5f);  // a hit hides the text too
  EXPECT_FALSE(TextShown());
}

TEST_F(HealthBarTest, OutsideTestLevelModeTheTextStaysHidden) {
  Make(false);
  // The fill still follows the preview, 30 / 60 = 0.5; the mode affects the text.
  bar->ShowPreview(30, 60);
  EXPECT_FLOAT_EQ(preview->fillAmount, 0.5f);
  EXPECT_FALSE(TextShown());
}

TEST_F(HealthBarTest, ADisabledBarStopsItsTween) {
  Make(false);
  bar->Damage(0.2f);
  // One frame lets the tween begin, so the value kept below is one it has reached.
  tw.Step();
  const float reached = fill->fillAmount;
  bar->SetEnabled(false);
  // Long enough for the tween to have ended at 0.2 had it gone on running.
  tw.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(fill->fillAmount, reached);
}

}  // namespace
}  // namespace MF::Test
