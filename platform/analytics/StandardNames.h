#pragma once
// The analytics service's predefined names of its standard events and their parameters.
namespace Platform::StandardEvent {

// Currency gained.
inline constexpr const char* EarnVirtualCurrency = "earn_virtual_currency";
// Currency spent.
inline constexpr const char* SpendVirtualCurrency = "spend_virtual_currency";
// A character gained a level.
inline constexpr const char* LevelUp = "level_up";
// A level was started.
inline constexpr const char* LevelStart = "level_start";
// A level was ended.
inline constexpr const char* LevelEnd = "level_end";
// An advertisement was shown.
inline constexpr const char* AdImpression = "ad_impression";
// The tutorial was begun.
inline constexpr const char* TutorialBegin = "tutorial_begin";
// The tutorial was completed.
inline constexpr const char* TutorialComplete = "tutorial_complete";

}  // namespace Platform::StandardEvent

namespace Platform::StandardParameter {

// What was bought or earned.
inline constexpr const char* ItemName = "item_name";
// The name of the in-game currency.
inline constexpr const char* VirtualCurrencyName = "virtual_currency_name";
// An amount (currency value, ad revenue).
inline constexpr const char* Value = "value";
// The character of a level-up.
inline constexpr const char* Character = "character";
// The level reached.
inline constexpr const char* Level = "level";
// The name of a level.
inline constexpr const char* LevelName = "level_name";
// Whether a level was passed.
inline constexpr const char* Success = "success";
// The advertising platform of an impression.
inline constexpr const char* AdPlatform = "ad_platform";
// The format of an ad (banner, interstitial, ...).
inline constexpr const char* AdFormat = "ad_format";
// The network that served the ad.
inline constexpr const char* AdSource = "ad_source";
// The name of the ad unit.
inline constexpr const char* AdUnitName = "ad_unit_name";
// The currency of a value.
inline constexpr const char* Currency = "currency";

}  // namespace Platform::StandardParameter
