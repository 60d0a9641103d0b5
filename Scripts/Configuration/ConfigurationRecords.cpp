// How each configuration record is read from its JSON form.
#include "Scripts/Configuration/ConfigurationRecords.h"

namespace MF::Configuration {

// Position carries the meaning here: a text must sit at the index equal to its enumerator's value,
// so Rocket, with value 2, stands third. The specializations come before the readers because C++
// requires an explicit specialization to be declared before a use that would instantiate the
// template.
template <>
struct EnumNames<DailyRewardTypes> {
  static constexpr const char* Names[] = {"Bullet", "Antidote", "Rocket", "BidirectionalRocket", "Magnet"};
};
template <>
struct EnumNames<ChestRewardTypes> {
  static constexpr const char* Names[] = {"Combo", "Bullet", "Antidote", "Energy"};
};
template <>
struct EnumNames<BasicItemType> {
  static constexpr const char* Names[] = {"None", "Bullet", "Antidote"};
};
// The name of a value is also its badge's translation key, so a rename here concerns the language
// tables and BundleValueKey as well as the JSON.
template <>
struct EnumNames<BundleValue> {
  static constexpr const char* Names[] = {"None", "Sale", "MostPopular", "BestValue"};
};

// AllLevels has no key here, so this reader leaves that vector as it finds it. The record is
// filled in place through the reference.
void ReadValue(const JsonNode& n, FeatureConfiguration& c) {
  ObjectReader r(n);
  r.Read("Hint", c.Hint)
      .Read("HintWaitDuration", c.HintWaitDuration)
      .Read("EndOfLevelButtons", c.EndOfLevelButtons)
      .Read("Map", c.Map)
      .Read("AnimationWait", c.AnimationWait)
      .Read("HexlingsLevelTest", c.HexlingsLevelTest)
      .Read("BlockSpill", c.BlockSpill);
  r.Finish();
}

// The order of these records in the asset matters: ArenaController::SpawnZombie finds one by
// zombie type minus one, not by ZombieId, so type 3 takes entry 2. StepSize is a divisor and needs
// a value other than 0.
void ReadValue(const JsonNode& n, Zombies& z) {
  ObjectReader r(n);
  r.Read("Name", z.Name)
      .Read("ZombieId", z.ZombieId)
      .Read("Life", z.Life)
      .Read("Power", z.Power)
      .Read("Speed", z.Speed)
      .Read("StepSize", z.StepSize)
      .Read("GoldValue", z.GoldValue)
      .Read("StarValue", z.StarValue)
      .Read("Sprite", z.Sprite)
      .Read("SliderItemSprite", z.SliderItemSprite);
  r.Finish();
}

// BlockType is a plain int in the record, so the JSON gives the colour's number and no name table
// applies. BoostType in the next reader works the same way.
void ReadValue(const JsonNode& n, Items& i) {
  ObjectReader r(n);
  r.Read("Name", i.Name)
      .Read("BlockType", i.BlockType)
      .Read("NameKey", i.NameKey)
      .Read("ExplanationKey", i.ExplanationKey)
      .Read("Power", i.Power)
      .Read("Sprite", i.Sprite)
      .Read("SliderItemSprite", i.SliderItemSprite)
      .Read("ExplanationSprite", i.ExplanationSprite);
  r.Finish();
}

void ReadValue(const JsonNode& n, Boosts& b) {
  ObjectReader r(n);
  r.Read("Name", b.Name)
      .Read("BoostType", b.BoostType)
      .Read("NameKey", b.NameKey)
      .Read("ExplanationKey", b.ExplanationKey)
      .Read("AnimationName", b.AnimationName)
      .Read("Power", b.Power)
      .Read("Sprite", b.Sprite)
      .Read("SliderItemSprite", b.SliderItemSprite);
  r.Finish();
}

void ReadValue(const JsonNode& n, VazuvadavorConfiguration& c) {
  ObjectReader r(n);
  r.Read("Zombies", c.Zombies).Read("Items", c.Items).Read("Boosts", c.Boosts);
  r.Finish();
}

// HeroIndex enters every growth formula: squared in health and attack, and plus one as a factor of
// the cost. With index 1 the upgrade from level 2 costs 4 * 4 * 2 * 100 = 3200, while index 0
// gives 1600.
void ReadValue(const JsonNode& n, Hero& h) {
  ObjectReader r(n);
  r.Read("HeroName", h.HeroName)
      .Read("HeroIndex", h.HeroIndex)
      .Read("BaseHealth", h.BaseHealth)
      .Read("BasePower", h.BasePower)
      .Read("BaseCost", h.BaseCost)
      .Read("UnlockLevel", h.UnlockLevel);
  r.Finish();
}

void ReadValue(const JsonNode& n, HeroConfiguration& c) {
  ObjectReader r(n);
  r.Read("MaxHeroLevel", c.MaxHeroLevel).Read("Heroes", c.Heroes);
  r.Finish();
}

void ReadValue(const JsonNode& n, Map& m) {
  ObjectReader r(n);
  r.Read("MapName", m.MapName)
      .Read("MapSprite", m.MapSprite)
      .Read("MapIndex", m.MapIndex)
      .Read("LevelRangeMin", m.LevelRangeMin)
      .Read("LevelRangeMax", m.LevelRangeMax);
  r.Finish();
}

void ReadValue(const JsonNode& n, MapConfiguration& c) {
  ObjectReader r(n);
  r.Read("Maps", c.Maps);
  r.Finish();
}

// The two FontMaterial lists are paired by index and StarGoldValues goes by star, so entries must
// keep their places; the lengths are not compared here.
void ReadValue(const JsonNode& n, MiscConfiguration& c) {
  ObjectReader r(n);
  r.Read("RussianFont", c.RussianFont)
      .Read("FontMaterialDefault", c.FontMaterialDefault)
      .Read("FontMaterialRU", c.FontMaterialRU)
      .Read("StarGoldValues", c.StarGoldValues)
      .Read("LastLevel", c.LastLevel)
      .Read("PrivacyPolicyUrl", c.PrivacyPolicyUrl)
      .Read("StorePageUrl", c.StorePageUrl);
  r.Finish();
}

void ReadValue(const JsonNode& n, SceneConfiguration& c) {
  ObjectReader r(n);
  r.Read("SplashSceneName", c.SplashSceneName)
      .Read("MenuSceneName", c.MenuSceneName)
      .Read("GameSceneName", c.GameSceneName)
      .Read("TransitionSceneName", c.TransitionSceneName);
  r.Finish();
}

// Order counts in a list of these, since the draw walks a running sum of Possibility. With weights
// 70 and 20, a draw of 95 exceeds the total of 90 and the amount falls back to 1.
void ReadValue(const JsonNode& n, RewardItems& i) {
  ObjectReader r(n);
  r.Read("Amount", i.Amount).Read("Possibility", i.Possibility);
  r.Finish();
}

void ReadValue(const JsonNode& n, Reward& w) {
  ObjectReader r(n);
  r.Read("DailyRewardTypes", w.DailyRewardTypes).Read("RewardImage", w.RewardImage).Read("Items", w.Items);
  r.Finish();
}

// Rewards is indexed by kind, so the asset must list the kinds in enum order; the DailyRewardTypes
// value inside a reward does not reorder the list. RewardCount is a separate number, not the
// list's length.
void ReadValue(const JsonNode& n, DailyRewardConfiguration& c) {
  ObjectReader r(n);
  r.Read("RewardCount", c.RewardCount).Read("Rewards", c.Rewards);
  r.Finish();
}

void ReadValue(const JsonNode& n, ChestRewards& row) {
  ObjectReader r(n);
  r.Read("Type", row.Type).Read("Sprites", row.Sprites).Read("Amounts", row.Amounts);
  r.Finish();
}

void ReadValue(const JsonNode& n, ChestRewardConfiguration& c) {
  ObjectReader r(n);
  r.Read("ChestRewards", c.ChestRewards);
  r.Finish();
}

// The keys are spelled Treshold, and a key is data: renaming a member does not change what the
// asset has to contain. The three thresholds have to ascend, which is not checked here.
void ReadValue(const JsonNode& n, CriticalDamage& d) {
  ObjectReader r(n);
  r.Read("CriticalDamageTreshold1", d.CriticalDamageTreshold1)
      .Read("CriticalDamageTreshold2", d.CriticalDamageTreshold2)
      .Read("CriticalDamageTreshold3", d.CriticalDamageTreshold3)
      .Read("CriticalDamage1", d.CriticalDamage1)
      .Read("CriticalDamage2", d.CriticalDamage2)
      .Read("CriticalDamage3", d.CriticalDamage3);
  r.Finish();
}

void ReadValue(const JsonNode& n, CriticalDamageConfiguration& c) {
  ObjectReader r(n);
  r.Read("CriticalDamageInfo", c.CriticalDamageInfo);
  r.Finish();
}

// The two lists work as pairs in ArenaController::CheckPraiseText: the threshold found at index i
// selects the key at i. The thresholds must ascend for that search.
void ReadValue(const JsonNode& n, ArenaConfiguration& c) {
  ObjectReader r(n);
  r.Read("PraiseTextKeys", c.PraiseTextKeys).Read("PraiseTextTresholds", c.PraiseTextTresholds);
  r.Finish();
}

void ReadValue(const JsonNode& n, PlayerAnimations& a) {
  ObjectReader r(n);
  r.Read("IdleAnim", a.IdleAnim)
      .Read("DamageAnim", a.DamageAnim)
      .Read("BulletAnim", a.BulletAnim)
      .Read("EyeAnim", a.EyeAnim)
      .Read("BrainAnim", a.BrainAnim)
      .Read("HandAnim", a.HandAnim)
      .Read("HeartAnim", a.HeartAnim)
      .Read("DeadAnim", a.DeadAnim)
      .Read("ComboStartAnim", a.ComboStartAnim)
      .Read("ComboAnim", a.ComboAnim)
      .Read("ComboFinishAnim", a.ComboFinishAnim)
      .Read("BulletBoost", a.BulletBoost)
      .Read("BombBoost", a.BombBoost)
      .Read("FreezeBoost", a.FreezeBoost)
      .Read("GreenBoost", a.GreenBoost);
  r.Finish();
}

void ReadValue(const JsonNode& n, ZombieAnimations& a) {
  ObjectReader r(n);
  r.Read("IdleAnim", a.IdleAnim)
      .Read("WalkingAnim", a.WalkingAnim)
      .Read("DamageAnim", a.DamageAnim)
      .Read("AttackAnim", a.AttackAnim)
      .Read("DeadAnim", a.DeadAnim)
      .Read("FrozenAnim", a.FrozenAnim)
      .Read("MeltAnim", a.MeltAnim)
      .Read("OnFireAnim", a.OnFireAnim)
      .Read("ShockAnim", a.ShockAnim)
      .Read("ThrowZombieAnim", a.ThrowZombieAnim);
  r.Finish();
}

void ReadValue(const JsonNode& n, AnimationsConfiguration& c) {
  ObjectReader r(n);
  r.Read("PlayerAnimations", c.PlayerAnimations).Read("ZombieAnimations", c.ZombieAnimations);
  r.Finish();
}

// Name and Cost come from the ShopItem base, which has no reader of its own here, so each shop
// record reads both itself.
void ReadValue(const JsonNode& n, BasicItem& i) {
  ObjectReader r(n);
  r.Read("Name", i.Name)
      .Read("Cost", i.Cost)
      .Read("ItemType", i.ItemType)
      .Read("Amount", i.Amount)
      .Read("Icon", i.Icon);
  r.Finish();
}

void ReadValue(const JsonNode& n, BundleItem& b) {
  ObjectReader r(n);
  r.Read("Name", b.Name)
      .Read("Cost", b.Cost)
      .Read("BulletAmount", b.BulletAmount)
      .Read("AntidoteAmount", b.AntidoteAmount)
      .Read("RocketAmount", b.RocketAmount)
      .Read("MagnetAmount", b.MagnetAmount)
      .Read("BigRocketAmount", b.BigRocketAmount)
      .Read("EnergyAmount", b.EnergyAmount)
      .Read("BundleName", b.BundleName)
      .Read("BundleValue", b.BundleValue)
      .Read("BulletIcon", b.BulletIcon)
      .Read("AntidoteIcon", b.AntidoteIcon);
  r.Finish();
}

void ReadValue(const JsonNode& n, EnergyItem& e) {
  ObjectReader r(n);
  r.Read("Name", e.Name).Read("Cost", e.Cost).Read("Amount", e.Amount);
  r.Finish();
}

// BulletItems and AntidoteItems hold the same record type, so the list does not decide a pack's
// ItemType; each record carries its own. EnergyItem is a single record, not a list.
void ReadValue(const JsonNode& n, ShopConfiguration& c) {
  ObjectReader r(n);
  r.Read("BulletItems", c.BulletItems)
      .Read("AntidoteItems", c.AntidoteItems)
      .Read("BundleItems", c.BundleItems)
      .Read("EnergyItem", c.EnergyItem);
  r.Finish();
}

}  // namespace MF::Configuration
