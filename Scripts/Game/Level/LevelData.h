#pragma once
// The model of the level being played: the board description, the goals with their progress,
// the zombie waves, the moves, the score and the stars. Built by the level generator, held by the
// save game (never saved), read and changed in place by the board, the arena and the level flow.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Factory/GridMakeParams.h"
#include "Scripts/Game/Factory/ZombieMakeParams.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "engine/event/Event.h"
#include "engine/render/Sprite.h"

namespace MF::Level {

class LevelData {
 public:
  // A goal of the level; the goal itself answers whether a popped piece counts for it.
  class GoalData {
   public:
    // What kind of goal.
    enum class GoalType : int { PopBlock = 0, CreateCombo = 1, PopObstacle = 2, KillZombie = 3 };

    GoalType Type = GoalType::PopBlock;
    // The goal's icon.
    std::shared_ptr<const Engine::Sprite> Sprite;
    // How many are needed, and how many are done.
    int Count = 0;
    int Progress = 0;

    virtual ~GoalData() = default;
    // Diagnostic text: type, count and progress.
    virtual std::string ToString() const;
    virtual Kinds::Obstacle GetObstacleType() const { return Kinds::Obstacle::None; }
    virtual bool IsSimpleBlockGoal() const { return false; }
    virtual bool IsSlimeGoal() const { return false; }
    virtual Kinds::Simple GetSimpleBlockType() const { return Kinds::Simple::None; }
    // Does a piece (or obstacle) of that value count for the goal.
    virtual bool IsCurrentCombo(Kinds::Simple t) const {
      (void)t;
      return false;
    }
    virtual bool IsCurrentCombo(Kinds::Rocket t) const {
      (void)t;
      return false;
    }
    virtual bool IsCurrentCombo(Kinds::Magnet t) const {
      (void)t;
      return false;
    }
    virtual bool IsCurrentCombo(Kinds::Stone t) const {
      (void)t;
      return false;
    }
    virtual bool IsCurrentCombo(Kinds::Slime t) const {
      (void)t;
      return false;
    }
    virtual bool IsCurrentCombo(Kinds::TeddyBear t) const {
      (void)t;
      return false;
    }
    virtual bool IsCurrentCombo(Kinds::Collectible t) const {
      (void)t;
      return false;
    }
    virtual bool IsCurrentCombo(Kinds::Obstacle t) const {
      (void)t;
      return false;
    }
    virtual bool IsCurrentCombo(Kinds::WhiteRock t) const {
      (void)t;
      return false;
    }
    virtual bool IsCurrentCombo(Kinds::Canon t) const {
      (void)t;
      return false;
    }
    virtual bool IsCurrentCombo(Kinds::Converter t) const {
      (void)t;
      return false;
    }
    virtual bool IsCurrentCombo(Kinds::MiniRocket t) const {
      (void)t;
      return false;
    }

    // The goal is met.
    bool IsCompleted() const { return Progress >= Count; }
    // Counts progress (no upper bound); with increaseScore the level first gains 15 per unit.
    void MakeProgress(int amount, bool increaseScore);
  };

  // A goal of popping pieces of one kind (exactly one kind field holds a real value).
  class BlockGoalData : public GoalData {
   public:
    Kinds::Simple BlockType = Kinds::Simple::None;
    Kinds::Stone StoneType = Kinds::Stone::None;
    Kinds::Slime SlimeType = Kinds::Slime::None;
    Kinds::TeddyBear TeddyBearType = Kinds::TeddyBear::None;
    Kinds::Collectible CollectibleType = Kinds::Collectible::None;
    Kinds::WhiteRock RockType = Kinds::WhiteRock::None;
    Kinds::Canon CanonType = Kinds::Canon::None;
    Kinds::Converter ConverterType = Kinds::Converter::None;
    Kinds::MiniRocket MiniRocketType = Kinds::MiniRocket::None;

