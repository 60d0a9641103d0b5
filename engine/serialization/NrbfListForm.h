#pragma once
// The standard forms the platform's formatter uses for a few system types: the generic list
// (a system class with `_items`, `_size` and `_version`) and the names of mscorlib types.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfValue.h"

namespace Engine::Nrbf {

// The full name of mscorlib itself, as type names quote it.
inline constexpr std::string_view MscorlibName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The assembly-qualified name of a primitive or String ("System.Int32, mscorlib, Version=4.0.0.0, ...").
std::string MscorlibTypeName(PrimitiveType type);
// The name of List<T> for an assembly-qualified element type name:
// "System.Collections.Generic.List`1[[<element>]]".
std::string GenericListClassName(std::string_view elementAssemblyQualifiedName);
// The name of List<T> for a primitive or String element.
std::string GenericListClassName(PrimitiveType elementType);

// A List<T> of primitives: `_items` holds the array (its length is the capacity), `_size`
// the count in use (size at most the capacity), `_version` the modification counter.
std::shared_ptr<ClassObject> MakeList(std::shared_ptr<PrimitiveArray> items, std::int32_t size,
                                      std::int32_t version = 0);
// A List<T> holding exactly these values (capacity = size).
template <PrimitiveValue T>
std::shared_ptr<ClassObject> MakeList(std::vector<T> values, std::int32_t version = 0) {
  const auto size = static_cast<std::int32_t>(values.size());
  return MakeList(PrimitiveArray::Of(std::move(values)), size, version);
}
// A List<string>; null entries are written as nulls.
std::shared_ptr<ClassObject> MakeStringList(std::shared_ptr<ObjectArray> items, std::int32_t size,
                                            std::int32_t version = 0);

// True when the object is a System.Collections.Generic.List`1 of any element type.
bool IsGenericList(const ClassObject& object);
// The `_size` of a list, checked to lie within its `_items`; throws Error for anything that is not such a list.
std::int32_t ListSize(const ClassObject& list);
// The values in use of a List<T> of primitives (the first `_size` items); throws Error on another form or kind.
template <PrimitiveValue T>
std::vector<T> ListValues(const ClassObject& list) {
  const std::int32_t size = ListSize(list);
  const auto items = list.GetPrimitiveArray("_items");
  if (!items) return {};
  const std::vector<T>& all = items->Items<T>();
  return std::vector<T>(all.begin(), all.begin() + size);
}

}  // namespace Engine::Nrbf
