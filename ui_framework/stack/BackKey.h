#pragma once
// The device back key reaches screens through one owner, the root stack's launcher, which hands
// each release to the top group of its stack. A screen takes the key by implementing
// IBackKeyHandler on a behaviour anywhere in its tree; nothing else polls the key, so a release
// is one action: a dialog closing, a screen going back or, at the bottom of the stack, the host
// quitting, never two of them.
#include "ui_framework/stack/UIStack.h"

namespace KUI {

class IBackKeyHandler {
public:
    virtual ~IBackKeyHandler() = default;
    // True when the release was used (also when it was used to do nothing, as a waiting
    // dialog does); then nobody else hears it.
    virtual bool OnBackKey() = 0;
};

// Offers one release to the screens of the top group, the topmost screen first and, inside a
// screen, every active handler in tree order, until one takes it. Groups below are not asked:
// a dialog keeps the key from what it covers as it keeps the taps. True when one took it.
bool OfferBackKey(const UIStack& stack);

// Nothing below the current screen to go back to: at most one group on the whole stack.
bool AtBottom(const UIStack& stack);

}  // namespace KUI
