// Loads queued asset files over frames, two at a time, and keeps the results by id.
//
// Each frame (a Ticker frame hook) first reports the files started on an earlier frame, then
// starts at most two more; a file is read and decoded when it starts, and its result or error is
// reported on the next frame, never inside add() or start(). Every file ends in either a loaded
// result or an error event, so the complete event always comes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/graphics/BitmapData.hpp"

namespace engine {

class Ticker;

enum class LoadKind {
    Auto,  // by extension: .png a bitmap, .json JSON, anything else text
    Bitmap,
    Text,
    Json,
};

struct BulkProgress {
    int itemsLoaded = 0;  // finished, with or without an error
    int itemsTotal = 0;
    int itemsFailed = 0;
    std::uint64_t bytesLoaded = 0;
    std::uint64_t bytesTotal = 0;  // sizes of the queued files that exist
    double ratio() const { return itemsTotal == 0 ? 1.0 : static_cast<double>(itemsLoaded) / itemsTotal; }
};

struct BulkLoadError {
    std::string id;
    std::string path;     // as resolved against the base folder
    std::string message;  // names the file and what is wrong
};

class BulkLoader {
public:
    static constexpr int maxInFlight = 2;

    // Relative paths resolve against `baseFolder` (the asset bundle); "" means the working folder.
    explicit BulkLoader(std::string baseFolder = "");
    BulkLoader(std::string baseFolder, Ticker& ticker);
    ~BulkLoader();

    BulkLoader(const BulkLoader&) = delete;
    BulkLoader& operator=(const BulkLoader&) = delete;

    // Queues a file. Throws std::invalid_argument for an empty id or path or an id in use.
    void add(const std::string& path, const std::string& id, LoadKind kind = LoadKind::Auto);
    // Begins (or resumes after an earlier complete) loading on the next frame.
    void start();
    bool isRunning() const { return running_; }
    // True when every queued file has been reported.
    bool isComplete() const { return queue_.empty() && inFlight_.empty(); }
    BulkProgress progress() const { return progress_; }

    // Events; each runs on a frame step. A handler may add files, remove results or destroy the loader.
    std::function<void(const BulkProgress&)> onProgress;
    std::function<void(const std::string& id)> onItemLoaded;
    std::function<void(const BulkLoadError&)> onError;
    std::function<void(const BulkProgress&)> onComplete;

    bool has(const std::string& id) const { return results_.count(id) != 0; }
    // Results by id; throw AssetError when the id holds no result of that kind.
    const BitmapData& bitmap(const std::string& id) const;
    const std::string& text(const std::string& id) const;
    const nlohmann::json& json(const std::string& id) const;
    // Releases a result, or drops a file still queued. Returns false for an unknown id.
    bool remove(const std::string& id);
    // Releases every result and drops every queued file; progress starts again from zero.
    void clear();

    // The full path a queued path reads from.
    std::string resolve(const std::string& path) const;

private:
    using Result = std::variant<BitmapData, std::string, nlohmann::json>;
    struct Item {
        std::string id;
        std::string path;
        LoadKind kind = LoadKind::Text;
        std::uint64_t size = 0;
        bool failed = false;
        Result result;
        std::string error;
    };

    void step();
    void startItem(Item& item);
    const Result& resultFor(const std::string& id, const char* kindName) const;

    std::string baseFolder_;
    Ticker& ticker_;
    int hookId_ = 0;
    bool running_ = false;
    std::deque<Item> queue_;
    std::vector<Item> inFlight_;
    std::map<std::string, Result> results_;
    BulkProgress progress_;
    // Lets a step notice that a handler destroyed the loader.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
