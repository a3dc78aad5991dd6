// The play-through's records, CSV files and summary.
#include "play/player/Recorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace play {

void Recorder::Row(const MinuteRow& row) {
    rows_.push_back(row);
}

void Recorder::Event(PlayEvent event) {
    events_.push_back(std::move(event));
}

// Walks the rows in recorded order. With gold to spend at minute 1, nothing affordable at 2 and 3
// and something again at 4, the wait starts at 1 and the result is 2.
std::map<int, int> Recorder::LongestWaits() const {
    // In minutes, not rows: after a long round of purchases the rows come faster than a minute apart.
    std::map<int, int> longest;
    // -1 stands for "no earlier row in this chapter" in last and for "no wait running" in
    // waitFrom.
    int chapter = 0, last = -1, waitFrom = -1;
    for (const MinuteRow& r : rows_) {
        // A new chapter ends a running wait, so no stretch is counted across two chapters.
        if (r.chapter != chapter) chapter = r.chapter, last = -1, waitFrom = -1;
        if (r.affordable)
            waitFrom = -1;
        else if (waitFrom < 0)
            waitFrom = last >= 0 ? last : r.minute - 1;
        // Runs for affordable rows too, so a chapter that has rows but no wait is still listed,
        // with 0.
        longest[r.chapter] = std::max(longest[r.chapter], waitFrom >= 0 ? r.minute - waitFrom : 0);
        // Set after the wait is worked out, which needs the previous row's minute as its start.
        last = r.minute;
    }
    return longest;
}

// Returns the first match in recording order, not the smallest minute; the -1 for no match is what
// minutes() prints as "never".
double Recorder::FirstEvent(const std::string& kind, int chapter) const {
    for (const PlayEvent& e : events_)
        if (e.kind == kind && (chapter <= 0 || e.chapter == chapter)) return e.minute;
    return -1;
}

namespace {

// CSV fields hold names and short texts: a quote or comma puts the field in quotes.
std::string csv(const std::string& s) {
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string out = "\"";
    // Quotes inside are doubled: say "hi" becomes "say ""hi""".
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string minutes(double m) {
    return m < 0 ? std::string("never") : fmt::format("{:.1f} min", m);
}

}  // namespace

std::string Recorder::Summary() const {
    std::string s;
    const double played = rows_.empty() ? 0 : rows_.back().minute;
    s += fmt::format("played: {:.0f} game-minutes ({:.2f} h), chapter {} at the end\n", played, played / 60,
                     rows_.empty() ? 0 : rows_.back().chapter);
    // Takes the smallest minute among builds and upgrades, so the order of recording does not
    // matter; below 0 means none found yet.
    double first = -1;
    for (const PlayEvent& e : events_)
        if ((e.kind == "build" || e.kind == "upgrade") && (first < 0 || e.minute < first)) first = e.minute;
    for (const PlayEvent& e : events_)
        if (e.kind == "seed") s += e.text + "\n";
    s += fmt::format("first purchase: {}\n", minutes(first));
    s += fmt::format("tutorial over: {}\n", minutes(FirstEvent("tutorial")));
    for (const PlayEvent& e : events_)
        if (e.kind == "build")
            s += fmt::format("build marker: chapter {} {} at {} ({:.0f} gold)\n", e.chapter, e.text,
                             minutes(e.minute), e.gold);
    for (const PlayEvent& e : events_)
        if (e.kind == "complete" || e.kind == "chapter" || e.kind == "offline" || e.kind == "unfinished" ||
            e.kind == "classroom2" || e.kind == "unreachable" || e.kind == "price")
            s += fmt::format("{}: {} at {}\n", e.kind, e.text, minutes(e.minute));
    for (const auto& [chapter, wait] : LongestWaits())
        s += fmt::format("longest stretch with nothing affordable in chapter {}: {} min\n", chapter, wait);
    return s;
}

std::string Recorder::Write(const std::filesystem::path& dir, const std::string& verdict) const {
    std::filesystem::create_directories(dir);
    {
        // The block closes the file before the next one is opened.
        std::ofstream out(dir / "minutes.csv");
        // The column names must keep the order of the arguments below.
        out << "minute,chapter,gold,jewels,stars,income_per_min,theoretical_per_min,students,rooms,levels,"
               "tutorial_step,tasks_done,affordable\n";
        for (const MinuteRow& r : rows_)
            out << fmt::format("{},{},{:.0f},{},{},{:.1f},{:.1f},{},{},{},{},{},{}\n", r.minute, r.chapter,
                               r.gold, r.jewels, r.stars, r.incomePerMinute, r.theoreticalPerMinute,
                               r.students, r.rooms, r.levels, r.tutorialStep, r.tasksDone,
                               r.affordable ? 1 : 0);
    }
    {
        std::ofstream out(dir / "events.csv");
        out << "minute,chapter,kind,text,gold\n";
        // Only the text passes through csv(); a kind is written as it stands, so it must hold no
        // comma or quote.
        for (const PlayEvent& e : events_)
            out << fmt::format("{:.2f},{},{},{},{:.0f}\n", e.minute, e.chapter, e.kind, csv(e.text), e.gold);
    }
    // Each summary line ends in a newline, so the verdict starts on its own line.
    const std::string summary = Summary() + verdict;
    std::ofstream(dir / "summary.txt") << summary;
    return summary;
}

}  // namespace play
