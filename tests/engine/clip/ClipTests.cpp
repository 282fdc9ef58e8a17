// Timeline clips made from a clip library: frames, labels, goto, play and stop, bad files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clip/Clip.hpp"
#include "engine/clip/ClipLibrary.hpp"
#include "engine/clip/SpriteSheet.hpp"
#include "engine/core/AssetError.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/time/Ticker.hpp"
#include "tests/support/LogWatch.hpp"

using engine::Clip;
using engine::ClipLibrary;
using engine::SpriteSheet;
using nlohmann::json;

namespace {

// Drives timeline clips through their frames and checks where they stand, what they show and which
// library files are refused. The fixture makes its own ticker current, cuts a small picture into
// named sheet frames and loads three clips that draw on them. A test makes a clip by name, sends
// it somewhere on its timeline, steps the ticker one frame at a time and reads the clip's state.
// The sheet has to be filled before the library loads, because loading looks up the frame names in
// it.
class ClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Ticker::setCurrent(&ticker);
        auto picture = std::make_shared<engine::BitmapData>(30, 10, 0xFF112233);
        // A_03 stands here twice on purpose, first 10 wide and then 5 wide, so that a test can
        // tell which entry is used.
        sheet = SpriteSheet(picture, json::parse(R"({"frames": [
            {"filename": "A_01", "frame": {"x": 0, "y": 0, "w": 10, "h": 10}},
            {"filename": "A_02", "frame": {"x": 10, "y": 0, "w": 10, "h": 10}},
            {"filename": "A_03", "frame": {"x": 20, "y": 0, "w": 10, "h": 10}},
            {"filename": "A_03", "frame": {"x": 20, "y": 0, "w": 5, "h": 5}}]})"),
                            "sheet.json");
        // Loops has three written frames but four on its timeline: 1 is "charging", 2 jumps back
        // to it, and 3 and 4 are both "charged". Once ends on a stop frame. Shakey rests on its
        // first frame until it is sent to "shake".
        library.load(json::parse(R"({"clips": {
            "Loops": {"frames": [{"label": "charging", "images": [{"frame": "A_01", "x": -5, "y": -5}]},
                                 {"images": [{"frame": "A_02"}], "goto": "charging"},
                                 {"label": "charged", "images": [{"frame": "A_03"}], "repeat": 2, "goto": "charged"}]},
            "Once": {"frames": [{"images": [{"frame": "A_01"}]}, {"images": [{"frame": "A_02"}]},
                                {"images": [{"frame": "A_03"}], "stop": true}]},
            "Shakey": {"children": [{"name": "mc"}],
                       "frames": [{"label": "stop", "stop": true},
                                  {"label": "shake", "place": {"mc": {"x": -2}}},
                                  {"place": {"mc": {"x": 2}}},
                                  {"place": {"mc": {"x": 0}}, "goto": "stop"}]}}})"),
                     "animations.json", &sheet);
    }
    // The ticker is a member of the fixture and is about to be destroyed, so the current pointer
    // must not go on pointing to it.
    void TearDown() override { engine::Ticker::setCurrent(nullptr); }
    // Hands the ticker the time reached so far, not the length of a step: the third call passes 3
    // / 60.0 = 0.05.
    void frame() { ticker.update(++frames / 60.0); }
    // The library hands out a base pointer, so ownership is released and taken up again as a Clip
    // to reach the timeline methods. A null from the library stays null through the cast.
    std::unique_ptr<Clip> make(const std::string& name) {
        auto object = library.create(name);
        return std::unique_ptr<Clip>(dynamic_cast<Clip*>(object.release()));
    }
    engine::Ticker ticker;
    // Starts at 0 for each test, since GoogleTest builds a new fixture every time.
    int frames = 0;
    SpriteSheet sheet;
    ClipLibrary library;
};

}  // namespace

TEST_F(ClipTest, later_sheet_entries_of_a_name_win) {
    EXPECT_EQ(sheet.frame("A_03")->width, 5);
    EXPECT_FALSE(sheet.makeBitmap("nothing"));
}

