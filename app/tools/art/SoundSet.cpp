/*
 * Synthesises the sound effects and two looping tunes, writes each one as a WAV file and lists
 * them in manifest.json. A recipe couples a clip's name and length with a function that layers
 * tones and noise into it; WriteSounds renders the recipes in turn, levels them and saves them.
 * The registries then tie game fields to clip names, and each name used there is checked against
 * the clips made. The old manifest has to be read before the new one replaces it, because it is
 * what tells the final cleanup which files came from an earlier run.
 */
#include "app/tools/art/SoundSet.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/tools/art/Synth.h"

namespace Art {
namespace {
// Equal temperament around note 69 at 440 Hz: 12 steps double the frequency, so 81 gives 880 Hz
// and 60 about 261.6 Hz.
float Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// The base for the voices in this file. Equal start and end frequencies give a steady note,
// different ones a glide. Fields not set here keep the defaults of Voice, and callers adjust
// vibrato or attack on the returned copy before adding it.
Voice Tone(Wave w, float f0, float f1, float seconds, float volume, float decay = 2.0f) {
  Voice v;
  v.wave = w;
  v.startHz = f0;
  v.endHz = f1;
  v.seconds = seconds;
  v.volume = volume;
  v.decayPower = decay;
  return v;
}

// Noise is built through Tone to share its length, volume and decay handling; the filter limits
// are what shape its character.
Voice Noise(float seconds, float volume, float lowPass, float highPass = 0, float decay = 2.0f) {
  Voice v = Tone(Wave::Noise, 1, 1, seconds, volume, decay);
  v.lowPassHz = lowPass;
  v.highPassHz = highPass;
  return v;
}

// A bell-like note: a sine with a quieter inharmonic partial.
void Bell(Clip& c, float hz, float at, float seconds, float volume) {
  c.Add(Tone(Wave::Sine, hz, hz, seconds, volume, 3), at);
  // The partial is no whole multiple of the note, which gives the metallic colour, and it ends
  // earlier than the note itself. Note 84 at about 1047 Hz gets a partial near 2888 Hz.
  c.Add(Tone(Wave::Sine, hz * 2.76f, hz * 2.76f, seconds * 0.6f, volume * 0.3f, 4), at);
}

// A plucked note: triangle plus its octave, falling off fast.
void Pluck(Clip& c, float hz, float at, float seconds, float volume) {
  c.Add(Tone(Wave::Triangle, hz, hz, seconds, volume, 3), at);
  c.Add(Tone(Wave::Sine, hz * 2, hz * 2, seconds * 0.5f, volume * 0.3f, 4), at);
}

// A burst of noise for the crack over a sine falling from 160 to 50 Hz for the thump. The
// brightness is the noise's low-pass limit in Hz, so it should stay well above the fixed high-pass
// of 200.
void Shot(Clip& c, float at, float volume, float brightness) {
  c.Add(Noise(0.18f, volume, brightness, 200, 4), at);
  c.Add(Tone(Wave::Sine, 160, 50, 0.16f, volume * 0.9f, 2), at);
}

// Darker and longer than a shot: the noise is cut at 900 Hz, and the falling rumble beneath it
// lasts 70 percent of the time.
void Explosion(Clip& c, float at, float seconds, float volume) {
  c.Add(Noise(seconds, volume, 900, 0, 2.5f), at);
  c.Add(Tone(Wave::Sine, 110, 35, seconds * 0.7f, volume, 1.5f), at);
}

// A wavering saw with a breath of noise at a quarter of its volume. It takes no start time, unlike
// the helpers above, so it suits clips that consist of one groan.
void Groan(Clip& c, float f0, float f1, float seconds, float volume) {
  Voice v = Tone(Wave::Saw, f0, f1, seconds, volume, 1.2f);
  v.vibratoDepth = 0.05f;
  v.vibratoHz = 7;
  v.attack = 0.04f;
  c.Add(v);
  c.Add(Noise(seconds, volume * 0.25f, 900, 100, 1.5f));
}

// The name doubles as the file name and as the key the registries refer to, so it must be unique.
// The length fixes the size of the clip before draw fills it.
struct Recipe {
  std::string name;
  float seconds;
  std::function<void(Clip&)> draw;
};

// A looping tune: a chord per bar of four beats, bass on each beat, an arpeggio lead in eighths, drums.
void Tune(Clip& c, float bpm, const std::vector<std::vector<int>>& chords, bool minorDrive) {
  // Seconds per beat. The clip's length must equal bars * 4 * beat or the loop will stumble: four
  // bars at 120 bpm last 4 * 4 * 0.5 = 8 seconds.
  float beat = 60.0f / bpm;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const std::vector<int>& ch = chords[bar];
    float t0 = static_cast<float>(bar) * 4 * beat;
    for (int b = 0; b < 4; ++b) {
      float t = t0 + static_cast<float>(b) * beat;
      // The bass plays the chord's first note two octaves down, so root 60 sounds as 36. The
      // driving variant adds a shorter note one octave higher between the beats.
      c.Add(Tone(Wave::Triangle, Midi(ch[0] - 24), Midi(ch[0] - 24), beat * 0.9f, 0.32f, 1.2f), t);
      if (minorDrive)
        c.Add(Tone(Wave::Triangle, Midi(ch[0] - 12), Midi(ch[0] - 12), beat * 0.4f, 0.15f, 2), t + beat / 2);
      // A falling sine serves as the drum on beats 0 and 2 and a noise burst on beats 1 and 3; a
      // short bright tick fills each half beat.
      if (b % 2 == 0) c.Add(Tone(Wave::Sine, 130, 45, 0.16f, 0.45f, 2), t);
      else c.Add(Noise(0.12f, 0.2f, 4000, 600, 3), t);
      c.Add(Noise(0.04f, 0.07f, 9000, 3000, 3), t + beat / 2);
    }
    // These are positions within the chord, so each chord needs at least three notes.
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int e = 0; e < 8; ++e) {
      float t = t0 + static_cast<float>(e) * beat / 2;
      // Without minorDrive the second half of the bar moves up an octave. Chord {60, 64, 67} plays
      // 60, 64, 67, 64, 72, 79, 76, 79.
      int note = ch[static_cast<size_t>(pattern[e])] + (e >= 4 && !minorDrive ? 12 : 0);
      // A lead note lasts 0.45 of a beat in a slot of 0.5, and the short gap keeps repeated notes
      // apart.
      Voice lead = Tone(Wave::Square, Midi(note), Midi(note), beat * 0.45f, 0.1f, 1.5f);
      c.Add(lead, t);
    }
  }
}

