/*
 * Checks one LogicCore::Update step pass by pass: the movement probe that sets each creature's
 * may-move flag, the bullet pass that damages creatures and is stopped by solid scenery, the
 * deleting pass with its count line, and the creatures' own updates. Objects join LogicCore's
 * lists when they are built, as the list checks show. Each test runs WorldStep and then reads
 * flags, hit points, lists or the captured output. Witness turns the update pass into log lines,
 * so the output order shows what ran before the updates. The randomised test checks results
 * against testCircleCollision with margin 3 for blocking and 0 for hits.
 */
#include "tests/support/SeedRandom.h"
#include "tests/world/LevelTest.h"

#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Map.h"
#include "world/Placeable.h"
#include "world/Weapon.h"
#include "world/math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool Registered(Placeable* placeable)
{
    // Looks the placeable up in LogicCore's own list. After the deleting pass removes it, this
    // returns false.
    std::vector<Placeable*>& list = LogicCore::GetInstance()->GetPlaceables();
    return std::find(list.begin(), list.end(), placeable) != list.end();
}

size_t Count(std::string const& text, std::string const& part)
{
    size_t count = 0;
    // The search restarts past each match, so overlapping matches are not counted.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

float Uniform(float low, float high)
{
    // rand() can return RAND_MAX, so high itself is a possible result.
    return low + (high - low) * static_cast<float>(std::rand()) / RAND_MAX;
}

} // namespace

// A 32x32 creature that, when updated, logs its name, whether it may move and
// its hit points, so that the log shows what the step did before the update.
class Witness : public Creature {
public:
    Witness(char const* name, float x, float y) : Creature(0, 0, 0, 0.0, 10, 10, 0, false), name_(name)
    {
        SetPosition(x, y);
        SetWidth(32);
        SetHeight(32);
    }

    void Update() override
    {
        // Example line: "U:a blocked 10".
        std::cout << "U:" << name_ << (GetCanMove() ? " free " : " blocked ") << GetHP() << "\n";
    }

private:
    std::string name_;
};

class WorldStepTest : public LevelTest {};

// Movement pass

TEST_F(WorldStepTest, SolidSceneryWithinTheMarginBlocksAndGroundNeverDoes)
{
    // Two 32x32 objects with the probe margin of 3 have radii 14 and 14.
    struct Case {
        float distance;
        bool ground;
        bool blocked;
    } cases[] = {{28.0f, false, true}, {28.9f, false, true}, {29.0f, false, false},
                 {0.0f, true, false}, {10.0f, true, false}};
    for (Case const& c : cases) {
        Creature* walker = MakeCreature(100.0f, 100.0f);
        Placeable* scenery = MakePlaceable(100.0f + c.distance, 100.0f, c.ground);
        WorldStep();
        EXPECT_EQ(!c.blocked, walker->GetCanMove()) << c.distance << (c.ground ? " ground" : " solid");
        // Each case destroys its objects and steps once more, so the next case starts with empty
        // lists.
        walker->SetIsDestroyed(true);
        scenery->SetIsDestroyed(true);
        WorldStep();
    }
}

TEST_F(WorldStepTest, ProbesTheStepAheadOfTheCreature)
{
    // Step(100) makes velocity 100 move 10 px per step, as the messages below count.
    Step(100);
    Creature* walker = MakeCreature(100.0f, 100.0f);
    walker->SetVelocity(100.0f);
    MakePlaceable(136.0f, 100.0f, false);

    WorldStep();
    EXPECT_TRUE(walker->GetCanMove()) << "36 px apart at rest";

    walker->SetIsMovingForward(true);
    WorldStep();
    EXPECT_FALSE(walker->GetCanMove()) << "26 px apart after a 10 px step";

    // With both flags set at heading 0, the forward and backward steps cancel, so the probe is 36
    // px out again.
    walker->SetIsMovingBackward(true);
    WorldStep();
    EXPECT_TRUE(walker->GetCanMove()) << "both steps cancel";
}

