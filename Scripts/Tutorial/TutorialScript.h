#pragma once
// A level tutorial as data: for each (level, step) the list of instructions the step carries out,
// walked in order by TutorialController::RunLevelScript. The two scripts are tables in
// TutorialNormalScript.cpp and TutorialTestScript.cpp.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Tutorial/TutorialController.h"

namespace MF::TutorialScript {

using Cell = TutorialController::Cell;

// A chain to draw: the length the step requires, the cells to lift in the hand's order, the trail's colour.
struct Chain {
  int needed = 3;
  std::vector<Cell> cells;
  Engine::Color color = TutorialController::Yellow;
};

// What one instruction does. Which of Instruction's fields it reads is said beside each.
enum class Op {
  CloseInteractable,  // flag: the close button can be pressed (and shows)
  EnableCloseLater,   // number: seconds until the close button can be pressed
  CancelEnableClose,  // the pending EnableCloseLater is dropped
  ShowTasksButton,    // the goals button shows and can be pressed
  Show,               // object, flag: a scene object shown or hidden
  ShowDim,            // the dim over the board shows
  DimTop,             // number: the dim's top edge, in canvas units below the screen's top (0: full height)
  Explain,            // text: the explanation panel shows the localized text of this key
  Target,             // text: the input layer the pointer picks blocks on
  Inactive,           // the script stops running (the UI stays as it is)
  Chain,              // chain: dim, lift, hand; a chain the board cannot draw ends the tutorial and the step
  ChainOnRocket,      // branches: the chain of the branch for the rocket's column; none: the tutorial ends
  ChainOnMagnet,      // branches: the same for the magnet
  End,                // flag: input back on the board, inactive, and (flag) the UI hidden
  MarkCompleted,      // the level tutorials count as done (on the script's last level only)
  UncoverSpecials,    // rockets and magnets show above the dim, outside the input layer
  MakeBulletBoostReady,
  BoostCanvasOrder,  // number: the boost bar's sorting order (161 shows it above the dim, 10 is its own)
  NewBulletBoostPanel,
  CloseAll,
  PlayerCanvasOrder,  // number: the hero area's sorting order (200 above the dim, -10 below it)
  HandLayer,          // text: the sorting layer of the hand and its trail
  HandPath,           // chain (cells, color): the hand shows the path without lifting anything
};

// One instruction of a step.
struct Instruction {
  Op op;
  bool flag = false;
  float number = 0;
  std::string text;
  Engine::Ref<Engine::GameObject> TutorialController::*object = nullptr;
  TutorialScript::Chain chain;
  // (column of the special block, the chain drawn on it).
  std::vector<std::pair<int, TutorialScript::Chain>> branches;
};

using Instructions = std::vector<Instruction>;

// A step of a level's script.
struct Step {
  int level;
  int step;
  Instructions instructions;
};

// A whole script; a (level, step) without a row does nothing beyond reporting itself.
using Script = std::vector<Step>;

// The script of the first levels (1 to 5) and of the first boost (level 10).
const Script& Normal();
// The script used while the level-test switch is on (levels 1 to 6, 8, 14 and 20).
const Script& Test();

// The instructions of the tables, by name.
inline Instruction Do(Op op) { return {op}; }
inline Instruction CloseInteractable(bool value) { return {Op::CloseInteractable, value}; }
inline Instruction EnableCloseLater(float seconds) { return {Op::EnableCloseLater, false, seconds}; }
inline Instruction Show(Engine::Ref<Engine::GameObject> TutorialController::*object, bool shown) {
  return {Op::Show, shown, 0, {}, object};
}
inline Instruction DimTop(float offset) { return {Op::DimTop, false, offset}; }
inline Instruction Explain(std::string key) { return {Op::Explain, false, 0, std::move(key)}; }
inline Instruction Target(std::string layer) { return {Op::Target, false, 0, std::move(layer)}; }
inline Instruction LiftChain(TutorialScript::Chain chain) {
  return {Op::Chain, false, 0, {}, nullptr, std::move(chain)};
}
inline Instruction OnSpecial(Op op, std::vector<std::pair<int, TutorialScript::Chain>> branches) {
  return {op, false, 0, {}, nullptr, {}, std::move(branches)};
}
inline Instruction End(bool closeAll) { return {Op::End, closeAll}; }
inline Instruction BoostCanvasOrder(int order) { return {Op::BoostCanvasOrder, false, float(order)}; }
inline Instruction PlayerCanvasOrder(int order) { return {Op::PlayerCanvasOrder, false, float(order)}; }
inline Instruction HandLayer(std::string layer) { return {Op::HandLayer, false, 0, std::move(layer)}; }
inline Instruction HandPath(std::vector<Cell> cells, Engine::Color color) {
  return {Op::HandPath, false, 0, {}, nullptr, {0, std::move(cells), color}};
}

// Instruction lists one after the other (a named group of instructions, then more).
inline Instructions Join(std::initializer_list<Instructions> parts) {
  Instructions all;
  for (const Instructions& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace MF::TutorialScript
