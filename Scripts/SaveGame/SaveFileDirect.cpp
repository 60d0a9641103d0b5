/*
 * Turns a DataContainer into save-file bytes and back without building an object graph. Encoder
 * and Decoder mirror each other: both use the class layouts prepared in Shared, handle the
 * container first, then work through a queue of references that grows as objects are handled. The
 * same field lists drive the layouts, the writing and the reading, so a field added or moved
 * changes all three together. Both sides count object ids in step, and the reader gives up with
 * OtherForm as soon as something does not fit, which TryRead turns into nullptr.
 */
#include "Scripts/SaveGame/SaveFileDirect.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "Scripts/SaveGame/RecordFields.h"
#include "Scripts/SaveGame/SaveFileCodec.h"
#include "Scripts/Utilities/Math/InfNumber.h"
#include "engine/serialization/NrbfByteWriter.h"
#include "engine/serialization/NrbfListForm.h"

// The stream is the platform serializer's: the header (root id 1), the game's library (id 2),
// the container, then every referenced object in the order its reference was written, each
// taking the next id as its reference is written (an enumeration, written inline, takes the
// negated next id). The first object of a class carries the class's layout; a later one names
// that first object's id instead. Both directions below walk the records' field lists in that
// order, so the reader accepts exactly what the writer makes.

namespace MF::Save::SaveFileDirect {
namespace {

using Engine::Nrbf::BinaryType;
using Engine::Nrbf::MemberType;
using Engine::Nrbf::PrimitiveType;
using Engine::Nrbf::RecordType;

// The format stores these types in 4, 4 and 8 bytes. EmitIntArray also copies a vector's memory
// straight into the stream, which needs a 4-byte int.
static_assert(sizeof(int) == 4 && sizeof(float) == 4 && sizeof(double) == 8);

constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;
// Ids 1 and 2 belong to the container and the library, so counting starts here in both directions.
constexpr std::int32_t FirstObjectId = 3;

constexpr std::uint8_t Code(RecordType type) { return static_cast<std::uint8_t>(type); }

// ---- class layouts ----

// The classes a save holds, in no particular order.
enum Layout : std::uint8_t {
  ContainerLayout,
  GameLayout,
  PlayerLayout,
  StatsLayout,
  HeroLayout,
  DailyLayout,
  SettingsLayout,
  EnergyLayout,
  TutorialLayout,
  NotifLayout,
  GeneralLayout,
  StarLayout,
  LevelIdLayout,
  NumberLayout,
  UserGroupLayout,
  IntListLayout,
  BoolListLayout,
  // Sizes the layout tables and the _firstOf arrays, so it has to stay last. A layout added above
  // it also needs its entry filled in Shared.
  LayoutCount
};

// Picks the layout for a record type at compile time. A type without a line of its own falls
// through to ContainerLayout, so a new record class needs a line here as well as an entry in
// Layout.
template <class T>
constexpr Layout LayoutOf() {
  if constexpr (std::is_same_v<T, GameData>) return GameLayout;
  if constexpr (std::is_same_v<T, PlayerData>) return PlayerLayout;
  if constexpr (std::is_same_v<T, StatsData>) return StatsLayout;
  if constexpr (std::is_same_v<T, HeroData>) return HeroLayout;
  if constexpr (std::is_same_v<T, DailyData>) return DailyLayout;
  if constexpr (std::is_same_v<T, SettingsData>) return SettingsLayout;
  if constexpr (std::is_same_v<T, EnergyData>) return EnergyLayout;
  if constexpr (std::is_same_v<T, TutorialData>) return TutorialLayout;
  if constexpr (std::is_same_v<T, NotifData>) return NotifLayout;
  if constexpr (std::is_same_v<T, GeneralData>) return GeneralLayout;
  if constexpr (std::is_same_v<T, StarData>) return StarLayout;
  if constexpr (std::is_same_v<T, ::LevelIdData>) return LevelIdLayout;
  return ContainerLayout;
}

// A class's record as its first object carries it: the record type, then (after the object's
// id) the class name, the member names and types and, for the game's classes, the library.
struct ClassLayout {
  std::uint8_t Record = 0;
  // Holds no object id, so the same bytes serve whatever id the first object of the class
  // receives.
  std::vector<std::uint8_t> Tail;
};

using Members = std::vector<std::pair<std::string, MemberType>>;

// The member types of a record, from its field list.
struct MemberCollector {
  Members members;
  std::string library = std::string(SaveFileCodec::LibraryName);

