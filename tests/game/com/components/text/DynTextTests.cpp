// The clip text holder: the clip taken once, text replaced and appended, HTML shown plain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/display/Shape.hpp"
#include "src/com/components/text/DynText.hpp"
#include "src/com/components/text/FontManager.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "tests/game/support/AssetsFixture.hpp"

using brellmoor::DynText;

namespace {
class DynTextTest : public testsupport::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // The bundle has to be written before it can be loaded. A failed load is a fatal assertion
        // in SetUp, so the test bodies do not run without their assets.
        writeBundle();
        ASSERT_TRUE(loadAssets());
    }
};
}  // namespace

TEST_F(DynTextTest, set_takes_the_clip_once_and_replaces_the_text) {
    DynText text(12);
    // The clip is taken by the first set, not by the constructor, so it is null until then.
    EXPECT_EQ(text.clip(), nullptr);
    text.set("12", 0xFF0000);
    auto* clip = text.clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->parent(), &text);
    EXPECT_EQ(text.getText(), "12");
    EXPECT_EQ(text.textStyle().colour, 0xFF0000u);
    EXPECT_FALSE(text.textStyle().wordWrap);
    ASSERT_NE(text.fieldBitmap(), nullptr);
    // Non-empty opaque bounds mean that glyphs were really drawn, not just that a bitmap exists.
    EXPECT_FALSE(text.fieldBitmap()->bitmapData()->opaqueBounds().isEmpty());

    text.set("345");
    EXPECT_EQ(text.clip(), clip);
    EXPECT_EQ(text.getText(), "345");
    // set without a colour keeps the earlier one.
    EXPECT_EQ(text.textStyle().colour, 0xFF0000u);
    text.appendText("6");
    EXPECT_EQ(text.getText(), "3456");
    EXPECT_EQ(text.size(), 12);
}

TEST_F(DynTextTest, html_text_shows_without_its_tags) {
    // The escaped "&lt;3" must come out as "<3" and not be dropped as the start of a tag, while
    // real tags vanish.
    EXPECT_EQ(DynText::plainTextOf("<b>x2</b> &amp; <font color='#ff0000'>more</font> &lt;3"), "x2 & more <3");
    DynText text;
    text.setHTML("<p>ok</p>");
    EXPECT_EQ(text.getText(), "ok");
}

TEST_F(DynTextTest, stacking_counts_a_text_holders_text_height_even_without_heights) {
    DynText title;
    title.set("Title");
    title.setY(10);
    engine::Shape below;
    ASSERT_NE(title.fieldBitmap(), nullptr);
    double textHeight = title.fieldBitmap()->height();
    ASSERT_GT(textHeight, 0);
    brellmoor::verticalAlignSpaceNumber({&title, &below}, 3.5, 2, 10, false);
    EXPECT_EQ(below.x(), 2);
    // The lower item starts below the drawn text plus the gap, with the fraction cut off: a text
    // height of 20 would give 10 + 20 + 3.5 = 33.5, so 33.
    EXPECT_EQ(below.y(), std::trunc(10 + textHeight + 3.5));
}
