#pragma once
// A red dot that follows a notify mark. The home screen binds the mark in code; hiding the dot's
// object forgets the mark, so a pooled screen shown again shows no stale dot until it binds anew.
#include "client/modules/NotifyMark.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace UI {

class CommonRedPoint final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Node> goRedPoint;
    GameClient::NotifyMark* mark = nullptr;
    bool hasAdd = false;

    // Follows `mark` from now on (showing its state at once); none hides the dot and keeps the
    // rest.
    void SetData(GameClient::NotifyMark* mark);
    void SetRedPoint(bool shown);

    static void Register();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Listen();
    void StopListening();

    GameClient::ListenerId listener_ = 0;
};

}  // namespace UI
