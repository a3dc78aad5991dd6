// quillmere-play: the test player on a new save, the whole game by default, writing its records into a
// folder (minutes.csv, events.csv, summary.txt), printing its targets with their figures and the folder;
// exit 1 when a target fails.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "play/player/TestPlayer.h"

namespace {

// Printed to stderr with exit code 2 for an unknown option, a missing value or a value out of
// range. The option loop in main does not read this text, so a new option has to be added in both
// places.
const char* kUsage =
    "usage: quillmere-play --out DIR [--chapters N] [--minutes M] [--strategy greedy|cheapest]\n"
    "                      [--time-scale X] [--away CH:MIN:HOURS,...] [--away-at MIN] [--log] [--from DATA]\n"
    "                      [--seed N]\n"
    "--away: times away, each at MIN game-minutes into chapter CH (0: into the play) for HOURS; by default "
    "an\n"
    "        early and a late one in every chapter, 1, 2, 4, 8 and 12 hours in turn\n"
    "--away-at MIN: one eight-hour absence at MIN game-minutes into the play instead (below 0: none)\n"
    "--from DATA starts from a copy of an earlier play's data folder (its DIR/data) instead of a new save\n"
    "--seed N: the game's generator starts from N (default QUILLMERE_TEST_SEED, else a fresh seed); the "
    "summary "
    "names it, and the same seed plays the same game\n";

// Each chapter's returns, early and late, cycling through the lengths a player is away.
std::vector<play::Absence> defaultAbsences() {
    const double hours[] = {1, 2, 4, 8, 12};
    std::vector<play::Absence> out;
    // The counter runs on across chapters instead of restarting. The eight absences therefore last
    // 1 and 2 hours in chapter 1, 4 and 8 in chapter 2, 12 and 1 in chapter 3, and 2 and 4 in
    // chapter 4.
    int k = 0;
    for (int chapter = 1; chapter <= 4; ++chapter)
        for (double minute : {20.0, 120.0}) out.push_back({chapter, minute, hours[k++ % 5]});
    return out;
}

// Reads CH:MIN:HOURS items parted by commas: "1:30:8,0:90:2" gives {1, 30, 8} and {0, 90, 2}. On
// false the list may hold the items read before the bad one, so the caller must not use it.
bool parseAbsences(const std::string& text, std::vector<play::Absence>& out) {
    out.clear();
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        play::Absence a;
        char c1 = 0, c2 = 0;
        std::stringstream one(item);
        // Chapter 0 and minute 0 are accepted, but an absence must last longer than 0 hours.
        if (!(one >> a.chapter >> c1 >> a.minute >> c2 >> a.hours) || c1 != ':' || c2 != ':' ||
            a.chapter < 0 || a.chapter > 4 || a.minute < 0 || a.hours <= 0)
            return false;
        out.push_back(a);
    }
    // Empty text yields no item and is refused here; playing without absences is asked for with a
    // negative --away-at.
    return !out.empty();
}

}  // namespace

int main(int argc, char** argv) {
    play::PlayOptions options;
    options.lastChapter = 4;
    options.minutes = 60 * 60;
    options.absences = defaultAbsences();
    bool absencesOk = true;
    std::filesystem::path out, from;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value matches no branch that needs one, so it falls
        // through to the usage text.
        const bool more = i + 1 < argc;
        if (a == "--out" && more) {
            out = argv[++i];
        } else if (a == "--chapters" && more) {
            // Text that is no number becomes 0 here, which the range check after the loop refuses.
            options.lastChapter = std::atoi(argv[++i]);
        } else if (a == "--minutes" && more) {
            options.minutes = std::atof(argv[++i]);
        } else if (a == "--strategy" && more) {
            options.strategy = argv[++i];
        } else if (a == "--time-scale" && more) {
            options.timeScale = std::atof(argv[++i]);
        } else if (a == "--away-at" && more) {
            const double at = std::atof(argv[++i]);
            options.absences.clear();
            // Chapter 0 counts the minutes from the start of the play. A negative time leaves the
            // list empty, so the defaults are dropped too.
            if (at >= 0) options.absences.push_back({0, at, 8});
        } else if (a == "--away" && more) {
            absencesOk = parseAbsences(argv[++i], options.absences);
        } else if (a == "--from" && more) {
            from = argv[++i];
        } else if (a == "--seed" && more) {
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (a == "--log") {
            options.log = true;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    // All values are checked before any folder is created or removed. The strategy is built only
    // to see whether its name is known, since MakeStrategy gives null for others.
    if (out.empty() || !absencesOk || options.lastChapter < 1 || options.lastChapter > 4 ||
        options.minutes <= 0 || options.timeScale <= 0 || !play::MakeStrategy(options.strategy)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::filesystem::create_directories(out);
    const std::filesystem::path data = out / "data";
    // Data left by an earlier run into the same folder would otherwise be continued instead of a
    // new save. Only the data subfolder goes; other records in the output folder stay until they
    // are written over.
    std::filesystem::remove_all(data);
    if (!from.empty()) std::filesystem::copy(from, data, std::filesystem::copy_options::recursive);
    bool ok = false;
    options.recordsDir = out;
    {
        // The inner block ends the player before the closing line is printed, because the game
        // quits and its save reaches the disk when the player is destroyed.
        play::TestPlayer player(data, options);
        ok = player.Play();
        const std::vector<play::Target> verdict = player.Verdict();
        std::cout << player.recorder().Write(out, play::Lines(verdict));
        for (const std::string& e : player.errors()) std::cout << "error in the log: " << e << "\n";
        for (const play::PlayFailure& f : player.failures()) std::cout << f.kind << ": " << f.text << "\n";
        // The result can only turn from true to false here: a finished play still fails on a
        // logged error or a missed target. The records are already written by then, so a failed
        // run can be studied.
        ok = ok && player.errors().empty() && play::AllPass(verdict);
    }
    std::cout << "play-through records in " << std::filesystem::absolute(out).string() << "\n";
    return ok ? 0 : 1;
}