  void Add(const char* name, MemberType type) { members.emplace_back(name, std::move(type)); }
  void Int(const char* name, const int&) { Add(name, MemberType::OfPrimitive(PrimitiveType::Int32)); }
  // Has the same form in the stream as Int; the encoder and decoder treat the two alike as well.
  void PrivateInt(const char* name, const int& field) { Int(name, field); }
  void Bool(const char* name, const bool&) { Add(name, MemberType::OfPrimitive(PrimitiveType::Boolean)); }
  void Single(const char* name, const float&) { Add(name, MemberType::OfPrimitive(PrimitiveType::Single)); }
  void Double(const char* name, const double&) { Add(name, MemberType::OfPrimitive(PrimitiveType::Double)); }
  // A number is an object of its own in the format, so the member is typed as a class and its
  // value is a reference, not two doubles in place.
  void Number(const char* name, const InfNumber&) { Add(name, MemberType::OfClass(InfNumberClass, library)); }
  void IntArray(const char* name, const std::vector<int>&) {
    Add(name, MemberType::OfPrimitiveArray(PrimitiveType::Int32));
  }
  void BoolArray(const char* name, const std::vector<bool>&) {
    Add(name, MemberType::OfPrimitiveArray(PrimitiveType::Boolean));
  }
  // The record holds a std::vector<int> for both this and IntArray, but here the stream has a list
  // object that in turn refers to its array.
  void IntList(const char* name, const std::vector<int>&) {
    Add(name, MemberType::OfSystemClass(Engine::Nrbf::GenericListClassName(PrimitiveType::Int32)));
  }
  void BoolList(const char* name, const std::vector<bool>&) {
    Add(name, MemberType::OfSystemClass(Engine::Nrbf::GenericListClassName(PrimitiveType::Boolean)));
  }
  template <class E>
  void Enum(const char* name, const char* className, const E&, int) {
    Add(name, MemberType::OfClass(className, library));
  }
};

// Builds the bytes that follow the object id. The format wants all names first, then all kinds,
// then the extra type information, hence three loops over the members. For a list of ints that is
// three names, three kind bytes and three Int32 codes: the element type of _items, then the types
// of _size and _version.
ClassLayout MakeLayout(const std::string& className, const Members& members, bool isSystem) {
  Engine::Nrbf::ByteWriter out;
  out.WriteString(className);
  out.WriteInt32(static_cast<std::int32_t>(members.size()));
  for (const auto& member : members) out.WriteString(member.first);
  for (const auto& member : members) out.WriteByte(static_cast<std::uint8_t>(member.second.Kind));
  for (const auto& member : members) {
    const MemberType& type = member.second;
    switch (type.Kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: out.WriteByte(static_cast<std::uint8_t>(type.PrimitiveKind)); break;
      case BinaryType::SystemClass: out.WriteString(type.ClassName); break;
      case BinaryType::Class:
        out.WriteString(type.ClassName);
        // This library id belongs to the member's class; the one written after the loop belongs to
        // the class being described.
        out.WriteInt32(LibraryId);
        break;
      default: break;
    }
  }
  // System classes have no library id; their record type tells a reader not to look for one.
  if (!isSystem) out.WriteInt32(LibraryId);
  return ClassLayout{Code(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes),
                     out.Take()};
}

template <class T>
ClassLayout RecordLayout() {
  MemberCollector collector;
  // Exists just to be visited: the collector uses the names and static types and ignores the
  // values.
  const T record{};
  VisitFields(collector, record);
  return MakeLayout(RecordClass<T>, collector.members, false);
}

ClassLayout ListLayout(PrimitiveType element) {
  // EmitList and ReadList handle the values in this order, so the three places must agree.
  const Members members = {{"_items", MemberType::OfPrimitiveArray(element)},
                           {"_size", MemberType::OfPrimitive(PrimitiveType::Int32)},
                           {"_version", MemberType::OfPrimitive(PrimitiveType::Int32)}};
  return MakeLayout(Engine::Nrbf::GenericListClassName(element), members, true);
}

struct Tables {
  // Indexed by Layout.
  std::array<ClassLayout, LayoutCount> layouts;
  std::vector<std::uint8_t> header;  // the stream header and the library record
  std::size_t layoutBytes = 0;       // all layouts together, to size a buffer
};

// Builds the tables on the first call and hands out the same constant tables afterwards.
// Initialisation of a local static is thread-safe, so concurrent first calls still build them
// once.
const Tables& Shared() {
  static const Tables tables = [] {
    Tables t;
    MemberCollector container;
    // Added by hand and first, because both Run methods handle SaveVersion before they visit the
    // records.
    container.Add("SaveVersion", MemberType::OfPrimitive(PrimitiveType::Int32));
    const DataContainer empty;
    VisitRecords(
        [&](const char* name, const auto& record) {
          using T = typename std::remove_cvref_t<decltype(record)>::element_type;
          // Uses the pointer's element type and does not touch the object, so a null record is
          // described just as well.
          container.Add(name, MemberType::OfClass(RecordClass<T>, container.library));
        },
        empty);
    t.layouts[ContainerLayout] = MakeLayout(RecordClass<DataContainer>, container.members, false);
    t.layouts[GameLayout] = RecordLayout<GameData>();
    t.layouts[PlayerLayout] = RecordLayout<PlayerData>();
    t.layouts[StatsLayout] = RecordLayout<StatsData>();
    t.layouts[HeroLayout] = RecordLayout<HeroData>();
    t.layouts[DailyLayout] = RecordLayout<DailyData>();
    t.layouts[SettingsLayout] = RecordLayout<SettingsData>();
    t.layouts[EnergyLayout] = RecordLayout<EnergyData>();
    t.layouts[TutorialLayout] = RecordLayout<TutorialData>();
    t.layouts[NotifLayout] = RecordLayout<NotifData>();
    t.layouts[GeneralLayout] = RecordLayout<GeneralData>();
    t.layouts[StarLayout] = RecordLayout<StarData>();
    t.layouts[LevelIdLayout] = RecordLayout<::LevelIdData>();
    // EmitNumber and ReadNumber rely on the exponent standing before the precision.
    t.layouts[NumberLayout] = MakeLayout(InfNumberClass,
                                         {{"_exponent", MemberType::OfPrimitive(PrimitiveType::Double)},
                                          {"_precision", MemberType::OfPrimitive(PrimitiveType::Double)}},
                                         false);
    t.layouts[UserGroupLayout] =
        MakeLayout(UserGroupClass, {{"value__", MemberType::OfPrimitive(PrimitiveType::Int32)}}, false);
    t.layouts[IntListLayout] = ListLayout(PrimitiveType::Int32);
    t.layouts[BoolListLayout] = ListLayout(PrimitiveType::Boolean);
    // The 9 spare bytes per layout cover the record type and id that Class puts ahead of Tail,
    // which take 5.
    for (const ClassLayout& layout : t.layouts) t.layoutBytes += layout.Tail.size() + 9;

    Engine::Nrbf::ByteWriter header;
    header.WriteRecord(RecordType::SerializedStreamHeader);
    header.WriteInt32(RootId);
    // The four numbers of the header are the root id, the header id (-1), the major version (1)
    // and the minor version (0).
    header.WriteInt32(-1);
    header.WriteInt32(1);
    header.WriteInt32(0);
    header.WriteRecord(RecordType::BinaryLibrary);
    header.WriteInt32(LibraryId);
    header.WriteString(SaveFileCodec::LibraryName);
    t.header = header.Take();
    return t;
  }();
  return tables;
}

// ---- writing ----

class Encoder {
 public:
  // Works once per Encoder: the ids, the queue and the first-object table carry on from where they
  // stand, and the buffer is moved out at the end. The container must not change while this runs,
  // since the queue holds pointers into it.
  std::vector<std::uint8_t> Run(const DataContainer& c) {
    const Tables& tables = Shared();
    _layouts = &tables.layouts;
    _out.reserve(tables.header.size() + tables.layoutBytes + ValueBytes(c) + 64);
    Raw(tables.header.data(), tables.header.size());
    Class(ContainerLayout, RootId);
    Little<std::int32_t>(c.SaveVersion);
    VisitRecords(
        [&](const char*, const auto& record) {
          using T = typename std::remove_cvref_t<decltype(record)>::element_type;
          if (record) {
            Refer(record.get(), &EmitRecord<T>);
          } else {
            // A null record takes no id. With two records present and a null between them, the
            // records get ids 3 and 4, and the first reference inside record 3 gets a higher id
            // still.
            _out.push_back(Code(RecordType::ObjectNull));
          }
        },
        c);
    // Emitting an object may queue more; the queue is read by index as it grows.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
      // Copied, not referenced, because emitting may push onto the queue and move its storage.
      const Pending next = _queue[i];
      next.emit(*this, next.data, next.id);
    }
    _out.push_back(Code(RecordType::MessageEnd));
    return std::move(_out);
  }

