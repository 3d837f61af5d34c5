#include "world/Map.h"

#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "world/Creature.h"
#include "world/Dummy.h"
#include "world/LogicCore.h"
#include "world/Placeable.h"
#include "world/math.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

const int BORDER = 16;
const int WAYPOINT_MARGIN = 4;

// A 0-based cell of the occupancy grid.
struct Cell {
    int x;
    int y;
};

// Map pixels of the centre of a 1-based cell.
float CellCentre(int cell)
{
    return static_cast<float>(cell * Map::TILE_SIZE - Map::TILE_SIZE / 2);
}

float Truncated(float value)
{
    return static_cast<float>(static_cast<int>(value));
}

Sprite* NewTile(Texture* texture)
{
    return new Sprite(texture, -1.0, 3.0, true, false, 1.0f);
}

// One cell nearer along one axis, or none once there.
int StepToward(int from, int to)
{
    return from < to ? from + 1 : from > to ? from - 1 : from;
}

// A creature beyond the level's border on one axis comes back a pixel.
float PushedIntoLevel(float position, float playerPosition, float scroll, float size, int levelSize)
{
    if (scroll + (position - playerPosition) > levelSize - size / 2)
        position -= 1;
    if (scroll + (position - playerPosition) < size / 2)
        position += 1;
    return position;
}

} // namespace

Map* Map::thisMap_ = nullptr;

Map* Map::GetInstance()
{
    if (thisMap_ == nullptr)
        thisMap_ = new Map();
    return thisMap_;
}

Map::Map()
    : mapEnded_(false), startX_(0), startY_(0), endX_(0), endY_(0), sizeX_(0), sizeY_(0),
      player_(nullptr), endCreature_(nullptr), endPlaceable_(nullptr), terrain_(nullptr),
      terrainUse_(TERRAIN_UNUSED), background_(nullptr), backgroundLayer_(0), backgroundGeneration_(0),
      playerMapX_(0.0f), playerMapY_(0.0f)
{
}

// The lists own nothing they name; the terrains may still be drawn.
Map::~Map()
{
}

void Map::Init(int sizeX, int sizeY, char const* terrainFile, Creature* player)
{
    mapEnded_ = false;
    sizeX_ = sizeX;
    sizeY_ = sizeY;
    player_ = player;
    endCreature_ = nullptr;
    endPlaceable_ = nullptr;
    SetTerrain(terrainFile);
    endX_ = sizeX / 2;
    endY_ = sizeY / 2;
    startX_ = sizeX / 2;
    startY_ = sizeY / 2 + 1;
    playerMapX_ = 0.0f;
    playerMapY_ = 0.0f;
}

void Map::SetTerrain(char const* file)
{
    if (terrainUse_ == TERRAIN_UNUSED)
        delete terrain_;
    else
        keptTerrains_.push_back(terrain_);
    terrain_ = new Texture(file, 255, 255, 255);
    terrainUse_ = TERRAIN_UNUSED;
}

void Map::SetStartPoint(int x, int y)
{
    startX_ = x;
    startY_ = y;
}

void Map::SetEndPoint(int x, int y)
{
    endX_ = x;
    endY_ = y;
}

void Map::SetPlayer(Creature* player)
{
    player_ = player;
}

void Map::SetEndCreature(Creature* creature)
{
    endCreature_ = creature;
}

void Map::SetEndPlaceable(Placeable* placeable)
{
    endPlaceable_ = placeable;
}

// Tiles of another texture are not drawn again: its owner may delete it.
void Map::SetBackground(Texture* background)
{
    if (background != background_)
        ReleaseBackgroundTiles();
    background_ = background;
}

void Map::AppendCreature(Creature* prototype, int n)
{
    for (int i = 0; i < n; ++i)
        creaturePrototypes_.push_back(CreatureWithCount{prototype, n});
}

void Map::AppendPlaceable(Placeable* prototype, int n)
{
    for (int i = 0; i < n; ++i)
        placeablePrototypes_.push_back(PlaceableWithCount{prototype, n});
}

// LogicCore calls this for every creature it is about to delete, so the end
// object must stop naming it whether or not the level lists it.
void Map::RemoveCreatureFromMap(Creature* creature)
{
    if (creature == endCreature_)
        endCreature_ = nullptr;
    auto entry = std::find(creatures_.begin(), creatures_.end(), creature);
    if (entry == creatures_.end())
        return;
    creatures_.erase(entry);
    std::cout << "Creature removed from map!\n";
}

void Map::RemovePlaceableFromMap(Placeable* placeable)
{
    if (placeable == endPlaceable_)
        endPlaceable_ = nullptr;
    auto entry = std::find(placeables_.begin(), placeables_.end(), placeable);
    if (entry == placeables_.end())
        return;
    placeables_.erase(entry);
    std::cout << "Placeable removed from map!\n";
}

