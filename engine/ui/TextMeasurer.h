#pragma once
// What text layout asks of a font: how wide a run of text is at a pixel size, and the font's
// vertical measures. A backend answers from its real fonts; the headless one from fixed figures,
// so that wrapping and alignment can be tested without a window.
#include <optional>
#include <string>

namespace Engine {

// The vertical measures of a font at one pixel size, in pixels.
struct FontMetrics {
  float ascent = 0;    // from the top of the line to the baseline
  float descent = 0;   // from the baseline down (positive)
  float height = 0;    // the height of a rendered run
  float lineSkip = 0;  // the distance from one baseline to the next
};

class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  // The measures of a font file (empty: the default font) at a pixel size; empty when the font
  // cannot be opened.
  virtual std::optional<FontMetrics> Metrics(const std::string& font, int pixels) = 0;
  // The width in pixels of a UTF-8 run in a font at a pixel size (0 when it cannot be measured).
  virtual float Measure(const std::string& font, int pixels, const std::string& text) = 0;
};

}  // namespace Engine
