// Collects the log lines written while it lives, with the console silenced; shared by every test folder.
// Lines from other threads (the save writer logs from its own) wait aside under a lock and join the list
// at the next query, so the test's thread never reads a list another thread is growing.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace testutil {

class LogCapture {
public:
    struct Line {
        engine::log::Level level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    LogCapture() {
        engine::log::SetConsole(false);
        id_ = engine::log::AddHook([this](engine::log::Level level, std::string_view text) {
            if (std::this_thread::get_id() == owner_) {
                lines.push_back({level, std::string(text)});
                pairs_.emplace_back(level, std::string(text));
                return;
            }
            std::lock_guard lock(pendingLock_);
            pending_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { engine::log::RemoveHook(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line as (level, text), oldest first.
    const std::vector<std::pair<engine::log::Level, std::string>>& Lines() const {
        Merge();
        return pairs_;
    }

    bool Has(engine::log::Level level, const std::string& text) const {
        Merge();
        return std::find(lines.begin(), lines.end(), Line{level, text}) != lines.end();
    }
    bool HasError(const std::string& text) const { return Has(engine::log::Level::Error, text); }
    bool HasInfo(const std::string& text) const { return Has(engine::log::Level::Info, text); }
    int ErrorsWith(std::string_view text) const {
        Merge();
        return int(std::count_if(lines.begin(), lines.end(), [&](const Line& l) {
            return l.level == engine::log::Level::Error && l.text == text;
        }));
    }
    std::vector<std::string> Errors() const {
        Merge();
        std::vector<std::string> out;
        for (const Line& l : lines)
            if (l.level == engine::log::Level::Error) out.push_back(l.text);
        return out;
    }
    void Clear() {
        {
            std::lock_guard lock(pendingLock_);
            pending_.clear();
        }
        lines.clear();
        pairs_.clear();
    }

    // The test thread's own lines, and the others' as of the last query.
    mutable std::vector<Line> lines;

private:
    // Called on the test's thread only.
    void Merge() const {
        std::lock_guard lock(pendingLock_);
        for (Line& l : pending_) {
            pairs_.emplace_back(l.level, l.text);
            lines.push_back(std::move(l));
        }
        pending_.clear();
    }

    int id_ = 0;
    std::thread::id owner_ = std::this_thread::get_id();
    mutable std::vector<std::pair<engine::log::Level, std::string>> pairs_;
    mutable std::mutex pendingLock_;
    mutable std::vector<Line> pending_;
};

}  // namespace testutil

using testutil::LogCapture;
