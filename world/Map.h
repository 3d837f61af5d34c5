#ifndef WORLD_MAP_H
#define WORLD_MAP_H

#include <vector>

class Creature;
class Placeable;
class Sprite;
class Texture;

// One clone wanted of a creature prototype.
struct CreatureWithCount {
    ~CreatureWithCount() {}

    Creature* prototype;  // not owned
    int count;            // the count given to AppendCreature; read by nothing
};

// One clone wanted of a placeable prototype.
struct PlaceableWithCount {
    ~PlaceableWithCount() {}

    Placeable* prototype;  // not owned
    int count;             // the count given to AppendPlaceable; read by nothing
};

// The current level: its set-up, generation, scrolling around the player,
// end detection and teardown. Needs GraphicCore and LogicCore.
class Map {
public:
    static const int TILE_SIZE = 32;

    static Map* GetInstance();

    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;
    ~Map();

    void Init(int sizeX, int sizeY, char const* terrainFile, Creature* player);
    void SetTerrain(char const* file);
    void SetStartPoint(int x, int y);
    void SetEndPoint(int x, int y);
    void SetPlayer(Creature* player);
    void SetEndCreature(Creature* creature);
    void SetEndPlaceable(Placeable* placeable);
    void SetBackground(Texture* background);
    void AppendCreature(Creature* prototype, int n);
    void AppendPlaceable(Placeable* prototype, int n);
    void RemoveCreatureFromMap(Creature* creature);
    void RemovePlaceableFromMap(Placeable* placeable);
    void ClearObjectLists();
    void SetSize(int x, int y);
    void PushSpriteToMap(Sprite* sprite);
    void PushCreatureToMap(Creature* creature);
    int GetSizeX();
    int GetSizeY();
    int SizeXInPixels();
    int SizeYInPixels();
    void SetMapEnded(bool ended);
    bool GetMapEnded();
    int GetStartX();
    int GetStartY();
    int GetEndX();
    int GetEndY();
    Creature* GetEndCreature();
    Placeable* GetEndPlaceable();
    float GetPlayerMapX();
    float GetPlayerMapY();
    std::vector<CreatureWithCount>& GetCreaturePrototypes();
    std::vector<PlaceableWithCount>& GetPlaceablePrototypes();
    std::vector<Creature*>& GetCreatures();
    std::vector<Placeable*>& GetPlaceables();
    std::vector<Sprite*>& GetSprites();

    void GenerateMap();
    void Update();
    void ClearMap();

private:
    // Whether a sprite not marked for freeing may still draw terrain_.
    enum TerrainUse {
        TERRAIN_UNUSED,    // no tile draws it: a new SetTerrain releases it
        TERRAIN_TILED,     // the tiles in sprites_ draw it; ClearMap() marks them
        TERRAIN_STRANDED   // tiles left sprites_ unmarked and may be drawn to the end
    };

    Map();

    void ClampCellIntoLevel(char const* name, int& x, int& y);
    void LayBackground();
    void ReleaseBackgroundTiles();
    void LayTerrain();
    void KeepFreePath(std::vector<bool>& taken);
    template <typename Clone, typename Record>
    int PlaceClones(std::vector<Record>& records, std::vector<Clone*>& clones, std::vector<bool>& taken,
                    int angleBase);
    void PlaceEndObject();
    void ShiftToScreen();

    static Map* thisMap_;

    bool mapEnded_;                // the waypoint was reached or the boss slain
    int startX_;                   // the player's start cell, 1-based
    int startY_;
    int endX_;                     // the end object's cell, 1-based
    int endY_;
    int sizeX_;                    // in cells
    int sizeY_;
    Creature* player_;             // not owned; never in the level's lists
    Creature* endCreature_;        // not owned: the boss prototype, then its clone; may be null
    Placeable* endPlaceable_;      // not owned: the waypoint prototype, then its clone; may be null
    Texture* terrain_;             // owned: released by the next SetTerrain once no tile draws it
    TerrainUse terrainUse_;
    std::vector<Texture*> keptTerrains_;  // owned: replaced terrains that unmarked tiles may still draw
    Texture* background_;          // not owned: belongs to the game; may be null
    std::vector<Sprite*> backgroundTiles_;  // not owned: the last set laid; marked for freeing by the next
    int backgroundLayer_;          // the layer that set was laid on
    unsigned long long backgroundGeneration_;  // that layer's generation then; another means the set is deleted
    std::vector<CreatureWithCount> creaturePrototypes_;
    std::vector<PlaceableWithCount> placeablePrototypes_;
    std::vector<Creature*> creatures_;    // not owned: the level's creature clones
    std::vector<Placeable*> placeables_;  // not owned: the level's placeable clones
    std::vector<Sprite*> sprites_;        // not owned: the level's terrain tiles
    float playerMapX_;             // the scroll position: the player in map pixels
    float playerMapY_;
};

#endif // WORLD_MAP_H
