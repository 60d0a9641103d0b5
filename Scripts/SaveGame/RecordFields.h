#pragma once
// The one list of each saved record's fields, and of the container's records. Everything that
// walks a record goes through these lists: the save file's writer and readers, the second save
// version's JSON files, and the save game's repair and failure reports. A field's place here is
// its place in the save file, so names and order must not change.
//
// A visitor is called once per field, by the field's kind:
//   Int, Bool, Single, Double   a primitive
//   Number                      a big number (the class MF.InfNumber)
//   IntArray, BoolArray         a primitive array (int[], bool[])
//   IntList, BoolList           a growable list (List<int>, List<bool>)
//   Enum(name, className, field, count)   an enumeration with the values 0 to count - 1
//   PrivateInt                  a private field: in the save file, never in the older JSON files
// The record is passed const for writing and non-const for reading.
#include <concepts>
#include <type_traits>

#include "Scripts/SaveGame/DataContainer.h"

namespace MF::Save {

// R is the record T, const or not.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// The class name each record has in the save file.
template <class T>
inline constexpr const char* RecordClass = nullptr;
template <>
inline constexpr const char* RecordClass<DataContainer> = "MF.Save.DataContainer";
template <>
inline constexpr const char* RecordClass<GameData> = "MF.Save.GameData";
template <>
inline constexpr const char* RecordClass<PlayerData> = "MF.Save.PlayerData";
template <>
inline constexpr const char* RecordClass<StatsData> = "MF.Save.StatsData";
template <>
inline constexpr const char* RecordClass<HeroData> = "MF.Save.HeroData";
template <>
inline constexpr const char* RecordClass<DailyData> = "MF.Save.DailyData";
template <>
inline constexpr const char* RecordClass<SettingsData> = "MF.Save.SettingsData";
template <>
inline constexpr const char* RecordClass<EnergyData> = "MF.Save.EnergyData";
template <>
inline constexpr const char* RecordClass<TutorialData> = "MF.Save.TutorialData";
template <>
inline constexpr const char* RecordClass<NotifData> = "MF.Save.NotifData";
template <>
inline constexpr const char* RecordClass<GeneralData> = "MF.Save.GeneralData";
template <>
inline constexpr const char* RecordClass<StarData> = "MF.Save.StarData";
template <>
inline constexpr const char* RecordClass<::LevelIdData> = "LevelIdData";

inline constexpr const char* InfNumberClass = "MF.InfNumber";
inline constexpr const char* UserGroupClass = "MF.Save.UserGroup";
inline constexpr int UserGroupCount = 5;

// The field lists (a struct, so that the records can let it see their private fields).
struct RecordFields {
  template <class V, RecordOf<GameData> R>
  static void Visit(V& v, R& r) {
    v.Int("LevelID", r.LevelID);
    v.Int("CurrentLevelID", r.CurrentLevelID);
    v.Bool("HasStartedPlaying", r.HasStartedPlaying);
    v.Bool("WillRocketBeUsed", r.WillRocketBeUsed);
    v.Bool("WillBigRocketBeUsed", r.WillBigRocketBeUsed);
    v.Bool("WillMagnetBeUsed", r.WillMagnetBeUsed);
  }

  template <class V, RecordOf<PlayerData> R>
  static void Visit(V& v, R& r) {
    v.Number("Bullets", r.Bullets);
    v.Number("Antidotes", r.Antidotes);
    v.Int("RocketAmount", r.RocketAmount);
    v.Int("BigRocketAmount", r.BigRocketAmount);
    v.Int("MagnetAmount", r.MagnetAmount);
    v.Int("MapNumber", r.MapNumber);
    v.Int("TotalStars", r.TotalStars);
    v.Int("OpenedZombieChestCount", r.OpenedZombieChestCount);
    v.Bool("ShowPersonalizedAds", r.ShowPersonalizedAds);
    v.Bool("PrivacyPolicyAccepted", r.PrivacyPolicyAccepted);
    v.Bool("PrivacyPolicyDecided", r.PrivacyPolicyDecided);
  }

