#ifndef TESTS_SUPPORT_CHANNELS_H
#define TESTS_SUPPORT_CHANNELS_H

#include "engine/Sound.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace vostrel {

// What the mixer plays: SDL's dummy driver mixes in real time, so channels
// start, run out and loop as they would on a sound card.

// The chunks on the channels that are playing now, in channel order.
inline std::vector<Mix_Chunk*> PlayingChunks()
{
    std::vector<Mix_Chunk*> chunks;
    int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel) {
        if (Mix_Playing(channel) != 0) {
            chunks.push_back(Mix_GetChunk(channel));
        }
    }
    return chunks;
}

// The chunk a sound plays, found by playing it once on the last channel, which
// must be free; the channel is halted again.
inline Mix_Chunk* ChunkOf(Sound* sound)
{
    int channel = Mix_AllocateChannels(-1) - 1;
    if (Mix_Playing(channel) != 0 || sound->Play(0, channel) != 0) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_GetChunk(channel);
    Mix_HaltChannel(channel);
    return chunk;
}

// Whether a chunk holds the samples of a WAV file, as the mixer loads it.
inline bool HoldsFile(Mix_Chunk* chunk, std::string const& file)
{
    Mix_Chunk* loaded = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    bool same = chunk != nullptr && loaded != nullptr && chunk->alen == loaded->alen &&
                std::memcmp(chunk->abuf, loaded->abuf, loaded->alen) == 0;
    if (loaded != nullptr) {
        Mix_FreeChunk(loaded);
    }
    return same;
}

// Polls until done() holds or the deadline passes; returns done()'s last answer.
inline bool WaitFor(std::function<bool()> const& done, Uint32 deadlineMilliseconds)
{
    Uint32 start = SDL_GetTicks();
    while (!done()) {
        if (SDL_GetTicks() - start > deadlineMilliseconds) {
            return done();
        }
        // Not SDL_Delay, which a test executable may wrap to watch the game's pauses.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace vostrel

#endif // TESTS_SUPPORT_CHANNELS_H
