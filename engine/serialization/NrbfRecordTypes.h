#pragma once
// The enumerations of the MS-NRBF stream format, with the byte values the format fixes.
#include <cstdint>
#include <string_view>

namespace Engine::Nrbf {

// The first byte of every record.
enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// How a member's (or an array element's) type is described.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The primitive kinds; 4 is unused by the format.
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// The shape of a BinaryArray record.
enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The format's name of a record type, for diagnostics ("Unknown(19)" for values outside the format).
std::string_view ToString(RecordType type);
// The format's name of a binary type, for diagnostics.
std::string_view ToString(BinaryType type);
// The format's name of a primitive type, for diagnostics.
std::string_view ToString(PrimitiveType type);
// The format's name of a binary array type, for diagnostics.
std::string_view ToString(BinaryArrayType type);

// True for the primitive kinds a value can hold (Boolean to UInt64, not Null or String).
bool IsValuePrimitive(PrimitiveType type);

}  // namespace Engine::Nrbf
