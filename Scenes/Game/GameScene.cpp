#include "Scenes/Game/GameScene.h"

#include <string>
#include <vector>

#include "Scenes/Arena/ArenaTemplates.h"
#include "Scenes/Arena/HeroTemplates.h"
#include "Scenes/Arena/ZombieTemplates.h"
#include "Scenes/Board/BoardTemplates.h"
#include "Scenes/Common/PortraitCanvas.h"
#include "Scenes/Game/EndOfLevelBuilder.h"
#include "Scenes/Game/GameSceneParts.h"
#include "Scenes/Game/HudBuilder.h"
#include "Scenes/Start/RunServices.h"
#include "Scripts/Components/CameraAnchor/CameraAnchor.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Arena/DamageCalculator.h"
#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Factory/CharacterFactory.h"
#include "Scripts/Game/Factory/GridFactory.h"
#include "Scripts/Game/Factory/ZombieFactory.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Hints/HintManager.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Managers/PhaseSwitcher.h"
#include "Scripts/Game/Managers/StateChecker.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

// The level asked for through SetGameSceneStartLevel; 0 or less means none. It outlives the scene,
// so StartLevelOverride clears it once it is in the save, and building the scene again keeps the
// level saved by then.
int s_startLevel = 0;

// Puts the level asked for on the command line into the saved state before the level manager
// reads it at its start.
class StartLevelOverride : public Engine::Component {
 public:
  void Awake() override {
    Save::SaveGame* save = Save::SaveGame::Instance();
    if (s_startLevel <= 0 || !save) return;
    save->GameData().LevelID = s_startLevel;
    save->GameData().HasStartedPlaying = false;
    s_startLevel = 0;
  }
};

Engine::Camera* MakeCamera() {
  auto* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  go->transform()->SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<Engine::Camera>();
  camera->orthographicSize = GameLayout::CameraSize;
  camera->FitView({GameLayout::ViewWidth, 2 * GameLayout::CameraSize});
  camera->backgroundColor = {0.1f, 0.09f, 0.14f, 1};
  return camera;
}

// An object at a height of the 9:16 view (from its centre), kept that far above the middle of the
// view's lower edge at every window shape: the returned child of an anchor on that edge.
Transform* Anchor(const std::string& name, Engine::Camera* camera, float worldY) {
  auto* go = GameObject::Create(name + "Edge");
  go->transform()->SetPosition({0, -GameLayout::CameraSize, 0});
  auto* anchor = go->AddComponent<Velmora::Lensa::CameraAnchor>();
  anchor->SetAnchor({0.5f, 0});
  anchor->SetDistance(10);
  anchor->SetCamera(camera);
  auto* child = GameObject::Create(name, go->transform());
  child->transform()->localPosition = {0, worldY + GameLayout::CameraSize, 0};
  return child->transform();
}

Transform* Child(const std::string& name, Transform* parent, Vector3 local = {}) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->localPosition = local;
  return go->transform();
}

// A rect anchored at the bottom centre of its parent, in reference units.
Engine::RectTransform* Box(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
  auto* go = GameObject::CreateWith<Engine::RectTransform>(name, parent);
  auto* rt = static_cast<Engine::RectTransform*>(go->transform());
  rt->anchorMin = rt->anchorMax = {0.5f, 0};
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(centre);
  return rt;
}

Engine::Text* Label(Engine::RectTransform* rt, float size) {
  auto* text = rt->gameObject()->AddComponent<Engine::Text>();
  text->fontSize = static_cast<int>(size);
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = {1, 0.95f, 0.7f, 1};
  return text;
}

// Zombies are drawn in world units; the lanes they walk are in arena space.
void WireScaledZombies(Factory::ZombieFactory& factory) {
  // Runs first, so that the scaled templates set below are the ones that stay.
  WireZombieFactory(factory);
  for (int kind = 1; kind <= Factory::MaxZombieType; ++kind) {
    const auto type = static_cast<Factory::ZombieType>(kind);
    Engine::Template original = Engine::Template::Get(ZombieTemplateName(type));
    if (!original) continue;
    // The new template builds the original and then sets the root's scale, so the registered
    // original stays as it was. The lambda keeps its own copy of the handle for the later builds.
    factory.SetTemplate(type, Engine::Template(original.name(), [original](GameObject& root) {
                          original.Build(root);
                          // The lanes' parent is already scaled by ArenaSpaceScale, so dividing by
                          // it leaves CharacterScale in the world. With 0.5 and 0.01 as example
                          // values the local scale is 50, and 50 x 0.01 is 0.5 again.
                          const float s = GameLayout::CharacterScale / GameLayout::ArenaSpaceScale;
                          root.transform()->localScale = {s, s, s};
                        }));
  }
}

// The transforms BuildArena hands on to the factories and controllers, as plain pointers used
// while the scene is built. laneParents and laneStarts share their index, the lane.
struct Arena {
  Transform* root = nullptr;
  Transform* background = nullptr;
  Transform* heroParent = nullptr;
  Transform* heroTarget = nullptr;
  std::vector<Transform*> laneParents;
  std::vector<Transform*> laneStarts;
};

