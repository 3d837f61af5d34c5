/*
 * Checks the world's geometry and random helpers through a Dummy object and free functions: how
 * headings are stored, how MoveForward and MoveBackward step by velocity times the frame step,
 * degree conversion, truncated distances, screen-convention angles, the circle collision test, and
 * Random's ranges and seeding. The ProbeStep fixture fixes the frame step by advancing a FakeClock
 * between two Sync updates, so moves come out in exact pixels. Collision cases run as a
 * parameterised suite, and each pair is tested in both orders. The random tests seed first, and
 * the last test runs fresh processes to see how the first Random call seeds.
 */
#include "engine/Sync.h"
#include "tests/support/SeedRandom.h"
#include "tests/support/TestSupport.h"
#include "world/Dummy.h"
#include "world/math.h"

#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using vostrel::FakeClock;

TEST(ObjectAngle, SetAngleWrapsOnceOnly)
{
    struct Case {
        float given;
        float stored;
    };
    // Out-of-range angles move by 360 once: -30 becomes 330 and 370 becomes 10. Because it happens
    // only once, -400 stays negative at -40 and 725 stays above 360 at 365. 360 itself is kept,
    // and so is 0.
    const Case cases[] = {{-30, 330}, {370, 10}, {360, 360}, {0, 0}, {-400, -40}, {725, 365}};
    for (Case const& c : cases) {
        // A fresh probe per case, so no earlier angle carries over.
        Dummy probe;
        probe.SetAngle(c.given);
        EXPECT_FLOAT_EQ(probe.GetAngle(), c.stored) << "SetAngle(" << c.given << ")";
    }
}

TEST(ObjectAngle, PositionWithAngleStoresItUnwrapped)
{
    Dummy probe;
    probe.SetPosition(1, 2, 400);
    EXPECT_FLOAT_EQ(probe.GetAngle(), 400);
    probe.SetPosition(3, 4, -10);
    EXPECT_FLOAT_EQ(probe.GetAngle(), -10);
    EXPECT_FLOAT_EQ(probe.GetX(), 3);
    EXPECT_FLOAT_EQ(probe.GetY(), 4);
}

// Steps of a probe scaled by an exact frame step of 0.125 s.
class ProbeStep : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Updating before and after a 125 ms advance of the fake clock gives the 0.125 s step.
        // Every move in these tests scales by that step.
        Sync::GetInstance()->Update();
        clock_.Advance(125);
        Sync::GetInstance()->Update();
        probe_.SetVelocity(80);  // 10 px in this step
    }

    FakeClock clock_;
    Dummy probe_;
};

TEST_F(ProbeStep, ForwardAtHeadingZeroAddsToX)
{
    probe_.SetPosition(100, 50, 0);
    probe_.MoveForward();
    // At heading 0 all 10 px go to X: 100 + 10 = 110.
    EXPECT_FLOAT_EQ(probe_.GetX(), 110);
    EXPECT_FLOAT_EQ(probe_.GetY(), 50);
}

TEST_F(ProbeStep, ForwardAtHeadingNinetyGoesUpAndSlightlyLeft)
{
    probe_.SetPosition(0, 50, 90);
    probe_.MoveForward();
    // Y grows downward on screen, so heading 90 takes 10 px off Y: 50 - 10 = 40.
    EXPECT_FLOAT_EQ(probe_.GetY(), 40);
    // Pi taken as 3.1416 leaves cos(90) a little below zero.
    EXPECT_LT(probe_.GetX(), 0);
    // 10 x cos(1.5708 rad) is about -0.0000367.
    EXPECT_NEAR(probe_.GetX(), -0.0000367, 0.000001);
}

TEST_F(ProbeStep, BackwardUndoesForward)
{
    probe_.SetPosition(100, 50, 30);
    probe_.MoveForward();
    // At 30 degrees: X = 100 + 10 x cos 30, about 108.66, and Y = 50 - 10 x sin 30, about 45.0.
    // MoveBackward with the same step retraces this to (100, 50).
    EXPECT_GT(probe_.GetX(), 108);
    EXPECT_LT(probe_.GetY(), 45.1);
    probe_.MoveBackward();
    EXPECT_NEAR(probe_.GetX(), 100, 0.0001);
    EXPECT_NEAR(probe_.GetY(), 50, 0.0001);
}

TEST(Geometry, DecToRadTakesPiAs31416)
{
    // 180 x 3.1416 / 180 gives exactly 3.1416, and 90 gives half of it.
    EXPECT_DOUBLE_EQ(DecToRad(180), 3.1416);
    EXPECT_DOUBLE_EQ(DecToRad(90), 1.5708);
}

