#include "foundation/json/JMemberIndex.h"

namespace KPlugin::Data::Json {

namespace {

constexpr std::size_t SCANNED_NAMES = 24;

// Member names are short, and a byte at a time hashes them faster than a general string hash.
std::size_t Hash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

// Room for members with the table at most a quarter full.
std::size_t TableSize(std::size_t members) {
    std::size_t size = 64;
    while (size < members * 4) {
        size *= 2;
    }
    return size;
}

}  // namespace

int JMemberIndex::Find(Names names, std::string_view name) const {
    if (slots_.empty()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].Is(name)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(name) & mask;; slot = (slot + 1) & mask) {
        const std::int32_t position = slots_[slot];
        if (position < 0 || names[position].Is(name)) {
            return position;
        }
    }
}

void JMemberIndex::Appended(Names names) {
    if (slots_.empty() && names.size() <= SCANNED_NAMES) {
        return;
    }
    // Kept at most half full, so probes stay short and always reach an empty slot.
    if (names.size() * 2 > slots_.size()) {
        Rebuild(names);
    } else {
        Insert(names, static_cast<int>(names.size() - 1));
    }
}

void JMemberIndex::Rebuild(Names names) {
    slots_.clear();
    if (names.size() > SCANNED_NAMES) {
        Fill(names, TableSize(names.size()));
    }
}

void JMemberIndex::Reserve(Names names, std::size_t members) {
    if (members > SCANNED_NAMES && slots_.size() < TableSize(members)) {
        Fill(names, TableSize(members));
    }
}

bool JMemberIndex::IndexDistinct(Names names) {
    slots_.clear();
    if (names.size() <= SCANNED_NAMES) {
        for (std::size_t i = 1; i < names.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (names[i].Is(names[j])) {
                    return false;
                }
            }
        }
        return true;
    }
    slots_.assign(TableSize(names.size()), -1);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::size_t slot = Hash(names[i].Text()) & mask;
        for (; slots_[slot] >= 0; slot = (slot + 1) & mask) {
            if (names[slots_[slot]].Is(names[i])) {
                slots_.clear();
                return false;
            }
        }
        slots_[slot] = static_cast<std::int32_t>(i);
    }
    return true;
}

void JMemberIndex::Fill(Names names, std::size_t size) {
    slots_.assign(size, -1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        Insert(names, static_cast<int>(i));
    }
}

void JMemberIndex::Insert(Names names, int position) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = Hash(names[position].Text()) & mask;
    while (slots_[slot] >= 0) {
        slot = (slot + 1) & mask;
    }
    slots_[slot] = position;
}

}  // namespace KPlugin::Data::Json
