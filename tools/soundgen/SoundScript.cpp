// Reading the sound description format (see SoundScript.hpp).
#include "tools/soundgen/SoundScript.hpp"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace soundgen {

namespace {

// Turns the text of a sound description into a SoundScript: global settings, plus voices with
// their notes. load reads a file and passes it to parse, which goes line by line and picks an
// action from the first word, while Reader converts numbers, pitches, notes and voice settings.
// Reader holds the current line number, which parse sets before it looks at a line, so that
// failures name file and line. Voices and patterns have to be declared above the lines that use
// them. Patterns are expanded during parsing, so the voices of a returned script hold plain notes.
constexpr double maxBeats = 100000.0;
// Stops a pattern that refers to itself, which would otherwise recurse without end. Tokens on a
// line start at depth 0 and each @name adds one, so eight nested levels work and a ninth fails.
constexpr int maxPatternDepth = 8;

class Reader {
public:
    Reader(std::string fileName) : fileName_(std::move(fileName)) {}

    // Callers carry on as if their check held, for instance using a find result straight after it,
    // so this must not return.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(fileName_ + ":" + std::to_string(line_) + ": " + what);
    }

    void setLine(int line) { line_ = line; }

    double number(const std::string& text, const std::string& what, double low, double high) const {
        std::size_t used = 0;
        double v = 0.0;
        try {
            v = std::stod(text, &used);
        } catch (const std::exception&) {
            // stod throws on text such as abc; used is then 0 and the length test below rejects
            // it. The same test catches trailing characters: 1.5x uses 3 of 4.
            used = 0;
        }
        // stod accepts inf and nan, hence the finiteness test; nan would slip through the range
        // check, as both of its comparisons are false.
        if (used != text.size() || !std::isfinite(v)) fail(what + " \"" + text + "\" is not a number");
        if (v < low || v > high) {
            std::ostringstream range;
            range << what << " " << text << " is outside " << low << " to " << high;
            fail(range.str());
        }
        return v;
    }

    // Counts semitones from A4 = 440 Hz, each a factor of 2^(1/12). F#5 is -4 + 1 + 12 = 9
    // semitones up, about 740 Hz; C4 is -9, about 261.6 Hz.
    double pitch(const std::string& text) const {
        static const std::map<char, int> steps{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                               {'G', -2}, {'A', 0},  {'B', 2}};
        if (text.size() < 2 || !steps.count(text[0])) fail("\"" + text + "\" is not a pitch such as C4 or F#5");
        int semitone = steps.at(text[0]);
        std::size_t i = 1;
        if (text[i] == '#') {
            ++semitone;
            ++i;
        } else if (text[i] == 'b') {
            --semitone;
            ++i;
        }
        // Exactly one character, the octave digit, may remain. The length is tested first, so C#
        // fails before anything past its end is examined.
        if (i + 1 != text.size() || text[i] < '0' || text[i] > '9') {
            fail("\"" + text + "\" is not a pitch such as C4 or F#5 (octave 0-9)");
        }
        const int octave = text[i] - '0';
        return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
    }

    // C4>G4:2 gives startHz of about 261.6, endHz of about 392 and 2 beats; without an arrow both
    // ends get the same pitch. A rest returns early and leaves the frequencies at their defaults
    // in Note.
    Note note(const std::string& token) const {
        const auto colon = token.rfind(':');
        if (colon == std::string::npos) fail("note \"" + token + "\" needs a length, as in C4:1");
        Note n;
        n.beats = number(token.substr(colon + 1), "note length", 1e-6, maxBeats);
        const std::string name = token.substr(0, colon);
        if (name == "r") {
            n.rest = true;
            return n;
        }
        const auto arrow = name.find('>');
        n.startHz = pitch(name.substr(0, arrow));
        n.endHz = arrow == std::string::npos ? n.startHz : pitch(name.substr(arrow + 1));
        return n;
    }

    // Notes of a token list, patterns expanded.
    void notes(std::istringstream& tokens, std::vector<Note>& out,
               const std::map<std::string, std::vector<std::string>>& patterns, int depth) const {
        std::string token;
        while (tokens >> token) expand(token, out, patterns, depth);
    }

    // Appends the notes of one token to out: a plain note directly, an @name by recursing through
    // that pattern's own tokens, so patterns may contain patterns. @riff*3 appends the notes of
    // riff three times.
    void expand(const std::string& token, std::vector<Note>& out,
                const std::map<std::string, std::vector<std::string>>& patterns, int depth) const {
        if (token[0] != '@') {
            out.push_back(note(token));
            return;
        }
        if (depth >= maxPatternDepth) fail("patterns nested too deep at \"" + token + "\"");
        std::string name = token.substr(1);
        int times = 1;
        if (const auto star = name.find('*'); star != std::string::npos) {
            // The cast cuts off a fraction, so a count of 2.5 repeats twice.
            times = static_cast<int>(number(name.substr(star + 1), "repeat count", 1, 1000));
            name = name.substr(0, star);
        }
        const auto found = patterns.find(name);
        if (found == patterns.end()) fail("unknown pattern \"" + name + "\"");
        for (int k = 0; k < times; ++k) {
            for (const std::string& inner : found->second) expand(inner, out, patterns, depth + 1);
        }
    }

