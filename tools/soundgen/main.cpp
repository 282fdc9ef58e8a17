// soundgen: turns a sound description (.txt) into a 16-bit mono .wav file.
#include <cstdio>
#include <exception>

#include "tools/soundgen/SoundScript.hpp"
#include "tools/soundgen/Synth.hpp"
#include "tools/soundgen/WavFile.hpp"

// Runs load, render and write in that order, so a script that fails to load or render leaves an
// existing output file untouched. Exit codes are 2 for wrong usage, 1 for a reported exception and
// 0 for success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen <sound.txt> <out.wav>\n");
        return 2;
    }
    try {
        const soundgen::SoundScript script = soundgen::SoundScript::load(argv[1]);
        soundgen::WavFile::write(argv[2], soundgen::Synth::render(script), soundgen::Synth::sampleRate);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
