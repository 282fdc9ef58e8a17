// The four pictures start-up shows before any file loads: the night gradient, the publisher's and
// the studio's emblems and the flying hero of the loading screen.
#pragma once

#include <string>

#include "engine/graphics/BitmapData.hpp"

namespace pixelart {

class BuiltinArt {
public:
    static engine::BitmapData gradient(int width, int height);
    // The sky's size: a quarter of the default 720 x 1280 stage.
    static constexpr int skyWidth = 180;
    static constexpr int skyHeight = 320;
    // The publisher's emblem drawn for one class of screens (`size` pixels across).
    static engine::BitmapData publisherEmblem(int size);
    static engine::BitmapData studioEmblem(int size);
    // One frame of the hero's flying loop.
    static engine::BitmapData heroFrame(int frame);
    static constexpr int heroFrames = 4;
    // Writes every picture and builtin.json into `folder`; the gradient also goes to `frameFolder`.
    static void writeAll(const std::string& folder, const std::string& frameFolder);
};

}  // namespace pixelart
