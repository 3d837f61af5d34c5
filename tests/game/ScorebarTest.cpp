/*
 * Tests Scorebar on a bare window through what lands on the current layer and what a drawn frame
 * shows. An icon bar creates its sprites only on Update and lays them out from an anchor in one of
 * four directions. A changed value marks the old icons with FreeMe and appends a new set, and the
 * next draw removes the marked ones. The text form renders "label plus value" once at construction
 * and again only when the value changes. One red icon texture serves every test.
 */
#include "game/Scorebar.h"

#include "engine/FontCore.h"
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "tests/game/GameFixture.h"

#include <vector>

using vostrel::BLACK;
using vostrel::RED;

namespace {

// Icons 32 wide and 16 high: the two spacings differ.
const int ICON_W = 32;
const int ICON_H = 16;

class ScorebarTest : public vostrel::WindowTest {
protected:
    void SetUp() override
    {
        vostrel::WindowTest::SetUp();
        // static: the texture is built on the first SetUp only and shared by every later test; it
        // is never deleted. White is the colour key, so the all-red picture is fully opaque.
        static Texture* icon = new Texture(vostrel::MakeBmp("icon.bmp", ICON_W, ICON_H, RED).c_str(), 255, 255, 255);
        icon_ = icon;
    }

    std::vector<Sprite*> Layer() { return LayerSprites(GraphicCore::GetInstance()->GetCurrentLayer()); }

    Texture* icon_ = nullptr;
};

// The step expected between icon centres. For example, growing left on a row gives dx = -32, so
// the icons sit at x 300, 268 and 236; both vertical directions give dy = -16.
struct Layout {
    bool growRight;
    bool vertical;
    int dx;  // from one icon's centre to the next
    int dy;
};

class ScorebarLayoutTest : public ScorebarTest, public ::testing::WithParamInterface<Layout> {};

} // namespace

TEST_F(ScorebarTest, ShowsNothingUntilItsFirstUpdate)
{
    Scorebar bar(icon_, 5, 320, 240, false, false);
    EXPECT_TRUE(Layer().empty());
    EXPECT_EQ(ICON_W, bar.GetWidth());
    EXPECT_EQ(ICON_H, bar.GetHeight());

    bar.Update(5);  // the value given at construction, shown only now
    EXPECT_EQ(5u, Layer().size());
    EXPECT_EQ(RED, vostrel::DrawFrame().Pixel(320, 240));
}

TEST_P(ScorebarLayoutTest, PlacesIconsOneIconApartFromTheAnchor)
{
    Layout layout = GetParam();
    Scorebar bar(icon_, 0, 0, 0, layout.growRight, layout.vertical);
    bar.SetPosition(300, 200);  // no icons yet: only the anchor is kept
    bar.Update(3);

    std::vector<Sprite*> icons = Layer();
    ASSERT_EQ(3u, icons.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(300 + i * layout.dx, icons[i]->GetX()) << "icon " << i;
        EXPECT_EQ(200 + i * layout.dy, icons[i]->GetY()) << "icon " << i;
    }
    // Keyed icons over an opaque red picture touch edge to edge.
    vostrel::Image frame = vostrel::DrawFrame();
    // One step past the last icon. With dx = 32, icon 2 is centred at 364 and spans up to 380, so
    // endX = 396 must be black. The midpoint 348 lies inside the icons.
    int endX = 300 + 3 * layout.dx;
    int endY = 200 + 3 * layout.dy;
    EXPECT_EQ(RED, frame.Pixel(300 + 2 * layout.dx, 200 + 2 * layout.dy));
    EXPECT_EQ(RED, frame.Pixel((300 + endX) / 2, (200 + endY) / 2));
    EXPECT_EQ(BLACK, frame.Pixel(endX, endY));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScorebarLayoutTest,
                         ::testing::Values(Layout{false, false, -ICON_W, 0}, Layout{true, false, ICON_W, 0},
                                           Layout{false, true, 0, -ICON_H}, Layout{true, true, 0, -ICON_H}));

TEST_F(ScorebarTest, AChangedValueReplacesEveryIcon)
{
    Scorebar bar(icon_, 0, 320, 100, false, false);
    bar.Update(10);
    std::vector<Sprite*> ten = Layer();
    // The ten old icons stay on the layer, marked, with the nine new ones after them: 19 in all
    // until the frame below is drawn.
    bar.Update(9);

    std::vector<Sprite*> now = Layer();
    ASSERT_EQ(19u, now.size());
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(now[i]->GetFreeMe()) << "old icon " << i;
    }
    for (int i = 10; i < 19; ++i) {
        EXPECT_FALSE(now[i]->GetFreeMe()) << "new icon " << i - 10;
    }
    EXPECT_EQ(320, now[10]->GetX());

    vostrel::Image frame = vostrel::DrawFrame();
    EXPECT_EQ(9u, Layer().size());
    // The ninth icon's centre is 320 - 8*32 = 64; a tenth icon would sit at 32, which must now be
    // black.
    EXPECT_EQ(RED, frame.Pixel(320 - 8 * ICON_W, 100));
    EXPECT_EQ(BLACK, frame.Pixel(320 - 9 * ICON_W, 100));
}

