/*
 * Passes an otherwise unused back release to the bridge as "quit", and reports it unused when this
 * object is inactive, off Android or without a bridge.
 */
#include "platform/NativeBackPress.h"

#include "client/Client.h"
#include "engine/application/Application.h"
#include "platform/NativeModule.h"

namespace GameClient {

bool NativeBackPress::OnBackPressed() {
    if (!IsActiveAndEnabled()) return false;
    if (Engine::Application::Platform() != Engine::RuntimePlatform::Android) return false;
    Client* client = Client::Ins();
    if (!client || !client->Native) return false;
    client->Native->Quit();
    return true;
}

}  // namespace GameClient