 private:
  using Emit = void (*)(Encoder&, const void*, std::int32_t);
  struct Pending {
    Emit emit;
    // Points into the caller's container and is not owned. Its real type is known to the emit
    // function alone, so the two must be queued as a matching pair.
    const void* data;
    std::int32_t id;
  };

  // The field values of one record: primitives in place, everything else by reference.
  struct Values {
    Encoder& e;
    void Int(const char*, const int& field) { e.Little<std::int32_t>(field); }
    void PrivateInt(const char*, const int& field) { e.Little<std::int32_t>(field); }
    void Bool(const char*, const bool& field) { e._out.push_back(field ? 1 : 0); }
    void Single(const char*, const float& field) { e.Little(field); }
    void Double(const char*, const double& field) { e.Little(field); }
    void Number(const char*, const InfNumber& field) { e.Refer(&field, &EmitNumber); }
    void IntArray(const char*, const std::vector<int>& field) { e.Refer(&field, &EmitIntArray); }
    void BoolArray(const char*, const std::vector<bool>& field) { e.Refer(&field, &EmitBoolArray); }
    void IntList(const char*, const std::vector<int>& field) { e.Refer(&field, &EmitIntList); }
    void BoolList(const char*, const std::vector<bool>& field) { e.Refer(&field, &EmitBoolList); }
    // An enumeration is written on the spot but still uses up an id: if the next id is 20, it gets
    // -20 and the following reference gets 21. The class name passed in is ignored and
    // UserGroupLayout is used whatever E is, so a second enumeration type would need its own
    // layout.
    template <class E>
    void Enum(const char*, const char*, const E& field, int) {
      e.Class(UserGroupLayout, -e.NewId());
      e.Little<std::int32_t>(static_cast<std::int32_t>(field));
    }
  };

