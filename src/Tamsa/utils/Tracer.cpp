// Tracer: building, keeping and logging the framed blocks.
#include "src/Tamsa/utils/Tracer.hpp"

#include <cmath>
#include <sstream>

#include "engine/core/Log.hpp"

namespace tamsa {

namespace {
// Builds framed text blocks for debugging, stores them in one shared list and, while useOutput is
// on, logs them too. show prints a value's text, reveal adds its property lists, and both turn to
// emptyBlock when the value counts as empty. The category filter is checked before a block is
// built, so a filtered call returns nullopt and leaves nothing in getOutputs.
const std::string FRAME = "///////////////";
const std::string RULE = "------------";

// The blocks stay for the app's life: debugging wants the whole history.
std::vector<std::string>& outputs() {
    static std::vector<std::string> blocks;
    return blocks;
}
}  // namespace

bool Tracer::useOutput = true;
Tracer::Text Tracer::categoryTarget;

// NaN needs its own test, because it compares unequal to 0 and to itself.
Tracer::Value::Value(double d) : empty_(d == 0.0 || std::isnan(d)) {
    std::ostringstream out;
    // Default stream formatting keeps six significant digits: 3.14159265 becomes "3.14159".
    out << d;
    text_ = out.str();
}

// With no target set, everything passes. With one set, a call without a category is dropped too,
// since an empty optional differs from a filled one.
bool Tracer::filteredOut(const Text& category) { return categoryTarget && category != categoryTarget; }

std::string Tracer::header(const std::string& title, const Text& category, const Text& name) {
    std::string block = FRAME + "\n" + title + "\n";
    if (category) block += "CATEGORY: " + *category + "\n";
    if (name) block += "OUTPUT NAME: " + *name + "\n";
    return block;
}

std::string Tracer::emptyBlock(const std::string& title, const Text& category, const Text& name, const Text& scope) {
    std::string block = header(title, category, name) + RULE + "\nObject Target: null\n";
    if (scope) block += RULE + "\nat: " + *scope + "\n";
    return block;
}

Tracer::Text Tracer::keep(std::string block) {
    // Stored before the switch is read, so turning useOutput off quiets the log while getOutputs
    // still returns the block.
    outputs().push_back(block);
    if (useOutput) engine::Log::line(block);
    return block;
}

Tracer::Text Tracer::show(const Value& value, const Text& category, const Text& name, const Text& scope) {
    if (filteredOut(category)) return std::nullopt;
    const std::string title = "TRACER SHOW OUTPUT:";
    if (value.empty()) return keep(emptyBlock(title, category, name, scope));
    std::string block = header(title, category, name) + value.text() + "\n";
    if (scope) block += "at: " + *scope + "\n";
    // show(5) gives the opening frame, the title, 5 and the closing frame, each on its own line.
    return keep(block + FRAME);
}

Tracer::Text Tracer::reveal(const Value& value, const Properties& properties, const Text& category, const Text& name,
                            const Text& scope) {
    if (filteredOut(category)) return std::nullopt;
    const std::string title = "TRACER REVEAL OUTPUT:";
    // An empty value ends here, so its property lists are left out even when they were given.
    if (value.empty()) return keep(emptyBlock(title, category, name, scope));
    std::string block = header(title, category, name) + RULE + "\nObject Target: " + value.text() + "\n";
    if (scope) block += RULE + "\nat: " + *scope + "\n";
    block += RULE + "\nObject Dynamic Property List: \n" + RULE + "\n";
    for (const auto& [key, current] : properties.dynamic)
        block += "Dynamic Property: \"" + key + "\". Current value: " + current + "\n";
    block += RULE + "\nObject Property List: \n" + RULE + "\n";
    // Printed in the order given, with no sorting by kind; the caller puts fields before
    // accessors.
    for (const auto& p : properties.declared) {
        switch (p.kind) {
            case Property::Kind::Field:
                block += "Public var: \"" + p.name + "\". Current value: " + p.value + "\n";
                break;
            case Property::Kind::GetterSetter:
                block += "Getter/Setter: \"" + p.name + "\". Current value: " + p.value + "\n";
                break;
            case Property::Kind::GetterOnly:
                block += "Getter only: \"" + p.name + "\". Current value: " + p.value + "\n";
                break;
            // A property that can only be set has no value to read, so p.value is not printed.
            case Property::Kind::SetterOnly: block += "Setter only: \"" + p.name + "\". \n"; break;
        }
    }
    return keep(block + FRAME + "\n");
}

std::string Tracer::getOutputs() {
    std::string all;
    for (const auto& block : outputs()) all += block;
    return all;
}

}  // namespace tamsa
