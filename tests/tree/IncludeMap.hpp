// The include map of docs/ARCHITECTURE.md, read from its three tables: what each folder may include, the
// order of the game's layers, and the named exceptions; and the verdict on one include.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

class IncludeMap {
public:
    // One upward reach the map allows by name: `file` may include every path that starts with `target`.
    struct Exception {
        std::string file;
        std::string target;
    };

    // The map as the document's text gives it; what could not be read is in problems().
    explicit IncludeMap(const std::string& document);

    // "" when `file` may include `target` (both paths from the repository root), else why not.
    std::string refusal(const std::string& file, const std::string& target) const;
    // The named exception that lets `file` include `target`, or null.
    const Exception* exceptionFor(const std::string& file, const std::string& target) const;

    const std::vector<Exception>& exceptions() const { return exceptions_; }
    // The folders of the map, in the document's order.
    std::vector<std::string> folders() const;
    const std::vector<std::string>& problems() const { return problems_; }

private:
    struct Folder {
        std::string path;
        std::vector<std::string> mayInclude;
    };
    struct Layer {
        std::string name;
        std::vector<std::string> files;
    };

    const Folder* folderOf(const std::string& path) const;
    // The index in layers_ (lowest first) of the layer `path` belongs to; -1 when none.
    int layerOf(const std::string& path) const;

    std::vector<Folder> folders_;
    std::vector<Layer> layers_;
    std::vector<Exception> exceptions_;
    std::vector<std::string> problems_;
};

}  // namespace testsupport
