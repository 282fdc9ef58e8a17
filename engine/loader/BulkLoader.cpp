// BulkLoader: the frame step that reads, decodes and reports queued files.
#include "engine/loader/BulkLoader.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/AssetError.hpp"
#include "engine/core/RegularFile.hpp"
#include "engine/time/Ticker.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Moves each file from a queue, through a short in-flight list, into a map of results, driven by a
// hook on the ticker. add() only records and measures a file; once start() has been called, step()
// first reports the files in flight and then reads and decodes the next ones. Failures travel the
// same path as successes, stored in the item until its report. Handlers run in the middle of a
// step and may change or destroy the loader, so the step checks its state again after them.
LoadKind kindFromExtension(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".png") return LoadKind::Bitmap;
    if (ext == ".json") return LoadKind::Json;
    return LoadKind::Text;
}

// Any ".." component counts, so "a/../b" is refused although it would end inside the folder. A
// name such as "a..b" passes.
bool leavesBaseFolder(const std::string& path) {
    for (const auto& part : fs::path(path)) {
        if (part == "..") return true;
    }
    return false;
}

// Reads a whole regular file of at most RegularFile::maxAssetBytes; on failure returns false and says why.
bool readFile(const std::string& path, std::string& bytes, std::string& why) {
    RegularFile::Text file = RegularFile::read(path, RegularFile::maxAssetBytes);
    if (!file.ok()) {
        why = file.missing ? "file not found" : file.error;
        return false;
    }
    bytes = std::move(file.text);
    return true;
}
}  // namespace

BulkLoader::BulkLoader(std::string baseFolder) : BulkLoader(std::move(baseFolder), Ticker::current()) {}

// The hook holds a bare `this` and the destructor uses the ticker again, so the ticker must
// outlive the loader.
BulkLoader::BulkLoader(std::string baseFolder, Ticker& ticker) : baseFolder_(std::move(baseFolder)), ticker_(ticker) {
    hookId_ = ticker_.addFrameHook([this] { step(); });
}

// A step may be running further up the stack when a handler destroys the loader. It holds its own
// share of the flag, and the false tells it to return without touching a member.
BulkLoader::~BulkLoader() {
    *alive_ = false;
    ticker_.removeFrameHook(hookId_);
}

std::string BulkLoader::resolve(const std::string& path) const {
    fs::path p(path);
    if (p.is_absolute() || baseFolder_.empty()) return p.string();
    return (fs::path(baseFolder_) / p).string();
}

void BulkLoader::add(const std::string& path, const std::string& id, LoadKind kind) {
    if (id.empty()) throw std::invalid_argument("BulkLoader: empty id for " + path);
    if (path.empty()) throw std::invalid_argument("BulkLoader: empty path for id " + id);
    auto sameId = [&](const Item& item) { return item.id == id; };
    // An id is taken while its file is queued, in flight or loaded. A failed file stores no
    // result, so its id is free again once reported.
    if (results_.count(id) || std::any_of(queue_.begin(), queue_.end(), sameId) ||
        std::any_of(inFlight_.begin(), inFlight_.end(), sameId)) {
        throw std::invalid_argument("BulkLoader: id \"" + id + "\" is already in use (" + path + ")");
    }
    Item item;
    item.id = id;
    item.path = resolve(path);
    item.kind = kind == LoadKind::Auto ? kindFromExtension(path) : kind;
    // The item is still queued, already marked as failed, so the error arrives through onError and
    // the totals add up. Absolute paths are exempt from this check.
    if (!fs::path(path).is_absolute() && leavesBaseFolder(path)) {
        item.failed = true;
        item.error = item.path + ": the path leaves the asset folder";
    }
    // With the error code, a missing file does not throw here; its size stays 0 and the failure
    // shows when the item starts.
    std::error_code ec;
    auto size = fs::file_size(item.path, ec);
    if (!ec) item.size = size;
    progress_.itemsTotal += 1;
    progress_.bytesTotal += item.size;
    queue_.push_back(std::move(item));
}

void BulkLoader::start() { running_ = true; }

// Turns read, PNG and JSON errors into a failed item, so that one bad file does not stop the step.
// No handler is called from here.
void BulkLoader::startItem(Item& item) {
    if (item.failed) return;
    std::string bytes, why;
    if (!readFile(item.path, bytes, why)) {
        item.failed = true;
        item.error = item.path + ": " + why;
        return;
    }
    // The size counted when queued may differ from what was read.
    progress_.bytesTotal = progress_.bytesTotal - item.size + bytes.size();
    item.size = bytes.size();
    try {
        switch (item.kind) {
            case LoadKind::Bitmap: item.result = BitmapData::decodePng(bytes.data(), bytes.size(), item.path); break;
            case LoadKind::Json: item.result = nlohmann::json::parse(bytes); break;
            case LoadKind::Text:
            case LoadKind::Auto: item.result = std::move(bytes); break;
        }
    } catch (const AssetError& e) {
        item.failed = true;
        item.error = e.what();
    } catch (const nlohmann::json::exception& e) {
        item.failed = true;
        item.error = item.path + ": JSON does not parse: " + e.what();
    }
}

