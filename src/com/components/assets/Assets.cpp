// The asset store: start-up and level loading, sprite cutting, texts and clips by name.
#include "src/com/components/assets/Assets.hpp"

#include <pugixml.hpp>

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/AssetError.hpp"
#include "engine/core/EmbeddedFiles.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/time/Ticker.hpp"
#include "src/com/components/assets/BuiltinArt.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace brellmoor {

namespace {
std::optional<std::string>& bundleFolder() {
    static std::optional<std::string> folder;
    return folder;
}

constexpr std::uint32_t kTransparentWhite = 0x00FFFFFF;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr int kMissingSide = 100;
}  // namespace

std::string Assets::levelRowPath(int level, int row) {
    return "grids/row_" + std::to_string(level) + "-" + std::to_string(row) + ".png";
}

std::string Assets::levelRowId(int level, int row) { return Constants::levelId(level) + "_Row" + std::to_string(row); }

void Assets::setBundleFolder(std::string folder) { bundleFolder() = std::move(folder); }

Assets& Assets::getInstance() { return engine::SingletonSlot<Assets>::get(Token{}); }

Assets::Assets(Token) {
    std::string folder = bundleFolder() ? *bundleFolder() : engine::Platform::current().assetsDir();
    loader_ = std::make_unique<engine::BulkLoader>(folder, engine::Ticker::current());
    loader_->onError = [this](const engine::BulkLoadError& error) { onLoaderError(error); };
    if (BuiltinArt::builtIntoProgram()) BuiltinArt::registerInto(*this);
}

Assets::~Assets() = default;

void Assets::loadAssets() {
    if (loadStarted_) {
        engine::Log::line("[WARNING] Assets: loadAssets runs once; this call is ignored");
        return;
    }
    loadStarted_ = true;
    parseInterfaceTexts();
    startUpPending_ = true;
    loader_->add(SPRITESHEET_IMG_PATH, SPRITESHEET_IMG_ID, engine::LoadKind::Bitmap);
    loader_->add(SPRITESHEET_JSON_PATH, SPRITESHEET_JSON_ID, engine::LoadKind::Json);
    loader_->add(ANIMATIONS_PATH, ANIMATIONS_ID, engine::LoadKind::Json);
    loader_->onComplete = [this](const engine::BulkProgress&) { onLoaderComplete(); };
    loader_->start();
}

void Assets::parseInterfaceTexts() {
    for (const auto& lang : UI_LANGS) {
        auto& texts = xmlIdiomas_[lang];
        texts.clear();
        const std::string file = uiFile(lang);
        auto bytes = engine::EmbeddedFiles::find(file);
        if (!bytes) {
            report({"ui_" + lang, file, "the interface-text file " + file + " is not built into the app", true});
            continue;
        }
        pugi::xml_document doc;
        auto result = doc.load_buffer(bytes->data(), bytes->size());
        if (!result) {
            report({"ui_" + lang, file,
                    "the interface-text file " + file + " does not parse: " + result.description() + " at byte " +
                        std::to_string(result.offset),
                    true});
            continue;
        }
        for (auto text : doc.child("ui").children("text")) {
            texts[text.attribute("id").as_string()] = text.attribute("label").as_string();
        }
    }
}

std::string Assets::getText(const std::string& id) const {
    auto file = xmlIdiomas_.find(Lang::getInstance().getLang());
    if (file == xmlIdiomas_.end()) return "";
    auto it = file->second.find(id);
    return it == file->second.end() ? std::string() : it->second;
}

void Assets::report(AssetLoadFailure failure) {
    engine::Log::line("[ERROR] Assets: " + failure.message);
    if (failure.startUp) startUpFailed_ = true;
    if (onLoadError) onLoadError(failure);
}

void Assets::onLoaderError(const engine::BulkLoadError& error) {
    bool startUp = error.id == SPRITESHEET_IMG_ID || error.id == SPRITESHEET_JSON_ID || error.id == ANIMATIONS_ID;
    report({error.id, error.path, error.message, startUp});
}

void Assets::onLoaderComplete() {
    // One completion can close both: a level asked for while the start-up files were loading.
    bool startUp = startUpPending_, level = levelPending_;
    startUpPending_ = levelPending_ = false;
    loader_->onComplete = nullptr;
    if (startUp) finishStartUp();
    if (level) finishLevel();
}

void Assets::finishStartUp() {
    if (!loader_->has(SPRITESHEET_IMG_ID) || !loader_->has(SPRITESHEET_JSON_ID) || !loader_->has(ANIMATIONS_ID)) {
        engine::Log::line("[ERROR] Assets: the start-up files did not all arrive; the game cannot start");
        return;
    }
    try {
        auto picture = std::make_shared<engine::BitmapData>(loader_->bitmap(SPRITESHEET_IMG_ID));
        spritesheetArray_.push_back(std::make_unique<engine::SpriteSheet>(
            std::move(picture), loader_->json(SPRITESHEET_JSON_ID), loader_->resolve(SPRITESHEET_JSON_PATH)));
    } catch (const engine::AssetError& e) {
        report({SPRITESHEET_JSON_ID, loader_->resolve(SPRITESHEET_JSON_PATH), e.what(), true});
        return;
    }
    try {
        library_.load(loader_->json(ANIMATIONS_ID), loader_->resolve(ANIMATIONS_PATH), spritesheetArray_.front().get());
    } catch (const engine::AssetError& e) {
        report({ANIMATIONS_ID, loader_->resolve(ANIMATIONS_PATH), e.what(), true});
        return;
    }
    completed_ = true;
    sendAssetsCompleted();
}

