#ifndef WORLD_LOGICCORE_H
#define WORLD_LOGICCORE_H

#include <vector>

class Bullet;
class Creature;
class Object;
class Placeable;

// The registry of live game objects and the per-frame world step.
// HandleObjects() is the one place that deletes game objects.
class LogicCore {
public:
    static LogicCore* GetInstance();

    LogicCore(const LogicCore&) = delete;
    LogicCore& operator=(const LogicCore&) = delete;
    ~LogicCore();

    void AppendCreatureToList(Creature* creature);
    void AppendPlaceableToList(Placeable* placeable);
    void AppendBulletToList(Bullet* bullet);

    void Update();
    void HandleObjects();
    void UpdateBulletLocations(float dx, float dy);

    std::vector<Placeable*>& GetPlaceables();
    std::vector<Creature*>& GetCreatures();
    std::vector<Bullet*>& GetBullets();

private:
    // An object as the circle test sees it, taken once per world step: its
    // centre truncated and its radii for the probe margin and the bullet margin.
    struct Circle {
        Creature* creature;  // not owned; null for scenery
        int x;
        int y;
        int probeRadius;
        int hitRadius;
    };

    LogicCore();

    static Circle CircleOf(Object* object, Creature* creature);
    static bool Overlaps(Circle const& a, int radiusA, Circle const& b, int radiusB);
    void TakeCircles();
    void BlockCollidingSteps();
    void ApplyBulletHits();
    void ApplyHits(Bullet* bullet);
    void UpdateAll();

    static LogicCore* thisLogicCore_;

    std::vector<Placeable*> placeables_;  // owned: every live placeable, in construction order
    std::vector<Creature*> creatures_;    // owned: every live creature, the hero first
    std::vector<Bullet*> bullets_;        // owned: every live bullet, in firing order
    std::vector<Circle> blockingCreatures_;  // the living creatures of this step, in list order
    std::vector<Circle> solidScenery_;       // the non-ground placeables of this step, in list order
};

#endif // WORLD_LOGICCORE_H
