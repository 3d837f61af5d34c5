#ifndef ENGINE_SOUND_H
#define ENGINE_SOUND_H

#include <SDL/SDL_mixer.h>

// One sound file: a ".ogg" name loads as music, a ".wav" name as an effect.
// Registers itself with SoundCore, which alone deletes it.
class Sound {
public:
    explicit Sound(char const* file);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    // Called only by SoundCore::UnloadAllSounds().
    ~Sound();

    // 0, or -1 when it cannot be played.
    int Play(int loops, int channel);

private:
    Mix_Chunk* chunk_;  // owned; null unless loaded as an effect
    Mix_Music* music_;  // owned; null unless loaded as music
};

#endif // ENGINE_SOUND_H