TEST_F(WorldStepTest, ADeadCreatureNeverBlocksAndNeverBlocksItself)
{
    Creature* walker = MakeCreature(100.0f, 100.0f);
    Creature* corpse = MakeCreature(110.0f, 100.0f);
    corpse->SetIsDead(true);
    Creature* alone = MakeCreature(300.0f, 300.0f);

    WorldStep();

    EXPECT_TRUE(walker->GetCanMove());
    // The corpse overlaps the living walker 10 px away, so its own probe is blocked.
    EXPECT_FALSE(corpse->GetCanMove()) << "the dead one is still probed";
    EXPECT_TRUE(alone->GetCanMove());
}

TEST_F(WorldStepTest, TwoOverlappingCreaturesBlockEachOtherAtRestAndAfterAStep)
{
    Step(100);
    Creature* a = MakeCreature(100.0f, 100.0f);
    Creature* b = MakeCreature(110.0f, 100.0f);
    for (Creature* c : {a, b})
        c->SetVelocity(20.0f);

    WorldStep();
    EXPECT_FALSE(a->GetCanMove());
    EXPECT_FALSE(b->GetCanMove());

    // At heading 0 this moves each creature away from the other. With velocity 20, a 2 px step
    // still leaves them within 28, so both stay blocked.
    a->SetIsMovingBackward(true);
    b->SetIsMovingForward(true);
    WorldStep();
    EXPECT_FALSE(a->GetCanMove());
    EXPECT_FALSE(b->GetCanMove());
    EXPECT_FLOAT_EQ(100.0f, a->GetX()) << "a blocked creature does not step";
    EXPECT_FLOAT_EQ(110.0f, b->GetX());
}

TEST_F(WorldStepTest, ADestroyedPlaceableStillBlocksUntilItIsDeleted)
{
    Creature* walker = MakeCreature(100.0f, 100.0f);
    Placeable* tree = MakePlaceable(110.0f, 100.0f, false);
    tree->SetIsDestroyed(true);

    WorldStep();

    // The destroyed tree is still probed in this step and deleted afterwards. Only the next step
    // finds the way clear.
    EXPECT_FALSE(walker->GetCanMove());
    EXPECT_FALSE(Registered(tree)) << "deleted by the same step's deleting pass";
    WorldStep();
    EXPECT_TRUE(walker->GetCanMove());
}

// The pair test is the shared circle test, object against object.
TEST_F(WorldStepTest, BlocksAndHitsExactlyWhereTheCircleTestSaysSo)
{
    // A fixed seed makes the 400 random layouts repeat from run to run.
    vostrel::SeedRandom(7);
    for (int trial = 0; trial < 400; ++trial) {
        Creature* walker = MakeCreature(Uniform(-50.0f, 700.0f), Uniform(-50.0f, 500.0f));
        walker->SetWidth(Uniform(1.0f, 70.0f));
        walker->SetHeight(Uniform(1.0f, 70.0f));
        Creature* other = MakeCreature(walker->GetX() + Uniform(-60.0f, 60.0f), walker->GetY() + Uniform(-60.0f, 60.0f));
        Placeable* scenery = MakePlaceable(walker->GetX() + Uniform(-60.0f, 60.0f),
                                           walker->GetY() + Uniform(-60.0f, 60.0f), false);
        scenery->SetWidth(Uniform(0.0f, 70.0f));
        // The bullet is placed up to 30 px from the other creature on each axis.
        Bullet* bullet = MakeBullet(static_cast<int>(other->GetX()) + std::rand() % 60 - 30,
                                    static_cast<int>(other->GetY()) + std::rand() % 60 - 30, nullptr, 1);
        bool blocked = testCircleCollision(walker, other, 3) || testCircleCollision(walker, scenery, 3);
        bool hit = testCircleCollision(bullet, other, 0);

        WorldStep();

        ASSERT_EQ(!blocked, walker->GetCanMove()) << "trial " << trial;
        // The bullet has damage 1 and no owner, so a hit takes the creature from 10 to 9 hit
        // points.
        ASSERT_EQ(hit ? 9 : 10, other->GetHP()) << "trial " << trial;
        walker->SetIsDestroyed(true);
        other->SetIsDestroyed(true);
        scenery->SetIsDestroyed(true);
        for (Bullet* left : LogicCore::GetInstance()->GetBullets())
            left->Destroy();  // a hit one is gone already
        WorldStep();
    }
}

// Bullet pass

