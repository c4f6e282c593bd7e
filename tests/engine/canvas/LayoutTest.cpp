/*
 * Checks where rectangles, rows, columns, grids and world signs end up, how text is wrapped,
 * shrunk and parsed, and how translated terms are loaded and followed. Tests on boxes compare
 * where they land with hand-worked numbers, after a frame or a RebuildLayout where a layout
 * component has to act first. The term tests need assets of their own: UseTexts writes them to a
 * temporary folder and restarts the world, and the first use of Localization after that reads
 * them.
 */
#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/text/Text.h"
#include "engine/data/Files.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Screen.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

using LayoutTest = CanvasTest;
using TextTest = CanvasTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAndKeepWhatMovedTheObject) {
    // The bar keeps 20 from either side, hangs 10 below the top and is 100 high, so its lower left
    // corner is at (20, height - 110) in canvas units.
    auto& bar = Root.AddChild("Bar").Add<RectTransform>({{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 100}});
    auto& corner = bar.Object().AddChild("Corner").Add<RectTransform>({Vec2(1), Vec2(1), Vec2(1), {}, {50, 50}});
    // This move goes through the object and not the rectangle. The 5 to the left must survive each
    // resize, which makes 20 + 5 = 25 from the right edge.
    corner.Object().SetLocalPosition(corner.Object().LocalPosition() + Vec3(-5, 0, 0));

    // The scale is the smaller of width / 720 and height / 1280. For 1080 by 2400 that is 1.5 and
    // not 1.875, for 1536 by 2048 it is 1.6 and not 2.133.
    const std::tuple<glm::ivec2, float> screens[] = {{{720, 1280}, 1}, {{1080, 2400}, 1.5f}, {{1536, 2048}, 1.6f}};
    for (const auto& [size, scale] : screens) {
        Screen::Get().Resize(size);
        RunFrames(1);
        EXPECT_THAT(bar.ScreenRect().Min, IsAt(Vec2(20 * scale, size.y - 110 * scale)));
        EXPECT_THAT(corner.Object().Position(), IsAt(Vec2(size) - Vec2(25, 10) * scale));
    }
}

TEST_F(LayoutTest, ANewParentKeepsEitherTheAnchoredOrTheScreenPosition) {
    SceneObject& parent = Box(Root, {100, 200}, {300, 300});
    SceneObject& anchored = Box(Root, {10, 10}, {20, 20});
    SceneObject& staying = Box(Root, {10, 10}, {20, 20});
    anchored.SetParent(&parent, false);
    staying.SetParent(&parent, true);
    RunFrames(1);
    EXPECT_THAT(RectOf(anchored).ScreenRect().Min, IsAt(Vec2(110, 210)));
    EXPECT_THAT(RectOf(staying).ScreenRect().Min, IsAt(Vec2(10, 10)));
    // The centre stays at (20, 20) on the screen, which is (-80, -180) from the parent's corner at
    // (100, 200).
    EXPECT_THAT(RectOf(staying).AnchoredPosition(), IsAt(Vec2(-80, -180)));
}

TEST_F(LayoutTest, AStretchedElementTakesOffsetsAndSizesInsideItsParent) {
    SceneObject& parent = Box(Root, {100, 200}, {300, 400});
    auto& child = parent.AddChild("Child").Add<RectTransform>(Placement::Stretched());
    child.SetOffsets({10, 20}, {-30, -40});
    EXPECT_THAT(child.ScreenRect().Min, IsAt(Vec2(110, 220)));
    EXPECT_THAT(child.ScreenRect().Max, IsAt(Vec2(370, 560)));

    // The size is kept as a difference from the parent: 100 - 300 = -200 and 50 - 400 = -350. So
    // when the parent grows to 500 by 600, the child follows to 300 by 250.
    child.SetSize({100, 50});
    EXPECT_THAT(child.ScreenRect().Size(), IsAt(Vec2(100, 50)));
    RectOf(parent).SetSizeDelta({500, 600});
    EXPECT_THAT(child.ScreenRect().Size(), IsAt(Vec2(300, 250)));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSkipsHiddenChildren) {
    SceneObject& row = Box(Root, {0, 0}, {500, 100});
    row.Add<LinearLayout>({.Spacing = 10, .Padding = Insets::All(20)});
    SceneObject& fixed = Box(row, {}, {90, 40});
    Box(row, {}, {300, 40}).SetActive(false);
    SceneObject& single = Box(row, {}, {1, 60});
    SceneObject& wide = Box(row, {}, {1, 60});
    single.Add<LayoutElement>({.FlexibleSize = {1, 0}});
    wide.Add<LayoutElement>({.FlexibleSize = {2.5f, 0}});
    RunFrames(1);
    EXPECT_THAT(RectOf(fixed).ScreenRect().Min, IsAt(Vec2(20, 30)));
    // Padding leaves 460, and the fixed child and two gaps take 110 of it. The other 350 is shared
    // 1 to 2.5, as 100 and 250. The flexible children's own width of 1 is not added, and the
    // hidden child takes neither room nor a gap.
    EXPECT_THAT(RectOf(single).ScreenRect().Max, IsAt(Vec2(220, 80)));
    EXPECT_THAT(RectOf(wide).ScreenRect().Min, IsAt(Vec2(230, 20)));
    EXPECT_THAT(RectOf(wide).ScreenRect().Max, IsAt(Vec2(480, 80)));
}

