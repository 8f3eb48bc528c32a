/*
 * Checks how text is broken into lines, shrunk, measured, marked up, shaped and drawn. The first
 * tests set the words of one label, 300 wide, and ask it for its lines at once, without running a
 * frame. The later ones compare captured pictures, or count the room in the glyph atlas, which is
 * shared by all labels and so has to be emptied or filled on purpose.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/CanvasTest.h"
#include "engine/render/Rendering.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"

namespace {

using Lines = std::vector<std::string>;

class TextTest : public CanvasTest {
public:
    TextTest() { Show(" [{name: Label, Area: {size: [300, 1000]}, Text: {size: 60, align: TopLeft}}]"); }

    // Sets the words and hands back the label, so that a check in the same expression already sees
    // the new text.
    Text& Label(std::string text) {
        The<Text>("Label").text = std::move(text);
        return The<Text>("Label");
    }
};

TEST_F(TextTest, EveryScriptBreaksWhereItsReadersExpect) {
    // Thai and Japanese put no spaces between words, so their breaks have to come from the words
    // themselves, and a line must not begin with the mark 。 either.
    const std::pair<std::string, Lines> cases[] = {
        {"Run, bean, run!\nGo", {"Run, bean,", "run!", "Go"}}, {"Беги, боб, беги", {"Беги, боб,", "беги"}},
        {"اركض يا فول اركض", {"اركض يا", "فول اركض"}},         {"ขอบคุณที่เล่นเกม", {"ขอบคุณที่", "เล่นเกม"}},
        {"달려라 콩돌이야", {"달려라", "콩돌이야"}},           {"走れ走れ豆。走れ", {"走れ走れ", "豆。走れ"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Label(text).Lines(), lines);
        // The right lines alone would not show that the font can draw them, nor that they fit.
        EXPECT_EQ(Label(text).MissingGlyphs(), "");
        EXPECT_FALSE(Label(text).Overflows());
    }
}

TEST_F(TextTest, AWrappedLabelEvensItsLinesRatherThanLeaveOneWordBehind) {
    // "Pick up" over "20 coins" is wanted, where filling the first line as far as it goes would
    // leave "coins" alone.
    const std::pair<std::string, Lines> cases[] = {
        {"Pick up 20 coins", {"Pick up", "20 coins"}},
        {"Win a race in a row", {"Win a race", "in a row"}},
        {"Clear three tracks", {"Clear", "three", "tracks"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Label(text).Lines(), lines) << text;
}

TEST_F(TextTest, ANumberKeepsToTheWordThatCountsIt) {
    // The number and its counter, such as 20 and 枚, move to the next line together. In the Arabic
    // case the digits are wrapped in the isolates U+2066 and U+2069, which must not open a break
    // between the number and its noun.
    const std::pair<std::string, Lines> cases[] = {
        {"コインを20枚ひろう", {"コインを", "20枚ひろう"}},
        {"タマゴを10個ひろう", {"タマゴを", "10個ひろう"}},
        {"捡起20个金币", {"捡起20个", "金币"}},
        {"اجمع \u206620\u2069 عملة", {"اجمع", "\u206620\u2069 عملة"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Label(text).Lines(), lines) << text;
}

TEST_F(TextTest, ShrinksBeforeItOverflowsAndOwnsUpToWhatItCannotShow) {
    EXPECT_EQ(Label("Einstellungen").Lines().size(), 1);
    EXPECT_FALSE(Label("Einstellungen").Overflows());
    // This word is too long even after shrinking, and the label has to say so.
    EXPECT_TRUE(Label("Geschwindigkeitsbegrenzungsschild").Overflows());
    EXPECT_EQ(Label("a\U00013000b").MissingGlyphs(), "\U00013000");
    // The byte FF is never valid in UTF-8 and becomes one replacement character. E8 B1 is the
    // start of a three-byte character cut short, and becomes one more, not two.
    EXPECT_EQ(Label("a\xFF\xE8\xB1").Lines(), Lines{"a\uFFFD\uFFFD"});
    // Empty text has no lines at all, rather than one empty line.
    EXPECT_EQ(Label("").Lines(), Lines{});
}

// Measured anew whenever it says something else or says it larger, back to its old size with its old words.
TEST_F(TextTest, AFittedLabelTakesTheSizeOfWhatItSaysNow) {
    // Text and size are set as plain fields, and the frame gives the fitted area its chance to
    // follow.
    const auto sizeOf = [&](SceneObject& label, const std::string& text, float size) {
        label.Get<Text>().text = text;
        label.Get<Text>().size = size;
        RunFrames(1);
        return label.Get<Area>().LocalRect().Size();
    };
    const std::string label = "{Area: {fit: Both}, Text: {wrap: false}}";
    SceneObject& kept = Place(label, root.Get());
    const std::pair<std::string, float> cases[] = {
        {"7", 60}, {"Bumble", 60}, {"7", 60}, {"7", 90}, {"Bumble", 90}, {"Bumble wins", 60}, {"7", 60},
    };
    for (const auto& [text, size] : cases) {
        SceneObject& fresh = Place(label, root.Get());
        // The fresh label has no past, so exact equality shows that the kept one holds on to
        // nothing from earlier words or sizes.
        EXPECT_EQ(sizeOf(kept, text, size), sizeOf(fresh, text, size)) << text << " at " << size;
        fresh.DestroyNow();
    }
}

TEST_F(TextTest, MarkupIsReadOnlyWhereItIsWanted) {
    const MarkedText marked =
        MarkedText::Rich("<color=sun>a<size=200%>b</size></color>c<d><plain><u></plain>e</plain>");
    // An unknown tag such as <d> stays as text. A plain stretch runs to the last closing tag, so
    // words that themselves contain </plain> can't end it early.
    EXPECT_EQ(marked.characters, U"abc<d><u></plain>e");
    EXPECT_EQ(marked.emphasis[1].color, Color::Parse("sun"));
    // There is one emphasis for each character, so index 1 is b, which has both the outer colour
    // and its own size.
    EXPECT_EQ(marked.emphasis[1].scale, 2);
    EXPECT_FALSE(marked.emphasis[2].color);
    EXPECT_FALSE(marked.emphasis.back().underline);
}

TEST_F(TextTest, ArabicRunsFromTheRightWithItsSignedNumbersIntact) {
    const ShapedText shaped(MarkedText::Rich("<size=50%>ربح</size> <u>+</u><color=sun>25</color>"),
                            Resources::Load<Font>("Fonts/Main"), true);
    std::string seen;
    for (const PlacedGlyph& glyph : shaped.Set({.size = {100, 1}}).glyphs) {
        const Emphasis& look = *glyph.emphasis;
        // Each glyph becomes one sign by its look: + for underlined, 9 for coloured, A for small.
        // Glyphs without an advance are skipped, as they take no place of their own in the line.
        if (glyph.advance > 0) seen += look.underline ? '+' : look.color ? '9' : look.scale < 1 ? 'A' : ' ';
    }
    // Read from the left, the number comes first with its sign before its digits, and the word
    // that was written first stands at the right end.
    EXPECT_EQ(seen, "+99 AAA");
}

TEST_F(TextTest, IsDrawnOutlinedMaskedAndInFewCalls) {
    // The fixture's own canvas must go, or its label would be in the picture and in the count of
    // draw calls.
    root->DestroyNow();
    std::string cards;
    for (int i = 0; i < 8; ++i)
        cards += "{Area: {size: [600, 200]}, Box: {color: 00FF00, radius: 40, lip: 10}, "
                 "Text: {text: I, size: 200, style: Fonts/Stroked}}, ";
    Show(" [{Box: {color: FF0000}}, {Area: {size: [400, 1920]}, Mask: {}, Column: {spacing: 40, align: Top}, children: "
         "[" +
         cards + "]}]");

    const Picture picture = Rendering::Capture();
    // The picture counts y from the top. The first card covers y from 0 to 200, so its letter is
    // at about 100.
    EXPECT_EQ(picture.At(540, 100), kWhite);
    EXPECT_EQ(picture.At(540, 25), Color::Parse("ink"));
    EXPECT_EQ(picture.At(360, 100), Color::Hex(0x00FF00));
    // The cards reach from x = 240 to 840 but the mask only from 340 to 740, so the red background
    // shows at 320.
    EXPECT_EQ(picture.At(320, 100), Color::Hex(0xFF0000));
    // Eight cards, each with a box and a text, must be drawn together rather than one by one.
    EXPECT_LE(Rendering::LastStatistics().drawCalls, 4);
}

// Half faded, an outlined word shows its letters, outline and shadow each over the background alone.
TEST_F(TextTest, AnOutlinedWordFadesAsOnePiece) {
    root->DestroyNow();
    Show(" [{Box: {color: FF0000}}, {Area: {size: [600, 400]}, Text: {text: I, size: 200, style: Fonts/Stroked, "
         "color: white/0.5}}]");
    const Picture picture = Rendering::Capture();
    // Each part is blended once, halfway from red to its colour. Were the outline also drawn under
    // the fill, the ink would darken the white there.
    const Color red = Color::Hex(0xFF0000), halfInk = Lerp(red, Color::Parse("ink").value(), 0.5f);
    const std::pair<glm::ivec2, Color> cases[] = {
        {{540, 960}, Lerp(red, kWhite, 0.5f)},  // The fill.
        {{508, 960}, halfInk},                  // The outline.
        {{540, 1053}, halfInk},                 // The shadow below it.
    };
    for (const auto& [at, wanted] : cases)
        EXPECT_LT(glm::distance(picture.At(at.x, at.y).ToVec4(), wanted.ToVec4()), 2.5f / 255) << at.x << ", " << at.y;
}

TEST_F(TextTest, AFullSheetOfGlyphsStartsAfreshWithoutABlankLetter) {
    Place("{Area: {size: [300, 300], at: [0, -600]}, Text: {text: Bumble, style: Fonts/Stroked}}", root.Get());
    RunFrames(1);
    // Larger, this label needs room that the sheet no longer has once it is filled, after the other has been found.
    Label("Bumble").size = 90;
    const Font::Face& ideographs = *Resources::Load<Font>("Fonts/Main")->FaceFor(U'豆');
    constexpr uint32_t kFirstIdeograph = 10000;
    // Asks for ever more large glyphs until the sheet has no room and Find fails.
    for (uint32_t glyph = kFirstIdeograph; GlyphAtlas::Shared().Find(ideographs, glyph, 320, 0, false); ++glyph) {
    }
    const Picture filled = Rendering::Capture();
    RunFrames(1);
    // The first picture is taken while the sheet is full and the second a frame later, so a letter
    // lost as the sheet is emptied would show as a difference.
    EXPECT_EQ(filled.pixels, Rendering::Capture().pixels);
}

// Shrinking away, a label is drawn from the glyphs that it had, rather than from new ones at every size it passes.
TEST_F(TextTest, ALabelThatShrinksAwayTakesNoMoreRoom) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const Font::Face& ideographs = *Resources::Load<Font>("Fonts/Main")->FaceFor(U'豆');
    // Measures by filling the sheet with glyphs, then empties it, so each call also discards what
    // the label has stored.
    const auto roomLeft = [&] {
        int count = 0;
        while (atlas.Find(ideographs, 10000 + count, 64, 0, false)) ++count;
        atlas.StartAfresh();
        return count;
    };
    SceneObject& label = Place(
        "{Area: {size: [1000, 400]}, Text: {text: Bumble, size: 150, wrap: false, style: Fonts/Stroked}}", root.Get());
    device.drawsFrames = true;
    atlas.StartAfresh();
    RunFrames(1);
    const int still = roomLeft();
    for (int frame = 0; frame <= 12; ++frame) {
        // Scales from 1 down to 0.6. The first pass, at full size, stores the glyphs again after
        // the measurement emptied the sheet.
        label.SetLocalScale(Vec3(1 - frame / 30.0f));
        RunFrames(1);
    }
    EXPECT_EQ(roomLeft(), still);
}

}  // namespace
