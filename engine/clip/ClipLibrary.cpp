// Makes clips by class name from loaded library files and built-in classes.
#include "engine/clip/ClipLibrary.hpp"

#include "engine/core/AssetError.hpp"
#include "engine/core/Log.hpp"

namespace engine {

// Keeps clip definitions and factories by class name and makes display objects from them. load()
// parses a whole file before storing any of it, so a fault in one clip leaves the library
// unchanged. A name loaded again takes the new definition and sheet, while existing clips share
// ownership of their old definition.
void ClipLibrary::load(const nlohmann::json& library, const std::string& fileName, const SpriteSheet* sheet) {
    if (!library.is_object() || !library.contains("clips") || !library["clips"].is_object()) {
        throw AssetError(fileName + ": expected an object with a \"clips\" object");
    }
    std::map<std::string, std::shared_ptr<const ClipDefinition>> parsed;
    for (const auto& [name, json] : library["clips"].items()) {
        parsed[name] = std::make_shared<const ClipDefinition>(ClipDefinition::fromJson(name, json, fileName, sheet));
    }
    for (auto& [name, def] : parsed) {
        definitions_[name] = std::move(def);
        sheets_[name] = sheet;
    }
}

void ClipLibrary::registerBuiltin(const std::string& className, Factory factory) {
    builtins_[className] = std::move(factory);
}

bool ClipLibrary::has(const std::string& className) const {
    return builtins_.count(className) != 0 || definitions_.count(className) != 0;
}

// A built-in class wins over a loaded one of the same name. Sheets are held as plain pointers, so
// they must outlive the clips made here. An unknown name is logged and gives null.
std::unique_ptr<DisplayObject> ClipLibrary::create(const std::string& className) const {
    if (auto b = builtins_.find(className); b != builtins_.end()) return b->second();
    if (auto d = definitions_.find(className); d != definitions_.end()) {
        return std::make_unique<Clip>(d->second, sheets_.at(className));
    }
    Log::line("[CLIP] no clip class \"" + className + "\"");
    return nullptr;
}

// A name that is both built in and loaded appears twice.
std::vector<std::string> ClipLibrary::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : builtins_) names.push_back(name);
    for (const auto& [name, def] : definitions_) names.push_back(name);
    return names;
}

}  // namespace engine
