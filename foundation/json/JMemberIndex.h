#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "foundation/json/JName.h"

namespace KPlugin::Data::Json {

// Finds an object's member position by name. Small objects are scanned; from a few dozen members
// on (text dictionaries hold thousands) a hash table of positions keeps lookups, and so parsing,
// linear. It stores positions rather than names, so the names live only in the object, and an
// object without a table (nearly all of them) spends one pointer on it.
class JMemberIndex {
public:
    using Names = std::span<const JName>;

    // The position of name in names, or -1.
    int Find(Names names, std::string_view name) const;
    // The same for names without an index.
    static int Scan(Names names, std::string_view name);
    // names gained one name at its end.
    void Appended(Names names);
    // names changed in some other way.
    void Rebuild(Names names);
    // Makes room for members names in all, so that an object filled at once hashes each name once.
    void Reserve(Names names, std::size_t members);
    // Indexes names, the whole list at once, as long as no name repeats; false (and no index) if
    // one does.
    bool IndexDistinct(Names names);

private:
    // The slots, empty while the names are scanned.
    std::span<std::int32_t> Slots() const;
    // An empty table of 2^shift slots.
    void Make(int shift);
    void Fill(Names names, int shift);
    void Insert(Names names, int position);

    // The first word holds the shift that gives the table's size, the slots follow; -1 marks an
    // empty slot.
    std::unique_ptr<std::int32_t[]> table_;
};

}  // namespace KPlugin::Data::Json
