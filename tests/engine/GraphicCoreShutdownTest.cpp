#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "tests/engine/DeletionWatch.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vostrel;

// SDL forgets the cursor's state once it has shut down: the test executable is
// linked with SDL_Quit wrapped, to see the cursor as the core leaves SDL.
int cursorAtQuit = -1;

extern "C" void __real_SDL_Quit();
extern "C" void __wrap_SDL_Quit()
{
    if (cursorAtQuit == -1) {
        cursorAtQuit = SDL_ShowCursor(SDL_QUERY);
    }
    __real_SDL_Quit();
}

namespace {

// Shutting the core down ends the window, so this executable holds only this test.
TEST(GraphicCoreShutdownTest, FreesEverySpriteOfEveryLayerAndShutsSdlDown)
{
    OpenWindow();
    GraphicCore* graphics = GraphicCore::GetInstance();
    Texture texture(MakeBmp("red.bmp", 32, 32, RED).c_str(), 255, 255, 255);
    Sprite* loading = new Sprite(&texture, -1, 3, true, false, 1);
    CaptureStdout([graphics] { graphics->SetCurrentLayer(3); });
    Sprite* story = new Sprite(&texture, -1, 3, true, false, 1);
    Sprite* marked = new Sprite(&texture, -1, 3, true, false, 1);
    marked->SetFreeMe();
    CaptureStdout([graphics] { graphics->SetCurrentLayer(0); });
    graphics->Update();
    DeletionWatch loadingWatch(loading);
    DeletionWatch storyWatch(story);
    DeletionWatch markedWatch(marked);
    ASSERT_FALSE(markedWatch.Deleted());
    ASSERT_EQ(SDL_DISABLE, SDL_ShowCursor(SDL_QUERY));

    std::string log = CaptureStdout([graphics] { delete graphics; });

    EXPECT_EQ("Freeing GraphicCore...\nAll Sprites destroyed.\nDone.\n", log);
    EXPECT_TRUE(loadingWatch.Deleted());
    EXPECT_TRUE(storyWatch.Deleted());
    EXPECT_TRUE(markedWatch.Deleted());
    EXPECT_EQ(SDL_ENABLE, cursorAtQuit) << "the system cursor stays hidden";
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_TIMER));
}

}  // namespace
