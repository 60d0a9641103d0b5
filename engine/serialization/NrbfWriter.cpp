/*
 * Walks a value graph and emits it as bytes: strings and value types go inline where they are met,
 * while other objects and arrays get an id at their first reference and are written later from a
 * queue. WriteStream drains that queue through WriteTopLevel; the class and array writers hand
 * their contents to WriteMember, which uses LookUp for ids and queues new nodes. Objects and
 * libraries draw on one id counter, so the order of the calls that take an id decides the numbers
 * in the output. A failure throws Error, and the caller gets no partial stream.
 */
#include "engine/serialization/NrbfWriter.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/serialization/NrbfByteWriter.h"

namespace Engine::Nrbf {
namespace {

// Stands for the first object written of a class. MetadataId is that object's id, negative if it
// was an inline value type; later objects of the class point to it instead of repeating names and
// types.
struct WrittenClass {
  std::int32_t MetadataId;
  const ClassObject* Layout;
};

// Serves one stream per instance, as the counter and the maps are not reset afterwards.
class StreamWriter {
 public:
  std::vector<std::uint8_t> WriteStream(const Value& root) {
    if (root.Kind() == ValueKind::Null || root.Kind() == ValueKind::Primitive) {
      throw Error("the root of a stream must be a class object, an array or a string, not " + root.Describe());
    }
    // The root takes id 1 and counts as the node looked up last, so a first member that points
    // back to the root costs no id. For a root class with one new library, the library then gets 2
    // and the first newly referenced member 3.
    const std::int32_t rootId = NewId();
    _ids.emplace(root.Identity(), rootId);
    _previous = root.Identity();
    _out.WriteRecord(RecordType::SerializedStreamHeader);
    _out.WriteInt32(rootId);
    _out.WriteInt32(-1);
    _out.WriteInt32(1);
    _out.WriteInt32(0);
    _queue.push_back(root);
    while (!_queue.empty()) {
      // Taken out of the queue before it is written, because writing a node can append the nodes
      // it refers to.
      const Value value = std::move(_queue.front());
      _queue.pop_front();
      WriteTopLevel(value);
    }
    _out.WriteRecord(RecordType::MessageEnd);
    return _out.Take();
  }

 private:
  std::int32_t NewId() {
    // Tested before the increment, so the counter cannot overflow; INT32_MAX itself is never
    // handed out.
    if (_nextId == INT32_MAX) throw Error("too many objects for one stream");
    return _nextId++;
  }

  // Writes a BinaryLibrary record as a side effect when the name is new, so a first call in the
  // middle of another record would split that record. WriteClass and WriteObjectArray therefore
  // call it ahead, and the later calls for header and type info only find known ids.
  std::int32_t LibraryId(const std::string& name) {
    if (name.empty()) throw Error("a class member type needs a library name (use a system class otherwise)");
    const auto found = _libraryIds.find(name);
    if (found != _libraryIds.end()) return found->second;
    const std::int32_t id = NewId();
    _libraryIds.emplace(name, id);
    _out.WriteRecord(RecordType::BinaryLibrary);
    _out.WriteInt32(id);
    _out.WriteString(name);
    return id;
  }

  // WriteMember queues no nulls, primitives, strings or inline value types, so the string case
  // here serves a root that is a string.
  void WriteTopLevel(const Value& value) {
    const std::int32_t id = _ids.at(value.Identity());
    switch (value.Kind()) {
      case ValueKind::String:
        _out.WriteRecord(RecordType::BinaryObjectString);
        _out.WriteInt32(id);
        _out.WriteString(value.AsString());
        break;
      case ValueKind::Object: WriteClass(value.AsObject(), id); break;
      case ValueKind::PrimitiveArray: WritePrimitiveArray(value.AsPrimitiveArray(), id); break;
      case ValueKind::ObjectArray: WriteObjectArray(value.AsObjectArray(), id); break;
      default: break;
    }
  }

