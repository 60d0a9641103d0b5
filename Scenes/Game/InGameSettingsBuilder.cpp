// The in-level settings: a gear button at the right end of the boost row (the HUD bar and the
// arena have no free corner a thumb could reach without covering a counter or a zombie's lane),
// and the panel it opens over a dimmed level (sound, music and hint toggles, the bug report and the way back to the
// menu), the leave confirmation and the note shown while a bug report is made.
#include <algorithm>
#include <string>

#include "Scenes/Common/PortraitCanvas.h"
#include "Scenes/Game/GameSceneParts.h"
#include "Scenes/Game/HudBuilder.h"
#include "Scenes/PopUps/PopUpLayout.h"
#include "Scenes/PopUps/PopUpTemplates.h"
#include "Scripts/3rdParty/UserReporting.h"
#include "Scripts/Game/UI/InGameSettingController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace MF::Scenes {

namespace {

using namespace PopUpLayout;
using Engine::Vector2;

// Over the boost bar and its popup, under the end of the level.
constexpr int kCanvasOrder = 35;
// The gear sits at the right end of the boost row; the panel stands over the board above it. Both
// keep their distance from the window's lower edge, as the boost row and the board do.
constexpr float kGearSize = IconButton;
constexpr Vector2 kGearAt = {HudLayout::Width / 2 - HudLayout::SafeMargin - kGearSize / 2,
                             HudLayout::SafeMargin + kGearSize / 2};
constexpr Vector2 kBottom = {0.5f, 0};
constexpr Vector2 kPanelSize = {760, 820};
constexpr float kToggleSize = 170;
constexpr float kDimAlpha = 0.55f;

// Shows the panel while the panel's animator is open or opening, and slides it in and out.
class SettingsPanelMotion : public Engine::Component {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Image> dim;
  Engine::Ref<Engine::RectTransform> panel;
  Engine::Ref<Engine::CanvasGroup> panelGroup;

  void Update() override {
    if (!animator || !dim || !panel || !panelGroup) return;
    const float t = std::clamp(animator->normalizedTime(), 0.0f, 1.0f);
    float shown = 0;
    if (animator->IsInState("Open")) shown = Engine::Easing::Evaluate(Engine::Ease::OutCubic, t);
    else if (animator->IsInState("Opened")) shown = 1;
    else if (animator->IsInState("Close")) shown = 1 - t;
    dim->gameObject()->SetActive(shown > 0);
    panel->gameObject()->SetActive(shown > 0);
    dim->color.a = kDimAlpha * shown;
    panelGroup->alpha = shown;
    panel->localScale = Engine::Vector3{0.85f + 0.15f * shown, 0.85f + 0.15f * shown, 1};
  }
};

// A toggle's look from its animator: the icon of its state, greyed when off.
class SettingToggleLook : public Engine::Component {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Image> background, icon;
  std::shared_ptr<const Engine::Sprite> onIcon, offIcon;

  void Update() override {
    if (!animator || !background || !icon) return;
    const bool active = !animator->IsInState("Disabled");
    icon->sprite = active || !offIcon ? onIcon : offIcon;
    icon->color = active ? Engine::Color{1, 1, 1, 1} : Engine::Color{0.75f, 0.75f, 0.78f, 1};
    background->color = active ? Engine::Color{0.3f, 0.7f, 0.35f, 1} : Engine::Color{0.4f, 0.4f, 0.45f, 1};
  }
};

// The report is made in a moment, so the note while it is made only flashes: once it goes, a
// "sent" note stays a while longer and fades, so the tap on the bug button is seen to be taken.
class ReportSentNote : public Engine::Component {
 public:
  static constexpr float ShowSeconds = 1.5f;
  Engine::Ref<Engine::GameObject> reportPanel;
  Engine::Ref<Engine::GameObject> note;
  Engine::Ref<Engine::CanvasGroup> noteGroup;

  void LateUpdate() override {
    if (!reportPanel || !note || !noteGroup) return;
    const bool making = reportPanel->activeSelf();
    if (_wasMaking && !making) _left = ShowSeconds;
    _wasMaking = making;
    if (_left > 0) _left = std::max(0.0f, _left - Engine::Time::unscaledDeltaTime());
    const bool shown = _left > 0;
    if (note->activeSelf() != shown) note->SetActive(shown);
    noteGroup->alpha = std::min(1.0f, 3 * _left / ShowSeconds);
  }

