#include "engine/application/ServiceHooks.h"

#include "engine/web/WebRequests.h"

namespace Engine {

ServiceHooks::ServiceHooks(World& world)
    : world_(world),
      webPoll_(world.Services().Add("web requests", [] { WebRequests::Shared().Poll(); })),
      notices_(ApplicationEvents::Shared().AddListener([&world](ApplicationEvent event) {
          switch (event) {
              case ApplicationEvent::Pause: world.SendApplicationPause(); break;
              case ApplicationEvent::Resume: world.SendApplicationResume(); break;
              case ApplicationEvent::Quit: world.SendApplicationQuit(); break;
          }
      })) {}

ServiceHooks::~ServiceHooks() {
    ApplicationEvents::Shared().RemoveListener(notices_);
    world_.Services().Remove(webPoll_);
}

}  // namespace Engine
