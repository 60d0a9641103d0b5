#include <string>

#include "Scenes/Common/PortraitCanvas.h"
#include "Scenes/Menu/MenuScreenBody.h"
#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scenes/PopUps/PopUpTemplates.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/Map/MapItem.h"
#include "Scripts/Menus/Map/MapLevel.h"
#include "Scripts/Menus/Map/MapMenuController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/ScrollSnap/ScrollItem.h"
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

using namespace MenuWidgets;

namespace {

// The new map: four area pieces of fifteen levels each, stacked from the bottom.
constexpr int kAreaCount = 4;
constexpr int kLevelsPerArea = MapMenuController::MaxMapLevels / kAreaCount;
constexpr float kAreaHeight = 3300;
constexpr float kLevelStep = kAreaHeight / kLevelsPerArea;
constexpr float kButtonSize = 176;
constexpr float kStarSize = 60;
constexpr float kPathDot = 28;
constexpr float kLevelTextSize = 64;
constexpr Engine::Color kAreaTint = {0.75f, 0.78f, 0.82f, 1};
constexpr Engine::Color kPathColour = {1, 0.93f, 0.7f, 1};
constexpr Engine::Color kLabelPanel = {0.07f, 0.08f, 0.12f, 0.85f};
// The old map's pages.
constexpr float kPageWidth = Width;
constexpr float kPageTextSize = 72;
constexpr float kNameScale = 1.5f;

const char* const kAreaSprites[kAreaCount] = {"Maps/area0", "Maps/area1", "Maps/area2", "Maps/area3"};

// The winding path: levels swing left and right across the piece.
float LevelX(int indexInArea) {
  // Needs one entry per level of an area, fifteen now. The sway repeats after seven levels, and
  // the last entry brings the path back near the middle for the next area.
  constexpr float kSwing[] = {0, 260, 330, 160, -120, -320, -260, 0, 260, 330, 160, -120, -320, -260, -40};
  return kSwing[indexInArea % kLevelsPerArea];
}

// Measured from the area's bottom centre. The half step puts the first level at 110 and the
// fifteenth at 3190, so the vertical distance stays 220 across the seam between two areas.
Engine::Vector2 LevelPosition(int indexInArea) {
  return {LevelX(indexInArea), kLevelStep * (static_cast<float>(indexInArea) + 0.5f)};
}

// Three stars in an arc above the button; returns the created objects.
std::vector<Engine::Ref<Engine::GameObject>> Stars(Engine::RectTransform* button, const char* name,
                                                   const std::string& sprite, bool active) {
  std::vector<Engine::Ref<Engine::GameObject>> stars;
  for (int j = 0; j < 3; ++j) {
    // Gives x offsets of -66, 0 and 66. The middle star is raised to 122 and the outer ones to
    // 108, which makes the arc.
    const float x = (static_cast<float>(j) - 1) * (kStarSize + 6);
    const float y = kButtonSize / 2 + (j == 1 ? 34 : 20);
    auto* star = At(std::string(name) + std::to_string(j), button, {0.5f, 0.5f}, {x, y}, {kStarSize, kStarSize});
    Picture(star, sprite);
    star->gameObject()->SetActive(active);
    stars.emplace_back(star->gameObject());
  }
  return stars;
}

// Dots from the previous level's place to this one's, shown once this level is passed.
Engine::GameObject* PathTo(Engine::RectTransform* area, Engine::Vector2 from, Engine::Vector2 to, int level) {
  // A rect without size at the area's bottom centre, so the dots can use the same coordinates as
  // the levels. It also lets one SetActive switch the three dots together.
  auto* path = At("Path" + std::to_string(level), area, {0.5f, 0}, {0, 0}, {0, 0});
  for (int k = 1; k <= 3; ++k) {
    // Gives 0.25, 0.5 and 0.75 of the way, leaving the ends free for the two level buttons.
    const float t = static_cast<float>(k) / 4;
    Picture(At("Dot" + std::to_string(k), path, {0.5f, 0.5f}, from + (to - from) * t, {kPathDot, kPathDot}),
            "UI/Circle", kPathColour);
  }
  path->gameObject()->SetActive(false);
  return path->gameObject();
}

MapLevel* LevelButton(Engine::RectTransform* area, int level, int indexInArea, PopUp* popUp) {
  const Engine::Vector2 at = LevelPosition(indexInArea);
  const Engine::Vector2 previous =
      indexInArea == 0 ? Engine::Vector2{at.x, at.y - kLevelStep} : LevelPosition(indexInArea - 1);
  Engine::GameObject* path = PathTo(area, previous, at, level);
  // The lock stays under the button: a level not reached yet shows it, a reached one covers it.
  auto* lock = At("Locked" + std::to_string(level), area, {0.5f, 0}, at, {kButtonSize, kButtonSize});
  Picture(lock, "Maps/LevelButton_Locked");
  auto* rect = At("Level" + std::to_string(level), area, {0.5f, 0}, at, {kButtonSize, kButtonSize});
  auto* mapLevel = rect->gameObject()->AddComponent<MapLevel>();
  mapLevel->id = level;
  mapLevel->Path = path;
  mapLevel->_mapPlayPopUp = popUp;
  MakeButton(rect, "Maps/LevelButton", [mapLevel] { mapLevel->OnLevelClicked(); });
  auto* marker = Fill("Selected", rect, -18);
  Picture(marker, "Maps/LevelButton_Current");
  marker->gameObject()->SetActive(false);
  mapLevel->_selectedLevel = marker->gameObject();
  // The level buttons are light: their numbers are dark.
  Label(Fill("Number", rect), kLevelTextSize, std::to_string(level))->color = {0.1f, 0.11f, 0.15f, 1};
  mapLevel->_emptyStars = Stars(rect, "EmptyStar", "Icons/StarEmpty", true);
  mapLevel->_fullStars = Stars(rect, "FullStar", "Icons/Star", false);
  rect->gameObject()->SetActive(false);
  return mapLevel;
}

void BuildNewMap(Engine::RectTransform* screen, MapMenuController& controller, PopUp* popUp) {
  auto* root = Fill("NewMap", screen);
  controller._newMap = root->gameObject();
  auto* viewport = ScreenBody(root);
  // An invisible picture that takes the pointer, so drags work wherever they start.
  Picture(viewport, "UI/White", {0, 0, 0, 0}, true);
  // The content's origin starts at the view's middle, so a level moved to it sits mid-screen.
  const float viewHeight = ScreenBodyHeight();
  auto* areas = At("Areas", viewport, {0.5f, 0}, {0, viewHeight / 2}, {Width, kAreaHeight * kAreaCount});
  // The pivot moves to the bottom edge and the position is then set again to count from there.
  // With a view 1000 high, a level at height 330 is in mid-screen when the content's y is 500 -
  // 330 = 170.
  areas->pivot = {0.5f, 0};
  areas->SetAnchoredPosition({0, viewHeight / 2});
  controller._areasParent = areas;
  controller._scrollRect = ClampedScroll(viewport, areas, false);
  // Built from the bottom up, so a higher area is drawn over the one below, and path dots reaching
  // down across the seam stay visible.
  for (int a = 0; a < kAreaCount; ++a) {
    auto* area = At("Area" + std::to_string(a + 1), areas, {0.5f, 0}, {0, kAreaHeight * (static_cast<float>(a) + 0.5f)},
                    {Width, kAreaHeight});
    Picture(area, kAreaSprites[a], kAreaTint);
    controller._areas.emplace_back(area);
    // Numbers run on through the areas: with fifteen each, the second area's first level is 15 + 0
    // + 1 = 16. Levels are appended in that order, so level n stands at index n - 1.
    for (int i = 0; i < kLevelsPerArea; ++i)
      controller._levels.emplace_back(LevelButton(area, a * kLevelsPerArea + i + 1, i, popUp));
  }
  root->gameObject()->SetActive(false);
}

// One page of the old map: its picture with the area's name above and the level range below.
Engine::Template MapPageTemplate() {
  return Engine::Template("Menu/MapPage", [](Engine::GameObject& root) {
    auto* page = Rect("Page", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPageWidth, 1300});
    auto* item = root.AddComponent<MapItem>();
    auto* picture = At("Picture", page, {0.5f, 0.5f}, {0, 0}, {900, 900});
    item->_mapImage = Picture(picture, "");
    auto* lock = At("Lock", picture, {0.5f, 0.5f}, {0, 0}, {240, 240});
    Picture(lock, "Icons/Lock");
    lock->gameObject()->SetActive(false);
    item->_lockObjects.emplace_back(lock->gameObject());
    // The carousel leaves the pages at full colour: they are not tinted.
    root.AddComponent<UI::ScrollItem>();
    auto* name = At("Name", page, {0.5f, 1}, {0, -110}, {900, 200});
    Picture(name, "UI/PanelDark", kLabelPanel);
    // The name's text writes its small "Area N" line at a fixed <size=27>; the label is drawn
    // at kNameScale so that this line stands at body height and the page name stays as large.
    auto* nameText = At("Text", name, {0.5f, 0.5f}, {0, 0}, {900 / kNameScale, 200 / kNameScale});
    nameText->localScale = {kNameScale, kNameScale, 1};
    item->_nameText = Label(nameText, kPageTextSize / kNameScale);
    auto* range = At("Range", page, {0.5f, 0}, {0, 100}, {700, 140});
    Picture(range, "UI/PanelDark", kLabelPanel);
    item->_levelRangeText = Label(range, kPageTextSize);
  });
}

