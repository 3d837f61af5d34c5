#ifndef GAME_MAINSTATE_H
#define GAME_MAINSTATE_H

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

class Creature;
class EventCore;
class FontCore;
class GraphicCore;
class Keyboard;
class LogicCore;
class Map;
class Placeable;
class Player;
class Scorebar;
class Sound;
class SoundCore;
class Sprite;
class Sync;
class Texture;

const SDL_Color COLOR_GREEN = {1, 255, 2, 0};
const SDL_Color COLOR_ORANGE = {241, 112, 0, 0};

// Menu items, in their order on the screen.
const int ITEM_START = 0;
const int ITEM_STORY = 1;
const int ITEM_EXIT = 2;
const int ITEM_COUNT = 3;

const int STORY_LINE_COUNT = 6;
// The hero rebuild's textures: pumko1, pumko0, pumko2, pumko0 (moving) and pumko0 (standing).
const int HERO_TEXTURE_COUNT = 5;

// Everything the main function keeps from start-up to shutdown; each stretch works on it.
// Sprites belong to GraphicCore and sounds to SoundCore; the pointers here only reach them.
struct MainState {
    // Start-up
    char caption[256];          // "Vostrel v0.2 by Hollum"
    int windowWidth;            // 640
    int windowHeight;           // 480
    int colourDepth;            // 24, passed on and not used by the graphics core
    int previousTicks;          // the play loop's tick reading of its previous pass
    int currentTicks;           // the play loop's tick reading of this pass

    // Cores, all singletons
    Sync* sync;
    GraphicCore* graphicCore;
    SoundCore* soundCore;
    FontCore* fontCore;
    LogicCore* logicCore;
    EventCore* eventCore;       // taken while the prototypes are built
    Map* map;                   // taken after the loading screen's wait
    Keyboard* keyboard;         // taken after the loading screen's wait

    // "font.ttf" at four sizes; not owned: FontCore keeps them open; null if the file failed
    TTF_Font* font10;           // opened and not used
    TTF_Font* font16;           // story lines and level titles
    TTF_Font* font24;           // the loading texts
    TTF_Font* font32;           // menu items and game-over texts

    // Screen flow
    int levelIndex;             // 0 grassland, 1 snowland, 2 deadland
    int selectedItem;           // ITEM_START, ITEM_STORY or ITEM_EXIT; never reset
    int itemCount;              // ITEM_COUNT, for the wrap-around
    Sound* endingSound;         // "wippii.wav"
    Sound* music;               // "music.wav", looped from each new game
    Sound* gameOverSound;       // "game_end.wav", made at the first game over; null before

    // The hero and the prototypes the levels are cloned from
    Player* hero;
    Creature* otus;
    Creature* bat;              // the deadland's boss
    Creature* snowman;
    Creature* ghost;
    Sprite* batStanding;        // the bat's animation slots, reset at each new game
    Sprite* batMoving;
    Placeable* tree0;
    Placeable* tree1;
    Placeable* sand;
    Placeable* footprints;
    Placeable* bond;
    Placeable* icelake;
    Placeable* deadtree;
    Placeable* door;            // the snowland's waypoint
    Placeable* cave0;           // the grassland's waypoint
    Texture* heroTextures[HERO_TEXTURE_COUNT];  // owned: the hero's current sprites draw them; released by the next rebuild
    Texture* background;        // owned: made by the first new game; the last level laid keeps drawing it

    // Play screen extras on LAYER_GAME
    Sprite* cursor;             // follows the mouse; lies beneath every level
    Scorebar* heartRow;         // owned; never deleted: the hero's hit points as hearts

    // LAYER_MENU, LAYER_STORY and LAYER_ENDING, built once while loading
    Sprite* menuSplash;
    Sprite* menuItems[ITEM_COUNT];
    Sprite* marker;             // the selection marker, left of the selected item
    Sprite* storyLines[STORY_LINE_COUNT];
    Sprite* endingPicture;
};

#endif // GAME_MAINSTATE_H
