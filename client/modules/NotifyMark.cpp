/*
 * Passes a change of state upwards: each parent adjusts its count of set children and changes in
 * turn when that count leaves or returns to 0.
 */
#include "client/modules/NotifyMark.h"

#include <algorithm>

namespace GameClient {

void NotifyMark::ChangeNotify(bool notify) {
    // Stopping here keeps the parents' counts balanced: reporting a set mark twice would add 2,
    // while clearing it takes off 1.
    if (isNotify == notify) return;
    isNotify = notify;
    for (NotifyMark* parent : ParentMarks) parent->OnSubNotifyChange(notify);
    OnChange.Invoke(notify);
}

ListenerId NotifyMark::AddOnChange(std::function<void(bool)> listener) {
    if (listener) listener(isNotify);
    return OnChange.Add(std::move(listener));
}

void NotifyMark::RemoveOnChange(ListenerId id) { OnChange.Remove(id); }

void NotifyMark::SetParentNotify(NotifyMark& parent) {
    if (std::find(ParentMarks.begin(), ParentMarks.end(), &parent) != ParentMarks.end()) return;
    ParentMarks.push_back(&parent);
    if (isNotify) parent.OnSubNotifyChange(true);
}

void NotifyMark::OnSubNotifyChange(bool notify) {
    SubNotifyCount += notify ? 1 : -1;
    ChangeNotify(SubNotifyCount > 0);
}

void NotifyMark::CleanSub() {
    SubNotifyCount = 0;
    ChangeNotify(false);
}

void NotifyMark::Reset() {
    CleanSub();
    ParentMarks.clear();
    OnChange.Clear();
}

}  // namespace GameClient
