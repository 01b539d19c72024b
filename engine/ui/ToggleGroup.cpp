/*
 * Lists the enabled toggles of a group in joining order and turns off the rest when one goes on.
 * Toggle calls Register, Unregister and NotifyToggleOn; the group answers through Toggle::Set,
 * which may ask AnyTogglesOn in turn. Loops run over the copy from Members, so listeners may make
 * toggles join or leave meanwhile.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (const Ref<Toggle>& toggle : toggles_)
        if (Toggle* live = toggle.Get()) members.push_back(live);
    return members;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Members())
        if (toggle->IsOn()) on.push_back(toggle);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Without this the last toggle on would find no other on and turn itself back on.
    allowSwitchOff_ = true;
    for (Toggle* toggle : Members()) toggle->Set(false, notify);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::Start() {
    const std::vector<Toggle*> members = Members();
    // Taken before the first toggle is turned on below.
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.empty() && !allowSwitchOff_ && !members.empty()) members.front()->SetIsOn(true);
    if (on.size() > 1) NotifyToggleOn(on.front(), true);
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_,
                  [toggle](const Ref<Toggle>& member) { return !member || member == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* other : Members())
        if (other != toggle) other->Set(false, notify);
}

}  // namespace Engine
