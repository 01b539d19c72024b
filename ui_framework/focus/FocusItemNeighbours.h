#pragma once
// Focus items that choose their neighbours in more ways than the plain search.
#include "ui_framework/focus/FocusItem.h"

namespace KPlugin::Focus {

// Per direction a list of preferred neighbours, tried in order after the fixed one; the search
// runs only when none of them can take the focus.
class FocusItemMulti final : public FocusItem {
public:
    FocusList Lefts, Rights, Ups, Downs;

    FocusItem* Get(FocusDirType dir, const FocusList* candidates) override;

    static void Register();

private:
    const FocusList& ListOf(FocusDirType dir) const;
};

// Per direction the candidates the search must never pick.
class FocusItemWithExcept final : public FocusItem {
public:
    FocusList LeftExcept, RightExcept, UpExcept, DownExcept;

    static void Register();

protected:
    // A fixed neighbour keeps this item's first-focus preference.
    bool ReleasesOnFixed() const override { return false; }
    FocusList CandidatesFor(FocusDirType dir, const FocusList& candidates) const override;

private:
    const FocusList& ExceptOf(FocusDirType dir) const;
};

}  // namespace KPlugin::Focus
