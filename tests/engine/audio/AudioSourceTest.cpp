/*
 * Plays clips through an AudioSource and checks the voices that reach the audio device, with no
 * sound made. Play, volume, pitch and stop calls go from the source to the headless device, whose
 * history keeps an entry for each voice and is updated as the voice changes. Time comes from the
 * test world, so a clip ends only when a test steps the clock far enough. The last test swaps in
 * another device and reads its counters instead.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Played = Engine::HeadlessAudioDevice::Played;

class AudioSourceTest : public ::testing::Test {
 protected:
  // The world is a member, so it is already built when this body creates an object and asks for
  // the current audio system.
  AudioSourceTest() {
    source = Engine::GameObject::Create("player")->AddComponent<AudioSource>();
    rec = Engine::AudioSystem::Current().Recorder();
  }
  // Needs at least one recorded play; back() on an empty history is undefined.
  const Played& Last() { return rec->History().back(); }
  double Now() { return tw.world().GetTime().time; }

  MF::Test::TestWorld tw;
  AudioSource* source = nullptr;
  Engine::HeadlessAudioDevice* rec = nullptr;
  std::shared_ptr<AudioClip> second = AudioClip::Create("second", 1.0f);
};

TEST_F(AudioSourceTest, PlayRecordsTheClipAndEndsAfterItsLengthAtPitch) {
  ASSERT_TRUE(rec);
  tw.Step(3);
  source->clip = second;
  source->SetVolume(0.6f);
  source->SetPitch(2);
  source->Play();
  ASSERT_EQ(rec->History().size(), 1u);
  const Played& p = Last();
  EXPECT_EQ(p.clip, "second");
  EXPECT_FLOAT_EQ(p.volume, 0.6f);
  EXPECT_FLOAT_EQ(p.pitch, 2.0f);
  EXPECT_FALSE(p.loop);
  EXPECT_FALSE(p.oneShot);
  EXPECT_DOUBLE_EQ(p.time, Now());
  EXPECT_TRUE(source->isPlaying());
  // One second of clip at pitch 2 lasts 0.5 s: it still plays at 0.45 s and has ended at 0.5 s.
  tw.StepSeconds(0.45);
  EXPECT_TRUE(source->isPlaying());
  tw.StepSeconds(0.05);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndPlayRestartsTheClip) {
  source->clip = second;
  source->loop = true;
  source->Play();
  tw.StepSeconds(5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(Last().loop);
  // The next Play adds a new entry, so the old voice must be looked up by its id.
  const Engine::VoiceId first = Last().voice;
  source->Play();
  EXPECT_TRUE(rec->Find(first)->stopped);
  EXPECT_FALSE(Last().stopped);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Last().stopped);
}

TEST_F(AudioSourceTest, OneShotsOverlayAndFollowVolumeAndPitchChangesUntilTheyEnd) {
  source->SetVolume(0.5f);
  auto shortClip = AudioClip::Create("short", 0.1f);
  source->PlayOneShot(second, 0.5f);
  source->PlayOneShot(shortClip);
  ASSERT_EQ(rec->History().size(), 2u);
  EXPECT_TRUE(rec->History()[0].oneShot);
  // Source volume times the call's scale: 0.5 * 0.5 = 0.25; a later source volume of 1 makes it
  // 0.5.
  EXPECT_FLOAT_EQ(rec->History()[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(rec->History()[1].volume, 0.5f);
  EXPECT_FALSE(source->isPlaying());  // one-shots are not the source's own clip

  tw.StepSeconds(0.2);  // the short one has ended
  source->SetVolume(1);
  source->SetPitch(1.5f);
  EXPECT_FLOAT_EQ(rec->History()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(rec->History()[0].pitch, 1.5f);
  // An ended voice is no longer updated, so the short clip keeps volume 0.5 and pitch 1.
  EXPECT_FLOAT_EQ(rec->History()[1].volume, 0.5f);
  EXPECT_FLOAT_EQ(rec->History()[1].pitch, 1.0f);
  source->Stop();
  EXPECT_TRUE(rec->History()[0].stopped);
}

TEST_F(AudioSourceTest, APitchChangeRetimesWhatIsLeftAndPitchZeroHolds) {
  source->clip = second;
  const double t0 = Now();
  source->Play();
  tw.StepSeconds(0.5);
  source->SetPitch(0.5f);  // half a second of clip left, at half speed: one more second
  // 0.95 s at half speed uses 0.475 s of the 0.5 s left.
  tw.StepSeconds(0.95);
  EXPECT_TRUE(source->isPlaying());
  source->SetPitch(0);
  tw.StepSeconds(10);
  EXPECT_TRUE(source->isPlaying());
  source->SetPitch(1);  // 0.025 s of clip were left
  tw.StepSeconds(0.05);
  EXPECT_FALSE(source->isPlaying());
  // 0.5 + 0.95 + 10 + 0.05 s is 11.5 s for a one-second clip, as pitch 0 uses none of it.
  EXPECT_GT(Now() - t0, 11.0);
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStopping) {
  source->clip = second;
  source->SetVolume(0.8f);
  source->SetMute(true);
  source->Play();
  EXPECT_FLOAT_EQ(Last().volume, 0.0f);
  // The source keeps 0.8 while muted and sends it to the same voice again.
  source->SetMute(false);
  EXPECT_FLOAT_EQ(Last().volume, 0.8f);
  EXPECT_TRUE(source->isPlaying());
  source->SetVolume(3);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndDisablingStopsIt) {
  source->clip = second;
  source->Play();
  source->SetEnabled(false);
  EXPECT_TRUE(Last().stopped);
  EXPECT_FALSE(source->isPlaying());
  const size_t before = rec->History().size();
  source->Play();
  source->PlayOneShot(second);
  EXPECT_EQ(rec->History().size(), before);
  EXPECT_TRUE(tw.logs().Contains("Can not play a disabled audio source", Engine::LogType::Warning));

  source->SetEnabled(true);
  source->gameObject()->SetActive(false);
  source->Play();
  EXPECT_EQ(rec->History().size(), before);
  source->gameObject()->SetActive(true);
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(tw.logs().Contains("PlayOneShot was called with no clip", Engine::LogType::Warning));
  source->clip = nullptr;
  source->Play();
  EXPECT_EQ(rec->History().size(), before);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AnInstalledDeviceReceivesThePlays) {
  class CountingDevice : public Engine::IAudioDevice {
   public:
    int plays = 0, stops = 0;
    Engine::VoiceId Play(const AudioClip&, const Engine::VoiceSettings&) override { return ++plays; }
    void Stop(Engine::VoiceId) override { ++stops; }
    void SetVolume(Engine::VoiceId, float) override {}
    void SetPitch(Engine::VoiceId, float) override {}
  };
  auto device = std::make_shared<CountingDevice>();
  // The source was made before this call, so the plays counted below show that it uses the device
  // installed now and not one kept from its creation.
  Engine::AudioSystem::Current().SetDevice(device);
  EXPECT_EQ(Engine::AudioSystem::Current().Recorder(), nullptr);
  source->clip = second;
  source->Play();
  source->Stop();
  EXPECT_EQ(device->plays, 1);
  EXPECT_EQ(device->stops, 1);
}

}  // namespace
