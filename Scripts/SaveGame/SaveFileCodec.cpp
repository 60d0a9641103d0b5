/*
 * Converts a DataContainer to and from the bytes of the save file. Write and Read use
 * SaveFileDirect first; Read falls back to ReadGraph when the direct reader returns nothing. The
 * graph route goes through a tree of Nrbf values: ToValue and WriteGraph build and write it,
 * ReadGraph and FromValue parse and unpack it. ObjectBuilder and ObjectReader are the visitors
 * that VisitFields and VisitRecords drive, so both directions share one list of names and order.
 * ResolveMemberTypes supplies the parser with member types learned from a new container's graph.
 */
#include "Scripts/SaveGame/SaveFileCodec.h"

#include <cstddef>
#include <map>
#include <type_traits>
#include <utility>

#include "Scripts/SaveGame/RecordFields.h"
#include "Scripts/SaveGame/SaveFileDirect.h"
#include "Scripts/Utilities/Math/InfNumber.h"
#include "engine/serialization/NrbfEnumForm.h"
#include "engine/serialization/NrbfListForm.h"
#include "engine/serialization/NrbfWriter.h"

namespace MF::Save {

namespace {

using Engine::Nrbf::ClassObject;
using Engine::Nrbf::MemberType;
using Engine::Nrbf::PrimitiveArray;
using Engine::Nrbf::PrimitiveType;
using Engine::Nrbf::Value;
using Engine::Nrbf::ValueKind;

constexpr const char* DataContainerClass = RecordClass<DataContainer>;

// The deepest the container's graph goes is four levels; anything far deeper is not a save.
constexpr int MaxSaveDepth = 32;

std::string Library() { return std::string(SaveFileCodec::LibraryName); }

// ---- writing ----

class ObjectBuilder {
 public:
  // A visitor for VisitFields that turns one record into one class object. Members are added in
  // the order of the calls, so the field list decides their order in the file.
  explicit ObjectBuilder(const char* className) : _object(ClassObject::Make(className, Library())) {}

  ObjectBuilder& Int(const char* name, int value) {
    _object->AddPrimitive(name, static_cast<std::int32_t>(value));
    return *this;
  }
  ObjectBuilder& Bool(const char* name, bool value) {
    _object->AddPrimitive(name, value);
    return *this;
  }
  ObjectBuilder& Single(const char* name, float value) {
    _object->AddPrimitive(name, value);
    return *this;
  }
  ObjectBuilder& Double(const char* name, double value) {
    _object->AddPrimitive(name, value);
    return *this;
  }
  ObjectBuilder& IntArray(const char* name, const std::vector<int>& values) {
    // The copy fixes the element type at 32 bits, whatever the vector's int is called.
    _object->AddPrimitiveArray(name, PrimitiveArray::Of(std::vector<std::int32_t>(values.begin(), values.end())));
    return *this;
  }
  ObjectBuilder& BoolArray(const char* name, const std::vector<bool>& values) {
    _object->AddPrimitiveArray(name, PrimitiveArray::Of(std::vector<bool>(values)));
    return *this;
  }
  ObjectBuilder& IntList(const char* name, const std::vector<int>& values) {
    // A list is an object of a generic system class, unlike the bare array that IntArray writes.
    // Both come from a std::vector<int>, so the field list must choose the right call: the reader
    // does not accept one form for the other.
    _object->Add(name, MemberType::OfSystemClass(Engine::Nrbf::GenericListClassName(PrimitiveType::Int32)),
                 Value(Engine::Nrbf::MakeList(std::vector<std::int32_t>(values.begin(), values.end()))));
    return *this;
  }
  ObjectBuilder& BoolList(const char* name, const std::vector<bool>& values) {
    _object->Add(name, MemberType::OfSystemClass(Engine::Nrbf::GenericListClassName(PrimitiveType::Boolean)),
                 Value(Engine::Nrbf::MakeList(std::vector<bool>(values))));
    return *this;
  }
  ObjectBuilder& Number(const char* name, const InfNumber& number) {
    // A big number becomes a nested object with two members. ObjectReader::Number reads them back
    // under the same names, so the two places must change together.
    auto object = ClassObject::Make(InfNumberClass, Library());
    object->AddPrimitive("_exponent", number.SavedExponent());
    object->AddPrimitive("_precision", number.SavedPrecision());
    _object->AddObject(name, std::move(object));
    return *this;
  }
  ObjectBuilder& Enum(const char* name, const char* className, int value) {
    // The enumeration value is wrapped in an object of its own class, so its declared type is that
    // class and not an integer.
    _object->Add(name, MemberType::OfClass(className, Library()),
                 Value(Engine::Nrbf::MakeEnum(className, Library(), static_cast<std::int32_t>(value))));
    return *this;
  }
  ObjectBuilder& PrivateInt(const char* name, int value) { return Int(name, value); }
  template <class E>
  ObjectBuilder& Enum(const char* name, const char* className, E value, int count) {
    (void)count;
    // The cast to int selects the overload above, which takes three arguments.
    return Enum(name, className, static_cast<int>(value));
  }
  // A record reference; a missing record is a null.
  ObjectBuilder& Record(const char* name, const char* className, std::shared_ptr<ClassObject> record) {
    // Even a null is declared with the record's class, so the container has the same members and
    // types whether or not a record is present.
    _object->Add(name, MemberType::OfClass(className, Library()), record ? Value(std::move(record)) : Value());
    return *this;
  }

