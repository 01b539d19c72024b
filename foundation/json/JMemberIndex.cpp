/*
 * Maps names to positions with an open-addressing hash table that is built only for larger
 * objects; below that, lookups compare the names one by one. The caller owns the names and passes
 * the current list to each call, so the table is right only while positions stay as they were when
 * inserted. After an append the caller reports it with Appended, after other changes with Rebuild.
 * Table sizes are powers of two, so a probe wraps round with a mask.
 */
#include "foundation/json/JMemberIndex.h"

#include <algorithm>

namespace KPlugin::Data::Json {

namespace {

constexpr std::size_t SCANNED_NAMES = 24;

// The slot a hash starts its probe at: its highest bits, which are the best mixed.
std::size_t FirstSlot(std::uint64_t hash, int shift) { return hash >> (64 - shift); }

// The shift of a table with room for members, at most half full.
int TableShift(std::size_t members) {
    // At least 64 slots: 25 to 32 members fit in those, while 33 need 66 and so get 128.
    int shift = 6;
    while ((std::size_t{1} << shift) < members * 2) {
        ++shift;
    }
    return shift;
}

}  // namespace

std::span<std::int32_t> JMemberIndex::Slots() const {
    if (!table_) {
        return {};
    }
    return {table_.get() + 1, std::size_t{1} << table_[0]};
}

void JMemberIndex::Make(int shift) {
    const std::size_t size = std::size_t{1} << shift;
    // The memory comes uninitialized, so the slots must be filled with -1 before any probe.
    table_ = std::make_unique_for_overwrite<std::int32_t[]>(size + 1);
    table_[0] = shift;
    std::fill_n(table_.get() + 1, size, -1);
}

int JMemberIndex::Scan(Names names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].Is(name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int JMemberIndex::Find(Names names, std::string_view name) const {
    const std::span<std::int32_t> slots = Slots();
    if (slots.empty()) {
        return Scan(names, name);
    }
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = FirstSlot(JName::Hash(name), table_[0]);; slot = (slot + 1) & mask) {
        const std::int32_t position = slots[slot];
        // An empty slot ends the probe, and its -1 is also the answer for a missing name.
        if (position < 0 || names[position].Is(name)) {
            return position;
        }
    }
}

void JMemberIndex::Appended(Names names) {
    // A table made early by Reserve is kept up to date even while the names are few.
    if (!table_ && names.size() <= SCANNED_NAMES) {
        return;
    }
    // Kept at most half full, so probes stay short and always reach an empty slot.
    if (names.size() * 2 > Slots().size()) {
        Rebuild(names);
    } else {
        Insert(names, static_cast<int>(names.size() - 1));
    }
}

void JMemberIndex::Rebuild(Names names) {
    table_.reset();
    if (names.size() > SCANNED_NAMES) {
        Fill(names, TableShift(names.size()));
    }
}

void JMemberIndex::Reserve(Names names, std::size_t members) {
    // The table is sized for members but filled with the names present now; the rest come through
    // Appended.
    if (members > SCANNED_NAMES && Slots().size() < members * 2) {
        Fill(names, TableShift(members));
    }
}

bool JMemberIndex::IndexDistinct(Names names) {
    table_.reset();
    if (names.size() <= SCANNED_NAMES) {
        // With so few names, comparing every pair is enough, and success leaves no table.
        for (std::size_t i = 1; i < names.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (names[i].Is(names[j])) {
                    return false;
                }
            }
        }
        return true;
    }
    Make(TableShift(names.size()));
    const std::span<std::int32_t> slots = Slots();
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::size_t slot = FirstSlot(names[i].Hash(), table_[0]);
        for (; slots[slot] >= 0; slot = (slot + 1) & mask) {
            // An equal name starts at the same slot, so a repeat is met before the probe finds an
            // empty one.
            if (names[slots[slot]].Is(names[i])) {
                table_.reset();
                return false;
            }
        }
        slots[slot] = static_cast<std::int32_t>(i);
    }
    return true;
}

void JMemberIndex::Fill(Names names, int shift) {
    Make(shift);
    for (std::size_t i = 0; i < names.size(); ++i) {
        Insert(names, static_cast<int>(i));
    }
}

// Does not look for an equal name: the caller must know that this one is new, and that a slot is
// free.
void JMemberIndex::Insert(Names names, int position) {
    const std::span<std::int32_t> slots = Slots();
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = FirstSlot(names[position].Hash(), table_[0]);
    while (slots[slot] >= 0) {
        slot = (slot + 1) & mask;
    }
    slots[slot] = position;
}

}  // namespace KPlugin::Data::Json
