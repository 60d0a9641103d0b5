#pragma once
// A bounded little-endian cursor over the bytes of a stream: every read checks what remains
// first, so a declared length can never walk past the end.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "engine/serialization/NrbfPrimitive.h"

namespace Engine::Nrbf {

// Reads the format's primitive encodings from a byte span.
class ByteReader {
 public:
  // A cursor at the start of the bytes; the bytes must outlive the reader.
  explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  // The position of the next byte.
  std::size_t Offset() const { return _offset; }
  // The number of bytes not yet read.
  std::size_t Remaining() const { return _bytes.size() - _offset; }
  // Throws Error when fewer than `count` bytes remain; `what` names the thing being read.
  void Require(std::size_t count, std::string_view what) const;
  // Throws Error with the message and the current offset.
  [[noreturn]] void Fail(const std::string& message) const;

  // One byte.
  std::uint8_t ReadByte(std::string_view what);
  // A little-endian 32-bit signed integer.
  std::int32_t ReadInt32(std::string_view what) { return ReadLittle<std::int32_t>(what); }
  // A LengthPrefixedString: a 7-bit length of 1 to 5 bytes, then that many bytes of UTF-8.
  std::string ReadString(std::string_view what);
  // One primitive value of the given kind, as the format encodes it.
  Primitive ReadPrimitive(PrimitiveType type);
  // One primitive value of C++ type T.
  template <PrimitiveValue T>
  T ReadValue();

  // The fewest bytes one value of the kind can take (to bound a declared element count).
  static std::size_t MinimumSize(PrimitiveType type);

 private:
  template <class T>
  T ReadLittle(std::string_view what) {
    Require(sizeof(T), what);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      bits |= static_cast<std::uint64_t>(_bytes[_offset + i]) << (8 * i);
    }
    _offset += sizeof(T);
    if constexpr (sizeof(T) == 8) {
      return std::bit_cast<T>(bits);
    } else if constexpr (sizeof(T) == 4) {
      return std::bit_cast<T>(static_cast<std::uint32_t>(bits));
    } else if constexpr (sizeof(T) == 2) {
      return std::bit_cast<T>(static_cast<std::uint16_t>(bits));
    } else {
      return std::bit_cast<T>(static_cast<std::uint8_t>(bits));
    }
  }
  Char ReadChar();

  std::span<const std::uint8_t> _bytes;
  std::size_t _offset = 0;
};

template <PrimitiveValue T>
T ByteReader::ReadValue() {
  if constexpr (std::is_same_v<T, bool>) {
    return ReadByte("Boolean") != 0;
  } else if constexpr (std::is_same_v<T, Char>) {
    return ReadChar();
  } else if constexpr (std::is_same_v<T, Decimal>) {
    return Decimal{ReadString("Decimal")};
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    return TimeSpan{ReadLittle<std::int64_t>("TimeSpan")};
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return DateTime{ReadLittle<std::int64_t>("DateTime")};
  } else {
    return ReadLittle<T>(ToString(PrimitiveTypeOf<T>));
  }
}

}  // namespace Engine::Nrbf