  // Moves the object out and leaves the builder empty, so this must be the last call on it.
  std::shared_ptr<ClassObject> Take() { return std::move(_object); }

 private:
  std::shared_ptr<ClassObject> _object;
};

}  // namespace

Value SaveFileCodec::ToValue(const DataContainer& c) {
  ObjectBuilder root(DataContainerClass);
  // SaveVersion is not part of VisitRecords, so it is added here by hand, ahead of the records.
  // FromValue reads it by hand as well.
  root.Int("SaveVersion", c.SaveVersion);
  VisitRecords(
      [&](const char* name, const auto& record) {
        using T = typename std::remove_cvref_t<decltype(record)>::element_type;
        std::shared_ptr<ClassObject> object;
        // Without a record the object stays null, and Record writes a null reference under the
        // same name.
        if (record) {
          ObjectBuilder builder(RecordClass<T>);
          VisitFields(builder, *record);
          object = builder.Take();
        }
        root.Record(name, RecordClass<T>, std::move(object));
      },
      c);
  return Value(root.Take());
}

std::vector<std::uint8_t> SaveFileCodec::Write(const DataContainer& container) {
  // Takes the direct route without building a graph; WriteGraph is the counterpart that does.
  return SaveFileDirect::Write(container);
}

// ---- reading ----

namespace {

[[noreturn]] void Fail(const std::string& message) { throw SaveFileCodecError(message); }

// Reads the members of one object of an expected class. A member the object lacks keeps the
// record's default; a member of an unexpected kind fails the read with its place in the message.
class ObjectReader {
 public:
  ObjectReader(const ClassObject& object, const char* className) : _object(object), _className(className) {
    // Checked before any member is read, so an object of another class that happens to share
    // member names is refused as a whole.
    if (object.ClassName() != className)
      Fail("expected an object of class " + _className + ", found " + object.ClassName());
  }

  void Int(const char* name, int& out) const { Primitive<std::int32_t>(name, out); }
  void Bool(const char* name, bool& out) const { Primitive<bool>(name, out); }
  void Single(const char* name, float& out) const { Primitive<float>(name, out); }
  void Double(const char* name, double& out) const { Primitive<double>(name, out); }

