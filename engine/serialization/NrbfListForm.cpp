/*
 * Builds list objects in the formatter's shape and recognises them again. MscorlibTypeName
 * supplies the element name that GenericListClassName wraps in the list prefix, and IsGenericList
 * tests for that same prefix, so a list made here passes ListSize. Both makers and ListSize keep
 * one rule: the size lies between 0 and the length of the items array.
 */
#include "engine/serialization/NrbfListForm.h"

namespace Engine::Nrbf {
namespace {
// The two brackets left open here are closed by GenericListClassName.
constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";
}

std::string MscorlibTypeName(PrimitiveType type) {
  // String is tested apart because it is not a value primitive, yet it has a type name.
  if (!IsValuePrimitive(type) && type != PrimitiveType::String) {
    throw Error("no mscorlib type for primitive kind " + std::string(ToString(type)));
  }
  return "System." + std::string(ToString(type)) + ", " + std::string(MscorlibName);
}

// For "System.Int32, mscorlib, ..." the result is
// "System.Collections.Generic.List`1[[System.Int32, mscorlib, ...]]".
std::string GenericListClassName(std::string_view elementAssemblyQualifiedName) {
  return std::string(ListPrefix) + std::string(elementAssemblyQualifiedName) + "]]";
}

std::string GenericListClassName(PrimitiveType elementType) {
  return GenericListClassName(MscorlibTypeName(elementType));
}

std::shared_ptr<ClassObject> MakeList(std::shared_ptr<PrimitiveArray> items, std::int32_t size, std::int32_t version) {
  if (!items) throw Error("a list needs its items array");
  // With a capacity of 4, sizes 0 to 4 pass, while 5 and -1 throw.
  if (size < 0 || static_cast<std::size_t>(size) > items->Length()) {
    throw Error("list size " + std::to_string(size) + " does not fit a capacity of " + std::to_string(items->Length()));
  }
  // The class name must be taken from the array before the next line moves the pointer away.
  auto list = ClassObject::Make(GenericListClassName(items->ElementType()));
  list->AddPrimitiveArray("_items", std::move(items));
  list->AddPrimitive("_size", size);
  list->AddPrimitive("_version", version);
  return list;
}

std::shared_ptr<ClassObject> MakeStringList(std::shared_ptr<ObjectArray> items, std::int32_t size,
                                            std::int32_t version) {
  if (!items || items->ElementType().Kind != BinaryType::String) throw Error("a string list needs a string array");
  if (size < 0 || static_cast<std::size_t>(size) > items->Items().size()) {
    throw Error("list size " + std::to_string(size) + " does not fit a capacity of " +
                std::to_string(items->Items().size()));
  }
  auto list = ClassObject::Make(GenericListClassName(PrimitiveType::String));
  list->Add("_items", MemberType::OfStringArray(), Value(std::move(items)));
  list->AddPrimitive("_size", size);
  list->AddPrimitive("_version", version);
  return list;
}

bool IsGenericList(const ClassObject& object) {
  return object.IsSystemClass() && object.ClassName().starts_with(ListPrefix);
}

std::int32_t ListSize(const ClassObject& list) {
  if (!IsGenericList(list)) throw Error("expected a generic list, found class " + list.ClassName());
  const std::int32_t size = list.GetInt32("_size");
  const Value& items = list.Get("_items");
  // A null `_items` keeps this capacity of 0, so such a list passes only with `_size` 0.
  std::size_t capacity = 0;
  if (items.Kind() == ValueKind::PrimitiveArray) {
    capacity = items.AsPrimitiveArray().Length();
  } else if (items.Kind() == ValueKind::ObjectArray) {
    capacity = items.AsObjectArray().Items().size();
  } else if (!items.IsNull()) {
    throw Error("the _items of " + list.ClassName() + " is " + items.Describe());
  }
  if (size < 0 || static_cast<std::size_t>(size) > capacity) {
    throw Error("list _size " + std::to_string(size) + " is outside its capacity " + std::to_string(capacity));
  }
  return size;
}

}  // namespace Engine::Nrbf
