#pragma once
// Reads the remote "all_levels" value: a JSON list of test levels. The text comes from remote
// configuration and is untrusted: its size and the number of levels are capped, every member
// must have its field's JSON type (a missing member keeps the field's default, a member the
// record does not know is ignored), and anything else refuses the whole text. Ranges are not
// checked here: a record whose values are out of range is refused when its level is built, so
// that one bad level leaves the others playable.
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Scripts/Game/Level/TestLevel.h"

namespace MF::Level {

// Why a text is not a list of test levels.
class TestLevelListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TestLevelReader {
 public:
  // Limits that keep a hostile value from asking for unbounded memory.
  static constexpr std::size_t MaxTextSize = 1024 * 1024;
  static constexpr std::size_t MaxLevels = 1000;

  // The levels of the text, in list order; throws TestLevelListError.
  static std::vector<std::shared_ptr<TestLevel>> Parse(std::string_view text);
};

}  // namespace MF::Level
