/*
 * Saves pictures as PNG files while collecting their names and settings in memory, then turns that
 * list into manifest.json. The constructor reads the previous manifest, so it has to run before
 * WriteManifest overwrites it; RemoveStale later compares that old list with the files of this
 * run. A duplicate name, a bad alias or an unknown group member does not stop the run: it clears
 * _ok, which WriteManifest returns.
 */
#include "app/tools/art/SpriteCatalog.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/tools/art/PngFile.h"

namespace Art {
namespace {
// A float written with at most four decimals, so that 0.06f reads as 0.06 in the manifest.
double Tidy(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }
}  // namespace

SpriteCatalog::SpriteCatalog(std::string spritesDir) : _dir(std::move(spritesDir)) {
  // Remember what the last run wrote, so that pictures it no longer draws can be removed.
  std::ifstream in(std::filesystem::path(_dir) / "manifest.json");
  if (!in) return;
  nlohmann::json old = nlohmann::json::parse(in, nullptr, false);
  // Parsing with exceptions off gives a discarded value for broken JSON. A missing or broken
  // manifest, or one without sprites, leaves _previousFiles empty, so RemoveStale deletes nothing.
  if (old.is_discarded() || !old.contains("sprites")) return;
  for (const auto& s : old["sprites"])
    if (s.contains("file") && s["file"].is_string())
      _previousFiles.insert((std::filesystem::path(_dir) / s["file"].get<std::string>()).lexically_normal().string());
}

void SpriteCatalog::Add(const std::string& name, const Canvas& canvas, const SpriteSettings& settings) {
  if (_index.count(name)) {
    std::fprintf(stderr, "sprite %s added twice\n", name.c_str());
    _ok = false;
    return;
  }
  std::string file = name + ".png";
  std::filesystem::path path = std::filesystem::path(_dir) / file;
  std::filesystem::create_directories(path.parent_path());
  if (!WritePng(path.string(), canvas.Width(), canvas.Height(), canvas.ToRgba8())) _ok = false;
  // Entered even if the write failed, so RemoveStale keeps an older picture of that name. The path
  // is normalised as in the constructor, which makes the two sets comparable.
  _files.insert(path.lexically_normal().string());
  // Set before push_back, while size() is still the position the new entry will get.
  _index[name] = _entries.size();
  _entries.push_back({name, file, canvas.Width(), canvas.Height(), settings});
}

void SpriteCatalog::Alias(const std::string& name, const std::string& existing) {
  // An unknown name goes on to the other overload with default settings, and is reported there.
  auto it = _index.find(existing);
  if (it != _index.end()) Alias(name, existing, _entries[it->second].settings);
  else Alias(name, existing, SpriteSettings{});
}

void SpriteCatalog::Alias(const std::string& name, const std::string& existing, const SpriteSettings& settings) {
  auto it = _index.find(existing);
  if (it == _index.end() || _index.count(name)) {
    std::fprintf(stderr, "bad alias %s -> %s\n", name.c_str(), existing.c_str());
    _ok = false;
    return;
  }
  // The copy keeps file and size, so both names share one PNG.
  Entry e = _entries[it->second];
  e.name = name;
  e.settings = settings;
  _index[name] = _entries.size();
  _entries.push_back(e);
}

void SpriteCatalog::Group(const std::string& group, std::vector<std::string> names) {
  _groups.emplace_back(group, std::move(names));
}

bool SpriteCatalog::WriteManifest() {
  nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
  for (const Entry& e : _entries) {
    nlohmann::ordered_json s;
    s["name"] = e.name;
    s["file"] = e.file;
    s["width"] = e.width;
    s["height"] = e.height;
    s["pivot"] = {Tidy(e.settings.pivot.x), Tidy(e.settings.pivot.y)};
    s["pixelsPerUnit"] = Tidy(e.settings.pixelsPerUnit);
    s["border"] = e.settings.border;
    sprites.push_back(s);
  }
  nlohmann::ordered_json groups = nlohmann::ordered_json::object();
  // A group with an unknown name is still written, but the run fails. A repeated group name keeps
  // the later list.
  for (const auto& [group, names] : _groups) {
    for (const std::string& n : names) {
      if (!_index.count(n)) {
        std::fprintf(stderr, "group %s names unknown sprite %s\n", group.c_str(), n.c_str());
        _ok = false;
      }
    }
    groups[group] = names;
  }
  // One sprite or group per line: readable, and a changed drawing shows as a one-line difference.
  std::filesystem::path path = std::filesystem::path(_dir) / "manifest.json";
  std::ofstream out(path, std::ios::binary);
  out << "{\n \"sprites\": [\n";
  for (size_t i = 0; i < sprites.size(); ++i)
    out << "  " << sprites[i].dump() << (i + 1 < sprites.size() ? ",\n" : "\n");
  out << " ],\n \"groups\": {\n";
  // With two groups, the first sees 1 < 2 and gets a comma, the second 2 < 2 and gets none.
  size_t k = 0;
  for (const auto& [group, names] : groups.items())
    out << "  " << nlohmann::ordered_json(group).dump() << ": " << names.dump() << (++k < groups.size() ? ",\n" : "\n");
  out << " }\n}\n";
  if (!out) _ok = false;
  return _ok;
}

// Call after the last Add: a picture not yet written in this run counts as stale.
int SpriteCatalog::RemoveStale() {
  int removed = 0;
  for (const std::string& file : _previousFiles) {
    if (_files.count(file) || file.find("..") != std::string::npos) continue;
    std::error_code error;
    if (std::filesystem::remove(file, error)) ++removed;
  }
  return removed;
}

}  // namespace Art
