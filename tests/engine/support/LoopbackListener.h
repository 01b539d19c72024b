#pragma once
// A listening TCP socket on 127.0.0.1 with a port the system chose. Connections to it complete
// (the system queues them) even while nobody accepts them.
namespace Engine::Testing {

struct LoopbackListener {
    int fd;
    int port;
};

// Throws std::runtime_error when the loopback address cannot be listened on.
LoopbackListener ListenOnLoopback();

}  // namespace Engine::Testing
