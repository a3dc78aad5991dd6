// Logging at information and error level, with a hook that an in-game viewer or a test can read.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Error };

// Called for every line after it is written, on the thread that logged it. Hooks run one at a time; a hook
// may log, but must not add or remove hooks.
using Hook = std::function<void(Level, std::string_view)>;

// Opens the console sink and, when `file` is not empty, a file sink too.
void Init(const std::string& file = {});
// Silences the console (tests, `--quiet`); hooks still run.
void SetConsole(bool enabled);
// Adds a hook; returns an id for RemoveHook.
int AddHook(Hook hook);
// Once it returns, the hook is not running on any thread and is never called again.
void RemoveHook(int id);

void Write(Level level, std::string_view text);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
