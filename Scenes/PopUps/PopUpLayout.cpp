/*
 * Makes the common body of a dialog and the small pieces its content is built from. MakeDialog
 * puts the PopUp, its animator and two helper components on one root: one passes the animation's
 * closing event to the PopUp, the other turns the animator's state into opacity and scale on every
 * update. The remaining functions each build on the simpler ones, from a bare rect up to a round
 * icon button. Callers then fill the panel and the title, which is left blank here.
 */
#include "Scenes/PopUps/PopUpLayout.h"

#include <algorithm>

#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/render/AnimationEvent.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace MF::Scenes::PopUpLayout {

namespace {

// Backdrop opacity when fully shown: the starting colour in MakeDialog and the peak that the
// motion scales.
constexpr float DimAlpha = 0.65f;

// The end of the dialog's exit animation hides it.
class PopUpExitBinding : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  Engine::Ref<PopUp> popUp;
  PopUpExitBinding() {
    // The reference is filled in after construction, so the callback reads it when the event fires
    // and does nothing if it is empty.
    RegisterAnimationEvent("DisableObject", [this] {
      if (PopUp* p = popUp.get()) p->DisableObject();
    });
  }
};

// Draws the animator's state: the backdrop darkens and the panel swells in on "Enter", and both
// fade away on "Exit".
class PopUpMotion : public Engine::Component {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Image> dim;
  Engine::Ref<Engine::Transform> panel;
  Engine::Ref<Engine::CanvasGroup> panelGroup;

  void Update() override {
    // The references are assigned one by one after the component is added; until all four are set
    // there is nothing to draw.
    if (!animator || !dim || !panel || !panelGroup) return;
    // Clamped so that a time past 1 cannot turn Exit's 1 - t negative. In a state other than the
    // two below, the dialog stays fully shown at scale 1.
    const float t = std::clamp(animator->normalizedTime(), 0.0f, 1.0f);
    float shown = 1;
    float scale = 1;
    if (animator->IsInState("Enter")) {
      // Fading in takes only the first half: at t = 0.25 shown is 0.5 and the backdrop's alpha
      // 0.325, and from t = 0.5 on both are at their peak while the panel still grows.
      shown = std::min(1.0f, t * 2);
      // The scale starts at 0.7, and OutBack carries it a little past 1 before it settles there.
      scale = 0.7f + 0.3f * Engine::Easing::Evaluate(Engine::Ease::OutBack, t);
    } else if (animator->IsInState("Exit")) {
      shown = 1 - t;
      // The panel shrinks only to 0.85; it is the fade that makes it vanish.
      scale = 1 - 0.15f * t;
    }
    dim->color.a = DimAlpha * shown;
    panelGroup->alpha = shown;
    panel->localScale = Engine::Vector3{scale, scale, 1};
  }
};

}  // namespace

Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                            Engine::Vector2 size, Engine::Vector2 anchor) {
  auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
  // The cast holds because the object was created with a RectTransform as its transform.
  auto* rt = static_cast<Engine::RectTransform*>(go->transform());
  rt->anchorMin = rt->anchorMax = anchor;
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(position);
  return rt;
}

Engine::Image* Picture(Engine::RectTransform* rt, const std::string& sprite, Engine::Color tint) {
  auto* image = rt->gameObject()->AddComponent<Engine::Image>();
  // The lookup's result is tested before its border is read, so without a sprite the image keeps
  // its default type.
  image->sprite = Engine::SpriteLibrary::Get(sprite);
  // Frames, panels and buttons keep their corners crisp at any size.
  if (image->sprite && image->sprite->hasBorder()) image->type = Engine::Image::Type::Sliced;
  image->color = tint;
  // Off by default, so that an icon or a label lying over a button does not take the button's tap.
  // A caller that needs touches turns it on.
  image->raycastTarget = false;
  return image;
}

