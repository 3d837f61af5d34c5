/*
 * Opens and closes the SDL_mixer audio device and keeps every Sound in creation order, so all of
 * them can be deleted at once. Init must run before any sound plays.
 */
#include "engine/SoundCore.h"

#include "engine/Sound.h"

#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

SoundCore* SoundCore::thisSoundCore_ = nullptr;

SoundCore* SoundCore::GetInstance()
{
    if (thisSoundCore_ == nullptr) {
        thisSoundCore_ = new SoundCore();
    }
    return thisSoundCore_;
}

SoundCore::SoundCore()
{
    std::cout << "SoundCore created." << std::endl;
}

SoundCore::~SoundCore()
{
    std::cout << "Freeing SoundCore..\n";
    // Sounds are freed first, while the device their chunks and music were opened for is still
    // open.
    UnloadAllSounds();
    Mix_CloseAudio();
    std::cout << "Done.\n";
}

void SoundCore::Init(int frequency, unsigned short format, int channels, int chunkSize)
{
    std::cout << "Initializing SoundCore..";
    if (Mix_OpenAudio(frequency, format, channels, chunkSize) != 0) {
        fprintf(stderr, "Unable to initialize audio: %s\n", SDL_GetError());
        exit(1);
    }
    std::cout << "OK!\n";
}

void SoundCore::AppendSoundToList(Sound* sound)
{
    soundList_.push_back(sound);
}

void SoundCore::StopAllAudio()
{
    // Effects only: music loaded from an ".ogg" name plays on.
    Mix_HaltChannel(-1);
}

void SoundCore::UnloadAllSounds()
{
    for (Sound* sound : soundList_) {
        delete sound;
    }
    // Clearing the list leaves no dangling pointers, so a second call, or the destructor after it,
    // deletes nothing twice.
    soundList_.clear();
}

int SoundCore::GetSoundCount()
{
    return static_cast<int>(soundList_.size());
}