TEST_F(LayoutTest, AColumnPutsItsChildrenWhereItsAlignmentSays) {
    // Two children of 100 by 100 in a column of 300 by 500; (0, 0) is the bottom left.
    const std::pair<Vec2, Vec2> cases[] = {{{0, 1}, {0, 400}}, {{0.5f, 0.5f}, {100, 250}}, {{1, 0}, {200, 100}}};
    for (const auto& [alignment, corner] : cases) {
        SceneObject& column = Box(Root, {}, {300, 500});
        column.Add<LinearLayout>({.Direction = LayoutDirection::Column, .Alignment = alignment});
        const SceneObject& first = Box(column, {}, {100, 100});
        Box(column, {}, {100, 100});
        RunFrames(1);
        // The two children form a block 200 high that is aligned as a whole, the first on top. In
        // the middle the block spans 150 to 350, so the first child starts at 250.
        EXPECT_THAT(RectOf(first).ScreenRect().Min, IsAt(corner)) << alignment.x << ", " << alignment.y;
        column.Destroy();
    }
}

TEST_F(LayoutTest, NestedFittersSettleInOnePass) {
    SceneObject& column = Box(Root, {}, {330, 0});
    column.Add<LinearLayout>({.Direction = LayoutDirection::Column, .StretchAcross = true});
    column.Add<ContentFitter>({.Height = true});
    SceneObject& grid = Box(column, {}, {});
    grid.Add<GridLayout>({.CellSize = {100, 50}, .Spacing = {10, 10}});
    grid.Add<ContentFitter>({.Height = true});
    for (int i = 0; i < 4; ++i) Box(grid, {}, {});
    SceneObject& label = Box(column, {}, {});
    label.Add<Text>({.Content = "Scrapstorm Scrapstorm", .Style = {.Size = 40}});
    label.Add<ContentFitter>({.Height = true});

    // A single call with no frame in between. The grid starts at 0 by 0 and needs the column's
    // width of 330 before its rows, and so its height, can be known.
    RectOf(column).RebuildLayout();
    // Three cells and two gaps take 320 of the 330, so four cells make two rows: 50 + 10 + 50 =
    // 110. The label wraps into two lines of 46.
    EXPECT_THAT(RectOf(column).Size(), IsAt(Vec2(330, 110 + 2 * 46)));
    EXPECT_THAT(grid.Children()[3]->Position() - grid.Children()[1]->Position(), IsAt(Vec2(-110, -60)));
}