// Deletes nothing and marks nothing: whatever the lists named lives on.
void Map::ClearObjectLists()
{
    if (!sprites_.empty())
        terrainUse_ = TERRAIN_STRANDED;
    placeablePrototypes_.clear();
    creaturePrototypes_.clear();
    placeables_.clear();
    creatures_.clear();
    sprites_.clear();
}

void Map::SetSize(int x, int y)
{
    sizeX_ = x;
    sizeY_ = y;
}

void Map::PushSpriteToMap(Sprite* sprite)
{
    sprites_.push_back(sprite);
}

void Map::PushCreatureToMap(Creature* creature)
{
    creatures_.push_back(creature);
}

int Map::GetSizeX()
{
    return sizeX_;
}

int Map::GetSizeY()
{
    return sizeY_;
}

int Map::SizeXInPixels()
{
    return sizeX_ << 5;
}

int Map::SizeYInPixels()
{
    return sizeY_ << 5;
}

void Map::SetMapEnded(bool ended)
{
    mapEnded_ = ended;
}

bool Map::GetMapEnded()
{
    return mapEnded_;
}

int Map::GetStartX()
{
    return startX_;
}

int Map::GetStartY()
{
    return startY_;
}

int Map::GetEndX()
{
    return endX_;
}

int Map::GetEndY()
{
    return endY_;
}

Creature* Map::GetEndCreature()
{
    return endCreature_;
}

Placeable* Map::GetEndPlaceable()
{
    return endPlaceable_;
}

float Map::GetPlayerMapX()
{
    return playerMapX_;
}

float Map::GetPlayerMapY()
{
    return playerMapY_;
}

std::vector<CreatureWithCount>& Map::GetCreaturePrototypes()
{
    return creaturePrototypes_;
}

std::vector<PlaceableWithCount>& Map::GetPlaceablePrototypes()
{
    return placeablePrototypes_;
}

std::vector<Creature*>& Map::GetCreatures()
{
    return creatures_;
}

std::vector<Placeable*>& Map::GetPlaceables()
{
    return placeables_;
}

std::vector<Sprite*>& Map::GetSprites()
{
    return sprites_;
}

// Generation: tiles, a free path, one clone per record, the end object, and
// the whole level shifted so that the player stands in the middle of the screen.
// The random draws come in a fixed order, so a generator state fixes the level.
void Map::GenerateMap()
{
    mapEnded_ = false;
    std::cout << "Map generator begin...\n";
    std::vector<bool> taken(static_cast<size_t>(std::max(sizeX_ * sizeY_, 0)), false);
    std::cout << "Map size [" << sizeX_ << "," << sizeY_ << "]\n";
    ClampCellIntoLevel("Start", startX_, startY_);
    ClampCellIntoLevel("End", endX_, endY_);
    LayBackground();
    std::cout << "Generating terraint..\n";
    LayTerrain();
    std::cout << "Terrain done.\n";

    std::cout << "Creating objects:\n";
    KeepFreePath(taken);
    std::cout << "Creating placeables..";
    int placed = PlaceClones(placeablePrototypes_, placeables_, taken, 1);
    std::cout << "OK!\n";
    PlaceEndObject();
    std::cout << "Creating creatures..";
    placed += PlaceClones(creaturePrototypes_, creatures_, taken, 0);
    std::cout << "OK!\n";
    if (player_ != nullptr)
        player_->SetPosition(CellCentre(startX_), CellCentre(startY_));
    std::cout << "Created " << placed << " of " << creaturePrototypes_.size() + placeablePrototypes_.size()
              << "\nDone.\n";
    std::cout << "Map finished.\n";

    if (player_ != nullptr)
        ShiftToScreen();
    Update();
}

// The game draws its cells inside the level; anything else would write
// outside the occupancy grid.
void Map::ClampCellIntoLevel(char const* name, int& x, int& y)
{
    int clampedX = std::max(1, std::min(x, sizeX_));
    int clampedY = std::max(1, std::min(y, sizeY_));
    if (clampedX == x && clampedY == y)
        return;
    std::cerr << name << " cell [" << x << "," << y << "] lies outside the map, moved to ["
              << clampedX << "," << clampedY << "]\n";
    x = clampedX;
    y = clampedY;
}

