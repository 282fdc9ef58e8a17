// The one registry of the program's single instances, and the slot each of them lives in.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Every single instance registers its teardown here on first use, once its constructor has
// finished; destroyAll() ends them in reverse creation order, so an instance made inside another's
// constructor outlives it. Program-wide state that is not an instance (static fields, caches)
// registers a kept reset: it runs after the instances on every destroyAll() and stays registered.
class Singletons {
public:
    using Teardown = void (*)();

    static void add(std::string name, Teardown teardown);
    // Registers a reset once per name; later calls with the same name do nothing.
    static void keep(std::string name, Teardown reset);
    // Ends every instance (also those made while ending others), then runs the kept resets.
    static void destroyAll();

    // The live instances, oldest first (tests, diagnostics).
    static std::vector<std::string> names();
    static std::size_t count();

    // A kept reset registered while the program starts, e.g. `inline const Singletons::Kept k{...};`.
    struct Kept {
        Kept(std::string name, Teardown reset) { keep(std::move(name), reset); }
    };
};

// The storage of one single instance. A class with a private Token constructor writes
//     X& X::getInstance() { return engine::SingletonSlot<X>::get(Token{}); }
template <class T>
class SingletonSlot {
public:
    template <class... Args>
    static T& get(Args&&... args) {
        if (instance_) return *instance_;
        if (constructing_)
            throw std::logic_error(std::string("single instance asked for while it is built: ") + typeid(T).name());
        constructing_ = true;
        std::unique_ptr<T> made;
        try {
            made = std::make_unique<T>(std::forward<Args>(args)...);
        } catch (...) {
            constructing_ = false;
            throw;
        }
        constructing_ = false;
        instance_ = made.get();
        owned_ = std::move(made);
        if (!registered_) {
            registered_ = true;
            Singletons::add(typeid(T).name(), &SingletonSlot::destroy);
        }
        return *instance_;
    }

    static T* current() { return instance_; }
    static bool exists() { return instance_ != nullptr; }

    // Hands the instance to another owner (the display tree); it stays the instance until that owner
    // destroys it, and its destructor then calls forget(this).
    static std::unique_ptr<T> release() { return std::move(owned_); }
    static void forget(const T* gone) {
        if (instance_ == gone) instance_ = nullptr;
    }

private:
    static void destroy() {
        registered_ = false;
        std::unique_ptr<T> doomed = std::move(owned_);
        instance_ = nullptr;
        doomed.reset();
    }

    static inline T* instance_ = nullptr;
    static inline std::unique_ptr<T> owned_;
    static inline bool constructing_ = false;
    static inline bool registered_ = false;
};

}  // namespace engine
