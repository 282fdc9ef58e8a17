// Pixel: channel access and the ARGB text.
#include "src/Tamsa/tweens/Pixel.hpp"

namespace tamsa {

// Packs four channels into one 32-bit word and writes them out as text. A channel given out of
// range stays as it was, which here means 0.
Pixel::Pixel(int alpha, int red, int green, int blue) : color_(0) {
    setAlpha(alpha);
    setRed(red);
    setGreen(green);
    setBlue(blue);
}

void Pixel::setChannel(int shift, int value) {
    if (value < 0 || value > 255) return;
    // Clears the eight bits, then fills them: shift 8 with 0x12 turns 0xFF345678 into 0xFF341278.
    color_ = (color_ & ~(0xFFu << shift)) | (static_cast<std::uint32_t>(value) << shift);
}

std::string Pixel::inRadix(int value, int radix) {
    if (radix < 2 || radix > 36) radix = 16;
    if (value == 0) return "0";
    const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string out;
    // Digits come lowest first, so each goes in front: 128 in radix 16 gives 0, then 8, hence
    // "80".
    for (; value > 0; value /= radix) out.insert(out.begin(), digits[value % radix]);
    return out;
}

std::string Pixel::toStringARGB(int radix) const {
    return "A:" + toStringAlpha(radix) + " R:" + toStringRed(radix) + " G:" + toStringGreen(radix) +
           " B:" + toStringBlue(radix);
}

}  // namespace tamsa