  // A primitive array; a shorter one than the default is padded with the default's entries.
  void IntArray(const char* name, std::vector<int>& out) const {
    Guarded(name, [&](const Value& value) {
      // A null array leaves the record's default untouched, just as an absent member does.
      if (value.IsNull()) return;
      const auto& items = value.AsPrimitiveArray().Items<std::int32_t>();
      Pad(std::vector<int>(items.begin(), items.end()), out);
    });
  }
  void BoolArray(const char* name, std::vector<bool>& out) const {
    Guarded(name, [&](const Value& value) {
      if (value.IsNull()) return;
      Pad(std::vector<bool>(value.AsPrimitiveArray().Items<bool>()), out);
    });
  }
  void IntList(const char* name, std::vector<int>& out) const {
    Guarded(name, [&](const Value& value) {
      if (value.IsNull()) return;
      // Unlike the arrays, a list replaces the default entirely and is not padded: an empty saved
      // list gives an empty vector.
      const auto items = Engine::Nrbf::ListValues<std::int32_t>(AsList(value));
      out.assign(items.begin(), items.end());
    });
  }
  void BoolList(const char* name, std::vector<bool>& out) const {
    Guarded(name, [&](const Value& value) {
      if (value.IsNull()) return;
      out = Engine::Nrbf::ListValues<bool>(AsList(value));
    });
  }
  void Number(const char* name, InfNumber& out) const {
    Guarded(name, [&](const Value& value) {
      if (value.IsNull()) return;
      const ClassObject& number = value.AsObject();
      // The class is checked by hand because the two members are read directly, without a nested
      // ObjectReader.
      if (number.ClassName() != InfNumberClass)
        Fail("expected an " + std::string(InfNumberClass) + ", found " + number.ClassName());
      out = InfNumber::FromSaved(number.GetDouble("_exponent"), number.GetDouble("_precision"));
    });
  }
  void Enum(const char* name, const char* className, int& out) const {
    Guarded(name, [&](const Value& value) {
      const std::int64_t raw = Engine::Nrbf::EnumValue(value.AsObject(), className);
      // The raw value is held in 64 bits, so it is checked before the cast; otherwise a larger one
      // would turn into a different, valid-looking number.
      if (raw < INT32_MIN || raw > INT32_MAX) Fail("the value does not fit the enumeration");
      out = static_cast<int>(raw);
    });
  }
  void PrivateInt(const char* name, int& out) const { Int(name, out); }
  template <class E>
  void Enum(const char* name, const char* className, E& out, int count) const {
    (void)count;
    // Starts from the current value: when the member is absent, the inner call leaves it alone and
    // the default is written back unchanged.
    int value = static_cast<int>(out);
    Enum(name, className, value);
    out = static_cast<E>(value);
  }
  // A nested record: null stays a missing record.
  const ClassObject* Record(const char* name) const {
    // An absent member and a null one both end as nullptr here. Otherwise the pointer leads into
    // the parsed graph and is valid only as long as that graph lives.
    const ClassObject* record = nullptr;
    Guarded(name, [&](const Value& value) {
      if (!value.IsNull()) record = &value.AsObject();
    });
    return record;
  }

 private:
  template <class T, class Out>
  void Primitive(const char* name, Out& out) const {
    Guarded(name, [&](const Value& value) { out = value.As<T>(); });
  }

  template <class F>
  void Guarded(const char* name, F&& read) const {
    // The readers above pass through here. An absent member returns before the callback runs,
    // which is how the defaults survive files that lack a field.
    const Engine::Nrbf::Member* member = _object.FindMember(name);
    if (!member) return;
    try {
      read(member->Data);
    } catch (const std::exception& error) {
      // Adds the place to the message, for example "MF.Save.PlayerData.Bullets: expected an
      // MF.InfNumber, found ...". It also turns exceptions from the Nrbf library into
      // SaveFileCodecError.
      Fail(_className + "." + name + ": " + error.what());
    }
  }

  static const ClassObject& AsList(const Value& value) {
    const ClassObject& list = value.AsObject();
    if (!Engine::Nrbf::IsGenericList(list)) Fail("expected a list, found an object of class " + list.ClassName());
    return list;
  }

  template <class T>
  static void Pad(std::vector<T> read, std::vector<T>& out) {
    // With {7, 8} read and a default of {0, 0, 0, 5}, the result is {7, 8, 0, 5}. An array longer
    // than the default is kept whole, since the loop then does not run.
    for (std::size_t i = read.size(); i < out.size(); ++i) read.push_back(out[i]);
    out = std::move(read);
  }

