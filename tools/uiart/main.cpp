// uiart: draws every interface frame from the text descriptions under content/uiart, one PNG a
// frame, plus an enlarged contact sheet for review.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/uiart/FrameScript.hpp"
#include "tools/uiart/Palette.hpp"
#include "tools/uiart/PixelMapSet.hpp"
#include "tools/uiart/PreviewSheet.hpp"

namespace fs = std::filesystem;

namespace {

// Returns the .txt files directly inside dir, not those in subfolders. A missing folder throws; an
// empty one gives an empty list.
std::vector<fs::path> textFilesIn(const fs::path& dir) {
    if (!fs::is_directory(dir)) throw std::runtime_error(dir.string() + ": no such folder");
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".txt") out.push_back(e.path());
    // directory_iterator promises no order, so sorting keeps the load order, and any output that
    // depends on it, the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// Shared by all three modes of main. The palette and every map file are loaded before the first
// frame script runs, and an exception from any step passes up to main.
std::vector<uiart::DrawnFrame> drawAll(const fs::path& content) {
    uiart::Palette palette = uiart::Palette::load((content / "palette.txt").string());
    uiart::PixelMapSet maps;
    for (const auto& f : textFilesIn(content / "maps")) maps.load(f.string());
    uiart::FrameScript script(palette, maps);
    for (const auto& f : textFilesIn(content / "frames")) script.run(f.string());
    std::vector<uiart::DrawnFrame> outputs;
    for (const auto& f : script.frames())
        if (!f.sketch) outputs.push_back(f);
    return outputs;
}

// Reads one frame name a line and skips empty lines. Names are kept exactly as written, so a
// trailing space makes a different name.
std::vector<std::string> readManifest(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot open the frame list");
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) names.push_back(line);
    return names;
}

// Compares names in both directions and gathers every difference before throwing, so one run
// reports them all. With a and b listed but b and c drawn, it reports c as drawn but not listed,
// then a as listed but not drawn. The order of the list is not compared.
void checkManifest(const std::vector<uiart::DrawnFrame>& frames, const fs::path& manifest) {
    std::vector<std::string> listed = readManifest(manifest);
    std::set<std::string> listedSet(listed.begin(), listed.end()), drawnSet;
    std::string problems;
    for (const auto& f : frames) {
        drawnSet.insert(f.name);
        if (!listedSet.count(f.name)) problems += "\n  drawn but not listed: " + f.name;
    }
    for (const auto& n : listed)
        if (!drawnSet.count(n)) problems += "\n  listed but not drawn: " + n;
    if (!problems.empty()) {
        throw std::runtime_error(manifest.string() + ": the frame list differs from the drawn frames" + problems +
                                 "\n(rewrite it with: uiart --manifest <content folder> > frames.manifest)");
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string(argv[1]) == "--manifest") {
            // Skips checkManifest, since this output is what replaces the list. Only names go to
            // stdout; errors go to stderr, out of a redirected file.
            for (const auto& f : drawAll(argv[2])) std::cout << f.name << "\n";
            return 0;
        }
        if (argc == 6 && std::string(argv[1]) == "--look") {
            // A close look at some frames: uiart --look <content> <out.png> <prefix|prefix...> <scale>
            std::vector<std::string> prefixes;
            std::istringstream list(argv[4]);
            for (std::string p; std::getline(list, p, '|');) prefixes.push_back(p);
            std::vector<uiart::DrawnFrame> chosen;
            for (auto& f : drawAll(argv[2]))
                for (const auto& p : prefixes)
                    if (f.name.rfind(p, 0) == 0) {
                        chosen.push_back(f);
                        // A frame matching several prefixes is added once: with "btn|btn_ok",
                        // btn_ok_down stops at btn.
                        break;
                    }
            if (chosen.empty()) throw std::runtime_error(std::string("no frame matches ") + argv[4]);
            uiart::PreviewSheet::compose(chosen, std::stoi(argv[5]), 1800).savePng(argv[3]);
            return 0;
        }
        if (argc != 4) {
            std::cerr << "usage: uiart <content folder> <frames out folder> <preview.png>\n"
                         "       uiart --manifest <content folder>\n"
                         "       uiart --look <content folder> <out.png> <name prefixes, |-separated> <scale>\n";
            return 2;
        }
        fs::path content = argv[1], out = argv[2];
        auto frames = drawAll(content);
        // Runs before anything is written, so a mismatch leaves the output folder as it was.
        checkManifest(frames, content / "frames.manifest");
        fs::create_directories(out);
        for (const auto& f : frames) f.pixels.savePng((out / (f.name + ".png")).string());
        uiart::PreviewSheet::compose(frames, 3, 1800).savePng(argv[3]);
        SDL_Quit();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "uiart: " << e.what() << "\n";
        // Exit status 1 means a failed run, including a scale std::stoi cannot read; 2 means wrong
        // usage.
        return 1;
    }
}
