#pragma once
// A special piece that pops its whole row, its column, or both, and joins chains of any colour.
#include <string>
#include "Scripts/Game/Grid/Blocks/Block.h"

#include "engine/core/GameObject.h"
#include "engine/event/Event.h"

namespace MF {

class Rocket : public Block {
 public:
  // The rocket's axes.
  using Type = Kinds::Rocket;

  Type _type = Type::None;
  float _rocketAnimTime = 3.0f;
  // Line effects shown while the rocket is marked in a chain.
  Engine::Ref<Engine::GameObject> _lineAnimObject, _lineAnimObject2;
  // The flying halves of the pop effect.
  Engine::Ref<Engine::GameObject> _effectObject1, _effectObject2, _effectObject3, _effectObject4;

  Type RocketType() const { return _type; }
  float RocketAnimTime() const override { return _rocketAnimTime; }

  // Uniform over Horizontal, Vertical and Bilinear.
  static Type GetRandomType();
  // Uniform over Horizontal and Vertical.
  static Type GetRandomSmallRocket();

  void Accept(BlockVisitor& visitor) override;
  void Pop() override;
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override;
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;
  // The row, the column, or the row then the column; fails for a rocket without an axis.
  std::optional<BlockList> AdditionalBlocksToPop() override;
  // The selection looks work on the sprite, whose scale is the one they return to.
  void Initialize() override;
  void Highlight() override;
  void Dehighlight() override;
  void Select() override;
  void Deselect() override;
  // Shows the line effects (both for a two-way rocket) once the chain has three pieces, or hides them.
  void SetHighlightedAnim(bool activate) override;
  void ChangeLayer(const std::string& layerName, const std::string& sortLayerName) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The flying halves by axis, and the points the line earns.
  void PlayPopEffect();

  Engine::TweenHandle _effectTween1, _effectTween2, _effectTween3, _effectTween4;
  Engine::Subscription _chainChanged;
};

}  // namespace MF
