// Rendering voices: oscillators (band-limited square, triangle, shift-register noise),
// envelopes, slides and vibrato, mixed and clipped to 16 bits.
#include "tools/soundgen/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace soundgen {

namespace {

// Turns a parsed script into samples in three stages: measure the sound, add each sounding note
// into one buffer of doubles, then scale, clip and round that buffer. A note gets a fresh
// Oscillator; for each sample its pitch (slide first, then vibrato) goes to next(), and the result
// is multiplied by envelope() and the voice's volume. next() advances the phase, so it has to be
// called once per sample and in order. Notes meet only in the mix buffer, where overlaps add up.
constexpr double tailPaddingSeconds = 0.01;
constexpr double maxSeconds = 600.0;

// Smooths the jumps of a square wave (poly-BLEP), so high notes do not alias into hiss.
double blep(double phase, double step) {
    // With step 0.1, a phase of 0.05 gives t = 0.5 and a result of -0.25, so a square's 1 becomes
    // 0.75 just after its rise; at phase 0.95 the result is +0.25. A step of 0 enters neither
    // branch, so it is never a divisor.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The release fades from the level reached at the note's end, not from sustain: with attack 0.01,
// a note of 0.005 s ends at 0.5 and fades from there without a jump. A zero attack or decay skips
// its branch and so its division.
double envelope(const Voice& v, double t, double noteSeconds) {
    auto held = [&v](double u) {
        if (u < v.attack) return u / v.attack;
        u -= v.attack;
        if (u < v.decay) return 1.0 - (1.0 - v.sustain) * (u / v.decay);
        return v.sustain;
    };
    if (t < noteSeconds) return held(t);
    if (v.release <= 0.0) return 0.0;
    const double r = (t - noteSeconds) / v.release;
    return r >= 1.0 ? 0.0 : held(noteSeconds) * (1.0 - r);
}

// Holds a reference, so the voice must outlive the oscillator.
class Oscillator {
public:
    explicit Oscillator(const Voice& voice) : voice_(voice) {}

    double next(double hz) {
        // Capping the step at half a cycle lets the single subtraction at the end bring phase_
        // back below 1.
        const double step = std::min(hz / Synth::sampleRate, 0.5);
        double out = 0.0;
        switch (voice_.waveform) {
            case Waveform::Square: {
                out = phase_ < voice_.duty ? 1.0 : -1.0;
                out += blep(phase_, step);
                // The fall happens at duty, so the phase is measured from there and wrapped into
                // 0..1; the correction is subtracted because this jump goes down.
                double falling = phase_ - voice_.duty;
                if (falling < 0.0) falling += 1.0;
                out -= blep(falling, step);
                break;
            }
            case Waveform::Triangle: out = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_; break;
            case Waveform::Noise: {
                // The register is clocked at eight times the pitch: 440 Hz gives 3520 shifts a
                // second, so a value lasts about 12.5 samples. Above 5512.5 Hz some samples need
                // more than one shift, hence the loop.
                noisePhase_ += hz * 8.0 / Synth::sampleRate;
                while (noisePhase_ >= 1.0) {
                    noisePhase_ -= 1.0;
                    const unsigned tap = voice_.shortNoise ? 6u : 1u;
                    // Feedback enters at bit 14 of a 15-bit register. It must start non-zero,
                    // since a zero register would feed back zeros forever.
                    const unsigned bit = (lfsr_ ^ (lfsr_ >> tap)) & 1u;
                    lfsr_ = (lfsr_ >> 1) | (bit << 14);
                }
                out = (lfsr_ & 1u) ? 1.0 : -1.0;
                break;
            }
        }
        phase_ += step;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return out;
    }

private:
    const Voice& voice_;
    double phase_ = 0.0;
    double noisePhase_ = 0.0;
    unsigned lfsr_ = 1;
};

}  // namespace

std::vector<std::int16_t> Synth::render(const SoundScript& script) {
    const double secondsPerBeat = 60.0 / script.tempo;
    double endBeats = 0.0;
    double longestRelease = 0.0;
    for (const Voice& v : script.voices) {
        double beats = 0.0;
        for (const Note& n : v.notes) beats += n.beats;
        endBeats = std::max(endBeats, beats);
        longestRelease = std::max(longestRelease, v.release);
    }
    double seconds = script.lengthBeats > 0.0 ? script.lengthBeats * secondsPerBeat : endBeats * secondsPerBeat;
    if (!script.loop) {
        // A one-shot sound treats the script's length as a minimum. At 120 bpm, 4 beats with a
        // 0.05 s release give 2 + 0.05 + 0.01 = 2.06 s, or 90846 samples.
        seconds = std::max(seconds, endBeats * secondsPerBeat + longestRelease) + tailPaddingSeconds;
    }
    if (seconds > maxSeconds) throw std::runtime_error("sound is longer than 10 minutes");
    const auto length = static_cast<std::size_t>(std::llround(seconds * sampleRate));
    // Also keeps the modulo in the mixing loop from dividing by zero.
    if (length == 0) throw std::runtime_error("sound has no length");
    std::vector<double> mix(length, 0.0);

    for (const Voice& voice : script.voices) {
        double beat = 0.0;
        for (const Note& note : voice.notes) {
            const double start = beat * secondsPerBeat;
            beat += note.beats;
            if (note.rest) continue;
            const double noteSeconds = note.beats * secondsPerBeat;
            const auto first = static_cast<std::size_t>(std::llround(start * sampleRate));
            const auto count = static_cast<std::size_t>(std::ceil((noteSeconds + voice.release) * sampleRate));
            Oscillator osc(voice);
            for (std::size_t i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / sampleRate;
                double hz = note.startHz;
                if (note.endHz != note.startHz) {
                    // Slides are even in pitch, not in hertz: 220 to 880 passes 440 halfway. The
                    // limit of 1 holds the end pitch through the release.
                    const double along = std::min(t / noteSeconds, 1.0);
                    hz = note.startHz * std::pow(note.endHz / note.startHz, along);
                }
                if (voice.vibrato > 0.0) {
                    hz *=
                        std::pow(2.0, voice.vibrato / 12.0 * std::sin(2.0 * std::numbers::pi * voice.vibratoRate * t));
                }
                const double level = envelope(voice, t, noteSeconds);
                const double sample = osc.next(hz) * level * voice.volume;
                std::size_t at = first + i;
                if (at >= length) {
                    if (!script.loop) break;
                    at %= length;  // the ring-out of the last notes is heard at the loop's start
                }
                mix[at] += sample;
            }
        }
    }

    std::vector<std::int16_t> out(length);
    for (std::size_t i = 0; i < length; ++i) {
        // Gain applies to the summed voices, before clipping.
        const double v = std::clamp(mix[i] * script.gain, -1.0, 1.0);
        out[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

}  // namespace soundgen
