#pragma once
// A question asked of a block: the block calls the overload for its own kind (Block::Accept) and
// the visitor keeps the answer for the caller to read. One overload per block kind; each does
// nothing unless a visitor overrides it.
namespace MF {

class SimpleBlock;
class Rocket;
class Magnet;
class Stone;
class Brick;
class Slime;
class TeddyBear;
class Collectibles;
class WhiteRock;
class Converter;
class MiniRocket;
class Canon;

class BlockVisitor {
 public:
  virtual ~BlockVisitor() = default;
  virtual void Visit(SimpleBlock& block) { (void)block; }
  virtual void Visit(Rocket& block) { (void)block; }
  virtual void Visit(Magnet& block) { (void)block; }
  virtual void Visit(Stone& block) { (void)block; }
  virtual void Visit(Brick& block) { (void)block; }
  virtual void Visit(Slime& block) { (void)block; }
  virtual void Visit(TeddyBear& block) { (void)block; }
  virtual void Visit(Collectibles& block) { (void)block; }
  virtual void Visit(WhiteRock& block) { (void)block; }
  virtual void Visit(Converter& block) { (void)block; }
  virtual void Visit(MiniRocket& block) { (void)block; }
  virtual void Visit(Canon& block) { (void)block; }
};

}  // namespace MF
