/*
 * Converts between UTF-8 bytes and code points by bit arithmetic, keeping no state between calls.
 * IsValid walks a text, sizes each multi-byte slice from its lead byte and lets Decode judge it,
 * so both share one definition of well-formed. Append goes the other way and refuses the same code
 * points.
 */
#include "engine/serialization/NrbfUtf8.h"

namespace Engine::Nrbf::Utf8 {

std::size_t SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of values below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool Decode(std::string_view sequence, char32_t& codePoint) {
  if (sequence.empty()) return false;
  const auto lead = static_cast<std::uint8_t>(sequence[0]);
  const std::size_t length = SequenceLength(lead);
  if (length == 0 || length != sequence.size()) return false;
  static constexpr std::uint8_t leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // The mask strips the length bits from the lead, then each continuation byte adds six bits: E2
  // 82 AC gives 2, then 130, then 0x20AC.
  char32_t value = lead & leadMask[length];
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(sequence[i]);
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  // Indexed by length, this catches overlong forms: E0 80 80 decodes to 0, below 0x800, and is
  // refused.
  static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  codePoint = value;
  return true;
}

bool IsValid(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = SequenceLength(lead);
    char32_t ignored = 0;
    if (length == 0 || i + length > text.size() || !Decode(text.substr(i, length), ignored)) return false;
    i += length;
  }
  return true;
}

bool Append(std::string& out, char32_t codePoint) {
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return false;
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    // For 0xE9 this writes C3, then A9.
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
  return true;
}

}  // namespace Engine::Nrbf::Utf8
