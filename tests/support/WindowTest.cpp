/*
 * Opens the window and the audio device at most once per process, guarded by static flags. Also
 * gives the WindowTest fixture its once-per-suite window opening and its per-test reset of the
 * graphic layers.
 */
#include "tests/support/WindowTest.h"

#include "engine/GraphicCore.h"
#include "engine/SoundCore.h"
#include "tests/support/OutputCapture.h"

#include <SDL/SDL.h>

namespace vostrel {

void OpenWindow()
{
    static bool open = false;
    if (open) {
        return;
    }
    GraphicCore::GetInstance()->Init("Vostrel test", 640, 480, 24, 6);
    open = true;
}

void OpenAudio()
{
    static bool open = false;
    if (open) {
        return;
    }
    SoundCore::GetInstance()->Init(22050, AUDIO_S16LSB, 2, 4096);
    open = true;
}

void ResetLayers()
{
    GraphicCore* graphics = GraphicCore::GetInstance();
    graphics->RemoveAllSprites();
    CaptureStdout([graphics] { graphics->SetCurrentLayer(0); });
}

void WindowTest::SetUpTestSuite()
{
    OpenWindow();
}

void WindowTest::SetUp()
{
    ResetLayers();
}

}  // namespace vostrel