 private:
  bool _wasMaking = false;
  float _left = 0;
};

template <class F>
void OnClick(Engine::Button* button, InGameSettingController* controller, F method) {
  Engine::Ref<InGameSettingController> ref = controller;
  button->onClick.AddListener([ref, method] {
    if (InGameSettingController* c = ref.get()) (c->*method)();
  });
}

// A round button of the panel with an icon; returns its button.
Engine::Button* RoundButton(const std::string& name, Engine::Transform* parent, Vector2 at, const std::string& icon,
                            Engine::Color tint, Engine::Image** iconImage = nullptr) {
  Engine::Button* button = MakeButton(name, parent, at, {kToggleSize, kToggleSize}, "UI/Circle");
  button->GetComponent<Engine::Image>()->color = tint;
  Engine::Image* picture =
      Picture(Rect("Icon", button->transform(), {0, 0}, {kToggleSize * 0.58f, kToggleSize * 0.58f}), icon);
  if (iconImage) *iconImage = picture;
  return button;
}

Engine::Animator* Toggle(const std::string& name, Engine::Transform* parent, Vector2 at, const std::string& onIcon,
                         const std::string& offIcon, InGameSettingController* controller,
                         void (InGameSettingController::*method)()) {
  Engine::Image* icon = nullptr;
  Engine::Button* button = RoundButton(name, parent, at, onIcon, {0.3f, 0.7f, 0.35f, 1}, &icon);
  OnClick(button, controller, method);
  auto* animator = button->gameObject()->AddComponent<Engine::Animator>();
  animator->LoadController("SettingToggle");
  auto* look = button->gameObject()->AddComponent<SettingToggleLook>();
  look->animator = animator;
  look->background = button->GetComponent<Engine::Image>();
  look->icon = icon;
  look->onIcon = Engine::SpriteLibrary::Get(onIcon);
  if (!offIcon.empty()) look->offIcon = Engine::SpriteLibrary::Get(offIcon);
  return animator;
}

}  // namespace

