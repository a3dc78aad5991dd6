// A loaded new save over the shipped tables, with the access point's preference store, analytics and
// sounds recorded; shared by the tower, gem and building record tests.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "SaveFixture.h"
#include "ShippedTables.h"
#include "tables/TableFamilies.h"

namespace save::test {

class RecordsTest : public SaveTest {
protected:
    using Event = std::tuple<std::string, std::string, std::string>;

    static void SetUpTestSuite() { LoadShippedTables(); }
    void SetUp() override {
        SaveTest::SetUp();
        PlayerDataMgr::g_playerData =
            std::make_unique<PlayerData>(PlayerData::New(tables_, now_, "1.2.4", 2));
        auto& h = PlayerDataMgr::Hooks();
        h.GetPlayerPrefs_int = [this](std::string_view key) {
            auto it = prefs.find(std::string(key));
            return it == prefs.end() ? 0 : it->second;
        };
        h.SetPlayerPrefs_int = [this](std::string_view key, std::int32_t value) {
            prefs[std::string(key)] = value;
        };
        h.SendEvent = [this](std::string_view e, std::string_view k, std::string_view v) {
            events.emplace_back(std::string(e), std::string(k), std::string(v));
        };
        h.PlayMusicEff = [this](std::string_view clip) { sounds.emplace_back(clip); };
    }

    PlayerData& data() { return *PlayerDataMgr::g_playerData; }
    // Enters a chapter the way the game manager does.
    Chapter& enter(std::int32_t chapterID) {
        if (!data().chapterDic.count(chapterID)) {
            data().AddChapter(chapterID);
            data().SetNewChapterData(chapterID, tables_, now_);
        }
        return data().chapterDic[chapterID];
    }
    HaveWizardGuideSave& own(std::int32_t id) {
        HaveWizardGuideSave& m = data().haveWizardGuideDic[id];
        m.id = id;
        return m;
    }

    std::map<std::string, std::int32_t> prefs;
    std::vector<Event> events;
    std::vector<std::string> sounds;
};

}  // namespace save::test
