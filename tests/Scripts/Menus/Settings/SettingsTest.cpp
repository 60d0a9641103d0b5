// The settings panel: the volume sliders and their mute buttons land in the saved settings and in
// the sound service, the notifications switch reschedules or cancels, and the panel slides.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Menus/Settings/SettingsController.h"
#include "Scripts/Menus/Settings/SettingsItem.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// The two tints an item's icon is checked against: white while its level is above zero, red once
// the level is zero.
const Engine::Color kWhite{1, 1, 1, 1};
const Engine::Color kRed{1, 0, 0, 1};

// Assembles the panel by hand from bare components, with the real save and sound service behind it
// and fakes in place of the platform services. A test changes a widget, the widget's listener
// calls the item's handler, and the result is read back from the save, the audio sources or the
// recorded notification calls.
class SettingsTest : public ::testing::Test {
 protected:
  // The order matters. The fakes go in before any component exists, and the save and the sound
  // service get one step to start up before the panel that relies on them is built.
  SettingsTest() {
    fakes.Install();
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    sound = MakeSoundService();
    tw.Step();

    auto* root = Engine::GameObject::Create("Settings");
    settings = root->AddComponent<SettingsController>();
    settings->_bgBlack = Engine::GameObject::Create("Bg", root->transform())->AddComponent<Engine::Image>();
    // The panel starts closed: background inactive, menu inactive and parked at HiddenY. The
    // sliding test expects to find it in this state again after closing.
    settings->_bgBlack->gameObject()->SetActive(false);
    settings->_menu = Engine::GameObject::Create("Menu", root->transform());
    settings->_menu->transform()->localPosition = {0, SettingsController::HiddenY, 0};
    settings->_menu->SetActive(false);
    // Item() parents each item under the settings object, so `settings` has to be assigned before
    // these calls.
    settings->_soundItem = Item(SettingsItem::ItemType::Sound);
    settings->_musicItem = Item(SettingsItem::ItemType::Music);
    settings->_notifItem = Item(SettingsItem::ItemType::Notification);
  }
  // A destructor's body runs before the members are destroyed, so the services are reset while
  // `fakes` is still alive.
  ~SettingsTest() override { Platform::Services::Reset(); }

  SoundController* MakeSoundService() {
    auto* go = Engine::GameObject::Create("SoundController");
    auto* service = go->AddComponent<SoundController>();
    service->SoundPlayers.emplace_back(
        Engine::GameObject::Create("Fx", go->transform())->AddComponent<Engine::AudioSource>());
    service->BGMusicPlayer = Engine::GameObject::Create("Music", go->transform())->AddComponent<Engine::AudioSource>();
    return service;
  }

  // Notification items get a toggle and the other types a slider. The listeners drop the event's
  // value because the handlers take no argument. They hold a raw item pointer, which works because
  // widget and item sit on the same game object.
  SettingsItem* Item(SettingsItem::ItemType type) {
    auto* go = Engine::GameObject::Create("Item", settings->gameObject()->transform());
    auto* item = go->AddComponent<SettingsItem>();
    item->_itemType = type;
    item->_icon = go->AddComponent<Engine::Image>();
    if (type == SettingsItem::ItemType::Notification) {
      item->_toggle = go->AddComponent<Engine::Toggle>();
      item->_toggle->onValueChanged.AddListener([item](bool) { item->OnToggleValueChanged(); });
    } else {
      item->_slider = go->AddComponent<Engine::Slider>();
      item->_slider->onValueChanged.AddListener([item](float) { item->OnSliderValueChanged(); });
    }
    return item;
  }

  float FxVolume() const { return sound->SoundPlayers[0]->volume(); }
  float MusicVolume() const { return sound->BGMusicPlayer->volume(); }

  int CallsNamed(const std::string& method) const {
    int n = 0;
    for (const auto& call : fakes.notifications->Calls())
      if (call.method == method) ++n;
    return n;
  }
  // Searches the recorded argument text. The closing quote is part of the search, so looking for
  // channel 1 does not also count a channel 12.
  int ScheduledOn(const std::string& channel) const {
    int n = 0;
    for (const auto& call : fakes.notifications->Calls())
      if (call.method == "Schedule" && call.args.find("channel=\"" + channel + "\"") != std::string::npos) ++n;
    return n;
  }

  // Declared first, so the world exists before the constructor body creates objects in it and is
  // destroyed after the fakes.
  TestWorld tw;
  Platform::FakeServices fakes;
  Save::SaveGame* save = nullptr;
  SoundController* sound = nullptr;
  SettingsController* settings = nullptr;
};