  // Recurses through WriteMember for value types, while reference objects only enter the queue.
  // For an inline object the id is negative and was taken before any library id needed here.
  void WriteClass(const ClassObject& object, std::int32_t id) {
    // The set holds the objects being written right now, so meeting one again would mean endless
    // recursion. The erase at the end lets the same object appear once more later, for example in
    // two members of one holder.
    if (!_inlineStack.insert(&object).second) {
      throw Error("value type " + object.ClassName() + " contains itself");
    }
    if (!object.IsSystemClass()) LibraryId(object.LibraryName());
    for (const Member& member : object.Members()) {
      if (member.Type.Kind == BinaryType::Class) LibraryId(member.Type.LibraryName);
    }
    // The library is part of the key, so classes of the same name in two libraries keep separate
    // layouts.
    const std::string key = object.ClassName() + '\n' + object.LibraryName();
    const auto written = _classes.find(key);
    if (written != _classes.end()) {
      CheckSameLayout(*written->second.Layout, object);
      _out.WriteRecord(RecordType::ClassWithId);
      _out.WriteInt32(id);
      _out.WriteInt32(written->second.MetadataId);
    } else {
      WriteClassHeader(object, id);
      // Registered before the members are written, so an inline member of the same class already
      // finds this header and uses ClassWithId.
      _classes.emplace(key, WrittenClass{id, &object});
    }
    for (const Member& member : object.Members()) {
      WriteMember(member.Type, member.Data, object.ClassName(), member.Name);
    }
    _inlineStack.erase(&object);
  }

  // The layout of the first object of a class stays alive in the graph while the stream is written.
  static void CheckSameLayout(const ClassObject& first, const ClassObject& later) {
    const auto& a = first.Members();
    const auto& b = later.Members();
    // Order counts, because ClassWithId repeats neither names nor types and values are matched to
    // the first object's members by position. Members x, y followed by y, x are refused.
    bool same = a.size() == b.size();
    for (std::size_t i = 0; same && i < a.size(); ++i) same = a[i].Name == b[i].Name && a[i].Type == b[i].Type;
    if (!same) throw Error("two objects of class " + first.ClassName() + " have different members");
  }

  // Members are laid out in columns: names, then kind bytes, then extra info for the kinds that
  // need it. An Int32 member and a string member give two names, two kind bytes and one extra
  // byte, since the string kind adds nothing.
  void WriteClassHeader(const ClassObject& object, std::int32_t id) {
    _out.WriteRecord(object.IsSystemClass() ? RecordType::SystemClassWithMembersAndTypes
                                            : RecordType::ClassWithMembersAndTypes);
    _out.WriteInt32(id);
    _out.WriteString(object.ClassName());
    _out.WriteInt32(static_cast<std::int32_t>(object.Members().size()));
    for (const Member& member : object.Members()) _out.WriteString(member.Name);
    for (const Member& member : object.Members()) _out.WriteByte(static_cast<std::uint8_t>(member.Type.Kind));
    for (const Member& member : object.Members()) WriteAdditionalInfo(member.Type);
    if (!object.IsSystemClass()) _out.WriteInt32(LibraryId(object.LibraryName()));
  }

  void WriteAdditionalInfo(const MemberType& type) {
    switch (type.Kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        if (!IsValuePrimitive(type.PrimitiveKind)) throw Error("invalid primitive kind in " + type.Describe());
        _out.WriteByte(static_cast<std::uint8_t>(type.PrimitiveKind));
        break;
      case BinaryType::SystemClass: _out.WriteString(type.ClassName); break;
      case BinaryType::Class:
        _out.WriteString(type.ClassName);
        _out.WriteInt32(LibraryId(type.LibraryName));
        break;
      default: break;
    }
  }

  [[noreturn]] static void Misfit(const MemberType& type, const Value& value, const std::string& holder,
                                  const std::string& name) {
    throw Error("member '" + name + "' of " + holder + " is declared " + type.Describe() + " but holds " +
                value.Describe());
  }

