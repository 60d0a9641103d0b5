/*
 * Checks that the localized text components write the translated, cased text into the label beside
 * them and then remove themselves. Build assembles an object as a scene load would, and the
 * results are read right after it, before any world step. The fixture supplies a one-word English
 * table, so the casing alone tells the three component kinds apart.
 */
#include <gtest/gtest.h>

#include "Scripts/Utilities/Localization/LocalizedText.h"
#include "engine/core/GameObject.h"
#include "tests/Scripts/Utilities/Localization/LocalizationFixture.h"

namespace MF::Test {
namespace {

using TT = Localization::LocalizationManager::TextType;

// The English table and language are set here, before a test builds its first component.
class LocalizedTextTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    WriteTable("en-US", R"({"items": {"missingTextString": "?", "level": "level"}})");
    UseLanguage(Engine::SystemLanguage::English);
  }

  // Builds an object with an optional label and a component of type T, as a scene does.
  template <class T>
  Engine::GameObject* Build(const std::string& key, TT type, bool withLabel, const std::string& placeholder = "x") {
    // The key and the casing are set between BeginBuild and EndBuild, because the component has
    // already done its work when EndBuild returns. A key set later would come too late.
    auto& world = Engine::World::Current();
    world.BeginBuild();
    auto* go = Engine::GameObject::Create("label");
    if (withLabel) go->AddComponent<Engine::Text>()->text = placeholder;
    auto* c = go->AddComponent<T>();
    c->textName = key;
    c->textType = type;
    world.EndBuild();
    return go;
  }
  TestWorld _tw;
};

TEST_F(LocalizedTextTest, FillsTheLabelAndRemovesItself) {
  auto* gui = Build<LocalizedTextGUI>("level", TT::UPPER, true);
  auto* world = Build<LocalizedTextMeshPro>("level", TT::TITLE, true);
  auto* ui = Build<LocalizedTextMeshProUGUI>("level", TT::NORMAL, true);
  EXPECT_EQ(gui->GetComponent<Engine::Text>()->text, "LEVEL");
  EXPECT_EQ(world->GetComponent<Engine::Text>()->text, "Level");
  EXPECT_EQ(ui->GetComponent<Engine::Text>()->text, "level");
  // Looking for the shared base type finds whichever of the three kinds was added.
  for (auto* go : {gui, world, ui}) EXPECT_EQ(go->GetComponent<LocalizedTextComponent>(), nullptr);
  // One further step shows that the removed component leaves the label's text as it was.
  _tw.Step();
  EXPECT_EQ(ui->GetComponent<Engine::Text>()->text, "level");
}

TEST_F(LocalizedTextTest, EmptyKeyOrNoLabelChangesNothingButStillRemovesItself) {
  // An empty key is not treated as an unknown one: the label keeps "placeholder" and does not get
  // the table's "?".
  auto* empty = Build<LocalizedTextMeshProUGUI>("", TT::UPPER, true, "placeholder");
  EXPECT_EQ(empty->GetComponent<Engine::Text>()->text, "placeholder");
  EXPECT_EQ(empty->GetComponent<LocalizedTextComponent>(), nullptr);

  // A valid key with no label to write to; the step afterwards must also pass without trouble.
  auto* bare = Build<LocalizedTextGUI>("level", TT::NORMAL, false);
  EXPECT_EQ(bare->GetComponent<LocalizedTextComponent>(), nullptr);
  _tw.Step();
}

}  // namespace
}  // namespace MF::Test
