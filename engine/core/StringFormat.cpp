/*
 * Turns values into text and fills numbered holes in format strings. FormatTexts scans once from
 * left to right and never rescans inserted text, so braces inside an argument stay as they are.
 */
#include "engine/core/StringFormat.h"

#include <charconv>
#include <cmath>

namespace Engine {

std::string ToText(bool v) { return v ? "True" : "False"; }

namespace {
template <class F>
std::string ShortestText(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  // No terminator is written, so the string is cut at r.ptr.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

std::string ToText(float v) { return ShortestText(v); }
std::string ToText(double v) { return ShortestText(v); }

std::string FormatTexts(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c == '{') {
      size_t close = format.find('}', i);
      if (close != std::string_view::npos) {
        std::string_view inside = format.substr(i + 1, close - i - 1);
        size_t index = 0;
        auto [p, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // The index must fill the whole hole: "{0:x}" and "{}" stay as written, and so does {1}
        // when there is one argument.
        if (ec == std::errc() && p == inside.data() + inside.size() && !inside.empty() && index < args.size()) {
          out += args[index];
          // The loop's ++i then steps past the closing brace.
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace Engine
