/*
 * Tests GraphicCore's window, layers, sprite freeing, layer generations and FPS logging in the
 * window opened through WindowTest. The suite makes two opaque 32x32 textures, red and blue, once.
 * Place puts a sprite of one of them on the current layer, and DrawFrame returns a picture for
 * pixel checks. DeletionWatch tells whether the core deleted a sprite without touching it.
 * SelectLayer swallows the line SetCurrentLayer prints. The Init failures run in death tests, so
 * their exit ends only a child.
 */
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "tests/engine/DeletionWatch.h"
#include "tests/support/TestSupport.h"

#include <SDL/SDL_syswm.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>
#include <unistd.h>

using namespace vostrel;

namespace {

class GraphicCoreTest : public WindowTest {
protected:
    static void SetUpTestSuite()
    {
        WindowTest::SetUpTestSuite();
        // Sprites placed in any test point at these textures, so they are freed only when the
        // whole suite ends.
        red_ = new Texture(MakeBmp("red.bmp", 32, 32, RED).c_str(), 255, 255, 255);
        blue_ = new Texture(MakeBmp("blue.bmp", 32, 32, BLUE).c_str(), 255, 255, 255);
    }

    static void TearDownTestSuite()
    {
        delete red_;
        delete blue_;
    }

    // An opaque 32x32 sprite centred on (x, y), on the current layer.
    static Sprite* Place(Texture* texture, double x, double y)
    {
        Sprite* sprite = new Sprite(texture, -1, 3, true, false, 1);
        sprite->SetPosition(x, y);
        return sprite;
    }

    static void SelectLayer(int layer)
    {
        CaptureStdout([layer] { GraphicCore::GetInstance()->SetCurrentLayer(layer); });
    }