// The order here becomes the order of the manifest. A new clip also needs an entry in Registries
// before a field refers to it; a clip that no registry names is written without a message.
std::vector<Recipe> Recipes() {
  std::vector<Recipe> r;
  auto add = [&](const std::string& name, float seconds, std::function<void(Clip&)> draw) {
    r.push_back({name, seconds, std::move(draw)});
  };

  add("DailyReward", 0.9f, [](Clip& c) {
    const int notes[4] = {72, 76, 79, 84};
    // The bells enter 0.1 apart and the last ends at 0.3 + 0.5 = 0.8, inside the 0.9 second clip.
    for (int k = 0; k < 4; ++k) Bell(c, Midi(notes[k]), 0.1f * static_cast<float>(k), 0.5f, 0.5f);
    c.Add(Noise(0.5f, 0.08f, 12000, 5000, 2), 0.35f);
  });
  add("MenuSlideLeft", 0.25f, [](Clip& c) {
    c.Add(Noise(0.25f, 0.5f, 2500, 300, 1.5f));
    c.Add(Tone(Wave::Sine, 700, 350, 0.2f, 0.15f, 2));
  });
  add("MenuSlideRight", 0.25f, [](Clip& c) {
    c.Add(Noise(0.25f, 0.5f, 2500, 300, 1.5f));
    // The noise is the same as for the left slide; only the direction of the glide tells the two
    // apart.
    c.Add(Tone(Wave::Sine, 350, 700, 0.2f, 0.15f, 2));
  });
  add("GetHealth", 0.5f, [](Clip& c) {
    Voice v = Tone(Wave::Sine, 400, 900, 0.45f, 0.5f, 1.2f);
    v.vibratoDepth = 0.03f;
    v.vibratoHz = 12;
    c.Add(v);
    Bell(c, Midi(84), 0.25f, 0.25f, 0.3f);
  });
  add("ButtonClick", 0.06f, [](Clip& c) { c.Add(Tone(Wave::Square, 1300, 900, 0.05f, 0.4f, 3)); });
  add("ButtonClick_2", 0.06f, [](Clip& c) { c.Add(Tone(Wave::Square, 1000, 700, 0.05f, 0.4f, 3)); });
  // One chain note per colour, in the chain's colour order; the game lowers and raises their pitch.
  const std::pair<const char*, int> chain[6] = {{"Chain_Red", 72},  {"Chain_Green", 74},  {"Chain_Purple", 76},
                                                {"Chain_Blue", 79}, {"Chain_Yellow", 81}, {"Chain", 84}};
  for (const auto& [name, note] : chain) {
    // The lambda runs long after this loop has ended, so it takes the note by value. The plain
    // copy is there because capturing a structured binding is not allowed before C++20.
    int n = note;
    add(name, 0.25f, [n](Clip& c) { Pluck(c, Midi(n), 0, 0.25f, 0.6f); });
  }
  add("Boss", 1.4f, [](Clip& c) {
    Voice a = Tone(Wave::Saw, 55, 52, 1.4f, 0.35f, 1.0f);
    a.attack = 0.3f;
    // Copied after the attack is set, so both saws swell alike. Their slight difference in pitch,
    // 55 against 55.8 Hz, makes them beat slowly against each other.
    Voice b = a;
    b.startHz = 55.8f;
    b.endHz = 52.6f;
    c.Add(a);
    c.Add(b);
    Explosion(c, 0, 0.6f, 0.5f);
    Explosion(c, 0.7f, 0.6f, 0.4f);
  });
  add("HeroUpgrade", 0.8f, [](Clip& c) {
    const int notes[5] = {67, 71, 74, 79, 83};
    for (int k = 0; k < 5; ++k) Pluck(c, Midi(notes[k]), 0.08f * static_cast<float>(k), 0.4f, 0.45f);
    c.Add(Noise(0.4f, 0.08f, 12000, 6000, 1.5f), 0.4f);
  });
  add("Boost", 0.45f, [](Clip& c) { c.Add(Tone(Wave::Square, 200, 1200, 0.45f, 0.35f, 1.0f)); });
  add("StoneBreak", 0.35f, [](Clip& c) {
    c.Add(Noise(0.3f, 0.7f, 1200, 80, 3));
    c.Add(Tone(Wave::Sine, 140, 55, 0.25f, 0.6f, 2));
  });
  add("IceBreak", 0.4f, [](Clip& c) {
    c.Add(Noise(0.25f, 0.5f, 9000, 2500, 3));
    const float tinkles[4] = {2600, 3100, 2300, 3500};
    // The tinkles start 0.06 apart but last 0.12, so they overlap like falling splinters.
    for (int k = 0; k < 4; ++k)
      c.Add(Tone(Wave::Sine, tinkles[k], tinkles[k], 0.12f, 0.25f, 4), 0.04f + 0.06f * static_cast<float>(k));
  });
  add("Pop", 0.14f, [](Clip& c) { c.Add(Tone(Wave::Sine, 700, 280, 0.13f, 0.7f, 3)); });
  add("PlayerDamage", 0.3f, [](Clip& c) {
    c.Add(Tone(Wave::Saw, 190, 120, 0.25f, 0.45f, 1.5f));
    c.Add(Noise(0.12f, 0.35f, 2000, 200, 3));
  });
  // A variant of the clip above, slightly lower and duller. Both appear in one registry list, as
  // do the other pairs ending in _2.
  add("PlayerDamage_2", 0.3f, [](Clip& c) {
    c.Add(Tone(Wave::Saw, 160, 100, 0.25f, 0.45f, 1.5f));
    c.Add(Noise(0.1f, 0.4f, 1500, 200, 3));
  });
  add("PlayerDeath", 0.9f, [](Clip& c) {
    c.Add(Tone(Wave::Saw, 300, 60, 0.85f, 0.45f, 1.0f));
    c.Add(Tone(Wave::Triangle, 220, 70, 0.85f, 0.3f, 1.0f));
  });
  add("PlayerAttack", 0.22f, [](Clip& c) { Shot(c, 0, 0.7f, 5000); });
  add("PlayerAttack_2", 0.22f, [](Clip& c) { Shot(c, 0, 0.7f, 3500); });
  add("ZombieDamage", 0.28f, [](Clip& c) {
    c.Add(Noise(0.2f, 0.5f, 700, 80, 2));
    Voice v = Tone(Wave::Saw, 140, 90, 0.25f, 0.3f, 1.5f);
    v.vibratoDepth = 0.1f;
    v.vibratoHz = 25;
    c.Add(v);
  });
  add("ZombieDamage_2", 0.28f, [](Clip& c) {
    c.Add(Noise(0.2f, 0.5f, 500, 60, 2));
    Voice v = Tone(Wave::Saw, 120, 80, 0.25f, 0.3f, 1.5f);
    v.vibratoDepth = 0.12f;
    v.vibratoHz = 20;
    c.Add(v);
  });
  add("ZombieDeath", 0.8f, [](Clip& c) { Groan(c, 200, 70, 0.8f, 0.45f); });
  add("ZombieDeath_2", 0.8f, [](Clip& c) { Groan(c, 170, 60, 0.8f, 0.45f); });
  add("ZombieAttack", 0.32f, [](Clip& c) {
    c.Add(Noise(0.3f, 0.45f, 1800, 200, 1.5f));
    c.Add(Tone(Wave::Square, 110, 90, 0.3f, 0.25f, 1.5f));
  });
  add("ZombieAttack_2", 0.32f, [](Clip& c) {
    c.Add(Noise(0.3f, 0.45f, 1400, 150, 1.5f));
    c.Add(Tone(Wave::Square, 95, 80, 0.3f, 0.25f, 1.5f));
  });
  add("ZombieWalk", 0.12f, [](Clip& c) { c.Add(Noise(0.12f, 0.6f, 400, 40, 3)); });
  add("ZombieWalk_2", 0.12f, [](Clip& c) { c.Add(Noise(0.12f, 0.6f, 300, 40, 3)); });
  add("AddEnergy", 0.45f, [](Clip& c) {
    c.Add(Tone(Wave::Square, 300, 1500, 0.4f, 0.3f, 1.0f));
    c.Add(Noise(0.4f, 0.12f, 8000, 2000, 1.5f));
  });
  add("SlimeSpread", 0.45f, [](Clip& c) {
    Voice v = Tone(Wave::Sine, 180, 320, 0.45f, 0.55f, 1.2f);
    v.vibratoDepth = 0.2f;
    v.vibratoHz = 9;
    c.Add(v);
  });
  add("SlimePop", 0.25f, [](Clip& c) {
    c.Add(Tone(Wave::Sine, 300, 800, 0.1f, 0.5f, 2));
    // The second pop starts 0.01 seconds after the first has ended, so the two are heard
    // separately.
    c.Add(Tone(Wave::Sine, 350, 900, 0.1f, 0.4f, 2), 0.11f);
  });
  add("YellowAttack", 0.3f, [](Clip& c) {
    Shot(c, 0, 0.6f, 6000);
    // The weaker second shot starts at 0.12 and lasts 0.18, which uses up the clip's 0.3 seconds
    // exactly.
    Shot(c, 0.12f, 0.4f, 6000);
  });
  add("PurpleAttack", 0.6f, [](Clip& c) { Explosion(c, 0, 0.6f, 0.7f); });
  add("BlueAttack", 0.4f, [](Clip& c) {
    c.Add(Noise(0.4f, 0.6f, 1500, 300, 1.2f));
    c.Add(Tone(Wave::Sine, 300, 150, 0.35f, 0.3f, 1.5f));
  });
  add("GreenAttack", 0.35f, [](Clip& c) {
    Voice v = Tone(Wave::Square, 1500, 300, 0.35f, 0.3f, 1.2f);
    v.vibratoDepth = 0.04f;
    v.vibratoHz = 30;
    c.Add(v);
  });
  // The three star clips climb through notes 84, 88 and 91, so played in a row they form a rising
  // chord; the third adds the octave above the first.
  add("OneStar", 0.5f, [](Clip& c) { Bell(c, Midi(84), 0, 0.5f, 0.6f); });
  add("TwoStar", 0.5f, [](Clip& c) { Bell(c, Midi(88), 0, 0.5f, 0.6f); });
  add("ThreeStar", 0.6f, [](Clip& c) {
    Bell(c, Midi(91), 0, 0.6f, 0.6f);
    Bell(c, Midi(96), 0.08f, 0.5f, 0.3f);
  });
  add("Rocket", 0.55f, [](Clip& c) {
    c.Add(Noise(0.55f, 0.55f, 3000, 300, 1.0f));
    c.Add(Tone(Wave::Saw, 250, 900, 0.5f, 0.15f, 1.0f));
  });
  add("CollectBullet", 0.22f, [](Clip& c) {
    c.Add(Tone(Wave::Sine, 2500, 2500, 0.1f, 0.4f, 4));
    c.Add(Tone(Wave::Sine, 3700, 3700, 0.08f, 0.25f, 4));
    c.Add(Tone(Wave::Sine, 2800, 2800, 0.1f, 0.35f, 4), 0.09f);
  });
  add("CollectAntidote", 0.35f, [](Clip& c) {
    const float f[3] = {600, 800, 1050};
    // Each blip glides up by 30 percent, for example from 600 to 780 Hz, and the next begins just
    // as it ends.
    for (int k = 0; k < 3; ++k)
      c.Add(Tone(Wave::Sine, f[k], f[k] * 1.3f, 0.09f, 0.5f, 2), 0.09f * static_cast<float>(k));
  });
  add("Win", 1.3f, [](Clip& c) {
    const int notes[4] = {72, 76, 79, 84};
    // Only the first three notes are played as a run. The fourth is saved for the sustained lead,
    // which enters with the full chord at 0.45; the chord's 0.85 seconds then end exactly with the
    // clip.
    for (int k = 0; k < 3; ++k)
      c.Add(Tone(Wave::Square, Midi(notes[k]), Midi(notes[k]), 0.16f, 0.25f, 1.5f), 0.14f * static_cast<float>(k));
    for (int n : {72, 76, 79, 84}) c.Add(Tone(Wave::Triangle, Midi(n), Midi(n), 0.85f, 0.22f, 1.2f), 0.45f);
    c.Add(Tone(Wave::Square, Midi(notes[3]), Midi(notes[3]), 0.8f, 0.15f, 1.2f), 0.45f);
  });
  add("Lose", 1.3f, [](Clip& c) {
    const int notes[4] = {67, 66, 65, 64};
    for (int k = 0; k < 4; ++k) {
      // The tune sinks by semitones, and the last note is longer and slides down another 6
      // percent, roughly one more semitone, with a slow waver.
      Voice v = Tone(Wave::Triangle, Midi(notes[k]), Midi(notes[k]) * (k == 3 ? 0.94f : 1.0f), k == 3 ? 0.7f : 0.28f,
                     0.45f, 1.2f);
      if (k == 3) {
        v.vibratoDepth = 0.01f;
        v.vibratoHz = 5;
      }
      c.Add(v, 0.28f * static_cast<float>(k));
    }
  });
  add("YellowBoost", 0.6f, [](Clip& c) {
    // Each echo is quieter and has a lower brightness than the shot before it, as if coming from
    // further away.
    Shot(c, 0, 0.8f, 7000);
    Shot(c, 0.2f, 0.4f, 5000);
    Shot(c, 0.38f, 0.2f, 4000);
  });
  add("BlueBoost", 0.7f, [](Clip& c) {
    c.Add(Noise(0.7f, 0.3f, 12000, 4000, 1.5f));
    c.Add(Tone(Wave::Sine, 2000, 700, 0.65f, 0.35f, 1.2f));
    Bell(c, Midi(96), 0.1f, 0.4f, 0.2f);
  });
  add("GreenBoost", 0.7f, [](Clip& c) {
    Explosion(c, 0, 0.5f, 0.5f);
    c.Add(Tone(Wave::Square, 200, 1400, 0.6f, 0.2f, 1.2f), 0.05f);
  });
  add("PurpleBoost", 0.9f, [](Clip& c) {
    Explosion(c, 0, 0.9f, 0.8f);
    Explosion(c, 0.15f, 0.6f, 0.4f);
  });
  add("BubblePop", 0.09f, [](Clip& c) { c.Add(Tone(Wave::Sine, 800, 1700, 0.08f, 0.6f, 2)); });
  add("GrassPop", 0.22f, [](Clip& c) {
    // Three rustles of 0.07 seconds start 0.06 apart, so each just overlaps the next.
    for (int k = 0; k < 3; ++k) c.Add(Noise(0.07f, 0.4f, 7000, 1500, 2), 0.06f * static_cast<float>(k));
  });
  for (int star = 0; star < 4; ++star) {
    // The star count is captured by value because it changes with the loop. The bells rise four
    // semitones at a time: 79, 83, 87, 91. The registry spells out these four names, so a change
    // of the count has to be repeated there.
    add("StarPanel_" + std::to_string(star), 0.5f, [star](Clip& c) {
      Bell(c, Midi(79 + 4 * star), 0, 0.5f, 0.55f);
      c.Add(Noise(0.2f, 0.05f, 12000, 6000, 2), 0.05f);
    });
  }
  // Four bars at 120 bpm fill the 8 seconds exactly; a change of tempo or chord count must change
  // the length too.
  add("MainMusic", 8.0f, [](Clip& c) {
    Tune(c, 120, {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}, false);
  });
  // Four bars at 128 bpm take 16 * 60 / 128 = 7.5 seconds.
  add("GameMusic", 7.5f, [](Clip& c) { Tune(c, 128, {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}, true); });
  return r;
}

