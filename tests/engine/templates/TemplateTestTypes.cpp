/*
 * Makes the test components known to the type registry, linking each field name used in documents
 * to a member, so that templates can create and fill them.
 */
#include "tests/engine/templates/TemplateTestTypes.h"

#include "engine/reflection/TypeRegistry.h"

namespace EngineTest {

void RegisterTemplateTestTypes() {
    // A function-local static runs its initialiser once, so each fixture's SetUp can call this
    // without registering a type twice.
    static const bool registered = [] {
        Engine::TypeRegistry::Register<Label>("Label")
            .Field("text", &Label::text)
            .Field("color", &Label::color);
        Engine::TypeRegistry::Register<Panel>("Panel")
            .Field("count", &Panel::count)
            .Field("speed", &Panel::speed)
            .Field("open", &Panel::open)
            .Field("size", &Panel::size)
            .Field("offset", &Panel::offset)
            .Field("mode", &Panel::mode)
            .Field("anchor", &Panel::anchor)
            .Field("title", &Panel::title)
            .Field("labels", &Panel::labels)
            .Field("weights", &Panel::weights);
        // Its constructor needs an int, so the type is known by name yet cannot be created from a
        // document.
        Engine::TypeRegistry::Register<NeedsArgument>("NeedsArgument");
        return true;
    }();
    (void)registered;
}

}  // namespace EngineTest
