// The asset store: interface texts, sprite-sheet pictures, library clips and the level pictures.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clip/ClipLibrary.hpp"
#include "engine/clip/SpriteSheet.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/loader/BulkLoader.hpp"

namespace brellmoor {

// A file that did not load or does not parse, as reported to the error hearer.
struct AssetLoadFailure {
    std::string id;        // the loader id ("spritesheet1-1IMG", "LEVEL3_Row2", "ui_en", ...)
    std::string path;      // the file as it was looked for
    std::string message;   // names the file and what is wrong
    bool startUp = false;  // one of the files the game cannot start without
};

class Assets {
    class Token {
        friend class Assets;
        Token() = default;
    };

public:
    // Loader ids and file paths inside the asset bundle folder.
    static inline const std::string SPRITESHEET_IMG_ID = "spritesheet1-1IMG";
    static inline const std::string SPRITESHEET_JSON_ID = "spritesheet1-1JSON";
    static inline const std::string ANIMATIONS_ID = "animations";
    static inline const std::string SPRITESHEET_IMG_PATH = "spritesheets/spritesheet1-1.png";
    static inline const std::string SPRITESHEET_JSON_PATH = "spritesheets/spritesheet1-1.json";
    static inline const std::string ANIMATIONS_PATH = "animations/animations.json";
    static inline const std::vector<std::string> UI_LANGS = {"es", "en", "ru", "pt", "de", "nl",
                                                             "fr", "it", "sv", "pl", "tr"};
    static constexpr int CLUES_FOR_A_VIDEO = 15;
    static constexpr int LEVEL_ROWS = 5;

    // The embedded interface-text file of a language: "assets/text/ui/ui_<lang>.xml".
    static std::string uiFile(const std::string& lang) { return "assets/text/ui/ui_" + lang + ".xml"; }
    // "grids/row_<n>-<k>.png" and "LEVEL<n>_Row<k>".
    static std::string levelRowPath(int level, int row);
    static std::string levelRowId(int level, int row);

    // The asset bundle folder the loader reads from; set before the first getInstance()
    // (default: the platform's assets folder).
    static void setBundleFolder(std::string folder);

    explicit Assets(Token);
    ~Assets();
    static Assets& getInstance();

    // The end of the start-up files: sends ON_ASSETS_COMPLETED {id: 1} and sets the clues a video
    // gives. The one sender, whoever loaded the files.
    static void sendAssetsCompleted();

    // Hears every file that fails to load or parse (after its log line). The start-up code ends
    // the app on a start-up failure; without a hearer the failure is only logged.
    std::function<void(const AssetLoadFailure&)> onLoadError;

    // Parses the interface texts and starts loading the sheet, its description and the clips.
    void loadAssets();
    bool assetsCompleted() const { return completed_; }
    // A start-up file (the sheet, its description, the clips or an interface-text file) failed.
    bool startUpFailed() const { return startUpFailed_; }

    std::string getText(const std::string& id) const;

    std::unique_ptr<engine::Bitmap> getSprite(const std::string& spriteID, bool withScale = true) const;
    std::unique_ptr<engine::Bitmap> getImage(const std::string& id, int scaleIncrement = 0,
                                             bool disableIncrement = false) const;
    std::unique_ptr<engine::Bitmap> getImageRaw(const std::string& id, int newScale = 1) const;
    std::shared_ptr<engine::BitmapData> getBitmapData(const std::string& id) const;
    std::shared_ptr<engine::BitmapData> getScaledBitmapData(const std::string& id, int scale) const;

    // A new instance of a clip or picture class; null (and a log line) for an unknown name. The
    // classes built into the program (the start-up's logos, gradient and loading clip) are there
    // from construction.
    std::unique_ptr<engine::DisplayObject> getAsset(const std::string& id) const;
    // The classes that are part of the app itself (made before the library has arrived).
    void registerClass(const std::string& className, engine::ClipLibrary::Factory factory);
    const engine::ClipLibrary& clipLibrary() const { return library_; }

    void loadImagesLevel(int levelNumRequested);

    engine::BulkLoader& loader() { return *loader_; }

private:
    void parseInterfaceTexts();
    void onLoaderError(const engine::BulkLoadError& error);
    void onLoaderComplete();
    void finishStartUp();
    void finishLevel();
    void report(AssetLoadFailure failure);
    // A private copy of the sprite's pixels; nullopt when no sheet has it.
    std::optional<engine::BitmapData> cut(const std::string& id) const;
    std::unique_ptr<engine::Bitmap> picture(const std::string& id, double scale) const;

    std::unique_ptr<engine::BulkLoader> loader_;
    std::map<std::string, std::map<std::string, std::string>> xmlIdiomas_;
    std::vector<std::unique_ptr<engine::SpriteSheet>> spritesheetArray_;
    engine::ClipLibrary library_;
    bool startUpPending_ = false;
    bool levelPending_ = false;
    bool loadStarted_ = false;
    bool startUpFailed_ = false;
    bool completed_ = false;
    int levelRequested_ = 0;
    std::vector<int> levelsQueued_;
};

}  // namespace brellmoor
