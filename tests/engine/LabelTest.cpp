// Breaking text into lines, and drawing it.

#include "engine/PackageFixture.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// Line breaking is checked on its own first, with a font that makes every character one unit wide,
// so a width in the table simply counts characters. The other tests go through the Labels fixture:
// they add a label to the running scene, call draw, and then read the stored shot with pixel,
// litPixels or litCount. A changed label therefore needs a new draw before its pixels mean
// anything.
struct Monospaced : Font {
    float advance(char32_t) override { return 1; }
};

TEST(TextLayout, BreaksLinesWhereAReaderExpects)
{
    // A width of 0 sets no limit. At width 4 the full-width comma may not open a line, so 气 moves
    // down with it. The malformed text is split into two literals because "\xffb" would be read as
    // a single hex escape, and its cut-off last sequence yields one U+FFFD, not one per byte.
    const struct {
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"one two three", 0, {U"one two three"}},
        {"one two three", 7, {U"one two", U"three"}},
        {"one   two", 4, {U"one", U"two"}},
        {"a\n\nb", 9, {U"a", U"", U"b"}},
        {"a sesquipedal", 5, {U"a", U"sesqu", U"ipeda", U"l"}},
        {"well-done -50%", 6, {U"well-", U"done", U"-50%"}},
        {"ab", 0.5f, {U"a", U"b"}},
        {"今天天气很好", 4, {U"今天天气", U"很好"}},
        {"今天天气，很好。", 4, {U"今天天", U"气，很", U"好。"}},
        {"これは「ジュース」", 4, {U"これは", U"「ジュー", U"ス」"}},
        {"获得1000金币", 4, {U"获得", U"1000", U"金币"}},
        {"a\xff"
         "b\xe4\xbb",
         0,
         {U"a\uFFFDb\uFFFD"}},
    };
    Monospaced font;
    TextLayout layout;
    for (const auto& [text, width, expected] : cases) {
        layout.setText(text, font);
        layout.breakLines(width);
        std::vector<std::u32string> lines;
        for (const auto& line : layout.lines()) {
            // Starts the line before reading its characters, so that the empty line in "a\n\nb" is
            // counted too.
            lines.emplace_back();
            for (const auto& character : layout.characters(line))
                lines.back() += character.code;
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

class Labels : public PackageFixture {
protected:
    Labels() { useRealFonts(); }
};

TEST_F(Labels, DrawsChineseAndJapaneseFromTheFallbackFont)
{
    // Returns the 100 by 100 pixels around the label's centre, after checking that nothing was lit
    // outside its box. The scene is emptied first, or the previous glyph would add to the ink.
    const auto picture = [&](const char* text, const char* font) {
        scene->removeAllChildren();
        const Label* label = add(Label::create(text, font, 60), {100, 100});
        draw();
        EXPECT_EQ(litCount(label->worldBox()), litCount()) << text;
        return litPixels({{50, 50}, {100, 100}});
    };
    const auto ink = [](const std::vector<bool>& lit) { return std::count(lit.begin(), lit.end(), true); };

    // One, two and three strokes; boxes for missing glyphs would all be alike.
    const auto one = ink(picture("一", ""));
    EXPECT_GT(one, 100);
    EXPECT_GT(ink(picture("二", "")), one * 3 / 2);
    EXPECT_GT(ink(picture("三", "")), one * 5 / 2 - 50);
    EXPECT_NE(picture("あ", ""), picture("ア", ""));
    EXPECT_GT(ink(picture("餐", "fonts/BRLNSDB.TTF")), 1000);
    EXPECT_THAT(assets().missing(), testing::IsEmpty());
}

TEST_F(Labels, WrapsAndShrinksIntoItsBox)
{
    auto* label = add(Label::create("Serve every guest before the kitchen closes", "", 40), {320, 500});
    const float lineHeight = label->height();
    label->setBox({200, 0});
    EXPECT_GE(label->lineCount(), 4);
    // The box height of 0 leaves the height open, so it grows by one line height per line.
    EXPECT_FLOAT_EQ(label->height(), lineHeight * static_cast<float>(label->lineCount()));

    label->shrinkToFit({0, 100});
    EXPECT_LE(label->height(), 100);
    EXPECT_GT(label->fittedScale(), 0.5f) << "it wraps anew instead of only scaling";
    draw();
    // The 200 by 100 box centred on (320, 500), with two pixels of margin on each side.
    EXPECT_EQ(litCount({{218, 448}, {204, 104}}), litCount());
}

TEST_F(Labels, KeepsDrawingRightWhenTheGlyphAtlasOverflows)
{
    add(Label::create("Zelvit", "", 40), {100, 50});
    draw();
    const auto before = litPixels({{0, 0}, {200, 100}});

    // Each size needs its own large glyph, and sixty of them crowd the atlas while staying clear
    // of the compared corner.
    for (int size = 300; size < 360; ++size)
        add(Label::create("国", "", static_cast<float>(size)), {320, 700});
    for (int frame = 0; frame < 2; ++frame) {
        draw();
        EXPECT_EQ(litPixels({{0, 0}, {200, 100}}), before);
    }
}

TEST_F(Labels, BitmapFontsPlaceAlignAndReportTheirGlyphs)
{
    writePng("digits.png", squares(10, {red, green}));
    write("digits.fnt", "common lineHeight=20 base=20\npage id=0 file=\"digits.png\"\nchars count=2\n"
                        "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10\n"
                        "char id=50 x=10 y=0 width=10 height=10 xoffset=2 yoffset=10 xadvance=14\n");
    auto* label = add(Label::withBitmapFont("digits.fnt", "12\n1x", Align::Right), {100, 100});
    label->setAnchor(Anchor::bottomLeft);
    draw();

    // The first line is 10 + 14 = 24 wide, and two lines of 20 make 40. The 2 starts at 100 + 10 +
    // 2 = 112, ten below the top of its line. The second line holds only a 1, pushed right to 114,
    // as x has no glyph and is reported instead. Three squares of 100 pixels give 300.
    EXPECT_EQ(label->size(), (Size{24, 40}));
    EXPECT_EQ(pixel(105, 135), red);
    EXPECT_EQ(pixel(120, 125), green);
    EXPECT_EQ(pixel(120, 115), red);
    EXPECT_EQ(litCount(), 300);
    EXPECT_THAT(assets().missing(), testing::ElementsAre("digits.fnt U+0078"));
}

} // namespace
} // namespace engine
