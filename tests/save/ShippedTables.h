// Loads the shipped tables (content/tables) once for a test suite that checks figures against them, and
// gives such a suite an empty save to fill.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "save/PlayerDataMgr.h"
#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"

namespace save::test {

inline void LoadShippedTables() {
    const auto folder = std::filesystem::path(QM_SOURCE_DIR) / "content" / "tables";
    tables::SetTextSource(std::make_shared<tables::FolderTableSource>(folder));
    auto error = JsonDataLoaderMgr::Instance().LoadGameData();
    tables::SetTextSource(nullptr);
    ASSERT_FALSE(error.has_value()) << error->ToString();
}

// An empty save in memory, loaded into the access point in place of any other, in the given chapter.
inline PlayerData& BlankSave(std::int32_t chapterID) {
    PlayerDataMgr::Reset();
    PlayerDataMgr::g_playerData = std::make_unique<PlayerData>();
    PlayerData& p = *PlayerDataMgr::g_playerData;
    p.curChapterID = chapterID;
    return p;
}

// Restores a table row or tuning value that a test bends.
template <class T>
class Bend {
public:
    explicit Bend(T& ref) : ref_(ref), saved_(ref) {}
    ~Bend() { ref_ = saved_; }
    Bend(const Bend&) = delete;
    Bend& operator=(const Bend&) = delete;
    T& operator*() { return ref_; }
    T* operator->() { return &ref_; }

private:
    T& ref_;
    T saved_;
};

// A classroom record of the given kind in a slot of the chapter: its level, study-time level and open seats.
inline ClassRoomSave& PutClassRoom(Chapter& c, std::int32_t slot, std::int32_t kind, std::int32_t lev,
                                   std::int32_t timeLev, std::int32_t seats, RoomState state) {
    ClassRoomSave r(kind, state);
    r.classRoomLev = lev;
    r.classRoomServerTimeLev = timeLev;
    r.unLockSitCount = seats;
    return c.classRoomSaveDic[slot] = r;
}

}  // namespace save::test
