#include "engine/log/LogText.h"

namespace Engine::LogText {

namespace {

constexpr char Hex[] = "0123456789abcdef";

void AppendByte(std::string& out, unsigned char unit) {
  out += "\\x";
  out += Hex[unit >> 4];
  out += Hex[unit & 0xF];
}

bool Continues(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence of two or more bytes starting at i, or 0. Overlong forms,
// surrogates, code points past U+10FFFF and the C1 controls (which some terminals obey) are not
// valid here.
std::size_t MultiByteLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead == 0xC2) {
    low = 0xA0;  // U+0080..U+009F are the C1 controls
    length = 2;
  } else if (lead >= 0xC3 && lead <= 0xDF) {
    length = 2;
  } else if (lead == 0xE0) {
    low = 0xA0;
    length = 3;
  } else if (lead == 0xED) {
    high = 0x9F;
    length = 3;
  } else if (lead >= 0xE1 && lead <= 0xEF) {
    length = 3;
  } else if (lead == 0xF0) {
    low = 0x90;
    length = 4;
  } else if (lead >= 0xF1 && lead <= 0xF3) {
    length = 4;
  } else if (lead == 0xF4) {
    high = 0x8F;
    length = 4;
  } else {
    return 0;
  }
  if (i + 1 >= text.size()) return 0;
  const auto second = static_cast<unsigned char>(text[i + 1]);
  if (second < low || second > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (!Continues(text, i + k)) return 0;
  return length;
}

std::string EscapeControls(std::string_view text, bool keepLines) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto unit = static_cast<unsigned char>(c);
    if (unit >= 0x80) {
      const std::size_t length = MultiByteLength(text, i);
      if (length == 0) {
        AppendByte(out, unit);
        ++i;
      } else {
        out.append(text.substr(i, length));
        i += length;
      }
      continue;
    }
    ++i;
    if (unit >= 0x20 && unit != 0x7F) {
      out += c;
    } else if (keepLines && (c == '\n' || c == '\t')) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      AppendByte(out, unit);
    }
  }
  return out;
}

std::string Capped(std::string_view text, std::size_t maxBytes, bool keepLines) {
  if (text.size() <= maxBytes) return EscapeControls(text, keepLines);
  // The cut goes before a character that it would split.
  std::size_t cut = maxBytes;
  for (int back = 0; back < 3 && cut > 0 && Continues(text, cut); ++back) --cut;
  return EscapeControls(text.substr(0, cut), keepLines) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

std::string Escape(std::string_view text) { return EscapeControls(text, false); }

std::string EscapeKeepingLines(std::string_view text) { return EscapeControls(text, true); }

std::string Outside(std::string_view text, std::size_t maxBytes) { return Capped(text, maxBytes, false); }

std::string Line(std::string_view text) { return Capped(text, MaxLineBytes, true); }

}  // namespace Engine::LogText
