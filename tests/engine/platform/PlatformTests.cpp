// Platform values: overrides, defaults, URLs and leaving.
#include "engine/platform/Platform.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/TempFolder.hpp"

namespace engine {
namespace {

// Builds Platform objects from explicit settings, from the environment and from nothing at all,
// and checks the values they report, then language tags, opened URLs and quitting. Each test
// builds its own objects, so settings do not carry over from one to the next. Two tests touch
// state shared by the whole process, the XDG_DATA_HOME variable and the current Platform, and set
// it back before they end.
TEST(Platform, overrides_win) {
    PlatformSettings s;
    s.stageWidth = 360;
    s.stageHeight = 640;
    s.languageTag = "es-ES";
    s.osName = "iPhone OS";
    s.appDir = "/opt/brellmoor";
    testsupport::TempFolder dir("platform");
    s.dataDir = (dir.path() / "data").string();
    Platform p(s);
    EXPECT_EQ(p.stageWidth(), 360);
    EXPECT_EQ(p.language(), "es");
    EXPECT_EQ(p.preferredLocales(), (std::vector<std::string>{"es-ES"}));
    EXPECT_EQ(p.osName(), "iPhone OS");
    EXPECT_EQ(p.appDir(), "/opt/brellmoor");
    EXPECT_EQ(p.assetsDir(), "/opt/brellmoor/assets");
    EXPECT_EQ(p.privateStorageDir(), s.dataDir);
    // Nothing in the test makes the data folder, so the Platform must have created it by now.
    EXPECT_TRUE(std::filesystem::is_directory(s.dataDir));
}

TEST(Platform, storage_folder_follows_xdg_data_home) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may overwrite what getenv pointed to. After that, old
    // serves only as a null check.
    std::string saved = old ? old : "";
    testsupport::TempFolder xdg("xdg");
    setenv("XDG_DATA_HOME", xdg.path().c_str(), 1);
    PlatformSettings named;
    named.appName = "Brellmoor";
    EXPECT_EQ(Platform(named).privateStorageDir(), (xdg.path() / "brellmoor").string());
    named.appName = "Other Game";
    // The folder name is the app name in lower case, with a hyphen for the space.
    EXPECT_EQ(Platform(named).privateStorageDir(), (xdg.path() / "other-game").string());
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home) {
        PlatformSettings s;
        s.appName = "Brellmoor";
        s.dataDir = "";
        EXPECT_EQ(Platform(s).privateStorageDir(), std::string(home) + "/.local/share/brellmoor");
    }
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(Platform, defaults_are_always_usable) {
    Platform p;
    EXPECT_FALSE(p.language().empty());
    EXPECT_FALSE(p.preferredLocales().empty());
    EXPECT_FALSE(p.osName().empty());
    EXPECT_FALSE(p.appDir().empty());
}

// The language comes out in lower case, and an encoding suffix is dropped. After a refusal the
// outputs are not checked.
TEST(Platform, language_tags) {
    struct Case {
        const char* tag;
        bool ok;
        const char* language;
        const char* region;
    };
    for (const Case& c :
         {Case{"en-US", true, "en", "US"}, Case{"es_ES.UTF-8", true, "es", "ES"}, Case{"PT", true, "pt", ""},
          Case{"x", false, "", ""}, Case{"en-", false, "", ""}, Case{"en US", false, "", ""}}) {
        std::string l, r;
        EXPECT_EQ(Platform::parseLanguageTag(c.tag, l, r), c.ok) << c.tag;
        if (c.ok) {
            EXPECT_EQ(l, c.language) << c.tag;
            EXPECT_EQ(r, c.region) << c.tag;
        }
    }
}

TEST(Platform, urls_are_recorded_and_quit_calls_the_handler) {
    Platform p;
    p.openUrl("https://example.org/a b");
    EXPECT_EQ(p.openedUrls(), (std::vector<std::string>{"https://example.org/a b"}));
    int asked = 0;
    p.setQuitHandler([&] { ++asked; });
    EXPECT_FALSE(p.quitRequested());
    p.quit();
    EXPECT_TRUE(p.quitRequested());
    EXPECT_EQ(asked, 1);
}

TEST(Platform, current_falls_back_and_can_be_set) {
    PlatformSettings s;
    s.stageWidth = 99;
    Platform mine(s);
    Platform::setCurrent(&mine);
    EXPECT_EQ(Platform::current().stageWidth(), 99);
    // Cleared while mine still exists, as it is a local of this test. Later callers get the
    // fallback again, whose stage is 720 wide.
    Platform::setCurrent(nullptr);
    EXPECT_EQ(Platform::current().stageWidth(), 720);
}

}  // namespace
}  // namespace engine
