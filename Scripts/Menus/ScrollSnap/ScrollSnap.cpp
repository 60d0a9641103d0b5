// Building the carousel: collecting the items, anchoring and placing them, and the wrap-around of
// infinite mode.
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"

#include <string>

#include "Scripts/Menus/ScrollSnap/ScrollItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace MF::UI {

// The % operator keeps the sign of a, so the first remainder can be negative; adding b and taking
// the remainder again brings it into range for a positive b. With a = -1 and b = 5: -1, then 4,
// then 4. With a = 7: 2, then 7, then 2. Infinite mode depends on this, because its index runs
// below 0 and past the last item.
int ScrollSnap::Modulo(int a, int b) {
  if (b == 0) {
    Engine::Debug::LogError("ScrollSnap - Item count is zero");
    return 0;
  }
  return (b + a % b) % b;
}

// Usable before the carousel is built. A failed lookup is not remembered, so the next call tries
// again; the result is null while there is no scroll view or it has no content.
Engine::RectTransform* ScrollSnap::ScrollContent() {
  if (!_scrollContent)
    if (auto* scroll = GetComponent<Engine::ScrollRect>()) _scrollContent = scroll->content;
  return _scrollContent.get();
}

// The first successful build wins: a caller that wants another starting item has to call
// InitializeScroll before this runs.
void ScrollSnap::Start() { InitializeScroll(0); }

void ScrollSnap::InitializeScroll(int startingScreen) {
  if (_isInitialized) return;
  _startingScreen = startingScreen;
  // Set ahead of the work because PlaceInfinite calls OnScroll, which does nothing on a carousel
  // that is not initialised. Each failure below clears it again, so a later call can retry.
  _isInitialized = true;

  auto* scroll = GetComponent<Engine::ScrollRect>();
  if (!scroll || !scroll->content) {
    Engine::Debug::LogError("ScrollSnap - needs a scroll view with content on its object");
    _isInitialized = false;
    return;
  }
  _scrollRect = scroll;
  // The scroll view must neither pull the content back to its bounds nor let it coast after a
  // drag; otherwise it would compete with the glide in Update.
  scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
  scroll->inertia = false;
  _isHorizontal = scroll->horizontal;

  _scrollContent = scroll->content;
  Engine::RectTransform* content = _scrollContent.get();
  // Emptied first, so a retry after a failed build does not collect the items twice.
  _items.clear();
  _scrollItems.clear();
  // An item that cannot be tinted ends the collection: the items before it are used, so no index
  // ever reaches past what was collected.
  for (int i = 0; i < content->childCount(); ++i) {
    Engine::Transform* child = content->GetChild(i);
    auto* rect = dynamic_cast<Engine::RectTransform*>(child);
    auto* item = child->gameObject()->GetComponent<ScrollItem>();
    if (!rect || !item) {
      Engine::Debug::LogError(Engine::Format("Items of Scroll Rect must have ScrollItem component \n{0}",
                                             "item " + std::to_string(i) + " (" + child->gameObject()->name + ") has " +
                                                 (rect ? "no ScrollItem" : "no rect transform")));
      break;
    }
    // Both lists grow together: the same index means the same item in each, and the fall-off code
    // relies on that.
    _items.emplace_back(rect);
    _scrollItems.emplace_back(item);
  }
  // Counts what was collected, not the children, since the loop may have stopped early. Wraps and
  // CanMove read this count, so it has to be set before they are asked.
  _itemCount = static_cast<int>(_items.size());
  if (_itemCount == 0) {
    _isInitialized = false;
    return;
  }

  if (startingScreen < 0 || startingScreen > _itemCount) {
    Engine::Debug::LogError("StartingScreen must be smaller or equal to item count in scroll view content");
    _isInitialized = false;
    return;
  }
  if (Wraps() && !_wrapListener) {
    Engine::Ref<ScrollSnap> self(this);
    // The listener holds a reference and tests it on each call instead of using a bare this, so a
    // call that finds no carousel does nothing.
    _wrapListener = scroll->onValueChanged.AddListener([self](Engine::Vector2) {
      if (ScrollSnap* snap = self.get()) snap->OnScroll();
    });
  }
  _lerp = true;
  // Half the length of the row: five items 500 apart give 1250 to either side. It has to be known
  // before PlaceItems, because placing an infinite row already runs OnScroll.
  _disableMarginX = _itemDistance * static_cast<float>(_itemCount) * 0.5f;
  // The carousel places the items itself.
  if (auto* group = content->gameObject()->GetComponent<Engine::LayoutGroup>()) group->SetEnabled(false);
  if (auto* fitter = content->gameObject()->GetComponent<Engine::ContentSizeFitter>()) fitter->SetEnabled(false);
  // Anchors come before places: PlaceItems reads and writes anchoredPosition, which is measured
  // from the anchors.
  SetAnchors();
  PlaceItems(startingScreen);
  _currentScreen = startingScreen;
  // Announced last, so a listener that queries the carousel finds the items placed and the index
  // set.
  ScrollIndexChanged.Invoke(this, startingScreen);
}

// Puts the content's pivot on the viewport's centre when the content is at 0, and an item's local
// position counts from that pivot. Content at 0 therefore centres the place 0, and content at -500
// centres the place 500. With the viewport's own pivot in the middle, the content's localPosition
// and anchoredPosition agree on the axis, which the motion code needs: it reads one and writes the
// other.
void ScrollSnap::SetAnchors() {
  if (Engine::RectTransform* viewport = _scrollRect->viewport.get()) viewport->pivot = {0.5f, 0.5f};
  Engine::RectTransform* content = _scrollContent.get();
  content->pivot = {0, 0.5f};
  content->anchorMin = content->anchorMax = {0.5f, 0.5f};
  for (const auto& item : _items) item->anchorMin = item->anchorMax = {0, 0.5f};
}