  // Only the declared types that say what the value must be are checked; Class, SystemClass and
  // Object accept any reference (a class-typed member may hold an array of that class).
  static bool Fits(const MemberType& type, const Value& value) {
    switch (type.Kind) {
      case BinaryType::String: return value.Kind() == ValueKind::String;
      case BinaryType::PrimitiveArray:
        return value.Kind() == ValueKind::PrimitiveArray &&
               value.AsPrimitiveArray().ElementType() == type.PrimitiveKind;
      case BinaryType::StringArray:
        return value.Kind() == ValueKind::ObjectArray && value.AsObjectArray().ElementType().Kind == BinaryType::String;
      case BinaryType::ObjectArray:
        return value.Kind() == ValueKind::ObjectArray && value.AsObjectArray().ElementType().Kind == BinaryType::Object;
      case BinaryType::Object: return true;
      // A bare primitive fits only a member declared Object. Nulls do not get this far, as
      // WriteMember writes them first.
      default: return value.Kind() != ValueKind::Primitive;
    }
  }

  // Takes both class members and non-null array elements. A member declared primitive goes out as
  // bare bytes with no record in front, since the class header gives its kind; a null or another
  // kind there must throw, or a reader would misread the bytes that follow.
  void WriteMember(const MemberType& type, const Value& value, const std::string& holder, const std::string& name) {
    if (type.Kind == BinaryType::Primitive) {
      if (value.Kind() != ValueKind::Primitive || value.AsPrimitive().Type() != type.PrimitiveKind) {
        Misfit(type, value, holder, name);
      }
      _out.WritePrimitive(value.AsPrimitive());
      return;
    }
    if (value.IsNull()) {
      _out.WriteRecord(RecordType::ObjectNull);
      return;
    }
    if (!Fits(type, value)) Misfit(type, value, holder, name);
    switch (value.Kind()) {
      // Only a member declared Object gets here, and its header does not tell the kind, so the
      // kind byte precedes the value.
      case ValueKind::Primitive:
        _out.WriteRecord(RecordType::MemberPrimitiveTyped);
        _out.WriteByte(static_cast<std::uint8_t>(value.AsPrimitive().Type()));
        _out.WritePrimitive(value.AsPrimitive());
        return;
      // Strings are matched by Identity(), not by their text.
      case ValueKind::String: {
        const auto [id, isNew] = LookUp(value);
        if (!isNew) {
          WriteReference(id);
          return;
        }
        _out.WriteRecord(RecordType::BinaryObjectString);
        _out.WriteInt32(id);
        _out.WriteString(value.AsString());
        return;
      }
      case ValueKind::Object:
        if (value.AsObject().IsValueType()) {
          // A value type bypasses LookUp and takes a fresh id each time, so one held by two
          // members is written out twice.
          WriteClass(value.AsObject(), -NewId());
          return;
        }
        break;
      default: break;
    }
    const auto [id, isNew] = LookUp(value);
    // The reference goes out before the object it names, which follows when the queue reaches it.
    if (isNew) _queue.push_back(value);
    WriteReference(id);
  }

  // The id of a referenced node, new or known. The platform's formatter spends one id on every
  // look-up of a known node too, except when it is the node looked up just before; ids are
  // only equal to the platform's if that is copied.
  std::pair<std::int32_t, bool> LookUp(const Value& value) {
    const void* identity = value.Identity();
    if (identity == _previous) return {_ids.at(identity), false};
    _previous = identity;
    // Taken before the map is asked, so it is spent on a known node too; try_emplace keeps the old
    // id. With the counter at 5, looking up new nodes p and q and then p again returns 5, 6 and 5,
    // and the next new node gets 8.
    const std::int32_t next = NewId();
    const auto [found, isNew] = _ids.try_emplace(identity, next);
    return {found->second, isNew};
  }

  void WriteReference(std::int32_t id) {
    _out.WriteRecord(RecordType::MemberReference);
    _out.WriteInt32(id);
  }

