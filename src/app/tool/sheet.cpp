// `quillmere-tool sheet`: lays screenshots side by side into one contact sheet, scaled down, in rows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Tool.h"
#include "engine/render/Bitmap.h"

namespace {

constexpr const char* kUsage = "sheet OUT.png [--columns N] [--shrink N] IN.png ...";

// A box-filtered copy `1/step` of the size (step a whole number: the screenshots are large and alike).
engine::Bitmap Shrink(const engine::Bitmap& in, int step) {
    // A side shorter than step still gives one pixel. Left-over pixels at the right and bottom are
    // dropped: 101 wide at step 2 gives 50 columns, made from pixels 0 to 99.
    engine::Bitmap out(std::max(1, in.width / step), std::max(1, in.height / step));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int acc[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < step; ++dy)
                for (int dx = 0; dx < step; ++dx) {
                    // The clamp matters when a side is shorter than step: the block then reaches
                    // past the image, and the edge pixel is counted again in its place.
                    const uint8_t* p =
                        in.At(std::min(in.width - 1, x * step + dx), std::min(in.height - 1, y * step + dy));
                    for (int c = 0; c < 4; ++c) acc[c] += p[c];
                }
            uint8_t* d = out.At(x, y);
            // Each channel is averaged by itself and rounded down: 10, 11, 11 and 11 add up to 43
            // and give 10.
            for (int c = 0; c < 4; ++c) d[c] = uint8_t(acc[c] / (step * step));
        }
    return out;
}

int Sheet(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::fprintf(stderr, "usage: quillmere-tool %s\n", kUsage);
        return 2;
    }
    std::string out = args[0];
    int columns = 10, step = 2;
    std::vector<std::string> inputs;
    for (size_t i = 1; i < args.size(); ++i) {
        if ((args[i] == "--columns" || args[i] == "--shrink") && i + 1 < args.size()) {
            int v = std::atoi(args[++i].c_str());
            // atoi gives 0 for a word that is no number, so this refuses such words along with
            // zero and negative values. It also keeps step and columns fit to divide by.
            if (v <= 0) {
                std::fprintf(stderr, "sheet: %s wants a positive whole number\n", args[i - 1].c_str());
                return 2;
            }
            (args[i - 1] == "--columns" ? columns : step) = v;
        } else {
            inputs.push_back(args[i]);
        }
    }
    std::vector<engine::Bitmap> shots;
    int cellW = 0, cellH = 0;
    for (const std::string& path : inputs) {
        engine::Bitmap b = engine::LoadImageFile(path);
        // One unreadable input ends the run before anything is written.
        if (b.Empty()) {
            std::fprintf(stderr, "sheet: %s is no image\n", path.c_str());
            return 1;
        }
        shots.push_back(Shrink(b, step));
        // The cell takes the largest width and height among the shrunk shots; a smaller shot sits
        // at the top left of its cell.
        cellW = std::max(cellW, shots.back().width);
        cellH = std::max(cellH, shots.back().height);
    }
    // Must stay ahead of the layout: with no shots, cols would be 0 and the row count would divide
    // by it.
    if (shots.empty()) {
        std::fprintf(stderr, "sheet: no screenshots\n");
        return 2;
    }
    const int gap = 8;
    // Fewer shots than columns narrow the sheet instead of leaving empty cells at the right.
    int cols = std::min<int>(columns, int(shots.size()));
    // Rounds up: 12 shots in 10 columns give (12 + 9) / 10 = 2 rows.
    int rows = int((shots.size() + size_t(cols) - 1) / size_t(cols));
    // One gap leads and one follows each cell: three cells 100 wide need 8 + 3 * 108 = 332.
    engine::Bitmap sheet(gap + cols * (cellW + gap), gap + rows * (cellH + gap),
                         engine::Color::Hex(0x202020));
    for (size_t i = 0; i < shots.size(); ++i)
        sheet.Blit(shots[i], gap + int(i % size_t(cols)) * (cellW + gap),
                   gap + int(i / size_t(cols)) * (cellH + gap));
    if (!engine::WritePng(out, sheet)) {
        std::fprintf(stderr, "sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %zu screenshots, %dx%d\n", out.c_str(), shots.size(), sheet.width, sheet.height);
    return 0;
}

}  // namespace

QM_TOOL_COMMAND("sheet", kUsage, Sheet);
