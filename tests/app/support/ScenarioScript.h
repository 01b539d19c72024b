#pragma once
// Steps of a scenario script written as text, each with its trailing comma, so a test reads as the
// list of what a player does; Script closes the list with a quit.
#include <filesystem>
#include <string>

namespace TestSupport {

inline std::string Tap(const std::string& node) {
    return R"({"do": "tap", "node": ")" + node + R"("},)";
}
// A tap at a point of the canvas, for a cell of a list whose cells share one name.
inline std::string TapAt(int x, int y) {
    return R"({"do": "tap", "point": [)" + std::to_string(x) + ", " + std::to_string(y) + "]},";
}
inline std::string Wait(double seconds) {
    return R"({"do": "wait", "seconds": )" + std::to_string(seconds) + "},";
}
inline std::string PressAndRelease(const std::string& key) {
    return R"({"do": "press", "key": ")" + key + R"("},{"do": "wait", "frames": 1},)" +
           R"({"do": "release", "key": ")" + key + R"("},)";
}
// Waits, a window's frame at a time, until `node` is shown; fails after `limit` seconds.
inline std::string WaitShown(const std::string& node, double limit) {
    return R"({"do": "wait", "node": ")" + node + R"(", "seconds": )" + std::to_string(limit) +
           "},";
}
// Waits, a window's frame at a time, until `node` is no longer shown; fails after `limit` seconds.
inline std::string WaitGone(const std::string& node, double limit) {
    return R"({"do": "wait", "node": ")" + node + R"(", "shown": false, "seconds": )" +
           std::to_string(limit) + "},";
}
inline std::string Screenshot(const std::filesystem::path& file) {
    return R"({"do": "screenshot", "file": ")" + file.string() + R"("},)";
}
inline std::string DumpScreens(const std::filesystem::path& file) {
    return R"({"do": "dump", "what": "screens", "file": ")" + file.string() + R"("},)";
}
// The top ball of bottle `from` poured onto bottle `to`, both in the level screen's first row, with
// time for each tap's animation.
inline std::string Move(int from, int to) {
    const std::string row = "ModMenu/Group/GameBoard/Board/transMain/Row1/Bottle_";
    return Tap(row + std::to_string(from)) + Wait(0.5) + Tap(row + std::to_string(to)) + Wait(1);
}
// A start on which the day's sign-in is still to be made (every first start) opens the daily
// sign-in over the home screen by itself; the player closes it.
inline std::string CloseSignIn() {
    return R"({"do": "wait", "node": "ModMenu/Group/DailySignDialog", "seconds": 30},)" +
           Tap("ModMenu/Group/DailySignDialog/Panel/BtnClose") + Wait(0.5);
}
inline std::string DumpNode(const std::string& node, const std::filesystem::path& file) {
    return R"({"do": "dump", "what": "node", "node": ")" + node + R"(", "file": ")" +
           file.string() + R"("},)";
}
inline std::string Script(const std::string& steps) { return "[" + steps + R"({"do": "quit"}])"; }

}  // namespace TestSupport
