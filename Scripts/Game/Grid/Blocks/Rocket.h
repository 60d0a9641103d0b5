#pragma once
// A special piece that pops its whole row, its column, or both, and joins chains of any colour.
#include <string>

#include "Scripts/Game/Grid/Blocks/RocketBlock.h"

namespace MF {

class Rocket : public RocketBlock {
 public:
  // The rocket's axes.
  using Type = Kinds::Rocket;

  Type _type = Type::None;
  // How long the pop effect's halves fly, in seconds; the popped rocket stays this long before it goes.
  float _rocketAnimTime = 3.0f;
  // A two-way rocket's second line effect, and its second pair of flying halves.
  Engine::Ref<Engine::GameObject> _lineAnimObject2, _effectObject3, _effectObject4;

  Type RocketType() const { return _type; }
  float RocketAnimTime() const override { return _rocketAnimTime; }

  // Uniform over Horizontal, Vertical and Bilinear.
  static Type GetRandomType();
  // Uniform over Horizontal and Vertical.
  static Type GetRandomSmallRocket();

  void Accept(BlockVisitor& visitor) override;
  // The row, the column, or the row then the column; fails for a rocket without an axis.
  std::optional<BlockList> AdditionalBlocksToPop() override;
  // The selection looks work on the sprite, whose scale is the one they return to.
  void Initialize() override;
  void Dehighlight() override;
  void Select() override;
  void Deselect() override;
  // Shows the line effects (both for a two-way rocket) once the chain has three pieces, or hides them.
  void SetHighlightedAnim(bool activate) override;
  void ChangeLayer(const std::string& layerName, const std::string& sortLayerName) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // 60 points for one axis, 110 for both.
  void PlayPopEffect() override;

  Engine::TweenHandle _effectTween3, _effectTween4;
};

}  // namespace MF
