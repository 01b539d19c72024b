#pragma once
// The skin offered to try for a rewarded video, in the pause and win dialogs: one wallpaper,
// bottle or ball style the player does not own, drawn afresh each time the dialog is shown. A
// try changes what the running level looks like, never what the player owns.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace UI {

class SkinTryOffer final : public Engine::Behaviour {
public:
    enum Kind : int { WallPaper = 0, Buret = 1, Ball = 2 };

    Engine::Ref<Engine::Text> InfoText;
    Engine::Ref<Engine::UiImage> trySkinIMG;
    // Shown instead of the picture when every style is owned.
    Engine::Ref<Engine::Node> allWallpaperUnlock;
    // The kind drawn and the style ID drawn from it.
    int seed = WallPaper;
    int trySkinRandomNum = 0;

    // Draws a kind with styles left (uniformly, again while the kind drawn has none), then one of
    // its styles, and shows it.
    void OnRefreshPaper();
    // True when the last draw found a style to offer.
    bool HasOffer() const { return hasOffer_; }

    // Asks for the video and applies the style when it was watched. `onApplied` runs once the
    // try has taken effect (for a wallpaper a tenth of a second of real time later), on the
    // launcher, so it still runs when the dialog has gone in between. `reportDelayed`: the
    // wallpaper's delayed step reports the finish once more, as the win dialog does.
    void BtnTrySkin(std::function<void()> onApplied, bool reportDelayed);

    static void Register();

private:
    bool hasOffer_ = false;
};

}  // namespace UI