  // The bytes the values take beyond the layouts, at most.
  static std::size_t ValueBytes(const DataContainer& c) {
    // Used to reserve the buffer, so too low a figure costs a reallocation and not correctness.
    // Each int counts 4 bytes and each bool 1.
    std::size_t bytes = 512;
    if (c._statsData) {
      const StatsData& s = *c._statsData;
      bytes += 4 * (s.ZombieKillCount.size() + s.LevelLoseDict.size() + s.LevelWinDict.size()) +
               s.IsZombieEncountered.size() + s.IsBlockSeen.size() + s.IsObstacleSeen.size();
    }
    if (c._heroData) bytes += 4 * c._heroData->HeroLevels.size();
    if (c._notifData) bytes += 4 * (c._notifData->GeneralNotifIds.size() + c._notifData->EnergyNotifIds.size());
    if (c._starData) bytes += 4 * c._starData->Star.size();
    return bytes;
  }

  // Must be called in the order the ids appear in the stream, because the reader counts along
  // instead of looking ids up.
  std::int32_t NewId() { return _nextId++; }

  void Raw(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // An empty vector may pass a null pointer with size 0; adding zero to null is valid and
    // nothing is appended.
    _out.insert(_out.end(), bytes, bytes + size);
  }

  // Appends a value of 4 or 8 bytes, lowest byte first, on a machine of either byte order: the int
  // 258 becomes 02 01 00 00.
  template <class T>
  void Little(T value) {
    if constexpr (std::endian::native == std::endian::little) {
      Raw(&value, sizeof value);
    } else {
      using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
      const auto bits = std::bit_cast<Bits>(value);
      for (std::size_t i = 0; i < sizeof(T); ++i) _out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
  }

  // Starts an object. Zero in _firstOf means the class has not occurred yet, which works because
  // no object has id 0. If the first number has id 15, it carries the full layout, and a second
  // with id 16 is written as ClassWithId, 16, 15. For the enumeration the remembered id is
  // negative.
  void Class(Layout layout, std::int32_t id) {
    std::int32_t& first = _firstOf[layout];
    if (first == 0) {
      const ClassLayout& form = (*_layouts)[layout];
      _out.push_back(form.Record);
      Little(id);
      Raw(form.Tail.data(), form.Tail.size());
      first = id;
    } else {
      _out.push_back(Code(RecordType::ClassWithId));
      Little(id);
      Little(first);
    }
  }

  // Writes the reference now and leaves the object for the queue. It does not look for an earlier
  // reference to the same data, so each call makes a separate object.
  void Refer(const void* data, Emit emit) {
    const std::int32_t id = NewId();
    _out.push_back(Code(RecordType::MemberReference));
    Little(id);
    _queue.push_back(Pending{emit, data, id});
  }

  // The template parameter restores the type that the queue's void pointer has lost.
  template <class T>
  static void EmitRecord(Encoder& e, const void* data, std::int32_t id) {
    e.Class(LayoutOf<T>(), id);
    Values values{e};
    VisitFields(values, *static_cast<const T*>(data));
  }

  static void EmitNumber(Encoder& e, const void* data, std::int32_t id) {
    const auto& number = *static_cast<const InfNumber*>(data);
    e.Class(NumberLayout, id);
    e.Little(number.SavedExponent());
    e.Little(number.SavedPrecision());
  }

  void ArrayStart(std::int32_t id, std::size_t length, PrimitiveType element) {
    // The length field is a signed 32-bit number. Throwing here abandons the whole write, so no
    // partial stream is returned.
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
      throw Engine::Nrbf::Error("an array is too long for the format");
    }
    _out.push_back(Code(RecordType::ArraySinglePrimitive));
    Little(id);
    Little(static_cast<std::int32_t>(length));
    _out.push_back(static_cast<std::uint8_t>(element));
  }

