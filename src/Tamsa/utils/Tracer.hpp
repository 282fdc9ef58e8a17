// The sound library's debug printer: framed blocks of text, kept for the app's life and logged.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tamsa {

class Tracer {
public:
    static inline const std::string VERSION = "2.0";

    // A value to print: its text, and whether it counts as empty (none, 0, NaN, the empty text;
    // a boolean never does).
    class Value {
    public:
        Value(std::nullptr_t) : empty_(true) {}
        Value(bool b) : text_(b ? "true" : "false") {}
        Value(int n) : text_(std::to_string(n)), empty_(n == 0) {}
        Value(double d);
        Value(const char* s) : Value(std::string(s ? s : "")) {}
        Value(std::string s) : text_(std::move(s)), empty_(text_.empty()) {}
        const std::string& text() const { return text_; }
        bool empty() const { return empty_; }

    private:
        std::string text_;
        bool empty_ = false;
    };

    // What reveal lists of a value: the properties added at run time, then the declared ones.
    struct Property {
        enum class Kind { Field, GetterSetter, GetterOnly, SetterOnly };
        Kind kind = Kind::Field;
        std::string name;
        std::string value;
    };
    struct Properties {
        std::vector<std::pair<std::string, std::string>> dynamic;
        std::vector<Property> declared;  // fields first, then accessors
    };

    using Text = std::optional<std::string>;

    static Text show(const Value& value, const Text& category = std::nullopt, const Text& name = std::nullopt,
                     const Text& scope = std::nullopt);
    static Text reveal(const Value& value, const Properties& properties = {}, const Text& category = std::nullopt,
                       const Text& name = std::nullopt, const Text& scope = std::nullopt);
    // Every block so far, in order, joined with nothing between them.
    static std::string getOutputs();

    static bool useOutput;
    static Text categoryTarget;

private:
    static bool filteredOut(const Text& category);
    static std::string header(const std::string& title, const Text& category, const Text& name);
    static std::string emptyBlock(const std::string& title, const Text& category, const Text& name, const Text& scope);
    static Text keep(std::string block);
};

}  // namespace tamsa
