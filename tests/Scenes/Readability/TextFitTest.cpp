// Every label of the menu and of the game scene, in each of the four languages, laid out with the
// fonts the window draws with: a text that does not fit its box runs into its neighbours or off
// its card on a phone. Labels the game fills while it runs (balances, the continue offer, the
// new-item panels) are filled here with their longest texts before they are measured.
#ifdef MF_WITH_SDL

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/EndOfLevel.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/MainMenu/MenuTypes.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/backend/sdl/SdlOffline.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UISystem.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/MenuSceneSupport.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

using Localization::LocalizationManager;

struct Language {
  Engine::SystemLanguage system;
  const char* culture;
};
const Language kLanguages[] = {{Engine::SystemLanguage::English, "en-US"},
                               {Engine::SystemLanguage::Spanish, "es-ES"},
                               {Engine::SystemLanguage::Russian, "ru-RU"},
                               {Engine::SystemLanguage::Turkish, "tr-TR"}};

// Labels known to overflow in one language, still to be laid out anew (their boxes belong to
// screens being reworked); any other overflow fails. An entry that fits again should go.
const std::set<std::pair<std::string, std::string>> kKnownOverflows = {
    {"es-ES", "/HudCanvas/Hud/HudBar/Moves/MovesText"},
};

// Goal counts sit in boxes exactly one font size high, so every line is a little taller than
// its box in every language; the HUD's goal icons are being laid out anew.
bool IsKnownOverflow(const std::string& culture, const std::string& path) {
  if (path.find("Goal(Clone)/Count") != std::string::npos) return true;
  if (path.find("GoalIntro/Panel/Goals/Hud/") != std::string::npos && path.find("/Count") != std::string::npos)
    return true;
  return kKnownOverflows.count({culture, path}) > 0;
}

std::string PathOf(const Engine::Transform* t) {
  std::string path;
  for (; t; t = t->parent()) path = "/" + t->gameObject()->name + path;
  return path;
}

class TextFitTest : public ::testing::TestWithParam<Language> {
 protected:
  TextFitTest() {
    ProjectLayers::Apply();
    fakes.Install();
    Scenes::RegisterAll();
    Engine::UISystem::Current().SetScreenSize({540, 960});
    Engine::Application::SetSystemLanguage(GetParam().system);
    LocalizationManager::Reset();
    measurer = Engine::MakeFontMeasurer();
  }
  ~TextFitTest() override {
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::English);
    LocalizationManager::Reset();
    Platform::Services::Reset();
  }

  // Lays out every label of the world that holds text, shown or not, in its own box; notes those
  // that overflow it. Measured at the reference size and at the desktop window's half size,
  // where the font's hinting rounds widths differently.
  void CheckEveryLabel(const std::string& where) {
    for (const auto& object : tw.world().Objects())
      for (Engine::Text* text : object->GetComponents<Engine::Text>()) Check(*text, where);
  }

  void Check(const Engine::Text& text, const std::string& where) {
    const auto* rt = dynamic_cast<const Engine::RectTransform*>(text.transform());
    if (!rt || text.GetParsedText().find_first_not_of(" \n") == std::string::npos) return;
    const Engine::Rect box = rt->rect();
    for (float scale : {1.0f, 0.5f}) {
      Engine::TextLayoutSettings s;
      s.font = text.font;
      s.baseSize = text.fontSize;
      s.pixelScale = scale;
      s.width = box.width * scale;
      s.height = box.height * scale;
      s.wrap = text.wordWrapping;
      s.alignment = text.alignment;
      s.lineSpacing = text.lineSpacing;
      const Engine::TextLayout layout = Engine::TextLayout::Build(*measurer, text.Parse(), s);
      // A pixel of rounding is not an overflow.
      if (layout.width <= s.width + 1 && layout.height <= s.height + 1) continue;
      if (IsKnownOverflow(GetParam().culture, PathOf(rt))) return;
      ADD_FAILURE() << GetParam().culture << ", " << where << ": " << PathOf(rt) << " \"" << text.GetParsedText()
                    << "\" needs " << layout.width / scale << " x " << layout.height / scale << " in a box of "
                    << box.width << " x " << box.height;
      return;
    }
  }

  static std::string Localized(const char* key) {
    return LocalizationManager::GetLocalizedText(key, LocalizationManager::TextType::NORMAL);
  }

  TestWorld tw;
  Platform::FakeServices fakes;
  std::unique_ptr<Engine::ITextMeasurer> measurer;
};