  // The second version's file holds the seen flags and the level counts as maps; read into
  // these lists those members do not fit and are skipped, and the OldStatsData read of the same
  // file carries them over.
  template <class V, RecordOf<StatsData> R>
  static void Visit(V& v, R& r) {
    v.IntArray("ZombieKillCount", r.ZombieKillCount);
    v.BoolArray("IsZombieEncountered", r.IsZombieEncountered);
    v.BoolList("IsBlockSeen", r.IsBlockSeen);
    v.BoolList("IsObstacleSeen", r.IsObstacleSeen);
    v.IntList("LevelLoseDict", r.LevelLoseDict);
    v.IntList("LevelWinDict", r.LevelWinDict);
    v.PrivateInt("_blockCount", r._blockCount);
    v.PrivateInt("_obstacleCount", r._obstacleCount);
  }

  template <class V, RecordOf<HeroData> R>
  static void Visit(V& v, R& r) {
    v.Int("SelectedHeroIndex", r.SelectedHeroIndex);
    v.IntArray("HeroLevels", r.HeroLevels);
  }

  template <class V, RecordOf<DailyData> R>
  static void Visit(V& v, R& r) {
    v.Bool("RewardCollected", r.RewardCollected);
    v.Double("LastCollectedTime", r.LastCollectedTime);
  }

  template <class V, RecordOf<SettingsData> R>
  static void Visit(V& v, R& r) {
    v.Single("SoundLevel", r.SoundLevel);
    v.Single("MusicLevel", r.MusicLevel);
    v.Bool("IsNotificationsOn", r.IsNotificationsOn);
    v.Bool("IsRated", r.IsRated);
    v.Bool("IsHintOn", r.IsHintOn);
  }

  template <class V, RecordOf<EnergyData> R>
  static void Visit(V& v, R& r) {
    v.Int("Energy", r.Energy);
    v.Single("EnergyFillTime", r.EnergyFillTime);
    v.Double("CloseTime", r.CloseTime);
    v.Bool("UnlimitedGiftGiven", r.UnlimitedGiftGiven);
    v.Double("FreeEnergyRemainingTime", r.FreeEnergyRemainingTime);
    v.PrivateInt("_createTime", r._createTime);
  }

  template <class V, RecordOf<TutorialData> R>
  static void Visit(V& v, R& r) {
    v.Bool("IsHeroTutorialCompleted", r.IsHeroTutorialCompleted);
    v.Bool("IsNewHeroTutorialCompleted", r.IsNewHeroTutorialCompleted);
    v.Bool("IsTutorialCompleted", r.IsTutorialCompleted);
    v.Bool("IsGrimletsHeroTutorialCompleted", r.IsGrimletsHeroTutorialCompleted);
  }

  template <class V, RecordOf<NotifData> R>
  static void Visit(V& v, R& r) {
    v.IntList("GeneralNotifIds", r.GeneralNotifIds);
    v.IntList("EnergyNotifIds", r.EnergyNotifIds);
  }

  template <class V, RecordOf<GeneralData> R>
  static void Visit(V& v, R& r) {
    v.Bool("IsDataTransferred", r.IsDataTransferred);
    v.Bool("IsDataTransferred2", r.IsDataTransferred2);
    v.Bool("SouldUserGroupSet", r.SouldUserGroupSet);
    v.Bool("IsUserGroupSet", r.IsUserGroupSet);
    v.Enum("UserGroup", UserGroupClass, r.UserGroup, UserGroupCount);
  }

  template <class V, RecordOf<StarData> R>
  static void Visit(V& v, R& r) {
    v.IntList("Star", r.Star);
  }

  template <class V, RecordOf<::LevelIdData> R>
  static void Visit(V& v, R& r) {
    v.Int("LevelID", r.LevelID);
    v.Int("CurrentLevelID", r.CurrentLevelID);
  }
};

// Visits the record's fields in their order.
template <class V, class R>
requires requires(V& v, R& r) { RecordFields::Visit(v, r); }
void VisitFields(V& v, R& r) { RecordFields::Visit(v, r); }

// The container's records in their order, each as (its member name, its record pointer).
template <class V, RecordOf<DataContainer> C>
void VisitRecords(V&& v, C& c) {
  v("_gameData", c._gameData);
  v("_playerData", c._playerData);
  v("_statsData", c._statsData);
  v("_heroData", c._heroData);
  v("_dailyData", c._dailyData);
  v("_settingsData", c._settingsData);
  v("_energyData", c._energyData);
  v("_tutorialData", c._tutorialData);
  v("_notifData", c._notifData);
  v("_generalData", c._generalData);
  v("_starData", c._starData);
  v("_levelIdData", c._levelIdData);
}

}  // namespace MF::Save