  static void EmitIntArray(Encoder& e, const void* data, std::int32_t id) {
    const auto& values = *static_cast<const std::vector<int>*>(data);
    e.ArrayStart(id, values.size(), PrimitiveType::Int32);
    if constexpr (std::endian::native == std::endian::little) {
      e.Raw(values.data(), values.size() * sizeof(int));
    } else {
      for (const int value : values) e.Little<std::int32_t>(value);
    }
  }

  static void EmitBoolArray(Encoder& e, const void* data, std::int32_t id) {
    const auto& values = *static_cast<const std::vector<bool>*>(data);
    e.ArrayStart(id, values.size(), PrimitiveType::Boolean);
    // std::vector<bool> packs its values and has no plain array to copy, so each one is written as
    // its own byte.
    for (const bool value : values) e._out.push_back(value ? 1 : 0);
  }

  // A list holds exactly its values: the capacity written is the size.
  template <Layout ListForm, Emit Items>
  static void EmitList(Encoder& e, const void* data, std::int32_t id, std::size_t size) {
    // One vector stands for both the list object and its array. A list with id 8 and three values,
    // written when the next id is 12, refers to 12 and then gives size 3 and version 0; the array
    // follows later under id 12.
    e.Class(ListForm, id);
    e.Refer(data, Items);
    // The cast is not checked here, but the same vector is queued as an array, where ArrayStart
    // throws if the size does not fit.
    e.Little(static_cast<std::int32_t>(size));
    e.Little<std::int32_t>(0);
  }
  static void EmitIntList(Encoder& e, const void* data, std::int32_t id) {
    EmitList<IntListLayout, &EmitIntArray>(e, data, id, static_cast<const std::vector<int>*>(data)->size());
  }
  static void EmitBoolList(Encoder& e, const void* data, std::int32_t id) {
    EmitList<BoolListLayout, &EmitBoolArray>(e, data, id, static_cast<const std::vector<bool>*>(data)->size());
  }