TEST(Geometry, GetDistanceTruncates)
{
    EXPECT_EQ(GetDistance(0, 0, 3, 4), 5);
    // sqrt(2) = 1.414 truncates to 1.
    EXPECT_EQ(GetDistance(0, 0, 1, 1), 1);
    EXPECT_EQ(GetDistance(0, 0, -7, 0), 7);
    EXPECT_EQ(GetDistance(10, 10, 12, 13), 3);  // 3.61
}

TEST(Geometry, AngleTowardsFollowsTheScreenConvention)
{
    struct Case {
        int x;
        int y;
        double angle;
    };
    // Y points down, so (10, -10) is up-right at positive 45.0228, which equals 0.785398 rad x 180
    // / 3.14. The left-hand targets sit around 180: 180 - 45.0228 = 134.9772 and 180 + 45.0228 =
    // 225.0228. A target on the origin gives 0.
    const Case cases[] = {
        {-10, 0, 180},      {10, -10, 45.0228},  {-10, -10, 134.9772}, {-10, 10, 225.0228},
        {10, 10, -45.0228}, {0, -10, 84.3322},   {0, 10, -84.3322},    {0, 0, 0},
    };
    for (Case const& c : cases)
        EXPECT_NEAR(AngleTowards(0, 0, c.x, c.y), c.angle, 0.0001) << "towards (" << c.x << ", " << c.y << ")";
}

TEST(Geometry, AngleTowardsStraightRightIsNegativeZero)
{
    double angle = AngleTowards(5, 5, 15, 5);
    // -0.0 compares equal to 0, so only signbit can tell the two apart.
    EXPECT_EQ(angle, 0);
    EXPECT_TRUE(std::signbit(angle));
}

// Width, height, X and Y of each object, the margin passed to testCircleCollision, and the
// expected verdict.
struct CollisionCase {
    char const* what;
    float w1, h1, x1, y1;
    float w2, h2, x2, y2;
    int margin;
    bool collides;
};

// Lets gtest name each parameter by its label instead of dumping its bytes.
void PrintTo(CollisionCase const& c, std::ostream* out)
{
    *out << c.what;
}

class CircleCollision : public ::testing::TestWithParam<CollisionCase> {};

TEST_P(CircleCollision, FollowsRadiiOfTruncatedSizesAndCentres)
{
    CollisionCase const& c = GetParam();
    Dummy a;
    a.SetWidth(c.w1);
    a.SetHeight(c.h1);
    a.SetPosition(c.x1, c.y1);
    Dummy b;
    b.SetWidth(c.w2);
    b.SetHeight(c.h2);
    b.SetPosition(c.x2, c.y2);
    EXPECT_EQ(testCircleCollision(&a, &b, c.margin), c.collides) << c.what;
    // The verdict must not depend on which object comes first.
    EXPECT_EQ(testCircleCollision(&b, &a, c.margin), c.collides) << c.what << ", reversed";
}

// Two 32x32 objects collide at 32 apart and not at 33. 23 apart on both axes is about 32.5, so
// they miss. The 0.9 and 32.9 cases show that positions truncate toward zero before the difference
// is taken.
INSTANTIATE_TEST_SUITE_P(Cases, CircleCollision, ::testing::Values(
    CollisionCase{"touching at 32", 32, 32, 0, 0, 32, 32, 32, 0, 0, true},
    CollisionCase{"one pixel beyond", 32, 32, 0, 0, 32, 32, 33, 0, 0, false},
    CollisionCase{"23 apart on both axes", 32, 32, 0, 0, 32, 32, 23, 23, 0, false},
    CollisionCase{"touching with margin 3", 32, 32, 0, 0, 32, 32, 0, 28, 3, true},
    CollisionCase{"beyond with margin 3", 32, 32, 0, 0, 32, 32, 0, 29, 3, false},
    CollisionCase{"0.9 and 32.9 count as 0 and 32", 32, 32, 0.9f, 0, 32, 32, 32.9f, 0, 0, true},
    CollisionCase{"-0.9 counts as 0", 32, 32, -0.9f, 0, 32, 32, 32.5f, 0, 0, true},
    CollisionCase{"truncated before the difference", 32, 32, 0.9f, 0, 32, 32, 33.1f, 0, 0, false},
    CollisionCase{"sizes truncated", 32.9f, 32.9f, 0, 0, 32.9f, 32.9f, 33, 0, 0, false},
    CollisionCase{"1x1 with margin 3 at 2", 1, 1, 0, 0, 1, 1, 2, 0, 3, true},
    CollisionCase{"1x1 with margin 3 at 3", 1, 1, 0, 0, 1, 1, 3, 0, 3, false},
    CollisionCase{"1x1 with margin 3 at (1, 2)", 1, 1, 0, 0, 1, 1, 1, 2, 3, false},
    CollisionCase{"1x1 against 32x32 at 16", 1, 1, 0, 0, 32, 32, 16, 0, 0, true},
    CollisionCase{"1x1 against 32x32 at 17", 1, 1, 0, 0, 32, 32, 17, 0, 0, false},
    CollisionCase{"far boss against the screen", 64, 64, -124142, -124141, 32, 32, 320, 240, 0, false},
    CollisionCase{"far boss against a distant clone", 64, 64, -124142, -124141, 32, 32, -1495, -1575, 0, false},
    CollisionCase{"far boss with margin 3", 64, 64, -124142, -124141, 32, 32, -1495, -1575, 3, false}));