    static Texture* red_;   // owned by the suite
    static Texture* blue_;  // owned by the suite
};

Texture* GraphicCoreTest::red_ = nullptr;
Texture* GraphicCoreTest::blue_ = nullptr;

TEST_F(GraphicCoreTest, OpensTheWindowWithItsCaptionAndSize)
{
    GraphicCore* graphics = GraphicCore::GetInstance();
    EXPECT_EQ(640, graphics->GetScreenX());
    EXPECT_EQ(480, graphics->GetScreenY());
    EXPECT_EQ(6, graphics->GetLayerCount());
    Place(red_, 100, 100);
    DrawFrame();

    char* caption = nullptr;
    SDL_WM_GetCaption(&caption, nullptr);
    EXPECT_STREQ("Vostrel test", caption);
    // An outside X client must also find a window with this title on the display.
    EXPECT_NE(0u, FindWindowByTitle(getenv("DISPLAY"), "Vostrel test"));

    // Read by another client, as the game's own window is.
    SDL_SysWMinfo info;
    // SDL_GetWMInfo needs the SDL version filled in first and returns 1 on success.
    SDL_VERSION(&info.version);
    ASSERT_EQ(1, SDL_GetWMInfo(&info));
    // The grab goes through a separate X connection and reads wmwindow, the window the window
    // manager sees.
    Image frame = GrabXWindow(getenv("DISPLAY"), info.info.x11.wmwindow);
    EXPECT_EQ(640, frame.Width());
    EXPECT_EQ(480, frame.Height());
    EXPECT_EQ(RED, frame.Pixel(100, 100));
}

TEST_F(GraphicCoreTest, HidesTheSystemCursorOverTheWindow)
{
    EXPECT_EQ(SDL_DISABLE, SDL_ShowCursor(SDL_QUERY));
    DrawFrame();
    EXPECT_EQ(SDL_DISABLE, SDL_ShowCursor(SDL_QUERY));
}

TEST_F(GraphicCoreTest, SetCurrentLayerAcceptsOnlyExistingLayers)
{
    struct Case {
        int layer;
        int expectedLayer;
        char const* out;
        char const* err;
    };
    // With six layers the valid range is 0 to 5. Both 6 and -1 are rejected with a message on
    // stderr alone, and layer 3 stays current.
    const Case cases[] = {
        {6, 3, "", "Invalid Screen Layer in SetCurrentLayer, ignored!\n"},
        {-1, 3, "", "Invalid Screen Layer in SetCurrentLayer, ignored!\n"},
        {5, 5, "Screen layer set to 5!\n", ""},
        {0, 0, "Screen layer set to 0!\n", ""},
    };
    for (Case const& c : cases) {
        // Every case starts from layer 3, so a rejected value can be seen to keep it.
        SelectLayer(3);
        Output output = Capture([&c] { GraphicCore::GetInstance()->SetCurrentLayer(c.layer); });
        EXPECT_EQ(c.out, output.out) << "layer " << c.layer;
        EXPECT_EQ(c.err, output.err) << "layer " << c.layer;
        EXPECT_EQ(c.expectedLayer, GraphicCore::GetInstance()->GetCurrentLayer()) << "layer " << c.layer;
    }
}

TEST_F(GraphicCoreTest, DrawsOnlyTheCurrentLayer)
{
    SelectLayer(2);
    Place(red_, 100, 100);
    SelectLayer(0);
    Place(blue_, 300, 100);

    Image menuHidden = DrawFrame();
    // While layer 0 is current, the red sprite on layer 2 is not drawn, and once layer 2 is
    // current the blue one is not.
    EXPECT_EQ(BLACK, menuHidden.Pixel(100, 100));
    EXPECT_EQ(BLUE, menuHidden.Pixel(300, 100));

    SelectLayer(2);
    Image menuShown = DrawFrame();
    EXPECT_EQ(RED, menuShown.Pixel(100, 100));
    EXPECT_EQ(BLACK, menuShown.Pixel(300, 100));
}

TEST_F(GraphicCoreTest, PaintsLaterSpritesOverEarlierOnes)
{
    struct Case {
        Texture* first;
        Texture* second;
        Rgb onTop;
    };
    for (Case const& c : {Case{red_, blue_, BLUE}, Case{blue_, red_, RED}}) {
        // The layers are emptied first, so the previous case's sprites cannot cover the checked
        // pixel. The 32-wide sprites centred at 100 and 110 span 84 to 116 and 94 to 126, so x =
        // 105 lies under both.
        ResetLayers();
        Place(c.first, 100, 100);
        Place(c.second, 110, 100);
        EXPECT_EQ(c.onTop, DrawFrame().Pixel(105, 100));
    }
}

TEST_F(GraphicCoreTest, FreesNeighbouringMarkedSpritesInOnePassAndDrawsTheNext)
{
    Sprite* first = Place(red_, 100, 100);
    Sprite* second = Place(red_, 200, 100);
    Place(blue_, 300, 100);
    DeletionWatch firstWatch(first);
    DeletionWatch secondWatch(second);
    first->SetFreeMe();
    second->SetFreeMe();

    // The two marked sprites sit side by side in the layer. One frame must delete both of them and
    // still draw the unmarked sprite that follows.
    Image frame = DrawFrame();

    EXPECT_TRUE(firstWatch.Deleted());
    EXPECT_TRUE(secondWatch.Deleted());
    EXPECT_EQ(BLACK, frame.Pixel(100, 100));
    EXPECT_EQ(BLACK, frame.Pixel(200, 100));
    EXPECT_EQ(BLUE, frame.Pixel(300, 100));
}

TEST_F(GraphicCoreTest, KeepsAMarkedSpriteUntilItsLayerIsDrawn)
{
    SelectLayer(4);
    Sprite* ending = Place(red_, 100, 100);
    DeletionWatch watch(ending);
    ending->SetFreeMe();

    SelectLayer(0);
    DrawFrame();
    // Frames drawn with another layer current leave layer 4's marked sprite in place.
    DrawFrame();
    EXPECT_FALSE(watch.Deleted());

    SelectLayer(4);
    Image frame = DrawFrame();
    EXPECT_TRUE(watch.Deleted());
    EXPECT_EQ(BLACK, frame.Pixel(100, 100));
}

TEST_F(GraphicCoreTest, RemoveAllSpritesFromLayerEmptiesOnlyThatLayer)
{
    Sprite* kept = Place(red_, 100, 100);
    SelectLayer(1);
    Sprite* removed = Place(blue_, 100, 100);
    DeletionWatch keptWatch(kept);
    DeletionWatch removedWatch(removed);

    GraphicCore::GetInstance()->RemoveAllSpritesFromLayer(1);
    // Layer 6 lies past the last layer. The sprite kept on layer 0 shows that emptying layer 1
    // touched nothing else.
    GraphicCore::GetInstance()->RemoveAllSpritesFromLayer(6);

    EXPECT_TRUE(removedWatch.Deleted());
    EXPECT_FALSE(keptWatch.Deleted());
}

// Each layer's generation, in layer order.
std::vector<unsigned long long> Generations()
{
    std::vector<unsigned long long> generations;
    for (int layer = 0; layer < GraphicCore::GetInstance()->GetLayerCount(); ++layer) {
        generations.push_back(GraphicCore::GetInstance()->GetLayerGeneration(layer));
    }
    return generations;
}

// Each emptying gives the emptied layers values that no layer has had before;
// nothing else changes them, a frame pass that deletes marked sprites included.
TEST_F(GraphicCoreTest, EmptyingALayerGivesItAGenerationNoLayerHadBefore)
{
    GraphicCore* graphics = GraphicCore::GetInstance();
    std::vector<unsigned long long> before = Generations();
    std::set<unsigned long long> seen(before.begin(), before.end());
    // Generations must start out distinct across the layers, or the uniqueness checks below would
    // mean nothing.
    ASSERT_EQ(before.size(), seen.size()) << "two layers share a generation";

    // A frame that deletes a marked sprite and removals from out-of-range layers must all leave
    // every generation as it was.
    Place(red_, 100, 100)->SetFreeMe();
    DrawFrame();
    graphics->RemoveAllSpritesFromLayer(6);
    graphics->RemoveAllSpritesFromLayer(-1);
    EXPECT_EQ(before, Generations());

    graphics->RemoveAllSpritesFromLayer(1);
    std::vector<unsigned long long> after = Generations();
    for (int layer = 0; layer < graphics->GetLayerCount(); ++layer) {
        if (layer == 1) {
            // insert's .second is false when the value is already in the set, so a generation that
            // comes back fails here.
            EXPECT_TRUE(seen.insert(after[layer]).second) << "layer 1 has a generation seen before";
        } else {
            EXPECT_EQ(before[layer], after[layer]) << "layer " << layer;
        }
    }

    // Emptying every layer must give each layer a value never seen before, in this call or any
    // earlier one.
    graphics->RemoveAllSprites();
    for (unsigned long long generation : Generations()) {
        EXPECT_TRUE(seen.insert(generation).second) << "a generation seen before";
    }
}

// Frames after a clock step of stepMs each; returns what they logged.
std::string FramesAt(FakeClock& clock, int frames, Uint32 stepMs)
{
    // The fake clock advances before each Update, so each frame is timed by stepMs alone.
    return CaptureStdout([&clock, frames, stepMs] {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(stepMs);
            GraphicCore::GetInstance()->Update();
        }
    });
}

