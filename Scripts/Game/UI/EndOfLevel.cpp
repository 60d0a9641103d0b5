// The won level's bonus: the banner, a star per move left, the specials fired, then the end screen.
#include "Scripts/Game/UI/EndOfLevel.h"

#include <algorithm>

#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/Game/UI/StarEffect.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace MF::UI {

namespace {

// Picks of a block for one star before it gives up on a board whose simple blocks are all taken.
constexpr int MaxStarPicks = 51;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void RefreshMoves() {
  if (HudManager* hud = References::HudManager()) hud->SetRemainingMoves(true);
}

}  // namespace

// Keeps the routine's handle because SkipClicked stops this one routine through it.
void EndOfLevel::PlayRemainingMovesAnim() {
  SetShown(_skipObject, true);
  _starEffectCor = StartCoroutine(StarEffectRoutine());
}

// Runs the whole bonus on a timer: banner, one star per move, a pause for the last flight, the
// combos, then the end screen. With 5 moves left the waits add up to 1.5 + 5 × 0.2 + 0.5 + 1.0 = 4
// seconds.
Engine::Coroutine EndOfLevel::StarEffectRoutine() {
  if (Engine::GameObject* banner = _levelCompleteObject.get()) {
    // Zero scale goes in before activation, so the banner grows from nothing instead of flashing
    // at full size.
    banner->transform()->localScale = Engine::Vector3::zero();
    banner->SetActive(true);
    SetShown(_levelCompleteBgObject, true);
    _tween1.Kill();
    _tween1 = Engine::Tweens::Scale(banner->transform(), 1.0f, 0.5f);
  }
  co_await Engine::WaitForSeconds(1.5);
  SetShown(_levelCompleteObject, false);
  SetShown(_levelCompleteBgObject, false);
  for (Engine::TweenHandle& tween : _starTweens) tween.Kill();
  _starTweens.clear();

  auto level = Save::SaveGame::Instance()->LevelData();
  // Read once, since the loop lowers RemainingMoves itself. Testing i against the live value would
  // end halfway: 10 moves would give only 5 stars.
  const int moves = level->RemainingMoves;
  for (int i = 0; i < moves; ++i) {
    // The move is spent before the wait below, so a skip during that wait pays only for moves that
    // have had no star yet.
    level->RemainingMoves -= 1;
    RefreshMoves();
    CreateStarEffect();
    level->IncreaseScore(MoveBonusScore);
    co_await Engine::WaitForSeconds(0.2);
  }
  // The last star left 0.2 seconds ago and flies for 0.5, so this wait lets it land and place its
  // rocket before the combos are popped.
  co_await Engine::WaitForSeconds(0.5);
  if (Grid* grid = References::Grid()) grid->PopAllCombos();
  co_await Engine::WaitForSeconds(1.0);
  OpenLevelEndsScreen(true);
}

void EndOfLevel::CreateStarEffect() {
  Engine::Transform* start = _remainingMovesTransform.get();
  Engine::GameObject* star = Engine::Object::Instantiate(
      _starEffectTemplate, start ? start->position() : Engine::Vector3::zero(), _starEffectParent.get());
  Grid* grid = References::Grid();
  if (!star || !grid) return;

  // A chosen block stays simple until its star lands, and launches are closer together than a
  // flight is long, so the random pick can return it again. Remembering its slot keeps two stars
  // off one block.
  auto taken = [this](const Slot* slot) {
    return std::any_of(_slotsToPop.begin(), _slotsToPop.end(),
                       [slot](const Engine::Ref<Slot>& s) { return s.get() == slot; });
  };
  SimpleBlock* block = nullptr;
  for (int pick = 0; pick < MaxStarPicks; ++pick) {
    block = grid->GetRandomSimpleBlock();
    if (!block || !taken(block->GetSlot())) break;
  }
  // No free simple block: the star stays at the counter and changes nothing.
  if (!block || taken(block->GetSlot())) return;
  _slotsToPop.emplace_back(block->GetSlot());

  // The callback runs half a second later, when the block or star may be gone, so it holds Refs
  // and checks each one before use.
  Engine::Ref<Block> target = block;
  Engine::Ref<StarEffect> effect = star->GetComponent<StarEffect>();
  _starTweens.push_back(
      Engine::Tweens::Move(star->transform(), block->transform()->position(), 0.5f)
          .SetEase(Engine::Ease::Linear)
          .OnComplete([target, effect] {
            auto level = Save::SaveGame::Instance()->LevelData();
            // Added on top of the MoveBonusScore given at launch: 100 + 10 = 110 for a star that
            // lands.
            level->IncreaseScore(StarArrivalScore);
            if (StarEffect* e = effect.get()) e->PlayPopAnim();
            if (Block* b = target.get()) {
              const auto kind = Engine::Random::value() < 0.5f ? Kinds::Rocket::Horizontal : Kinds::Rocket::Vertical;
              b->Replace({Factory::BlockMakeType::Rocket, Factory::BlockMakeSubType(kind)}, true, true);
            }
            PlaySound(AudioNames::Rocket);
            if (Save::SaveGame::Instance()->GameData().LevelID <= LastThreeStarLevel) level->StarCount = 3;
          }));
}

// Pays the unspent moves in one step and opens the end screen itself, as the stopped routine no
// longer will. With 6 moves left, level 3 adds 6 × 220 = 1320 and level 8 adds 6 × 110 = 660.
void EndOfLevel::SkipClicked() {
  SetShown(_skipObject, false);
  SetShown(_levelCompleteObject, false);
  SetShown(_levelCompleteBgObject, false);
  StopCoroutine(_starEffectCor);
  auto level = Save::SaveGame::Instance()->LevelData();
  const int perMove = level->LevelID < 5 ? SkipScoreEarly : SkipScoreLate;
  level->IncreaseScore(perMove * level->RemainingMoves);
  // Cleared only after the score line above has multiplied by it.
  level->RemainingMoves = 0;
  RefreshMoves();
  OpenLevelEndsScreen(true);
}

void EndOfLevel::OnDisable() {
  StopAllCoroutines();
  _tween1.Kill();
  for (Engine::TweenHandle& tween : _starTweens) tween.Kill();
  _starTweens.clear();
}

}  // namespace MF::UI