TEST(RandomDraws, SpansOfZeroAndOneGiveTheBase)
{
    for (int i = 0; i < 200; ++i) {
        // Both span 0 and span 1 return the base.
        EXPECT_EQ(Random(5, 0), 5);
        EXPECT_EQ(Random(5, 1), 5);
    }
}

TEST(RandomDraws, StayWithinBaseToBasePlusSpanMinusOne)
{
    vostrel::SeedRandom(1);
    std::vector<int> seen(360, 0);
    // 100000 draws make both ends of the range all but certain to appear.
    for (int i = 0; i < 100000; ++i) {
        int angle = Random(0, 359);
        ASSERT_GE(angle, 0);
        ASSERT_LE(angle, 358);
        ++seen[angle];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[358], 0);
    // The span itself is excluded, so Random(0, 359) yields 0 to 358.
    EXPECT_EQ(seen[359], 0);
}

TEST(RandomDraws, JitterIsMinusTwoOrMinusOne)
{
    vostrel::SeedRandom(1);
    int counts[2] = {0, 0};
    for (int i = 0; i < 10000; ++i) {
        int jitter = Random(-2, 2);
        ASSERT_TRUE(jitter == -2 || jitter == -1) << jitter;
        ++counts[jitter + 2];
    }
    // The two values split the 10000 draws about evenly, so each should exceed 4000.
    EXPECT_GT(counts[0], 4000);
    EXPECT_GT(counts[1], 4000);
}

TEST(RandomDraws, HundredSidedDrawCoversOneToHundred)
{
    vostrel::SeedRandom(1);
    bool seen[101] = {};
    for (int i = 0; i < 100000; ++i) {
        int r = Random(1, 100);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 100);
        seen[r] = true;
    }
    for (int r = 1; r <= 100; ++r)
        EXPECT_TRUE(seen[r]) << r;
}

std::vector<int> Draws()
{
    // Eight draws, enough that two different seeds are not expected to give the same vector.
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(Random(0, 32768));
    return draws;
}

// Were later calls to reseed from the clock, both seeds would give the same draws.
TEST(RandomDraws, LaterCallsKeepTheSeedGivenBySrand)
{
    vostrel::SeedRandom(1234);
    std::vector<int> first = Draws();
    std::srand(98765);
    // other comes from a different srand seed, so it must differ from first.
    std::vector<int> other = Draws();
    std::srand(1234);
    std::vector<int> again = Draws();
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

// Run in a fresh process: once the tick count has reached the given reading,
// exits with 0 when the first call's draws, despite an srand before it, are the
// draws that srand of the tick count at that call gives.
void ExitZeroIfTheFirstCallSeedsFromTheTicks(Uint32 reading)
{
    // The timer subsystem must be up before SDL_GetTicks and SDL_Delay are used.
    SDL_Init(SDL_INIT_TIMER);
    // Busy-waits in 1 ms steps until the tick count reaches the requested reading.
    while (SDL_GetTicks() < reading)
        SDL_Delay(1);
    std::srand(987654321);
    Uint32 before = SDL_GetTicks();
    std::vector<int> firstDraws = Draws();
    Uint32 after = SDL_GetTicks();
    // The seed may be any tick between the readings taken before and after the draws, so each
    // candidate is tried.
    for (Uint32 ticks = before; ticks <= after; ++ticks) {
        std::srand(ticks);
        if (Draws() == firstDraws)
            std::exit(0);
    }
    std::exit(1);
}

// Two processes seeded at readings apart: a constant seed could match one at most.
TEST(RandomDrawsDeathTest, FirstCallSeedsFromTheTickCount)
{
    // Readings 50 ms apart give different tick seeds, so both processes passing rules out a fixed
    // seed.
    EXPECT_EXIT(ExitZeroIfTheFirstCallSeedsFromTheTicks(20), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(ExitZeroIfTheFirstCallSeedsFromTheTicks(70), ::testing::ExitedWithCode(0), "");
}

}  // namespace
