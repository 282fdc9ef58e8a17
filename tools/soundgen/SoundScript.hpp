// SoundScript: a sound described as text (voices, notes, envelopes), read from a .txt file.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

// The text format, one statement a line; `#` at the start of a word starts a comment:
//
//   tempo 150                 beats per minute (default 120)
//   gain 0.8                  master gain (default 1)
//   loop                      the sound loops: it lasts exactly `length` beats and the tails
//                             of notes that ring past the end are heard at the start
//   length 128                total beats (default: where the last note of any voice ends)
//   voice lead square volume=0.4 duty=0.25 attack=0.01 decay=0.1 sustain=0.6 release=0.05
//                             a voice: square, triangle or noise; keys (all optional):
//                             volume 0..1, duty 0.05..0.95 (square), attack/decay/release in
//                             seconds, sustain level 0..1, vibrato in semitones with
//                             vibratorate in Hz, mode=short (metallic noise)
//   pattern riff C5:1 E5:0.5 r:0.5     a named run of notes, used as @riff or @riff*4
//                             (a pattern is defined before it is used)
//   lead: @riff*2 G5>C6:2     notes of a voice, played in order from beat 0
//
// A note is NAME:BEATS with NAME a pitch (C4, F#5, Bb3; octave 0-9, A4 = 440 Hz), `r` for a
// rest, or PITCH>PITCH for a slide between two pitches over the note. On a noise voice the
// pitch sets how fast the noise changes (higher is hissier).
struct Note {
    double beats = 0.0;
    bool rest = false;
    double startHz = 0.0;
    double endHz = 0.0;
};

enum class Waveform { Square, Triangle, Noise };

struct Voice {
    std::string name;
    Waveform waveform = Waveform::Square;
    double volume = 0.5;
    double duty = 0.5;
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;
    double vibrato = 0.0;
    double vibratoRate = 5.0;
    bool shortNoise = false;
    std::vector<Note> notes;
};

struct SoundScript {
    double tempo = 120.0;
    double gain = 1.0;
    bool loop = false;
    double lengthBeats = 0.0;  // 0: until the last note ends
    std::vector<Voice> voices;

    // Throws std::runtime_error naming the file, the line and what is wrong.
    static SoundScript parse(const std::string& text, const std::string& fileName);
    static SoundScript load(const std::string& path);
};

}  // namespace soundgen
