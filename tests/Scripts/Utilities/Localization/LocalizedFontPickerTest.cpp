/*
 * Checks that LocalizedFontPicker swaps a label's font and material on Russian devices, leaves
 * them alone on English ones, and removes itself in either case. The expected names come from the
 * shared configuration, so the tests follow its content. Each case builds a label in a fresh
 * world, adds the picker and steps once. The device language is global, so both tests set it back
 * to English at the end.
 */
#include <gtest/gtest.h>

#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Utilities/Localization/LocalizedFontPicker.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "tests/support/TestWorld.h"

namespace {

// The language and material the label starts with, then the font and material it must end with.
struct Case {
  Engine::SystemLanguage language;
  std::string material;
  std::string font, expectedMaterial;
};

TEST(LocalizedFontPicker, RussianDevicesGetTheRussianFontAndMatchingMaterial) {
  const auto& misc = *MF::Configuration::ConfigurationAssets::Shared().Misc;
  // The first entry is read next, so an empty list has to stop the test here.
  ASSERT_FALSE(misc.FontMaterialDefault.empty());
  const std::string first = misc.FontMaterialDefault[0];
  // Materials pair up by position in the two lists. Without a Russian entry the expected material
  // is empty.
  const std::string firstRu = misc.FontMaterialRU.empty() ? "" : misc.FontMaterialRU[0];
  // On a Russian device a material outside the default list still gets the Russian font, but its
  // material becomes empty.
  const std::vector<Case> cases = {
      {Engine::SystemLanguage::Russian, first, misc.RussianFont, firstRu},
      {Engine::SystemLanguage::Russian, "Unlisted", misc.RussianFont, ""},
      {Engine::SystemLanguage::English, first, "Original", first},
  };
  for (const auto& c : cases) {
    MF::Test::TestWorld tw;
    Engine::Application::SetSystemLanguage(c.language);
    auto* go = Engine::GameObject::Create("label");
    auto* text = go->AddComponent<Engine::Text>();
    // A font name of the test's own, so an untouched label can be told from a changed one.
    text->font = "Original";
    text->fontMaterial = c.material;
    go->AddComponent<MF::LocalizedFontPicker>();
    tw.Step();
    EXPECT_EQ(text->font, c.font);
    EXPECT_EQ(text->fontMaterial, c.expectedMaterial);
    EXPECT_EQ(go->GetComponent<MF::LocalizedFontPicker>(), nullptr) << "removes itself";
  }
  Engine::Application::SetSystemLanguage(Engine::SystemLanguage::English);
}

// With no text component on the object there is nothing to change, and the picker must cope with
// that and still go.
TEST(LocalizedFontPicker, WithoutALabelItOnlyRemovesItself) {
  MF::Test::TestWorld tw;
  Engine::Application::SetSystemLanguage(Engine::SystemLanguage::Russian);
  auto* go = Engine::GameObject::Create("empty");
  go->AddComponent<MF::LocalizedFontPicker>();
  tw.Step();
  EXPECT_EQ(go->GetComponent<MF::LocalizedFontPicker>(), nullptr);
  Engine::Application::SetSystemLanguage(Engine::SystemLanguage::English);
}

}  // namespace