void Assets::sendAssetsCompleted() {
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_ASSETS_COMPLETED, Payload{{"id", 1}});
    Constants::CLUES_REWARD_NUMBER = CLUES_FOR_A_VIDEO;
}

void Assets::loadImagesLevel(int levelNumRequested) {
    levelRequested_ = levelNumRequested;
    for (int row = 1; row <= LEVEL_ROWS; ++row) {
        try {
            loader_->add(levelRowPath(levelNumRequested, row), levelRowId(levelNumRequested, row),
                         engine::LoadKind::Bitmap);
        } catch (const std::invalid_argument&) {
            // Already queued by a request that has not completed yet: that load serves this one too.
        }
    }
    levelsQueued_.push_back(levelNumRequested);
    levelPending_ = true;
    loader_->onComplete = [this](const engine::BulkProgress&) { onLoaderComplete(); };
    loader_->start();
}

void Assets::finishLevel() {
    int level = levelRequested_;
    auto queued = std::move(levelsQueued_);
    levelsQueued_.clear();
    // The grid draws the sheet's row sprites, so a row file that did not arrive only delays nothing.
    int missing = 0;
    for (int row = 1; row <= LEVEL_ROWS; ++row) missing += loader_->has(levelRowId(level, row)) ? 0 : 1;
    if (missing > 0) {
        engine::Log::line("[WARNING] Assets: level " + std::to_string(level) + " opens without " +
                          std::to_string(missing) + " of its " + std::to_string(LEVEL_ROWS) + " row files");
    }
    Payload payload{{"level", level}};
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_IMAGES_LEVEL_COMPLETED, &payload);
    for (int n : queued) {
        for (int row = 1; row <= LEVEL_ROWS; ++row) loader_->remove(levelRowId(n, row));
    }
}

std::optional<engine::BitmapData> Assets::cut(const std::string& id) const {
    for (const auto& sheet : spritesheetArray_) {
        auto rect = sheet->frame(id);
        if (!rect) continue;
        engine::BitmapData pixels(rect->width, rect->height, 0x00000000);
        pixels.copyPixels(*sheet->picture(), *rect, 0, 0, false);
        return pixels;
    }
    return std::nullopt;
}

std::unique_ptr<engine::Bitmap> Assets::picture(const std::string& id, double scale) const {
    auto pixels = cut(id);
    if (!pixels) {
        engine::Log::line("[WARNING] No se encontró bitmap para esta imagen: " + id);
        return std::make_unique<engine::Bitmap>();
    }
    auto bitmap = std::make_unique<engine::Bitmap>(std::make_shared<engine::BitmapData>(std::move(*pixels)));
    bitmap->setScale(scale);
    return bitmap;
}

std::unique_ptr<engine::Bitmap> Assets::getSprite(const std::string& spriteID, bool withScale) const {
    return picture(spriteID, withScale ? 2 : 1);
}

std::unique_ptr<engine::Bitmap> Assets::getImage(const std::string& id, int scaleIncrement,
                                                 bool disableIncrement) const {
    double scale = disableIncrement ? 2 : Utils::getInstance().scale + scaleIncrement;
    return picture(id, scale);
}

std::unique_ptr<engine::Bitmap> Assets::getImageRaw(const std::string& id, int newScale) const {
    return picture(id, newScale);
}

std::shared_ptr<engine::BitmapData> Assets::getBitmapData(const std::string& id) const {
    auto pixels = cut(id);
    if (!pixels) return std::make_shared<engine::BitmapData>(kMissingSide, kMissingSide, kOpaqueWhite);
    auto out = std::make_shared<engine::BitmapData>(pixels->width(), pixels->height(), kTransparentWhite);
    out->copyPixels(*pixels, {0, 0, pixels->width(), pixels->height()}, 0, 0, true);
    return out;
}

std::shared_ptr<engine::BitmapData> Assets::getScaledBitmapData(const std::string& id, int scale) const {
    if (scale < 1) scale = 1;
    auto plain = getBitmapData(id);
    return std::make_shared<engine::BitmapData>(plain->scaledBy(scale));
}

std::unique_ptr<engine::DisplayObject> Assets::getAsset(const std::string& id) const { return library_.create(id); }

void Assets::registerClass(const std::string& className, engine::ClipLibrary::Factory factory) {
    library_.registerBuiltin(className, std::move(factory));
}

}  // namespace brellmoor
