#pragma once
// The ordered list of sorting layers: renderers in a later layer draw over earlier ones.
// The table is process-wide (a project setting). A renderer naming an unknown layer draws in
// "Default", which always exists.
#include <string>
#include <vector>

namespace Engine {

class SortingLayers {
 public:
  // The layers from back to front.
  static const std::vector<std::string>& Names();
  // Replaces the table (duplicates dropped; "Default" is put first when missing).
  static void Set(std::vector<std::string> names);
  // Appends a layer in front of all others (nothing when it exists).
  static void Add(const std::string& name);
  // Restores the engine's table: "Default" alone (the game sets its own at start-up).
  static void Reset();
  // Position of the layer from the back, or -1 when it is unknown.
  static int IndexOf(const std::string& name);
  // Position used for sorting: an unknown layer sorts as "Default".
  static int SortValue(const std::string& name);
  // True when the layer exists.
  static bool Exists(const std::string& name) { return IndexOf(name) >= 0; }
};

}  // namespace Engine
