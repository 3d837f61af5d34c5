#include "tests/e2e/DataFolder.h"
#include "tests/e2e/GameSession.h"

#include <cctype>
#include <ostream>
#include <tuple>

namespace vostrel {

namespace {

enum class Kind { IMAGE, SOUND, FONT };
enum class Breakage { MISSING, TRUNCATED, SCRAMBLED };

struct Asset {
    char const* file;
    Kind kind;
};

// One file of each kind the game loads, from start-up to play.
Asset const ASSETS[] = {
    {"otus0.bmp", Kind::IMAGE},        // a creature
    {"grassland.bmp", Kind::IMAGE},    // a terrain tile, loaded by a new game
    {"splashscreen.bmp", Kind::IMAGE}, // the loading and menu splash
    {"heart.bmp", Kind::IMAGE},        // the heart row's icon
    {"vornhead.bmp", Kind::IMAGE},     // the menu's selection marker
    {"font.ttf", Kind::FONT},
    {"music.wav", Kind::SOUND},        // played by a new game
    {"weapon_swing0.wav", Kind::SOUND},// the hero's shot
};

char const* const BREAKAGE_NAMES[] = {"Missing", "Truncated", "Scrambled"};

using Case = std::tuple<Asset, Breakage>;

void PrintTo(Asset const& asset, std::ostream* out)
{
    *out << asset.file;
}

void PrintTo(Breakage breakage, std::ostream* out)
{
    *out << BREAKAGE_NAMES[static_cast<int>(breakage)];
}

std::string CaseName(::testing::TestParamInfo<Case> const& info)
{
    std::string name = std::get<0>(info.param).file;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name + "_" + BREAKAGE_NAMES[static_cast<int>(std::get<1>(info.param))];
}

bool Break(DataFolder& folder, std::string const& file, Breakage breakage)
{
    switch (breakage) {
    case Breakage::MISSING:
        return folder.Remove(file);
    case Breakage::TRUNCATED:
        return folder.Truncate(file);
    case Breakage::SCRAMBLED:
        return folder.Scramble(file);
    }
    return false;
}

}  // namespace

class BrokenAssetTest : public GameSession, public ::testing::WithParamInterface<Case> {
protected:
    // The load failure, naming the file where the game's message does.
    ::testing::AssertionResult Reported(Asset const& asset)
    {
        std::string const file = asset.file;
        std::string const out = game_->Stdout();
        std::string const errors = game_->Stderr();
        bool reported = false;
        switch (asset.kind) {
        case Kind::IMAGE:
            reported = errors.find("Couldn't load file: " + file + "!\n") != std::string::npos;
            break;
        case Kind::FONT:
            reported =
                out.find("Error while loading font file: " + file + " ") != std::string::npos;
            break;
        case Kind::SOUND:
            // The loader's error comes first; its name follows on standard output.
            reported = errors.find("Unable to load WAV file: ") != std::string::npos &&
                       out.find("Loaded sound file " + file + "\n") != std::string::npos &&
                       errors.find("Unable to play sound file: ") != std::string::npos;
            break;
        }
        if (reported) {
            return ::testing::AssertionSuccess();
        }
        return Failure("the failure to load " + file + " is not reported");
    }
};

TEST_P(BrokenAssetTest, GameReportsTheFileAndPlaysOnToAnOrderlyExit)
{
    Asset const asset = std::get<0>(GetParam());
    DataFolder folder(VOSTREL_DATA_DIR);
    ASSERT_FALSE(folder.Path().empty());
    ASSERT_TRUE(Break(folder, asset.file, std::get<1>(GetParam())));

    ASSERT_TRUE(Launch(folder.Path()));
    ASSERT_TRUE(ReachLoadingWait());
    ASSERT_TRUE(LeaveLoading());
    ASSERT_TRUE(StartGame());
    if (asset.kind == Kind::SOUND) {
        // A broken sound shows when it is played: the hero shoots until it does.
        ASSERT_TRUE(ShootUntilReported("Unable to play sound file: "));
    }
    ASSERT_TRUE(PlayBriefly(std::chrono::milliseconds(600)));
    ASSERT_TRUE(BackToMenu());
    ASSERT_TRUE(ExitFromMenu());
    ASSERT_TRUE(QuitLogged());
    EXPECT_TRUE(ExitedWith(0));
    EXPECT_TRUE(Reported(asset));
}

INSTANTIATE_TEST_SUITE_P(EveryAssetKind, BrokenAssetTest,
                         ::testing::Combine(::testing::ValuesIn(ASSETS),
                                            ::testing::Values(Breakage::MISSING,
                                                              Breakage::TRUNCATED,
                                                              Breakage::SCRAMBLED)),
                         CaseName);

}  // namespace vostrel
