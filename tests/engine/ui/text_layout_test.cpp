/*
 * Parses marked-up text, shapes it with the shared fonts and sets it into lines, checking the
 * result of each stage. Shape joins the first two stages, and Lines adds the third and returns
 * what stands on each line, so that breaks can be compared as strings. The font service is shared
 * state: the language set on it steers the glyphs of text shaped afterwards.
 */
#include "engine/ui/text/text_layout.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextLayoutTest : public EngineTest {
protected:
    static ShapedText Shape(std::string_view text) { return {ParseMarkup(text), Service<Fonts>()}; }

    /// The lines that the text falls into when they may be `ems` wide.
    static std::vector<std::u32string> Lines(std::string_view text, float ems) {
        const ShapedText shaped = Shape(text);
        // With size and minimum equal the text cannot shrink and has to wrap. An em is 10 units
        // here, so 5 ems make a box 50 wide.
        const TextLayout layout = shaped.Set({.box = {ems * 10, 1000}, .size = 10, .minSize = 10, .wrap = true});
        std::map<float, std::u32string> byDepth;
        // The pen's y falls from line to line, so negating it puts the top line first in the map.
        for (const PlacedGlyph& glyph : layout.glyphs)
            byDepth[-glyph.pen.y] += shaped.Text().characters[glyph.character];
        std::vector<std::u32string> lines;
        for (const auto& [depth, line] : byDepth) lines.push_back(line);
        return lines;
    }
};

TEST_F(TextLayoutTest, TagsStyleTheirSpanAndAnythingElseIsText) {
    const StyledText text =
        ParseMarkup("a<color=red>b<link=\"terms\">c</link></color><sprite index=0><sprite name=star>");
    // Each sprite takes one U+FFFC, so styles[2] belongs to c, inside both tags, and styles[3] to
    // the first sprite, after both have closed.
    EXPECT_EQ(text.characters, U"abc\uFFFC\uFFFC");
    EXPECT_FALSE(text.styles[0].color);
    EXPECT_EQ(text.styles[2].color, Color::Parse("red"));
    EXPECT_FALSE(text.styles[3].color);
    EXPECT_EQ(text.styles[1].link, -1);
    EXPECT_EQ(text.links.at(text.styles[2].link), "terms");
    EXPECT_THAT(text.sprites, ElementsAre("0", "star"));

    // A tag with an unknown colour stays as text, while a closing tag with nothing to close
    // vanishes.
    EXPECT_EQ(ParseMarkup("1<2 <color=nope> <3<br></color><").characters, U"1<2 <color=nope> <3\n<");
    EXPECT_EQ(ParseMarkup("<br>", false).characters, U"<br>");
    // E2 82 is one character cut short and gives a single replacement, without swallowing the z;
    // FF and F0 give one each.
    EXPECT_EQ(ParseMarkup("\xE2\x82z\xFF\xF0").characters, U"\uFFFDz\uFFFD\uFFFD");
}

TEST_F(TextLayoutTest, LinesBreakWhereEachScriptAllows) {
    EXPECT_THAT(Lines("Pack the truck", 5), ElementsAre(U"Pack the ", U"truck"));
    EXPECT_THAT(Lines("one\ntwo", 50), ElementsAre(U"one", U"two"));
    EXPECT_THAT(Lines("Get 50 <sprite index=0>", 4), ElementsAre(U"Get ", U"50 \uFFFC"));
    EXPECT_THAT(Lines("把家具装上卡车", 4), ElementsAre(U"把家具装", U"上卡车"));
    EXPECT_THAT(Lines("把家具装。上车", 4), ElementsAre(U"把家具", U"装。上车")) << "a full stop never begins a line";
    // Even a box without width takes one character a line.
    EXPECT_THAT(Lines("ab", 0), ElementsAre(U"a", U"b"));
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndKeepsWordsWhole) {
    const ShapedText text = Shape("Umzugswagen voll");
    TextFrame frame{.box = {300, 400}, .size = 80, .minSize = 10, .wrap = true};
    const TextLayout layout = text.Set(frame);
    EXPECT_FALSE(layout.overflows);
    // Two lines mean that the long word stayed whole, and a width just under 300 that the size
    // fell no further than it had to.
    EXPECT_EQ(layout.lines, 2);
    EXPECT_LE(layout.extent.x, 300.1F);
    EXPECT_GT(layout.extent.x, 290);

    frame.minSize = 70;
    frame.wrap = false;
    // On one line the text is too wide even at 70, so the size stops at its minimum and the
    // overflow is reported.
    EXPECT_EQ(text.Set(frame).size, 70);
    EXPECT_TRUE(text.Set(frame).overflows);
}

TEST_F(TextLayoutTest, EveryScriptHasItsGlyphs) {
    for (const char* language : {"EN", "RU", "ZHSI", "ZHTR", "JA"}) {
        Service<Fonts>().SetLanguage(language);
        EXPECT_EQ(Shape("Größe ¿œã? Уровень ё 关卡 關卡 レベル込\n<sprite index=0>").Missing(), U"") << language;
    }
    EXPECT_EQ(Shape("aשb").Missing(), U"ש");
}

TEST_F(TextLayoutTest, TheLanguagePicksTheRegionalFormOfACharacter) {
    const auto glyphIn = [](const char* language) {
        Service<Fonts>().SetLanguage(language);
        // The code point is the same in each language, so only the glyph index can show that
        // another form was picked.
        return Shape("骨").Set({.size = 10}).glyphs.at(0).index;
    };
    EXPECT_NE(glyphIn("JA"), glyphIn("ZHSI"));
    EXPECT_NE(glyphIn("ZHTR"), glyphIn("ZHSI"));
}

TEST(FontsTest, AMissingFontNamesItsPackage) {
    // Fontconfig reads both variables from the environment of the whole process, so they are unset
    // again for the tests that follow.
    setenv("FONTCONFIG_FILE", "/dev/null", 1);
    setenv("FONTCONFIG_SYSROOT", "/dev", 1);
    EXPECT_THAT([] { Fonts(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("fonts-mplus")));
    unsetenv("FONTCONFIG_FILE");
    unsetenv("FONTCONFIG_SYSROOT");
}

}  // namespace
}  // namespace engine