// Screen pixels, never scrolled. Each level lays a new set; the one before lies
// beneath it, opaque and covered exactly, so it is freed unseen.
void Map::LayBackground()
{
    if (background_ == nullptr)
        return;
    ReleaseBackgroundTiles();
    GraphicCore* graphics = GraphicCore::GetInstance();
    backgroundLayer_ = graphics->GetCurrentLayer();
    backgroundGeneration_ = graphics->GetLayerGeneration(backgroundLayer_);
    int columns = graphics->GetScreenX() / background_->GetW() + 1;
    int rows = graphics->GetScreenY() / background_->GetH() + 1;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            Sprite* tile = NewTile(background_);
            int w = tile->GetWidth();
            int h = tile->GetHeight();
            tile->SetPosition(w * i + w / 2, h * j + h / 2);
            backgroundTiles_.push_back(tile);
        }
    }
}

// A set whose layer was emptied since it was laid went with it: it is only forgotten.
void Map::ReleaseBackgroundTiles()
{
    if (!backgroundTiles_.empty() &&
        GraphicCore::GetInstance()->GetLayerGeneration(backgroundLayer_) == backgroundGeneration_) {
        for (Sprite* tile : backgroundTiles_)
            tile->SetFreeMe();
    }
    backgroundTiles_.clear();
}

// Column by column: the tile of 0-based cell (x, y) is entry x * sizeY_ + y.
void Map::LayTerrain()
{
    for (int x = 0; x < sizeX_; ++x) {
        for (int y = 0; y < sizeY_; ++y) {
            Sprite* tile = NewTile(terrain_);
            int w = tile->GetWidth();
            int h = tile->GetHeight();
            tile->SetPosition(w * x + w / 2, h * y + h / 2);
            sprites_.push_back(tile);
        }
    }
    if (!sprites_.empty() && terrainUse_ == TERRAIN_UNUSED)
        terrainUse_ = TERRAIN_TILED;
}

// Marks the start, the end, a few random waypoints and a staircase walk
// through them, connected through the sides of its cells.
void Map::KeepFreePath(std::vector<bool>& taken)
{
    auto mark = [&](Cell cell) { taken[cell.y * sizeX_ + cell.x] = true; };
    Cell start{startX_ - 1, startY_ - 1};
    Cell end{endX_ - 1, endY_ - 1};
    mark(start);
    mark(end);

    int n = static_cast<int>(std::sqrt(std::sqrt(static_cast<double>(sizeX_ * sizeY_))));
    int k = Random(1, n) / 2 + 2;
    std::vector<Cell> waypoints(k);
    for (int i = 1; i <= k - 2; ++i) {
        waypoints[i].x = Random(0, sizeX_ - 1);
        waypoints[i].y = Random(0, sizeY_ - 1);
        mark(waypoints[i]);
    }
    waypoints[0] = start;
    waypoints[k - 1] = end;

    for (int i = 0; i + 1 < k; ++i) {
        Cell current = waypoints[i];
        Cell target = waypoints[i + 1];
        mark(current);
        while (current.x != target.x || current.y != target.y) {
            mark(current);
            current.x = StepToward(current.x, target.x);
            mark(current);
            current.y = StepToward(current.y, target.y);
            mark(current);
        }
    }
}

// One clone per record on a random free cell; gives up after more failed
// draws in a row than the level has cells. Returns the clones placed.
template <typename Clone, typename Record>
int Map::PlaceClones(std::vector<Record>& records, std::vector<Clone*>& clones, std::vector<bool>& taken,
                     int angleBase)
{
    int placed = 0;
    int failedDraws = 0;
    for (size_t record = 0; record < records.size() && failedDraws <= sizeX_ * sizeY_;) {
        int rx = Random(1, sizeX_);
        int ry = Random(1, sizeY_);
        size_t cell = static_cast<size_t>((ry - 1) * sizeX_ + (rx - 1));
        if (taken[cell]) {
            ++failedDraws;
            continue;
        }
        taken[cell] = true;
        Clone* clone = new Clone(*records[record].prototype);
        int angle = Random(angleBase, 359);
        clone->SetPosition(CellCentre(rx), CellCentre(ry), static_cast<float>(angle));
        clones.push_back(clone);
        ++placed;
        std::cout << ".";
        failedDraws = 0;
        ++record;
    }
    return placed;
}

// The boss wins over the waypoint; either clone keeps its prototype's heading.
void Map::PlaceEndObject()
{
    if (endCreature_ != nullptr) {
        endCreature_ = new Creature(*endCreature_);
        endCreature_->SetPosition(CellCentre(endX_), CellCentre(endY_));
        creatures_.push_back(endCreature_);
    } else if (endPlaceable_ != nullptr) {
        endPlaceable_ = new Placeable(*endPlaceable_);
        endPlaceable_->SetPosition(CellCentre(endX_), CellCentre(endY_));
        placeables_.push_back(endPlaceable_);
    }
}

