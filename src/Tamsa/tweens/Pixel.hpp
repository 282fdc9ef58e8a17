// One 32-bit ARGB colour: alpha in the top byte, then red, green and blue.
#pragma once

#include <cstdint>
#include <string>

namespace tamsa {

class Pixel {
public:
    explicit Pixel(std::uint32_t color = 0) : color_(color) {}
    Pixel(int alpha, int red, int green = 0, int blue = 0);

    int alpha() const { return channel(24); }
    int red() const { return channel(16); }
    int green() const { return channel(8); }
    int blue() const { return channel(0); }
    // A value outside 0..255 is ignored.
    void setAlpha(int v) { setChannel(24, v); }
    void setRed(int v) { setChannel(16, v); }
    void setGreen(int v) { setChannel(8, v); }
    void setBlue(int v) { setChannel(0, v); }

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }

    // "A:80 R:A G:0 B:FF": each channel in the radix, upper case, no leading zeros.
    std::string toStringARGB(int radix = 16) const;
    std::string toString() const { return toStringARGB(); }
    std::string toStringAlpha(int radix = 16) const { return inRadix(alpha(), radix); }
    std::string toStringRed(int radix = 16) const { return inRadix(red(), radix); }
    std::string toStringGreen(int radix = 16) const { return inRadix(green(), radix); }
    std::string toStringBlue(int radix = 16) const { return inRadix(blue(), radix); }

private:
    int channel(int shift) const { return static_cast<int>((color_ >> shift) & 0xFFu); }
    void setChannel(int shift, int value);
    static std::string inRadix(int value, int radix);

    std::uint32_t color_;
};

}  // namespace tamsa
