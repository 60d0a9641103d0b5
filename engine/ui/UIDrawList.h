#pragma once
// What a backend draws of the UI in one frame, as plain data: every visible image and text label
// of every active canvas, back to front, in screen pixels (origin lower-left, y up).
//
// Canvases come in stacking order: camera-space canvases first (each carries its sorting layer and
// order, so a backend may interleave them with the world's RenderList), then overlay canvases,
// which go over the whole world. Within a canvas, elements follow depth-first sibling order.
// Items whose final alpha is 0 are left out (they still catch pointer hits).
//
// Images come as triangles with texture coordinates already cut to their fill, so a backend
// needs no fill logic (SDL_RenderGeometry draws them as they are); the fill parameters are kept
// for backends that want them. Text labels come as parsed rich-text items for the backend to lay
// out with its font inside the label's rectangle: multiply sizes by pixelsPerUnit for pixels.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Engine {

class Component;
class World;

// A corner of a UI triangle: a screen position and a texture coordinate (0..1 across the sprite's
// region, 0 at its lower-left corner).
struct UIVertex {
  Vector2 position;
  Vector2 uv;
};

// One image or text label to draw.
struct UIDrawItem {
  // Custom: a component the backend draws itself (see CanvasDrawable.h).
  enum class Kind { Image, Text, Custom };
  Kind kind = Kind::Image;

  // The component drawn (valid during the frame the list was made in).
  const Component* source = nullptr;
  // Instance id of the graphic and of the root canvas it belongs to.
  int64_t graphicId = 0;
  int64_t canvasId = 0;
  // How the canvas is stacked.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingLayer = 0;
  int sortingOrder = 0;

  // Screen corners of the element's whole rectangle: lower-left, lower-right, upper-right, upper-left.
  std::array<Vector2, 4> corners{};
  // The element's colour times its stateTint, with the canvas groups' alpha multiplied in (white for
  // Custom items).
  Color color = Color::white();
  // Screen rectangle the element is clipped to (when clipped).
  bool clipped = false;
  Rect clipRect;

  // Image: the texture under content/Sprites and its region in pixels (empty texture: a plain
  // colour quad); the visible part as a triangle list; the fill settings it was cut with.
  std::string texture;
  Rect textureRect;
  std::vector<UIVertex> triangles;
  Image::Type imageType = Image::Type::Simple;
  Image::FillMethod fillMethod = Image::FillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;

  // Text: the parsed items (run colours have the groups' alpha multiplied in), the label's
  // settings, and screen pixels per canvas unit at the label.
  std::vector<RichTextItem> textItems;
  std::string font;
  std::string fontMaterial;
  float fontSize = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrapping = true;
  float lineSpacing = 0;
  float pixelsPerUnit = 1;
};

class UIDrawList {
 public:
  // Refreshes the UI and collects what to draw, back to front.
  static std::vector<UIDrawItem> Collect(World& world);
};

}  // namespace Engine
