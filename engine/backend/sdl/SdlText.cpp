#include "engine/backend/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

constexpr const char* kDefaultFont = "DejaVuSans.ttf";
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";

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
};

struct Line {
  std::vector<SdlTextPiece> pieces;
  std::vector<float> ascents, descents;
  float width = 0;    // up to the end of the last piece without its trailing spaces
  float advance = 0;  // up to the end including trailing spaces
  float skip = 0;     // the largest font line distance
};

float TextWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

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

}  // namespace

SdlText::~SdlText() {
  for (auto& [key, run] : _runs)
    if (run.texture) SDL_DestroyTexture(run.texture);
  for (auto& [key, cached] : _fonts)
    if (cached.font) TTF_CloseFont(cached.font);
}

TTF_Font* SdlText::Font(const std::string& file, int pixels) {
  const std::string name = file.empty() ? kDefaultFont : file;
  pixels = std::clamp(pixels, 1, 1000);
  const auto key = std::make_pair(name, pixels);
  if (auto it = _fonts.find(key); it != _fonts.end()) {
    it->second.lastUsed = _frame;
    return it->second.font;
  }
  TTF_Font* font = nullptr;
  if (!IsSafeRelativePath(name)) {
    Debug::LogWarning("Font path refused: " + name);
  } else {
    std::string path = Application::contentPath() + "/Fonts/" + name;
    if (!std::filesystem::exists(path) && name == kDefaultFont) path = std::string(kSystemFontFolder) + name;
    font = TTF_OpenFont(path.c_str(), pixels);
    if (!font) Debug::LogWarning("Font " + path + " cannot be opened: " + TTF_GetError());
  }
  _fonts.emplace(key, CachedFont{font, _frame});
  return font;
}

SdlTextLayout SdlText::Layout(const std::vector<RichTextItem>& items, const std::string& fontFile, float baseSize,
                              float pixelScale, float maxWidth, bool wrap, TextAnchor alignment, float lineSpacing) {
  auto px = [&](float size) { return std::max(1, static_cast<int>(std::lround(size * pixelScale))); };

  std::vector<Line> lines(1);
  auto place = [&](Line& line, const Chunk& c) {
    SdlTextPiece p;
    p.isSprite = c.isSprite;
    p.color = c.color;
    TTF_Font* font = Font(fontFile, c.pixels);
    const float descent = font ? static_cast<float>(-TTF_FontDescent(font)) : 0;
    if (c.isSprite) {
      const float h = c.spriteHeight;
      const float aspect = c.sprite->rect.height > 0 ? c.sprite->rect.width / c.sprite->rect.height : 1;
      p.sprite = c.sprite;
      p.width = h * aspect;
      p.height = h;
      line.ascents.push_back(h - descent);
      line.descents.push_back(descent);
      line.width = line.advance + p.width;
    } else {
      p.text = c.text;
      p.fontPixels = c.pixels;
      p.width = TextWidth(font, c.text);
      p.height = font ? static_cast<float>(TTF_FontHeight(font)) : 0;
      line.ascents.push_back(font ? static_cast<float>(TTF_FontAscent(font)) : 0);
      line.descents.push_back(descent);
      line.skip = std::max(line.skip, font ? static_cast<float>(TTF_FontLineSkip(font)) : 0);
      line.width = line.advance + TextWidth(font, c.trimmed);
    }
    p.x = line.advance;
    line.advance += p.width;
    line.pieces.push_back(std::move(p));
  };

  bool breakable = false;  // a line may break before the next chunk
  auto add = [&](const Chunk& c) {
    TTF_Font* font = Font(fontFile, c.pixels);
    const float w = c.isSprite ? 0 : TextWidth(font, c.trimmed);
    const float sw = c.isSprite && c.sprite->rect.height > 0
                         ? c.spriteHeight * c.sprite->rect.width / c.sprite->rect.height
                         : c.spriteHeight;
    Line& line = lines.back();
    if (wrap && breakable && !line.pieces.empty() && line.advance + (c.isSprite ? sw : w) > maxWidth + 0.5f)
      lines.emplace_back();
    place(lines.back(), c);
    breakable = c.isSprite || c.endsWithSpace;
  };

  for (const RichTextItem& item : items) {
    if (item.kind == RichTextItem::Kind::LineBreak) {
      lines.emplace_back();
      breakable = false;
    } else if (item.kind == RichTextItem::Kind::Sprite) {
      if (!item.sprite) continue;
      Chunk c;
      c.isSprite = true;
      c.sprite = item.sprite;
      c.pixels = px(item.size);
      c.spriteHeight = item.size * pixelScale;
      c.color = item.color;
      add(c);
    } else {
      for (const std::string& word : SplitWords(item.text)) {
        Chunk c;
        c.text = word;
        c.trimmed = word.substr(0, word.find_last_not_of(' ') + 1);
        if (word.find_first_not_of(' ') == std::string::npos) c.trimmed.clear();
        c.pixels = px(item.size);
        c.color = item.color;
        c.endsWithSpace = !word.empty() && word.back() == ' ';
        add(c);
      }
    }
  }

  // Stack the lines and sit each one horizontally.
  const int column = static_cast<int>(alignment) % 3;  // left, centre, right
  TTF_Font* baseFont = Font(fontFile, px(baseSize));
  const float emptySkip = baseFont ? static_cast<float>(TTF_FontLineSkip(baseFont)) : baseSize * pixelScale;
  SdlTextLayout out;
  float top = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    Line& line = lines[i];
    float ascent = 0, descent = 0;
    for (size_t k = 0; k < line.pieces.size(); ++k) {
      ascent = std::max(ascent, line.ascents[k]);
      descent = std::max(descent, line.descents[k]);
    }
    const float height = line.pieces.empty() ? emptySkip : std::max(line.skip, ascent + descent);
    const float shift = column == 0 ? 0 : (maxWidth - line.width) * (column == 1 ? 0.5f : 1.0f);
    for (size_t k = 0; k < line.pieces.size(); ++k) {
      SdlTextPiece& p = line.pieces[k];
      p.x += shift;
      p.y = p.isSprite ? top + ascent + line.descents[k] - p.height : top + ascent - line.ascents[k];
      out.pieces.push_back(std::move(p));
    }
    out.width = std::max(out.width, line.width);
    top += height;
    if (i + 1 < lines.size()) top += height * lineSpacing;
  }
  out.height = top;
  return out;
}

SDL_Texture* SdlText::RunTexture(const std::string& font, int pixels, const std::string& text) {
  if (text.find_first_not_of(' ') == std::string::npos) return nullptr;
  const auto key = std::make_tuple(font, pixels, text);
  if (auto it = _runs.find(key); it != _runs.end()) {
    it->second.used = true;
    return it->second.texture;
  }
  SDL_Texture* texture = nullptr;
  if (TTF_Font* f = Font(font, pixels)) {
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      texture = SDL_CreateTextureFromSurface(_renderer, s);
      SDL_FreeSurface(s);
      if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  _runs[key] = {texture, true};
  return texture;
}

void SdlText::EndFrame() {
  // A font size left unused for about five seconds is closed (failures stay remembered).
  constexpr long long kFontFrames = 300;
  ++_frame;
  for (auto it = _fonts.begin(); it != _fonts.end();) {
    if (it->second.font && _frame - it->second.lastUsed > kFontFrames) {
      TTF_CloseFont(it->second.font);
      it = _fonts.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = _runs.begin(); it != _runs.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = _runs.erase(it);
    }
  }
}

}  // namespace Engine
