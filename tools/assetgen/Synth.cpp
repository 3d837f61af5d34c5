/*
 * Mixes notes into a floating-point buffer of fixed length, then can low-pass it and scale it to
 * 16-bit PCM. Add renders one note sample by sample: the pitch glides exponentially from freq to
 * freqEnd over the held length, vibrato modulates it, and the attack, decay, sustain and release
 * level shapes the oscillator. In a looped buffer, samples past the end wrap to the start;
 * otherwise they are dropped. LowPass and ToPcm work only on notes added before them.
 */
#include "tools/assetgen/Synth.h"

#include "tools/assetgen/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

double Oscillate(Waveform wave, double phase, double noise)
{
    switch (wave) {
    case Waveform::SINE:
        return std::sin(2.0 * PI * phase);
    case Waveform::TRIANGLE:
        // Triangle runs from -1 at phase 0 up to 1 at 0.5 and back to -1.
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Waveform::SQUARE:
        return phase < 0.5 ? 1.0 : -1.0;
    case Waveform::SAW:
        return 2.0 * phase - 1.0;
    case Waveform::NOISE:
        return noise;
    }
    return 0.0;
}

double Level(const Note& note, double t)
{
    const Envelope& e = note.env;
    auto held = [&](double s) {
        if (s < e.attack) {
            return s / e.attack;
        }
        if (s < e.attack + e.decay) {
            // Decay falls linearly from 1 to sustain: halfway through decay with sustain 0.4 the
            // level is 0.7.
            return 1.0 - (1.0 - e.sustain) * (s - e.attack) / e.decay;
        }
        return e.sustain;
    };
    if (t < note.length) {
        return held(t);
    }
    // Once the note is released, the level falls linearly from where the held curve stood at
    // note.length down to 0 over release seconds.
    return held(note.length) * std::max(0.0, 1.0 - (t - note.length) / e.release);
}

} // namespace

double Midi(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Synth::Synth(int sampleRate, double seconds, bool looped)
    : rate_(sampleRate)
    , looped_(looped)
    , buffer_(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0)
    , noise_(0x5EED)
{
}

void Synth::Add(const Note& note)
{
    const long total = static_cast<long>(buffer_.size());
    const long first = std::lround(note.start * rate_);
    // The count covers the held length plus release: 0.2 s + 0.1 s at 22050 Hz is 6615 samples.
    const long count = std::lround((note.length + note.env.release) * rate_);
    double phase = 0.0;
    double noise = 0.0;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (looped_) {
            at %= total;
        } else if (at >= total) {
            break;
        }
        double t = static_cast<double>(i) / rate_;
        double glide = std::min(t / note.length, 1.0);
        // Exponential glide: halfway from 400 to 100 Hz gives 400 * 0.25^0.5 = 200 Hz.
        double freq = note.freq * std::pow(note.freqEnd / note.freq, glide);
        freq *= 1.0 + note.vibratoDepth * std::sin(2.0 * PI * note.vibratoHz * t);
        double before = phase;
        // Phase accumulates instead of being computed as freq * t, so glides and vibrato change
        // the pitch without jumps in the wave.
        phase += freq / rate_;
        // Noise holds one random value per cycle, so its "pitch" sets how bright it sounds.
        if (note.wave == Waveform::NOISE && (i == 0 || std::floor(phase) != std::floor(before))) {
            noise = noise_.Range(-1.0, 1.0);
        }
        buffer_[at] += note.amp * Level(note, t) * Oscillate(note.wave, phase - std::floor(phase), noise);
    }
}

void Synth::LowPass(double cutoffHz)
{
    // One-pole smoothing weight: a higher cutoff brings a closer to 1 and smooths less.
    const double a = 1.0 - std::exp(-2.0 * PI * cutoffHz / rate_);
    double y = 0.0;
    if (looped_) {
        // A first lap settles the filter so the second one joins at the seam.
        for (double x : buffer_) {
            y += a * (x - y);
        }
    }
    for (double& x : buffer_) {
        y += a * (x - y);
        x = y;
    }
}

std::vector<int16_t> Synth::ToPcm(double peak) const
{
    // Starts just above zero, so a silent buffer is divided by a tiny number instead of zero and
    // stays silent.
    double loudest = 1e-9;
    for (double x : buffer_) {
        loudest = std::max(loudest, std::fabs(x));
    }
    std::vector<int16_t> pcm;
    pcm.reserve(buffer_.size());
    for (double x : buffer_) {
        // The loudest sample lands at peak times 32767: a peak of 0.8 gives 26214.
        pcm.push_back(static_cast<int16_t>(std::lround(x / loudest * peak * 32767.0)));
    }
    return pcm;
}