TEST_F(WorldStepTest, ABulletDamagesEveryLivingCreatureItOverlapsButNeverItsOwner)
{
    Creature* owner = MakeCreature(100.0f, 100.0f);
    Creature* first = MakeCreature(120.0f, 100.0f);
    Creature* second = MakeCreature(124.0f, 104.0f);
    Creature* corpse = MakeCreature(116.0f, 96.0f);
    corpse->SetIsDead(true);
    MakeBullet(100, 100, owner, 3);  // starts 16 px ahead, at (116, 100)

    WorldStep();

    EXPECT_EQ(10, owner->GetHP());
    // The bullet at (116, 100) is 4 px from first and about 8.9 px from second. Both are within
    // the 16 px radius, so each loses 3 of 10.
    EXPECT_EQ(7, first->GetHP());
    EXPECT_EQ(7, second->GetHP());
    // Only 4 px away, but a dead creature takes no damage.
    EXPECT_EQ(10, corpse->GetHP());
    EXPECT_TRUE(LogicCore::GetInstance()->GetBullets().empty()) << "destroyed, so deleted by the same step";
}

// The splat's jitter is -2 or -1 on each axis, whatever the draws.
TEST_F(WorldStepTest, AHitSplatsBloodAtTheBulletsTruncatedPosition)
{
    Creature* target = MakeCreature(200.0f, 200.0f);
    target->SetBloodSprite(vostrel::MakeTemplate(vostrel::SolidTexture(8, 8, vostrel::RED)));
    // (212.7, 195.6) truncates to (212, 195), which is about 13.4 px from the target's position,
    // so the bullet hits.
    MakeBullet(0, 0, nullptr, 1)->SetPosition(212.7f, 195.6f);

    WorldStep();

    ASSERT_EQ(9, target->GetHP());
    std::vector<Sprite*> const& layer = GraphicCore::GetInstance()->GetLayer(vostrel::DRAW_LAYER);
    Sprite* splat = layer.back();
    EXPECT_TRUE(splat->GetX() == 210 || splat->GetX() == 211) << splat->GetX();
    EXPECT_TRUE(splat->GetY() == 193 || splat->GetY() == 194) << splat->GetY();
}

TEST_F(WorldStepTest, SolidSceneryStopsABulletAndGroundLetsItFly)
{
    Placeable* ground = MakePlaceable(300.0f, 100.0f, true);
    Bullet* overGround = MakeBullet(300, 100, nullptr, 1);
    MakePlaceable(300.0f, 300.0f, false);
    MakeBullet(300, 300, nullptr, 1);

    WorldStep();

    // The bullet over solid scenery is gone within the same step, while the one over ground stays
    // unharmed in the list.
    EXPECT_EQ(std::vector<Bullet*>({overGround}), LogicCore::GetInstance()->GetBullets());
    EXPECT_FALSE(overGround->GetIsDestroyed());
    EXPECT_TRUE(Registered(ground));
}

TEST_F(WorldStepTest, ABulletInATreeStillHitsTheCreatureThere)
{
    MakePlaceable(200.0f, 200.0f, false);
    Creature* target = MakeCreature(205.0f, 200.0f);
    MakeBullet(200, 200, nullptr, 4);

    WorldStep();

    // The solid placeable does not shield the creature: damage 4 takes it from 10 to 6.
    EXPECT_EQ(6, target->GetHP());
}

TEST_F(WorldStepTest, ADestroyedBulletIsNotTestedAgain)
{
    Creature* target = MakeCreature(200.0f, 200.0f);
    MakeBullet(200, 200, nullptr, 4)->Destroy();

    WorldStep();
    // The bullet sits on the target but was destroyed beforehand, so the target keeps all 10 hit
    // points.
    EXPECT_EQ(10, target->GetHP());
}

// Deleting pass

TEST_F(WorldStepTest, DestroyedBulletsLeaveOnePerPassAndThoseFramesWriteNoCountLine)
{
    for (int x : {100, 200, 300})
        MakeBullet(x, 400, nullptr, 1)->Destroy();
    MakePlaceable(10.0f, 10.0f, true);
    MakeCreature(-100.0f, -100.0f);
    std::vector<Bullet*>& bullets = LogicCore::GetInstance()->GetBullets();

    // Only one destroyed bullet leaves per step. While a bullet leaves, the P: line is not
    // written.
    for (size_t left : {2u, 1u, 0u}) {
        std::string out = WorldStep();
        EXPECT_EQ(left, bullets.size());
        EXPECT_EQ(std::string::npos, out.find("P:")) << out;
    }
    // With no bullets left, the line counts the one placeable and the one creature.
    EXPECT_EQ("P:1 C:1\n", WorldStep());
}

