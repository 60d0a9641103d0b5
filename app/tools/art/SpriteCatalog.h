// Collects the generated sprites: writes each picture under the sprites folder and keeps the list
// that becomes manifest.json (name, file, pixel size, pivot, pixels per unit, 9-slice border), plus
// named groups (ordered lists of sprite names, e.g. one per colour) that the scene builders index.
//
// Conventions in the manifest, the same as engine::Sprite: the file is relative to content/Sprites,
// the pivot is a fraction of the picture measured from its lower-left corner, and the border is
// [left, bottom, right, top] in pixels (all zero for a picture that is not 9-sliced).
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/tools/art/Canvas.h"

namespace Art {

// Pixel density and pivot of a sprite; the border is for 9-sliced UI pictures.
struct SpriteSettings {
  float pixelsPerUnit = 100.0f;
  Vec2 pivot = {0.5f, 0.5f};
  std::array<int, 4> border = {0, 0, 0, 0};
};

class SpriteCatalog {
 public:
  // A catalog writing into spritesDir (the folder content/Sprites).
  explicit SpriteCatalog(std::string spritesDir);

  // Writes the picture as <name>.png and lists it under name.
  void Add(const std::string& name, const Canvas& canvas, const SpriteSettings& settings);
  // Lists another name for a sprite already added (same file, same settings).
  void Alias(const std::string& name, const std::string& existing);
  // Lists another name for a sprite already added: the same file with its own settings.
  void Alias(const std::string& name, const std::string& existing, const SpriteSettings& settings);
  // Records an ordered list of sprite names under a group name.
  void Group(const std::string& group, std::vector<std::string> names);

  // Writes manifest.json; false if a group names an unknown sprite or a file could not be written.
  bool WriteManifest();
  // Deletes the pictures that the previous manifest listed and this run did not write; returns how many.
  // Files the tool never wrote are left alone.
  int RemoveStale();

  // Number of listed names (aliases included).
  size_t Count() const { return _entries.size(); }
  // Number of picture files written.
  size_t FileCount() const { return _files.size(); }
  // False once any write failed.
  bool Ok() const { return _ok; }

 private:
  struct Entry {
    std::string name;
    std::string file;
    int width = 0;
    int height = 0;
    SpriteSettings settings;
  };

  std::string _dir;
  std::vector<Entry> _entries;
  std::map<std::string, size_t> _index;
  std::set<std::string> _files;
  std::set<std::string> _previousFiles;
  std::vector<std::pair<std::string, std::vector<std::string>>> _groups;
  bool _ok = true;
};

}  // namespace Art
