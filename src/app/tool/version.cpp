// `quillmere-tool version`: prints the build's version.
#include <cstdio>

#include "Tool.h"

QM_TOOL_COMMAND("version", "version", [](const std::vector<std::string>&) {
    std::puts("quillmere-tool 0.1.0");
    return 0;
});
