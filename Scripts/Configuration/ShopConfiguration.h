#pragma once
#include <string>
#include <vector>

namespace MF::Configuration {

// What a basic shop item sells.
enum class BasicItemType { None = 0, Bullet = 1, Antidote = 2 };

// The badge of a bundle; the value's name is also the badge's translation key.
enum class BundleValue { None = 0, Sale = 1, MostPopular = 2, BestValue = 3 };

// Base of every shop record.
struct ShopItem {
  std::string Name;
  // For bullet packs, the price in antidotes.
  float Cost = 0;
};

// A pack of one currency.
struct BasicItem : ShopItem {
  BasicItemType ItemType = BasicItemType::None;
  float Amount = 0;
  std::string Icon;
};

// A bundle of several goods.
struct BundleItem : ShopItem {
  float BulletAmount = 0;
  float AntidoteAmount = 0;
  float RocketAmount = 0;
  float MagnetAmount = 0;
  float BigRocketAmount = 0;
  // Hours of free energy.
  float EnergyAmount = 0;
  // Translation key of the bundle's name.
  std::string BundleName;
  Configuration::BundleValue BundleValue = Configuration::BundleValue::None;
  std::string BulletIcon;
  std::string AntidoteIcon;
};

// Free energy for sale.
struct EnergyItem : ShopItem {
  // Hours of free energy.
  float Amount = 0;
};

// The shop's tables.
struct ShopConfiguration {
  std::vector<BasicItem> BulletItems;
  std::vector<BasicItem> AntidoteItems;
  std::vector<BundleItem> BundleItems;
  Configuration::EnergyItem EnergyItem;
};

// The translation key of a bundle badge (the value's name); empty for None.
const char* BundleValueKey(BundleValue value);

}  // namespace MF::Configuration
