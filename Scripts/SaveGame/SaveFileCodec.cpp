#include "Scripts/SaveGame/SaveFileCodec.h"

#include <cstddef>
#include <map>
#include <utility>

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

constexpr const char* DataContainerClass = "MF.Save.DataContainer";
constexpr const char* GameDataClass = "MF.Save.GameData";
constexpr const char* PlayerDataClass = "MF.Save.PlayerData";
constexpr const char* StatsDataClass = "MF.Save.StatsData";
constexpr const char* HeroDataClass = "MF.Save.HeroData";
constexpr const char* DailyDataClass = "MF.Save.DailyData";
constexpr const char* SettingsDataClass = "MF.Save.SettingsData";
constexpr const char* EnergyDataClass = "MF.Save.EnergyData";
constexpr const char* TutorialDataClass = "MF.Save.TutorialData";
constexpr const char* NotifDataClass = "MF.Save.NotifData";
constexpr const char* GeneralDataClass = "MF.Save.GeneralData";
constexpr const char* StarDataClass = "MF.Save.StarData";
constexpr const char* LevelIdDataClass = "LevelIdData";
constexpr const char* InfNumberClass = "MF.InfNumber";
constexpr const char* UserGroupClass = "MF.Save.UserGroup";

// The deepest the container's graph goes is four levels; anything far deeper is not a save.
constexpr int MaxSaveDepth = 32;

std::string Library() { return std::string(SaveFileCodec::LibraryName); }

// ---- writing ----

class ObjectBuilder {
 public:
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
    _object->AddPrimitiveArray(name, PrimitiveArray::Of(std::vector<std::int32_t>(values.begin(), values.end())));
    return *this;
  }
  ObjectBuilder& BoolArray(const char* name, const std::vector<bool>& values) {
    _object->AddPrimitiveArray(name, PrimitiveArray::Of(std::vector<bool>(values)));
    return *this;
  }
  ObjectBuilder& IntList(const char* name, const std::vector<int>& values) {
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
    auto object = ClassObject::Make(InfNumberClass, Library());
    object->AddPrimitive("_exponent", number.SavedExponent());
    object->AddPrimitive("_precision", number.SavedPrecision());
    _object->AddObject(name, std::move(object));
    return *this;
  }
  ObjectBuilder& Enum(const char* name, const char* className, int value) {
    _object->Add(name, MemberType::OfClass(className, Library()),
                 Value(Engine::Nrbf::MakeEnum(className, Library(), static_cast<std::int32_t>(value))));
    return *this;
  }
  // A record reference; a missing record is a null.
  ObjectBuilder& Record(const char* name, const char* className, std::shared_ptr<ClassObject> record) {
    _object->Add(name, MemberType::OfClass(className, Library()), record ? Value(std::move(record)) : Value());
    return *this;
  }

  std::shared_ptr<ClassObject> Take() { return std::move(_object); }

 private:
  std::shared_ptr<ClassObject> _object;
};

// Each record's graph, or null for a missing record.
template <class T, class F>
std::shared_ptr<ClassObject> Build(const std::shared_ptr<T>& record, const char* className, F&& fill) {
  if (!record) return nullptr;
  ObjectBuilder builder(className);
  fill(builder, *record);
  return builder.Take();
}

}  // namespace

