#pragma once
// Text from outside the game (web addresses, file contents, answers of services) made safe for
// a log line: control characters are written as escapes (\n, \r, \t, \xHH), and so is every byte
// that is not part of valid UTF-8, so that such text can neither break a line into forged ones
// nor drive the terminal the log is read on.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::LogText {

// The most of one outside text that a log line quotes; the rest is only counted.
inline constexpr std::size_t MaxOutsideBytes = 512;
// The longest log line written whole; the game's own lines are far shorter.
inline constexpr std::size_t MaxLineBytes = 64 * 1024;

// Every control character escaped: the text stays on one line.
std::string Escape(std::string_view text);
// Control characters escaped except line breaks and tabs, which the game's own multi-line
// diagnostics use.
std::string EscapeKeepingLines(std::string_view text);
// A piece of outside text for a line: escaped as Escape does and cut after maxBytes of the
// text, with the length of the whole ("... (5000000 bytes)"), so no value floods the log.
std::string Outside(std::string_view text, std::size_t maxBytes = MaxOutsideBytes);
// A whole log line as every sink receives it: escaped as EscapeKeepingLines, cut after MaxLineBytes.
std::string Line(std::string_view text);

}  // namespace Engine::LogText