  void WritePrimitiveArray(const PrimitiveArray& array, std::int32_t id) {
    _out.WriteRecord(RecordType::ArraySinglePrimitive);
    _out.WriteInt32(id);
    _out.WriteInt32(CheckedLength(array.Length()));
    _out.WriteByte(static_cast<std::uint8_t>(array.ElementType()));
    // The items follow without tags, as their kind was given once above. The held container's
    // value_type picks the WriteValue version.
    std::visit(
        [this](const auto& items) {
          for (const auto& item : items) {
            using T = typename std::decay_t<decltype(items)>::value_type;
            _out.WriteValue<T>(static_cast<T>(item));
          }
        },
        array.Data());
  }

  // Lengths are stored as signed 32-bit numbers, so 2147483647 is the largest accepted.
  static std::int32_t CheckedLength(std::size_t length) {
    if (length > static_cast<std::size_t>(INT32_MAX)) throw Error("an array is too long for the format");
    return static_cast<std::int32_t>(length);
  }

  void WriteObjectArray(const ObjectArray& array, std::int32_t id) {
    const MemberType& type = array.ElementType();
    if (type.Kind == BinaryType::Primitive) {
      throw Error("an object array cannot hold primitive elements; use a primitive array");
    }
    const std::int32_t length = CheckedLength(array.Items().size());
    // The two short records imply their element type. Jagged arrays and other element types need
    // BinaryArray, which spells the type out.
    if (!array.IsJagged() && type.Kind == BinaryType::Object) {
      _out.WriteRecord(RecordType::ArraySingleObject);
      _out.WriteInt32(id);
      _out.WriteInt32(length);
    } else if (!array.IsJagged() && type.Kind == BinaryType::String) {
      _out.WriteRecord(RecordType::ArraySingleString);
      _out.WriteInt32(id);
      _out.WriteInt32(length);
    } else {
      // Must come before the array record starts; WriteAdditionalInfo asks for the same id inside
      // it.
      if (type.Kind == BinaryType::Class) LibraryId(type.LibraryName);
      _out.WriteRecord(RecordType::BinaryArray);
      _out.WriteInt32(id);
      _out.WriteByte(static_cast<std::uint8_t>(array.IsJagged() ? BinaryArrayType::Jagged : BinaryArrayType::Single));
      _out.WriteInt32(1);
      _out.WriteInt32(length);
      _out.WriteByte(static_cast<std::uint8_t>(type.Kind));
      WriteAdditionalInfo(type);
    }
    const auto& items = array.Items();
    std::size_t i = 0;
    while (i < items.size()) {
      if (!items[i].IsNull()) {
        WriteMember(type, items[i], "an array", "[" + std::to_string(i) + "]");
        ++i;
        continue;
      }
      // Counts adjacent nulls from i. For x, null, null, null, y the run at i = 1 is 3, one record
      // with count byte 3 is written and i moves to 4. A run of 255 still fits the byte; 256 needs
      // the Int32 form.
      std::size_t run = 1;
      while (i + run < items.size() && items[i + run].IsNull()) ++run;
      if (run == 1) {
        _out.WriteRecord(RecordType::ObjectNull);
      } else if (run < 256) {
        _out.WriteRecord(RecordType::ObjectNullMultiple256);
        _out.WriteByte(static_cast<std::uint8_t>(run));
      } else {
        _out.WriteRecord(RecordType::ObjectNullMultiple);
        _out.WriteInt32(static_cast<std::int32_t>(run));
      }
      i += run;
    }
  }

  ByteWriter _out;
  std::int32_t _nextId = 1;
  // Node address to id, entered when the id is given, which can be long before the node's record
  // is written.
  std::unordered_map<const void*, std::int32_t> _ids;
  std::unordered_map<std::string, std::int32_t> _libraryIds;
  std::unordered_map<std::string, WrittenClass> _classes;
  std::unordered_set<const ClassObject*> _inlineStack;
  // The node looked up last; it is always in _ids already, so LookUp can use at() on it.
  const void* _previous = nullptr;
  std::deque<Value> _queue;
};

}  // namespace

std::vector<std::uint8_t> Write(const Value& root) {
  StreamWriter writer;
  return writer.WriteStream(root);
}

}  // namespace Engine::Nrbf
