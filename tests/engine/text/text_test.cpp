/*
 * Checks text from its bytes to its pixels: UTF-8 decoding and capitals, measuring and fitting in
 * labels, fonts that borrow characters, markup, and a full picture drawn by a stage. Expected
 * sizes are mostly built from other measured labels, so they do not depend on the exact metrics of
 * the font. Labels can be measured without a Stage, and the tests that draw create one first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/runtime/stage.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/font.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"
#include "support/captured_log.h"
#include "support/screenshot.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using ferrowick::test::CapturedLog;
using testing::ElementsAre;
using testing::HasSubstr;

const TextStyle kPlain{"fonts/main.ttf", 30};

// Measures without a box, so that tests can make boxes that fit a given text exactly.
float widthOf(std::string_view text) { return Label(text, kPlain).contentSize().width; }

TEST(EngineUtf8, SurvivesARoundTripAndReplacesWhatIsBroken) {
    EXPECT_EQ(decodeUtf8("aéế𝄞"), U"aéế𝄞");
    EXPECT_EQ(encodeUtf8(U"aéế𝄞"), "aéế𝄞");
    // A sequence cut short gives one replacement character for each of its bytes, here two.
    EXPECT_EQ(decodeUtf8("\xE1\xBA"), U"\uFFFD\uFFFD");
    // The lead byte is replaced but the "z" after it is kept, as it is no continuation byte. C0 80
    // is an overlong form, so both of its bytes are replaced.
    EXPECT_EQ(decodeUtf8("\xC3z\xC0\x80"), U"\uFFFDz\uFFFD\uFFFD");
}

TEST(EngineUtf8, WritesCapitalsInEveryAlphabetOfTheGame) {
    // Two traps: "ß" grows into two letters, and "÷" must stay, although it lies among small
    // letters whose capitals are 0x20 lower.
    EXPECT_EQ(toCapitals("thưởng đũa, ação, ñ, œuvre, größe, żółć źdźbło ńęą, ёж 5÷x"),
              "THƯỞNG ĐŨA, AÇÃO, Ñ, ŒUVRE, GRÖSSE, ŻÓŁĆ ŹDŹBŁO ŃĘĄ, ЁЖ 5÷X");
}

TEST(EngineLabel, MeasuresAtOnceWithoutAStage) {
    Label label("cat", kPlain);
    const Size oneLine = label.contentSize();
    EXPECT_GT(oneLine.width, 0);

    // The empty line in the middle counts as a full line, which makes three.
    label.setText("catcat\n\ncat");
    EXPECT_FLOAT_EQ(label.contentSize().width, 2 * oneLine.width);
    EXPECT_FLOAT_EQ(label.contentSize().height, 3 * oneLine.height);
    label.setLineSpacing(-5);
    // Spacing goes between lines and not after the last: three lines have two gaps, so 2 * -5 =
    // -10.
    EXPECT_FLOAT_EQ(label.contentSize().height, 3 * oneLine.height - 10);
}

TEST(EngineLabel, WrapsBetweenWordsAndShrinksOnlyWhenItMust) {
    const float twoWords = widthOf("cat cat");
    // A height of 0 sets no limit, so the five words wrap as 2 + 2 + 1 and keep their size.
    Label label("cat cat cat cat cat", kPlain, {.size = {twoWords, 0}, .wraps = true});
    EXPECT_EQ(label.lineCount(), 3);
    EXPECT_EQ(label.fittedFontSize(), 30);

    label.setBoxSize({twoWords, 40});
    EXPECT_LT(label.fittedFontSize(), 30);
    EXPECT_LE(label.textSize().height, 40);
    // With a box, contentSize is the box itself, while textSize is what the shrunken text takes
    // up.
    EXPECT_EQ(label.contentSize(), (Size{twoWords, 40}));

    // Fitting starts again from the size in the style, so a label that once shrank grows back for
    // a shorter text.
    label.setText("cat");
    EXPECT_EQ(label.fittedFontSize(), 30);
}

TEST(EngineLabel, AWordWiderThanItsBoxShrinksOrIsSplit) {
    // The box is half as wide as the word, and no overflow is named, so the default applies: one
    // line at about 30 / 2 = 15.
    const TextBox box{.size = {widthOf("catcat"), 0}, .wraps = true};
    Label label("catcatcatcat", kPlain, box);
    EXPECT_EQ(label.lineCount(), 1);
    EXPECT_NEAR(label.fittedFontSize(), 15, 0.5);

    // Clip keeps the size at 30 and breaks the word instead, into two halves that each fill the
    // box.
    label.setBox({.size = box.size, .wraps = true, .overflow = Overflow::Clip});
    EXPECT_EQ(label.lineCount(), 2);
    EXPECT_EQ(label.fittedFontSize(), 30);
}

TEST(EngineLabel, NoFontNoSizeOrADamagedFontIsHarmless) {
    // Made before the labels so that it hears their warnings.
    const CapturedLog log;
    const ferrowick::test::TemporaryFolder folder;
    const std::string damaged = folder.write("damaged.ttf", "not a font");
    Stage stage;
    const auto scene = makeRef<Scene>();
    for (const TextStyle& style : {TextStyle{"", 30}, TextStyle{kPlain.font, 0}, TextStyle{damaged, 30}})
        EXPECT_EQ(scene->add<Label>("cat", style)->contentSize(), Size{});
    EXPECT_EQ(scene->add<BitmapLabel>("12", "fonts/none.fnt")->contentSize(), Size{});
    stage.replaceScene(scene);
    stage.step();
    stage.render();
    // Exactly two warnings in this order: the first two styles stay silent, and neither step nor
    // render adds or repeats one.
    EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("damaged.ttf"), HasSubstr("none.fnt")));
}

TEST(EngineFont, TakesTheCharactersOfABorrowedRangeFromItsLenderAndKeepsTheRest) {
    const FontPtr own = loadFont(kPlain.font);
    const FontPtr lender = loadFont("fonts/cyrillic.otf");
    ASSERT_TRUE(own && lender);
    // If both fonts gave this letter the same width, the checks below could not tell whose was
    // used.
    ASSERT_NE(own->advance(U'т'), lender->advance(U'т'));
    // A separate object, so that own stays without borrowed characters and can serve as the
    // measure.
    Font font(files::readAsset(kPlain.font));
    font.borrow(U'\u0400', U'\u04FF', lender);

    EXPECT_EQ(font.advance(U'т'), lender->advance(U'т'));
    EXPECT_EQ(font.advance(U'Ё'), lender->advance(U'Ё'));
    EXPECT_EQ(font.advance(U't'), own->advance(U't'));
    EXPECT_EQ(font.advance(U'ệ'), own->advance(U'ệ'));
    // Borrowing changes characters, not the vertical measure, which stays that of the borrowing
    // font.
    EXPECT_EQ(font.ascent(), own->ascent());
    EXPECT_TRUE(font.hasCharacter(U'л'));
}

// Tags that are not understood come out letter for letter: an unknown name, a closing tag with no
// opening one, a value without quotes, a tag cut off by the end. An opening tag that is never
// closed still counts and is not shown.
TEST(EngineRichText, ReadsMarkupAndPrintsWhatIsNone) {
    const std::pair<std::string_view, std::u32string_view> cases[]{
        {"a<br/>b &lt;3 &amp; 100%", U"a\nb <3 & 100%"},
        {"1 < 2 & <b>x</b>", U"1 < 2 & <b>x</b>"},
        {"x</font><font color=red>y", U"x</font><font color=red>y"},
        {"<font color='#FF0000'>never closed <font color='", U"never closed <font color='"},
    };
    for (const auto& [markup, expected] : cases) {
        // Markup may split the text into several spans, so they are joined before comparing.
        std::u32string shown;
        for (const TextSpan& span : parseMarkup(markup, kPlain))
            shown += span.text;
        EXPECT_EQ(shown, expected) << markup;
    }
}

TEST(EngineRichText, TagsNest) {
    const auto spans =
        parseMarkup("<font color = '#3FDE93' ><outline color=\"#543A3A\" size = '2'>1</outline>2</font>3", kPlain);
    ASSERT_EQ(spans.size(), 3u);
    // The inner tag adds its outline and keeps the outer colour. Once it closes, "2" has the
    // colour alone, and "3" is back to the base style. Spaces around "=" and either kind of quote
    // are accepted.
    EXPECT_EQ(spans[0].style, (TextStyle{kPlain.font, 30, Color::hex(0x3FDE93), {2, Color::hex(0x543A3A)}}));
    EXPECT_EQ(spans[1].style, (TextStyle{kPlain.font, 30, Color::hex(0x3FDE93)}));
    EXPECT_EQ(spans[2].style, kPlain);
}

TEST(EngineLabel, DrawsAllEightLanguagesInOneCall) {
    const char* const samples[]{
        "The robot holds the line: 1,250 coins!", "Người máy giữ vững tuyến phòng thủ ở đây",
        "O robô mantém a posição, não é? Ação!",  "¡El robot resiste! ¿Cuánto daño hará?",
        "Робот держит оборону, ещё чуть-чуть",    "Le robot tient bon, ça va être l’œuvre",
        "Der Roboter hält größte Übermacht auf",  "Żółty robot broni się, dość łuków, pięść",
    };
    Stage stage({.mode = DisplayMode::Offscreen});
    const auto scene = makeRef<Scene>();
    scene->add<ColorLayer>(Color::hex(0x6F7C8C));
    const TextStyle outlined{kPlain.font, 26, kWhite, {2.5f, kBlack}, {{0, -2}, kBlack}};
    const FontPtr font = loadFont(kPlain.font);
    float y = 700;
    for (const char* sample : samples) {
        // The capitals are checked along with the sample, as toCapitals brings in characters the
        // sample itself may not have.
        for (const char32_t character : decodeUtf8(sample + toCapitals(sample)))
            EXPECT_TRUE(font->hasCharacter(character)) << encodeUtf8({&character, 1});
        scene->add<Label>(sample, kPlain)->setPosition(350, y);
        // The box makes long capitals shrink to fit 600 by 40.
        scene->add<Label>(toCapitals(sample), outlined, TextBox{.size = {600, 40}})->setPosition(1010, y);
        // Eight rows from 700 down in steps of 56 end at 308, above the rich text and the digits
        // at 140.
        y -= 56;
    }
    // Mixes colour, a picture, an outline, a line break and a bare "<", so that switching between
    // them would show up as extra draw calls.
    scene
        ->add<RichText>(
            "Deals <font color='#3FDE93'>25%</font> more for <img src='loadingbar.png' width='90' height='20'/> "
            "and <outline size='2' color='#D9483B'>burns</outline> whatever stands near.<br/>5 < 6",
            kPlain, TextBox{.size = {500, 160}, .wraps = true, .align = HorizontalAlign::Left})
        ->setPosition(350, 140);
    scene->add<BitmapLabel>("1234567890", "fonts/numbers.fnt")->setPosition(1010, 140);
    stage.replaceScene(scene);
    stage.step();

    ferrowick::test::saveScreenshot("engine/text");
    const Image picture = stage.capture();
    // Counts pixels with full red in one row. The background's red is 0x6F, or 111, so it cannot
    // add to the count.
    int whitePixels = 0;
    for (int x = 0; x < picture.width; ++x)
        whitePixels += picture.at(x, 50).r == 255;
    EXPECT_GT(whitePixels, 50);
    // The background is large, which the renderer draws apart.
    EXPECT_LE(stage.drawCalls(), 2);
}

} // namespace
} // namespace engine
