// What the device tells the game: stage size, language and locales, OS name, storage and app
// folders; and what the game asks of it: open a URL, leave the app. Every value can be set
// (command-line flags, tests); unset values come from the machine.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct PlatformSettings {
    int stageWidth = 720;
    int stageHeight = 1280;
    // Language and region tag such as "es-ES"; empty: the machine's preferred locale.
    std::string languageTag;
    // Empty: derived from the machine ("Linux").
    std::string osName;
    // The app's name: the window's title; its storage folder is the name in lower case.
    std::string appName = "app";
    // Empty: $XDG_DATA_HOME/<app name>, else ~/.local/share/<app name>.
    std::string dataDir;
    // Empty: the folder of the running program.
    std::string appDir;
    // Hand URLs to xdg-open (window mode); otherwise they are only logged.
    bool openUrlsExternally = false;
};

class Platform {
public:
    explicit Platform(PlatformSettings settings = {});
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The platform of the running app; tests make their own and set it current.
    static Platform& current();
    static void setCurrent(Platform* platform);

    int stageWidth() const { return settings_.stageWidth; }
    int stageHeight() const { return settings_.stageHeight; }
    // The stage size once the screen is known (the window takes it from the screen), before the
    // stage is made.
    void setStageSize(int width, int height) {
        settings_.stageWidth = width;
        settings_.stageHeight = height;
    }
    // The device language, lower case: "es".
    const std::string& language() const { return language_; }
    // Preferred language tags, most preferred first: {"es-ES"}.
    const std::vector<std::string>& preferredLocales() const { return locales_; }
    const std::string& osName() const { return osName_; }
    // The private storage folder, created when first asked for.
    std::string privateStorageDir() const;
    const std::string& appDir() const { return appDir_; }
    // The asset bundle: `assets/` in the app folder.
    std::string assetsDir() const;

    void openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // Asks the app to leave at the end of the frame.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    void setQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }

    // Splits "es-ES" / "es_ES.UTF-8" into "es" and "ES"; false when it is not a language tag.
    static bool parseLanguageTag(const std::string& tag, std::string& language, std::string& region);

private:
    PlatformSettings settings_;
    std::string language_;
    std::vector<std::string> locales_;
    std::string osName_;
    std::string dataDir_;
    std::string appDir_;
    std::vector<std::string> openedUrls_;
    // URL openers still running; reaped without waiting.
    std::vector<int> openers_;
    bool quitRequested_ = false;
    std::function<void()> quitHandler_;
};

}  // namespace engine
