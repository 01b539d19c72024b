#pragma once
// A pool of which one instance is reachable through the static Ins(), with the rule of Singleton:
// the pool created last, until it is destroyed.
//
//   class BallPool : public RHVUtility::SinglePool<BallPool> {};
#include "foundation/engine/Singleton.h"
#include "foundation/engine/pool/Pool.h"

namespace RHVUtility {

template <typename T>
class SinglePool : public Pool {
public:
    static T* Ins() { return _instance.Get(); }

protected:
    void OnCreated() override {
        _instance.Become(static_cast<T*>(this));
        Pool::OnCreated();
    }
    void OnDestroyed() override {
        _instance.Leave(*this);
        Pool::OnDestroyed();
    }

private:
    inline static Engine::SingleInstance<T> _instance;
};

}  // namespace RHVUtility