// From map pixels to screen pixels, the player in the middle of the screen.
void Map::ShiftToScreen()
{
    std::cout << "Repositioning object locations";
    float ox = Truncated(player_->GetX());
    float oy = Truncated(player_->GetY());
    player_->SetPosition(GraphicCore::GetInstance()->GetScreenX() / 2, GraphicCore::GetInstance()->GetScreenY() / 2);
    float dx = player_->GetX() - ox;
    float dy = player_->GetY() - oy;
    playerMapX_ = CellCentre(startX_);
    playerMapY_ = CellCentre(startY_);
    for (Creature* creature : creatures_) {
        if (creature == nullptr)
            continue;
        creature->SetPosition(creature->GetX() + dx, creature->GetY() + dy);
        std::cout << ".";
    }
    for (Placeable* placeable : placeables_) {
        if (placeable == nullptr)
            continue;
        placeable->SetPosition(placeable->GetX() + dx, placeable->GetY() + dy);
        std::cout << ".";
    }
    for (Sprite* tile : sprites_) {
        if (tile == nullptr)
            continue;
        tile->SetPosition(tile->GetX() + dx, tile->GetY() + dy);
        std::cout << ".";
    }
    std::cout << "Ok\n";
}

// One frame: the end checks, then the level moves by minus the player's step,
// with a push of a pixel a frame back inside near the border.
void Map::Update()
{
    if (player_ == nullptr)
        return;
    if (endCreature_ != nullptr && endCreature_->GetHP() <= 0) {
        SetMapEnded(true);
        std::cout << "Map boss slayed!\n";
    }
    if (endPlaceable_ != nullptr && testCircleCollision(player_, endPlaceable_, WAYPOINT_MARGIN)) {
        SetMapEnded(true);
        std::cout << "Map waypoint reached!\n";
    }

    float px = Truncated(player_->GetX());
    float py = Truncated(player_->GetY());
    Dummy probe;
    probe.SetPosition(px, py, player_->GetAngle());
    probe.SetVelocity(player_->GetVelocity());
    if (player_->GetIsMovingForward() && player_->GetCanMove())
        probe.MoveBackward();
    if (player_->GetIsMovingBackward() && player_->GetCanMove())
        probe.MoveForward();
    float dx = probe.GetX() - px;
    float dy = probe.GetY() - py;

    if (playerMapX_ < BORDER)
        dx -= 1;
    if (playerMapX_ > SizeXInPixels() - BORDER)
        dx += 1;
    if (playerMapY_ < BORDER)
        dy -= 1;
    if (playerMapY_ > SizeYInPixels() - BORDER)
        dy += 1;
    playerMapX_ -= dx;
    playerMapY_ -= dy;

    for (Placeable* placeable : placeables_) {
        if (placeable != nullptr)
            placeable->SetPosition(placeable->GetX() + dx, placeable->GetY() + dy);
    }
    for (Sprite* tile : sprites_) {
        if (tile != nullptr)
            tile->SetPosition(tile->GetX() + dx, tile->GetY() + dy);
    }
    for (Creature* creature : creatures_) {
        if (creature == nullptr)
            continue;
        creature->SetPosition(creature->GetX() + dx, creature->GetY() + dy);
        creature->SetX(PushedIntoLevel(creature->GetX(), player_->GetX(), playerMapX_, creature->GetWidth(),
                                       SizeXInPixels()));
        creature->SetY(PushedIntoLevel(creature->GetY(), player_->GetY(), playerMapY_, creature->GetHeight(),
                                       SizeYInPixels()));
    }
    LogicCore::GetInstance()->UpdateBulletLocations(dx, dy);
}

void Map::ClearMap()
{
    endCreature_ = nullptr;
    endPlaceable_ = nullptr;
    for (Creature* creature : creatures_) {
        if (creature == nullptr)
            continue;
        creature->SetHP(0);
        creature->SetIsDestroyed(true);
        creature->SetIsDead(true);
        std::cout << "Creature removed from map!\n";
    }
    creatures_.clear();
    for (Placeable* placeable : placeables_) {
        if (placeable == nullptr)
            continue;
        placeable->SetIsDestroyed(true);
        if (placeable->GetSprite() != nullptr)
            placeable->GetSprite()->SetFreeMe();
        std::cout << "Placeable removed from map!\n";
    }
    placeables_.clear();
    for (Sprite* tile : sprites_) {
        if (tile != nullptr)
            tile->SetFreeMe();
    }
    sprites_.clear();
    if (terrainUse_ == TERRAIN_TILED)
        terrainUse_ = TERRAIN_UNUSED;
    LogicCore::GetInstance()->HandleObjects();
    ClearObjectLists();
}
