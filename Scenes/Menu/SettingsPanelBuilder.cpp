/*
 * Builds the settings panel and wires its controls to the scripts that act on them. Each row
 * helper creates its controls, puts a SettingsItem on the row, sends the controls' events to that
 * item and returns it. The builder stores the items, the backdrop and the sliding panel on a
 * SettingsController, then hands that controller to the main menu. The backdrop and the panel are
 * left inactive.
 */
#include <string>

#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/Settings/SettingsController.h"
#include "Scripts/Menus/Settings/SettingsItem.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace MF::Scenes {

namespace {

using namespace MenuWidgets;
using Localization::LocalizationManager;

constexpr float kPanelWidth = 900;
constexpr float kPanelHeight = 1080;
constexpr float kTitleSize = 72;
constexpr float kLabelSize = 48;
constexpr float kButtonSize = 144;
constexpr float kSliderWidth = 500;
// The rows keep clear of the panel's rounded rim on both sides.
constexpr float kRowWidth = kPanelWidth - 180;
constexpr float kToggleWidth = 240;
constexpr float kSliderHeight = 36;
constexpr float kHandleSize = 88;
constexpr Engine::Color kPanelTint = {0.2f, 0.22f, 0.31f, 1};
constexpr Engine::Color kTrackTint = {0.1f, 0.11f, 0.16f, 1};

using Localization::Text;

// A volume row: the mute button with the row's icon, the row's name and the slider beside it.
SettingsItem* VolumeRow(const std::string& name, Engine::Transform* panel, float y, SettingsItem::ItemType type,
                        const std::string& icon, const std::string& titleKey) {
  auto* row = At(name, panel, {0.5f, 0.5f}, {0, y}, {kRowWidth, 200});
  auto* item = row->gameObject()->AddComponent<SettingsItem>();
  item->_itemType = type;

  // Anchored to the row's left edge: a centre 72 units in puts the 144-wide button flush with it.
  auto* mute = At("MuteButton", row, {0, 0.5f}, {kButtonSize / 2, 0}, {kButtonSize, kButtonSize});
  // The button is a child of the row that carries the item, so both belong to one hierarchy and a
  // plain pointer is enough here.
  MakeButton(mute, "UI/Button_Blue", [item] { item->SetOnOff(); });
  item->_icon = Picture(At("Icon", mute, {0.5f, 0.5f}, {0, 0}, {96, 96}), icon);

  // 144 + 60 + 250 = 454, so title and slider both run from 204 to 704 within the 720-wide row.
  const float sliderX = kButtonSize + 60 + kSliderWidth / 2;
  auto* title = Label(At("Title", row, {0, 0.5f}, {sliderX, 56}, {kSliderWidth, 64}), kLabelSize, Text(titleKey));
  title->alignment = Engine::TextAnchor::MiddleLeft;

  // The slider takes the pointer over the whole height of a touch target, not only its thin bar.
  auto* area = At("Slider", row, {0, 0.5f}, {sliderX, -36}, {kSliderWidth, kButtonSize});
  // Fully transparent: it draws nothing and is there only to be hit by the pointer.
  Picture(area, "UI/White", {0, 0, 0, 0}, true);
  auto* slider = area->gameObject()->AddComponent<Engine::Slider>();
  auto* track = At("Track", area, {0.5f, 0.5f}, {0, 0}, {kSliderWidth, kSliderHeight});
  Picture(track, "UI/Bar", kTrackTint);
  auto* fill = Fill("Fill", track);
  Picture(fill, "UI/BarFill_Blue");
  slider->fillRect = fill;
  // The height given is 88 - 36 = 52, so that it comes to 88, the handle's width, when added to
  // the track's height.
  auto* handle = At("Handle", track, {0, 0.5f}, {0, 0}, {kHandleSize, kHandleSize - kSliderHeight});
  Picture(handle, "UI/SliderHandle");
  slider->handleRect = handle;
  // The new value is dropped on purpose of the signature: the item gets only the signal and has
  // the slider itself through _slider.
  slider->onValueChanged.AddListener([item](float) { item->OnSliderValueChanged(); });
  item->_slider = slider;
  return item;
}

// The notifications row: its name and the switch.
SettingsItem* NotificationRow(Engine::Transform* panel, float y) {
  auto* row = At("Notifications", panel, {0.5f, 0.5f}, {0, y}, {kRowWidth, 160});
  auto* item = row->gameObject()->AddComponent<SettingsItem>();
  item->_itemType = SettingsItem::ItemType::Notification;
  // The name takes the row up to a touch-target gap before the switch.
  constexpr float titleWidth = kRowWidth - kToggleWidth - 24;
  // 720 - 240 - 24 leaves 456 units. Centred at 228, the name starts at the row's left edge and
  // ends 24 units short of the switch.
  auto* title =
      Label(At("Title", row, {0, 0.5f}, {titleWidth / 2, 0}, {titleWidth, 120}), kLabelSize, Text("notifications"));
  title->alignment = Engine::TextAnchor::MiddleLeft;
  auto* switchRect = At("Toggle", row, {1, 0.5f}, {-kToggleWidth / 2, 0}, {kToggleWidth, kButtonSize});
  // The off picture is the base and takes the tap; the on picture lies over it and is given to the
  // toggle as its graphic.
  Picture(switchRect, "UI/ToggleOff", {1, 1, 1, 1}, true);
  auto* toggle = switchRect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->graphic = Picture(Fill("On", switchRect), "UI/ToggleOn");
  toggle->onValueChanged.AddListener([item](bool) { item->OnToggleValueChanged(); });
  item->_toggle = toggle;
  return item;
}

}  // namespace

