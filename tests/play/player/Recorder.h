// What the test player writes down: one row per game-minute, the events (builds, upgrades, chapter
// changes, long waits with nothing affordable), and from them the CSV files and the short summary.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace play {

struct MinuteRow {
    int minute = 0;  // game-minutes played since the new save, time away left out
    int chapter = 0;
    double gold = 0;
    long long jewels = 0;
    int stars = 0;
    double incomePerMinute = 0;       // gold earned over the minute, spending put back
    double theoreticalPerMinute = 0;  // the school's income with every seat busy, as offline pay reads it
    int students = 0;
    int rooms = 0;   // open rooms of every kind in the chapter
    int levels = 0;  // classroom levels summed
    int tutorialStep = 0;
    int tasksDone = 0;
    bool affordable = false;  // something shown could be paid for
};

struct PlayEvent {
    double minute = 0;
    int chapter = 0;
    std::string kind;  // build, upgrade, chapter, wait, offline, complete, tutorial, classroom2, unreachable
    std::string text;
    double gold = 0;  // what it cost or paid
    double figure =
        0;  // offline: the pay's share of what the same time of play earns; classroom2: its minute
};

class Recorder {
public:
    void Row(const MinuteRow& row);
    void Event(PlayEvent event);

    const std::vector<MinuteRow>& rows() const { return rows_; }
    const std::vector<PlayEvent>& events() const { return events_; }

    // Minutes of the longest stretch with nothing affordable, per chapter (rows may come faster than a
    // minute).
    std::map<int, int> LongestWaits() const;
    // The minute of the first event of `kind` (in `chapter` when above 0), or below 0 for none.
    double FirstEvent(const std::string& kind, int chapter = 0) const;

    // Writes "minutes.csv", "events.csv" and "summary.txt" (the summary, then `verdict`) into `dir`;
    // returns the summary's text.
    std::string Write(const std::filesystem::path& dir, const std::string& verdict = {}) const;
    std::string Summary() const;

private:
    std::vector<MinuteRow> rows_;
    std::vector<PlayEvent> events_;
};

}  // namespace play
