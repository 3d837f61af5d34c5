#ifndef TOOLS_ASSETGEN_SYNTH_H
#define TOOLS_ASSETGEN_SYNTH_H

#include "tools/assetgen/Rng.h"

#include <cstdint>
#include <vector>

enum class Waveform { SINE, TRIANGLE, SQUARE, SAW, NOISE };

// Level over a note's life, in seconds and fractions of full level.
struct Envelope {
    double attack;   // rise from silence to full level
    double decay;    // fall from full level to the sustain level
    double sustain;  // held until the note's length has passed
    double release;  // fall to silence after the length
};

struct Note {
    double start;    // seconds from the start of the sound
    double length;   // seconds before the release begins
    double freq;     // Hz at the start; for noise, how often the value changes
    double freqEnd;  // Hz when the length has passed: a glide; equal to freq for a steady pitch
    double amp;
    Waveform wave;
    Envelope env;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // fraction of the frequency
};

// Frequency of a MIDI note number (69 is A4, 440 Hz).
double Midi(double note);

// Mixes notes into a mono buffer. A looped buffer wraps notes that run past
// its end back to its start, so it joins seamlessly when played in a loop.
class Synth {
public:
    Synth(int sampleRate, double seconds, bool looped);

    void Add(const Note& note);
    // One-pole low-pass over the whole buffer (around the loop for a looped one).
    void LowPass(double cutoffHz);
    // Scaled so that the loudest sample reaches peak (0 .. 1) of full scale.
    std::vector<int16_t> ToPcm(double peak) const;

private:
    int rate_;
    bool looped_;
    std::vector<double> buffer_; // the mix, one value per sample
    Rng noise_;                  // source of every noise note
};

#endif // TOOLS_ASSETGEN_SYNTH_H
