#pragma once
// Weak handles. Every object and component owns a lifeline; handles share it. When the
// target is destroyed the lifeline is cut, so a handle reads as missing instead of dangling.
#include <memory>
#include <type_traits>

namespace engine {

class Object;
class Component;

struct Lifeline {
    Object* object = nullptr;
    Component* component = nullptr;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT(google-explicit-constructor): handles are made from pointers freely
        if (target) life_ = target->lifeline();
    }

    T* get() const {
        if (!life_) return nullptr;
        if constexpr (std::is_base_of_v<Object, T> || std::is_same_v<Object, T>) {
            return life_->object;
        } else {
            return static_cast<T*>(life_->component);
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { life_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<Lifeline> life_;
};

using ObjectRef = Ref<Object>;

}  // namespace engine
