/*
 * Tests FontCore's start-up and its font loading. The check of a first Init runs in a child
 * process made by EXPECT_EXIT, because the singleton in this process may already exist and be
 * started. The child's exit code carries the verdict. The other tests share one instance, started
 * once for the suite with its output captured and dropped.
 */
#include "engine/FontCore.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vostrel;

namespace {

// EachLoadGivesItsOwnFont needs this font file to be present at this path.
char const* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void CheckAFreshFontCore()
{
    FreshChecks checks;
    FontCore* fonts = nullptr;
    Output first = Capture([&fonts] {
        fonts = FontCore::GetInstance();
        fonts->Init();
    });
    checks.Equal(std::string("FontCore created.\nInitializing FontCore..OK!\n"), first.out, "the first Init's output");
    checks.Equal(std::string(""), first.err, "the first Init's errors");

    // A second Init prints its prefix to stdout and the warning to stderr. TTF_WasInit staying at
    // 1 shows that SDL_ttf was not started again.
    Output second = Capture([fonts] { fonts->Init(); });
    checks.Equal(std::string("Initializing FontCore.."), second.out, "the second Init's output");
    checks.Equal(std::string("Already initialized!\n"), second.err, "the second Init's errors");
    checks.Equal(1, TTF_WasInit(), "SDL_ttf's start count");
    checks.Finish();
}

// Only a new process has an instance yet to be made and started.
TEST(FreshFontCoreTest, StartsSdlTtfOnceAndWarnsOnASecondInit)
{
    // The empty pattern accepts any standard error, so only the exit code decides the outcome.
    EXPECT_EXIT(CheckAFreshFontCore(), ::testing::ExitedWithCode(0), "");
}

// The fonts need SDL_ttf started; the instance is started once for them all.
class FontCoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Capture([] { FontCore::GetInstance()->Init(); });
    }
};

TEST_F(FontCoreTest, MissingFontFileGivesNullAndItsMessage)
{
    const std::string missing = TempPath("font.ttf");
    TTF_Font* font = nullptr;
    std::string out = CaptureStdout([&] { font = FontCore::GetInstance()->LoadFont(missing.c_str(), 16); });
    EXPECT_EQ(nullptr, font);
    // SDL_GetError is read after the failed load, so it holds that load's message, which the
    // output ends with before a space and a newline.
    EXPECT_EQ("Error while loading font file: " + missing + " " + SDL_GetError() + " \n", out);
}

TEST_F(FontCoreTest, FileThatIsNoFontGivesNull)
{
    const std::string bogus = WriteFile("bogus.ttf", "not a font");
    TTF_Font* font = nullptr;
    std::string out = CaptureStdout([&] { font = FontCore::GetInstance()->LoadFont(bogus.c_str(), 16); });
    EXPECT_EQ(nullptr, font);
    // Only the prefix and path are checked, since the error text for a file that is no font comes
    // from SDL_ttf.
    EXPECT_EQ(0u, out.find("Error while loading font file: " + bogus + " "));
}

TEST_F(FontCoreTest, EachLoadGivesItsOwnFont)
{
    std::set<TTF_Font*> fonts;
    int lastHeight = 0;
    for (int size : {10, 16, 24, 32}) {
        TTF_Font* font = FontCore::GetInstance()->LoadFont(DEJAVU, size);
        ASSERT_NE(nullptr, font) << size << " points";
        // Heights must grow with the point size, which shows each load used the size it was given.
        EXPECT_GT(TTF_FontHeight(font), lastHeight) << size << " points";
        lastHeight = TTF_FontHeight(font);
        fonts.insert(font);
    }
    // Four distinct pointers mean no load handed back a font from an earlier one.
    EXPECT_EQ(4u, fonts.size());
}

}  // namespace
