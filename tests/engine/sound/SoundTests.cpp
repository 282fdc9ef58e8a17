// Tests of Sound loading from WAV files written by the test.
#include <gtest/gtest.h>

#include "engine/core/AssetError.hpp"
#include "engine/sound/AudioDevice.hpp"
#include "engine/sound/Sound.hpp"
#include "tests/support/DummyAudio.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WavFile.hpp"

using engine::AssetError;
using engine::Sound;

// Loads Sound objects from generated WAV data, on disk and in memory, and compares the decoded
// length with the one asked for, within 1 ms. Files that are missing, empty or not audio must
// raise AssetError with the path and the kind of fault in its text.
TEST(Sound, a_wav_file_loads_with_its_length) {
    testsupport::TempFolder folder("sound");
    for (int ms : {10, 250, 1000}) {
        SCOPED_TRACE(ms);
        auto sound = Sound::load(testsupport::writeWav(folder.file("s" + std::to_string(ms) + ".wav"), ms));
        EXPECT_NEAR(sound->lengthMs(), ms, 1.0);
        EXPECT_EQ(sound->name(), folder.file("s" + std::to_string(ms) + ".wav"));
    }
}

TEST(Sound, sound_bytes_in_memory_decode_like_a_file) {
    auto bytes = testsupport::wavBytes(100);
    // The third argument is a label for the sound, as there is no path to name it by.
    auto sound = Sound::decode(bytes.data(), bytes.size(), "built-in click");
    EXPECT_NEAR(sound->lengthMs(), 100.0, 1.0);
}

TEST(Sound, bad_files_throw_naming_the_file) {
    testsupport::TempFolder folder("sound");
    struct Case {
        std::string path;
        std::string fault;
    } cases[] = {
        {folder.file("missing.mp3"), "not found"},
        {folder.write("noise.wav", "RIFF this is not audio at all"), "does not decode"},
        {folder.write("empty.wav", ""), "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            Sound::load(c.path);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.path), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
    }
}
