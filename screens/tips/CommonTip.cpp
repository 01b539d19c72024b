#include "screens/tips/CommonTip.h"

#include "client/localization/LocalizedUtil.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/CanvasSpace.h"
#include "screens/home/ModMenu.h"

namespace UI {

void CommonTip::ShowKey(std::string_view key) {
    Show(KPlugin::Localization::LocalizedUtil::T(key));
}

void CommonTip::Show(const std::string& text) {
    if (!Ins()) {
        ModTip* tips = ModTip::Ins();
        if (!tips) {
            Engine::Log::Error("[CommonTip] there is no tip layer to show \"" + text + "\" on");
            return;
        }
        Engine::Node* spawned = tips->Spawn(PrefabName);
        if (!spawned || !spawned->GetComponent<CommonTip>()) {
            Engine::Log::Error("[CommonTip] \"UI/CommonTip\" has no CommonTip; \"" + text +
                               "\" not shown");
            return;
        }
    }
    Ins()->Play(text);
}

void CommonTip::KeepClearOf(const Engine::Node* pressed) {
    Engine::RectTransform* rect = GetNode()->GetRectTransform();
    if (!rect) return;
    if (!restPosition) restPosition = rect->AnchoredPosition();
    rect->SetAnchoredPosition(*restPosition);
    if (!pressed || !pressed->ActiveInHierarchy() || !pressed->GetRectTransform()) return;
    const auto tipToPixels = Engine::LocalToPixels(*GetNode());
    const auto pressedToPixels = Engine::LocalToPixels(*pressed);
    if (!tipToPixels || !pressedToPixels || tipToPixels->d == 0) return;
    const Engine::FloatRect tip = Engine::PixelBounds(*tipToPixels, rect->GetRect());
    const Engine::FloatRect button =
        Engine::PixelBounds(*pressedToPixels, pressed->GetRectTransform()->GetRect());
    if (tip.Intersect(button).Empty()) return;
    // Pixels run down the screen, the toast's units up it.
    const float gap = tip.height * 0.1f, pixelsPerUnit = std::abs(tipToPixels->d);
    const bool roomAbove = button.y - gap - tip.height >= 0;
    const float up = roomAbove ? tip.Bottom() - button.y + gap : -(button.Bottom() - tip.y + gap);
    rect->SetAnchoredPosition({restPosition->x, restPosition->y + up / pixelsPerUnit});
}

void CommonTip::Play(const std::string& text) {
    GetNode()->SetActive(true);
    if (Content) Content->SetText(text);
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    KeepClearOf(events ? events->LastClicked() : nullptr);
    se.Kill();
    if (!CanvasGroup) return;
    CanvasGroup->SetAlpha(0);
    Engine::Node* node = GetNode();
    se = Engine::Sequence::Create();
    se.Append(Engine::Tweens::Fade(CanvasGroup.Get(), 1, FADE_IN))
        .AppendInterval(HOLD)
        .Append(Engine::Tweens::Fade(CanvasGroup.Get(), 0, FADE_OUT))
        .AppendCallback([node] { node->SetActive(false); })
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

}  // namespace UI
