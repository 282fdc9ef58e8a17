// The frame description language: "frame <name> <w> <h> [state]" blocks of drawing lines ("sketch"
// blocks are drawn only for frames to copy), and
// "each <var> <items...>" ... "endeach" loops that stamp out families of frames.
#include "tools/uiart/FrameScript.hpp"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/uiart/Canvas.hpp"

namespace uiart {

namespace {
// Splits at any run of white space, so indentation does not matter and no word can contain a
// space. A blank line gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Empty parts between two separators are kept, but a separator at the very end adds none: "a::b"
// gives three parts and "a:" gives one.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) out.push_back(part);
    return out;
}

// For the variable v and the item "red:12", {v.1} becomes "red", {v.2} becomes "12" and {v}
// becomes "red:12". A part number the item does not have stays in the text as written.
std::string substitute(std::string text, const std::string& var, const std::string& item) {
    auto replaceAll = [&](const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text, so an item that contains the placeholder
        // itself cannot make the loop endless.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    };
    auto parts = split(item, ':');
    for (std::size_t k = 0; k < parts.size(); ++k) replaceAll("{" + var + "." + std::to_string(k + 1) + "}", parts[k]);
    replaceAll("{" + var + "}", item);
    return text;
}
}  // namespace

// Works in two passes: the loops are first unrolled into a flat list of lines, then the frames are
// drawn from that list. frames_ is not cleared, so it grows with each file that is run.
void FrameScript::run(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open");
    std::vector<Line> raw;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        auto w = words(text);
        // Dropped lines are still counted, so the stored numbers match the file. Since no blank
        // line gets through, expand can take the first word of each line without a test.
        if (w.empty() || w[0][0] == ';') continue;
        raw.push_back({text, number});
    }
    std::vector<Line> lines = expand(raw, 0, raw.size(), path);
    // The loop has no step of its own because drawFrame moves i past the "end" of the frame it
    // drew.
    for (std::size_t i = 0; i < lines.size();) drawFrame(lines, i, path);
}

// Unrolls the lines from begin up to, but not including, end. Inner loops are unrolled first and
// the outer variable is filled in afterwards: "each a 1 2" around "each b 3 4" turns {a}{b} into
// 13, 14, 23, 24. The number of items of an inner loop is thus fixed before outer variables are
// replaced, though its items may contain them.
std::vector<FrameScript::Line> FrameScript::expand(const std::vector<Line>& lines, std::size_t begin, std::size_t end,
                                                   const std::string& path) const {
    std::vector<Line> out;
    for (std::size_t i = begin; i < end; ++i) {
        auto w = words(lines[i].text);
        // The "endeach" of a proper loop is skipped together with its body, so one that is met
        // here has no opening line.
        if (w[0] == "endeach")
            throw std::runtime_error(path + ":" + std::to_string(lines[i].number) + ": \"endeach\" without \"each\"");
        if (w[0] != "each") {
            out.push_back(lines[i]);
            continue;
        }
        if (w.size() < 3)
            throw std::runtime_error(path + ":" + std::to_string(lines[i].number) +
                                     ": expected \"each <var> <items...>\"");
        // Counts open loops so that the "endeach" of a nested loop is not taken for the end of
        // this one.
        int depth = 1;
        std::size_t j = i + 1;
        for (; j < end; ++j) {
            auto inner = words(lines[j].text);
            if (inner[0] == "each") ++depth;
            if (inner[0] == "endeach" && --depth == 0) break;
        }
        if (j == end)
            throw std::runtime_error(path + ":" + std::to_string(lines[i].number) + ": \"each\" without \"endeach\"");
        // Unrolled once and reused for every item. The copies keep the line number of the body
        // line, so an error in any repetition points to the line in the file.
        std::vector<Line> body = expand(lines, i + 1, j, path);
        for (std::size_t k = 2; k < w.size(); ++k) {
            for (const auto& b : body) out.push_back({substitute(b.text, w[1], w[k]), b.number});
        }
        // j is the matching "endeach"; the step of the for loop then moves past it.
        i = j;
    }
    return out;
}