// The settings: the effects and music volumes with their mute buttons and the notifications
// switch, on a panel that slides up over a darkened menu.
void BuildSettingsPanel(Engine::Transform* popUps, MainMenuController& menu, ReferencesMenu&) {
  auto* root = Fill("Settings", popUps);
  auto* settings = root->gameObject()->AddComponent<SettingsController>();
  // The close handler keeps this pointer after the function has returned, so the menu controller
  // has to outlive the button.
  MainMenuController* owner = &menu;

  auto* bg = Fill("BgBlack", root);
  settings->_bgBlack = Picture(bg, "UI/White", {0, 0, 0, 0}, true);
  bg->gameObject()->SetActive(false);

  // The starting height is the controller's own constant, so the place where the panel is built
  // cannot drift from the one the controller knows.
  auto* panel = At("Menu", root, {0.5f, 0.5f}, {0, SettingsController::HiddenY}, {kPanelWidth, kPanelHeight});
  Picture(panel, "UI/Panel", kPanelTint);
  Label(At("Title", panel, {0.5f, 1}, {0, -110}, {800, 120}), kTitleSize,
        Text("settings", LocalizationManager::TextType::UPPER));
  // The rows are 200, 200 and 160 high, so centres at 230, 10 and -190 leave 20 units between
  // neighbours: the first ends at 130, the second starts at 110. The last ends at -270, clear of
  // the close button's top at -338.
  settings->_soundItem = VolumeRow("Sound", panel, 230, SettingsItem::ItemType::Sound, "Icons/Sound", "sound");
  settings->_musicItem = VolumeRow("Music", panel, 10, SettingsItem::ItemType::Music, "Icons/Music", "music");
  settings->_notifItem = NotificationRow(panel, -190);
  auto* close = At("CloseButton", panel, {0.5f, 0}, {0, 130}, {400, kButtonSize});
  MakeButton(close, "UI/Button_Green", [owner] { owner->CloseSettings(); });
  Label(Fill("Text", close), 56, Text("close"));
  // Only the backdrop and the panel are switched off; the root, which carries the controller,
  // stays active.
  panel->gameObject()->SetActive(false);

  settings->_menu = panel->gameObject();
  menu._settingsController = settings;
}

}  // namespace MF::Scenes