Engine::Text* Label(Engine::RectTransform* rt, float size, Engine::Color colour) {
  auto* text = rt->gameObject()->AddComponent<Engine::Text>();
  text->fontSize = size;
  text->color = colour;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  return text;
}

Engine::Text* Localized(Engine::RectTransform* rt, const std::string& key, float size, Engine::Color colour) {
  Engine::Text* text = Label(rt, size, colour);
  text->text = Localization::Text(key);
  return text;
}

Engine::Button* MakeButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                           Engine::Vector2 size, const std::string& sprite, const std::string& key) {
  Engine::RectTransform* rt = Rect(name, parent, position, size);
  Engine::Image* image = Picture(rt, sprite);
  image->raycastTarget = true;
  auto* button = rt->gameObject()->AddComponent<Engine::Button>();
  button->targetGraphic = image;
  if (!key.empty()) {
    auto* label = Rect("Label", rt, {0, 6}, {size.x - 40, size.y - 30});
    // Text follows the button's height up to a cap: 180 gives 64.8, cut to 56, while 150 gives 54.
    Localized(label, key, std::min(ButtonTextSize, size.y * 0.36f));
  }
  return button;
}

Engine::Button* IconButtonAt(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                             const std::string& icon) {
  Engine::Button* button = MakeButton(name, parent, position, {IconButton, IconButton}, "UI/Circle");
  // The Image on the button's own object is the circle; the icon sits on a child and keeps its
  // colours.
  button->GetComponent<Engine::Image>()->color = {0.85f, 0.35f, 0.25f, 1};
  Picture(Rect("Icon", button->transform(), {0, 0}, {IconButton * 0.6f, IconButton * 0.6f}), icon);
  return button;
}

Dialog MakeDialog(const std::string& name, Engine::Transform* canvas, int type, float panelHeight) {
  Engine::RectTransform* root = Rect(name, canvas, {0, 0}, {0, 0});
  // Rect anchors at a single point. Spreading the anchors while the size stays zero makes the root
  // cover the canvas.
  root->anchorMin = {0, 0};
  root->anchorMax = {1, 1};
  Engine::Image* dim = Picture(root, "UI/White", {0, 0, 0, DimAlpha});
  dim->raycastTarget = true;  // what lies under the dialog takes no touches

  Dialog dialog;
  dialog.popUp = root->gameObject()->AddComponent<PopUp>();
  // The type has to be the int value of a PopUp::PopUpType: the header only forward-declares
  // PopUp, so it cannot name the nested enum.
  dialog.popUp->_type = static_cast<PopUp::PopUpType>(type);
  auto* animator = root->gameObject()->AddComponent<Engine::Animator>();
  animator->LoadController("PopUp");
  dialog.popUp->_animator = animator;
  root->gameObject()->AddComponent<PopUpExitBinding>()->popUp = dialog.popUp;

  dialog.panel = Rect("Panel", root, {0, 0}, {PanelWidth, panelHeight});
  Picture(dialog.panel, "UI/Popup");
  dialog.popUp->_panel = dialog.panel;
  auto* motion = root->gameObject()->AddComponent<PopUpMotion>();
  motion->animator = animator;
  motion->dim = dim;
  motion->panel = dialog.panel;
  // The group sits on the panel and not on the root, otherwise the backdrop would be faded twice,
  // by the group and by its own alpha.
  motion->panelGroup = dialog.panel->gameObject()->AddComponent<Engine::CanvasGroup>();

  // Centred 20 units below the panel's top edge, the 130-high ribbon stands out 45 units above it.
  auto* ribbon = Rect("TitleRibbon", dialog.panel, {0, -20}, {PanelWidth - 120, 130}, {0.5f, 1});
  Picture(ribbon, "UI/PanelDark", {0.16f, 0.12f, 0.2f, 1});
  dialog.popUp->_title = Label(Rect("Title", ribbon, {0, 0}, {PanelWidth - 160, 110}), TitleSize);
  return dialog;
}

}  // namespace MF::Scenes::PopUpLayout