TEST_F(ClipTest, a_labelled_segment_loops_on_itself) {
    auto clip = make("Loops");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 4);  // the held frame counts twice
    // Lands on frame 3, the first of the two charged frames. The jump on frame 4 leads back to 3,
    // so the steps read 4, 3, 4, 3, 4.
    clip->gotoAndPlay("charged");
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        frame();
        seen.push_back(clip->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 4, 3, 4}));
    // From frame 1 the first step gives 2, and the jump there brings the second step back to 1.
    clip->gotoAndPlay("charging");
    frame();
    frame();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->currentLabel(), "charging");
}

TEST_F(ClipTest, a_play_once_clip_rests_on_its_stop_frame) {
    auto clip = make("Once");
    // Two steps reach frame 3, where the clip stops; the other eight must change nothing.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndPlay(1);
    frame();
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(ClipTest, named_children_persist_and_move_with_the_timeline) {
    auto clip = make("Shakey");
    auto* mc = dynamic_cast<engine::DisplayObjectContainer*>(clip->getChildByName("mc"));
    ASSERT_NE(mc, nullptr);
    mc->addChild(std::make_unique<engine::Bitmap>());
    EXPECT_FALSE(clip->isPlaying());
    // The jump places the child at once, before any tick: x is already -2. The next steps give 2
    // on frame 3, 0 on frame 4, and then the jump to the stop frame. That frame places nothing, so
    // x stays 0.
    clip->gotoAndPlay("shake");
    EXPECT_EQ(mc->x(), -2);
    frame();
    EXPECT_EQ(mc->x(), 2);
    frame();
    frame();
    EXPECT_EQ(clip->currentLabel(), "stop");
    EXPECT_FALSE(clip->isPlaying());
    // The child is the same object after the whole run and still holds the bitmap added to it;
    // changing frames must not rebuild named children.
    EXPECT_EQ(clip->getChildByName("mc"), mc);
    EXPECT_EQ(mc->numChildren(), 1);
    EXPECT_EQ(mc->x(), 0);
}

TEST_F(ClipTest, images_stand_at_their_registration_offsets) {
    auto clip = make("Loops");
    auto bounds = clip->getBounds(clip.get());
    EXPECT_EQ(bounds.x, -5);
    EXPECT_EQ(bounds.y, -5);
}

// Each text is valid JSON, so the refusal has to come from load(). Among the numbers, 4294967297
// is 2^32 + 1 and would pass as frame 1 if cut to 32 bits, 0 fails because frames count from 1,
// and two repeats of 30000 are refused for their total of 60000.
TEST_F(ClipTest, bad_library_files_name_the_file_and_the_fault) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (Case c : {Case{R"({"clips": {"X": {"frames": [{"images": [{"frame": "nope"}]}]}}})", "nope"},
                   Case{R"({"clips": {"X": {"frames": [{"goto": "nowhere"}]}}})", "nowhere"},
                   Case{R"({"clips": {"X": {"frames": []}}})", "frames"}, Case{R"({"nothing": 1})", "clips"},
                   Case{R"({"clips": {"X": {"frames": [{"label": 7}]}}})", "wrong type"},
                   Case{R"({"clips": {"X": {"frames": [{"stop": "yes"}]}}})", "wrong type"},
                   Case{R"({"clips": {"X": {"children": [{"name": "mc", "kind": 3}], "frames": [{}]}}})", "wrong type"},
                   Case{R"({"clips": {"X": {"frames": [{"images": {"frame": "A_01"}}]}}})", "images"},
                   Case{R"({"clips": {"X": {"frames": [{"place": [1, 2]}]}}})", "place"},
                   Case{R"({"clips": {"X": {"frames": [{"repeat": 1000000000000}]}}})", "repeat"},
                   Case{R"({"clips": {"X": {"frames": [{"repeat": 2.5}]}}})", "repeat"},
                   Case{R"({"clips": {"X": {"frames": [{"repeat": 30000}, {"repeat": 30000}]}}})", "frames"},
                   Case{R"({"clips": {"X": {"frames": [{"goto": 0}]}}})", "frame it does not have"},
                   Case{R"({"clips": {"X": {"frames": [{"goto": 4294967297}]}}})", "frame it does not have"}}) {
        // A new library for each case, so that nothing loaded earlier can affect the result.
        ClipLibrary lib;
        try {
            lib.load(json::parse(c.text), "bad.json", &sheet);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::AssetError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
}

// The picture is 30 wide, so x 25 with width 10 ends at 35, outside it. The large values guard the
// arithmetic: 2147483647 added to itself does not fit in 32 bits, and 4294967306 is 2^32 + 10,
// which would look like a fitting 10 if cut short.
TEST_F(ClipTest, sheet_frames_outside_the_picture_name_the_file_and_the_frame) {
    auto picture = std::make_shared<engine::BitmapData>(30, 10);
    for (const char* frame :
         {R"({"x": 25, "y": 0, "w": 10, "h": 10})", R"({"x": -1, "y": 0, "w": 5, "h": 5})",
          R"({"x": 2147483647, "y": 0, "w": 2147483647, "h": 1})", R"({"x": 0, "y": 0, "w": 4294967306, "h": 1})"}) {
        const std::string text = std::string(R"({"frames": [{"filename": "F", "frame": )") + frame + "}]}";
        try {
            SpriteSheet bad(picture, json::parse(text), "sheet.json");
            ADD_FAILURE() << "accepted " << frame;
        } catch (const engine::AssetError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("sheet.json"), std::string::npos) << what;
            // Looks for the name with its quotes, so that a plain F elsewhere in the message does
            // not count.
            EXPECT_NE(what.find("\"F\""), std::string::npos) << what;
        }
    }
}

TEST_F(ClipTest, unknown_classes_give_nothing_and_builtins_come_first) {
    testsupport::expectLogLine("[CLIP] no clip class \"Missing\"");
    EXPECT_EQ(library.create("Missing"), nullptr);
    // The loaded file also has a clip named Once; getting a Bitmap back shows that the builtin was
    // chosen over it.
    library.registerBuiltin("Once", [] { return std::make_unique<engine::Bitmap>(); });
    EXPECT_NE(dynamic_cast<engine::Bitmap*>(library.create("Once").get()), nullptr);
}

TEST_F(ClipTest, goto_stop_and_play_by_number_and_label) {
    struct Case {
        const char* what;
        std::function<void(Clip&)> act;
        int framesAfter;
        int expectedFrame;
        bool expectedPlaying;
    };
    // All cases act on a new Loops clip, which starts playing at frame 1. Playing on from 2 gives
    // 1, because frame 2 jumps back to "charging". The cases with no steps afterwards check that
    // the call itself takes effect at once.
    const std::vector<Case> cases = {
        {"gotoAndStop by number holds that frame", [](Clip& c) { c.gotoAndStop(2); }, 3, 2, false},
        {"gotoAndStop by label holds the labelled frame", [](Clip& c) { c.gotoAndStop("charged"); }, 3, 3, false},
        {"gotoAndPlay by number moves on from it", [](Clip& c) { c.gotoAndPlay(2); }, 1, 1, true},
        {"stop holds the current frame", [](Clip& c) { c.stop(); }, 3, 1, false},
        {"play after stop moves on",
         [](Clip& c) {
             c.stop();
             c.play();
         },
         1, 2, true},
        {"an unknown label changes nothing", [](Clip& c) { c.gotoAndStop("nowhere"); }, 0, 1, true},
        {"a frame number past the end holds the last frame", [](Clip& c) { c.gotoAndStop(99); }, 0, 4, false},
        {"frame numbers below 1 are held at 1", [](Clip& c) { c.gotoAndStop(-3); }, 0, 1, false},
    };
    testsupport::expectLogLine("[CLIP] Loops has no label \"nowhere\"");
    for (const Case& c : cases) {
        auto clip = make("Loops");
        c.act(*clip);
        for (int i = 0; i < c.framesAfter; ++i) frame();
        EXPECT_EQ(clip->currentFrame(), c.expectedFrame) << c.what;
        EXPECT_EQ(clip->isPlaying(), c.expectedPlaying) << c.what;
    }
}

// Only the width tells the frames apart: 10, 10 and then 5.
TEST_F(ClipTest, a_frame_shows_the_images_it_names) {
    auto clip = make("Once");
    for (int frameNumber : {1, 2, 3}) {
        clip->gotoAndStop(frameNumber);
        auto bounds = clip->getBounds(clip.get());
        EXPECT_EQ(bounds.width, frameNumber == 3 ? 5 : 10) << frameNumber;  // A_03's later entry is 5 wide
    }
}