// The field lists below are the save file's layout: names and order must not change.
Value SaveFileCodec::ToValue(const DataContainer& c) {
  auto game = Build(c._gameData, GameDataClass, [](ObjectBuilder& b, const GameData& r) {
    b.Int("LevelID", r.LevelID)
        .Int("CurrentLevelID", r.CurrentLevelID)
        .Bool("HasStartedPlaying", r.HasStartedPlaying)
        .Bool("WillRocketBeUsed", r.WillRocketBeUsed)
        .Bool("WillBigRocketBeUsed", r.WillBigRocketBeUsed)
        .Bool("WillMagnetBeUsed", r.WillMagnetBeUsed);
  });
  auto player = Build(c._playerData, PlayerDataClass, [](ObjectBuilder& b, const PlayerData& r) {
    b.Number("Bullets", r.Bullets)
        .Number("Antidotes", r.Antidotes)
        .Int("RocketAmount", r.RocketAmount)
        .Int("BigRocketAmount", r.BigRocketAmount)
        .Int("MagnetAmount", r.MagnetAmount)
        .Int("MapNumber", r.MapNumber)
        .Int("TotalStars", r.TotalStars)
        .Int("OpenedZombieChestCount", r.OpenedZombieChestCount)
        .Bool("ShowPersonalizedAds", r.ShowPersonalizedAds)
        .Bool("PrivacyPolicyAccepted", r.PrivacyPolicyAccepted)
        .Bool("PrivacyPolicyDecided", r.PrivacyPolicyDecided);
  });
  auto stats = Build(c._statsData, StatsDataClass, [](ObjectBuilder& b, const StatsData& r) {
    b.IntArray("ZombieKillCount", r.ZombieKillCount)
        .BoolArray("IsZombieEncountered", r.IsZombieEncountered)
        .BoolList("IsBlockSeen", r.IsBlockSeen)
        .BoolList("IsObstacleSeen", r.IsObstacleSeen)
        .IntList("LevelLoseDict", r.LevelLoseDict)
        .IntList("LevelWinDict", r.LevelWinDict)
        .Int("_blockCount", r._blockCount)
        .Int("_obstacleCount", r._obstacleCount);
  });
  auto hero = Build(c._heroData, HeroDataClass, [](ObjectBuilder& b, const HeroData& r) {
    b.Int("SelectedHeroIndex", r.SelectedHeroIndex).IntArray("HeroLevels", r.HeroLevels);
  });
  auto daily = Build(c._dailyData, DailyDataClass, [](ObjectBuilder& b, const DailyData& r) {
    b.Bool("RewardCollected", r.RewardCollected).Double("LastCollectedTime", r.LastCollectedTime);
  });
  auto settings = Build(c._settingsData, SettingsDataClass, [](ObjectBuilder& b, const SettingsData& r) {
    b.Single("SoundLevel", r.SoundLevel)
        .Single("MusicLevel", r.MusicLevel)
        .Bool("IsNotificationsOn", r.IsNotificationsOn)
        .Bool("IsRated", r.IsRated)
        .Bool("IsHintOn", r.IsHintOn);
  });
  auto energy = Build(c._energyData, EnergyDataClass, [](ObjectBuilder& b, const EnergyData& r) {
    b.Int("Energy", r.Energy)
        .Single("EnergyFillTime", r.EnergyFillTime)
        .Double("CloseTime", r.CloseTime)
        .Bool("UnlimitedGiftGiven", r.UnlimitedGiftGiven)
        .Double("FreeEnergyRemainingTime", r.FreeEnergyRemainingTime)
        .Int("_createTime", r._createTime);
  });
  auto tutorial = Build(c._tutorialData, TutorialDataClass, [](ObjectBuilder& b, const TutorialData& r) {
    b.Bool("IsHeroTutorialCompleted", r.IsHeroTutorialCompleted)
        .Bool("IsNewHeroTutorialCompleted", r.IsNewHeroTutorialCompleted)
        .Bool("IsTutorialCompleted", r.IsTutorialCompleted)
        .Bool("IsGrimletsHeroTutorialCompleted", r.IsGrimletsHeroTutorialCompleted);
  });
  auto notif = Build(c._notifData, NotifDataClass, [](ObjectBuilder& b, const NotifData& r) {
    b.IntList("GeneralNotifIds", r.GeneralNotifIds).IntList("EnergyNotifIds", r.EnergyNotifIds);
  });
  auto general = Build(c._generalData, GeneralDataClass, [](ObjectBuilder& b, const GeneralData& r) {
    b.Bool("IsDataTransferred", r.IsDataTransferred)
        .Bool("IsDataTransferred2", r.IsDataTransferred2)
        .Bool("SouldUserGroupSet", r.SouldUserGroupSet)
        .Bool("IsUserGroupSet", r.IsUserGroupSet)
        .Enum("UserGroup", UserGroupClass, static_cast<int>(r.UserGroup));
  });
  auto star = Build(c._starData, StarDataClass, [](ObjectBuilder& b, const StarData& r) { b.IntList("Star", r.Star); });
  auto levelId = Build(c._levelIdData, LevelIdDataClass, [](ObjectBuilder& b, const ::LevelIdData& r) {
    b.Int("LevelID", r.LevelID).Int("CurrentLevelID", r.CurrentLevelID);
  });

  ObjectBuilder root(DataContainerClass);
  root.Int("SaveVersion", c.SaveVersion)
      .Record("_gameData", GameDataClass, std::move(game))
      .Record("_playerData", PlayerDataClass, std::move(player))
      .Record("_statsData", StatsDataClass, std::move(stats))
      .Record("_heroData", HeroDataClass, std::move(hero))
      .Record("_dailyData", DailyDataClass, std::move(daily))
      .Record("_settingsData", SettingsDataClass, std::move(settings))
      .Record("_energyData", EnergyDataClass, std::move(energy))
      .Record("_tutorialData", TutorialDataClass, std::move(tutorial))
      .Record("_notifData", NotifDataClass, std::move(notif))
      .Record("_generalData", GeneralDataClass, std::move(general))
      .Record("_starData", StarDataClass, std::move(star))
      .Record("_levelIdData", LevelIdDataClass, std::move(levelId));
  return Value(root.Take());
}

