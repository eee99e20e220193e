// Ownership: reference-counted objects, the strong and weak pointers to them, and `create`.
// Rendering thread only.
#pragma once

#include <new>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Runs once, right after construction; `create` gives null when it fails.
    virtual bool init() { return true; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    /// Outlives the object for as long as weak pointers look at it.
    struct Liveness {
        int holders = 1;
        bool alive = true;

        static void drop(Liveness* liveness);
    };

    void retain() { ++references_; }
    void release();
    Liveness* watch();

    int references_ = 0;
    Liveness* liveness_ = nullptr;
};

/// Keeps an object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object)
    {
        if (object_)
            object_->retain();
    }
    Ref(const Ref& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref()
    {
        if (object_)
            object_->release();
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    Object* object_ = nullptr;
};

/// Points at an object without keeping it, and reads null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), liveness_(object_ ? object_->watch() : nullptr) {}
    Weak(const Weak& other) : Weak(other.get()) {}
    Weak& operator=(Weak other) noexcept
    {
        std::swap(object_, other.object_);
        std::swap(liveness_, other.liveness_);
        return *this;
    }
    ~Weak() { Object::Liveness::drop(liveness_); }

    T* get() const { return liveness_ && liveness_->alive ? static_cast<T*>(object_) : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    Object* object_ = nullptr;
    Object::Liveness* liveness_ = nullptr;
};

/// Keeps the object at least until the frame ends. New and removed nodes go through here, which is why a
/// plain pointer is good for the rest of the frame whatever a callback does.
void keepForFrame(Object* object);
/// Ends the frame for everything that `keepForFrame` holds.
void releaseFrameObjects();

/// Constructs and initialises an object that lives to the end of the frame unless something keeps it.
template <class T, class... Args>
T* create(Args&&... args)
{
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (!object)
        return nullptr;
    keepForFrame(object);
    return static_cast<Object*>(object)->init() ? object : nullptr;
}

} // namespace engine
