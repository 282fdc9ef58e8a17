// Makes clips by class name: from the clip library file, or from classes built into the program.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/clip/Clip.hpp"
#include "engine/clip/ClipDefinition.hpp"

namespace engine {

class SpriteSheet;

class ClipLibrary {
public:
    using Factory = std::function<std::unique_ptr<DisplayObject>()>;

    // Adds every class of a library file ({"clips": {"Name": {...}}}); the sheet must outlive the
    // library and its clips. Throws AssetError naming `fileName` on a malformed file or a missing frame.
    void load(const nlohmann::json& library, const std::string& fileName, const SpriteSheet* sheet);
    void registerBuiltin(const std::string& className, Factory factory);

    bool has(const std::string& className) const;
    // A new instance; nullptr (and one log line) for an unknown class.
    std::unique_ptr<DisplayObject> create(const std::string& className) const;
    std::vector<std::string> classNames() const;

private:
    std::map<std::string, std::shared_ptr<const ClipDefinition>> definitions_;
    std::map<std::string, const SpriteSheet*> sheets_;
    std::map<std::string, Factory> builtins_;
};

}  // namespace engine
