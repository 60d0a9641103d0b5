#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfPrimitive.h"

namespace Engine::Nrbf {

// Appends the format's primitive encodings (little-endian) to a byte buffer.
class ByteWriter {
 public:
  // One byte.
  void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
  // A record type byte.
  void WriteRecord(RecordType type) { WriteByte(static_cast<std::uint8_t>(type)); }
  // A little-endian 32-bit signed integer.
  void WriteInt32(std::int32_t value) { WriteLittle(static_cast<std::uint32_t>(value), 4); }
  // A LengthPrefixedString; throws Error for text that is not UTF-8 or longer than 2^31-1 bytes.
  void WriteString(std::string_view text);
  // One primitive value as the format encodes it.
  void WritePrimitive(const Primitive& value);
  // One primitive value of C++ type T.
  template <PrimitiveValue T>
  void WriteValue(const T& value);

  // The bytes written so far.
  const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
  // Hands over the bytes.
  std::vector<std::uint8_t> Take() { return std::move(_bytes); }

 private:
  void WriteLittle(std::uint64_t bits, std::size_t size);
  void WriteChar(Char value);

  std::vector<std::uint8_t> _bytes;
};

template <PrimitiveValue T>
void ByteWriter::WriteValue(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    WriteByte(value ? 1 : 0);
  } else if constexpr (std::is_same_v<T, Char>) {
    WriteChar(value);
  } else if constexpr (std::is_same_v<T, Decimal>) {
    WriteString(value.Text);
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    WriteLittle(static_cast<std::uint64_t>(value.Ticks), 8);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    WriteLittle(static_cast<std::uint64_t>(value.Raw), 8);
  } else if constexpr (sizeof(T) == 8) {
    WriteLittle(std::bit_cast<std::uint64_t>(value), 8);
  } else if constexpr (sizeof(T) == 4) {
    WriteLittle(std::bit_cast<std::uint32_t>(value), 4);
  } else if constexpr (sizeof(T) == 2) {
    WriteLittle(std::bit_cast<std::uint16_t>(value), 2);
  } else {
    WriteLittle(std::bit_cast<std::uint8_t>(value), 1);
  }
}

}  // namespace Engine::Nrbf
