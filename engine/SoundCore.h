#ifndef ENGINE_SOUNDCORE_H
#define ENGINE_SOUNDCORE_H

#include <vector>

class Sound;

// Opens the audio device and owns every Sound.
class SoundCore {
public:
    static SoundCore* GetInstance();

    SoundCore(const SoundCore&) = delete;
    SoundCore& operator=(const SoundCore&) = delete;
    ~SoundCore();

    void Init(int frequency, unsigned short format, int channels, int chunkSize);
    // Called only by the Sound constructor.
    void AppendSoundToList(Sound* sound);
    void StopAllAudio();
    void UnloadAllSounds();
    // Every sound made and not yet unloaded.
    int GetSoundCount();

private:
    SoundCore();

    static SoundCore* thisSoundCore_;

    std::vector<Sound*> soundList_;  // owned: every sound ever made, in order
};

#endif // ENGINE_SOUNDCORE_H