    // Each numeric key has its own range, and a failure names the key. A key given twice keeps the
    // later value; one left out keeps the default in Voice.
    void voiceKey(Voice& voice, const std::string& pair) const {
        const auto eq = pair.find('=');
        if (eq == std::string::npos) fail("voice setting \"" + pair + "\" should be key=value");
        const std::string key = pair.substr(0, eq);
        const std::string value = pair.substr(eq + 1);
        if (key == "volume") voice.volume = number(value, "volume", 0, 1);
        else if (key == "duty") voice.duty = number(value, "duty", 0.05, 0.95);
        else if (key == "attack") voice.attack = number(value, "attack", 0, 10);
        else if (key == "decay") voice.decay = number(value, "decay", 0, 10);
        else if (key == "sustain") voice.sustain = number(value, "sustain", 0, 1);
        else if (key == "release") voice.release = number(value, "release", 0, 10);
        else if (key == "vibrato") voice.vibrato = number(value, "vibrato", 0, 12);
        else if (key == "vibratorate") voice.vibratoRate = number(value, "vibratorate", 0, 50);
        else if (key == "mode") {
            if (value != "short" && value != "long") fail("noise mode \"" + value + "\" should be short or long");
            voice.shortNoise = value == "short";
        } else {
            fail("unknown voice setting \"" + key + "\"");
        }
    }

private:
    std::string fileName_;
    int line_ = 0;
};

}  // namespace

SoundScript SoundScript::parse(const std::string& text, const std::string& fileName) {
    SoundScript script;
    Reader reader(fileName);
    std::map<std::string, std::vector<std::string>> patterns;
    std::map<std::string, std::size_t> voiceIndex;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        reader.setLine(++lineNumber);
        // `#` opens a comment at the start of a line or after a blank; inside a word it is a sharp.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line.erase(i);
                break;
            }
        }
        std::istringstream words(line);
        std::string first;
        // Blank lines and lines holding only a comment end here. A carriage return left by getline
        // is whitespace to >> and is skipped the same way.
        if (!(words >> first)) continue;
        std::string value;
        if (first == "tempo") {
            if (!(words >> value)) reader.fail("tempo needs beats per minute");
            script.tempo = reader.number(value, "tempo", 1, 2000);
        } else if (first == "gain") {
            if (!(words >> value)) reader.fail("gain needs a value");
            script.gain = reader.number(value, "gain", 0, 4);
        } else if (first == "length") {
            if (!(words >> value)) reader.fail("length needs a number of beats");
            script.lengthBeats = reader.number(value, "length", 1e-6, maxBeats);
        } else if (first == "loop") {
            script.loop = true;
        } else if (first == "voice") {
            Voice voice;
            std::string kind;
            if (!(words >> voice.name >> kind)) reader.fail("voice needs a name and a waveform");
            if (voiceIndex.count(voice.name)) reader.fail("voice \"" + voice.name + "\" is declared twice");
            if (kind == "square") voice.waveform = Waveform::Square;
            else if (kind == "triangle") voice.waveform = Waveform::Triangle;
            else if (kind == "noise") voice.waveform = Waveform::Noise;
            else reader.fail("waveform \"" + kind + "\" should be square, triangle or noise");
            std::string pair;
            while (words >> pair) reader.voiceKey(voice, pair);
            // Stored before push_back, so the current size is the index of the new voice. An index
            // stays valid when the vector grows, where a pointer might not.
            voiceIndex[voice.name] = script.voices.size();
            script.voices.push_back(voice);
        } else if (first == "pattern") {
            std::string name;
            if (!(words >> name)) reader.fail("pattern needs a name");
            // operator[] creates an empty entry for a new name. Since a pattern without notes is
            // refused below, a list that is not empty means a second definition.
            std::vector<std::string>& tokens = patterns[name];
            if (!tokens.empty()) reader.fail("pattern \"" + name + "\" is defined twice");
            std::string token;
            while (words >> token) tokens.push_back(token);
            if (tokens.empty()) reader.fail("pattern \"" + name + "\" has no notes");
            std::vector<Note> check;  // unknown pitches and patterns show up on this line
            // The name is already in patterns, so a pattern that mentions itself is found and runs
            // into the depth limit on this line. The expanded notes are dropped; the stored tokens
            // are expanded again at each use.
            for (const std::string& t : tokens) reader.expand(t, check, patterns, 0);
        } else if (first.back() == ':') {
            const std::string name = first.substr(0, first.size() - 1);
            const auto found = voiceIndex.find(name);
            if (found == voiceIndex.end()) reader.fail("notes for undeclared voice \"" + name + "\"");
            // Notes are appended, so several lines for one voice form one continuous list.
            reader.notes(words, script.voices[found->second].notes, patterns, 0);
        } else {
            reader.fail("unknown statement \"" + first + "\"");
        }
    }
    // The checks below concern the whole text, so they report its last line.
    reader.setLine(lineNumber);
    if (script.voices.empty()) reader.fail("no voice declared");
    bool anyNote = false;
    for (const Voice& v : script.voices) anyNote = anyNote || !v.notes.empty();
    if (!anyNote) reader.fail("no notes");
    // Tested only after all lines are read, so loop and length may come in either order.
    if (script.loop && script.lengthBeats <= 0.0) reader.fail("a loop needs its length in beats");
    return script;
}

SoundScript SoundScript::load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + ": cannot open");
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path);
}

}  // namespace soundgen