TEST_F(LayoutTest, ACrowdedGridDrawsItsCellsSmallerInTheColumnsThatLeaveThemLargest) {
    SceneObject& grid = Box(Root, {}, {300, 210});
    grid.Add<GridLayout>({.CellSize = {100, 100}, .Spacing = {10, 10}, .Columns = 2, .ShrinkToFit = true});
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(&Box(grid, {}, {}));
    // Hides or shows the last two cells, then lets a frame pass so that the grid lays itself out
    // anew.
    const auto showFour = [&](bool isFour) {
        for (SceneObject* extra : {cells[4], cells[5]}) extra->SetActive(!isFour);
        RunFrames(1);
    };

    showFour(true);
    // Two by two cells take 210 by 210 and are centred in the width of 300, so the second column
    // starts at 45 + 110 = 155.
    EXPECT_THAT(RectOf(*cells[3]).ScreenRect().Min, IsAt(Vec2(155, 0)));
    EXPECT_THAT(RectOf(*cells[3]).ScreenRect().Max, IsAt(Vec2(255, 100)));

    // Two columns of three rows would be smaller than three columns of two.
    showFour(false);
    // Gaps keep their size, so three columns allow a scale of (300 - 20) / 300 = 0.933, and two
    // columns only (210 - 20) / 300 = 0.633. Two rows then take 196.67 of the 210, which leaves
    // 6.67 below.
    EXPECT_THAT(RectOf(*cells[5]).ScreenRect().Min, IsAt(Vec2(300 - 280.f / 3, 20.f / 3)));
    EXPECT_THAT(RectOf(*cells[5]).ScreenRect().Max, IsAt(Vec2(300, 100)));
    // Cells shrink by their local scale while their size stays the same, so the scale has to
    // return to 1 once four cells fit again.
    EXPECT_THAT(RectOf(*cells[5]).Size(), IsAt(Vec2(100, 100)));

    showFour(true);
    EXPECT_THAT(RectOf(*cells[3]).ScreenRect().Max, IsAt(Vec2(255, 100)));
    EXPECT_EQ(cells[3]->LocalScale(), Vec3(1));
}

TEST_F(LayoutTest, AShrinkingGridNeverMirrorsItsCellsAndMayBeEmpty) {
    const struct {
        const char* Case;
        int Cells;
        int Columns;
        Insets Padding;
        float Scale;
    } cases[] = {
        {"fits", 4, 2, {}, 1},
        {"crowded", 6, 2, {}, 280.f / 300},
        {"crowded, as many columns as fit", 6, 0, Insets::All(5), 270.f / 300},
        {"padding taller than the grid", 3, 2, Insets::Sides(0, 120), 0},
        {"padding wider than the grid", 6, 2, Insets::Sides(200, 0), 0},
        // Nothing to scale: it need only be laid out.
        {"no cells, as many columns as fit", 0, 0, Insets::Sides(0, 120), 1},
    };
    for (const auto& [name, count, columns, padding, scale] : cases) {
        SCOPED_TRACE(name);
        SceneObject& grid = Box(Root, {}, {300, 210});
        grid.Add<GridLayout>(
            {.CellSize = {100, 100}, .Spacing = {10, 10}, .Padding = padding, .Columns = columns, .ShrinkToFit = true});
        for (int i = 0; i < count; ++i) Box(grid, {}, {});
        RectOf(grid).RebuildLayout();
        // Padding of 5 leaves 290, and (290 - 20) / 300 gives 0.9. Padding of 120 above and below
        // takes 240 out of 210; the negative room would turn the cells over, so the scale must
        // stop at 0.
        for (const SceneObject* cell : grid.Children()) EXPECT_NEAR(cell->LocalScale().x, scale, 1e-5f);
        grid.Destroy();
    }
}

TEST_F(LayoutTest, ASignInTheWorldFollowsItsObjectUntilItIsBehindTheCamera) {
    SceneObject::Create("Camera").Add<Camera>({.FieldOfView = 90});
    SceneObject& object = SceneObject::Create("Sign");
    object.SetPosition({1, 2, 10});
    const auto& sign = object.Add<Canvas>({.UnitsPerMetre = 32});
    RunFrames(1);
    // With a field of view of 90 degrees, half the screen's height, 640 pixels, spans 10 metres at
    // a distance of 10, or 64 pixels a metre. The object is 1 metre right and 2 up, and 32 units
    // add another metre to the right.
    EXPECT_THAT(sign.ToScreen().value() * Vec2(32, 0), IsAt(Vec2(360 + 128, 640 + 128)));
    // A sign twice the size spreads its units over twice the metres.
    object.SetLocalScale(Vec3(2));
    EXPECT_THAT(sign.ToScreen().value() * Vec2(32, 0), IsAt(Vec2(360 + 64 + 128, 640 + 128)));
    object.SetPosition({1, 2, -10});
    EXPECT_FALSE(sign.ToScreen());
}

