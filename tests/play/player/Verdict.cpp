// Judging the recorded play against the pacing targets.
#include "play/player/Verdict.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace play {

namespace {

// Turns the recorder's events and minute rows into pacing targets, then sums them up as one flag
// and as printable lines. Judge first works out when the play entered each chapter, since the
// figures for a chapter's second classroom and completion count from that entry. A target missed
// within its limit is a fail only if the play lasted long enough to show it; otherwise it stays
// unjudged, and AllPass lets it through.
Target judged(std::string name, std::string figure, bool pass) {
    return {std::move(name), std::move(figure), true, pass};
}

std::string minutes(double m) {
    return fmt::format("{:.1f} min", m);
}

}  // namespace

std::vector<Target> Judge(const Recorder& recorder, const Targets& targets) {
    std::vector<Target> out;
    const std::vector<PlayEvent>& events = recorder.events();
    const std::vector<MinuteRow>& rows = recorder.rows();
    // The last row's minute stands for the play's length, so a play without rows counts as 0
    // minutes long.
    const double played = rows.empty() ? 0 : rows.back().minute;

    double first = -1;
    for (const PlayEvent& e : events)
        if ((e.kind == "build" || e.kind == "upgrade") && (first < 0 || e.minute < first)) first = e.minute;
    // Not yet seen, a first is judged only once the play ran past its limit.
    auto firstOf = [&](const char* name, double at, double limit) {
        if (at >= 0) return judged(name, minutes(at), at <= limit);
        // Strictly longer: with a limit of 2, a play of 3 minutes without a purchase fails as
        // "never", while one of 2 minutes is left unjudged.
        if (played > limit) return judged(name, "never", false);
        return Target{name, fmt::format("not reached in {}", minutes(played)), false, false};
    };
    out.push_back(firstOf("first purchase", first, targets.firstPurchaseMinutes));
    out.push_back(firstOf("first build", recorder.FirstEvent("build"), targets.firstBuildMinutes));

    // Each chapter the play entered: its entry, second classroom, longest wait and completion.
    // A play from an earlier play's data starts in that chapter.
    std::map<int, double> entered = {{rows.empty() ? 1 : rows.front().chapter, 0}};
    // emplace keeps an entry already there, so the starting chapter stays at minute 0 even if an
    // event names it again.
    for (const PlayEvent& e : events)
        if (e.kind == "chapter") entered.emplace(e.chapter, e.minute);
    for (const auto& [chapter, entry] : entered) {
        const double done = recorder.FirstEvent("complete", chapter);
        bool left = false;
        // The map is sorted by chapter, so the first higher key is the next chapter entered. With
        // entries {1: 0, 2: 40} and 100 minutes played, chapter 1 lasted 40 minutes and chapter 2
        // has lasted 60. The lambda also sets left, which the completion verdict below reads.
        const double leftAt = [&] {
            for (const auto& [c, at] : entered)
                if (c > chapter) return left = true, at;
            return played;
        }();
        const double inChapter = leftAt - entry;

        const double second = recorder.FirstEvent("classroom2", chapter);
        const std::string name2 = fmt::format("chapter {} second classroom", chapter);
        if (second >= 0)
            out.push_back(
                judged(name2, minutes(second - entry), second - entry <= targets.secondClassroomMinutes));
        else if (inChapter > targets.secondClassroomMinutes)
            out.push_back(judged(name2, "never", false));
        else
            out.push_back({name2, fmt::format("not reached in {}", minutes(inChapter)), false, false});

        // In minutes, not rows: after a long round of purchases the rows come faster than a minute apart.
        int longest = 0, last = -1, waitFrom = -1;
        for (const MinuteRow& r : rows) {
            if (r.chapter != chapter || (done >= 0 && r.minute > done)) continue;
            if (r.affordable)
                waitFrom = -1;
            else if (waitFrom < 0)
                waitFrom = last >= 0 ? last : r.minute - 1;
            // A wait starts at the last affordable row: rows at 3 (affordable), 4, 5 and 8 give 8
            // - 3 = 5, which still meets a limit of 5.
            if (waitFrom >= 0) longest = std::max(longest, r.minute - waitFrom);
            last = r.minute;
        }
        out.push_back(judged(fmt::format("chapter {} longest wait with nothing affordable", chapter),
                             fmt::format("{} min", longest), longest <= targets.longestWaitMinutes));

        const std::string nameDone = fmt::format("chapter {} completion", chapter);
        // The order of these cases matters: a chapter that was left is judged even when its time
        // is short, because it can't complete any more.
        if (done >= 0)
            out.push_back(judged(nameDone, minutes(done - entry), done - entry <= targets.completionMinutes));
        else if (inChapter >= targets.completionMinutes)
            out.push_back(judged(nameDone, fmt::format("not in {}", minutes(inChapter)), false));
        else if (left)  // moved on with nothing left to buy: it never completes
            out.push_back(
                judged(nameDone, fmt::format("left incomplete after {}", minutes(inChapter)), false));
        else
            out.push_back(
                {nameDone,
                 fmt::format("not reached: the play stopped {} into the chapter", minutes(inChapter)), false,
                 false});
    }
    // The event's text up to " (" names the target, or the whole text where there is none. The
    // figure is a share: 0.35 prints as "35 %" and passes between 0.2 and 0.6, both ends included.
    for (const PlayEvent& e : events)
        if (e.kind == "offline")
            out.push_back(judged(e.text.substr(0, e.text.find(" (")), fmt::format("{:.0f} %", 100 * e.figure),
                                 e.figure >= targets.offlineLow && e.figure <= targets.offlineHigh));

    int unreached = 0;
    std::string which;
    // The counter is tested before it goes up, so the first text gets no separator.
    for (const PlayEvent& e : events)
        if (e.kind == "unreachable") which += (unreached++ ? "; " : "") + e.text;
    out.push_back(judged("every target reached by tapping",
                         unreached ? fmt::format("{} not: {}", unreached, which) : std::string("all"),
                         unreached == 0));
    return out;
}

// An empty list passes too.
bool AllPass(const std::vector<Target>& verdict) {
    return std::all_of(verdict.begin(), verdict.end(), [](const Target& t) { return !t.judged || t.pass; });
}

std::string Lines(const std::vector<Target>& verdict) {
    std::string s;
    for (const Target& t : verdict)
        s += fmt::format("target: {}: {}: {}\n", t.name, t.figure,
                         !t.judged ? "not judged"
                         : t.pass  ? "pass"
                                   : "fail");
    return s;
}

}  // namespace play
