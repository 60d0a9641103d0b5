// Every button label of the menu and of the game scene against the picture right behind it (the
// button's face, or a badge on it): over the middle of that picture, where a centred label sits,
// the two must keep a contrast of 4.5:1, by the usual relative-luminance formula.
#ifdef MF_WITH_SDL

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "Scenes/SceneRegistry.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/backend/sdl/SdlOffline.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/MenuSceneSupport.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

constexpr double kLeastContrast = 4.5;

double Linear(float channel) {
  const double c = channel;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Engine::Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double Contrast(Engine::Color a, Engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastFormula, GivesTheKnownFigures) {
  EXPECT_NEAR(Contrast({1, 1, 1, 1}, {0, 0, 0, 1}), 21, 1e-9);
  EXPECT_NEAR(Contrast({1, 1, 1, 1}, {1, 1, 1, 1}), 1, 1e-9);
  // Mid grey #777777 is the usual example of a text colour just under 4.5:1 on white.
  EXPECT_NEAR(Contrast({1, 1, 1, 1}, {0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f, 1}), 4.48, 0.01);
}

// The image drawn right behind a label: the nearest one on the label's own object or above it,
// up to its button; nothing when that image is see-through or has no picture.
const Engine::Image* Backdrop(const Engine::Text& label, const Engine::Button& button) {
  for (const Engine::Transform* t = label.transform(); t; t = t->parent()) {
    if (const auto* image = t->gameObject()->GetComponent<Engine::Image>())
      return image->sprite && image->color.a >= 0.5f ? image : nullptr;
    if (t == button.transform()) break;
  }
  return nullptr;
}

class LabelContrastTest : public ::testing::Test {
 protected:
  LabelContrastTest() {
    ProjectLayers::Apply();
    fakes.Install();
    Scenes::RegisterAll();
    Engine::UISystem::Current().SetScreenSize({540, 960});
  }
  ~LabelContrastTest() override { Platform::Services::Reset(); }

  // The lowest contrast of a colour against the opaque pixels of the middle third of a tinted
  // picture (for a nine-sliced one, the part that stretches behind its label).
  std::optional<double> LeastContrast(Engine::Color text, const Engine::Image& image) {
    const Engine::Sprite& sprite = *image.sprite;
    auto [it, added] = pictures.try_emplace(sprite.texture);
    if (added) it->second = Engine::ReadPicture(sprite.texture);
    if (!it->second) return std::nullopt;
    const Engine::Picture& picture = *it->second;
    std::optional<double> least;
    const int x0 = static_cast<int>(sprite.rect.x), w = static_cast<int>(sprite.rect.width);
    const int y0 = static_cast<int>(sprite.rect.y), h = static_cast<int>(sprite.rect.height);
    for (int y = y0 + h / 3; y < y0 + 2 * h / 3; ++y)
      for (int x = x0 + w / 3; x < x0 + 2 * w / 3; ++x) {
        // The sprite's region counts rows from the texture's bottom.
        const Engine::Color p = picture.At(x, picture.height - 1 - y);
        if (p.a < 0.9f) continue;
        const Engine::Color face{p.r * image.color.r, p.g * image.color.g, p.b * image.color.b, 1};
        const double c = Contrast(text, face);
        least = least ? std::min(*least, c) : c;
      }
    return least;
  }

  void CheckEveryButton(const std::string& where) {
    for (const auto& object : tw.world().Objects()) {
      const auto* button = object->GetComponent<Engine::Button>();
      if (!button) continue;
      for (const auto& child : tw.world().Objects()) {
        const auto* label = child->GetComponent<Engine::Text>();
        if (!label || label->GetParsedText().find_first_not_of(" \n") == std::string::npos) continue;
        if (!child->transform()->IsChildOf(button->transform())) continue;
        const Engine::Image* backdrop = Backdrop(*label, *button);
        if (!backdrop) continue;
        const auto least = LeastContrast(label->color, *backdrop);
        if (!least || *least >= kLeastContrast) continue;
        ADD_FAILURE() << where << ": \"" << label->GetParsedText() << "\" on " << object->name << " ("
                      << backdrop->sprite->name << ") has a contrast of " << *least;
      }
    }
  }

  TestWorld tw;
  Platform::FakeServices fakes;
  std::map<std::string, std::optional<Engine::Picture>> pictures;
};

TEST_F(LabelContrastTest, EveryMenuButtonLabelStandsOutFromItsButton) {
  LoadMenuPastHeroTutorials(tw, false);
  CheckEveryButton("menu");
}

TEST_F(LabelContrastTest, EveryGameSceneButtonLabelStandsOutFromItsButton) {
  auto* save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
  tw.Step();
  save->GameData().LevelID = 12;
  Engine::SceneManager::LoadScene(Scenes::kGameSceneIndex);
  tw.Step(3);
  CheckEveryButton("game scene");
}

}  // namespace
}  // namespace MF::Test

#endif  // MF_WITH_SDL
