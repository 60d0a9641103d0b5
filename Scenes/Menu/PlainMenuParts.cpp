/*
 * Builds two bare pieces of the menu from the shared widgets: a titled panel for a screen, and a
 * titled dialog with a close button over a darkened canvas. The dialog is handed back inactive, so
 * the caller shows it by activating the returned root.
 */
#include "Scenes/Menu/MenuScreens.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

using namespace MenuWidgets;

namespace {

constexpr float kTitleSize = 72;
constexpr Engine::Color kScreenTint = {0.2f, 0.22f, 0.31f, 1};
constexpr Engine::Color kDimTint = {0, 0, 0, 0.6f};

using Localization::Text;

}  // namespace

void PlainScreen(Engine::RectTransform* screen, const std::string& titleKey) {
  // The anchors span the screen, so the size is an offset: it takes 2 * 48 = 96 off the width and
  // 2 * 288 = 576 off the height.
  auto* panel = Rect("Panel", screen, {0, 0}, {1, 1}, {0, 0}, {-2 * SafeMargin, -2 * (SafeMargin + 240)});
  Picture(panel, "UI/Panel", kScreenTint);
  Label(At("Title", panel, {0.5f, 1}, {0, -130}, {900, 120}), kTitleSize,
        Text(titleKey, Localization::LocalizationManager::TextType::UPPER));
}

Engine::RectTransform* PlainPanel(const std::string& name, Engine::Transform* canvas, const std::string& titleKey,
                                  std::function<void()> onClose) {
  auto* root = Fill(name, canvas);
  // Clickable, so the backdrop takes the taps that would otherwise reach the menu below.
  Picture(root, "UI/White", kDimTint, true);
  auto* panel = At("Panel", root, {0.5f, 0.5f}, {0, 0}, {900, 700});
  Picture(panel, "UI/Panel", kScreenTint);
  Label(At("Title", panel, {0.5f, 1}, {0, -100}, {800, 120}), kTitleSize,
        Text(titleKey, Localization::LocalizationManager::TextType::UPPER));
  auto* close = At("CloseButton", panel, {0.5f, 0}, {0, 130}, {400, 144});
  MakeButton(close, "UI/Button_Blue", std::move(onClose));
  Label(Fill("Text", close), 56, Text("close"));
  root->gameObject()->SetActive(false);
  return root;
}

}  // namespace MF::Scenes
