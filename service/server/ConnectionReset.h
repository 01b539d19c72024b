#pragma once
// Ends the connection a request came on with a TCP reset, as a crashed service or a broken proxy
// would. cpp-httplib does not hand its handlers the socket, so the socket is found by the two
// ends of the connection.
#include <httplib.h>

namespace Service {

// False when the connection's socket was not found.
bool ResetConnection(const httplib::Request& request);

}  // namespace Service
