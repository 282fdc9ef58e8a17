// The social stand-in's share calls: one journal line each with the capture's size, the answer
// from services.json, and a capture that stays the caller's.
#include "SocialSharingService.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "ServiceContext.hpp"
#include "support/TempFolder.hpp"
#include "graphics/BitmapData.hpp"

using services::SocialSharingService;

namespace {

std::vector<nlohmann::json> journalOf(const testsupport::TempFolder& folder) {
    std::ifstream in(folder.file("services.log"));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(SocialSharingService, each_share_is_one_line_with_its_capture_and_the_settings_answer) {
    struct Case {
        const char* call;
        std::function<bool(const engine::BitmapData&)> share;
        nlohmann::json args;
    };
    const std::vector<Case> cases = {
        {"shareGridFacebook", [](const auto& c) { return SocialSharingService::shareGridFacebook(c); }, {}},
        {"askForHelpCharacterFacebook",
         [](const auto& c) { return SocialSharingService::askForHelpCharacterFacebook(c, true, "57"); },
         {{"solved", true}, {"characterNumber", "57"}}},
        {"shareGridTwitter", [](const auto& c) { return SocialSharingService::shareGridTwitter(c); }, {}},
        {"askForHelpCharacterTwitter",
         [](const auto& c) { return SocialSharingService::askForHelpCharacterTwitter(c, false); }, {{"solved", false}}},
        {"askForHelpCharacterInstagram",
         [](const auto& c) { return SocialSharingService::askForHelpCharacterInstagram(c); }, {}},
    };
    for (bool succeeds : {true, false}) {
        testsupport::TempFolder folder("social");
        if (!succeeds) std::ofstream(folder.file("services.json")) << R"({"shareSucceeds": false})";
        services::ServiceContext::setDataFolder(folder.path().string());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.call);
            auto capture = std::make_unique<engine::BitmapData>(72, 128, 0xFF00FF00u);
            EXPECT_EQ(c.share(*capture), succeeds);
            capture.reset();  // the caller's copy is the only one
            auto line = journalOf(folder).back();
            EXPECT_EQ(line["service"], "social");
            EXPECT_EQ(line["call"], c.call);
            EXPECT_EQ(line["args"]["capture"]["width"], 72);
            EXPECT_EQ(line["args"]["capture"]["height"], 128);
            for (const auto& [key, value] : c.args.items()) EXPECT_EQ(line["args"][key], value) << key;
        }
        services::ServiceContext::reset();
    }
}

}  // namespace
