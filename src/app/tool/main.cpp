// quillmere-tool: packing, checks and save dumps, one subcommand per file.
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "Tool.h"

namespace tool {
namespace {
struct Entry {
    std::string usage;
    Command command;
};
// The map is built on first use because the Registration objects are static and run before main,
// in no fixed order across the source files. A plain global map might not exist yet when the first
// of them writes to it.
std::map<std::string, Entry>& commands() {
    static std::map<std::string, Entry> c;
    return c;
}
}  // namespace

std::optional<std::string> RefusedOption(const std::string& usage, const std::vector<std::string>& args) {
    // The options a command takes are the ones its usage line names.
    std::set<std::string> known;
    // Cuts out each "--" and the letters, digits and dashes after it: "bundles list [--prefix N]
    // DIR" gives just "--prefix", ending at the space.
    for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        size_t end = at + 2;
        while (end < usage.size() &&
               (std::isalnum(static_cast<unsigned char>(usage[end])) || usage[end] == '-'))
            ++end;
        known.insert(usage.substr(at, end - at));
    }
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") return a;
        // A lone "-" and words such as "-5" pass as plain arguments. A one-dash option like "-x"
        // is refused, since known holds only names that begin with "--".
        if (a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1])) && !known.count(a))
            return a;
    }
    return std::nullopt;
}

Registration::Registration(const char* name, const char* usage, Command command) {
    // A name registered twice keeps the entry that was written last.
    commands()[name] = Entry{usage, std::move(command)};
}

}  // namespace tool

static void usage() {
    std::fputs("usage: quillmere-tool COMMAND [ARGS...]\n", stderr);
    for (auto& [name, entry] : tool::commands()) std::fprintf(stderr, "  %s\n", entry.usage.c_str());
}

int main(int argc, char** argv) {
    if (argc < 2) {
        usage();
        return 2;
    }
    auto it = tool::commands().find(argv[1]);
    if (it == tool::commands().end()) {
        std::fprintf(stderr, "quillmere-tool: unknown command: %s\n", argv[1]);
        usage();
        return 2;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    if (std::optional<std::string> refused = tool::RefusedOption(it->second.usage, args)) {
        // Asking for help prints the usage line without the complaint, but also returns 2 and runs
        // nothing.
        if (*refused != "--help" && *refused != "-h")
            std::fprintf(stderr, "quillmere-tool %s: unknown option %s\n", argv[1], refused->c_str());
        std::fprintf(stderr, "usage: quillmere-tool %s\n", it->second.usage.c_str());
        return 2;
    }
    return it->second.command(args);
}
