#pragma once
// A red dot: a mark that is set or clear, with listeners that follow it. A mark can also count
// its set children towards parent marks, so a parent stays set while any child is.
#include <functional>
#include <vector>

#include "client/modules/Listeners.h"

namespace GameClient {

class NotifyMark {
public:
    bool IsNotify() const { return isNotify; }
    // Only the flag: no parent hears of it and no listener is called.
    void SetIsNotify(bool value) { isNotify = value; }
    explicit operator bool() const { return isNotify; }

    // A change of state reaches the parents first, then the listeners; the same state again
    // does nothing.
    void ChangeNotify(bool notify);

    // The listener is called at once with the current state, then on every change.
    ListenerId AddOnChange(std::function<void(bool)> listener);
    void RemoveOnChange(ListenerId id);

    // Links this mark under `parent` (once); a set mark counts towards it at once.
    void SetParentNotify(NotifyMark& parent);
    // A child became set (true) or clear (false).
    void OnSubNotifyChange(bool notify);
    void CleanSub();
    // Clear, and forget every parent and listener.
    void Reset();

    int SubNotifyCount = 0;
    std::vector<NotifyMark*> ParentMarks;

private:
    bool isNotify = false;
    Listeners<bool> OnChange;
};

}  // namespace GameClient
