#pragma once
// Fonts with fixed figures, for laying out text without a window: every character (UTF-8 code
// point) advances half the pixel size; the ascent is 0.75, the descent 0.25 and the line distance
// 1.25 times the pixel size (figures a float holds exactly). Every font file is known.
#include <optional>
#include <string>

#include "engine/ui/TextMeasurer.h"

namespace Engine {

class HeadlessTextMeasurer : public ITextMeasurer {
 public:
  std::optional<FontMetrics> Metrics(const std::string& font, int pixels) override;
  float Measure(const std::string& font, int pixels, const std::string& text) override;
};

}  // namespace Engine
