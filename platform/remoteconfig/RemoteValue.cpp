/*
 * Reads stored text as a boolean or number on demand and turns typed defaults into that text. A
 * value without a source reads as false or zero, whereas text that does not fit gives an empty
 * optional.
 */
#include "platform/remoteconfig/RemoteValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/CallText.h"

namespace Platform {
namespace {

std::string Lower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

template <class T>
std::optional<T> Parse(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: as a long, "12" gives 12, but "12abc" and "3.5" stop early
  // and are refused.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

const char* ToString(ValueSource source) {
  switch (source) {
    case ValueSource::Static: return "Static";
    case ValueSource::Default: return "Default";
    case ValueSource::Remote: return "Remote";
  }
  return "Static";
}

std::optional<bool> RemoteValue::AsBool() const {
  if (_source == ValueSource::Static) return false;
  std::string t = Lower(_text);
  if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "t" || t == "y") return true;
  if (t == "false" || t == "0" || t == "no" || t == "off" || t == "f" || t == "n" || t.empty()) return false;
  return std::nullopt;
}

std::optional<long> RemoteValue::AsLong() const {
  // Differs from a registered empty text, which has a source and so yields nothing here.
  if (_source == ValueSource::Static) return 0L;
  return Parse<long>(_text);
}

std::optional<double> RemoteValue::AsDouble() const {
  if (_source == ValueSource::Static) return 0.0;
  return Parse<double>(_text);
}

std::string RemoteDefault::Text() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // Text is returned unchanged; the other alternatives are formatted by CallText::Scalar.
        if constexpr (std::is_same_v<T, std::string>) return v;
        else return CallText::Scalar(v);
      },
      value);
}

}  // namespace Platform
