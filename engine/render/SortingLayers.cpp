/*
 * Keeps one process-wide list of layer names whose index is the drawing position. Set, Add and
 * Reset change it, and each leaves "Default" in it, which SortValue relies on.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<std::string> DefaultTable() { return {"Default"}; }
// Built on the first call, so other static initialisers can use it.
std::vector<std::string>& Table() {
  static std::vector<std::string> table = DefaultTable();
  return table;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return Table(); }

void SortingLayers::Set(std::vector<std::string> names) {
  std::vector<std::string> out;
  for (auto& n : names)
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
  // Layers Back and Front become Default, Back, Front, so both move up by one.
  if (std::find(out.begin(), out.end(), "Default") == out.end()) out.insert(out.begin(), "Default");
  Table() = std::move(out);
}

void SortingLayers::Add(const std::string& name) {
  if (!Exists(name)) Table().push_back(name);
}

void SortingLayers::Reset() { Table() = DefaultTable(); }

int SortingLayers::IndexOf(const std::string& name) {
  const auto& t = Table();
  auto it = std::find(t.begin(), t.end(), name);
  return it == t.end() ? -1 : static_cast<int>(it - t.begin());
}

int SortingLayers::SortValue(const std::string& name) {
  int i = IndexOf(name);
  return i >= 0 ? i : IndexOf("Default");
}

}  // namespace Engine
