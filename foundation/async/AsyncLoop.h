#pragma once
// Visits a sequence one item after another where each visit may finish later: the next item is
// visited only when the previous visit calls its continuation, and `cb` runs once the last one
// has. A visit that calls its continuation before returning lets the loop run on in the same call
// chain; one that never calls it stops the loop for good (and frees it once the continuation is
// dropped). Each continuation must be called at most once: a second call advances the loop again.
// Main thread only.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <typename T>
class AsyncLoop : public std::enable_shared_from_this<AsyncLoop<T>> {
public:
    using Continue = std::function<void()>;
    using Visit = std::function<void(const T& item, Continue next)>;

    // The loop keeps its own copy of the items, so the caller's sequence may go away meanwhile.
    static std::shared_ptr<AsyncLoop> Create(std::vector<T> items) {
        return std::shared_ptr<AsyncLoop>(new AsyncLoop(std::move(items)));
    }

    // One step: visit the next item, or call `cb` when there is none.
    void ForEach(Visit block, Continue cb) {
        if (ite_ == items_.size()) {
            if (cb) {
                cb();
            }
            return;
        }
        const T& item = items_[ite_++];
        auto self = this->shared_from_this();
        block(item, [self, block, cb] { self->ForEach(block, cb); });
    }

private:
    explicit AsyncLoop(std::vector<T> items) : items_(std::move(items)) {}

    std::vector<T> items_;
    std::size_t ite_ = 0;
};

namespace AsyncExt {

template <typename T>
void ForEachAsync(std::vector<T> list, typename AsyncLoop<T>::Visit block,
                  typename AsyncLoop<T>::Continue cb) {
    AsyncLoop<T>::Create(std::move(list))->ForEach(std::move(block), std::move(cb));
}

}  // namespace AsyncExt
