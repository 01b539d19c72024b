/*
 * Adds two ways of steering the neighbour choice on top of FocusItem::Get. FocusItemMulti
 * overrides Get to try a list of preferred items before the search, while FocusItemWithExcept
 * leaves Get alone and narrows the candidates the search receives. Both choose their list for a
 * direction through Pick.
 */
#include "ui_framework/focus/FocusItemNeighbours.h"

#include <algorithm>

#include "engine/reflection/TypeRegistry.h"

namespace KPlugin::Focus {
namespace {

// Returns a reference to one of the arguments, so the lists must outlive the result; here they are
// members of the item.
const FocusList& Pick(FocusDirType dir, const FocusList& left, const FocusList& right,
                      const FocusList& up, const FocusList& down) {
    switch (dir) {
        case FocusDirType::Left:
            return left;
        case FocusDirType::Right:
            return right;
        case FocusDirType::Up:
            return up;
        case FocusDirType::Down:
            return down;
    }
    // Get turns unknown directions away before a list is needed, so this is only a fallback.
    return left;
}

}  // namespace

const FocusList& FocusItemMulti::ListOf(FocusDirType dir) const {
    return Pick(dir, Lefts, Rights, Ups, Downs);
}

FocusItem* FocusItemMulti::Get(FocusDirType dir, const FocusList* candidates) {
    if (!candidates) return this;
    const Direction direction = DirectionOf(dir);
    // These cases belong to the base: it stays put, or follows the fixed neighbour, and handles
    // the first-focus preference accordingly.
    if (!direction.known || direction.disabled || (direction.fixed && direction.fixed->IsActive()))
        return FocusItem::Get(dir, candidates);
    for (const auto& preferred : ListOf(dir)) {
        // List order is priority. Empty references and items that cannot take the focus now are
        // passed over.
        if (preferred && preferred->IsActive()) {
            // The base is bypassed on this path, so the preference has to be dropped here.
            ReleaseFirst();
            return preferred.Get();
        }
    }
    return FocusItem::Get(dir, candidates);
}

const FocusList& FocusItemWithExcept::ExceptOf(FocusDirType dir) const {
    return Pick(dir, LeftExcept, RightExcept, UpExcept, DownExcept);
}

// Filters into a new list and leaves the manager's candidates untouched. With candidates A, B and
// C and B in RightExcept, a search to the right sees A and C. A fixed neighbour is not filtered,
// since Get follows it before asking for candidates.
FocusList FocusItemWithExcept::CandidatesFor(FocusDirType dir, const FocusList& candidates) const {
    const FocusList& except = ExceptOf(dir);
    FocusList allowed;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(allowed),
                 [&except](const Engine::Ref<FocusItem>& candidate) {
                     return std::none_of(except.begin(), except.end(),
                                         [&](const auto& e) { return e.Get() == candidate.Get(); });
                 });
    return allowed;
}

void FocusItemMulti::Register() {
    Engine::TypeRegistry::Register<FocusItemMulti>("FocusItemMulti")
        .Base<FocusItem>()
        .Field("Lefts", &FocusItemMulti::Lefts)
        .Field("Rights", &FocusItemMulti::Rights)
        .Field("Ups", &FocusItemMulti::Ups)
        .Field("Downs", &FocusItemMulti::Downs);
}

void FocusItemWithExcept::Register() {
    Engine::TypeRegistry::Register<FocusItemWithExcept>("FocusItemWithExcept")
        .Base<FocusItem>()
        .Field("LeftExcept", &FocusItemWithExcept::LeftExcept)
        .Field("RightExcept", &FocusItemWithExcept::RightExcept)
        .Field("UpExcept", &FocusItemWithExcept::UpExcept)
        .Field("DownExcept", &FocusItemWithExcept::DownExcept);
}

}  // namespace KPlugin::Focus
