#pragma once
// Primitive values of the stream. Each PrimitiveType maps to exactly one C++ type, and the
// alternatives of PrimitiveData are listed in the order of the PrimitiveType codes, so a
// primitive's kind is its variant index and needs no separate tag.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfRecordTypes.h"

namespace Engine::Nrbf {

// A Char value: one Unicode code point (the stream carries it as UTF-8).
struct Char {
  char32_t CodePoint = 0;
  bool operator==(const Char&) const = default;
};

// A Decimal value, kept as the text the stream carries (for example "1.5").
struct Decimal {
  std::string Text;
  bool operator==(const Decimal&) const = default;
};

// A TimeSpan value in ticks of 100 ns.
struct TimeSpan {
  std::int64_t Ticks = 0;
  bool operator==(const TimeSpan&) const = default;
};

// A DateTime value as stored: ticks in the low 62 bits, the kind (0 unspecified, 1 UTC, 2 local) in the top two.
struct DateTime {
  std::int64_t Raw = 0;
  // The ticks of 100 ns since 0001-01-01.
  std::int64_t Ticks() const { return Raw & 0x3FFFFFFFFFFFFFFFLL; }
  // The kind bits (0 unspecified, 1 UTC, 2 local).
  int Kind() const { return static_cast<int>((static_cast<std::uint64_t>(Raw) >> 62) & 3u); }
  bool operator==(const DateTime&) const = default;
};

// Every primitive value, one alternative per PrimitiveType in code order (Boolean .. UInt64).
using PrimitiveData = std::variant<bool, std::uint8_t, Char, Decimal, double, std::int16_t, std::int32_t, std::int64_t,
                                   std::int8_t, float, TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

// The number of primitive kinds a value can hold.
inline constexpr std::size_t PrimitiveKindCount = std::variant_size_v<PrimitiveData>;

// The PrimitiveType of each alternative of PrimitiveData, by index.
inline constexpr PrimitiveType PrimitiveTypeByIndex[PrimitiveKindCount] = {
    PrimitiveType::Boolean, PrimitiveType::Byte,   PrimitiveType::Char,     PrimitiveType::Decimal,
    PrimitiveType::Double,  PrimitiveType::Int16,  PrimitiveType::Int32,    PrimitiveType::Int64,
    PrimitiveType::SByte,   PrimitiveType::Single, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
    PrimitiveType::UInt16,  PrimitiveType::UInt32, PrimitiveType::UInt64};

// The PrimitiveData index of a value primitive type (IsValuePrimitive must hold).
constexpr std::size_t PrimitiveIndex(PrimitiveType type) {
  const auto code = static_cast<std::size_t>(type);
  return code < 4 ? code - 1 : code - 2;
}

namespace Detail {
template <class T, class Variant>
struct VariantIndex;
template <class T, class... Ts>
struct VariantIndex<T, std::variant<Ts...>> {
  static constexpr std::size_t Find() {
    constexpr bool matches[] = {std::is_same_v<T, Ts>...};
    for (std::size_t i = 0; i < sizeof...(Ts); ++i) {
      if (matches[i]) return i;
    }
    return sizeof...(Ts);
  }
  static constexpr std::size_t value = Find();
};
}  // namespace Detail

// True for the C++ types that are primitives of the stream.
template <class T>
concept PrimitiveValue = Detail::VariantIndex<T, PrimitiveData>::value < PrimitiveKindCount;

// The PrimitiveType of a C++ primitive type.
template <PrimitiveValue T>
inline constexpr PrimitiveType PrimitiveTypeOf = PrimitiveTypeByIndex[Detail::VariantIndex<T, PrimitiveData>::value];

// The C++ type of a PrimitiveType.
template <PrimitiveType Type>
using PrimitiveCppType = std::variant_alternative_t<PrimitiveIndex(Type), PrimitiveData>;

// Calls f(std::type_identity<T>{}) with the C++ type of a value primitive type; throws Error otherwise.
template <class F>
decltype(auto) VisitPrimitiveType(PrimitiveType type, F&& f) {
  switch (type) {
    case PrimitiveType::Boolean: return f(std::type_identity<bool>{});
    case PrimitiveType::Byte: return f(std::type_identity<std::uint8_t>{});
    case PrimitiveType::Char: return f(std::type_identity<Char>{});
    case PrimitiveType::Decimal: return f(std::type_identity<Decimal>{});
    case PrimitiveType::Double: return f(std::type_identity<double>{});
    case PrimitiveType::Int16: return f(std::type_identity<std::int16_t>{});
    case PrimitiveType::Int32: return f(std::type_identity<std::int32_t>{});
    case PrimitiveType::Int64: return f(std::type_identity<std::int64_t>{});
    case PrimitiveType::SByte: return f(std::type_identity<std::int8_t>{});
    case PrimitiveType::Single: return f(std::type_identity<float>{});
    case PrimitiveType::TimeSpan: return f(std::type_identity<TimeSpan>{});
    case PrimitiveType::DateTime: return f(std::type_identity<DateTime>{});
    case PrimitiveType::UInt16: return f(std::type_identity<std::uint16_t>{});
    case PrimitiveType::UInt32: return f(std::type_identity<std::uint32_t>{});
    case PrimitiveType::UInt64: return f(std::type_identity<std::uint64_t>{});
    case PrimitiveType::Null:
    case PrimitiveType::String: break;
  }
  throw Error("primitive type " + std::string(ToString(type)) + " (" + std::to_string(static_cast<int>(type)) +
              ") does not hold a value");
}

// One primitive value with its kind.
class Primitive {
 public:
  // The Int32 zero.
  Primitive() : _data(std::int32_t{0}) {}
  // A value of the kind of its C++ type (int is Int32, float is Single, bool is Boolean ...).
  template <PrimitiveValue T>
  Primitive(T value) : _data(std::move(value)) {}
  // A value from its variant form.
  explicit Primitive(PrimitiveData data) : _data(std::move(data)) {}

  // The kind of the value.
  PrimitiveType Type() const { return PrimitiveTypeByIndex[_data.index()]; }
  // True when the value has the C++ type T.
  template <PrimitiveValue T>
  bool Is() const {
    return std::holds_alternative<T>(_data);
  }
  // The value as T; throws Error naming both kinds when the value has another kind.
  template <PrimitiveValue T>
  const T& As() const {
    if (const T* value = std::get_if<T>(&_data)) return *value;
    throw Error(std::string("expected a primitive ") + std::string(ToString(PrimitiveTypeOf<T>)) + ", found " +
                std::string(ToString(Type())));
  }
  // The variant form.
  const PrimitiveData& Data() const { return _data; }
  // The value written for diagnostics ("Int32 5").
  std::string Describe() const;

  bool operator==(const Primitive&) const = default;

 private:
  PrimitiveData _data;
};

}  // namespace Engine::Nrbf
