#pragma once
// A coloured special piece of the test boards that pops the cells up to two steps away on its
// axis and rides at the head of a chain.
#include <string>

#include "Scripts/Game/Grid/Blocks/RocketBlock.h"

namespace MF {

class MiniRocket : public RocketBlock {
 public:
  // The mini rocket's colours (numbered as the simple colours).
  using Type = Kinds::MiniRocket;
  // Its axes.
  using Direction = Kinds::MiniRocketDirection;

  Type _type = Type::None;
  Direction _direction = Direction::None;
  // How far each half of the pop effect flies from the centre, in world units.
  float _popMovelength = 10.0f;

  Type MiniRocketType() const { return _type; }
  Direction MiniRocketDirection() const { return _direction; }

  void Accept(BlockVisitor& visitor) override;
  // The cells up to two steps away on its axis; fails without an axis.
  std::optional<BlockList> AdditionalBlocksToPop() override;
  // The selection looks work on the sprite, whose scale and rotation are the ones they return to.
  void Initialize() override;
  void Dehighlight() override;
  void Select() override;
  void Deselect() override;
  // Shows its line effect once the chain has three pieces, or hides it.
  void SetHighlightedAnim(bool activate) override;
  void ChangeLayer(const std::string& layerName, const std::string& sortLayerName) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The two halves fly apart on the axis; the pop earns 30.
  void PlayPopEffect() override;

  // The sprite's rotation as the template set it.
  Engine::Vector3 _initRotation;
};

}  // namespace MF
