// The whole-number display scale of the 160 x 240 design screen.
#pragma once

namespace brellmoor {

class Scale {
    class Token {
        friend class Scale;
        Token() = default;
    };

public:
    static constexpr int DESIGN_WIDTH = 160;
    static constexpr int DESIGN_HEIGHT = 240;

    explicit Scale(Token) {}
    static Scale& getInstance();

    // min(floor(width / 160), floor(height / 240)), but never below 1 so that nothing divides by 0.
    void setScale(int width, int height);
    int getScale() const { return scale_; }

private:
    int scale_ = 1;
};

}  // namespace brellmoor
