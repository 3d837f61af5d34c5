/*
 * Drives the main menu to "Exit" and then runs the shutdown inside EXPECT_EXIT's child process, so
 * the real exit happens there. The helper pushes Up and Return and runs one menu pass. It checks
 * the chosen item, the exit flag and the "Quiting.." line. It then runs the menu loop and Quit
 * together while capturing their output, and compares the logged steps, the start and the end of
 * that log. The checks are gathered in a FreshChecks and settled by its Finish call.
 */
#include "engine/EventCore.h"
#include "game/MenuPass.h"
#include "game/Quit.h"
#include "tests/game/GameFixture.h"
#include "tests/support/FreshProcess.h"

#include <SDL/SDL.h>

#include <sstream>
#include <string>

namespace {

class QuitTest : public GameTest {
protected:
    void ExitFromTheMenuAndQuit();
};

// The shutdown's own lines, in the order logged; the cores' other lines are left out.
const std::string STEPS[] = {"***** QUIT *****", "Cleaning remaining stuff:", "Freeing EventCore...",
                             "Freeing SoundCore..", "Freeing GraphicCore...", "All Sprites destroyed.",
                             "EXIT SUCCESS!", "Thanks for playing Vostrel v0.2 by Hollum!"};

// Keeps, in log order, only the lines equal to one of STEPS. A step logged twice shows up twice,
// so comparing with STEPS joined once each catches repeats as well as gaps and reordering.
std::string StepsLogged(std::string const& log)
{
    std::string steps;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        for (std::string const& step : STEPS) {
            steps += line == step ? line + "\n" : "";
        }
    }
    return steps;
}

// Nothing may use the cores after QUIT, so all of it runs in a process of its own.
void QuitTest::ExitFromTheMenuAndQuit()
{
    vostrel::FreshChecks checks;
    vostrel::PushKeyDown(SDLK_UP);  // "Start" wraps round to "Exit"
    vostrel::PushKeyDown(SDLK_RETURN);
    std::string menu = MenuPassLogged("the menu to take \"Exit\" (Up from \"Start\", then Return)");
    checks.Equal(static_cast<int>(ITEM_EXIT), game_.selectedItem, "the item chosen");
    checks.Equal(true, game_.eventCore->GetIsExitKeyPressed(), "the exit flag after \"Exit\"");
    checks.Equal(true, menu.find("Quiting..\n") != std::string::npos, "\"Quiting..\" in " + menu);
    std::string quit;
    {
        // Scoped to the loop and the shutdown only: the block ends the watchdog before the log is
        // checked.
        vostrel::Watchdog watchdog("the menu loop to end at the exit flag, and the shutdown");
        quit = vostrel::CaptureStdout([this] {
            RunMenuLoop(game_);  // finds the flag set: no pass
            Quit(game_);
        });
    }

    std::string expected;
    for (std::string const& step : STEPS) {
        expected += step + "\n";
    }
    checks.Equal(expected, StepsLogged(quit), "the shutdown's steps, each once");
    std::string const begin = "\n***** QUIT *****\nCleaning remaining stuff:\nFreeing EventCore...\n\nDone.\n";
    checks.Equal(begin, quit.substr(0, begin.size()), "the start of the shutdown log");
    std::string const end = "\nEXIT SUCCESS!\nThanks for playing Vostrel v0.2 by Hollum!\n";
    // std::min keeps substr's start at zero when the log is shorter than the expected end, so a
    // short log fails the comparison instead of throwing out_of_range.
    checks.Equal(end, quit.substr(quit.size() - std::min(quit.size(), end.size())), "the end of the log");
    checks.Finish();
}

} // namespace

TEST_F(QuitTest, ExitFadesTheMenuSetsTheFlagAndTheShutdownLogsItsSteps)
{
    // The empty pattern leaves stderr unchecked; only exit code 0 is required.
    EXPECT_EXIT(ExitFromTheMenuAndQuit(), ::testing::ExitedWithCode(0), "");
}
