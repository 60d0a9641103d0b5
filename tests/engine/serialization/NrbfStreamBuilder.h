/*
 * Appends bytes, integers, strings and record headers in call order to one ByteWriter, through
 * calls that return the builder and so can be chained. The larger helpers are put together from
 * the small ones. Nothing checks that ids, counts or order make sense: the caller writes the
 * header first, the member values after their class and End() last, or breaks these rules on
 * purpose.
 */
#pragma once
// Builds hand-made streams for the reader tests, record by record, including malformed ones.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/NrbfByteWriter.h"
#include "engine/serialization/NrbfValue.h"

namespace NrbfTest {

using namespace Engine::Nrbf;

class StreamBuilder {
 public:
  // The stream header (RootId, HeaderId -1, version 1.0).
  StreamBuilder& Header(std::int32_t rootId = 1) {
    Record(RecordType::SerializedStreamHeader).Int32(rootId).Int32(-1).Int32(1).Int32(0);
    return *this;
  }
  StreamBuilder& Byte(std::uint8_t value) {
    _out.WriteByte(value);
    return *this;
  }
  StreamBuilder& Int32(std::int32_t value) {
    _out.WriteInt32(value);
    return *this;
  }
  StreamBuilder& Record(RecordType type) { return Byte(static_cast<std::uint8_t>(type)); }
  // A LengthPrefixedString.
  StreamBuilder& String(std::string_view text) {
    _out.WriteString(text);
    return *this;
  }
  StreamBuilder& Library(std::int32_t id, std::string_view name = "Lib") {
    return Record(RecordType::BinaryLibrary).Int32(id).String(name);
  }
  // A ClassWithMembersAndTypes header; Class member types name library `libraryId`.
  StreamBuilder& Class(std::int32_t id, std::string_view name,
                       const std::vector<std::pair<std::string, MemberType>>& members, std::int32_t libraryId = 2) {
    Record(RecordType::ClassWithMembersAndTypes)
        .Int32(id)
        .String(name)
        .Int32(static_cast<std::int32_t>(members.size()));
    // The format stores all names, then all kinds, then all extra type details, so the three loops
    // cannot be merged.
    for (const auto& member : members) String(member.first);
    for (const auto& member : members) Byte(static_cast<std::uint8_t>(member.second.Kind));
    for (const auto& member : members) {
      const MemberType& type = member.second;
      // Only these four kinds carry details after the kind byte; for a string or object member
      // nothing is written here.
      if (type.Kind == BinaryType::Primitive || type.Kind == BinaryType::PrimitiveArray) {
        Byte(static_cast<std::uint8_t>(type.PrimitiveKind));
      } else if (type.Kind == BinaryType::SystemClass) {
        String(type.ClassName);
      } else if (type.Kind == BinaryType::Class) {
        String(type.ClassName).Int32(libraryId);
      }
    }
    // Ends the class header. The caller must append the values next, in member order.
    return Int32(libraryId);
  }
  // A class `Node` of library 2 with one member `Next` of class Node (its value follows).
  StreamBuilder& NodeClass(std::int32_t id) {
    // The library name given here is not written; Class writes the library id instead.
    return Class(id, "Node", {{"Next", MemberType::OfClass("Node", "Lib")}});
  }
  StreamBuilder& Reference(std::int32_t id) { return Record(RecordType::MemberReference).Int32(id); }
  StreamBuilder& Null() { return Record(RecordType::ObjectNull); }
  StreamBuilder& End() { return Record(RecordType::MessageEnd); }

  std::vector<std::uint8_t> Bytes() const { return _out.Bytes(); }

 private:
  ByteWriter _out;
};

}  // namespace NrbfTest
