// The developer tool's subcommands: each file under tool/ registers its own with QM_TOOL_COMMAND.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tool {

// Gets the words after the command's name; returns the exit code.
using Command = std::function<int(const std::vector<std::string>& args)>;

// The first word of `args` that asks for help or is an option the usage line does not name; none when all
// are known. Checked before any command runs, so that no command acts on a misspelt option.
std::optional<std::string> RefusedOption(const std::string& usage, const std::vector<std::string>& args);

struct Registration {
    Registration(const char* name, const char* usage, Command command);
};

}  // namespace tool

#define QM_TOOL_CONCAT2(a, b) a##b
#define QM_TOOL_CONCAT(a, b) QM_TOOL_CONCAT2(a, b)
#define QM_TOOL_COMMAND(name, usage, fn) \
    static ::tool::Registration QM_TOOL_CONCAT(qm_tool_registration_, __LINE__)(name, usage, fn)
