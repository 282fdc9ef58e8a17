// Reads the app's command line into AppOptions.
#include "engine/app/CommandLine.hpp"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
// The whole text must be one number. from_chars stops at the first character it cannot use, so
// "12a" leaves p short of the end and fails, as do "", "+5" and " 5". A number too large for long
// long comes back as an error code. After "12a", out already holds 12, so callers use it only on
// true.
bool parseInt(const std::string& text, long long& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// stod throws on text without a number and on values out of range; both become false here. It also
// reads "inf" and "nan", which isfinite turns away, and it stops early at a unit: "1.5s" uses 3 of
// 4 characters and fails.
bool parseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        out = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size() && std::isfinite(out) && out >= 0.0;
}

// Splits at the first x: "720x1280" gives 720 and 1280. A second x ends up in the right half,
// where parseInt refuses it, and a missing side is an empty string, refused as well.
bool parseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    long long a = 0, b = 0;
    if (!parseInt(text.substr(0, x), a) || !parseInt(text.substr(x + 1), b)) return false;
    // The range is checked while the sides are still long long, so the casts below cannot lose
    // anything. w and h are written only once both sides pass, so a refused size leaves the
    // caller's defaults alone.
    if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
}  // namespace

// This text is kept by hand: a flag added to parse or a command added to ScriptPlayer::fromText
// appears here only when it is written in.
std::string CommandLine::usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless               no window: virtual clock, software renderer\n"
           "  --frames N               stop after N frames\n"
           "  --snapshot-at SECONDS:FILE  write a PNG of the stage at that game time (repeatable)\n"
           "  --size WxH               stage size (default: a window takes the largest that fits the\n"
           "                           screen, a headless run 720x1280)\n"
           "  --data-dir DIR           private storage folder\n"
           "  --app-dir DIR            app folder (holds assets/)\n"
           "  --lang xx-YY             device language and region\n"
           "  --os NAME                OS name the runtime reports\n"
           "  --log FILE               also write the debug log to FILE\n"
           "  --script FILE            replay taps, keys and waits from FILE\n"
           "  --renderer auto|software|accelerated  how the window draws (auto: accelerated with a GPU)\n"
           "  --help                   show this text\n"
           "script lines: wait SECONDS | frames N | tap X Y | press X Y | release X Y | move X Y |\n"
           "              key CODE|back|LETTER | snapshot FILE | quit   (# starts a comment)\n";
}

CommandLine::Result CommandLine::parse(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name, not an option.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

// Stops at the first error, so the message is about the leftmost bad option. Options read before
// it stay set in the result, so a caller has to look at error before using them. A repeated flag
// overwrites its earlier value, except --snapshot-at, which adds to a list.
CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result r;
    AppOptions& o = r.options;
    for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        const std::string& flag = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as a
        // flag. Whatever comes next is the value, even if it starts with dashes. flag stays bound
        // to the option itself after i moves, so later messages still name the right one. On
        // failure error is set, which ends the loop also for the branches that do not break.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--help" || flag == "-h") {
            r.help = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--frames") {
            if (!value(v)) break;
            long long n = 0;
            if (!parseInt(v, n) || n < 1) r.error = "--frames needs a whole number above 0, not '" + v + "'";
            else o.frames = n;
        } else if (flag == "--snapshot-at") {
            if (!value(v)) break;
            auto colon = v.find(':');
            double s = 0.0;
            // The first colon separates the two parts, so the file name may hold more of them:
            // "2:a:b.png" means second 2 and file "a:b.png". "1.5:" is refused because no name
            // follows the colon.
            if (colon == std::string::npos || colon + 1 >= v.size() || !parseSeconds(v.substr(0, colon), s))
                r.error = "--snapshot-at needs SECONDS:FILE, such as 1.5:shot.png, not '" + v + "'";
            else o.snapshots.push_back({s, v.substr(colon + 1)});
        } else if (flag == "--size") {
            if (!value(v)) break;
            if (!parseSize(v, o.platform.stageWidth, o.platform.stageHeight))
                r.error = "--size needs WxH with each side 16..8192, such as 720x1280, not '" + v + "'";
            else r.sizeGiven = true;
        } else if (flag == "--data-dir") {
            if (value(v)) o.platform.dataDir = v;
        } else if (flag == "--app-dir") {
            if (value(v)) o.platform.appDir = v;
        } else if (flag == "--lang") {
            if (!value(v)) break;
            // lang and region only serve the check; the tag is stored as the user typed it.
            std::string lang, region;
            if (!Platform::parseLanguageTag(v, lang, region))
                r.error = "--lang needs a language tag such as en-US or es-ES, not '" + v + "'";
            else o.platform.languageTag = v;
        } else if (flag == "--os") {
            if (value(v)) o.platform.osName = v;
        } else if (flag == "--log") {
            if (value(v)) o.logFile = v;
        } else if (flag == "--script") {
            if (value(v)) o.scriptFile = v;
        } else if (flag == "--renderer") {
            if (!value(v)) break;
            if (v == "auto") o.windowRenderer = WindowRenderer::Auto;
            else if (v == "software") o.windowRenderer = WindowRenderer::Software;
            else if (v == "accelerated") o.windowRenderer = WindowRenderer::Accelerated;
            else r.error = "--renderer needs auto, software or accelerated, not '" + v + "'";
        } else {
            r.error = "unknown option '" + flag + "'";
        }
    }
    return r;
}

}  // namespace engine
