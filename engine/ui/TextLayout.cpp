#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace Engine {

namespace {

// A word with the spaces after it, in one style; or an inline picture.
struct Chunk {
  bool isSprite = false;
  std::string text;     // with trailing spaces
  std::string trimmed;  // without them
  int pixels = 0;
  Color color;
  std::shared_ptr<const Sprite> sprite;
  float spriteHeight = 0;
  bool endsWithSpace = false;

  // The width of an inline picture: one line high, in its own proportions.
  float SpriteWidth() const {
    return sprite->rect.height > 0 ? spriteHeight * sprite->rect.width / sprite->rect.height : spriteHeight;
  }
};

// A line being filled, with the vertical measures of each piece for stacking it afterwards.
struct Line {
  std::vector<TextPiece> pieces;
  std::vector<float> ascents, descents;
  float width = 0;    // up to the end of the last piece without its trailing spaces
  float advance = 0;  // up to the end including trailing spaces
  float skip = 0;     // the largest font line distance
};

int Pixels(float size, float pixelScale) { return std::max(1, static_cast<int>(std::lround(size * pixelScale))); }

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    while (end < text.size() && text[end] == ' ') ++end;
    words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

// Fills lines chunk by chunk, opening a new line where a chunk would overflow the width.
class LineBreaker {
 public:
  LineBreaker(ITextMeasurer& measurer, const TextLayoutSettings& settings)
      : _measurer(measurer), _settings(settings), _lines(1) {}

  void Add(const Chunk& c) {
    const float w = c.isSprite ? c.SpriteWidth() : _measurer.Measure(_settings.font, c.pixels, c.trimmed);
    const Line& line = _lines.back();
    if (_settings.wrap && _breakable && !line.pieces.empty() && line.advance + w > _settings.width + 0.5f)
      _lines.emplace_back();
    Place(_lines.back(), c);
    _breakable = c.isSprite || c.endsWithSpace;
  }

  void BreakLine() {
    _lines.emplace_back();
    _breakable = false;
  }

  std::vector<Line>& Lines() { return _lines; }

 private:
  void Place(Line& line, const Chunk& c) {
    TextPiece p;
    p.isSprite = c.isSprite;
    p.color = c.color;
    const FontMetrics m = _measurer.Metrics(_settings.font, c.pixels).value_or(FontMetrics{});
    if (c.isSprite) {
      // A picture stands on the font's descent line and reaches up one line height.
      p.sprite = c.sprite;
      p.width = c.SpriteWidth();
      p.height = c.spriteHeight;
      line.ascents.push_back(p.height - m.descent);
      line.width = line.advance + p.width;
    } else {
      p.text = c.text;
      p.fontPixels = c.pixels;
      p.width = _measurer.Measure(_settings.font, c.pixels, c.text);
      p.height = m.height;
      line.ascents.push_back(m.ascent);
      line.skip = std::max(line.skip, m.lineSkip);
      line.width = line.advance + _measurer.Measure(_settings.font, c.pixels, c.trimmed);
    }
    line.descents.push_back(m.descent);
    p.x = line.advance;
    line.advance += p.width;
    line.pieces.push_back(std::move(p));
  }

  ITextMeasurer& _measurer;
  const TextLayoutSettings& _settings;
  std::vector<Line> _lines;
  bool _breakable = false;  // a line may break before the next chunk
};

void AddItem(LineBreaker& breaker, const RichTextItem& item, float pixelScale) {
  if (item.kind == RichTextItem::Kind::LineBreak) {
    breaker.BreakLine();
  } else if (item.kind == RichTextItem::Kind::Sprite) {
    if (!item.sprite) return;
    Chunk c;
    c.isSprite = true;
    c.sprite = item.sprite;
    c.pixels = Pixels(item.size, pixelScale);
    c.spriteHeight = item.size * pixelScale;
    c.color = item.color;
    breaker.Add(c);
  } else {
    for (const std::string& word : SplitWords(item.text)) {
      Chunk c;
      c.text = word;
      const size_t last = word.find_last_not_of(' ');
      c.trimmed = last == std::string::npos ? std::string() : word.substr(0, last + 1);
      c.pixels = Pixels(item.size, pixelScale);
      c.color = item.color;
      c.endsWithSpace = !word.empty() && word.back() == ' ';
      breaker.Add(c);
    }
  }
}

// Stacks the lines from the top and sits each one horizontally by the alignment's column.
TextLayout Stack(ITextMeasurer& measurer, std::vector<Line>& lines, const TextLayoutSettings& s) {
  const int column = static_cast<int>(s.alignment) % 3;  // left, centre, right
  const auto base = measurer.Metrics(s.font, Pixels(s.baseSize, s.pixelScale));
  const float emptySkip = base ? base->lineSkip : s.baseSize * s.pixelScale;
  TextLayout out;
  float top = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    Line& line = lines[i];
    float ascent = 0, descent = 0;
    for (size_t k = 0; k < line.pieces.size(); ++k) {
      ascent = std::max(ascent, line.ascents[k]);
      descent = std::max(descent, line.descents[k]);
    }
    const float height = line.pieces.empty() ? emptySkip : std::max(line.skip, ascent + descent);
    const float shift = column == 0 ? 0 : (s.width - line.width) * (column == 1 ? 0.5f : 1.0f);
    for (size_t k = 0; k < line.pieces.size(); ++k) {
      TextPiece& p = line.pieces[k];
      p.x += shift;
      p.y = p.isSprite ? top + ascent + line.descents[k] - p.height : top + ascent - line.ascents[k];
      out.pieces.push_back(std::move(p));
    }
    out.width = std::max(out.width, line.width);
    top += height;
    if (i + 1 < lines.size()) top += height * s.lineSpacing;
  }
  out.height = top;
  return out;
}

// Moves the whole block down by the alignment's row: upper, middle or lower.
void SitVertically(TextLayout& layout, const TextLayoutSettings& s) {
  const int row = static_cast<int>(s.alignment) / 3;
  if (row == 0) return;
  const float top = (s.height - layout.height) * (row == 1 ? 0.5f : 1.0f);
  for (TextPiece& p : layout.pieces) p.y += top;
}

}  // namespace

TextLayout TextLayout::Build(ITextMeasurer& measurer, const std::vector<RichTextItem>& items,
                             const TextLayoutSettings& settings) {
  LineBreaker breaker(measurer, settings);
  for (const RichTextItem& item : items) AddItem(breaker, item, settings.pixelScale);
  TextLayout layout = Stack(measurer, breaker.Lines(), settings);
  SitVertically(layout, settings);
  return layout;
}

}  // namespace Engine
