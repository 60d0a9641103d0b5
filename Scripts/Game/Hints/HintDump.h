#pragma once
// The state dump a failing hint operation leaves in the error log and the crash reports: a first
// line naming the operation, then one "name: value" line per field, each ending in a line feed.
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/StringFormat.h"

namespace MF {

class Grid;

class HintDump {
 public:
  explicit HintDump(std::string_view operation);

  // One "name: value" line; presence reads "True"/"False", counts as decimal numbers.
  template <class T>
  HintDump& Line(std::string_view name, const T& value) {
    _text += name;
    _text += ": ";
    _text += Engine::ToText(value);
    _text += '\n';
    return *this;
  }
  // "Grid: ..." and, for a board, "Slots", "width" and one "height_<column>" per column; with
  // columns false only the presence of the slot array is added.
  HintDump& Board(const Grid* grid, bool columns);

  // "_allPaths" (the list always exists), "_allPaths count" and one "_allPaths_<index>" per path.
  HintDump& PathLines(std::size_t count);
  // Writes the dump to the error log and the crash reports, then sends the exception.
  void Send(const std::exception& e) const;

  const std::string& Text() const { return _text; }

 private:
  std::string _text;
};

}  // namespace MF