TEST_F(GraphicCoreTest, LogsTheFramesOfEachSecond)
{
    FakeClock clock;
    FramesAt(clock, 1, 5000);  // closes whatever window earlier tests left open

    // 99 frames of 10 ms reach only 990 ms and log nothing. The 100th frame makes 1000 ms and logs
    // 100. Then 4 frames of 250 ms fill the next second exactly.
    EXPECT_EQ("", FramesAt(clock, 99, 10));
    EXPECT_EQ("FPS: 100\n", FramesAt(clock, 1, 10));
    EXPECT_EQ("FPS: 4\n", FramesAt(clock, 4, 250));
}

TEST_F(GraphicCoreTest, DropsTheMillisecondsBeyondTheSecond)
{
    FakeClock clock;
    FramesAt(clock, 1, 5000);

    // 67 frames of 15 ms make 1005 ms; the 5 ms left over do not count.
    EXPECT_EQ("FPS: 67\n", FramesAt(clock, 67, 15));
    // The 5 ms over were dropped, not carried. So 66 frames of 15 ms reach only 990 ms, and the
    // 67th makes 1005 ms again.
    EXPECT_EQ("", FramesAt(clock, 66, 15));
    EXPECT_EQ("FPS: 67\n", FramesAt(clock, 1, 15));
}

TEST_F(GraphicCoreTest, CountsFramesOverEveryLayer)
{
    FakeClock clock;
    FramesAt(clock, 1, 5000);

    // 30 + 30 + 40 frames of 10 ms make 1000 ms. The count goes on across the layer changes, so
    // the line reads 100.
    FramesAt(clock, 30, 10);
    SelectLayer(2);
    FramesAt(clock, 30, 10);
    SelectLayer(5);
    EXPECT_EQ("FPS: 100\n", FramesAt(clock, 40, 10));
}

// The child's standard output goes to its standard error, where the death
// test reads it.
void InitWith(char const* videoDriver, bool withDisplay)
{
    if (!withDisplay) {
        unsetenv("DISPLAY");
    }
    // This runs in the death test's child, so the environment changes reach only that process.
    setenv("SDL_VIDEODRIVER", videoDriver, 1);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    GraphicCore::GetInstance()->Init("Vostrel test", 640, 480, 24, 6);
}

TEST(GraphicCoreInitTest, ExitsWhenThereIsNoDisplay)
{
    // Without DISPLAY the x11 driver cannot start, and Init exits with code 1 after its failure
    // message.
    EXPECT_EXIT(InitWith("x11", false), ::testing::ExitedWithCode(1),
                "Initializing graphic core\\.\\.GraphicCore Init failed[^\n]+\n\n Exiting\\.\\.\\.\n$");
}

TEST(GraphicCoreInitTest, ExitsWhenOpenGlModeCannotBeSet)
{
    // The dummy driver starts without a display but gives no OpenGL video mode, so here Init fails
    // at setting the mode.
    EXPECT_EXIT(InitWith("dummy", true), ::testing::ExitedWithCode(1),
                "Initializing graphic core\\.\\.Can't set OpenGL mode: [^\n]+\n$");
}

}  // namespace