void BulkLoader::step() {
    if (!running_) return;
    // A local share of the flag, which stays readable after the loader itself is gone.
    auto alive = alive_;

    // Report what started on an earlier frame.
    auto finished = std::move(inFlight_);
    // A moved-from vector has no guaranteed content, and the code below relies on this one being
    // empty.
    inFlight_.clear();
    for (auto& item : finished) {
        // Failed files count as loaded too, so the ratio can reach 1 when some files fail.
        progress_.itemsLoaded += 1;
        progress_.bytesLoaded += item.size;
        if (item.failed) {
            progress_.itemsFailed += 1;
            if (onError) {
                // The handler runs from a copy because it may replace onError or destroy the
                // loader, which would destroy the function while it runs. The other events do the
                // same.
                auto handler = onError;
                handler(BulkLoadError{item.id, item.path, item.error});
                if (!*alive) return;
            }
        } else {
            // Stored before the event, so the handler can already fetch the result by id.
            results_.insert_or_assign(item.id, std::move(item.result));
            if (onItemLoaded) {
                auto handler = onItemLoaded;
                handler(item.id);
                if (!*alive) return;
            }
        }
        if (onProgress) {
            auto handler = onProgress;
            handler(progress_);
            if (!*alive) return;
        }
    }

    if (!running_) return;  // a handler cleared the loader
    // Checked after the reports, so files added by a handler keep the loader running.
    if (queue_.empty() && inFlight_.empty()) {
        // Cleared before the event, so a handler that adds files and calls start() again is not
        // undone.
        running_ = false;
        if (onComplete) {
            auto handler = onComplete;
            handler(progress_);
        }
        return;
    }

    // Five files take four steps: start 2, report 2 and start 2, report 2 and start 1, then report
    // 1 and complete.
    while (!queue_.empty() && static_cast<int>(inFlight_.size()) < maxInFlight) {
        inFlight_.push_back(std::move(queue_.front()));
        queue_.pop_front();
        startItem(inFlight_.back());
    }
}

// kindName only words the error; the callers check the stored type themselves.
const BulkLoader::Result& BulkLoader::resultFor(const std::string& id, const char* kindName) const {
    auto it = results_.find(id);
    if (it == results_.end())
        throw AssetError("BulkLoader: no loaded " + std::string(kindName) + " with id \"" + id + "\"");
    return it->second;
}

// The reference points into the result map. Loading other ids leaves it valid, but remove() or
// clear() ends it.
const BitmapData& BulkLoader::bitmap(const std::string& id) const {
    const auto* value = std::get_if<BitmapData>(&resultFor(id, "bitmap"));
    if (!value) throw AssetError("BulkLoader: \"" + id + "\" was not loaded as a bitmap");
    return *value;
}

const std::string& BulkLoader::text(const std::string& id) const {
    const auto* value = std::get_if<std::string>(&resultFor(id, "text"));
    if (!value) throw AssetError("BulkLoader: \"" + id + "\" was not loaded as text");
    return *value;
}

const nlohmann::json& BulkLoader::json(const std::string& id) const {
    const auto* value = std::get_if<nlohmann::json>(&resultFor(id, "JSON"));
    if (!value) throw AssetError("BulkLoader: \"" + id + "\" was not loaded as JSON");
    return *value;
}

// Removing a loaded result leaves the progress as it is, since that file was already counted. A
// file not yet reported is taken out of the totals instead, and no event is sent for it.
bool BulkLoader::remove(const std::string& id) {
    if (results_.erase(id)) return true;
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Item& item) { return item.id == id; });
    if (it != queue_.end()) {
        progress_.itemsTotal -= 1;
        progress_.bytesTotal -= it->size;
        queue_.erase(it);
        return true;
    }
    auto flying = std::find_if(inFlight_.begin(), inFlight_.end(), [&](const Item& item) { return item.id == id; });
    if (flying != inFlight_.end()) {
        progress_.itemsTotal -= 1;
        progress_.bytesTotal -= flying->size;
        inFlight_.erase(flying);
        return true;
    }
    return false;
}

// Also stops the loader without a complete event; files added afterwards wait for another start().
void BulkLoader::clear() {
    results_.clear();
    queue_.clear();
    inFlight_.clear();
    progress_ = {};
    running_ = false;
}

}  // namespace engine
