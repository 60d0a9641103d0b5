/*
 * Decodes strings, chars and primitives chosen at run time, moving one offset forward through the
 * byte span. Reads call Require before they touch any byte, and the offset passes over text only
 * once its UTF-8 has been accepted. Failures are thrown as Error together with a position in the
 * stream.
 */
#include "engine/serialization/NrbfByteReader.h"

#include "engine/serialization/NrbfUtf8.h"

namespace Engine::Nrbf {

void ByteReader::Require(std::size_t count, std::string_view what) const {
  // The count is compared with what remains rather than added to _offset, so a huge count cannot
  // overflow the sum.
  if (count > Remaining()) {
    Fail("truncated stream: " + std::string(what) + " needs " + std::to_string(count) + " bytes, " +
         std::to_string(Remaining()) + " remain");
  }
}

void ByteReader::Fail(const std::string& message) const { throw Error(message, _offset); }

std::uint8_t ByteReader::ReadByte(std::string_view what) {
  Require(1, what);
  return _bytes[_offset++];
}

std::string ByteReader::ReadString(std::string_view what) {
  const std::size_t start = _offset;
  std::uint32_t length = 0;
  // Each byte gives seven bits, lowest group first, and its high bit says that another follows:
  // 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
  for (int i = 0;; ++i) {
    const std::uint8_t part = ReadByte(what);
    if (i == 4) {
      // The fifth byte may carry only the top three bits of a 31-bit length.
      if (part & 0xF8) throw Error("invalid string length prefix in " + std::string(what), start);
      length |= static_cast<std::uint32_t>(part) << 28;
      break;
    }
    length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
    if (!(part & 0x80)) break;
  }
  // Checked before the string is built, so a false length close to 2 GB costs no memory.
  Require(length, what);
  std::string text(reinterpret_cast<const char*>(_bytes.data() + _offset), length);
  if (!Utf8::IsValid(text)) throw Error("invalid UTF-8 in " + std::string(what), _offset);
  _offset += length;
  return text;
}

Char ByteReader::ReadChar() {
  const std::size_t start = _offset;
  Require(1, "Char");
  const std::size_t length = Utf8::SequenceLength(_bytes[_offset]);
  if (length == 0) throw Error("invalid UTF-8 in Char", start);
  // The first check covered only the lead byte; a longer sequence needs its own before the view is
  // made.
  Require(length, "Char");
  const std::string_view sequence(reinterpret_cast<const char*>(_bytes.data() + _offset), length);
  char32_t codePoint = 0;
  if (!Utf8::Decode(sequence, codePoint)) throw Error("invalid UTF-8 in Char", start);
  _offset += length;
  return Char{codePoint};
}

Primitive ByteReader::ReadPrimitive(PrimitiveType type) {
  if (!IsValuePrimitive(type)) {
    Fail("primitive type " + std::string(ToString(type)) + " (" + std::to_string(static_cast<int>(type)) +
         ") does not hold a value");
  }
  // Turns the run-time type into a C++ type, so that the matching ReadValue is picked at compile
  // time.
  return VisitPrimitiveType(type, [this](auto kind) {
    using T = typename decltype(kind)::type;
    return Primitive(ReadValue<T>());
  });
}

std::size_t ByteReader::MinimumSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    // Covers one-byte kinds and those of varying length: a Char takes at least one byte, and an
    // empty Decimal text still has its length prefix.
    default: return 1;
  }
}

}  // namespace Engine::Nrbf
