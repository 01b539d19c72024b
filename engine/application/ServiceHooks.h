#pragma once
// Connects the engine services to a world's frame loop. While the hooks live, the shared web
// requests are polled and the shared resources answer their asynchronous loads once a frame (as
// frame services, before the behaviours start and update), templates and scenes without a source
// of their own are read from the packaged content, and the application's pause, resume and quit
// reach every behaviour of the world, ahead of the stored settings' save, so what a behaviour
// stores on pause is saved with it.
//
// The game makes one right after its world; the window backend then only raises the notices on
// Application::Events().
#include "engine/application/ApplicationEvents.h"
#include "engine/core/World.h"

namespace Engine {

class ServiceHooks {
public:
    explicit ServiceHooks(World& world);
    ~ServiceHooks();
    ServiceHooks(const ServiceHooks&) = delete;
    ServiceHooks& operator=(const ServiceHooks&) = delete;

private:
    World& world_;
    FrameServices::Token webPoll_;
    FrameServices::Token resourcePump_;
    ApplicationEvents::Token notices_;
};

}  // namespace Engine
