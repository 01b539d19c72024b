/*
 * Ties the process-wide web requests, resources and application events to one world: the
 * constructor registers two frame services and a listener and keeps their tokens, and the
 * destructor uses those tokens to undo the registrations.
 */
#include "engine/application/ServiceHooks.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/web/WebRequests.h"

namespace Engine {

// The callbacks keep a reference to the world, so the world must outlive the hooks.
ServiceHooks::ServiceHooks(World& world)
    : world_(world),
      webPoll_(world.Services().Add(ServicePhase::WebAndResources, "web requests",
                                    [] { WebRequests::Shared().Poll(); })),
      resourcePump_(world.Services().Add(ServicePhase::WebAndResources, "resources",
                                         [] { Resources::Shared().Pump(); })),
      notices_(ApplicationEvents::Shared().AddListener([&world](ApplicationEvent event) {
          switch (event) {
              case ApplicationEvent::Pause:
                  world.SendApplicationPause();
                  break;
              case ApplicationEvent::Resume:
                  world.SendApplicationResume();
                  break;
              case ApplicationEvent::Quit:
                  world.SendApplicationQuit();
                  break;
          }
      })) {
    // A source set earlier is left in place, so a world can bring its own templates before the
    // hooks are made.
    if (!world.Templates().Source()) {
        world.Templates().SetSource(std::make_shared<ResourceTemplateSource>(Resources::Shared()));
    }
}

ServiceHooks::~ServiceHooks() {
    ApplicationEvents::Shared().RemoveListener(notices_);
    world_.Services().Remove(resourcePump_);
    world_.Services().Remove(webPoll_);
}

}  // namespace Engine