  // Held by reference: the parsed graph must outlive the reader.
  const ClassObject& _object;
  std::string _className;
};

}  // namespace

std::shared_ptr<DataContainer> SaveFileCodec::FromValue(const Value& root) {
  // A graph that is a null reference holds no container; the load then carries an older save over.
  if (root.IsNull()) return nullptr;
  if (root.Kind() != ValueKind::Object)
    Fail("the save file holds " + root.Describe() + ", not a " + DataContainerClass);
  const ObjectReader in(root.AsObject(), DataContainerClass);
  auto c = std::make_shared<DataContainer>();
  in.Int("SaveVersion", c->SaveVersion);
  VisitRecords(
      [&](const char* name, auto& record) {
        using T = typename std::remove_cvref_t<decltype(record)>::element_type;
        const ClassObject* object = in.Record(name);
        // The container keeps whatever its own constructor put there for this record.
        if (!object) return;
        // Fields are read into a new record that starts with its defaults and is put in the
        // container only when complete. A failure throws out of FromValue, so no half-read
        // container reaches the caller.
        auto read = std::make_shared<T>();
        const ObjectReader fields(*object, RecordClass<T>);
        VisitFields(fields, *read);
        record = std::move(read);
      },
      *c);
  return c;
}

namespace {

// className -> member name -> type, taken from the graph of a complete new container, so the
// table cannot drift from the writer.
using TypeTable = std::map<std::string, std::map<std::string, MemberType, std::less<>>, std::less<>>;

// Walks the graph depth first and notes the member types of the classes it meets, nested numbers,
// lists and enumerations included.
void Collect(const ClassObject& object, TypeTable& table) {
  auto& members = table[object.ClassName()];
  for (const Engine::Nrbf::Member& member : object.Members()) {
    // emplace keeps the first entry, so a class met again, such as MF.InfNumber for Bullets and
    // Antidotes, changes nothing.
    members.emplace(member.Name, member.Type);
    if (member.Data.Kind() == ValueKind::Object) Collect(member.Data.AsObject(), table);
  }
}

const TypeTable& KnownTypes() {
  // Built on the first call and kept for the rest of the run; the language makes this
  // initialization happen once even with several threads.
  static const TypeTable table = [] {
    TypeTable built;
    Collect(SaveFileCodec::ToValue(*DataContainer::MakeNew(1)).AsObject(), built);
    return built;
  }();
  return table;
}

}  // namespace

std::optional<std::vector<MemberType>> SaveFileCodec::ResolveMemberTypes(std::string_view className,
                                                                         std::string_view libraryName,
                                                                         const std::vector<std::string>& memberNames) {
  (void)libraryName;
  const auto known = KnownTypes().find(className);
  // No value tells the parser that this class is not one the writer produces.
  if (known == KnownTypes().end()) return std::nullopt;
  std::vector<MemberType> types;
  types.reserve(memberNames.size());
  for (const std::string& name : memberNames) {
    const auto type = known->second.find(name);
    // The result must match memberNames in length and order, so an unknown member of a known class
    // still gets an entry, typed as a general object.
    types.push_back(type != known->second.end() ? type->second : MemberType::OfObject());
  }
  return types;
}

std::shared_ptr<DataContainer> SaveFileCodec::Read(std::span<const std::uint8_t> bytes) {
  // An empty result from the direct reader is not an error: the same bytes are then parsed in
  // full, and that route decides whether they are a save.
  if (auto container = SaveFileDirect::TryRead(bytes)) return container;
  return ReadGraph(bytes);
}

std::shared_ptr<DataContainer> SaveFileCodec::ReadGraph(std::span<const std::uint8_t> bytes) {
  Engine::Nrbf::ReadOptions options;
  // Bounds the nesting the parser accepts, so a file nested far deeper than a save is rejected
  // rather than followed down.
  options.MaxDepth = MaxSaveDepth;
  options.ResolveMemberTypes = &SaveFileCodec::ResolveMemberTypes;
  // The parsed graph is a temporary that lives until FromValue returns. That is long enough,
  // because the container receives its own records and values and keeps no pointer into the graph.
  return FromValue(Engine::Nrbf::Read(bytes, options));
}

std::vector<std::uint8_t> SaveFileCodec::WriteGraph(const DataContainer& container) {
  // The graph form of Write, built from the same ToValue tree that KnownTypes learns its types
  // from.
  return Engine::Nrbf::Write(ToValue(container));
}

}  // namespace MF::Save