TEST_F(TextTest, WrapsThenShrinksThenOverflows) {
    const std::string content = "Ржавая буря идёт";
    auto& text = Box(Root, {}, {}).Add<Text>({.Content = content, .Style = {.Size = 44}});
    const float width = text.PreferredLength(0);
    // Heights of 51 and 102 hold one and two lines at 44. The third box has no room for a second
    // line, so the text shrinks to 33, three quarters of its size for 0.755 of the width. In the
    // last it stops at 22 and runs over.
    const std::tuple<Vec2, float, bool> cases[] = {{{width, 51}, 44, true},
                                                   {{width - 5, 102}, 44, true},
                                                   {{width * 0.755f, 51}, 33, true},
                                                   {{width / 3, 30}, 22, false}};
    for (const auto& [box, size, fits] : cases) {
        RectOf(text).SetSize(box);
        EXPECT_EQ(text.ShownSize(), size);
        EXPECT_EQ(text.Fits(), fits);
    }
}

TEST_F(TextTest, ANumberKeepsItsUnitOnItsLine) {
    // With no limit on the width, only line breaks in the text itself can split it.
    const auto width = [](std::string_view text) { return MeasureLines(BreakLines(ParseRichText(text), INFINITY)).x; };
    // Each line is the half-open range from Begin to End, so a space left hanging at a break would
    // show up in the comparison.
    const auto broken = [](std::string_view text, float maxWidth) {
        const auto characters = ParseRichText(text);
        std::vector<std::u32string> lines;
        for (const TextLine& line : BreakLines(characters, maxWidth)) {
            lines.emplace_back();
            for (size_t i = line.Begin; i < line.End; ++i) lines.back() += characters[i].Code;
        }
        return lines;
    };
    using Lines = std::vector<std::u32string>;
    // Each is wrapped at the width of its first part. The texts join a number to its unit with a no-break space.
    const std::tuple<std::string_view, std::string_view, Lines> cases[] = {
        {"раз в 5\u00a0с.", "раз в 5", {U"раз в", U"5\u00a0с."}},
        {"every 2\u00a0s", "every 2", {U"every", U"2\u00a0s"}},
        {"радиус 3\u00a0м", "радиус 3", {U"радиус", U"3\u00a0м"}},
        {"Урон +20\u00a0%", "Урон +20", {U"Урон", U"+20\u00a0%"}},
        {"every 2 s", "every 2", {U"every 2", U"s"}},
        {"Bombs: 3 more", "Bombs: 3", {U"Bombs: 3", U"more"}},
        {"5\u00a0с", "5", {U"5\u00a0с"}},
        {"в 5\nс", "в 5", {U"в 5", U"с"}}};
    // The first part just fits, so a plain space lets the number stay, while a no-break space
    // takes it down along with its unit. The row that is only a number and its unit has nowhere to
    // break and runs over its width.
    for (const auto& [text, firstPart, lines] : cases) EXPECT_EQ(broken(text, width(firstPart)), lines) << text;
    EXPECT_EQ(width("5\u00a0с"), width("5 с"));
    // Spaces at the end of a line do not push the next one along.
    EXPECT_EQ(width("шире   \nшире"), width("шире"));
}

TEST_F(TextTest, ColourTagsAreNotCharactersAndBrokenOnesStay) {
    const auto characters = ParseRichText("я<color=#ff000080>b</color>c");
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0].Code, U'я');
    // The last two digits of the tag, 80, are hexadecimal for 128, hence an alpha of 128 / 255.
    EXPECT_EQ(characters[1].Tint, Color::Hex(0xff0000, 128.f / 255));
    EXPECT_FALSE(characters[2].Tint);
    // A colour too short, a closing tag without an opening one, an unfinished tag, a bare sign and
    // a letter cut after its first byte all come back unchanged.
    for (const char* plain : {"<color=#ff>a", "a</color>", "<color=#ff0000", "1 < 2", "cut \xd1"}) {
        EXPECT_EQ(WithoutTags(plain), plain);
    }
}

