#pragma once
// Composite formatting with numbered holes ("Level {0} of {1}"), the form the game's texts use.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// Text form of a value as the game prints it: booleans as "True"/"False", floats in shortest form.
std::string ToText(bool v);
std::string ToText(float v);
std::string ToText(double v);
inline std::string ToText(const std::string& v) { return v; }
inline std::string ToText(std::string_view v) { return std::string(v); }
inline std::string ToText(const char* v) { return v ? v : ""; }
template <class T>
requires std::is_integral_v<T> std::string ToText(T v) { return std::to_string(v); }
template <class T>
requires std::is_enum_v<T> std::string ToText(T v) { return std::to_string(static_cast<std::underlying_type_t<T>>(v)); }

// Replaces {0}, {1}, ... with the given texts; "{{" and "}}" are literal braces. A hole without a value stays as
// written.
std::string FormatTexts(std::string_view format, const std::vector<std::string>& args);

// Replaces {0}, {1}, ... with the arguments' text forms.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatTexts(format, std::vector<std::string>{ToText(args)...});
}

}  // namespace Engine
