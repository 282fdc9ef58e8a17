// What the device tells the game and what the game asks of it.
#include "engine/platform/Platform.hpp"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.hpp"

// Settles, when a Platform is built, the language, OS name and folders the game reads: a given
// setting wins, and an unset one is taken from the machine through SDL and the environment. After
// that, calls create the storage folder on demand, start a URL opener or record the wish to quit.
// One process-wide pointer picks the current Platform, with a default-built one behind it while
// none is set.
extern char** environ;

namespace engine {

namespace {
Platform* currentPlatform = nullptr;

std::vector<std::string> machineLocales() {
    std::vector<std::string> out;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null; the list is one allocation, so a
        // single SDL_free releases it.
        for (SDL_Locale* l = list; l->language; ++l) {
            std::string tag = l->language;
            if (l->country) tag += std::string("-") + l->country;
            out.push_back(tag);
        }
        SDL_free(list);
    }
    return out;
}

std::string machineAppDir() {
    std::string out;
    if (char* base = SDL_GetBasePath()) {
        out = base;
        SDL_free(base);
    }
    // Without a base path the working directory stands in. Trailing slashes are then cut because
    // assetsDir adds its own, but a lone "/" stays.
    if (out.empty()) out = std::filesystem::current_path().string();
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

std::string defaultDataDir(const std::string& appName) {
    std::string folder;
    // "My Game" gives "my-game". The unsigned char matters: std::isalnum is undefined for negative
    // values.
    for (unsigned char c : appName) folder += static_cast<char>(std::isalnum(c) ? std::tolower(c) : '-');
    if (folder.empty()) folder = "app";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored; HOME comes next, and the temporary folder is the last
    // resort.
    if (xdg && *xdg == '/') return std::string(xdg) + "/" + folder;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/" + folder;
    return (std::filesystem::temp_directory_path() / folder).string();
}

bool looksLikeUrl(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0 && url.rfind("mailto:", 0) != 0) return false;
    // Refuses spaces and control characters; bytes from 0x80 up pass.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7F) return false;
    return true;
}
}  // namespace

// Writes language and region only on success, so a caller can try another tag with the same
// variables.
bool Platform::parseLanguageTag(const std::string& tag, std::string& language, std::string& region) {
    std::size_t i = 0;
    std::string lang, reg;
    while (i < tag.size() && std::isalpha(static_cast<unsigned char>(tag[i])))
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i++])));
    // Two or three letters: this turns away the locale names "C" and "POSIX".
    if (lang.size() < 2 || lang.size() > 3) return false;
    if (i < tag.size() && (tag[i] == '-' || tag[i] == '_')) {
        ++i;
        while (i < tag.size() && std::isalnum(static_cast<unsigned char>(tag[i])))
            reg += static_cast<char>(std::toupper(static_cast<unsigned char>(tag[i++])));
        if (reg.empty()) return false;
    }
    // An encoding or modifier may follow: "es_ES.UTF-8" stops at the dot and gives "es" and "ES".
    if (i < tag.size() && tag[i] != '.' && tag[i] != '@') return false;
    language = lang;
    region = reg;
    return true;
}

Platform::Platform(PlatformSettings settings) : settings_(std::move(settings)) {
    std::string lang, region;
    if (!settings_.languageTag.empty() && parseLanguageTag(settings_.languageTag, lang, region)) {
        language_ = lang;
        locales_ = {region.empty() ? lang : lang + "-" + region};
    } else {
        locales_ = machineLocales();
        if (!locales_.empty() && parseLanguageTag(locales_.front(), lang, region)) language_ = lang;
    }
    // Reached with no language when neither source gave a readable tag. A machine list that was
    // found is kept even then; only an empty one is filled in.
    if (language_.empty()) {
        language_ = "en";
        if (locales_.empty()) locales_ = {"en-US"};
    }
    osName_ = settings_.osName.empty() ? std::string(SDL_GetPlatform()) : settings_.osName;
    dataDir_ = settings_.dataDir.empty() ? defaultDataDir(settings_.appName) : settings_.dataDir;
    appDir_ = settings_.appDir.empty() ? machineAppDir() : settings_.appDir;
}

Platform& Platform::current() {
    static Platform fallback;
    return currentPlatform ? *currentPlatform : fallback;
}

// Keeps a bare pointer: the caller owns the platform and must keep it alive while it is set. Null
// brings back the fallback.
void Platform::setCurrent(Platform* platform) { currentPlatform = platform; }

std::string Platform::privateStorageDir() const {
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    // A failure is only logged and the path is returned all the same, so callers still have to
    // handle a failing write.
    if (ec) Log::line("platform: cannot create the storage folder " + dataDir_ + ": " + ec.message());
    return dataDir_;
}

std::string Platform::assetsDir() const { return appDir_ + "/assets"; }

Platform::~Platform() {
    for (int pid : openers_) waitpid(pid, nullptr, WNOHANG);
}

void Platform::openUrl(const std::string& url) {
    // waitpid gives 0 for an opener still running, which stays listed; one that has ended is
    // reaped here and dropped, as is one that can't be waited for.
    std::erase_if(openers_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    openedUrls_.push_back(url);
    Log::line("platform: open URL " + url);
    if (!settings_.openUrlsExternally) return;
    if (!looksLikeUrl(url)) {
        Log::line("platform: not opening '" + url + "': not an http, https or mailto address");
        return;
    }
    // Started directly, with the URL as one argument: no shell ever reads it.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::line("platform: cannot start xdg-open");
        return;
    }
    // Some desktops keep xdg-open running as long as the browser: never wait for it here.
    openers_.push_back(pid);
}

void Platform::quit() {
    if (!quitRequested_) Log::line("platform: leaving the app");
    // Set before the handler runs, so the handler already sees quitRequested() as true. The
    // handler runs on each call, the log line only on the first.
    quitRequested_ = true;
    if (quitHandler_) quitHandler_();
}

}  // namespace engine
