/*
 * Small helpers with which the scene builders create interface objects in code. Rect makes the
 * object, At and Fill are shorthands for its two usual anchorings, and Picture, Label and
 * MakeButton add components to a rect that already exists. Two private components watch a button
 * or a scroll snap in LateUpdate and adjust the visuals, so scripts need only change the
 * underlying state.
 */
#include "Scenes/Menu/MenuWidgets.h"

#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>
#include <vector>

namespace MF::Scenes::MenuWidgets {

namespace {

// Keeps a button's picture in step with whether it can be pressed: greyed, or for tabs the
// selected sprite, each frame (the scripts only flip the button's flag).
class ButtonStateLook : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Image> _image;
  // _normal is the sprite the image had when the look was added. In tab mode it is written back
  // each frame, so a sprite set on the image later does not last.
  std::shared_ptr<const Engine::Sprite> _normal, _selected;
  void LateUpdate() override {
    if (!_button || !_image) return;
    const bool on = _button->IsInteractable();
    // Without a selected sprite the look works by colour. It overwrites the image's colour every
    // frame, so a custom tint on such a button would be lost.
    if (!_selected) {
      _image->color = on ? Engine::Color::white() : UnavailableTint;
      return;
    }
    _image->sprite = on ? _normal : _selected;
    // The lit tab is bright, so the labels right on it turn dark while it shows (a badge keeps
    // its own colours). They are gathered on the first frame: the builder adds them after this.
    if (!_labelsFound) FindLabels();
    for (auto& [label, normal] : _labels)
      if (label) label->color = on ? normal : SelectedLabelColour;
  }

 private:
  // Runs once and looks at direct children only. The colour a label has at that moment becomes its
  // normal one, and labels added afterwards are not tinted.
  void FindLabels() {
    _labelsFound = true;
    for (Engine::Transform* child : transform()->children())
      if (auto* label = child->gameObject()->GetComponent<Engine::Text>()) _labels.emplace_back(label, label->color);
  }
  bool _labelsFound = false;
  std::vector<std::pair<Engine::Ref<Engine::Text>, Engine::Color>> _labels;
};

// Hides the left arrow on the first item and the right one on the last. With three items, position
// 0 shows only the right arrow, 1 shows both and 2 only the left; with one item both are hidden.
class ArrowsAtTheEnds : public Engine::Component {
 public:
  Engine::Ref<UI::ScrollSnap> _snap;
  Engine::Ref<Engine::GameObject> _left, _right;
  void LateUpdate() override {
    // An endless snap has no ends, so its arrows are left as they are.
    if (!_snap || _snap->_isInfinity) return;
    const int at = _snap->CurrentScreen(), count = _snap->ItemCount();
    // Comparing first means SetActive is called only when the state changes, not every frame.
    if (_left && _left->activeSelf() != (at > 0)) _left->SetActive(at > 0);
    if (_right && _right->activeSelf() != (at + 1 < count)) _right->SetActive(at + 1 < count);
  }
};

ButtonStateLook* AddLook(Engine::Button* button) {
  auto* look = button->gameObject()->AddComponent<ButtonStateLook>();
  look->_button = button;
  // If the target graphic is not an Image, the reference stays empty and LateUpdate does nothing.
  look->_image = dynamic_cast<Engine::Image*>(button->targetGraphic.get());
  if (look->_image) look->_normal = look->_image->sprite;
  return look;
}

}  // namespace

// The size is added to the span between the anchors: with equal anchors it is the actual size,
// with stretched ones the difference from the parent's, so 0 means just as large.
Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size) {
  auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
  auto* rt = static_cast<Engine::RectTransform*>(go->transform());
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(position);
  return rt;
}

Engine::RectTransform* At(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                          Engine::Vector2 position, Engine::Vector2 size) {
  return Rect(name, parent, anchor, anchor, position, size);
}

// The inset counts on both sides, hence the factor of two: 8 makes the rect 16 smaller each way,
// and a negative inset such as -6 makes it 12 larger, reaching past the parent.
Engine::RectTransform* Fill(const std::string& name, Engine::Transform* parent, float inset) {
  return Rect(name, parent, {0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset});
}

Engine::Image* Picture(Engine::RectTransform* rect, const std::string& sprite, Engine::Color tint, bool clickable) {
  auto* image = rect->gameObject()->AddComponent<Engine::Image>();
  if (!sprite.empty()) image->sprite = Engine::SpriteLibrary::Get(sprite);
  // Frames, panels and buttons keep their corners crisp at any size.
  if (image->sprite && image->sprite->hasBorder()) image->type = Engine::Image::Type::Sliced;
  image->color = tint;
  // Decorations keep this off so that an icon lying on a button does not catch the press meant for
  // it.
  image->raycastTarget = clickable;
  return image;
}

Engine::Text* Label(Engine::RectTransform* rect, float size, const std::string& text) {
  auto* label = rect->gameObject()->AddComponent<Engine::Text>();
  label->fontSize = size;
  label->color = TextColor;
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  label->text = text;
  return label;
}

// Adds its own Image to the rect, clickable because the button receives presses through it. It
// starts white; callers tint it through targetGraphic.
Engine::Button* MakeButton(Engine::RectTransform* rect, const std::string& sprite, std::function<void()> onClick) {
  auto* image = Picture(rect, sprite, {1, 1, 1, 1}, true);
  auto* button = rect->gameObject()->AddComponent<Engine::Button>();
  button->targetGraphic = image;
  button->onClick.AddListener(std::move(onClick));
  return button;
}

void HideArrowsAtTheEnds(UI::ScrollSnap* snap, Engine::GameObject* left, Engine::GameObject* right) {
  // The arrows' parent stays active while they hide, so it carries the watcher.
  auto* ends = snap->gameObject()->AddComponent<ArrowsAtTheEnds>();
  ends->_snap = snap;
  ends->_left = left;
  ends->_right = right;
}

void GreyWhenUnavailable(Engine::Button* button) { AddLook(button); }

// The sprite is what switches the look from greying to swapping; if it comes out null, the button
// is greyed instead.
void ShowSelectedWhenUnavailable(Engine::Button* button, const std::string& selectedSprite) {
  AddLook(button)->_selected = Engine::SpriteLibrary::Get(selectedSprite);
}

}  // namespace MF::Scenes::MenuWidgets