std::vector<std::uint8_t> SaveFileCodec::Write(const DataContainer& container) {
  return Engine::Nrbf::Write(ToValue(container));
}

// ---- reading ----

namespace {

[[noreturn]] void Fail(const std::string& message) { throw SaveFileCodecError(message); }

// Reads the members of one object of an expected class. A member the object lacks keeps the
// record's default; a member of an unexpected kind fails the read with its place in the message.
class ObjectReader {
 public:
  ObjectReader(const ClassObject& object, const char* className) : _object(object), _className(className) {
    if (object.ClassName() != className) Fail("expected an object of class " + _className + ", found " + object.ClassName());
  }

  void Int(const char* name, int& out) const { Primitive<std::int32_t>(name, out); }
  void Bool(const char* name, bool& out) const { Primitive<bool>(name, out); }
  void Single(const char* name, float& out) const { Primitive<float>(name, out); }
  void Double(const char* name, double& out) const { Primitive<double>(name, out); }

  // A primitive array; a shorter one than the default is padded with the default's entries.
  void IntArray(const char* name, std::vector<int>& out) const {
    Guarded(name, [&](const Value& value) {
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
      if (number.ClassName() != InfNumberClass) Fail("expected an " + std::string(InfNumberClass) + ", found " + number.ClassName());
      out = InfNumber::FromSaved(number.GetDouble("_exponent"), number.GetDouble("_precision"));
    });
  }
  void Enum(const char* name, const char* className, int& out) const {
    Guarded(name, [&](const Value& value) {
      const std::int64_t raw = Engine::Nrbf::EnumValue(value.AsObject(), className);
      if (raw < INT32_MIN || raw > INT32_MAX) Fail("the value does not fit the enumeration");
      out = static_cast<int>(raw);
    });
  }
  // A nested record: null stays a missing record.
  const ClassObject* Record(const char* name) const {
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
    const Engine::Nrbf::Member* member = _object.FindMember(name);
    if (!member) return;
    try {
      read(member->Data);
    } catch (const std::exception& error) {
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
    for (std::size_t i = read.size(); i < out.size(); ++i) read.push_back(out[i]);
    out = std::move(read);
  }

  const ClassObject& _object;
  std::string _className;
};

template <class T, class F>
std::shared_ptr<T> ReadRecord(const ObjectReader& holder, const char* member, const char* className, F&& fill) {
  const ClassObject* object = holder.Record(member);
  if (!object) return nullptr;
  auto record = std::make_shared<T>();
  fill(ObjectReader(*object, className), *record);
  return record;
}

}  // namespace

std::shared_ptr<DataContainer> SaveFileCodec::FromValue(const Value& root) {
  // A graph that is a null reference holds no container; the load then carries an older save over.
  if (root.IsNull()) return nullptr;
  if (root.Kind() != ValueKind::Object) Fail("the save file holds " + root.Describe() + ", not a " + DataContainerClass);
  const ObjectReader in(root.AsObject(), DataContainerClass);
  auto c = std::make_shared<DataContainer>();
  in.Int("SaveVersion", c->SaveVersion);

  c->_gameData = ReadRecord<GameData>(in, "_gameData", GameDataClass, [](const ObjectReader& r, GameData& d) {
    r.Int("LevelID", d.LevelID);
    r.Int("CurrentLevelID", d.CurrentLevelID);
    r.Bool("HasStartedPlaying", d.HasStartedPlaying);
    r.Bool("WillRocketBeUsed", d.WillRocketBeUsed);
    r.Bool("WillBigRocketBeUsed", d.WillBigRocketBeUsed);
    r.Bool("WillMagnetBeUsed", d.WillMagnetBeUsed);
  });
  c->_playerData = ReadRecord<PlayerData>(in, "_playerData", PlayerDataClass, [](const ObjectReader& r, PlayerData& d) {
    r.Number("Bullets", d.Bullets);
    r.Number("Antidotes", d.Antidotes);
    r.Int("RocketAmount", d.RocketAmount);
    r.Int("BigRocketAmount", d.BigRocketAmount);
    r.Int("MagnetAmount", d.MagnetAmount);
    r.Int("MapNumber", d.MapNumber);
    r.Int("TotalStars", d.TotalStars);
    r.Int("OpenedZombieChestCount", d.OpenedZombieChestCount);
    r.Bool("ShowPersonalizedAds", d.ShowPersonalizedAds);
    r.Bool("PrivacyPolicyAccepted", d.PrivacyPolicyAccepted);
    r.Bool("PrivacyPolicyDecided", d.PrivacyPolicyDecided);
  });
  c->_statsData = ReadRecord<StatsData>(in, "_statsData", StatsDataClass, [](const ObjectReader& r, StatsData& d) {
    r.IntArray("ZombieKillCount", d.ZombieKillCount);
    r.BoolArray("IsZombieEncountered", d.IsZombieEncountered);
    r.BoolList("IsBlockSeen", d.IsBlockSeen);
    r.BoolList("IsObstacleSeen", d.IsObstacleSeen);
    r.IntList("LevelLoseDict", d.LevelLoseDict);
    r.IntList("LevelWinDict", d.LevelWinDict);
    r.Int("_blockCount", d._blockCount);
    r.Int("_obstacleCount", d._obstacleCount);
  });
  c->_heroData = ReadRecord<HeroData>(in, "_heroData", HeroDataClass, [](const ObjectReader& r, HeroData& d) {
    r.Int("SelectedHeroIndex", d.SelectedHeroIndex);
    r.IntArray("HeroLevels", d.HeroLevels);
  });
  c->_dailyData = ReadRecord<DailyData>(in, "_dailyData", DailyDataClass, [](const ObjectReader& r, DailyData& d) {
    r.Bool("RewardCollected", d.RewardCollected);
    r.Double("LastCollectedTime", d.LastCollectedTime);
  });
  c->_settingsData =
      ReadRecord<SettingsData>(in, "_settingsData", SettingsDataClass, [](const ObjectReader& r, SettingsData& d) {
        r.Single("SoundLevel", d.SoundLevel);
        r.Single("MusicLevel", d.MusicLevel);
        r.Bool("IsNotificationsOn", d.IsNotificationsOn);
        r.Bool("IsRated", d.IsRated);
        r.Bool("IsHintOn", d.IsHintOn);
      });
  c->_energyData = ReadRecord<EnergyData>(in, "_energyData", EnergyDataClass, [](const ObjectReader& r, EnergyData& d) {
    r.Int("Energy", d.Energy);
    r.Single("EnergyFillTime", d.EnergyFillTime);
    r.Double("CloseTime", d.CloseTime);
    r.Bool("UnlimitedGiftGiven", d.UnlimitedGiftGiven);
    r.Double("FreeEnergyRemainingTime", d.FreeEnergyRemainingTime);
    r.Int("_createTime", d._createTime);
  });
  c->_tutorialData =
      ReadRecord<TutorialData>(in, "_tutorialData", TutorialDataClass, [](const ObjectReader& r, TutorialData& d) {
        r.Bool("IsHeroTutorialCompleted", d.IsHeroTutorialCompleted);
        r.Bool("IsNewHeroTutorialCompleted", d.IsNewHeroTutorialCompleted);
        r.Bool("IsTutorialCompleted", d.IsTutorialCompleted);
        r.Bool("IsGrimletsHeroTutorialCompleted", d.IsGrimletsHeroTutorialCompleted);
      });
  c->_notifData = ReadRecord<NotifData>(in, "_notifData", NotifDataClass, [](const ObjectReader& r, NotifData& d) {
    r.IntList("GeneralNotifIds", d.GeneralNotifIds);
    r.IntList("EnergyNotifIds", d.EnergyNotifIds);
  });
  c->_generalData =
      ReadRecord<GeneralData>(in, "_generalData", GeneralDataClass, [](const ObjectReader& r, GeneralData& d) {
        r.Bool("IsDataTransferred", d.IsDataTransferred);
        r.Bool("IsDataTransferred2", d.IsDataTransferred2);
        r.Bool("SouldUserGroupSet", d.SouldUserGroupSet);
        r.Bool("IsUserGroupSet", d.IsUserGroupSet);
        int group = static_cast<int>(d.UserGroup);
        r.Enum("UserGroup", UserGroupClass, group);
        d.UserGroup = static_cast<UserGroup>(group);
      });
  c->_starData = ReadRecord<StarData>(in, "_starData", StarDataClass,
                                      [](const ObjectReader& r, StarData& d) { r.IntList("Star", d.Star); });
  c->_levelIdData =
      ReadRecord<::LevelIdData>(in, "_levelIdData", LevelIdDataClass, [](const ObjectReader& r, ::LevelIdData& d) {
        r.Int("LevelID", d.LevelID);
        r.Int("CurrentLevelID", d.CurrentLevelID);
      });
  return c;
}

namespace {

// className -> member name -> type, taken from the graph of a complete new container, so the
// table cannot drift from the writer.
using TypeTable = std::map<std::string, std::map<std::string, MemberType, std::less<>>, std::less<>>;

void Collect(const ClassObject& object, TypeTable& table) {
  auto& members = table[object.ClassName()];
  for (const Engine::Nrbf::Member& member : object.Members()) {
    members.emplace(member.Name, member.Type);
    if (member.Data.Kind() == ValueKind::Object) Collect(member.Data.AsObject(), table);
  }
}

const TypeTable& KnownTypes() {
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
  if (known == KnownTypes().end()) return std::nullopt;
  std::vector<MemberType> types;
  types.reserve(memberNames.size());
  for (const std::string& name : memberNames) {
    const auto type = known->second.find(name);
    types.push_back(type != known->second.end() ? type->second : MemberType::OfObject());
  }
  return types;
}

std::shared_ptr<DataContainer> SaveFileCodec::Read(std::span<const std::uint8_t> bytes) {
  Engine::Nrbf::ReadOptions options;
  options.MaxDepth = MaxSaveDepth;
  options.ResolveMemberTypes = &SaveFileCodec::ResolveMemberTypes;
  return FromValue(Engine::Nrbf::Read(bytes, options));
}

}  // namespace MF::Save
