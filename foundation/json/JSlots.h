#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "foundation/json/JSizes.h"
#include "foundation/json/JTokenPool.h"

namespace KPlugin::Data::Json {

// The elements of a collection: a vector whose first few slots may lie in the token that holds it,
// and otherwise in a buffer from the token pool. Most of a document's arrays and objects are
// small; their elements then cost no allocation of their own, and dropping them no wait for a
// second block of memory. The holder gives the room for its slots in the token, which is why slots
// are never copied or moved as a whole.
// Slots made paired also keep a companion of type C for each element (an object's member names),
// in the same room or buffer, after the elements, so that an object's names cost neither a vector
// of their own nor a second block.
template <class T, class C>
class JSlots {
public:
    using const_iterator = const T*;

    // The first slots in room for count elements, and count companions after them when paired,
    // that the holder keeps in the token.
    JSlots(void* room, std::uint32_t count, bool paired) noexcept
        : data_(static_cast<T*>(room)), capacity_(count), inHolder_(count != 0), paired_(paired) {}
    JSlots(const JSlots&) = delete;
    JSlots& operator=(const JSlots&) = delete;
    ~JSlots() {
        clear();
        ReleaseBuffer();
    }

    // The companions of paired slots, companions()[i] going with element i.
    C* companions() { return reinterpret_cast<C*>(data_ + capacity_); }
    const C* companions() const { return reinterpret_cast<const C*>(data_ + capacity_); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Whether the slots are still the room the holder gave; once they outgrow it they never
    // return, and the holder may use the room for something else.
    bool InHolder() const { return inHolder_; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    T& operator[](std::size_t position) { return data_[position]; }
    const T& operator[](std::size_t position) const { return data_[position]; }
    const T& front() const { return data_[0]; }
    const T& back() const { return data_[size_ - 1]; }

    void reserve(std::size_t count) {
        if (count > capacity_) {
            MoveTo(count);
        }
    }

    void push_back(T value) {
        Grow();
        new (data_ + size_) T(std::move(value));
        ++size_;
    }
    void push_back(T value, C companion) {
        Grow();
        new (data_ + size_) T(std::move(value));
        new (companions() + size_) C(std::move(companion));
        ++size_;
    }

    // For slots without companions.
    void insert(const T* position, T value) {
        const std::size_t at = static_cast<std::size_t>(position - data_);
        push_back(std::move(value));
        for (std::size_t i = size_ - 1; i > at; --i) {
            std::swap(data_[i], data_[i - 1]);
        }
    }

    void erase(const T* position) { erase(position, position + 1); }

    void erase(const T* first, const T* last) {
        const auto to = static_cast<std::size_t>(first - data_);
        const auto from = static_cast<std::size_t>(last - data_);
        std::move(data_ + from, data_ + size_, data_ + to);
        if (paired_) {
            std::move(companions() + from, companions() + size_, companions() + to);
        }
        DestroyFrom(size_ - (from - to));
    }

    void clear() { DestroyFrom(0); }

    // Lets release(i) give back what element i holds, for each element in order, then forgets
    // the elements without destroying them again: for a holder that ends its elements' hold
    // itself, so that no emptied handle is written or read a second time.
    template <class Release>
    void ReleaseEach(Release release) noexcept {
        for (std::size_t i = 0; i < size_; ++i) {
            release(i);
        }
        DestroyCompanionsFrom(0);
        size_ = 0;
    }

    // count elements, the i-th made by make(i), in place of the current ones: in one buffer of
    // exactly that size when they do not fit the room in the token. Paired slots are also given
    // makeCompanion, which makes the i-th companion.
    template <class Make, class... MakeCompanion>
    requires(sizeof...(MakeCompanion) <= 1) void AssignMade(std::size_t count, Make make,
                                                            MakeCompanion... makeCompanion) {
        clear();
        reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            new (data_ + i) T(make(i));
            (new (companions() + i) C(makeCompanion(i)), ...);
            size_ = static_cast<std::uint32_t>(i + 1);
        }
    }

private:
    std::size_t Grown() const {
        return capacity_ < 4 ? 4 : static_cast<std::size_t>(capacity_) * 2;
    }

    void Grow() {
        if (size_ == capacity_) {
            MoveTo(Grown());
        }
    }

    std::size_t SlotBytes() const { return sizeof(T) + (paired_ ? sizeof(C) : 0); }

    void MoveTo(std::size_t count) {
        const std::uint32_t capacity = Checked32(count, MAX_SLOTS, "JSON collection size");
        T* buffer = static_cast<T*>(JTokenPool::Allocate(capacity * SlotBytes()));
        for (std::uint32_t i = 0; i < size_; ++i) {
            new (buffer + i) T(std::move(data_[i]));
            data_[i].~T();
        }
        if (paired_) {
            C* const moved = reinterpret_cast<C*>(buffer + capacity);
            for (std::uint32_t i = 0; i < size_; ++i) {
                new (moved + i) C(std::move(companions()[i]));
                companions()[i].~C();
            }
        }
        ReleaseBuffer();
        data_ = buffer;
        capacity_ = capacity;
        inHolder_ = false;
    }

    void DestroyFrom(std::size_t first) {
        for (std::size_t i = first; i < size_; ++i) {
            data_[i].~T();
        }
        DestroyCompanionsFrom(first);
        size_ = static_cast<std::uint32_t>(first);
    }

    void DestroyCompanionsFrom(std::size_t first) noexcept {
        if (paired_) {
            for (std::size_t i = first; i < size_; ++i) {
                companions()[i].~C();
            }
        }
    }

    void ReleaseBuffer() noexcept {
        if (data_ && !inHolder_) {
            JTokenPool::Release(data_, capacity_ * SlotBytes());
        }
    }

    static constexpr std::size_t MAX_SLOTS = (std::size_t{1} << 30) - 1;

    T* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ : 30 = 0;
    std::uint32_t inHolder_ : 1 = 0;
    std::uint32_t paired_ : 1 = 0;
};

}  // namespace KPlugin::Data::Json
