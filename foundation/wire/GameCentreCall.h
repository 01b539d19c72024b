#pragma once
// Where a game-centre call goes, the same rule on both ends of the wire: "/api/" and the method
// name lower-cased with every "." as "/" ("Report.Upload" -> "/api/report/upload").
#include <string>
#include <string_view>

namespace KPlugin::Wire {

std::string MethodPath(std::string_view method);

}  // namespace KPlugin::Wire
