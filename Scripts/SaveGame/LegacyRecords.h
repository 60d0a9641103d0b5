#pragma once
// The members of each record in the second save version's files: the record's public fields by
// name, in declaration order. One list per record serves both reading (a LegacyJson::Reader and
// a record) and writing (a LegacyJson::Writer and a const record). Private fields (the seen
// counts of StatsData, the unit time of EnergyData) were never in those files.
#include <concepts>
#include <type_traits>

#include "Scripts/SaveGame/DataContainer.h"
#include "Scripts/SaveGame/OldStatsData.h"

namespace MF::Save::LegacyJson {

// R is the record T, const or not.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

template <class V, RecordOf<GameData> R>
void VisitFields(V& v, R& r) {
  v("LevelID", r.LevelID);
  v("CurrentLevelID", r.CurrentLevelID);
  v("HasStartedPlaying", r.HasStartedPlaying);
  v("WillRocketBeUsed", r.WillRocketBeUsed);
  v("WillBigRocketBeUsed", r.WillBigRocketBeUsed);
  v("WillMagnetBeUsed", r.WillMagnetBeUsed);
}

template <class V, RecordOf<PlayerData> R>
void VisitFields(V& v, R& r) {
  v("Bullets", r.Bullets);
  v("Antidotes", r.Antidotes);
  v("RocketAmount", r.RocketAmount);
  v("BigRocketAmount", r.BigRocketAmount);
  v("MagnetAmount", r.MagnetAmount);
  v("MapNumber", r.MapNumber);
  v("TotalStars", r.TotalStars);
  v("OpenedZombieChestCount", r.OpenedZombieChestCount);
  v("ShowPersonalizedAds", r.ShowPersonalizedAds);
  v("PrivacyPolicyAccepted", r.PrivacyPolicyAccepted);
  v("PrivacyPolicyDecided", r.PrivacyPolicyDecided);
}

// The statistics in this version's form. The second version's file holds the seen flags and the
// level counts as maps; read this way those members do not fit and are skipped, and the
// OldStatsData read of the same file carries them over.
template <class V, RecordOf<StatsData> R>
void VisitFields(V& v, R& r) {
  v("ZombieKillCount", r.ZombieKillCount);
  v("IsZombieEncountered", r.IsZombieEncountered);
  v("IsBlockSeen", r.IsBlockSeen);
  v("IsObstacleSeen", r.IsObstacleSeen);
  v("LevelLoseDict", r.LevelLoseDict);
  v("LevelWinDict", r.LevelWinDict);
}

template <class V, RecordOf<OldStatsData> R>
void VisitFields(V& v, R& r) {
  v("IsBlockSeen", r.IsBlockSeen);
  v("IsObstacleSeen", r.IsObstacleSeen);
  v("LevelLoseDict", r.LevelLoseDict);
  v("LevelWinDict", r.LevelWinDict);
}

template <class V, RecordOf<HeroData> R>
void VisitFields(V& v, R& r) {
  v("SelectedHeroIndex", r.SelectedHeroIndex);
  v("HeroLevels", r.HeroLevels);
}

template <class V, RecordOf<DailyData> R>
void VisitFields(V& v, R& r) {
  v("RewardCollected", r.RewardCollected);
  v("LastCollectedTime", r.LastCollectedTime);
}

template <class V, RecordOf<SettingsData> R>
void VisitFields(V& v, R& r) {
  v("SoundLevel", r.SoundLevel);
  v("MusicLevel", r.MusicLevel);
  v("IsNotificationsOn", r.IsNotificationsOn);
  v("IsRated", r.IsRated);
  v("IsHintOn", r.IsHintOn);
}

template <class V, RecordOf<EnergyData> R>
void VisitFields(V& v, R& r) {
  v("Energy", r.Energy);
  v("EnergyFillTime", r.EnergyFillTime);
  v("CloseTime", r.CloseTime);
  v("UnlimitedGiftGiven", r.UnlimitedGiftGiven);
  v("FreeEnergyRemainingTime", r.FreeEnergyRemainingTime);
}

template <class V, RecordOf<TutorialData> R>
void VisitFields(V& v, R& r) {
  v("IsHeroTutorialCompleted", r.IsHeroTutorialCompleted);
  v("IsNewHeroTutorialCompleted", r.IsNewHeroTutorialCompleted);
  v("IsTutorialCompleted", r.IsTutorialCompleted);
  v("IsGrimletsHeroTutorialCompleted", r.IsGrimletsHeroTutorialCompleted);
}

template <class V, RecordOf<NotifData> R>
void VisitFields(V& v, R& r) {
  v("GeneralNotifIds", r.GeneralNotifIds);
  v("EnergyNotifIds", r.EnergyNotifIds);
}

template <class V, RecordOf<GeneralData> R>
void VisitFields(V& v, R& r) {
  v("IsDataTransferred", r.IsDataTransferred);
  v("IsDataTransferred2", r.IsDataTransferred2);
  v("SouldUserGroupSet", r.SouldUserGroupSet);
  v("IsUserGroupSet", r.IsUserGroupSet);
  v.EnumField("UserGroup", r.UserGroup, 5);
}

template <class V, RecordOf<StarData> R>
void VisitFields(V& v, R& r) {
  v("Star", r.Star);
}

template <class V, RecordOf<::LevelIdData> R>
void VisitFields(V& v, R& r) {
  v("LevelID", r.LevelID);
  v("CurrentLevelID", r.CurrentLevelID);
}

}  // namespace MF::Save::LegacyJson