// The reference points into frames_ and holds only until another frame is added, so use it at
// once, as "copy" does. The message carries no position because drawFrame puts the file and line
// in front.
const engine::BitmapData& FrameScript::frameNamed(const std::string& name) const {
    for (const auto& f : frames_)
        if (f.name == name) return f.pixels;
    throw std::runtime_error("copies the frame \"" + name + "\", which is not drawn before it");
}

// Expects i on the header line and leaves it one past "end". The frame joins frames_ only when it
// is complete, so it cannot copy itself, and an error leaves no half-drawn frame behind.
void FrameScript::drawFrame(const std::vector<Line>& lines, std::size_t& i, const std::string& path) {
    auto where = [&](std::size_t k) { return path + ":" + std::to_string(lines[k].number) + ": "; };
    auto head = words(lines[i].text);
    if ((head[0] != "frame" && head[0] != "sketch") || head.size() < 4 || head.size() > 5) {
        throw std::runtime_error(where(i) + "expected \"frame <name> <width> <height> [normal|pressed|disabled]\"");
    }
    std::string name = head[1];
    // frames_ spans all files run so far, so names must be unique across them; "copy" finds a
    // frame by name alone.
    for (const auto& f : frames_)
        if (f.name == name) throw std::runtime_error(where(i) + "the frame \"" + name + "\" is drawn twice");
    ButtonState state = ButtonState::Normal;
    if (head.size() == 5) {
        if (head[4] == "pressed") state = ButtonState::Pressed;
        else if (head[4] == "disabled") state = ButtonState::Disabled;
        else if (head[4] != "normal") throw std::runtime_error(where(i) + "unknown state \"" + head[4] + "\"");
    }
    // i moves on while drawing, so the header position is kept for errors that concern the whole
    // frame.
    std::size_t headLine = i;
    try {
        // std::stoi reports bad text or an overflow with a std::logic_error, which the handler at
        // the end turns into the message about the frame size.
        Canvas canvas(std::stoi(head[2]), std::stoi(head[3]), palette_, maps_);
        // Held buttons draw everything one pixel lower; the button shape itself handles its press.
        int dy = state == ButtonState::Pressed ? 1 : 0;
        for (++i; i < lines.size(); ++i) {
            auto w = words(lines[i].text);
            const std::string& op = w[0];
            if (op == "end") break;
            if (op == "frame" || op == "sketch")
                throw std::runtime_error(where(headLine) + "the frame \"" + name + "\" has no \"end\"");
            auto num = [&](std::size_t k) {
                if (k >= w.size()) throw std::runtime_error("\"" + op + "\" needs more values");
                try {
                    return std::stoi(w[k]);
                } catch (const std::exception&) {
                    // Rethrown as a runtime_error so that a bad number in a drawing line gets that
                    // line's position instead of reaching the handler for the frame size.
                    throw std::runtime_error("\"" + w[k] + "\" is not a whole number");
                }
            };
            auto col = [&](std::size_t k) {
                if (k >= w.size()) throw std::runtime_error("\"" + op + "\" needs a colour");
                return palette_.colour(w[k]);
            };
            try {
                // In a pressed frame dy is 1, so "rect 2 3 10 4 ink" starts at y 4. Only positions
                // move, never heights, and a line moves both its ends.
                if (op == "rect") canvas.rect(num(1), num(2) + dy, num(3), num(4), col(5));
                else if (op == "clear") canvas.rect(num(1), num(2) + dy, num(3), num(4), 0);
                else if (op == "line") canvas.line(num(1), num(2) + dy, num(3), num(4) + dy, col(5));
                else if (op == "dither") canvas.dither(num(1), num(2) + dy, num(3), num(4), col(5));
                else if (op == "plate")
                    canvas.plate(num(1), num(2) + dy, num(3), num(4), col(5), w.size() > 6 ? num(6) : 1);
                else if (op == "button") canvas.button(num(1), num(2), num(3), num(4), col(5), state);
                else if (op == "disc") canvas.disc(num(1), num(2) + dy, num(3), col(4));
                else if (op == "ring") canvas.ring(num(1), num(2) + dy, num(3), col(4));
                else if (op == "bands") {
                    // Every word after the four numbers is a colour, so the number of bands
                    // follows from the length of the line.
                    std::vector<std::uint32_t> cs;
                    for (std::size_t k = 5; k < w.size(); ++k) cs.push_back(col(k));
                    canvas.verticalBands(num(1), num(2) + dy, num(3), num(4), cs);
                } else if (op == "map") {
                    if (w.size() < 4) throw std::runtime_error("expected \"map <name> <x> <y> [colour] [mirror]\"");
                    bool mirrored = false;
                    int scale = 1;
                    // Looked up for each "map" line, even if the picture has no '#' cell, so the
                    // palette must define "white".
                    std::uint32_t hash = palette_.colour("white");
                    // The optional words may come in any order, and the last of a kind wins.
                    // Exactly "x1" to "x8" set the scale ('3' - '0' is 3); anything else that is
                    // not "mirror" must be a colour name.
                    for (std::size_t k = 4; k < w.size(); ++k) {
                        if (w[k] == "mirror") mirrored = true;
                        else if (w[k].size() == 2 && w[k][0] == 'x' && w[k][1] >= '1' && w[k][1] <= '8')
                            scale = w[k][1] - '0';
                        else hash = col(k);
                    }
                    canvas.stamp(maps_.get(w[1]), num(2), num(3) + dy, mirrored, hash, scale);
                } else if (op == "text" || op == "ctext") {
                    int scale = w.size() > 5 ? num(5) : 1;
                    if (scale < 1 || scale > 8) throw std::runtime_error("text scale must be 1 to 8");
                    int x = num(2);
                    // Makes x the middle of the text. A width of 15 takes off 7, so x 20 starts
                    // the text at 13.
                    if (op == "ctext") x -= canvas.textWidth(w[1], scale) / 2;
                    canvas.text(w[1], x, num(3) + dy, col(4), scale);
                } else if (op == "outline") canvas.outline(w.size() > 1 ? col(1) : palette_.outline());
                else if (op == "mirror") canvas.mirror();
                else if (op == "shift") canvas.shift(num(1), num(2));
                else if (op == "copy") {
                    if (w.size() < 4) throw std::runtime_error("expected \"copy <frame> <x> <y>\"");
                    int scale = w.size() > 4 ? num(4) : 1;
                    if (scale < 1 || scale > 8) throw std::runtime_error("copy scale must be 1 to 8");
                    // Sketches are found here just like output frames, since both are kept in
                    // frames_.
                    canvas.paste(frameNamed(w[1]), num(2), num(3) + dy, scale);
                } else if (op == "darken") canvas.darken();
                else if (op == "lighten") canvas.lighten();
                else if (op == "grey" && w.size() == 1) canvas.grey();
                else if (op == "grey") canvas.grey(num(1), num(2) + dy, num(3), num(4));
                else throw std::runtime_error("unknown drawing \"" + op + "\"");
            } catch (const std::runtime_error& e) {
                // Adds the file and current line to errors from the palette, the pictures and the
                // canvas. The missing "end" error is thrown outside this inner try and so is not
                // given a second position.
                throw std::runtime_error(where(i) + e.what());
            }
        }
        // Reached without an "end" only when the lines ran out.
        if (i == lines.size()) throw std::runtime_error(where(headLine) + "the frame \"" + name + "\" has no \"end\"");
        ++i;
        // The state passes run after all drawing lines so that they cover everything in the frame,
        // including pasted frames.
        if (state == ButtonState::Pressed) canvas.darken();
        if (state == ButtonState::Disabled) canvas.grey();
        frames_.push_back({name, canvas.bitmap(), head[0] == "sketch"});
    } catch (const std::logic_error&) {
        throw std::runtime_error(where(headLine) + "the frame size must be whole numbers");
    }
}

}  // namespace uiart
