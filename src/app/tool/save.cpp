// `quillmere-tool save dump|check FILE`: reads any MS-NRBF stream; prints it, or only says whether it reads.
// `quillmere-tool save new DIR [TABLES] [--late | --past-opening [--chapter N] [--rooms K] [--canteen F]]`:
// writes a new player's save into DIR, with the tables in TABLES; --rooms builds the chapter's classrooms
// until K stand, through the game's own build (for measuring the economy after builds), --canteen a built
// canteen with F foods (for looking at its dressing).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "Tool.h"
#include "adventure/tower/RobotMgr.h"
#include "classrooms/ClassRoomMgr.h"
#include "composition/NewSaveCommand.h"
#include "engine/scene/World.h"
#include "engine/serial/Dump.h"
#include "engine/serial/Graph.h"
#include "guidance/tutorial/PastOpening.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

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
    if (std::string why; save::CheckDigest(bytes, graph.end, why) == save::DigestCheck::Damaged) {
        std::fprintf(stderr, "%s: %s\n", args[1].c_str(), why.c_str());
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

// Opens the current chapter's classrooms in play's order until `rooms` stand, each through the game's own
// build (no gold is taken): the build gives its stars and opens whatever play opens with it (the next
// plot's marker, promotion stations, dormitories, offices, shops and the rest). The campus is not loaded,
// so the rules run in a world of their own, where the scene's managers stand empty.
bool OpenRooms(int rooms) {
    engine::World world;
    auto* mgr = classrooms::ClassRoomMgr::Instance();
    bool rebuilt = false;
    for (;;) {
        save::Chapter* c = save::PlayerDataMgr::GetChapter(-1);
        if (!c || !mgr) return false;
        int open = 0, plot = 0;
        const save::ClassRoomSave* next = nullptr;
        for (const auto& [p, room] : c->classRoomSaveDic) {
            if (room.roomState == save::RoomState::Open) {
                ++open;
            } else if (!next) {
                next = &room;
                plot = p;
            }
        }
        if (open >= rooms) return true;
        // An opening passed by hand (chapter 2's builds its first classroom) leaves no waiting plot: that
        // classroom is built again through the game, which lays out what follows it.
        if (!next && !rebuilt && c->classRoomSaveDic.contains(1) && !c->classRoomSaveDic.contains(2)) {
            rebuilt = true;
            c->classRoomSaveDic.at(1).roomState = save::RoomState::WaitOpen;
            continue;
        }
        // Where the chapter's chain waits on another building (chapter 2's plots after the second), the
        // next plot is laid out as its marker would stand, and built through the game like the others.
        const int plots = save::PlayerDataMgr::GetMaxRoomCount(save::RoomType::ClassRoom, -1);
        if (!next && open < plots && !c->classRoomSaveDic.contains(open + 1)) {
            c->classRoomSaveDic[open + 1] = save::ClassRoomSave(open + 1, save::RoomState::WaitOpen);
            continue;
        }
        if (!next) {
            std::fprintf(stderr, "save new: chapter %d has %d classrooms to open, not %d\n",
                         save::PlayerDataMgr::GetGameChaperId(), open, rooms);
            return false;
        }
        mgr->UnLockClassRoom(plot, next->classRoomID);
        if (!save::PlayerDataMgr::IsClassRoomOpened(plot)) return false;  // the build refused it
    }
}

// The late sample's ranking: its robots, as the ranking's first opening makes them.
bool FillRanking() {
    if (!save::PlayerDataMgr::g_playerSubData)
        save::PlayerDataMgr::g_playerSubData = std::make_unique<save::PlayerSubData>();
    adventure::RobotMgr::OnInit();
    const auto* robots = adventure::RobotMgr::Robots();
    return robots && !robots->empty();
}

// Builds the current chapter's canteen with its first `foods` foods at level 1 and as many seat units, up to
// the chapter's limit; no gold is taken and no stars are given.
bool OpenCanteen(int chapter, int foods) {
    save::Chapter* c = save::PlayerDataMgr::GetChapter(-1);
    const auto* base = CanTingBase_DataBase::GetPropertyByID(1, chapter);
    if (!c || !base) return false;
    save::CanTingRoomSave room;
    room.canTingLevel = foods;
    room.foodRoomItemDic.emplace();
    for (int key = 1; key <= foods; ++key) (*room.foodRoomItemDic)[key].itemLevel = 1;
    room.unlockSitCount = std::min(foods, base->MaxSeatCount);
    room.canTingTimeLevel = 1;
    room.roomState = save::RoomState::Open;
    c->cantingRoomSaveDic[1] = room;
    return true;
}

// Takes `flag N` (N from 1 to `top`) out of `args`: 0 when absent, -1 when N is bad.
int TakeCount(Args& args, const std::string& flag, int top) {
    auto it = std::find(args.begin(), args.end(), flag);
    if (it == args.end()) return 0;
    int n = -1;
    if (it + 1 != args.end()) {
        const std::string& v = *(it + 1);
        n = v.size() <= 2 && std::all_of(v.begin(), v.end(), [](char ch) { return ch >= '0' && ch <= '9'; })
                ? std::stoi(v)
                : -1;
        args.erase(it + 1);
    }
    args.erase(std::find(args.begin(), args.end(), flag));
    return n >= 1 && n <= top ? n : -1;
}

// `save new`, with --rooms K and --canteen F taken out of the arguments and applied after the openings.
int NewSave(const Args& argsIn) {
    Args args = argsIn;
    const int rooms = TakeCount(args, "--rooms", 9);
    const int foods = TakeCount(args, "--canteen", 10);
    const bool pastOpening = std::find(args.begin(), args.end(), "--past-opening") != args.end();
    if (rooms < 0 || foods < 0 || ((rooms > 0 || foods > 0) && !pastOpening)) {
        std::fputs("save new: --rooms takes 1 to 9, --canteen 1 to 10, and both need --past-opening\n",
                   stderr);
        return 2;
    }
    save::LateGameHook = FillRanking;
    save::PastOpeningHook = [rooms, foods](int chapter) {
        return guidance::PastOpening(chapter) && (!rooms || OpenRooms(rooms)) &&
               (!foods || OpenCanteen(chapter, foods));
    };
    return save::NewSaveCommand(args);
}

// Sub-commands by their word; more join this table.
const std::map<std::string, std::function<int(const Args&)>> kSubcommands = {
    {"dump", Dump},
    {"check", Check},
    {"new", NewSave},
};

int Run(const Args& args) {
    auto it = args.empty() ? kSubcommands.end() : kSubcommands.find(args[0]);
    if (it == kSubcommands.end()) {
        std::fputs(
            "usage: quillmere-tool save dump|check FILE | save new DIR [TABLES] [--late | --past-opening "
            "[--chapter N] [--rooms K] [--canteen F]]\n",
            stderr);
        return 2;
    }
    return it->second(args);
}

}  // namespace

QM_TOOL_COMMAND("save",
                "save dump|check FILE | save new DIR [TABLES] [--late | --past-opening [--chapter N] "
                "[--rooms K] [--canteen F]]",
                Run);
