/*
 * Translates a visited block into a make type and subtype that the factory's parameters can carry.
 * The block picks the overload, which writes both fields, and the caller then reads them through
 * the getters or Params. Each visit overwrites the last, so one visitor can serve several blocks
 * if it is read in between.
 */
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"

#include "GrimletLevels/Scripts/Canon.h"
#include "GrimletLevels/Scripts/Converter.h"
#include "GrimletLevels/Scripts/MiniRocket.h"
#include "Scripts/Game/Grid/Blocks/Brick.h"
#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Blocks/Slime.h"
#include "Scripts/Game/Grid/Blocks/Stone.h"
#include "Scripts/Game/Grid/Blocks/TeddyBear.h"
#include "Scripts/Game/Grid/Blocks/WhiteRock.h"

namespace MF {

using Factory::BlockMakeType;

// Kind and subtype are set as a pair, here and in the overloads below: the subtype comes from a
// different getter for each kind and means nothing without its kind.
void BlockDataTypeVisitor::Visit(SimpleBlock& b) {
  _blockType = BlockMakeType::Simple;
  _subType = b.SimpleBlockType();
}
void BlockDataTypeVisitor::Visit(Rocket& b) {
  _blockType = BlockMakeType::Rocket;
  _subType = b.RocketType();
}
void BlockDataTypeVisitor::Visit(Magnet& b) {
  _blockType = BlockMakeType::Magnet;
  _subType = b.MagnetType();
}
void BlockDataTypeVisitor::Visit(Stone& b) {
  _blockType = BlockMakeType::Stone;
  _subType = b.StoneType();
}
void BlockDataTypeVisitor::Visit(Brick& b) {
  _blockType = BlockMakeType::Brick;
  _subType = b.BrickType();
}
void BlockDataTypeVisitor::Visit(Slime& b) {
  _blockType = BlockMakeType::Slime;
  _subType = b.SlimeType();
}
void BlockDataTypeVisitor::Visit(TeddyBear& b) {
  _blockType = BlockMakeType::TeddyBear;
  _subType = b.TeddyBearType();
}
void BlockDataTypeVisitor::Visit(Collectibles& b) {
  _blockType = BlockMakeType::Collectible;
  _subType = b.CollectibleType();
}
// Takes the present stage, where BlockSatisfiesGoalVisitor asks for the initial one, so a damaged
// rock is described as damaged.
void BlockDataTypeVisitor::Visit(WhiteRock& b) {
  _blockType = BlockMakeType::WhiteRock;
  _subType = b.RockType();
}
void BlockDataTypeVisitor::Visit(Converter& b) {
  _blockType = BlockMakeType::Converter;
  _subType = b.ConverterType();
}
void BlockDataTypeVisitor::Visit(MiniRocket& b) {
  _blockType = BlockMakeType::MiniRocket;
  _subType = b.MiniRocketType();
}
void BlockDataTypeVisitor::Visit(Canon& b) {
  _blockType = BlockMakeType::Canon;
  _subType = b.CanonType();
}

}  // namespace MF
