// quillmere-tool: packing, checks and save dumps, one subcommand per file.
#include <cstdio>
#include <map>
#include <string>

#include "Tool.h"

namespace tool {
namespace {
struct Entry {
    std::string usage;
    Command command;
};
std::map<std::string, Entry>& commands() {
    static std::map<std::string, Entry> c;
    return c;
}
}  // namespace

Registration::Registration(const char* name, const char* usage, Command command) {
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
    return it->second.command(std::vector<std::string>(argv + 2, argv + argc));
}
