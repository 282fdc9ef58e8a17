// Tests of the sound library's debug printer: the framed blocks, empty values and the filter.
#include <gtest/gtest.h>

#include "src/Tamsa/utils/Tracer.hpp"
#include "tests/support/LogCapture.hpp"

using tamsa::Tracer;

// Each block is checked twice: as the text the call returns, and again in the output that
// getOutputs() keeps across calls. That output is compared with what stood there before, so blocks
// from earlier tests do no harm.
TEST(Tracer, blocks_frame_their_value_and_are_kept_in_order) {
    testsupport::LogCapture quiet;
    // The filter is static and outlives a test: a target left set would drop the calls below that
    // lack its category.
    Tracer::categoryTarget.reset();
    const std::string before = Tracer::getOutputs();
    // A braced list is evaluated left to right, so the calls run in the order of the rows. 0 and
    // "" print as a null target in a block with no closing frame, while false prints as its text.
    const std::vector<std::pair<Tracer::Text, std::string>> cases = {
        {Tracer::show("SoundManager playing: win_sound"),
         "///////////////\nTRACER SHOW OUTPUT:\nSoundManager playing: win_sound\n///////////////"},
        {Tracer::show(false), "///////////////\nTRACER SHOW OUTPUT:\nfalse\n///////////////"},
        {Tracer::show(0), "///////////////\nTRACER SHOW OUTPUT:\n------------\nObject Target: null\n"},
        {Tracer::show(""), "///////////////\nTRACER SHOW OUTPUT:\n------------\nObject Target: null\n"},
        {Tracer::show(nullptr, std::string("cat"), std::string("n"), std::string("here")),
         "///////////////\nTRACER SHOW OUTPUT:\nCATEGORY: cat\nOUTPUT NAME: n\n------------\nObject Target: null\n"
         "------------\nat: here\n"},
        {Tracer::show("v", std::nullopt, std::nullopt, std::string("scope")),
         "///////////////\nTRACER SHOW OUTPUT:\nv\nat: scope\n///////////////"},
    };
    std::string joined;
    for (const auto& [block, expected] : cases) {
        ASSERT_TRUE(block.has_value());
        EXPECT_EQ(*block, expected);
        joined += expected;
    }
    EXPECT_EQ(Tracer::getOutputs(), before + joined);
}

TEST(Tracer, reveal_lists_run_time_then_declared_properties) {
    testsupport::LogCapture quiet;
    Tracer::Properties props;
    props.dynamic = {{"extra", "1"}};
    // A setter-only property shows no current value: its line stops after the name.
    props.declared = {{Tracer::Property::Kind::Field, "volume", "0.2"},
                      {Tracer::Property::Kind::GetterOnly, "position", "0"},
                      {Tracer::Property::Kind::SetterOnly, "pan", ""}};
    auto block = Tracer::reveal("channel", props);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(*block,
              "///////////////\nTRACER REVEAL OUTPUT:\n------------\nObject Target: channel\n------------\n"
              "Object Dynamic Property List: \n------------\nDynamic Property: \"extra\". Current value: 1\n"
              "------------\nObject Property List: \n------------\nPublic var: \"volume\". Current value: 0.2\n"
              "Getter only: \"position\". Current value: 0\nSetter only: \"pan\". \n///////////////\n");
}

// With a target set, a call without a category is dropped just like one with another category: it
// returns nothing and leaves the kept output as it was.
TEST(Tracer, a_category_target_filters_out_other_calls) {
    testsupport::LogCapture quiet;
    Tracer::categoryTarget = "sound";
    const std::string before = Tracer::getOutputs();
    EXPECT_FALSE(Tracer::show("no category").has_value());
    EXPECT_FALSE(Tracer::reveal("other", {}, std::string("tween")).has_value());
    EXPECT_EQ(Tracer::getOutputs(), before);
    EXPECT_TRUE(Tracer::show("kept", std::string("sound")).has_value());
    Tracer::categoryTarget.reset();
}
