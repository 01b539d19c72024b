#pragma once
// The device back key at the bottom of the game: with no screen left to go back to, a release
// asks the host to quit (on Android; a desktop window is closed instead). It sits on a scene object
// and does not read the key itself: the launcher's one back-key dispatch hands it the release
// that no screen took, so one release is one action.
#include "engine/core/Behaviour.h"
#include "engine/core/SingleInstance.h"

namespace GameClient {

class NativeBackPress final : public Engine::Behaviour {
public:
    static NativeBackPress* Ins() { return ins_.Get(); }

    // True when the release was used (the host was asked to quit).
    bool OnBackPressed();

protected:
    void OnCreated() override { ins_.Become(this); }
    void OnDestroyed() override { ins_.Leave(*this); }

private:
    static inline Engine::SingleInstance<NativeBackPress> ins_;
};

}  // namespace GameClient
