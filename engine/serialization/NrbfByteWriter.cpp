/*
 * Encodes primitives onto the end of a growing byte buffer, in the layout that ByteReader decodes.
 * Text is checked before its bytes are appended, so a rejected string or char leaves the buffer
 * unchanged.
 */
#include "engine/serialization/NrbfByteWriter.h"

#include <string>

#include "engine/serialization/NrbfUtf8.h"

namespace Engine::Nrbf {

void ByteWriter::WriteLittle(std::uint64_t bits, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) _bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ByteWriter::WriteString(std::string_view text) {
  // Must come before the cast to 32 bits, which would cut off the high bits of a larger size.
  if (text.size() > 0x7FFFFFFFu) throw Error("string of " + std::to_string(text.size()) + " bytes is too long");
  if (!Utf8::IsValid(text)) throw Error("string is not valid UTF-8");
  auto length = static_cast<std::uint32_t>(text.size());
  // A length of 300 is written as 0xAC 0x02. The test comes last because an empty string still
  // needs one zero byte as its length.
  do {
    std::uint8_t part = length & 0x7F;
    length >>= 7;
    if (length != 0) part |= 0x80;
    WriteByte(part);
  } while (length != 0);
  _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void ByteWriter::WriteChar(Char value) {
  std::string encoded;
  if (!Utf8::Append(encoded, value.CodePoint)) {
    throw Error("Char U+" + std::to_string(static_cast<std::uint32_t>(value.CodePoint)) + " has no UTF-8 form");
  }
  _bytes.insert(_bytes.end(), encoded.begin(), encoded.end());
}

void ByteWriter::WritePrimitive(const Primitive& value) {
  std::visit([this](const auto& item) { WriteValue(item); }, value.Data());
}

}  // namespace Engine::Nrbf
