#include "screens/widgets/CommonRedPoint.h"

#include "engine/reflection/TypeRegistry.h"

namespace UI {

void CommonRedPoint::SetData(GameClient::NotifyMark* newMark) {
    if (!newMark) {
        SetRedPoint(false);
        return;
    }
    StopListening();
    mark = newMark;
    Listen();
}

void CommonRedPoint::SetRedPoint(bool shown) {
    if (goRedPoint) goRedPoint->SetActive(shown);
}

void CommonRedPoint::OnEnabled() {
    if (!mark)
        SetRedPoint(false);
    else if (!hasAdd)
        Listen();
}

void CommonRedPoint::OnDisabled() {
    StopListening();
    mark = nullptr;
}

void CommonRedPoint::Listen() {
    listener_ = mark->AddOnChange([this](bool notify) { SetRedPoint(notify); });
    hasAdd = true;
}

void CommonRedPoint::StopListening() {
    if (hasAdd && mark) mark->RemoveOnChange(listener_);
    hasAdd = false;
}

void CommonRedPoint::Register() {
    Engine::TypeRegistry::Register<CommonRedPoint>("CommonRedPoint")
        .Field("goRedPoint", &CommonRedPoint::goRedPoint);
}

}  // namespace UI
