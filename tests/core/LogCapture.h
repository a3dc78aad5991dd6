// Collects the log lines written while it lives, with the console silenced.
#pragma once

#include <algorithm>
#include <string>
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
        });
    }
    ~LogCapture() { engine::log::RemoveHook(id_); }

    bool Has(engine::log::Level level, const std::string& text) const {
        return std::find(lines.begin(), lines.end(), Line{level, text}) != lines.end();
    }
    bool HasError(const std::string& text) const { return Has(engine::log::Level::Error, text); }
    bool HasInfo(const std::string& text) const { return Has(engine::log::Level::Info, text); }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const Line& l : lines)
            if (l.level == engine::log::Level::Error) out.push_back(l.text);
        return out;
    }
    void Clear() { lines.clear(); }

    std::vector<Line> lines;

private:
    int id_ = 0;
};

}  // namespace testutil