TEST_P(TextFitTest, EveryMenuLabelFitsItsBox) {
  ASSERT_TRUE(measurer);
  Save::SaveGame* save = SavePastHeroTutorials(tw);
  // Four-figure balances print with a decimal point and a suffix, the widest a counter shows.
  save->PlayerData().Bullets = InfNumber(1530.0);
  save->PlayerData().Antidotes = InfNumber(1070.0);
  Engine::SceneManager::LoadScene(Scenes::kMenuSceneIndex);
  tw.Step(3);
  CheckEveryLabel("menu");
  // Some screens fill their lists when they are first shown.
  MainMenuController* menu = ReferencesMenu::MainMenuController();
  ASSERT_NE(menu, nullptr);
  for (MenuTypes screen : {MenuTypes::Shop, MenuTypes::Hero, MenuTypes::Map, MenuTypes::Vazuvadavor}) {
    menu->ChangeMenu(screen);
    tw.StepSeconds(1);
    CheckEveryLabel("menu screen " + std::to_string(static_cast<int>(screen)));
  }
  menu->SettingsClicked();
  tw.StepSeconds(1);
  CheckEveryLabel("settings panel");

  // The menu tutorials' explanations.
  TutorialController* tutorial = ReferencesMenu::TutorialController();
  ASSERT_TRUE(tutorial && tutorial->_explanationText);
  for (const char* key : {"feature1", "feature2", "featureB7_1", "featureB7_2"}) {
    tutorial->_explanationText->text = Localized(key);
    CheckEveryLabel(std::string("menu tutorial ") + key);
  }
}

TEST_P(TextFitTest, EveryGameSceneLabelFitsItsBox) {
  ASSERT_TRUE(measurer);
  auto* save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
  tw.Step();
  save->GameData().LevelID = 12;
  save->GameData().HasStartedPlaying = false;
  Engine::SceneManager::LoadScene(Scenes::kGameSceneIndex);
  tw.Step(3);
  CheckEveryLabel("game scene");

  // The new-item panel with each kind it introduces.
  TutorialController* tutorial = References::TutorialController();
  ASSERT_NE(tutorial, nullptr);
  using Factory::BlockMakeType;
  for (BlockMakeType kind : {BlockMakeType::Stone, BlockMakeType::Brick, BlockMakeType::Slime, BlockMakeType::TeddyBear,
                             BlockMakeType::Collectible, BlockMakeType::WhiteRock}) {
    tutorial->SetNewItem(kind);
    CheckEveryLabel("new block panel " + std::to_string(static_cast<int>(kind)));
  }
  for (int kind = 1; kind <= 5; ++kind) {
    tutorial->SetNewItem(static_cast<Kinds::Obstacle>(kind));
    CheckEveryLabel("new obstacle panel " + std::to_string(kind));
  }
  for (int kind = 1; kind <= 4; ++kind) {
    tutorial->SetNewItem(static_cast<Boost::BoostType>(kind));
    CheckEveryLabel("new boost panel " + std::to_string(kind));
  }

  // The explanation of every level tutorial step; level 5's beside its combo picture.
  ASSERT_TRUE(tutorial->_explanationText && tutorial->_comboObj);
  for (const char* key :
       {"tut0_0", "tut0_1", "tut0_2", "tut0_3", "tut1_0", "tut2_0", "tut3_0", "tut5_0", "tutB_1_1", "tutB_2_1",
        "tutB_3_1", "tutB_3_2", "tutB_4_1", "tutB_5_1", "tutB_6_1", "tutB_6_2", "tutB_8_1", "tutB_14_1"}) {
    tutorial->_explanationText->text = Localized(key);
    tutorial->_explanationBg->SetActive(true);
    tutorial->_comboObj->SetActive(std::string(key) == "tut5_0");
    tw.Step();
    CheckEveryLabel(std::string("tutorial ") + key);
  }

  // The continue offer, with each of its titles and prices.
  UI::EndOfLevel* end = nullptr;
  for (const auto& object : tw.world().Objects())
    if (auto* found = object->GetComponent<UI::EndOfLevel>()) end = found;
  ASSERT_NE(end, nullptr);
  ASSERT_TRUE(end->_outOfMovesPopUp);
  for (const char* title : {"outOfMoves", "youDied"})
    for (const char* price : {"playOnFree", "playOn1", "playOn2"}) {
      end->_outOfMovesPopUp->SetTitle(Localized(title));
      end->_outOfMovesPopUp->SetExplanation(Localized("outOfMovesExplanation"));
      end->_outOfMovesPopUp->SetPlayOnButtonText(Localized(price));
      CheckEveryLabel(std::string("continue offer ") + title + " " + price);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           std::string name = info.param.culture;
                           name.erase(name.find('-'), 1);
                           return name;
                         });

}  // namespace
}  // namespace MF::Test

#endif  // MF_WITH_SDL
