// Collects the log lines written while it lives, with the console silenced; shared by every test folder.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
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
            lines.push_back({level, std::string(text)});
            pairs_.emplace_back(level, std::string(text));
        });
    }
    ~LogCapture() { engine::log::RemoveHook(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line as (level, text), oldest first.
    const std::vector<std::pair<engine::log::Level, std::string>>& Lines() const { return pairs_; }

    bool Has(engine::log::Level level, const std::string& text) const {
        return std::find(lines.begin(), lines.end(), Line{level, text}) != lines.end();
    }
    bool HasError(const std::string& text) const { return Has(engine::log::Level::Error, text); }
    bool HasInfo(const std::string& text) const { return Has(engine::log::Level::Info, text); }
    int ErrorsWith(std::string_view text) const {
        return int(std::count_if(lines.begin(), lines.end(), [&](const Line& l) {
            return l.level == engine::log::Level::Error && l.text == text;
        }));
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const Line& l : lines)
            if (l.level == engine::log::Level::Error) out.push_back(l.text);
        return out;
    }
    void Clear() {
        lines.clear();
        pairs_.clear();
    }

    std::vector<Line> lines;

private:
    int id_ = 0;
    std::vector<std::pair<engine::log::Level, std::string>> pairs_;
};

}  // namespace testutil

using testutil::LogCapture;
