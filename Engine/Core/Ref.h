#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace Engine {

// An object that lives for as long as a Ref points to it. The count starts at one, for whoever made it, so
// a constructor may hand out `this`, and an object on the stack or in a static is never deleted.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    void retain() const { ++references_; }
    void release() const;

private:
    mutable int references_ = 1;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_)
            object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_)
            object_->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_; }
    // A named Ref passes for a pointer. A temporary does not, as the pointer would outlive it.
    operator T*() const& { return object_; }
    operator T*() const&& = delete;

private:
    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    object->release();
    return object;
}

// Two-phase creation, for objects whose set-up calls their own virtuals: null if T::init(args...) fails.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    Ref<T> object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : Ref<T>();
}

} // namespace Engine
