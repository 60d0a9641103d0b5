/*
 * Computes text sizes from the pixel size and character count alone, so layouts come out the same
 * whatever the font.
 */
#include "engine/backend/headless/HeadlessTextMeasurer.h"

#include <algorithm>

namespace Engine {

std::optional<FontMetrics> HeadlessTextMeasurer::Metrics(const std::string&, int pixels) {
  const float px = static_cast<float>(pixels);
  return FontMetrics{0.75f * px, 0.25f * px, px, 1.25f * px};
}

float HeadlessTextMeasurer::Measure(const std::string&, int pixels, const std::string& text) {
  // Continuation bytes (10xxxxxx) belong to the character before them.
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
  // "né" is three bytes but two characters, so at 20 pixels it measures 0.5 * 20 * 2 = 20.
  return 0.5f * static_cast<float>(pixels) * static_cast<float>(characters);
}

}  // namespace Engine
