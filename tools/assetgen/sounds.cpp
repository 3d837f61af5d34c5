#include "tools/assetgen/sounds.h"

#include "tools/assetgen/Synth.h"

namespace {

const Envelope PLUCK{0.004, 0.16, 0.0, 0.05};
const Envelope DRUM{0.001, 0.1, 0.0, 0.04};

// A shot: a noise crack over a falling thump.
std::vector<int16_t> Shot()
{
    Synth s(SAMPLE_RATE, 0.25, false);
    s.Add({0, 0.02, 9000, 9000, 0.9, Waveform::NOISE, {0.001, 0.08, 0.0, 0.05}});
    s.Add({0, 0.12, 180, 50, 0.8, Waveform::SINE, {0.002, 0.1, 0.2, 0.05}});
    s.Add({0, 0.08, 1200, 200, 0.25, Waveform::SQUARE, {0.001, 0.06, 0.0, 0.02}});
    s.LowPass(6000);
    return s.ToPcm(0.85);
}

// A creature's groan: a low, wavering, dull voice.
std::vector<int16_t> Groan()
{
    Synth s(SAMPLE_RATE, 0.75, false);
    const Envelope voice{0.06, 0.1, 0.8, 0.2};
    s.Add({0, 0.5, 120, 85, 0.6, Waveform::SAW, voice, 5.5, 0.03});
    s.Add({0, 0.5, 241, 171, 0.25, Waveform::SAW, voice, 5.5, 0.03});
    s.LowPass(700);
    return s.ToPcm(0.8);
}

// The bat's squeak: up and down again, quick and high.
std::vector<int16_t> Squeak()
{
    Synth s(SAMPLE_RATE, 0.22, false);
    for (Waveform wave : {Waveform::SINE, Waveform::SQUARE}) {
        double amp = wave == Waveform::SINE ? 0.6 : 0.1;
        s.Add({0, 0.07, 1500, 2900, amp, wave, {0.003, 0.02, 0.8, 0.02}});
        s.Add({0.07, 0.1, 2900, 1800, amp, wave, {0.002, 0.03, 0.7, 0.04}, 30, 0.03});
    }
    s.LowPass(5000);
    return s.ToPcm(0.7);
}

// Pumko is hit: a short breath pushed out.
std::vector<int16_t> Uff()
{
    Synth s(SAMPLE_RATE, 0.3, false);
    s.Add({0, 0.12, 210, 120, 0.7, Waveform::TRIANGLE, {0.005, 0.05, 0.6, 0.12}});
    s.Add({0, 0.1, 2500, 1500, 0.3, Waveform::NOISE, {0.01, 0.05, 0.4, 0.1}});
    s.LowPass(1800);
    return s.ToPcm(0.8);
}

// A magic wave: rising, wobbling tones with a shimmer on top.
std::vector<int16_t> MagicWave()
{
    Synth s(SAMPLE_RATE, 0.85, false);
    const Envelope swell{0.03, 0.1, 0.8, 0.2};
    s.Add({0, 0.6, 300, 900, 0.5, Waveform::SINE, swell, 9, 0.06});
    s.Add({0, 0.6, 450, 1350, 0.3, Waveform::SINE, swell, 9, 0.06});
    s.Add({0.1, 0.5, 1800, 2400, 0.1, Waveform::TRIANGLE, {0.05, 0.1, 0.6, 0.2}, 14, 0.02});
    return s.ToPcm(0.75);
}

// A soft tune voice: a triangle with a little square for body.
void Voice(Synth& s, double start, double length, double midi, double amp, const Envelope& env)
{
    s.Add({start, length, Midi(midi), Midi(midi), amp, Waveform::TRIANGLE, env, 5, 0.004});
    s.Add({start, length, Midi(midi), Midi(midi), amp * 0.15, Waveform::SQUARE, env, 5, 0.004});
}

// Game over: a slow fall through C minor onto a long low C.
std::vector<int16_t> SadJingle()
{
    Synth s(SAMPLE_RATE, 3.2, false);
    const Envelope note{0.02, 0.1, 0.7, 0.12};
    const double fall[] = {67, 65, 63, 62};
    for (int i = 0; i < 4; ++i) {
        Voice(s, i * 0.4, 0.34, fall[i], 0.5, note);
    }
    for (double midi : {48.0, 51.0, 55.0}) {
        s.Add({0, 1.5, Midi(midi), Midi(midi), 0.12, Waveform::SINE, {0.1, 0.2, 0.7, 0.2}});
    }
    s.Add({1.6, 1.0, Midi(60), Midi(60), 0.5, Waveform::TRIANGLE, {0.02, 0.3, 0.6, 0.5}, 5, 0.012});
    for (double midi : {48.0, 55.0}) {
        s.Add({1.6, 1.0, Midi(midi), Midi(midi), 0.2, Waveform::SINE, {0.05, 0.3, 0.6, 0.5}});
    }
    return s.ToPcm(0.8);
}

// The ending: a climbing arpeggio, a "wippii" whistle and a bright C major chord.
std::vector<int16_t> HappyJingle()
{
    Synth s(SAMPLE_RATE, 1.95, false);
    const Envelope note{0.005, 0.05, 0.7, 0.05};
    const double climb[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        Voice(s, i * 0.1, 0.09, climb[i], 0.45, note);
    }
    s.Add({0.45, 0.22, Midi(84), Midi(96), 0.4, Waveform::SINE, {0.01, 0.05, 0.9, 0.05}});
    s.Add({0.72, 0.18, Midi(91), Midi(100), 0.4, Waveform::SINE, {0.01, 0.05, 0.9, 0.05}});
    for (double midi : {60.0, 72.0, 76.0, 79.0}) {
        Voice(s, 0.95, 0.6, midi, 0.25, {0.01, 0.2, 0.6, 0.3});
    }
    return s.ToPcm(0.8);
}

// One note of the music's tune, given in beats from the loop's start.
struct TuneNote {
    double beat;
    double beats;
    int midi;
};

// Eight bars at 90 beats a minute: 21.33 s, an exact number of bars, so that
// the loop joins on the bar line.
const double BEAT = 60.0 / 90.0;
const int BARS = 8;

void Melody(Synth& s)
{
    const TuneNote tune[] = {
        {0, 1, 76},     {1, 1, 79},  {2, 0.5, 81},  {2.5, 0.5, 79}, {3, 1, 76},     {4, 1, 72},    {5, 1, 76},
        {6, 1, 74},     {7, 1, 72},  {8, 1, 69},    {9, 1, 72},     {10, 1.5, 77},  {11.5, 0.5, 76}, {12, 1.5, 74},
        {13.5, 0.5, 71}, {14, 2, 67}, {16, 1, 76},   {17, 1, 79},    {18, 1, 84},    {19, 0.5, 83}, {19.5, 0.5, 81},
        {20, 1, 81},    {21, 1, 76}, {22, 1, 72},   {23, 1, 76},    {24, 1, 77},    {25, 1, 81},   {26, 1, 79},
        {27, 1, 74},    {28, 1, 76}, {29, 0.5, 74}, {29.5, 2.5, 72},
    };
    for (const TuneNote& n : tune) {
        Voice(s, n.beat * BEAT, n.beats * BEAT * 0.9, n.midi, 0.32, {0.01, 0.15, 0.6, 0.12});
    }
}

// Bass, arpeggio and drums over C, Am, F, G, C, Am, F-G, C, two chords a bar.
void Accompaniment(Synth& s)
{
    const int chords[BARS * 2][3] = {
        {48, 52, 55}, {48, 52, 55}, {45, 48, 52}, {45, 48, 52}, {41, 45, 48}, {41, 45, 48}, {43, 47, 50}, {43, 47, 50},
        {48, 52, 55}, {48, 52, 55}, {45, 48, 52}, {45, 48, 52}, {41, 45, 48}, {43, 47, 50}, {48, 52, 55}, {48, 52, 55},
    };
    const int arpeggio[] = {0, 1, 2, 1};
    for (int half = 0; half < BARS * 2; ++half) {
        double start = half * 2 * BEAT;
        const int* chord = chords[half];
        // Legato: each bass note rings into the next, the last one round into the first.
        s.Add({start, 2 * BEAT, Midi(chord[0]), Midi(chord[0]), 0.35, Waveform::TRIANGLE, {0.005, 0.2, 0.7, 0.1}});
        for (int i = 0; i < 4; ++i) {
            double midi = chord[arpeggio[i]] + 12;
            s.Add({start + i * 0.5 * BEAT, 0.4 * BEAT, Midi(midi), Midi(midi), 0.1, Waveform::SINE, PLUCK});
        }
        s.Add({start, 0.12, 110, 45, 0.4, Waveform::SINE, DRUM});
        s.Add({start + BEAT, 0.1, 3000, 3000, 0.12, Waveform::NOISE, {0.001, 0.12, 0.0, 0.04}});
        for (int i = 0; i < 2; ++i) {
            s.Add({start + (i + 0.5) * BEAT, 0.03, 22050, 22050, 0.05, Waveform::NOISE, {0.001, 0.03, 0.0, 0.01}});
        }
    }
}

// The music loop: tails that run past the end wrap into the start.
std::vector<int16_t> Music()
{
    Synth s(SAMPLE_RATE, BARS * 4 * BEAT, true);
    Melody(s);
    Accompaniment(s);
    return s.ToPcm(0.8);
}

} // namespace

void AddSounds(std::vector<SoundAsset>& out)
{
    out.push_back({"weapon_swing0.wav", Shot()});
    out.push_back({"groan.wav", Groan()});
    out.push_back({"ih.wav", Squeak()});
    out.push_back({"uff.wav", Uff()});
    out.push_back({"wave.wav", MagicWave()});
    out.push_back({"game_end.wav", SadJingle()});
    out.push_back({"wippii.wav", HappyJingle()});
    out.push_back({"music.wav", Music()});
}
