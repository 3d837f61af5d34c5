#include "world/LogicCore.h"

#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/Dummy.h"
#include "world/Map.h"
#include "world/Placeable.h"

#include <cstdint>
#include <iostream>

namespace {

const int PROBE_MARGIN = 3;
const int BULLET_MARGIN = 0;

// Removes a destroyed object from the level's lists, deletes it through its
// own type and erases its entry; null entries are erased too.
template <typename T>
void DeleteDestroyed(std::vector<T*>& list, void (Map::*removeFromMap)(T*))
{
    for (size_t i = 0; i < list.size();) {
        T* object = list[i];
        if (object != nullptr && !object->GetIsDestroyed()) {
            ++i;
            continue;
        }
        if (object != nullptr) {
            (Map::GetInstance()->*removeFromMap)(object);
            delete object;
        }
        list.erase(list.begin() + i);
    }
}

// Walks by index and reads the size before each entry, so that objects made
// during the pass are updated in it.
template <typename T>
void UpdateEach(std::vector<T*>& list)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] != nullptr)
            list[i]->Update();
    }
}

} // namespace

LogicCore* LogicCore::thisLogicCore_ = nullptr;

LogicCore* LogicCore::GetInstance()
{
    if (thisLogicCore_ == nullptr)
        thisLogicCore_ = new LogicCore();
    return thisLogicCore_;
}

LogicCore::LogicCore()
{
    std::cout << "LogiCore created!\n";
}

// The objects still registered go with the registry, while GraphicCore still
// owns the sprites they mark; nothing reaches them after shutdown.
LogicCore::~LogicCore()
{
    for (Bullet* bullet : bullets_)
        delete bullet;
    for (Creature* creature : creatures_)
        delete creature;
    for (Placeable* placeable : placeables_)
        delete placeable;
}

void LogicCore::AppendCreatureToList(Creature* creature)
{
    creatures_.push_back(creature);
}

void LogicCore::AppendPlaceableToList(Placeable* placeable)
{
    placeables_.push_back(placeable);
}

void LogicCore::AppendBulletToList(Bullet* bullet)
{
    bullets_.push_back(bullet);
}

std::vector<Placeable*>& LogicCore::GetPlaceables()
{
    return placeables_;
}

std::vector<Creature*>& LogicCore::GetCreatures()
{
    return creatures_;
}

std::vector<Bullet*>& LogicCore::GetBullets()
{
    return bullets_;
}

void LogicCore::Update()
{
    TakeCircles();
    BlockCollidingSteps();
    ApplyBulletHits();
    HandleObjects();
    UpdateAll();
}

// The same test as testCircleCollision, with each object's truncations and
// radii taken once per step instead of once per pair.
LogicCore::Circle LogicCore::CircleOf(Object* object, Creature* creature)
{
    int size = static_cast<int>(object->GetWidth()) + static_cast<int>(object->GetHeight());
    return Circle{creature, static_cast<int>(object->GetX()), static_cast<int>(object->GetY()),
                  (size - 2 * PROBE_MARGIN) >> 2, (size - 2 * BULLET_MARGIN) >> 2};
}

bool LogicCore::Overlaps(Circle const& a, int radiusA, Circle const& b, int radiusB)
{
    int64_t dx = int64_t(b.x) - a.x;
    int64_t dy = int64_t(b.y) - a.y;
    int64_t reach = int64_t(radiusA) + radiusB;
    return dx * dx + dy * dy <= reach * reach;
}

// Nothing moves, dies or turns to ground during the movement and bullet
// passes, so one picture of the lists serves both.
void LogicCore::TakeCircles()
{
    blockingCreatures_.clear();
    for (Creature* creature : creatures_) {
        if (creature != nullptr && !creature->GetIsDead())
            blockingCreatures_.push_back(CircleOf(creature, creature));
    }
    solidScenery_.clear();
    for (Placeable* placeable : placeables_) {
        if (placeable != nullptr && !placeable->GetIsGround())
            solidScenery_.push_back(CircleOf(placeable, nullptr));
    }
}

// Every creature's next step against every living creature and every solid
// placeable, with no early exit.
void LogicCore::BlockCollidingSteps()
{
    Dummy probe;
    for (size_t i = 0; i < creatures_.size(); ++i) {
        Creature* creature = creatures_[i];
        if (creature == nullptr)
            continue;
        probe.SetPosition(creature->GetX(), creature->GetY(), creature->GetAngle());
        probe.SetVelocity(creature->GetVelocity());
        probe.SetHeight(creature->GetHeight());
        probe.SetWidth(creature->GetWidth());
        if (creature->GetIsMovingForward())
            probe.MoveForward();
        if (creature->GetIsMovingBackward())
            probe.MoveBackward();

        Circle step = CircleOf(&probe, creature);
        bool blocked = false;
        for (Circle const& other : blockingCreatures_)
            blocked |= (other.creature != creature) & Overlaps(step, step.probeRadius, other, other.probeRadius);
        for (Circle const& scenery : solidScenery_)
            blocked |= Overlaps(step, step.probeRadius, scenery, scenery.probeRadius);
        creature->SetCanMove(!blocked);
    }
}

void LogicCore::ApplyBulletHits()
{
    for (size_t i = 0; i < bullets_.size(); ++i) {
        Bullet* bullet = bullets_[i];
        if (bullet != nullptr && !bullet->GetIsDestroyed())
            ApplyHits(bullet);
    }
}

// Creatures first, each hit by the full damage; scenery only stops the bullet.
void LogicCore::ApplyHits(Bullet* bullet)
{
    Circle shot = CircleOf(bullet, nullptr);
    Object* owner = bullet->GetOwner();
    for (Circle const& target : blockingCreatures_) {
        if (target.creature == owner || !Overlaps(shot, shot.hitRadius, target, target.hitRadius))
            continue;
        target.creature->IsDamaged(bullet->GetDamage(), shot.x, shot.y);
        bullet->Destroy();
    }
    for (Circle const& scenery : solidScenery_) {
        if (Overlaps(shot, shot.hitRadius, scenery, scenery.hitRadius))
            bullet->Destroy();
    }
}

// The one place that deletes game objects. At most one bullet leaves per call.
void LogicCore::HandleObjects()
{
    DeleteDestroyed(creatures_, &Map::RemoveCreatureFromMap);
    DeleteDestroyed(placeables_, &Map::RemovePlaceableFromMap);
    for (size_t i = 0; i < bullets_.size(); ++i) {
        Bullet* bullet = bullets_[i];
        if (bullet != nullptr && !bullet->GetIsDestroyed())
            continue;
        delete bullet;
        bullets_.erase(bullets_.begin() + i);
        return;
    }
    std::cout << "P:" << placeables_.size() << " C:" << creatures_.size() << "\n";
}

void LogicCore::UpdateBulletLocations(float dx, float dy)
{
    for (Bullet* bullet : bullets_) {
        if (bullet != nullptr)
            bullet->SetPosition(bullet->GetX() + dx, bullet->GetY() + dy);
    }
}

void LogicCore::UpdateAll()
{
    UpdateEach(placeables_);
    UpdateEach(creatures_);
    UpdateEach(bullets_);
}