  const std::array<ClassLayout, LayoutCount>* _layouts = nullptr;
  std::vector<std::uint8_t> _out;
  std::vector<Pending> _queue;
  // The id of the first object written for each layout, 0 while there is none.
  std::array<std::int32_t, LayoutCount> _firstOf{};
  std::int32_t _nextId = FirstObjectId;
};

// ---- reading ----

// The bytes are not in the writer's form; the general reader takes over.
struct OtherForm {};

// Reads one stream and is then used up, like Encoder. The steps have to stay in the same order as
// Encoder's, because ids are predicted and not searched for.
class Decoder {
 public:
  explicit Decoder(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  std::shared_ptr<DataContainer> Run() {
    const Tables& tables = Shared();
    _layouts = &tables.layouts;
    // Fixes the root id, the format version and the library name in one comparison.
    Expect(tables.header.data(), tables.header.size());
    Class(ContainerLayout, RootId);
    auto c = std::make_shared<DataContainer>();
    c->SaveVersion = Little<std::int32_t>();
    VisitRecords(
        [&](const char*, auto& record) {
          using T = typename std::remove_cvref_t<decltype(record)>::element_type;
          const std::uint8_t code = Byte();
          // Leaves the pointer as the new container has it and uses no id, matching the writer.
          if (code == Code(RecordType::ObjectNull)) return;
          if (code != Code(RecordType::MemberReference)) throw OtherForm{};
          // Created before its contents are read so that the queue has a target. The container
          // owns it, which keeps the queued pointers valid until the loop ends.
          record = std::make_shared<T>();
          Referred(record.get(), &ReadRecord<T>);
        },
        *c);
    for (std::size_t i = 0; i < _queue.size(); ++i) {
      // A copy for the same reason as in the encoder: reading may enlarge the queue.
      const Pending next = _queue[i];
      next.read(*this, next.data, next.id, next.size);
    }
    if (Byte() != Code(RecordType::MessageEnd)) throw OtherForm{};
    return c;
  }

 private:
  using Read = void (*)(Decoder&, void*, std::int32_t, std::int32_t);
  struct Pending {
    Read read;
    void* data;
    std::int32_t id;
    // Stays 0 for everything except list items.
    std::int32_t size;  // of a list's items: the values in use
  };

  // The field values of one record, as the writer puts them. A referenced value that is null
  // keeps the record's default, as the general reader does.
  struct Values {
    Decoder& d;
    void Int(const char*, int& field) { field = d.Little<std::int32_t>(); }
    void PrivateInt(const char*, int& field) { field = d.Little<std::int32_t>(); }
    void Bool(const char*, bool& field) { field = d.Byte() != 0; }
    void Single(const char*, float& field) { field = d.Little<float>(); }
    void Double(const char*, double& field) { field = d.Little<double>(); }
    void Number(const char*, InfNumber& field) { d.Reference(&field, &ReadNumber); }
    void IntArray(const char*, std::vector<int>& field) { d.Reference(&field, &ReadIntArray); }
    void BoolArray(const char*, std::vector<bool>& field) { d.Reference(&field, &ReadBoolArray); }
    void IntList(const char*, std::vector<int>& field) { d.Reference(&field, &ReadIntList); }
    void BoolList(const char*, std::vector<bool>& field) { d.Reference(&field, &ReadBoolList); }
    template <class E>
    void Enum(const char*, const char*, E& field, int) {
      // Takes the id even though no reference precedes it; without that, all later ids would be
      // off by one.
      d.Class(UserGroupLayout, -d.NewId());
      field = static_cast<E>(d.Little<std::int32_t>());
    }
  };

  std::int32_t NewId() { return _nextId++; }

  // Every read passes through this check before _offset moves, so _offset stays within the buffer
  // and the subtraction cannot wrap. Adding count to _offset instead could overflow.
  void Need(std::size_t count) const {
    if (count > _bytes.size() - _offset) throw OtherForm{};
  }
  std::uint8_t Byte() {
    Need(1);
    return _bytes[_offset++];
  }
  template <class T>
  T Little() {
    Need(sizeof(T));
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    Bits bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
      // Copied with memcpy because the value can start at any offset, aligned or not.
      std::memcpy(&bits, _bytes.data() + _offset, sizeof bits);
    } else {
      for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Bits>(_bytes[_offset + i]) << (8 * i);
    }
    _offset += sizeof(T);
    return std::bit_cast<T>(bits);
  }
  void Expect(const std::uint8_t* expected, std::size_t size) {
    Need(size);
    if (std::memcmp(_bytes.data() + _offset, expected, size) != 0) throw OtherForm{};
    _offset += size;
  }
  void ExpectByte(std::uint8_t value) {
    if (Byte() != value) throw OtherForm{};
  }
  void ExpectInt(std::int32_t value) {
    if (Little<std::int32_t>() != value) throw OtherForm{};
  }

