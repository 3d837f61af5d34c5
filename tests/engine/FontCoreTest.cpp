#include "engine/FontCore.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vostrel;

namespace {

char const* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Declared first: it makes the instance.
TEST(FontCoreTest, StartsSdlTtfOnceAndWarnsOnASecondInit)
{
    FontCore* fonts = nullptr;
    Output first = Capture([&fonts] {
        fonts = FontCore::GetInstance();
        fonts->Init();
    });
    EXPECT_EQ("FontCore created.\nInitializing FontCore..OK!\n", first.out);
    EXPECT_EQ("", first.err);

    Output second = Capture([fonts] { fonts->Init(); });
    EXPECT_EQ("Initializing FontCore..", second.out);
    EXPECT_EQ("Already initialized!\n", second.err);
    EXPECT_EQ(1, TTF_WasInit());
}

TEST(FontCoreTest, MissingFontFileGivesNullAndItsMessage)
{
    FontCore::GetInstance()->Init();
    const std::string missing = TempPath("font.ttf");
    TTF_Font* font = nullptr;
    std::string out = CaptureStdout([&] { font = FontCore::GetInstance()->LoadFont(missing.c_str(), 16); });
    EXPECT_EQ(nullptr, font);
    EXPECT_EQ("Error while loading font file: " + missing + " " + SDL_GetError() + " \n", out);
}

TEST(FontCoreTest, FileThatIsNoFontGivesNull)
{
    const std::string bogus = WriteFile("bogus.ttf", "not a font");
    TTF_Font* font = nullptr;
    std::string out = CaptureStdout([&] { font = FontCore::GetInstance()->LoadFont(bogus.c_str(), 16); });
    EXPECT_EQ(nullptr, font);
    EXPECT_EQ(0u, out.find("Error while loading font file: " + bogus + " "));
}

TEST(FontCoreTest, EachLoadGivesItsOwnFont)
{
    FontCore::GetInstance()->Init();
    std::set<TTF_Font*> fonts;
    int lastHeight = 0;
    for (int size : {10, 16, 24, 32}) {
        TTF_Font* font = FontCore::GetInstance()->LoadFont(DEJAVU, size);
        ASSERT_NE(nullptr, font) << size << " points";
        EXPECT_GT(TTF_FontHeight(font), lastHeight) << size << " points";
        lastHeight = TTF_FontHeight(font);
        fonts.insert(font);
    }
    EXPECT_EQ(4u, fonts.size());
}

}  // namespace
