// quillmere-play: the test player on a new save, the whole game by default, writing its records into a
// folder (minutes.csv, events.csv, summary.txt) and printing the folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "play/player/TestPlayer.h"

namespace {

const char* kUsage =
    "usage: quillmere-play --out DIR [--chapters N] [--minutes M] [--strategy greedy|cheapest]\n"
    "                      [--time-scale X] [--away-at MIN] [--log] [--from DATA]\n"
    "--from DATA starts from a copy of an earlier play's data folder (its DIR/data) instead of a new save\n";

}  // namespace

int main(int argc, char** argv) {
    play::PlayOptions options;
    options.lastChapter = 4;
    options.minutes = 60 * 60;
    options.awayAtMinute = 60;
    std::filesystem::path out, from;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--out" && more) {
            out = argv[++i];
        } else if (a == "--chapters" && more) {
            options.lastChapter = std::atoi(argv[++i]);
        } else if (a == "--minutes" && more) {
            options.minutes = std::atof(argv[++i]);
        } else if (a == "--strategy" && more) {
            options.strategy = argv[++i];
        } else if (a == "--time-scale" && more) {
            options.timeScale = std::atof(argv[++i]);
        } else if (a == "--away-at" && more) {
            options.awayAtMinute = std::atof(argv[++i]);
        } else if (a == "--from" && more) {
            from = argv[++i];
        } else if (a == "--log") {
            options.log = true;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (out.empty() || options.lastChapter < 1 || options.lastChapter > 4 || options.minutes <= 0 ||
        options.timeScale <= 0 || !play::MakeStrategy(options.strategy)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::filesystem::create_directories(out);
    const std::filesystem::path data = out / "data";
    std::filesystem::remove_all(data);
    if (!from.empty()) std::filesystem::copy(from, data, std::filesystem::copy_options::recursive);
    bool ok = false;
    {
        play::TestPlayer player(data, options);
        ok = player.Play();
        std::cout << player.recorder().Write(out);
        for (const std::string& e : player.errors()) std::cout << "error in the log: " << e << "\n";
        for (const play::PlayFailure& f : player.failures()) std::cout << f.kind << ": " << f.text << "\n";
        ok = ok && player.errors().empty();
    }
    std::cout << "play-through records in " << std::filesystem::absolute(out).string() << "\n";
    return ok ? 0 : 1;
}
