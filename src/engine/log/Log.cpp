// Log sinks and hooks on top of spdlog.
#include "engine/log/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <mutex>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;  // the sinks
    std::shared_ptr<spdlog::logger> logger;
    bool console = true;
    // Held while hooks run, so that they run one at a time and RemoveHook returns only once its hook has
    // finished; recursive so that a hook may itself log.
    std::recursive_mutex hookMutex;
    std::map<int, Hook> hooks;
    int nextHook = 1;
};

State& state() {
    static State s;
    return s;
}

std::shared_ptr<spdlog::logger> makeLogger(const std::string& file, bool console) {
    std::vector<spdlog::sink_ptr> sinks;
    if (console) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!file.empty()) sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file, true));
    auto logger = std::make_shared<spdlog::logger>("quillmere", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::info);
    return logger;
}

}  // namespace

void Init(const std::string& file) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.logger = makeLogger(file, s.console);
}

void SetConsole(bool enabled) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
    s.logger = makeLogger({}, enabled);
}

int AddHook(Hook hook) {
    State& s = state();
    std::lock_guard lock(s.hookMutex);
    s.hooks[s.nextHook] = std::move(hook);
    return s.nextHook++;
}

void RemoveHook(int id) {
    State& s = state();
    std::lock_guard lock(s.hookMutex);
    s.hooks.erase(id);
}

void Write(Level level, std::string_view text) {
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (!s.logger) s.logger = makeLogger({}, s.console);
        s.logger->log(level == Level::Error ? spdlog::level::err : spdlog::level::info, "{}", text);
    }
    std::lock_guard lock(s.hookMutex);
    for (auto& [id, hook] : s.hooks) hook(level, text);
}

}  // namespace engine::log
