#pragma once
// The game's records in the save file's object-graph format. Writing makes the bytes the
// platform's serializer makes for these classes (full class names, every instance field in
// declaration order, records by reference, int[]/bool[] as primitive arrays, List<T> in its
// standard form, the enumeration as a value type). Reading never trusts the file: it takes
// only the expected class names, member names and value kinds, keeps a record's default for
// a member the file lacks, ignores members it does not know, and rejects anything else.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/SaveGame/DataContainer.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfValue.h"

namespace MF::Save {

// A stream that is not a save file of this game (another class, a member of the wrong kind).
class SaveFileCodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveFileCodec {
 public:
  // The library the game's classes are recorded in.
  static constexpr std::string_view LibraryName =
      "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  // The bytes of a save file holding the container, written straight from the records.
  static std::vector<std::uint8_t> Write(const DataContainer& container);
  // The container of a save file (nullptr for a null graph); throws Engine::Nrbf::Error or SaveFileCodecError for
  // anything else. The form Write makes is read straight into the records; any other through the object graph.
  static std::shared_ptr<DataContainer> Read(std::span<const std::uint8_t> bytes);

  // The same bytes as Write, made through the general object graph.
  static std::vector<std::uint8_t> WriteGraph(const DataContainer& container);
  // Read through the general object graph, for every equivalent form of the format.
  static std::shared_ptr<DataContainer> ReadGraph(std::span<const std::uint8_t> bytes);

  // The container as an object graph.
  static Engine::Nrbf::Value ToValue(const DataContainer& container);
  // The container from an object graph, nullptr for a null graph; throws SaveFileCodecError when it is neither.
  static std::shared_ptr<DataContainer> FromValue(const Engine::Nrbf::Value& root);

  // The member types of the game's classes, for streams that describe classes without them.
  static std::optional<std::vector<Engine::Nrbf::MemberType>> ResolveMemberTypes(
      std::string_view className, std::string_view libraryName, const std::vector<std::string>& memberNames);
};

}  // namespace MF::Save
