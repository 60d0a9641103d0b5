/*
 * Translates between layer names, slot indices and bit masks using one process-wide table. The
 * table is not locked, so naming layers must not overlap with lookups on other threads.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace Engine {

namespace {
std::array<std::string, LayerMask::Count> DefaultTable() {
  std::array<std::string, LayerMask::Count> t;
  t[0] = "Default";
  t[5] = "UI";
  return t;
}
std::array<std::string, LayerMask::Count>& Table() {
  static std::array<std::string, LayerMask::Count> table = DefaultTable();
  return table;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed slots hold empty strings, so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  // If two slots share a name, the lowest index wins.
  for (int i = 0; i < Count; ++i)
    if (Table()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < Count ? Table()[static_cast<size_t>(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  unsigned mask = 0;
  for (const auto& n : names)
    if (int i = NameToLayer(n); i >= 0) mask |= 1u << i;
  return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= Count) return false;
  Table()[static_cast<size_t>(layer)] = name;
  return true;
}

void LayerMask::ResetLayers() { Table() = DefaultTable(); }

}  // namespace Engine
