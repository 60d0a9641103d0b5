#pragma once
// Text from outside the game (web addresses, file contents, answers of services) made safe for
// a log line: control characters are written as escapes (\n, \r, \t, \xHH), so that such text
// can neither break a line into forged ones nor drive the terminal the log is read on.
#include <string>
#include <string_view>

namespace Engine::LogText {

// Every control character escaped: the text stays on one line.
std::string Escape(std::string_view text);
// Control characters escaped except line breaks and tabs, which the game's own multi-line
// diagnostics use.
std::string EscapeKeepingLines(std::string_view text);

}  // namespace Engine::LogText