void BuildInGameSettings(References&, HudManager&) {
  Engine::Canvas* canvas = MakePortraitCanvas("InGameSettingsCanvas", kCanvasOrder);
  Engine::Transform* root = canvas->transform();
  auto* controller = Engine::GameObject::CreateWith<Engine::RectTransform>("InGameSettings", root)
                         ->AddComponent<InGameSettingController>();

  // The dim blocks the level under the panel; the gear stays above it, to close the panel again.
  Engine::RectTransform* dimRect = Rect("Dim", root, {0, 0}, {0, 0});
  dimRect->anchorMin = {0, 0};
  dimRect->anchorMax = {1, 1};
  Engine::Image* dim = Picture(dimRect, "UI/White", {0, 0, 0, 0});
  dim->raycastTarget = true;

  const Vector2 panelAt = {0, kGearAt.y + kGearSize / 2 + 60 + kPanelSize.y / 2};
  Engine::RectTransform* panel = Rect("Panel", root, panelAt, kPanelSize, kBottom);
  Picture(panel, "UI/Popup");
  // The ribbon leaves the top right corner to the close button.
  Engine::RectTransform* ribbon = Rect("TitleRibbon", panel, {-40, -20}, {kPanelSize.x - 300, 120}, {0.5f, 1});
  Picture(ribbon, "UI/PanelDark", {0.16f, 0.12f, 0.2f, 1});
  Localized(Rect("Title", ribbon, {0, 0}, {kPanelSize.x - 330, 100}), "settings", TitleSize);
  // Closing the panel also from the panel itself: the gear below is easy to miss.
  const float closeInset = IconButton / 2 + 24;
  OnClick(
      IconButtonAt("CloseButton", panel, {kPanelSize.x / 2 - closeInset, kPanelSize.y / 2 - closeInset}, "Icons/Close"),
      controller, &InGameSettingController::SettingButtonClicked);

  const float toggleY = 90;
  constexpr float pitch = kToggleSize + 60;
  controller->_soundButtonAnim = Toggle("Sound", panel, {-pitch, toggleY}, "Icons/Sound", "Icons/SoundOff", controller,
                                        &InGameSettingController::SoundButtonClicked);
  controller->_musicButtonAnim = Toggle("Music", panel, {0, toggleY}, "Icons/Music", "Icons/MusicOff", controller,
                                        &InGameSettingController::MusicButtonClicked);
  controller->_hintButtonAnim = Toggle("Hint", panel, {pitch, toggleY}, "Icons/Hint", "", controller,
                                       &InGameSettingController::HintButtonClicked);

  const float actionY = -kPanelSize.y / 2 + 210;
  OnClick(RoundButton("ReportBug", panel, {-pitch / 2, actionY}, "Icons/Bug", {0.25f, 0.45f, 0.8f, 1}), controller,
          &InGameSettingController::ReportBugButtonCliced);
  OnClick(RoundButton("BackToMenu", panel, {pitch / 2, actionY}, "Icons/Home", {0.85f, 0.35f, 0.25f, 1}), controller,
          &InGameSettingController::BackToMainMenuClicked);
  // Every round button says what it does under it, on up to two lines (the longer translations
  // of "report a bug" need both).
  constexpr Vector2 kCaptionSize = {pitch - 8, 96};
  struct Caption {
    const char* name;
    const char* key;
    Vector2 at;
  };
  for (const Caption& c : {Caption{"Sound", "sound", {-pitch, toggleY}}, Caption{"Music", "music", {0, toggleY}},
                           Caption{"Hint", "settingsHints", {pitch, toggleY}},
                           Caption{"ReportBug", "settingsReportBug", {-pitch / 2, actionY}},
                           Caption{"BackToMenu", "popUpMenu", {pitch / 2, actionY}}})
    Localized(Rect(std::string(c.name) + "Label", panel, {c.at.x, c.at.y - kToggleSize / 2 - 8 - kCaptionSize.y / 2},
                   kCaptionSize),
              c.key, 36, DarkTextColour)
        ->wordWrapping = true;

  // The animator and the motion live on the controller's object, which stays active.
  auto* animator = controller->gameObject()->AddComponent<Engine::Animator>();
  animator->LoadController("InGameSettings");
  controller->_settingsAnim = animator;
  auto* motion = controller->gameObject()->AddComponent<SettingsPanelMotion>();
  motion->animator = animator;
  motion->dim = dim;
  motion->panel = panel;
  motion->panelGroup = panel->gameObject()->AddComponent<Engine::CanvasGroup>();
  dim->gameObject()->SetActive(false);
  panel->gameObject()->SetActive(false);

  Engine::Button* gear = IconButtonAt("SettingsButton", root, kGearAt, "Icons/Settings");
  gear->GetComponent<Engine::Image>()->color = {0.3f, 0.26f, 0.4f, 1};
  auto* gearRect = static_cast<Engine::RectTransform*>(gear->transform());
  gearRect->anchorMin = gearRect->anchorMax = kBottom;
  gearRect->SetAnchoredPosition(kGearAt);
  OnClick(gear, controller, &InGameSettingController::SettingButtonClicked);

  // The note while a report is made.
  Engine::RectTransform* report = Rect("ReportPanel", root, {0, 0}, {520, 260});
  Picture(report, "UI/PanelDark", {0.16f, 0.12f, 0.2f, 0.95f});
  Picture(Rect("Icon", report, {0, 0}, {150, 150}), "Icons/Bug");
  report->gameObject()->SetActive(false);
  controller->_reportPanel = report->gameObject();
  controller->_userReporting = report->gameObject()->AddComponent<UserReporting>();
  Engine::RectTransform* sent = Rect("ReportSent", root, {0, 0}, {520, 260});
  Picture(sent, "UI/PanelDark", {0.16f, 0.12f, 0.2f, 0.95f});
  Picture(Rect("Icon", sent, {-70, 0}, {150, 150}), "Icons/Bug");
  Picture(Rect("Check", sent, {100, 0}, {130, 130}), "Icons/Check");
  auto* sentNote = root->gameObject()->AddComponent<ReportSentNote>();
  sentNote->reportPanel = report->gameObject();
  sentNote->note = sent->gameObject();
  sentNote->noteGroup = sent->gameObject()->AddComponent<Engine::CanvasGroup>();
  sent->gameObject()->SetActive(false);

  // The confirmation's buttons in the order the controller binds them: stay, then leave.
  PopUp* exit = BuildExitPopUp(root);
  std::swap(exit->Buttons()[0], exit->Buttons()[1]);
  controller->_exitPopup = exit;
}

}  // namespace MF::Scenes
