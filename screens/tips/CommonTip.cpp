#include "screens/tips/CommonTip.h"

#include "engine/core/Log.h"
#include "screens/home/ModMenu.h"

namespace UI {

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

void CommonTip::Play(const std::string& text) {
    GetNode()->SetActive(true);
    if (Content) Content->SetText(text);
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
