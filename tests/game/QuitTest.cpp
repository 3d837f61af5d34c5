#include "engine/EventCore.h"
#include "game/MenuPass.h"
#include "game/Quit.h"
#include "tests/game/GameFixture.h"

#include <SDL/SDL.h>

#include <string>
#include <vector>

namespace {

class QuitTest : public GameTest {};

} // namespace

// The last test of its process: nothing may use the cores after QUIT.
TEST_F(QuitTest, ExitFadesTheMenuSetsTheFlagAndTheShutdownLogsItsSteps)
{
    vostrel::PushKeyDown(SDLK_UP);  // "Start" wraps round to "Exit"
    vostrel::PushKeyDown(SDLK_RETURN);
    std::string menu = MenuPassLogged();
    ASSERT_EQ(ITEM_EXIT, game_.selectedItem);
    ASSERT_TRUE(game_.eventCore->GetIsExitKeyPressed());
    std::string quit = vostrel::CaptureStdout([this] {
        RunMenuLoop(game_);  // finds the flag set: no pass
        Quit(game_);
    });

    EXPECT_NE(std::string::npos, menu.find("Quiting..\n"));
    std::vector<std::string> steps = {"\n***** QUIT *****\nCleaning remaining stuff:\n",
                                      "Freeing EventCore...\n\nDone.\n",
                                      "Freeing SoundCore..\n",
                                      "Freeing GraphicCore...\n",
                                      "All Sprites destroyed.\n",
                                      "\nEXIT SUCCESS!\n",
                                      "Thanks for playing Vostrel v0.2 by Hollum!\n"};
    EXPECT_EQ(0u, quit.find(steps[0]));
    size_t at = 0;
    for (std::string const& step : steps) {
        size_t next = quit.find(step, at);
        ASSERT_NE(std::string::npos, next) << "missing or out of order: " << step;
        at = next + step.size();
    }
    EXPECT_EQ(quit.size(), at) << "nothing after the credits";
}