void ScrollSnap::PlaceItems(int startingScreen) {
  if (Wraps()) return PlaceInfinite(startingScreen);
  Engine::RectTransform* content = _scrollContent.get();
  if (_tightPack) {
    PlaceTightPack(startingScreen);
  } else {
    const float s = static_cast<float>(startingScreen);
    for (int i = 0; i < _itemCount; ++i) {
      const float at = _itemDistance * static_cast<float>(i);
      _items[static_cast<size_t>(i)]->SetLocalPosition(_isHorizontal ? Engine::Vector3{at, 0, 0}
                                                                     : Engine::Vector3{0, at, 0});
    }
    // The content moves against the items: with a distance of 500 and starting item 2, that item
    // lies at 1000 and the content shifts by -1000 from where it was.
    const Engine::Vector2 was = content->anchoredPosition;
    content->SetAnchoredPosition(_isHorizontal ? Engine::Vector2{was.x - _itemDistance * s, 0}
                                               : Engine::Vector2{0, was.y - _itemDistance * s});
  }
  // The target is the place just taken, so the glide switched on during initialisation ends in the
  // first Update without visible movement.
  _lerpTarget = {content->anchoredPosition.x, content->anchoredPosition.y, 0};
}

// Fills half the row forwards from the starting item and the rest backwards. Five items 500 apart,
// starting at 0: items 0 and 1 go to 0 and 500, then items 4, 3 and 2 go to -500, -1000 and -1500.
// With the content centred, OnScroll then finds item 2 beyond -1250 and moves it by 2500 to 1000,
// which leaves two items on either side.
void ScrollSnap::PlaceInfinite(int startingScreen) {
  const int n = _itemCount;
  int placed = 0;
  for (int i = 0; placed < n / 2; ++i, ++placed)
    _items[static_cast<size_t>(Modulo(startingScreen + i, n))]->SetLocalPosition(
        _isHorizontal ? Engine::Vector3{_itemDistance * static_cast<float>(i), 0, 0}
                      : Engine::Vector3{0, _itemDistance * static_cast<float>(i), 0});
  for (int i = 1; placed < n; ++i, ++placed)
    _items[static_cast<size_t>(Modulo(startingScreen - i, n))]->SetLocalPosition(
        _isHorizontal ? Engine::Vector3{-_itemDistance * static_cast<float>(i), 0, 0}
                      : Engine::Vector3{0, -_itemDistance * static_cast<float>(i), 0});
  _currentScreen = startingScreen;
  OnScroll();
}

void ScrollSnap::PlaceTightPack(int startingScreen) {
  // The first item's width stands for all of them, so the items need equal widths.
  // InitializeScroll has already turned away an empty row, which makes front() valid.
  const float width = _items.front()->rect().width;
  // Centre distances at which neighbours just touch: a full-size item beside a small one, then two
  // small ones. A width of 400 with scales 1 and 0.7 gives 340 and 280.
  _tightItemDistanceMax = width * (_maxScale + _minScale) * 0.5f;
  _tightItemDistanceMin = width * _minScale;
  // Replaces the distance set with the scene; from here on, targets and indices are counted in
  // small widths.
  _itemDistance = _tightItemDistanceMin;
  // The unshifted places are kept because ApplyRest starts from them every frame. Shifting an item
  // from its current place would push it further with each frame.
  _tighPackOriginalPos.clear();
  for (int i = 0; i < _itemCount; ++i) {
    const float at = static_cast<float>(i) * _tightItemDistanceMin;
    _items[static_cast<size_t>(i)]->SetLocalPosition({at, 0, 0});
    _tighPackOriginalPos.push_back(_isHorizontal ? at : 0);
  }
  const float e =
      startingScreen <= 0 ? 0 : _tightItemDistanceMin * static_cast<float>(startingScreen - 1) + _tightItemDistanceMax;
  Engine::RectTransform* content = _scrollContent.get();
  const Engine::Vector2 was = content->anchoredPosition;
  content->SetAnchoredPosition(_isHorizontal ? Engine::Vector2{was.x - e, 0} : Engine::Vector2{0, was.y - e});
}

void ScrollSnap::OnScroll() {
  if (!_isInitialized || !Wraps() || !_scrollRect || !_scrollContent) return;
  Engine::RectTransform* content = _scrollContent.get();
  // A jump of the whole row's length keeps the even spacing: five items 500 apart move by 2500, so
  // an item at 1300 reappears at -1200, inside the margin of 1250.
  const float wrap = _itemDistance * static_cast<float>(_itemCount);
  for (const auto& item : _items) {
    if (!item) continue;
    // Measured in the scroll view's own space, so the content's shift counts as well as the item's
    // place in the row.
    const float along = Axis(_scrollRect->transform()->InverseTransformPoint(item->position()));
    Engine::Vector2 at = item->anchoredPosition;
    // Refers into the local copy; the change reaches the item only through SetAnchoredPosition.
    float& onAxis = _isHorizontal ? at.x : at.y;
    // An item exactly on the margin stays where it is, so it cannot flip from side to side. One
    // call moves an item by one row length at most.
    if (along > _disableMarginX) {
      onAxis -= wrap;
      item->SetAnchoredPosition(at);
      content->GetChild(content->childCount() - 1)->SetAsFirstSibling();
    } else if (along < -_disableMarginX) {
      onAxis += wrap;
      item->SetAnchoredPosition(at);
      content->GetChild(0)->SetAsLastSibling();
    }
  }
}

}  // namespace MF::UI
