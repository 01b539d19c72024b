#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/json/JName.h"

namespace KPlugin::Data::Json {

// Finds an object's member position by name. Small objects are scanned; from a few dozen members
// on (text dictionaries hold thousands) a hash table of positions keeps lookups, and so parsing,
// linear. It stores positions rather than names, so the names live only in the object.
class JMemberIndex {
public:
    using Names = std::span<const JName>;

    // The position of name in names, or -1.
    int Find(Names names, std::string_view name) const;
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
    void Fill(Names names, std::size_t size);
    void Insert(Names names, int position);

    std::vector<std::int32_t> slots_;  // -1 for an empty slot
};

}  // namespace KPlugin::Data::Json