TEST_F(WorldStepTest, AnEmptyRegistryStillWritesTheCountLine)
{
    EXPECT_EQ("P:0 C:0\n", WorldStep());
}

TEST_F(WorldStepTest, AdjacentDestroyedCreaturesAreBothDeletedAndTakenOffTheLevelFirst)
{
    // hero is never pushed to the map, so it stays in LogicCore's list only.
    Creature* hero = MakeCreature(320.0f, 240.0f);
    Creature* a = MakeCreature(-100.0f, -100.0f);
    Creature* b = MakeCreature(-100.0f, -100.0f);
    Creature* kept = MakeCreature(-100.0f, -100.0f);
    Map* map = Map::GetInstance();
    for (Creature* c : {a, b, kept})
        map->PushCreatureToMap(c);
    a->SetIsDestroyed(true);
    b->SetIsDestroyed(true);

    std::string out = WorldStep();

    // One line per destroyed creature, written while it is taken off the map's list.
    EXPECT_EQ(2u, Count(out, "Creature removed from map!\n"));
    EXPECT_EQ(std::vector<Creature*>({hero, kept}), LogicCore::GetInstance()->GetCreatures());
    EXPECT_EQ(std::vector<Creature*>({kept}), map->GetCreatures());
    // After a and b leave, two creatures remain, hero and kept.
    EXPECT_NE(std::string::npos, out.find("P:0 C:2\n"));
}

// Update pass

TEST_F(WorldStepTest, ABulletFiredDuringTheUpdatePassFliesInThatPass)
{
    Step(100);
    Creature* gunner = MakeCreature(100.0f, 100.0f);
    // Attacking with a weapon makes the gunner fire during its own update.
    gunner->SetWeapon(new Weapon(1, 1000, 1.0, 100, 0));
    gunner->SetIsAttacking(true);

    WorldStep();

    std::vector<Bullet*>& bullets = LogicCore::GetInstance()->GetBullets();
    ASSERT_EQ(1u, bullets.size());
    // Fired 16 px ahead of the gunner, then one 10 px step of its own.
    EXPECT_FLOAT_EQ(126.0f, bullets[0]->GetX());
}

// Probe, hits and deletion come before the updates, each creature in list order.
TEST_F(WorldStepTest, DeletesTheDestroyedBeforeItUpdatesTheRest)
{
    new Witness("a", 100.0f, 100.0f);
    Witness* doomed = new Witness("doomed", 300.0f, 300.0f);
    new Witness("b", 110.0f, 100.0f);
    new Witness("c", 400.0f, 100.0f);
    doomed->SetIsDestroyed(true);

    // doomed is deleted before the update pass, and the count line comes first. a and b are 10 px
    // apart, so both are blocked.
    EXPECT_EQ("P:0 C:3\nU:a blocked 10\nU:b blocked 10\nU:c free 10\n", WorldStep());

    // A bullet that hits leaves in the same deleting pass, so no count line.
    MakeBullet(100, 100, nullptr, 3);
    // The bullet starts at (116, 100), touching a and 6 px from b, so both drop from 10 to 7 while
    // c stays at 10.
    EXPECT_EQ("U:a blocked 7\nU:b blocked 7\nU:c free 10\n", WorldStep());
    EXPECT_TRUE(LogicCore::GetInstance()->GetBullets().empty());
}

// Bullet shift

TEST_F(WorldStepTest, ShiftsEveryBulletDestroyedOrNot)
{
    Bullet* flying = MakeBullet(100, 100, nullptr, 1);
    Bullet* spent = MakeBullet(200, 200, nullptr, 1);
    spent->Destroy();

    // Adds the given offsets to the position of every bullet in the list.
    LogicCore::GetInstance()->UpdateBulletLocations(-2.5f, 4.0f);

    EXPECT_FLOAT_EQ(97.5f, flying->GetX());
    EXPECT_FLOAT_EQ(104.0f, flying->GetY());
    EXPECT_FLOAT_EQ(197.5f, spent->GetX());
    EXPECT_FLOAT_EQ(204.0f, spent->GetY());
}
