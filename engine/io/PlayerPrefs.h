#pragma once
// A small persistent key-value store (int, float, string), kept as prefs.json in the
// persistent-data folder. Changes live in memory until Save (the frame loop also saves on pause
// and quit); the file is replaced atomically, readable by the player only. A file that cannot be
// read, or a key whose value has another type, is logged each time the file is read.
#include <string>

namespace Engine {

class PlayerPrefs {
 public:
  // The value of key, or fallback when absent or of another type (an int out of its range too).
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // True when key holds a value of any type.
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store to disk; false (with a logged error) when it cannot.
  static bool Save();
  // True when the file exists but could not be read as preferences, or a value read since had
  // another type: an absent key then says nothing about what the player's file held.
  static bool IsDamaged();
  // Forgets the in-memory copy; the next access reads the file again (tests, folder changes).
  static void Reload();
  // The file the store lives in.
  static std::string FilePath();
};

}  // namespace Engine
