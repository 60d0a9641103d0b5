/*
 * Formats scalars without shared state: floating values go through one template, strings through
 * the JSON library, times through whole seconds plus a microsecond remainder.
 */
#include "platform/core/CallText.h"

#include <charconv>
#include <ctime>

#include <nlohmann/json.hpp>

namespace Platform::CallText {
namespace {

// Keeps the argument's own type: 0.1f gives "0.1", but widened to double it would give
// "0.10000000149011612".
template <class F>
std::string Floating(F value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "nan";
  std::string text(buffer, end);
  // 1000.0 arrives as "1000" and gains ".0"; 100000.0 arrives as "1e+05" and stays.
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";  // "n": inf and nan
  return text;
}

}  // namespace

std::string Quote(std::string_view text) {
  // Without the replace handler, invalid UTF-8 would throw here.
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Number(long long value) { return std::to_string(value); }
std::string Number(double value) { return Floating(value); }
std::string Number(float value) { return Floating(value); }
std::string Bool(bool value) { return value ? "true" : "false"; }

std::string Time(Engine::UtcTime time) {
  using namespace std::chrono;
  // Rounding down keeps the remainder non-negative before 1970: -0.25 s becomes second -1 plus
  // 750000 microseconds.
  auto seconds = floor<std::chrono::seconds>(time);
  auto micros = duration_cast<microseconds>(time - seconds).count();
  // Straight from the seconds: the system clock's nanoseconds cannot hold a date past 2262.
  const std::time_t t = static_cast<std::time_t>(seconds.time_since_epoch().count());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buffer[40];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &tm);
  std::string text = buffer;
  if (micros != 0) {
    char fraction[16];
    // Zero padding keeps the place value: 1500 microseconds give ".001500".
    std::snprintf(fraction, sizeof fraction, ".%06lld", static_cast<long long>(micros));
    text += fraction;
  }
  return text + "Z";
}

}  // namespace Platform::CallText
