/*
 * Answers requests for game-scene sounds from the registry that woke last, and builds the set of
 * clips a registry can be filled with. Each getter goes through Live(), which finds that registry
 * or throws, and hands back a reference into its clips. ContentClips() works apart from them: it
 * returns a set by value and touches no registry, so the getters see its result only once
 * SetClips() has stored it.
 */
#include "Scripts/Utilities/_Sound/SoundRefsInGame.h"

namespace MF {

// The reference points into the registry's own storage: a later SetClips() changes what it shows,
// and it must not be kept past the registry's life.
const SoundClip& SoundRefsInGame::GetHealth() { return Live().GetHealth; }
const SoundClip& SoundRefsInGame::Boss() { return Live().Boss; }
const SoundClip& SoundRefsInGame::Boost() { return Live().Boost; }
const SoundClip& SoundRefsInGame::SlimeSpread() { return Live().SlimeSpread; }
const SoundClip& SoundRefsInGame::SlimePop() { return Live().SlimePop; }
const SoundClip& SoundRefsInGame::StoneBreak() { return Live().StoneBreak; }
const SoundClip& SoundRefsInGame::IceBreak() { return Live().IceBreak; }
const SoundClip& SoundRefsInGame::Pop() { return Live().Pop; }
const SoundClip& SoundRefsInGame::Rocket() { return Live().Rocket; }
const SoundClip& SoundRefsInGame::Win() { return Live().Win; }
const SoundClip& SoundRefsInGame::Lose() { return Live().Lose; }
const SoundClip& SoundRefsInGame::BubblePop() { return Live().BubblePop; }
const SoundClip& SoundRefsInGame::GrassPop() { return Live().GrassPop; }
const SoundClipList& SoundRefsInGame::AttackSounds() { return Live().AttackSounds; }
const SoundClipList& SoundRefsInGame::ItemSounds() { return Live().ItemSounds; }
const SoundClipList& SoundRefsInGame::StarbarSounds() { return Live().StarbarSounds; }
const SoundClipList& SoundRefsInGame::PlayerDamageSounds() { return Live().PlayerDamageSounds; }
const SoundClipList& SoundRefsInGame::PlayerDeathSounds() { return Live().PlayerDeathSounds; }
const SoundClipList& SoundRefsInGame::PlayerAttackSounds() { return Live().PlayerAttackSounds; }
const SoundClipList& SoundRefsInGame::ZombieDamageSounds() { return Live().ZombieDamageSounds; }
const SoundClipList& SoundRefsInGame::ZombieDeathSounds() { return Live().ZombieDeathSounds; }
const SoundClipList& SoundRefsInGame::ZombieAttackSounds() { return Live().ZombieAttackSounds; }
const SoundClipList& SoundRefsInGame::ZombieWalkSounds() { return Live().ZombieWalkSounds; }
const SoundClipList& SoundRefsInGame::BoostSounds() { return Live().BoostSounds; }
const SoundClipList& SoundRefsInGame::StarPanelSounds() { return Live().StarPanelSounds; }

SoundRefsInGame::Clips SoundRefsInGame::ContentClips() {
  using load = SoundClipLoader;
  // A field added to the struct needs a line below too. Left out, it stays default-constructed,
  // and its getter returns it without an exception, since Live() checks only that a registry
  // exists.
  Clips clips;
  clips.GetHealth = load::Get("GetHealth");
  clips.Boss = load::Get("Boss");
  clips.Boost = load::Get("Boost");
  clips.SlimeSpread = load::Get("SlimeSpread");
  clips.SlimePop = load::Get("SlimePop");
  clips.StoneBreak = load::Get("StoneBreak");
  clips.IceBreak = load::Get("IceBreak");
  clips.Pop = load::Get("Pop");
  clips.Rocket = load::Get("Rocket");
  clips.Win = load::Get("Win");
  clips.Lose = load::Get("Lose");
  clips.BubblePop = load::Get("BubblePop");
  clips.GrassPop = load::Get("GrassPop");
  clips.AttackSounds = load::List({"YellowAttack", "PurpleAttack", "BlueAttack", "GreenAttack"});
  // One chain clip for every colour; the rising pitch carries the chain's growth.
  clips.ItemSounds = load::List({"Chain", "Chain", "Chain", "Chain", "Chain", "Chain"});
  clips.StarbarSounds = load::List({"OneStar", "TwoStar", "ThreeStar"});
  // Even a single clip goes into a list here, because the getter's type is SoundClipList; index 0
  // is the only entry.
  clips.PlayerDamageSounds = load::List({"PlayerDamage"});
  clips.PlayerDeathSounds = load::List({"PlayerDeath"});
  clips.PlayerAttackSounds = load::List({"PlayerAttack"});
  clips.ZombieDamageSounds = load::List({"ZombieDamage"});
  clips.ZombieDeathSounds = load::List({"ZombieDeath"});
  clips.ZombieAttackSounds = load::List({"ZombieAttack"});
  clips.ZombieWalkSounds = load::List({"ZombieWalk"});
  // The colour order differs from AttackSounds, so an index can't be shared: 1 is purple there but
  // blue here.
  clips.BoostSounds = load::List({"YellowBoost", "BlueBoost", "GreenBoost", "PurpleBoost"});
  // Counted from 0, so the third star is index 2.
  clips.StarPanelSounds = load::List({"OneStar", "TwoStar", "ThreeStar"});
  return clips;
}

}  // namespace MF
