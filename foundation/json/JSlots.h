#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>

#include "foundation/json/JSizes.h"
#include "foundation/json/JTokenPool.h"

namespace KPlugin::Data::Json {

// The elements of a collection, or the names of an object's members: a vector whose first few
// slots may lie in the token that holds it, and otherwise in a buffer from the token pool. Most of
// a document's arrays and objects are small; their elements then cost no allocation of their own,
// and dropping them no wait for a second block of memory. The holder gives the room for its slots
// in the token, which is why slots are never copied or moved as a whole.
template <class T>
class JSlots {
public:
    using const_iterator = const T*;

    // The first slots in room for count elements that the holder keeps in the token.
    JSlots(void* room, std::uint32_t count) noexcept
        : data_(static_cast<T*>(room)), capacity_(count), inHolder_(count != 0) {}
    JSlots(const JSlots&) = delete;
    JSlots& operator=(const JSlots&) = delete;
    ~JSlots() {
        clear();
        ReleaseBuffer();
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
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
        if (size_ == capacity_) {
            MoveTo(Grown());
        }
        new (data_ + size_) T(std::move(value));
        ++size_;
    }

    void insert(const T* position, T value) {
        const std::size_t at = static_cast<std::size_t>(position - data_);
        push_back(std::move(value));
        for (std::size_t i = size_ - 1; i > at; --i) {
            std::swap(data_[i], data_[i - 1]);
        }
    }

    void erase(const T* position) { erase(position, position + 1); }

    void erase(const T* first, const T* last) {
        T* to = data_ + (first - data_);
        T* from = data_ + (last - data_);
        T* const finish = end();
        for (; from != finish; ++to, ++from) {
            *to = std::move(*from);
        }
        DestroyFrom(static_cast<std::size_t>(to - data_));
    }

    void clear() { DestroyFrom(0); }

    // count elements, the i-th made by make(i), in place of the current ones: in one buffer of
    // exactly that size when they do not fit the room in the token.
    template <class Make>
    void AssignMade(std::size_t count, Make make) {
        clear();
        reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            new (data_ + i) T(make(i));
            size_ = static_cast<std::uint32_t>(i + 1);
        }
    }

private:
    std::size_t Grown() const {
        return capacity_ < 4 ? 4 : static_cast<std::size_t>(capacity_) * 2;
    }

    void MoveTo(std::size_t count) {
        const std::uint32_t capacity = Checked32(count, MAX_SLOTS, "JSON collection size");
        T* buffer = static_cast<T*>(JTokenPool::Allocate(capacity * sizeof(T)));
        for (std::uint32_t i = 0; i < size_; ++i) {
            new (buffer + i) T(std::move(data_[i]));
            data_[i].~T();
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
        size_ = static_cast<std::uint32_t>(first);
    }

    void ReleaseBuffer() noexcept {
        if (data_ && !inHolder_) {
            JTokenPool::Release(data_, capacity_ * sizeof(T));
        }
    }

    static constexpr std::size_t MAX_SLOTS = std::numeric_limits<std::int32_t>::max();

    T* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ : 31 = 0;
    std::uint32_t inHolder_ : 1 = 0;
};

}  // namespace KPlugin::Data::Json
