// Collects the log lines written while a test runs.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

class LogCapture {
public:
    LogCapture() {
        engine::log::SetConsole(false);
        id_ = engine::log::AddHook([this](engine::log::Level level, std::string_view text) {
            lines_.emplace_back(level, std::string(text));
        });
    }
    ~LogCapture() { engine::log::RemoveHook(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<engine::log::Level, std::string>>& Lines() const { return lines_; }
    int ErrorsWith(std::string_view text) const {
        int count = 0;
        for (const auto& [level, line] : lines_)
            if (level == engine::log::Level::Error && line == text) ++count;
        return count;
    }

private:
    int id_ = 0;
    std::vector<std::pair<engine::log::Level, std::string>> lines_;
};
