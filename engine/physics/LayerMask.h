#pragma once
// Named object layers (0..31) and masks of them. The table is process-wide (a project setting):
// the engine names "Default" = 0 and "UI" = 5; the game names its own layers at start-up through
// SetLayerName. Other slots are empty until set.
#include <initializer_list>
#include <string>

namespace Engine {

struct LayerMask {
  // Bit i set = layer i included.
  int value = 0;
  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}
  constexpr operator int() const { return value; }

  // Every layer.
  static constexpr int Everything = -1;
  // Number of layer slots.
  static constexpr int Count = 32;

  // The layer index of a name, or -1 when no layer has it.
  static int NameToLayer(const std::string& name);
  // The name of a layer index, or an empty string.
  static std::string LayerToName(int layer);
  // A mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string(names)...});
  }
  // Names a layer slot (an empty name clears it); false when the index is outside 0..31.
  static bool SetLayerName(int layer, const std::string& name);
  // Restores the engine's table ("Default" and "UI" only), forgetting every name set since.
  static void ResetLayers();
};

}  // namespace Engine
