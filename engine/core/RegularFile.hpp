// Reading and appending to files that must be regular files: a FIFO, a device or a folder in
// their place is refused at once instead of being waited on or read without end.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class RegularFile {
public:
    struct Text {
        std::string text;
        // Empty when read; otherwise why not, to follow "it" in a message ("is not a regular file").
        std::string error;
        // No file at that path (error is set too).
        bool missing = false;
        bool ok() const { return error.empty(); }
    };

    // The most an asset reader takes of one file (a picture, a sound, a description): a picture at
    // the largest size a bitmap may have (4096 x 4096), stored without compression, fits with room
    // for its headers; every file of the bundle is far smaller.
    static constexpr std::size_t maxAssetBytes = 80 * 1024 * 1024;

    // The whole file, refused when it is not a regular file or holds more than `maxBytes`.
    static Text read(const std::string& path, std::size_t maxBytes);

    // Opens for appending, making it when missing; -1 with `error` set when it cannot be opened
    // or is not a regular file. The caller closes the descriptor.
    static int openForAppend(const std::string& path, std::string& error);
    // Writes all of `bytes`; false when the file takes less (a full disk, a closed descriptor).
    static bool writeAll(int fd, const std::string& bytes);
};

}  // namespace engine
