#pragma once
// The second save version's per-record files: the record's JSON text, scrambled code unit by
// code unit and stored one byte per unit in ASCII. The JSON text this writes escapes everything
// outside ASCII, so a char of it is one code unit; a unit outside ASCII cannot be stored and
// becomes '?', and so does a byte above 127 when a file is read, as the platform's ASCII
// encoding does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/SaveGame/LegacyJson.h"
#include "Scripts/SaveGame/LegacyRecords.h"

namespace MF::Save {

// A record file that exists but cannot be read or written, or does not hold a record.
class LegacyFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileManager {
 public:
  // The scramble constant. It lies in 1 to 127 so that every scrambled ASCII unit is ASCII
  // again and survives the one-byte-per-unit storage.
  static constexpr int XorKey = 0x2D;
  static_assert(XorKey >= 1 && XorKey <= 127, "a scrambled ASCII unit must stay ASCII");

  // The most bytes a record file may have; a longer one is not a record file of this game.
  static constexpr std::size_t MaxFileSize = std::size_t{4} << 20;

  // The folder of the files: "Data" in the persistent-data folder, created when missing. It
  // follows the persistent-data setting rather than being fixed once, so tests get their own.
  static std::string DataPath();

  // True when the record file exists.
  static bool FileExists(const std::string& filename);

  // Writes the record's file, replacing an earlier one all at once; throws LegacyFileError.
  template <class T>
  static void Save(const std::string& filename, const T& objectToSave) {
    LegacyJson::Writer writer;
    LegacyJson::VisitFields(writer, objectToSave);
    WriteText(filename, writer.Object().dump(-1, ' ', true));
  }

  // The record read from its file, or nullptr when there is none. Members present in the file
  // overwrite the new record's defaults; throws LegacyFileError for a file that exists but is
  // unreadable, too long, or not one JSON object.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& filename) {
    std::optional<nlohmann::json> object = ReadObject(filename);
    if (!object) return nullptr;
    auto record = std::make_shared<T>();
    const LegacyJson::Reader reader(*object);
    LegacyJson::VisitFields(reader, *record);
    return record;
  }

  // Combines every unit with XorKey; its own inverse, and the length stays.
  static std::string XOREncryptDecrypt(const std::string& text);
  // Scrambles, then stores one byte per unit.
  static std::vector<std::uint8_t> Encrypt(const std::string& text);
  // Reads one unit per byte, then unscrambles.
  static std::string Decrypt(std::span<const std::uint8_t> bytes);

 private:
  // The file's path; throws std::invalid_argument for a name that is not a plain file name.
  static std::string FilePath(const std::string& filename);
  static void WriteText(const std::string& filename, const std::string& text);
  // The file's JSON object, or nothing when there is no file.
  static std::optional<nlohmann::json> ReadObject(const std::string& filename);
};

}  // namespace MF::Save