void BuildOldMap(Engine::RectTransform* screen, MapMenuController& controller) {
  auto* root = Fill("OldMap", screen);
  controller._oldMap = root->gameObject();
  auto* viewport = ScreenBody(root);
  auto* pages = At("Pages", viewport, {0.5f, 0.5f}, {0, 0}, {kPageWidth, 0});
  controller._mapItemParent = pages;
  controller._pageSpacing = kPageWidth;
  controller._mapItemTemplate = MapPageTemplate();
  auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->content = pages;
  scroll->viewport = viewport;
  scroll->vertical = false;
  auto* snap = viewport->gameObject()->AddComponent<UI::ScrollSnap>();
  snap->_itemDistance = kPageWidth;
  snap->_minScale = 1;
  snap->_minColor = Engine::Color::white();
  controller._scrollSnap = snap;
  auto arrow = [&](const char* name, float anchorX, float x, const char* icon, bool isLeft) {
    auto* rect = At(name, root, {anchorX, 0.5f}, {x, 0}, {144, 144});
    MakeButton(rect, icon, [snap, isLeft] { snap->ArrowPressed(isLeft); });
    return rect->gameObject();
  };
  Engine::GameObject* left = arrow("LeftArrow", 0, SafeMargin + 72, "Icons/ArrowLeft", true);
  Engine::GameObject* right = arrow("RightArrow", 1, -SafeMargin - 72, "Icons/ArrowRight", false);
  HideArrowsAtTheEnds(snap, left, right);
  root->gameObject()->SetActive(false);
}

}  // namespace

// The level map: both forms are built, the controller shows the one the feature flag picks.
void BuildMapScreen(Engine::RectTransform* screen, MainMenuController&, ReferencesMenu&) {
  // The map's play popup lies over the whole menu, not on the sliding strip.
  Engine::Canvas* popUps = MakePortraitCanvas("MapPopUpCanvas", 50);
  // One popup is shared by the level buttons of the new map; the old map is built without it.
  PopUp* popUp = BuildMapPopUp(popUps->transform());
  auto* controller = screen->gameObject()->AddComponent<MapMenuController>();
  controller->_configuration = Configuration::ConfigurationAssets::Shared().Map;
  BuildNewMap(screen, *controller, popUp);
  BuildOldMap(screen, *controller);
}

}  // namespace MF::Scenes