// The widgets' listeners are already wired when the panel fills them in, so a listener acting on
// that would reach the notification service. The empty call list shows that none did.
TEST_F(SettingsTest, OpeningShowsTheSavedLevelsAndSwitchWithoutActingOnThem) {
  save->SettingsData().SoundLevel = 0.3f;
  save->SettingsData().MusicLevel = 0;
  save->SettingsData().IsNotificationsOn = false;
  settings->OpenSettings();
  EXPECT_FLOAT_EQ(settings->_soundItem->_slider->value(), 0.3f);
  EXPECT_EQ(settings->_soundItem->_icon->color, kWhite);
  EXPECT_FLOAT_EQ(settings->_musicItem->_slider->value(), 0);
  EXPECT_EQ(settings->_musicItem->_icon->color, kRed);
  EXPECT_FALSE(settings->_notifItem->_toggle->isOn());
  EXPECT_EQ(fakes.notifications->Calls().size(), 0u);
}

// Saved levels and heard volumes differ by a factor of 0.6: a level of 0.8 plays at 0.48, and a
// full slider plays at 0.6.
TEST_F(SettingsTest, ASliderSavesItsLevelAndPlaysAtTheVolumeARestartGives) {
  settings->OpenSettings();
  settings->_soundItem->_slider->SetValue(0.8f);
  settings->_musicItem->_slider->SetValue(1);
  EXPECT_FLOAT_EQ(save->SettingsData().SoundLevel, 0.8f);
  EXPECT_FLOAT_EQ(save->SettingsData().MusicLevel, 1);
  EXPECT_FLOAT_EQ(FxVolume(), 0.8f * 0.6f);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);

  // A new run's sound service sets its volumes from the saved levels: the same as heard now.
  const float fx = FxVolume(), music = MusicVolume();
  Engine::Object::Destroy(sound->gameObject());
  tw.Step();
  sound = MakeSoundService();
  tw.Step();
  EXPECT_FLOAT_EQ(FxVolume(), fx);
  EXPECT_FLOAT_EQ(MusicVolume(), music);
}

// Muting stores level 0, so the earlier 0.9 is gone. Unmuting sets the slider to 0.5, which is
// heard as 0.5 * 0.6 = 0.3.
TEST_F(SettingsTest, MutingAndUnmutingGivesHalfVolumeNotThePreviousLevel) {
  settings->OpenSettings();
  SettingsItem* music = settings->_musicItem.get();
  music->_slider->SetValue(0.9f);
  music->SetOnOff();
  EXPECT_FLOAT_EQ(save->SettingsData().MusicLevel, 0);
  EXPECT_FLOAT_EQ(MusicVolume(), 0);
  EXPECT_EQ(music->_icon->color, kRed);
  music->SetOnOff();
  EXPECT_FLOAT_EQ(music->_slider->value(), 0.5f);
  EXPECT_FLOAT_EQ(save->SettingsData().MusicLevel, 0.5f);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);
  EXPECT_EQ(music->_icon->color, kWhite);
}

TEST_F(SettingsTest, SwitchingNotificationsOffCancelsEverythingAndOnSchedulesOnlyTheGeneralOnes) {
  save->EnergyData().Energy = 2;
  save->EnergyData().EnergyFillTime = 600;
  save->NotifData().SendEnergyNotif();
  // Proves that energy notifications really use channel 2; otherwise the zero expected there at
  // the end would mean nothing.
  ASSERT_GT(ScheduledOn("2"), 0);
  settings->OpenSettings();
  // Forgets what the setup and the opening recorded, so the counts below belong to the switch
  // alone.
  fakes.history->Clear();

  settings->_notifItem->_toggle->SetIsOn(false);
  EXPECT_FALSE(save->SettingsData().IsNotificationsOn);
  EXPECT_EQ(CallsNamed("CancelAll"), 1);
  EXPECT_EQ(CallsNamed("Schedule"), 0);

  settings->_notifItem->_toggle->SetIsOn(true);
  EXPECT_TRUE(save->SettingsData().IsNotificationsOn);
  // The history is not cleared between the two switches, but none was scheduled while switching
  // off, so these counts come from switching on.
  EXPECT_GT(ScheduledOn("1"), 0);
  EXPECT_EQ(ScheduledOn("2"), 0);
}

TEST_F(SettingsTest, ThePanelSlidesInOverTheDarkAndAClosingRightAfterStartsFromFullDark) {
  settings->OpenSettings();
  EXPECT_TRUE(settings->IsOpen());
  EXPECT_FLOAT_EQ(settings->_bgBlack->color.a, 0);
  tw.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(settings->_bgBlack->color.a, SettingsController::BackgroundAlpha);
  EXPECT_FLOAT_EQ(settings->_menu->transform()->localPosition.y, 0);

  // Opening again restarts the fade, and after one step the background is only partly dark.
  // Closing must then jump to alpha 1 at once, before any further step.
  settings->OpenSettings();
  tw.Step();
  settings->CloseSettings();
  EXPECT_FLOAT_EQ(settings->_bgBlack->color.a, 1);
  // The panel counts as open until the slide out has finished, not from the moment closing is
  // asked for.
  EXPECT_TRUE(settings->IsOpen());
  tw.StepSeconds(0.3);
  EXPECT_FALSE(settings->IsOpen());
  EXPECT_FALSE(settings->_bgBlack->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(settings->_menu->transform()->localPosition.y, SettingsController::HiddenY);
}

}  // namespace
}  // namespace MF::Test
