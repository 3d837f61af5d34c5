/*
 * Checks that constructing a world object appends it to its LogicCore list (creatures, placeables
 * or bullets) in the order of construction. Copy construction registers the copy as a new object
 * at the end of the list, rather than next to or instead of its prototype.
 */
#include "tests/world/WorldTest.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Placeable.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vostrel::WorldTest;

using Registry = WorldTest;

TEST_F(Registry, ObjectsStandInTheirListsInConstructionOrder)
{
    // The Player lands in the creatures list ahead of the later Creatures. Placeables and Bullets
    // made in between go to their own lists and leave the creature order untouched.
    Player* hero = new Player();
    Creature* first = new Creature(10, 10, 0, 0, 1, 1, 0, false);
    Placeable* tree = new Placeable(1, 2, 0);
    Creature* second = new Creature(20, 20, 0, 0, 1, 1, 0, false);
    Placeable* rock = new Placeable(3, 4, 0);
    Bullet* early = new Bullet(100, 100, 0, 10, nullptr, 1, 50, nullptr, false, nullptr);
    Bullet* late = new Bullet(100, 100, 0, 10, nullptr, 1, 50, nullptr, false, nullptr);

    LogicCore* logic = LogicCore::GetInstance();
    EXPECT_EQ(logic->GetCreatures(), (std::vector<Creature*>{hero, first, second}));
    EXPECT_EQ(logic->GetPlaceables(), (std::vector<Placeable*>{tree, rock}));
    EXPECT_EQ(logic->GetBullets(), (std::vector<Bullet*>{early, late}));
}

TEST_F(Registry, CopiesRegisterAsNewObjectsAtTheEnd)
{
    Creature* prototype = new Creature(10, 10, 0, 0, 1, 1, 0, false);
    Creature* other = new Creature(20, 20, 0, 0, 1, 1, 0, false);
    // The clone follows other even though it copies the first creature.
    Creature* clone = new Creature(*prototype);
    Placeable* scenery = new Placeable(1, 2, 0);
    Placeable* bush = new Placeable(3, 4, 0);
    Placeable* copy = new Placeable(*scenery);

    LogicCore* logic = LogicCore::GetInstance();
    EXPECT_EQ(logic->GetCreatures(), (std::vector<Creature*>{prototype, other, clone}));
    EXPECT_EQ(logic->GetPlaceables(), (std::vector<Placeable*>{scenery, bush, copy}));
}

}  // namespace