TEST_F(TextTest, TheQueryListsWhatShowsAndFlagsMissingTermsAndGlyphs) {
    Box(Root, {}, {400, 50}).Add<Text>({.Content = "<color=#00ff00>Да</color>"});
    Box(Root, {}, {400, 50}).Add<Text>({.Term = "NoSuchTerm"});
    Box(Root, {}, {400, 50}).Add<Text>({.Content = "車"});
    Box(Root, {}, {400, 50}).Add<Text>({.Content = "5\u00a0s"});
    Box(Root, {800, 0}, {400, 50}).Add<Text>({.Content = "Off the screen"});
    Box(Root, {}, {400, 50}).Add<Text>({.Content = "Faded"}).SetAlpha(0);
    using testing::FieldsAre;
    // The text at x 800 and the one with an alpha of 0 are left out. The last field is false for a
    // term without a translation, which shows as its key, and for a character without a glyph. A
    // no-break space must not count as such.
    EXPECT_THAT(ShownTexts(), testing::ElementsAre(FieldsAre("Да", true, true), FieldsAre("NoSuchTerm", true, false),
                                                   FieldsAre("車", true, false), FieldsAre("5\u00a0s", true, true)));
}

class TermTest : public EngineTest {
protected:
    // The fonts are copied before AssetsDir changes, because it is where they come from. Call this
    // once in a test: a second call would copy the fonts folder onto itself, which throws. The
    // restart comes last, so that the new world finds the new folder.
    void UseTexts(std::string_view english, std::string_view russian) {
        std::filesystem::copy(Options.AssetsDir / "fonts", _assets.Path() / "fonts");
        WriteFileAtomically(_assets.Path() / "locales/en/test.json", english);
        WriteFileAtomically(_assets.Path() / "locales/ru/test.json", russian);
        Options.AssetsDir = _assets.Path();
        RestartWorld();
    }
    const std::filesystem::path& Assets() const { return _assets.Path(); }

private:
    TemporaryFolder _assets;
};

TEST_F(TermTest, ALanguageThatLacksATermIsRefused) {
    UseTexts(R"({"Go": "Go", "Stop": "Stop"})", R"({"Go": "Вперёд"})");
    try {
        // The first use after the restart loads the texts, and a term that one language lacks
        // makes it throw.
        Localization::Get();
        ADD_FAILURE() << "the texts were taken";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("locales/ru: Stop: missing, though 'en' has it"));
    }
}

TEST_F(TermTest, AKeyInTwoFilesIsRefused) {
    UseTexts(R"({"Go": "Go"})", R"({"Go": "Вперёд"})");
    // Written after the restart and still read, because the texts load only on the first Get().
    WriteFileAtomically(Assets() / "locales/en/more.json", R"({"Go": "Off you go"})");
    EXPECT_THAT([] { Localization::Get(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("another file has this key too")));
}

TEST_F(TermTest, ArgumentsFillTheirSlotsWhereverTheyAreAndLeaveTheRest) {
    UseTexts(R"({"Wave": "{1}: wave {0} of {1} {2}"})", R"({"Wave": "{1}: волна {0} {2}"})");
    EXPECT_EQ(Localization::Get().Translate("Wave", {"3", "12"}), "12: wave 3 of 12 {2}");
    // An argument that itself looks like slots is put in as it is and not filled again.
    EXPECT_EQ(Localization::Get().Translate("Wave", {"{0}{0}", "x"}), "x: wave {0}{0} of x {2}");
}

TEST_F(TermTest, AnUnknownLanguageIsNeitherTakenNorRemembered) {
    UseTexts(R"({"Go": "Go"})", R"({"Go": "Вперёд"})");
    Localization::Get().SetLanguage("ru");
    // This must change neither the language in use nor the one that the restart below reads back.
    Localization::Get().SetLanguage("xx");
    EXPECT_EQ(Localization::Get().Language(), "ru");
    EXPECT_EQ(Localization::Get().Translate("Go"), "Вперёд");
    RestartWorld();
    EXPECT_EQ(Localization::Get().Translate("Go"), "Вперёд");
}

TEST_F(TermTest, ATermFollowsTheLanguageEvenWhileHiddenUntilATextIsSet) {
    UseTexts(R"({"Go": "Go"})", R"({"Go": "Вперёд"})");

    SceneObject& label = SceneObject::Create("Label");
    label.SetActive(false);
    auto& text = label.Add<Text>({.Term = "Go"});
    Localization::Get().SetLanguage("ru");
    EXPECT_EQ(text.GetText(), "Вперёд");
    // From here on the label holds plain text in place of its term, so going back to en leaves it
    // alone.
    text.SetText("12");
    Localization::Get().SetLanguage("en");
    EXPECT_EQ(text.GetText(), "12");
}

}  // namespace
}  // namespace engine