// Keeps the given order and makes an array even of a single name, so a list field such as
// PlayerDeathSounds keeps its shape.
nlohmann::ordered_json Names(std::initializer_list<const char*> names) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const char* n : names) a.push_back(n);
  return a;
}

// Which clip fills which field of the three sound registries (by clip name; the file is name + ".wav").
nlohmann::ordered_json Registries() {
  // The ordered JSON type keeps fields in the order they are added, which keeps the written
  // manifest stable between runs.
  nlohmann::ordered_json common;
  common["AddEnergy"] = "AddEnergy";
  common["MainMusic"] = "MainMusic";
  common["GameMusic"] = "GameMusic";
  common["CollectAntidote"] = "CollectAntidote";
  common["CollectBullet"] = "CollectBullet";
  common["ButtonClicks"] = Names({"ButtonClick", "ButtonClick_2"});
  nlohmann::ordered_json game;
  // These fields carry the same name as their clip, so a typing error here changes the field and
  // the clip together.
  for (const char* n : {"GetHealth", "Boss", "Boost", "SlimeSpread", "SlimePop", "StoneBreak", "IceBreak", "Pop",
                        "Rocket", "Win", "Lose", "BubblePop", "GrassPop"})
    game[n] = n;
  game["AttackSounds"] = Names({"YellowAttack", "PurpleAttack", "BlueAttack", "GreenAttack"});
  // The same colour order as the chain table in Recipes, with the plain Chain clip last.
  game["ItemSounds"] = Names({"Chain_Red", "Chain_Green", "Chain_Purple", "Chain_Blue", "Chain_Yellow", "Chain"});
  game["StarbarSounds"] = Names({"OneStar", "TwoStar", "ThreeStar"});
  game["PlayerDamageSounds"] = Names({"PlayerDamage", "PlayerDamage_2"});
  game["PlayerDeathSounds"] = Names({"PlayerDeath"});
  game["PlayerAttackSounds"] = Names({"PlayerAttack", "PlayerAttack_2"});
  game["ZombieDamageSounds"] = Names({"ZombieDamage", "ZombieDamage_2"});
  game["ZombieDeathSounds"] = Names({"ZombieDeath", "ZombieDeath_2"});
  game["ZombieAttackSounds"] = Names({"ZombieAttack", "ZombieAttack_2"});
  game["ZombieWalkSounds"] = Names({"ZombieWalk", "ZombieWalk_2"});
  // The colours come in a different order here than in AttackSounds, so neither list can be copied
  // over the other.
  game["BoostSounds"] = Names({"YellowBoost", "BlueBoost", "GreenBoost", "PurpleBoost"});
  game["StarPanelSounds"] = Names({"StarPanel_0", "StarPanel_1", "StarPanel_2", "StarPanel_3"});
  nlohmann::ordered_json menu;
  for (const char* n : {"DailyReward", "MenuSlideLeft", "MenuSlideRight", "HeroUpgrade"}) menu[n] = n;
  nlohmann::ordered_json all;
  all["SoundRefsCommon"] = common;
  all["SoundRefsInGame"] = game;
  all["SoundRefsMenu"] = menu;
  return all;
}

