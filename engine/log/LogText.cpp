/*
 * Rewrites control characters as visible escapes in a single pass; the two public functions differ
 * only in whether line feeds and tabs pass through unchanged.
 */
#include "engine/log/LogText.h"

namespace Engine::LogText {

namespace {

std::string EscapeControls(std::string_view text, bool keepLines) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the range test
    // below; unsigned, they pass through untouched.
    const auto unit = static_cast<unsigned char>(c);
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
      out += "\\x";
      // The high half of the byte comes first: 0x1B gives digits 1 and 11, written as \x1b.
      out += Hex[unit >> 4];
      out += Hex[unit & 0xF];
    }
  }
  return out;
}

}  // namespace

std::string Escape(std::string_view text) { return EscapeControls(text, false); }

std::string EscapeKeepingLines(std::string_view text) { return EscapeControls(text, true); }

}  // namespace Engine::LogText
