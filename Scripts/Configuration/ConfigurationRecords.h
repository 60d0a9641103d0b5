/*
 * Declares one overload set that fills configuration records from JSON nodes. Each function takes
 * the node by const reference and writes into a record the caller already owns; the type of the
 * second argument picks the overload. Element types such as Hero have their own overload beside
 * the one for the configuration that holds them. The functions share the records' namespace, so
 * argument-dependent lookup finds them from generic code. A field that a reader leaves unassigned
 * keeps what the record held before, which for a fresh record is its default member value.
 */
#pragma once
// Readers of every configuration record from its JSON form (see ConfigurationReader.h).
#include "Scripts/Configuration/AnimationsConfiguration.h"
#include "Scripts/Configuration/ArenaConfiguration.h"
#include "Scripts/Configuration/ChestRewardConfiguration.h"
#include "Scripts/Configuration/ConfigurationReader.h"
#include "Scripts/Configuration/CriticalDamageConfiguration.h"
#include "Scripts/Configuration/DailyRewardConfiguration.h"
#include "Scripts/Configuration/FeatureConfiguration.h"
#include "Scripts/Configuration/HeroConfiguration.h"
#include "Scripts/Configuration/MapConfiguration.h"
#include "Scripts/Configuration/MiscConfiguration.h"
#include "Scripts/Configuration/SceneConfiguration.h"
#include "Scripts/Configuration/ShopConfiguration.h"
#include "Scripts/Configuration/VazuvadavorConfiguration.h"

namespace MF::Configuration {

void ReadValue(const JsonNode& n, FeatureConfiguration& c);
void ReadValue(const JsonNode& n, Zombies& z);
void ReadValue(const JsonNode& n, Items& i);
void ReadValue(const JsonNode& n, Boosts& b);
void ReadValue(const JsonNode& n, VazuvadavorConfiguration& c);
void ReadValue(const JsonNode& n, Hero& h);
void ReadValue(const JsonNode& n, HeroConfiguration& c);
void ReadValue(const JsonNode& n, Map& m);
void ReadValue(const JsonNode& n, MapConfiguration& c);
void ReadValue(const JsonNode& n, MiscConfiguration& c);
void ReadValue(const JsonNode& n, SceneConfiguration& c);
void ReadValue(const JsonNode& n, RewardItems& i);
void ReadValue(const JsonNode& n, Reward& w);
void ReadValue(const JsonNode& n, DailyRewardConfiguration& c);
void ReadValue(const JsonNode& n, ChestRewards& row);
void ReadValue(const JsonNode& n, ChestRewardConfiguration& c);
void ReadValue(const JsonNode& n, CriticalDamage& d);
void ReadValue(const JsonNode& n, CriticalDamageConfiguration& c);
void ReadValue(const JsonNode& n, ArenaConfiguration& c);
void ReadValue(const JsonNode& n, PlayerAnimations& a);
void ReadValue(const JsonNode& n, ZombieAnimations& a);
void ReadValue(const JsonNode& n, AnimationsConfiguration& c);
// Bullet packs and antidote packs share this record type, so one overload fits the elements of
// both ShopConfiguration lists.
void ReadValue(const JsonNode& n, BasicItem& i);
void ReadValue(const JsonNode& n, BundleItem& b);
void ReadValue(const JsonNode& n, EnergyItem& e);
void ReadValue(const JsonNode& n, ShopConfiguration& c);

}  // namespace MF::Configuration
