/*
 * Turns a bundle badge into a string literal; None leaves the switch and reaches the final empty
 * string.
 */
#include "Scripts/Configuration/ShopConfiguration.h"

namespace MF::Configuration {

const char* BundleValueKey(BundleValue value) {
  switch (value) {
    case BundleValue::Sale: return "Sale";
    case BundleValue::MostPopular: return "MostPopular";
    case BundleValue::BestValue: return "BestValue";
    case BundleValue::None: break;
  }
  return "";
}

}  // namespace MF::Configuration