Arena BuildArena(References& references, Engine::Camera* camera) {
  using namespace GameLayout;
  Arena arena;
  Transform* anchor = Anchor("ArenaAnchor", camera, ArenaCentreY);
  arena.root = Child("Arena", anchor);
  arena.root->localScale = {ArenaSpaceScale, ArenaSpaceScale, 1};
  // The offset is meant in world units, so it is divided by the parent's scale; once scaled, the
  // background stands ArenaBackgroundY - ArenaCentreY from the anchor.
  arena.background = Child("ArenaBg", arena.root, {0, (ArenaBackgroundY - ArenaCentreY) / ArenaSpaceScale, 0});
  // Undoes the arena's scale, so that backgrounds built under it keep their world size.
  arena.background->localScale = {1 / ArenaSpaceScale, 1 / ArenaSpaceScale, 1};
  for (size_t lane = 0; lane < std::size(LaneY); ++lane) {
    // Lane parents stand at the arena's origin, so a zombie's place in its lane is in arena space.
    arena.laneParents.push_back(Child("Lane" + std::to_string(lane), arena.root));
    arena.laneStarts.push_back(Child("LaneStart" + std::to_string(lane), arena.root, {LaneStartX, LaneY[lane], 0}));
  }
  Transform* heroSpawn = Child("CharacterSpawnPos", arena.root, {HeroX, HeroY, 0});
  // The popped blocks fly to the hero's chest.
  arena.heroTarget = Child("CharacterTarget", heroSpawn, {0, 100, 0});
  // A child of the anchor and not of the arena's root, so heroes get CharacterScale alone and not
  // the arena's scale on top.
  arena.heroParent = Child("Characters", anchor);
  arena.heroParent->localScale = {CharacterScale, CharacterScale, 1};
  references.SetLaneStartPos(arena.laneStarts);
  references.SetCharacterSpawnPos(heroSpawn);
  references.SetZombieSpawnPos(Child("ZombieSpawnPos", arena.root, {ZombieSpawnX, 0, 0}));
  references.SetZombieAttackPos(Child("ZombieAttackPos", arena.root, {ZombieAttackX, 0, 0}));
  return arena;
}

}  // namespace

// Takes effect at the next BuildGameScene, which adds the override only for a level above 0.
void SetGameSceneStartLevel(int levelID) { s_startLevel = levelID; }