TEST_F(ScorebarTest, AnUnchangedValueLeavesTheIconsWhereTheyAreInTheDrawingOrder)
{
    Scorebar bar(icon_, 0, 320, 100, false, false);
    bar.Update(1);
    Sprite* icon = Layer()[0];
    // Added after the icon. If an unchanged value rebuilt the bar, the new icon would come after
    // this sprite and the old one would be marked.
    Sprite* later = new Sprite(icon_, -1.0, 3.0, true, false, 1.0f);

    bar.Update(1);

    std::vector<Sprite*> layer = Layer();
    ASSERT_EQ(2u, layer.size());
    EXPECT_EQ(icon, layer[0]);
    EXPECT_EQ(later, layer[1]);
    EXPECT_FALSE(icon->GetFreeMe());
}

TEST_F(ScorebarTest, ZeroOrLessShowsNoIcon)
{
    Scorebar bar(icon_, 0, 320, 100, false, false);
    bar.Update(3);
    bar.Update(0);
    // Drawing removes the three marked icons, so the later updates start from an empty layer and
    // show that zero and negative values create nothing.
    vostrel::DrawFrame();
    EXPECT_TRUE(Layer().empty());

    bar.Update(0);
    bar.Update(-4);
    EXPECT_TRUE(Layer().empty());
    EXPECT_EQ(BLACK, vostrel::DrawFrame().Pixel(320, 100));
}

TEST_F(ScorebarTest, ARebuildJoinsTheLayerCurrentThen)
{
    GraphicCore* graphics = GraphicCore::GetInstance();
    Scorebar bar(icon_, 0, 320, 100, false, false);
    bar.Update(2);
    // Layer 2 becomes current after the first icons are made, so the rebuilt icon joins layer 2
    // behind "beneath".
    vostrel::CaptureStdout([graphics] { graphics->SetCurrentLayer(2); });
    Sprite* beneath = new Sprite(icon_, -1.0, 3.0, true, false, 1.0f);

    bar.Update(1);

    std::vector<Sprite*> layer = Layer();
    ASSERT_EQ(2u, layer.size());
    EXPECT_EQ(beneath, layer[0]);
    EXPECT_EQ(2u, LayerSprites(0).size());  // the old ones, marked, wait for their layer
    EXPECT_TRUE(LayerSprites(0)[0]->GetFreeMe());
}

namespace {

// The text form: "label" and the value as one line of text, rendered anew on a change.
TEST_F(ScorebarTest, TextFormShowsLabelAndValueAndRendersAgainOnlyOnChange)
{
    // Fonts are initialised only once per process, so a test that already did it is not repeated.
    if (!TTF_WasInit())
        FontCore::GetInstance()->Init();
    TTF_Font* font = FontCore::GetInstance()->LoadFont("font.ttf", 16);
    ASSERT_NE(font, nullptr);
    int wide = 0;
    int high = 0;
    TTF_SizeText(font, "Score: 123456789", &wide, &high);

    // Unlike the icon form, the text is put on the layer at construction, with no Update needed.
    Scorebar bar("Score: ", font, 123456789, SDL_Color{1, 255, 2, 0}, 100, 50);
    std::vector<Sprite*> layer = Layer();
    ASSERT_EQ(1u, layer.size());
    Sprite* first = layer[0];
    EXPECT_DOUBLE_EQ(100, first->GetX());
    EXPECT_DOUBLE_EQ(50, first->GetY());
    EXPECT_GE(first->GetWidth(), wide);  // the padded size of the whole line
    EXPECT_LT(first->GetWidth(), 2 * wide);

    bar.Update(123456789);
    EXPECT_EQ(1u, Layer().size());
    EXPECT_FALSE(first->GetFreeMe());

    bar.Update(7);
    layer = Layer();
    ASSERT_EQ(2u, layer.size());
    EXPECT_TRUE(first->GetFreeMe());
    EXPECT_FALSE(layer[1]->GetFreeMe());
    EXPECT_DOUBLE_EQ(100, layer[1]->GetX());
    EXPECT_LT(layer[1]->GetWidth(), first->GetWidth());  // "Score: 7" is shorter
}

}  // namespace
