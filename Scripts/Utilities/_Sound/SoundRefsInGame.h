#pragma once
// The clips of the game scene: board, battle, stars and end-of-level effects.
// The newest registry answers; once it is destroyed the clip getters raise MissingSoundRefs.
#include "Scripts/Utilities/_Sound/SoundRefsRegistry.h"

namespace MF {

// The clips this registry holds. Lists with a fixed order say it beside them.
struct SoundRefsInGameClips {
  SoundClip GetHealth;
  SoundClip Boss;
  SoundClip Boost;
  SoundClip SlimeSpread;
  SoundClip SlimePop;
  SoundClip StoneBreak;
  SoundClip IceBreak;
  SoundClip Pop;
  SoundClip Rocket;
  SoundClip Win;
  SoundClip Lose;
  SoundClip BubblePop;
  SoundClip GrassPop;
  SoundClipList AttackSounds;   // yellow, purple, blue, green
  SoundClipList ItemSounds;     // by chain colour: red, green, purple, blue, yellow, no colour
  SoundClipList StarbarSounds;  // first, second, third star
  SoundClipList PlayerDamageSounds;
  SoundClipList PlayerDeathSounds;
  SoundClipList PlayerAttackSounds;
  SoundClipList ZombieDamageSounds;
  SoundClipList ZombieDeathSounds;
  SoundClipList ZombieAttackSounds;
  SoundClipList ZombieWalkSounds;
  SoundClipList BoostSounds;      // yellow, blue, green, purple
  SoundClipList StarPanelSounds;  // by star of the end-of-level popup, from 0
};

class SoundRefsInGame : public SoundRefsRegistry<SoundRefsInGame, SoundRefsInGameClips> {
 public:
  static constexpr const char* kRegistryName = "SoundRefsInGame";

  // Clips of the newest live registry; each raises MissingSoundRefs when there is none.
  static const SoundClip& GetHealth();
  static const SoundClip& Boss();
  static const SoundClip& Boost();
  static const SoundClip& SlimeSpread();
  static const SoundClip& SlimePop();
  static const SoundClip& StoneBreak();
  static const SoundClip& IceBreak();
  static const SoundClip& Pop();
  static const SoundClip& Rocket();
  static const SoundClip& Win();
  static const SoundClip& Lose();
  static const SoundClip& BubblePop();
  static const SoundClip& GrassPop();
  static const SoundClipList& AttackSounds();
  static const SoundClipList& ItemSounds();
  static const SoundClipList& StarbarSounds();
  static const SoundClipList& PlayerDamageSounds();
  static const SoundClipList& PlayerDeathSounds();
  static const SoundClipList& PlayerAttackSounds();
  static const SoundClipList& ZombieDamageSounds();
  static const SoundClipList& ZombieDeathSounds();
  static const SoundClipList& ZombieAttackSounds();
  static const SoundClipList& ZombieWalkSounds();
  static const SoundClipList& BoostSounds();
  static const SoundClipList& StarPanelSounds();

  // The shipped clips, read from content/Audio by name (a missing file leaves its clip empty).
  static Clips ContentClips();
};

}  // namespace MF
