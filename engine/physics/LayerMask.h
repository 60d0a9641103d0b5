#pragma once
// Named object layers (0..31) and masks of them. The table is process-wide (a project setting):
// "Default" = 0, "UI" = 5, and the game's "Block" = 8, "TutorialBlock" = 9 and "Idle" = 10
// (a layer nothing sits on, so pointing at it finds nothing). Other slots are empty until set.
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
  static int GetMask(const Names&... names) { return GetMask({std::string(names)...}); }
  // Names a layer slot (an empty name clears it); false when the index is outside 0..31.
  static bool SetLayerName(int layer, const std::string& name);
  // Restores the game's table.
  static void ResetLayers();
};

}  // namespace Engine