  // Demands the form Encoder's Class would write at this point: the full layout for the first
  // object, byte for byte, then the short form naming that object. A save whose class has other
  // members or another member order fails here and is left to the general reader.
  void Class(Layout layout, std::int32_t id) {
    std::int32_t& first = _firstOf[layout];
    if (first == 0) {
      const ClassLayout& form = (*_layouts)[layout];
      ExpectByte(form.Record);
      ExpectInt(id);
      Expect(form.Tail.data(), form.Tail.size());
      first = id;
    } else {
      ExpectByte(Code(RecordType::ClassWithId));
      ExpectInt(id);
      ExpectInt(first);
    }
  }

  // A reference to the next id, queued to be read; a null leaves the field as it is.
  void Reference(void* data, Read read) {
    const std::uint8_t code = Byte();
    // No id is used up for a null, so the next reference still expects the current one.
    if (code == Code(RecordType::ObjectNull)) return;
    if (code != Code(RecordType::MemberReference)) throw OtherForm{};
    Referred(data, read);
  }
  // Separate from Reference because Run has already consumed the record code. If the next id is 7
  // and the stream refers back to object 5, this is another form.
  void Referred(void* data, Read read, std::int32_t size = 0) {
    const std::int32_t id = NewId();
    ExpectInt(id);
    _queue.push_back(Pending{read, data, id, size});
  }

  template <class T>
  static void ReadRecord(Decoder& d, void* data, std::int32_t id, std::int32_t) {
    d.Class(LayoutOf<T>(), id);
    Values values{d};
    VisitFields(values, *static_cast<T*>(data));
  }

  static void ReadNumber(Decoder& d, void* data, std::int32_t id, std::int32_t) {
    d.Class(NumberLayout, id);
    // Two statements, because the order in which function arguments are evaluated is unspecified
    // and the exponent comes first in the stream.
    const double exponent = d.Little<double>();
    const double precision = d.Little<double>();
    *static_cast<InfNumber*>(data) = InfNumber::FromSaved(exponent, precision);
  }

  // The length of a primitive array, never more than the bytes that remain can hold.
  std::size_t ArrayStart(std::int32_t id, PrimitiveType element, std::size_t elementSize) {
    ExpectByte(Code(RecordType::ArraySinglePrimitive));
    ExpectInt(id);
    const std::int32_t length = Little<std::int32_t>();
    ExpectByte(static_cast<std::uint8_t>(element));
    // Checked before anything is allocated. Dividing avoids an overflowing product: with 10 bytes
    // left, an int array may have at most 2 elements.
    if (length < 0 || static_cast<std::size_t>(length) > (_bytes.size() - _offset) / elementSize) throw OtherForm{};
    return static_cast<std::size_t>(length);
  }

  std::vector<int> Ints(std::int32_t id) {
    std::vector<int> values(ArrayStart(id, PrimitiveType::Int32, 4));
    for (int& value : values) value = Little<std::int32_t>();
    return values;
  }
  std::vector<bool> Bools(std::int32_t id) {
    std::vector<bool> values(ArrayStart(id, PrimitiveType::Boolean, 1));
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = Byte() != 0;
    return values;
  }

