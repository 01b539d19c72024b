#pragma once
// A rewarded video the player asked for from a screen's own button (the win dialog's chest, the
// skin shop's coins), with the music silent while it plays.
#include <functional>
#include <string>

namespace UI::RewardedVideo {

// Hears whether the video was watched to its end (the finish answer's "Status").
using Finish = std::function<void(bool watched)>;

// When a rewarded video is ready (asked with an empty placement, as the host expects), plays one
// for `placement`: the music goes silent when it starts and comes back when it ends, watched or
// not, and then `onFinish` runs. False, and nothing shown, when none is ready or no client runs.
bool Play(const std::string& placement, Finish onFinish);

}  // namespace UI::RewardedVideo