// The clips the last run listed in its manifest: the only files that a later run may remove.
std::set<std::string> PreviousFiles(const std::string& audioDir) {
  std::set<std::string> files;
  std::ifstream in(std::filesystem::path(audioDir) / "manifest.json");
  if (!in) return files;
  // Parsing without exceptions turns a damaged file into a discarded value. That case, a missing
  // manifest and one without clips all give an empty set, and then nothing is removed.
  nlohmann::json old = nlohmann::json::parse(in, nullptr, false);
  if (old.is_discarded() || !old.contains("clips")) return files;
  // Entries without a text file name are skipped. Paths are joined and normalised just as
  // WriteSounds does it, because the two sets are later compared as plain strings.
  for (const auto& c : old["clips"])
    if (c.contains("file") && c["file"].is_string())
      files.insert((std::filesystem::path(audioDir) / c["file"].get<std::string>()).lexically_normal().string());
  return files;
}

// Gathers the text values at any depth. Looping over a JSON object yields its values and not its
// keys, so field and registry names are left out.
void CollectNames(const nlohmann::ordered_json& j, std::set<std::string>& out) {
  if (j.is_string()) out.insert(j.get<std::string>());
  if (j.is_structured())
    for (const auto& item : j) CollectNames(item, out);
}
}  // namespace

