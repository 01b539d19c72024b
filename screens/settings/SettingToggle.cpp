/*
 * Keeps a pair of pictures in step with the toggle on the same node: OnCreated finds the toggle,
 * listens for its changes and shows its present state through Show, the one place where the
 * pictures are switched.
 */
#include "screens/settings/SettingToggle.h"

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "screens/common/ScreenWidgets.h"

namespace UI {

void SettingToggle::OnCreated() {
    _toggle = GetNode()->GetComponent<Engine::Toggle>();
    // Without a toggle nothing is bound and both pictures stay as the template left them.
    if (!_toggle) {
        Engine::Log::Warning("[SettingToggle] \"" + GetNode()->Name() +
                             "\" has no toggle to follow");
        return;
    }
    Engine::Ref<SettingToggle> self(this);
    _toggle->onValueChanged.AddListener([self](bool on) {
        // The listener is never removed here, so it checks that its cell still exists.
        if (self) self->Show(on);
    });
    // A template may leave both pictures showing; the toggle's state decides from the start.
    Show(_toggle->IsOn());
}

void SettingToggle::Show(bool on) { ScreenWidgets::ShowEither(onNode, offNode, on); }

void SettingToggle::Register() {
    static const bool registered = [] {
        Engine::TypeRegistry::Register<SettingToggle>("SettingToggle")
            .Field("onNode", &SettingToggle::onNode)
            .Field("offNode", &SettingToggle::offNode);
        return true;
    }();
    (void)registered;
}

}  // namespace UI
