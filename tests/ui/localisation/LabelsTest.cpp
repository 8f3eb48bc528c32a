/*
 * Checks that labels, links and pictures show the right row of the text table as the language
 * changes. Each test places its objects beneath one language manager, switches language through it
 * and reads the result from the component beside the label. Overlaid tables must be written before
 * the first object is placed, since that also starts the manager.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "support/Launch.h"
#include "ui/localisation/LocalisedURLOpener.h"
#include "ui/localisation/UILocLabelText.h"

namespace {

class LabelsTest : public EngineTest {
public:
    /// Places an object under the manager, which starts on first need so that a test may overlay its resources.
    SceneObject& PlaceLabel(const std::string& yaml) {
        if (!LocManager::instance) Place("LocManager: {}");
        // A frame is run so that the components have started before the test looks at them.
        SceneObject& object = Place(yaml, &LocManager::instance->Owner());
        RunFrames(1);
        return object;
    }
    static void Speak(LocLanguages language) { LocManager::instance->SetLanguage(language); }
};

TEST_F(LabelsTest, FollowTheLanguageUnlessSetDirectlyOrUntranslated) {
    SceneObject& object = PlaceLabel("{Text: {}, UILocLabelText: {csvLineNo: Play}}");
    SceneObject& fixed = PlaceLabel("{Text: {text: Mine}, UILocLabelText: {csvLineNo: Play, isTranslated: false}}");
    UILocLabelBase& label = object.Get<UILocLabelBase>();
    // A reference to the live text, so each check below sees what the label has written last.
    const std::string& shown = object.Get<Text>().text;
    EXPECT_EQ(shown, "Play");

    // A hidden label must follow the language too, or it would show the old one when it comes
    // back.
    object.SetActive(false);
    Speak(LocLanguages::French);
    EXPECT_EQ(shown, "Jouer");
    EXPECT_EQ(fixed.Get<Text>().text, "Mine");

    // Text set directly is not tied to a row, so the change to German leaves it alone. Setting a
    // row afterwards ties the label to the table again.
    label.SetTextDirectly("3");
    Speak(LocLanguages::German);
    EXPECT_EQ(shown, "3");
    label.SetCSVLineNo(LocIDs::Track, 2);
    EXPECT_EQ(shown, "Strecke 2");
    // The empty optional fills its placeholder with nothing, which is why the line begins with the
    // colon.
    label.SetCSVLineNo(LocIDs::EventNotification_HoursReminder, 5, std::optional<int>());
    EXPECT_EQ(shown, ": nur noch 5 Stunden!");

    label.SetCSVLineNo(LocIDs::None);
    EXPECT_EQ(shown, "");
}

TEST_F(LabelsTest, ADirectTextSetBeforeTheFirstActivationIsShown) {
    SceneObject& object = PlaceLabel("{active: false, Text: {}, UILocLabelText: {csvLineNo: Play}}");
    // The first activation would normally write the row's text, "Play", and must not overwrite
    // what was set while the object was still inactive.
    object.Get<UILocLabelBase>().SetTextDirectly("2500");
    object.SetActive(true);
    EXPECT_EQ(object.Get<Text>().text, "2500");
}

TEST_F(LabelsTest, ARowOutsideTheTableIsLoggedAndKeepsTheText) {
    SceneObject& object = PlaceLabel("{name: Title, Text: {}, UILocLabelText: {csvLineNo: Play}}");
    object.Get<UILocLabelBase>().SetCSVLineNo(9999);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Invalid loc text on 'Title CSV Line No '9999')"});
    EXPECT_EQ(object.Get<Text>().text, "Play");
}

TEST_F(LabelsTest, CapitalsCoverAccentsAndCyrillicButSpareMarkup) {
    SceneObject& object = PlaceLabel("{Text: {}, UILocLabelRichText: {csvLineNo: None, forceUpperCase: true}}");
    // The sharp s becomes two letters, so the text can grow and cannot be converted in place. The
    // tag must keep its case, and the last character has none to change.
    object.Get<UILocLabelBase>().SetTextDirectly("<color=sun>œuf é ß</color> ещё раз 豆");
    EXPECT_EQ(object.Get<Text>().text, "<color=sun>ŒUF É SS</color> ЕЩЁ РАЗ 豆");
}

TEST_F(LabelsTest, AFontOverrideAppliesAndIsUndone) {
    // The override is found by the name of the language. It sets only the rich text font, so the
    // plain label serves as the control.
    WriteResource("Localisation/Arabic_FontOverride.yaml",
                  "{richTextFont: Fonts/Korean, richTextFontSizePercentage: 1.25, strokedMaterial: Fonts/Stroked}");
    const Text& rich = PlaceLabel("{Text: {size: 30}, UILocLabelRichText: {csvLineNo: Play}}").Get<Text>();
    const Text& plain = PlaceLabel("{Text: {size: 30}, UILocLabelText: {csvLineNo: Play}}").Get<Text>();

    Speak(LocLanguages::Arabic);
    // 30 times 1.25 is 37.5, and the fraction is cut off.
    EXPECT_EQ(rich.size, 37);
    EXPECT_EQ(rich.font, Resources::Load<Font>("Fonts/Korean"));
    EXPECT_EQ(rich.style, Resources::Load<TextStyle>("Fonts/Stroked"));
    EXPECT_TRUE(rich.rightToLeft);
    EXPECT_EQ(plain.size, 30);
    EXPECT_FALSE(plain.rightToLeft);

    Speak(LocLanguages::English);
    EXPECT_EQ(rich.size, 30);
    // Both labels began with the same font, so equality shows that the original one has been put
    // back.
    EXPECT_EQ(rich.font, plain.font);
    EXPECT_FALSE(rich.style);
    EXPECT_FALSE(rich.rightToLeft);
}

TEST_F(LabelsTest, LinksAndPicturesFallBackWhereALanguageHasNone) {
    const std::string rest(kLanguageCount - 1, '\t');
    // Rows are matched by position and not by the name in their first cell: Link is row 2, which
    // is Confirm_Yes, and Picture is row 3, which is Confirm_No. Only English has a value in
    // either.
    WriteResource("CSVs/Loc_Strings.csv",
                  fmt::format("Id\tEnglish{0}\nLink\thttps://example.com/en{0}\nPicture\tUI/Art/Glow{0}", rest));
    const LocalisedURLOpener& link =
        PlaceLabel("LocalisedURLOpener: {csvLineNo: Confirm_Yes, fallbackUrlToOpen: 'https://example.com'}")
            .Get<LocalisedURLOpener>();
    const Image& image = PlaceLabel("{Image: {}, LocalisedImageSwitch: {csvLineNo: Confirm_No}}").Get<Image>();

    link.OpenURL();
    EXPECT_TRUE(image.overrideSprite);
    // Thai has no link and no picture, so the link opens its fallback address and the image drops
    // its override.
    Speak(LocLanguages::Thai);
    link.OpenURL();
    EXPECT_FALSE(image.overrideSprite);
    EXPECT_EQ(device.openedUrls, (std::vector<std::string>{"https://example.com/en", "https://example.com"}));
}

TEST_F(LabelsTest, EveryLanguagesFontHasEveryCharacterOfItsColumn) {
    SceneObject& object = PlaceLabel("{Text: {}, UILocLabelText: {}}");
    for (LocLanguages language : EnumValues<LocLanguages>()) {
        Speak(language);
        for (LocIDs id : EnumValues<LocIDs>()) {
            // One label is taken through each row in each language, so a glyph that the font lacks
            // is reported with both names.
            object.Get<UILocLabelBase>().SetCSVLineNo(id);
            EXPECT_EQ(object.Get<Text>().MissingGlyphs(), "") << EnumName(language) << ' ' << EnumName(id);
        }
    }
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{});
}

}  // namespace
