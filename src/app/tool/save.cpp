// `quillmere-tool save dump|check FILE`: reads any MS-NRBF stream; prints it, or only says whether it reads.
// `quillmere-tool save new DIR [TABLES] [--late | --past-opening [--chapter N]]`: writes a new player's save into DIR, with the tables in TABLES.
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "Tool.h"
#include "guidance/tutorial/PastOpening.h"
#include "save/NewSaveCommand.h"
#include "engine/serial/Dump.h"
#include "engine/serial/Graph.h"

namespace {

using Args = std::vector<std::string>;

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Parses FILE (args[1]); on success hands the graph to `then`, else prints the error and returns 1.
int WithGraph(const Args& args, const std::function<int(const engine::serial::Graph&)>& then) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: quillmere-tool save %s FILE\n", args[0].c_str());
        return 2;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(args[1], bytes)) {
        std::fprintf(stderr, "save %s: cannot read %s\n", args[0].c_str(), args[1].c_str());
        return 1;
    }
    engine::serial::Graph graph;
    engine::serial::Status status = engine::serial::ParseGraph(bytes, graph);
    if (!status.ok()) {
        std::fprintf(stderr, "%s: %s\n", args[1].c_str(), status.ToString().c_str());
        return 1;
    }
    return then(graph);
}

int Dump(const Args& args) {
    return WithGraph(args, [](const engine::serial::Graph& g) {
        std::fputs(engine::serial::DumpGraph(g).c_str(), stdout);
        return 0;
    });
}

int Check(const Args& args) {
    return WithGraph(args, [](const engine::serial::Graph&) { return 0; });
}

// Sub-commands by their word; more join this table.
const std::map<std::string, std::function<int(const Args&)>> kSubcommands = {
    {"dump", Dump},
    {"check", Check},
    {"new",
     [](const Args& args) {
         save::PastOpeningHook = guidance::PastOpening;
         return save::NewSaveCommand(args);
     }},
};

int Run(const Args& args) {
    auto it = args.empty() ? kSubcommands.end() : kSubcommands.find(args[0]);
    if (it == kSubcommands.end()) {
        std::fputs("usage: quillmere-tool save dump|check FILE | save new DIR [TABLES] [--late | --past-opening [--chapter N]]\n", stderr);
        return 2;
    }
    return it->second(args);
}

}  // namespace

QM_TOOL_COMMAND("save", "save dump|check FILE | save new DIR [TABLES] [--late | --past-opening [--chapter N]]", Run);
