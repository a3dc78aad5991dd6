// `quillmere-tool save dump|check FILE`: reads any MS-NRBF stream; prints it, or only says whether it reads.
// `quillmere-tool save new DIR [TABLES]`: writes a new player's save into DIR (tables from the folder
// TABLES).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "Tool.h"
#include "engine/serial/Dump.h"
#include "engine/serial/Graph.h"
#include "save/NewSaveCommand.h"

namespace {

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

int Run(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "new") return save::NewSaveCommand(args);
    if (args.size() != 2 || (args[0] != "dump" && args[0] != "check")) {
        std::fputs("usage: quillmere-tool save dump|check FILE | save new DIR [TABLES]\n", stderr);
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
    if (args[0] == "dump") std::fputs(engine::serial::DumpGraph(graph).c_str(), stdout);
    return 0;
}

}  // namespace

QM_TOOL_COMMAND("save", "save dump|check FILE | save new DIR [TABLES]", Run);
