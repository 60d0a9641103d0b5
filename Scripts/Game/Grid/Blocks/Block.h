#pragma once
// The base of every board piece: state flags, the link to its slot, the pop and replace
// lifecycle with its three events, the move into a slot, the chain-selection and hint tweens,
// and the neighbour cells a pop hits.
//
// The slot link is kept in step on both sides: a piece entering a slot links both ways, and a
// piece leaving a slot (by moving, popping, being released or destroyed) clears the slot's link
// only while that link still points at this piece, so a slot never holds a dead piece.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "Scripts/Game/Grid/PopDirection.h"
#include "Scripts/SerializableDictionary/NeighbourPopDict.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace MF {

class BlockVisitor;
class Slot;

class Block : public Engine::Component {
 public:
  // The four state flags.
  enum class States : int { None = 0, IsHighlighted = 1, IsVisible = 2, IsSelected = 4, HasPopped = 8 };

  // Arguments of PopBegan and PopFinished.
  class PoppedEventArgs {
   public:
    explicit PoppedEventArgs(MF::Block* block) : _block(block) {}
    PoppedEventArgs(MF::Block* block, Slot* slimeSlot);
    PoppedEventArgs(MF::Block* block, const Factory::BlockMakeParams& replaceBlockParams)
        : _block(block), _replace(true), _replaceBlockParams(replaceBlockParams) {}
    Slot* SlimeSlot() const;
    MF::Block* Block() const { return _block.get(); }
    bool Replace() const { return _replace; }
    const Factory::BlockMakeParams& ReplaceBlockParams() const { return _replaceBlockParams; }

   private:
    Engine::Ref<Slot> _slimeSlot;
    Engine::Ref<MF::Block> _block;
    bool _replace = false;
    Factory::BlockMakeParams _replaceBlockParams;
  };

  // Arguments of ReplaceBlock.
  class ReplacedEventArgs {
   public:
    explicit ReplacedEventArgs(MF::Block* block) : _block(block) {}
    ReplacedEventArgs(MF::Block* block, Slot* slimeSlot);
    ReplacedEventArgs(MF::Block* block, const Factory::BlockMakeParams& params, bool playAnim = false,
                      bool increaseScore = false)
        : _block(block), _replace(true), _playReplaceAnim(playAnim), _increaseScore(increaseScore),
          _replaceBlockParams(params) {}
    Slot* SlimeSlot() const;
    MF::Block* Block() const { return _block.get(); }
    bool Replace() const { return _replace; }
    bool PlayAnim() const { return _playReplaceAnim; }
    bool IncreaseScore() const { return _increaseScore; }
    const Factory::BlockMakeParams& ReplaceBlockParams() const { return _replaceBlockParams; }

   private:
    Engine::Ref<Slot> _slimeSlot;
    Engine::Ref<MF::Block> _block;
    bool _replace = false;
    bool _playReplaceAnim = false;
    bool _increaseScore = false;
    Factory::BlockMakeParams _replaceBlockParams;
  };

  // A piece started its pop (sender: the piece).
  static inline Engine::Event<Block*, const PoppedEventArgs&> PopBegan;
  // A piece's pop ended.
  static inline Engine::Event<Block*, const PoppedEventArgs&> PopFinished;
  // A piece asks to be swapped for another without a pop.
  static inline Engine::Event<Block*, const ReplacedEventArgs&> ReplaceBlock;

  // Extra pieces a pop takes along.
  using BlockList = std::vector<Engine::Ref<Block>>;

  // May the chain drawer add this piece to a pop set.
  bool CanBePopped = true;
  // The running move tween.
  Engine::TweenHandle TweenHandle;
  // The two tweens of Shake.
  Engine::TweenHandle TweenShake1Handle, TweenShake2Handle;
  // The scale that selection returns to.
  Engine::Vector3 InitialScale = Engine::Vector3::one();
  // The piece's picture.
  Engine::Ref<Engine::SpriteRenderer> Sprite;
  // The hint pulse is allowed (set by the template).
  bool CanShake = false;
  // The scale the hint pulse works around.
  Engine::Vector3 BaseScale = Engine::Vector3::one();

  bool CanPop() const { return CanBePopped; }
  // The slot that holds the piece, or nullptr.
  Slot* GetSlot() const;
  void SetSlot(Slot* slot);
  bool PopFromMagnet() const { return _popFromMagnet; }
  void SetPopFromMagnet(bool v) { _popFromMagnet = v; }
  // Length of the flight to the hero.
  float BlockPopTime() const { return _blockPopTime; }
  Engine::SpriteRenderer* SpriteRenderer() const { return Sprite.get(); }
  int SortingOrder() const;
  void SetSortingOrder(int order);

  bool IsHighlighted() const { return Has(States::IsHighlighted); }
  void SetIsHighlighted(bool v) { SetFlag(States::IsHighlighted, v); }
  bool IsVisible() const { return Has(States::IsVisible); }
  void SetIsVisible(bool v) { SetFlag(States::IsVisible, v); }
  bool IsSelected() const { return Has(States::IsSelected); }
  void SetIsSelected(bool v) { SetFlag(States::IsSelected, v); }
  bool HasPopped() const { return Has(States::HasPopped); }
  void SetHasPopped(bool v) { SetFlag(States::HasPopped, v); }
  // The raw flags.
  States GetStates() const { return _states; }

  // The slot holds a branch obstacle (false without a slot).
  bool HasBranch() const;
  // The walls of the slot's branch (all false without a slot).
  Kinds::BranchWalls GetBranchType() const;

