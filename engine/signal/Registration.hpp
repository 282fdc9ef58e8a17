// A handle on one registered callback: it drops the registration when it goes.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Held by the hearer (usually as its last member, so it goes first), it removes the callback
// from its list when the hearer is destroyed. A list that is already gone makes it a no-op.
class Registration {
public:
    Registration() = default;
    explicit Registration(std::function<void()> drop) : drop_(std::move(drop)) {}
    ~Registration() { reset(); }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    Registration(Registration&& other) noexcept : drop_(std::exchange(other.drop_, nullptr)) {}
    Registration& operator=(Registration&& other) noexcept {
        if (this != &other) {
            reset();
            drop_ = std::exchange(other.drop_, nullptr);
        }
        return *this;
    }

    // Drops the registration now.
    void reset() {
        if (auto drop = std::exchange(drop_, nullptr)) drop();
    }
    // Holds a registration (false once reset or moved from).
    explicit operator bool() const { return static_cast<bool>(drop_); }

private:
    std::function<void()> drop_;
};

// The registrations of one hearer: `hearings_ += bus.connect(id, this, &X::onIt);`. They are
// dropped, newest first, when the holder goes or on reset().
class Registrations {
public:
    Registrations() = default;
    ~Registrations() { reset(); }
    Registrations(const Registrations&) = delete;
    Registrations& operator=(const Registrations&) = delete;

    Registrations& operator+=(Registration registration) {
        if (registration) held_.push_back(std::move(registration));
        return *this;
    }
    void reset() {
        while (!held_.empty()) {
            Registration last = std::move(held_.back());
            held_.pop_back();
        }
    }
    std::size_t size() const { return held_.size(); }

private:
    std::vector<Registration> held_;
};

}  // namespace engine
