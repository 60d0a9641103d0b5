#pragma once
// What a backend draws in one frame, as plain data: the main camera's view and every visible
// quad of every enabled renderer on an active object, back to front. Items are ordered by
// sorting layer (their position in SortingLayers), then sorting order, then the renderer's
// creation order; the quads of one renderer (tiles, line segments, particles) keep their own order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

namespace Engine {

class World;

// One textured or plain quad.
struct RenderItem {
  // Which kind of renderer made the item.
  enum class Kind { Sprite, Tile, Line, Trail, Particle };
  Kind kind = Kind::Sprite;
  // Texture path under content/Sprites; empty for a plain coloured quad.
  std::string texture;
  // Region of the texture in pixels (origin at the texture's lower-left corner).
  Rect textureRect;
  // World positions of the quad's lower-left, lower-right, upper-right and upper-left corners.
  // A flipped sprite's quad is already mirrored about its pivot.
  std::array<Vector3, 4> corners{};
  // Colour of each corner (the tint, or a line's blended colours), in the same order.
  std::array<Color, 4> colors{};
  // The texture is drawn mirrored within the quad.
  bool flipX = false;
  bool flipY = false;
  // The renderer's sorting layer name, its position in SortingLayers and its sorting order.
  std::string sortingLayerName;
  int sortingLayer = 0;
  int sortingOrder = 0;
  // The renderer's instance id (its creation order).
  int64_t rendererId = 0;
};

// The camera a frame is seen through.
struct RenderView {
  // False when no main camera exists (a backend then clears to black and draws nothing).
  bool hasCamera = false;
  Vector3 position;
  float orthographicSize = 5;
  float aspect = 1;
  int pixelWidth = 0;
  int pixelHeight = 0;
  Color backgroundColor = Color::black();
};

// A whole frame: the view and the items back to front.
struct RenderFrame {
  RenderView view;
  std::vector<RenderItem> items;
};

class RenderList {
 public:
  // Collects the visible renderers of a world, sorted back to front.
  static std::vector<RenderItem> Collect(World& world);
  // The main camera's view and the sorted items.
  static RenderFrame Build(World& world);
};

}  // namespace Engine
