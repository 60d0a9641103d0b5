#pragma once
// A saved state whose hero tutorials are done, made before the menu scene loads, so that no
// tutorial covers the menu in tests about what lies under it.
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

inline Save::SaveGame* SavePastHeroTutorials(TestWorld& tw) {
  auto* save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
  save->TutorialData().IsHeroTutorialCompleted = true;
  save->TutorialData().IsNewHeroTutorialCompleted = true;
  tw.Step();
  return save;
}

}  // namespace MF::Test
