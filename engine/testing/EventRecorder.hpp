// Records what a test listens to: display events, or any callback (a signal's hearer) with its
// arguments turned into text, with the game time and frame of each.
#pragma once

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/time/Ticker.hpp"

namespace engine::testing {

class EventRecorder {
public:
    struct Record {
        std::string name;
        std::vector<std::string> args;
        double time = 0.0;
        std::uint64_t frame = 0;
    };

    // A callable that records `name` and its arguments each time it is called.
    auto hook(std::string name) {
        return [this, name](const auto&... args) { add(name, {describe(args)...}); };
    }
    // Records `type` events on `object` as `name`; returns the listener id.
    int listen(DisplayObject& object, EventType type, std::string name) {
        return object.addEventListener(type, [this, name](Event& e) {
            std::vector<std::string> args;
            if (e.target) args.push_back(e.target->name());
            add(name, args);
        });
    }

    void add(const std::string& name, std::vector<std::string> args = {}) {
        records_.push_back({name, std::move(args), Ticker::current().now(), Ticker::current().frame()});
    }
    const std::vector<Record>& records() const { return records_; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& r : records_) out.push_back(r.name);
        return out;
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& r : records_) n += r.name == name ? 1 : 0;
        return n;
    }
    void clear() { records_.clear(); }

private:
    template <typename T>
    static std::string describe(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string_view>) {
            std::ostringstream out;
            out << value;
            return out.str();
        } else {
            return "<value>";
        }
    }
    std::vector<Record> records_;
};

}  // namespace engine::testing
