#include "Scripts/Tutorial/TutorialScript.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace MF {
namespace {

// The cells lie on the 7x7 board. A row the interpreter can never reach (a level outside the tutorial levels, a
// repeated step, a gap before it) would be a step lost without a trace.
TEST(TutorialScript, EveryRowIsReachableOnce) {
  for (const bool test : {false, true}) {
    SCOPED_TRACE(test ? "test script" : "normal script");
    const TutorialScript::Script& script = test ? TutorialScript::Test() : TutorialScript::Normal();
    std::set<std::pair<int, int>> seen;
    for (const TutorialScript::Step& row : script) {
      EXPECT_TRUE(TutorialController::IsTutorialLevel(row.level, test)) << "level " << row.level;
      EXPECT_TRUE(seen.insert({row.level, row.step}).second) << row.level << "/" << row.step << " twice";
      EXPECT_TRUE(row.step == 1 || seen.count({row.level, row.step - 1})) << row.level << "/" << row.step;
      EXPECT_FALSE(row.instructions.empty());
      for (const TutorialScript::Instruction& instruction : row.instructions) {
        if (instruction.op == TutorialScript::Op::Show) {
          EXPECT_NE(instruction.object, nullptr);
        }
        for (const auto& [column, row] : instruction.chain.cells) {
          EXPECT_TRUE(column >= 0 && column < 7 && row >= 0 && row < 7) << column << "," << row;
        }
      }
    }
  }
}

}  // namespace
}  // namespace MF
