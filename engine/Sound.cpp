/*
 * Loads one sound file through SDL_mixer, as music or as an effect depending on its name, and
 * plays it. SoundCore owns each Sound from construction and frees it through the destructor. At
 * most one of the two handles is ever set, and Play picks the mixer call by which one it is.
 */
#include "engine/Sound.h"

#include "engine/SoundCore.h"

#include <cstdio>
#include <cstring>
#include <iostream>

Sound::Sound(char const* file) : chunk_(nullptr), music_(nullptr)
{
    // Registered first, so a sound that fails to load is still owned and freed.
    SoundCore::GetInstance()->AppendSoundToList(this);
    // Case-sensitive, ".ogg" first: a name holding both is music.
    if (std::strstr(file, ".ogg") != nullptr) {
        music_ = Mix_LoadMUS(file);
        if (music_ == nullptr) {
            fprintf(stderr, "Unable to load Ogg file: %s\n", SDL_GetError());
        }
    } else if (std::strstr(file, ".wav") != nullptr) {
        // The 1 hands the file stream to SDL_mixer, which closes it.
        chunk_ = Mix_LoadWAV_RW(SDL_RWFromFile(file, "rb"), 1);
        if (chunk_ == nullptr) {
            fprintf(stderr, "Unable to load WAV file: %s\n", SDL_GetError());
        }
    } else {
        std::cerr << "Unable to load sound file: Unknown format!\n";
        return;
    }
    std::cout << "Loaded sound file " << file << "\n";
}

Sound::~Sound()
{
    if (chunk_ != nullptr) {
        Mix_FreeChunk(chunk_);
    }
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
    }
    std::cout << "Unloaded sound file!\n";
}

int Sound::Play(int loops, int channel)
{
    if (chunk_ != nullptr) {
        // Channel -1 takes the first free channel, and the last -1 sets no time limit; loops
        // counts extra repeats, and -1 repeats forever.
        if (Mix_PlayChannelTimed(channel, chunk_, loops, -1) == -1) {
            fprintf(stderr, "Unable to play WAV file: %s\n", SDL_GetError());
            return -1;
        }
        return 0;
    }
    if (music_ != nullptr) {
        if (Mix_PlayMusic(music_, loops) == -1) {
            fprintf(stderr, "Unable to play Ogg file: %s\n", SDL_GetError());
            return -1;
        }
        return 0;
    }
    fprintf(stderr, "Unable to play sound file: %s\n", SDL_GetError());
    return -1;
}