    bool IsSimpleBlockGoal() const override { return BlockType != Kinds::Simple::None; }
    bool IsSlimeGoal() const override { return SlimeType != Kinds::Slime::None; }
    Kinds::Simple GetSimpleBlockType() const override { return BlockType; }
    bool IsCurrentCombo(Kinds::Simple t) const override { return t == BlockType && BlockType != Kinds::Simple::None; }
    bool IsCurrentCombo(Kinds::Stone t) const override {
      (void)t;
      return StoneType != Kinds::Stone::None;
    }
    bool IsCurrentCombo(Kinds::Slime t) const override { return t == SlimeType && SlimeType != Kinds::Slime::None; }
    bool IsCurrentCombo(Kinds::TeddyBear t) const override {
      return t == TeddyBearType && TeddyBearType != Kinds::TeddyBear::None;
    }
    bool IsCurrentCombo(Kinds::Collectible t) const override {
      return t == CollectibleType && CollectibleType != Kinds::Collectible::None;
    }
    bool IsCurrentCombo(Kinds::WhiteRock t) const override {
      (void)t;
      return RockType != Kinds::WhiteRock::None;
    }
    bool IsCurrentCombo(Kinds::Canon t) const override { return t == CanonType && CanonType != Kinds::Canon::None; }
    bool IsCurrentCombo(Kinds::Converter t) const override {
      return t == ConverterType && ConverterType != Kinds::Converter::None;
    }
    bool IsCurrentCombo(Kinds::MiniRocket t) const override {
      return t == MiniRocketType && MiniRocketType != Kinds::MiniRocket::None;
    }
    using GoalData::IsCurrentCombo;
  };

  // A goal of making special pieces (a rocket axis or a magnet colour).
  class ComboGoalData : public GoalData {
   public:
    Kinds::Rocket RocketType = Kinds::Rocket::None;
    Kinds::Magnet MagnetType = Kinds::Magnet::None;

    bool IsCurrentCombo(Kinds::Rocket t) const override { return t == RocketType; }
    bool IsCurrentCombo(Kinds::Magnet t) const override { return t == MagnetType; }
    using GoalData::IsCurrentCombo;
  };

  // A goal of clearing slot obstacles of one kind.
  class SlotGoalData : public GoalData {
   public:
    Kinds::Obstacle ObstacleType = Kinds::Obstacle::None;

    Kinds::Obstacle GetObstacleType() const override { return ObstacleType; }
    bool IsCurrentCombo(Kinds::Obstacle t) const override { return t == ObstacleType; }
    using GoalData::IsCurrentCombo;
  };

  // The goal of killing the zombies.
  class ZombieGoalData : public GoalData {};

  // One zombie wave: entry k of both lists describes the k-th zombie.
  class WaveData {
   public:
    std::vector<Factory::ZombieType> Zombies;
    std::vector<Factory::ZombieMakeParams> ZombieMakeParams;
  };

  // Raised after every score change.
  static inline Engine::Event<> ScoreChanged;

  // The level's id (1-based).
  int LevelID = 0;
  // The board description.
  Factory::GridMakeParams GridMakeParams;
  // The goals, in display order.
  std::vector<std::shared_ptr<GoalData>> Goals;
  // The zombie waves, in spawn order.
  std::vector<WaveData> Waves;
  // The background id.
  std::string BgID;
  int RemainingMoves = 0;
  int CurrentWave = 0;
  int Score = 0;
  // The score that stands for 100 %.
  int MaxScore = 0;
  int StarCount = 0;

  // True when the model describes a playable level: an id of 0 or more, a board whose every cell
  // is described, at least one goal and at least one wave (no wave is needed while the level-test
  // switch is on).
  bool IsValid() const;

  // Adds points and raises ScoreChanged (also for 0).
  void IncreaseScore(int amount) {
    Score += amount;
    ScoreChanged.Invoke();
  }
  // Adds to the maximum score; no event.
  void IncreaseMaxScore(int amount) { MaxScore += amount; }
};

}  // namespace MF::Level