namespace {

void RegisterGameTemplates() {
  RegisterBoardTemplates();
  RegisterZombieTemplates();
  RegisterHeroTemplates();
  RegisterArenaTemplates();
}

// The board: its factory builds it at the level start, at the board's anchor.
void BuildBoardFactories(References& references, Engine::Camera* camera) {
  Transform* boardAnchor = Anchor("BoardAnchor", camera, GameLayout::BoardCentreY);
  auto* blocks = GameObject::Create("BlockFactory");
  auto* blockFactory = blocks->AddComponent<Factory::BlockFactory>();
  blockFactory->_blockParent = Child("Blocks", boardAnchor);
  WireBlockFactory(*blockFactory);
  auto* gridFactory = GameObject::Create("GridFactory")->AddComponent<Factory::GridFactory>();
  Engine::Ref<References> registry = &references;
  Engine::Ref<Transform> gridParent = boardAnchor;
  gridFactory->_gridTemplate = Engine::Template("Board/LevelGrid", [registry, gridParent](GameObject& root) {
    Engine::Template::Get(kGridTemplateName).Build(root);
    Grid* grid = root.GetComponent<Grid>();
    WireGrid(*grid);
    if (Transform* parent = gridParent.get()) root.transform()->SetParent(parent, false);
    if (References* r = registry.get()) r->SetGrid(grid);
  });
}

// The factories of the zombies and the hero, on the arena's lanes.
void BuildArenaFactories(References& references, const Arena& arena) {
  auto* zombieFactory = GameObject::Create("ZombieFactory")->AddComponent<Factory::ZombieFactory>();
  WireScaledZombies(*zombieFactory);
  zombieFactory->SetZombieParents(arena.laneParents);
  auto* characterFactory = GameObject::Create("CharacterFactory")->AddComponent<Factory::CharacterFactory>();
  WireCharacterFactory(*characterFactory, arena.heroParent);
  references.SetDamageCalculator(GameObject::Create("DamageCalculator")->AddComponent<DamageCalculator>());
}

// The labels and the overlay the arena controller drives.
struct ArenaLabels {
  Engine::Text* praise;
  Engine::Text* combo;
  Engine::Animator* comboAnimator;
  Engine::Image* gridBlocker;
};

// The combo text over the arena, the praise text over the HUD (it rises from the lanes past the
// HUD bar, and must not pass under it), and the dark overlay over the board.
ArenaLabels BuildArenaLabels(References& references) {
  Engine::Canvas* labels = MakePortraitCanvas("ArenaCanvas", 5);
  Engine::Canvas* praiseCanvas = MakePortraitCanvas("PraiseCanvas", 11);
  const float arenaMiddle = HudLayout::BoardBottom + HudLayout::BoardSize + 160;
  // The praise starts 335 units under its anchor, at the lanes' lower half.
  auto* praiseParent = Box("PraiseAnchor", praiseCanvas->transform(), {0, arenaMiddle - 60 + 335}, {0, 0});
  Engine::Text* praise = Label(Box("PraiseText", praiseParent, {0, 0}, {900, 120}), 72);
  Engine::Text* combo = Label(Box("ComboText", labels->transform(), {0, arenaMiddle + 60}, {900, 100}), 64);
  auto* comboEffect = GameObject::CreateWith<Engine::RectTransform>("ComboEffect", labels->transform());
  auto* comboAnimator = comboEffect->AddComponent<Engine::Animator>();
  comboEffect->SetActive(false);
  Engine::Canvas* overlay = MakePortraitCanvas("GridBlockerCanvas", 4);
  references.SetGridBlockerCanvas(overlay);
  auto* blocker = Box("GridBlocker", overlay->transform(), {0, HudLayout::BoardBottom + HudLayout::BoardSize / 2},
                      {HudLayout::BoardSize, HudLayout::BoardSize})
                      ->gameObject()
                      ->AddComponent<Engine::Image>();
  blocker->color = {0, 0, 0, 0};
  references.SetGridBlocker(blocker);
  return {praise, combo, comboAnimator, blocker};
}

void BuildArenaController(References& references, const Arena& arena, HudManager& hud, const ArenaLabels& labels) {
  auto* arenaController = GameObject::Create("ArenaController")->AddComponent<ArenaController>();
  arenaController->SetArenaBackgrounds(ArenaBackgroundTemplates());
  arenaController->SetArenaBgParent(arena.background);
  arenaController->SetGridBg(hud._gridBg.get());
  arenaController->SetGridBgSprites(References::GridBgSprites());
  arenaController->SetLaneStartPositions(arena.laneStarts);
  arenaController->SetPraiseText(labels.praise);
  arenaController->SetComboText(labels.combo);
  arenaController->SetComboAnimator(labels.comboAnimator);
  references.SetArenaController(arenaController);
}

void BuildPhaseSwitcher(References& references, const Arena& arena) {
  auto* switcher = GameObject::Create("PhaseSwitcher")->AddComponent<PhaseSwitcher>();
  switcher->_characterPosTransform = arena.heroTarget;
  references.SetPhaseSwitcher(switcher);
}

// The chain drawer with its line, and the pointer input.
void BuildChainAndPointer(References& references) {
  auto* drawer = GameObject::Create("DrawChain")->AddComponent<DrawChain>();
  auto* line = drawer->gameObject()->AddComponent<Engine::LineRenderer>();
  line->SetWidth(0.18f);
  line->SetColor({1, 1, 1, 0.85f});
  line->sortingOrder = 30;
  drawer->_lineRenderer = line;
  drawer->_boltTemplate = Engine::Template::Get(kBoltTemplateName);
  references.SetDrawChain(drawer);
  references.SetPlayerController(GameObject::Create("PlayerController")->AddComponent<PlayerController>());
}

// The level manager starts the level on its first frame; the watchdog keeps it from stalling.
void BuildLevelManager(References& references, Engine::Image* gridBlocker, HintManager* hints) {
  auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->SetInitialStateType(static_cast<int>(GameManager::State::Type::None));
  manager->SetGridBlocker(gridBlocker);
  manager->HintManager = hints;
  references.SetGameManager(manager);
  GameObject::Create("StateChecker")->AddComponent<StateChecker>();
}

}  // namespace

void BuildGameScene() {
  RegisterGameTemplates();
  // Opened straight from the command line, the scene makes the run-long services itself.
  EnsureRunServices();
  if (s_startLevel > 0) GameObject::Create("StartLevel")->AddComponent<StartLevelOverride>();
  GameObject::Create("Configs")->AddComponent<Configs>();

  Engine::Camera* camera = MakeCamera();
  auto* references = GameObject::Create("References")->AddComponent<References>();
  WireHudSprites(*references);
  WireBoardSprites(*references);
  BuildBoardFactories(*references, camera);

  // The HUD, with the board background behind the board.
  HudManager* hud = BuildHud(references, camera);
  // The end of the level draws above the HUD and the arena's labels.
  BuildEndOfLevel(*references, *hud, MakePortraitCanvas("EndOfLevelCanvas", 40)->transform(), camera);

  const Arena arena = BuildArena(*references, camera);
  BuildArenaFactories(*references, arena);
  const ArenaLabels labels = BuildArenaLabels(*references);
  BuildArenaController(*references, arena, *hud, labels);
  BuildPhaseSwitcher(*references, arena);

  BuildChainAndPointer(*references);
  BuildLevelTutorial(*references, *hud);
  auto* hints = GameObject::Create("HintManager")->AddComponent<HintManager>();
  references->SetHintManager(hints);

  // The boost bar, the in-level settings, the energy display and the rate-us logic.
  BuildBoostBar(*references, *hud, camera);
  BuildInGameSettings(*references, *hud);
  BuildGameEnergy(*references, *hud);
  BuildRateUs(*references);

  BuildLevelManager(*references, labels.gridBlocker, hints);
}

}  // namespace MF::Scenes