  // How long the piece's rocket effect lasts.
  virtual float RocketAnimTime() const { return _blockPopTime; }
  // How long the piece's magnet firing lasts.
  virtual float MagnetPopTime() const { return _blockPopTime; }
  // Calls the visitor's overload for this kind.
  virtual void Accept(BlockVisitor& visitor) = 0;
  // Pops the piece.
  virtual void Pop() = 0;
  // Pops the piece and has the board put a piece of that description in its slot.
  virtual void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) = 0;
  // Swaps the piece for a new one without a pop.
  virtual void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) = 0;
  // The magnet's own way to pop its targets.
  virtual void MagnetPop() {}
  // Links the piece to a slot and tweens it there (nothing for null or a popped piece).
  virtual void Move(Slot* slot, float moveTime);
  // Tweens the piece onto a slot's position without changing links.
  virtual void MoveTo(Slot* slot, float moveTime, bool returnToPos, std::function<void()> callback);
  virtual void Highlight();
  virtual void Dehighlight();
  virtual void Select();
  virtual void Deselect();
  virtual void SetHighlightedAnim(bool activate) { (void)activate; }
  // Takes the piece off the board and destroys it.
  virtual void Release();
  // Records the initial and base scales (the factory calls it right after copying the template).
  virtual void Initialize();
  // Moves the piece and its sprite to an object layer and the sprite to a sorting layer.
  virtual void ChangeLayer(const std::string& layerName, const std::string& sortLayerName);
  // Pops without raising PopBegan (no goal, flight or replacement); destroys when asked.
  virtual void PopWithNoEffect(bool destroyBlock);
  virtual void ReConvertBlocks() {}
  // A neighbour popped: the piece's own slot takes the hit.
  virtual void NeighbourPopped(const PopDirection& popDirection);
  virtual void NeighbourPopped();
  // Extra pieces this pop takes along; nullopt for none.
  virtual std::optional<BlockList> AdditionalBlocksToPop() { return std::nullopt; }
  // The piece's orthogonal neighbour slots with the direction in which each lies.
  virtual Dictionary::NeighbourPopDict EffectedBlocks();

  void OnPopBegin();
  void OnPopBegin(Slot* slimeSlot);
  void OnPopBegin(const Factory::BlockMakeParams& replaceBlockParams);
  void OnPopFinish();
  void OnPopFinish(Slot* slimeSlot);
  void OnPopFinish(const Factory::BlockMakeParams& replaceBlockParams);
  void OnReplace(const Factory::BlockMakeParams& params, bool playAnim);
  void OnReplace(const Factory::BlockMakeParams& params, bool playAnim, bool increaseScore);

  // The "replaced" wobble, endless until the piece is destroyed.
  void Shake();
  // Draws the piece above the board (while it flies).
  void GetOnTopLayer();
  void FinishPop();
  void FinishPop(const Factory::BlockMakeParams& params);
  // The hint pulse; repeats until stopped.
  void HintShake();
  // The player touched the board: the pulse stops for good.
  void OnInput();
  // Stops the hint pulse.
  void KillTween();

  void OnDestroy() override;

 protected:
  // The shared body of PopWithNoEffect: the kinds differ in the diagnostic's first line and in
  // how a destroyed block finishes its pop.
  void PopWithNoEffectThen(bool destroyBlock, const char* diagnosticHeader, void (Block::*finish)());
  // Clears the slot's link when it still points at this piece.
  void UnlinkFromSlot();
  // The pop of a piece that its cell's covers sit on (simple pieces, converters): the flag, the
  // cell's top obstacle, the event, then the pop effect's state when there is an effect.
  void PopThroughCell(const Factory::BlockMakeParams* replaceBlock, Engine::Animator* popAnim, const char* state);
  // The pieces of those cells that are not marked in the chain: what a special pop takes along,
  // so chain members are never listed twice.
  static BlockList UnmarkedBlocksIn(const std::vector<Slot*>& slots);
  // Shows an effect half at the piece's centre and flies it by `by` over `length`, linearly
  // (nothing without the half); the running tween is killed first.
  void FlyEffect(Engine::GameObject* half, Engine::Vector3 by, float length, Engine::TweenHandle& tween);
  // The line specials' selection looks, worked on the sprite rather than the whole piece: grown
  // and raised (with a rotation shake when asked), or back to its resting scale (its rotation reset
  // at once when asked) one step below the head.
  void SelectSprite(bool shakeRotation);
  void DeselectSprite(bool resetRotation);
  // The line specials' Dehighlight: the flags clear and the sprite returns to rest (restRotation at
  // once, order 0), then the line effects go out.
  void DehighlightSprite(Engine::Vector3 restRotation);
  // Shows or hides a line effect (nothing without one).
  static void ShowLineEffect(Engine::GameObject* effect, bool show);
  // Puts a line effect's renderers in a sorting layer (nothing without one).
  static void SetLineEffectLayer(Engine::GameObject* effect, const std::string& sortLayerName);
  // Runs OnPopBegin's common steps, raising PopBegan with args.
  void BeginPop(const PoppedEventArgs& args);
  // Reports a caught failure: breadcrumb, then the exception.
  static void Report(const std::string& breadcrumb, const std::exception& e);

  Engine::TweenHandle _rotateTween, _rotateTweenSprite, _scaleTween;
  Engine::TweenHandle _t1, _t2;
  float _blockPopTime = 0.45f;

 private:
  bool Has(States s) const { return (static_cast<int>(_states) & static_cast<int>(s)) != 0; }
  void SetFlag(States s, bool v) {
    const int bits = static_cast<int>(_states);
    _states = static_cast<States>(v ? bits | static_cast<int>(s) : bits & ~static_cast<int>(s));
  }

  Engine::Ref<Slot> _slot;
  States _states = States::None;
  bool _popFromMagnet = false;
};

}  // namespace MF