  // A shorter array than the record's default keeps the default's tail.
  template <class T>
  static void Pad(std::vector<T> read, std::vector<T>& out) {
    // With a default of 5 values and 3 in the file, the result has the 3 read and the default's
    // last 2. A file with 7 keeps all 7.
    for (std::size_t i = read.size(); i < out.size(); ++i) read.push_back(out[i]);
    out = std::move(read);
  }
  static void ReadIntArray(Decoder& d, void* data, std::int32_t id, std::int32_t) {
    Pad(d.Ints(id), *static_cast<std::vector<int>*>(data));
  }
  static void ReadBoolArray(Decoder& d, void* data, std::int32_t id, std::int32_t) {
    Pad(d.Bools(id), *static_cast<std::vector<bool>*>(data));
  }

  // A list's values in use are the first `_size` of its items.
  template <class T>
  static void Truncate(std::vector<T> items, std::int32_t size, void* data) {
    // ReadList has already refused negative sizes, so the cast keeps the value. Size 3 with 4
    // items keeps the first 3, as when a list has spare capacity; size 5 with 4 items is refused.
    if (static_cast<std::size_t>(size) > items.size()) throw OtherForm{};
    items.resize(static_cast<std::size_t>(size));
    *static_cast<std::vector<T>*>(data) = std::move(items);
  }
  static void ReadIntItems(Decoder& d, void* data, std::int32_t id, std::int32_t size) {
    Truncate(d.Ints(id), size, data);
  }
  static void ReadBoolItems(Decoder& d, void* data, std::int32_t id, std::int32_t size) {
    Truncate(d.Bools(id), size, data);
  }

  template <Layout ListForm, Read Items, class T>
  static void ReadList(Decoder& d, void* data, std::int32_t id) {
    d.Class(ListForm, id);
    const std::uint8_t code = d.Byte();
    if (code == Code(RecordType::MemberReference)) {
      // The items come later in the stream than the size, so the size travels with the queue entry
      // until Truncate needs it.
      const std::int32_t itemsId = d.NewId();
      d.ExpectInt(itemsId);
      const std::int32_t size = d.Little<std::int32_t>();
      d.Little<std::int32_t>();  // _version
      if (size < 0) throw OtherForm{};
      d._queue.push_back(Pending{Items, data, itemsId, size});
      return;
    }
    // A list without items holds nothing; any other size is left to the general reader to refuse.
    if (code != Code(RecordType::ObjectNull)) throw OtherForm{};
    if (d.Little<std::int32_t>() != 0) throw OtherForm{};
    d.Little<std::int32_t>();  // _version
    // Replaces the record's default with an empty list, unlike a null in place of the list itself,
    // which keeps the default.
    static_cast<std::vector<T>*>(data)->clear();
  }
  static void ReadIntList(Decoder& d, void* data, std::int32_t id, std::int32_t) {
    ReadList<IntListLayout, &ReadIntItems, int>(d, data, id);
  }
  static void ReadBoolList(Decoder& d, void* data, std::int32_t id, std::int32_t) {
    ReadList<BoolListLayout, &ReadBoolItems, bool>(d, data, id);
  }

  // A view of the caller's bytes, which must outlive the decoder.
  std::span<const std::uint8_t> _bytes;
  std::size_t _offset = 0;
  const std::array<ClassLayout, LayoutCount>* _layouts = nullptr;
  std::vector<Pending> _queue;
  std::array<std::int32_t, LayoutCount> _firstOf{};
  std::int32_t _nextId = FirstObjectId;
};

}  // namespace

// A new Encoder for each call gives each stream its own ids. Throws Engine::Nrbf::Error when an
// array is too long.
std::vector<std::uint8_t> Write(const DataContainer& container) { return Encoder().Run(container); }

// Returns nullptr when the bytes are not in the direct form, which does not yet mean they are no
// save file. A half-filled container is released as the exception unwinds. Other exceptions, such
// as a failed allocation, pass through to the caller.
std::shared_ptr<DataContainer> TryRead(std::span<const std::uint8_t> bytes) {
  try {
    return Decoder(bytes).Run();
  } catch (const OtherForm&) {
    return nullptr;
  }
}

}  // namespace MF::Save::SaveFileDirect