// A failed clip or an unknown name clears report.ok but does not stop the run, so one run brings
// up as many problems as it can.
SoundReport WriteSounds(const std::string& audioDir) {
  SoundReport report;
  std::filesystem::create_directories(audioDir);
  // This has to happen before the manifest is opened for writing below, which empties the old one.
  std::set<std::string> previous = PreviousFiles(audioDir);
  std::set<std::string> written;
  nlohmann::ordered_json clips = nlohmann::ordered_json::array();
  for (const Recipe& recipe : Recipes()) {
    Clip clip(recipe.seconds);
    recipe.draw(clip);
    // Clips with Music in their name are levelled lower than the effects, so that rule also
    // applies to a new clip that happens to contain the word.
    clip.Normalize(recipe.name.find("Music") != std::string::npos ? 0.7f : 0.85f);
    std::filesystem::path path = std::filesystem::path(audioDir) / (recipe.name + ".wav");
    if (!clip.WriteWav(path.string())) report.ok = false;
    // The path counts as written even when saving failed, so the cleanup at the end leaves an
    // earlier copy of that clip alone.
    written.insert(path.lexically_normal().string());
    nlohmann::ordered_json entry;
    entry["name"] = recipe.name;
    entry["file"] = recipe.name + ".wav";
    // Rounded to milliseconds to keep float noise out of the manifest.
    entry["seconds"] = std::round(static_cast<double>(clip.Seconds()) * 1000.0) / 1000.0;
    clips.push_back(entry);
    ++report.clips;
  }
  nlohmann::ordered_json registries = Registries();
  std::set<std::string> named, made;
  CollectNames(registries, named);
  for (const auto& c : clips) made.insert(c["name"].get<std::string>());
  // Only one direction is checked: a registry must not name a missing clip, while an unused clip
  // passes silently.
  for (const std::string& n : named) {
    if (!made.count(n)) {
      std::fprintf(stderr, "sound registry names unknown clip %s\n", n.c_str());
      report.ok = false;
    }
  }
  // One clip or registry field per line.
  std::ofstream out(std::filesystem::path(audioDir) / "manifest.json", std::ios::binary);
  out << "{\n \"sampleRate\": " << Clip::SampleRate << ",\n \"clips\": [\n";
  for (size_t i = 0; i < clips.size(); ++i) out << "  " << clips[i].dump() << (i + 1 < clips.size() ? ",\n" : "\n");
  out << " ],\n \"registries\": {\n";
  size_t r = 0;
  for (const auto& [registry, fields] : registries.items()) {
    out << "  " << nlohmann::ordered_json(registry).dump() << ": {\n";
    size_t f = 0;
    for (const auto& [field, value] : fields.items())
      out << "   " << nlohmann::ordered_json(field).dump() << ": " << value.dump()
          << (++f < fields.size() ? ",\n" : "\n");
    out << "  }" << (++r < registries.size() ? ",\n" : "\n");
  }
  out << " }\n}\n";
  if (!out) report.ok = false;

  for (const std::string& file : previous) {
    // A file goes only if the old manifest listed it and this run did not write it. Paths that
    // still contain two dots after normalising are left in place, which includes all of them when
    // audioDir itself begins that way.
    if (written.count(file) || file.find("..") != std::string::npos) continue;
    std::error_code error;
    // With an error code the call does not throw; a file that is already gone returns false and is
    // not counted.
    if (std::filesystem::remove(file, error)) ++report.removed;
  }
  return report;
}

}  // namespace Art
