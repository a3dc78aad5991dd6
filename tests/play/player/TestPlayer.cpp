// The test player's play: the minute loop, the offers it reads from the markers and panels, its taps.
#include "play/player/TestPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <random>

#include "adventure/tower/TowerUnlock.h"
#include "classrooms/ClassRoomBuildInPanel.h"
#include "classrooms/ClassRoomChecks.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "classrooms/CompletionHooks.h"
#include "classrooms/MagicRelicPanel.h"
#include "classrooms/OfficePanel.h"
#include "classrooms/ReceptionPanel.h"
#include "core/UpgradeChecks.h"
#include "engine/input/Physics.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "guidance/tasks/TaskSystemPanel.h"
#include "guidance/tutorial/GameBeginGuide.h"
#include "guidance/tutorial/NoviceGuidePanel.h"
#include "living/Dormitory.h"
#include "living/LibraryRoomPanel.h"
#include "progression/MakeFullBtn.h"
#include "progression/MapExplorationPanel.h"
#include "progression/OfflineRevenuePanel.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopBuildPanel.h"
#include "services/ShopUpgradePanel.h"
#include "services/SpecShopMgr.h"
#include "services/SpecShopUpgradePanel.h"
#include "services/VendingMachinePanel.h"
#include "tables/TableFamilies.h"
#include "ui/CoveringPanel.h"
#include "ui/EffectMgr.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"
#include "world/AILogic.h"
#include "world/TagType.h"
#include "world/WaitOpen.h"
#include "world/WaitOpenLabel.h"

namespace play {

using save::PlayerDataMgr;

namespace {

double goldNow() {
    return PlayerDataMgr::g_playerData ? PlayerDataMgr::GetGold(-1).convert_to<double>() : 0;
}

// The gold at hand and all the school earned so far, to tell a purchase from the income around it: late
// in a chapter one lesson's fee is more than the cheap upgrade bought in the same moment.
struct GoldMark {
    double gold = 0, earned = 0;
};

double earnedNow() {
    return PlayerDataMgr::g_playerData ? PlayerDataMgr::GetTaskGold(-1).convert_to<double>() : 0;
}

GoldMark markGold() {
    return {goldNow(), earnedNow()};
}

// Gold paid out since `mark`.
double spentSince(const GoldMark& mark) {
    return mark.gold - goldNow() + (earnedNow() - mark.earned);
}

std::string sceneOf(int chapter) {
    return "Capter_" + std::to_string(chapter);
}

glm::vec2 centreOf(engine::Transform& t) {
    auto* rect = t.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return glm::vec2(t.position());
    glm::vec2 corners[4];
    rect->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

// The campus objects whose panel shows upgrades, by tag, with the kind their rows are.
const std::map<std::string, std::string>& panelTags() {
    static const std::map<std::string, std::string> tags = {
        {"ClassRoom", "level"},   {"CashCheck", "line"},    {"ChangeCloth", "service"},
        {"CanTingRoom", "goods"}, {"ShopRoom", "goods"},    {"LiveRoom", "dorm"},
        {"Promote", "promote"},   {"Reception", "service"}, {"SpecShopRoom", "goods"},
        {"LibrayRoom", "study"},  {"AutoSell", "goods"},    {"TrainingRoom", "promote"},
        {"OfficeRoom", "hire"},
    };
    return tags;
}

// Income bubbles and harvests a tap collects.
constexpr std::array<std::string_view, 3> kBubbleTags = {"ShopRoomGoldUI", "ReceiveHolyWaterUI",
                                                         "MagicTreeUI"};

// A panel closed a moment ago still refreshes its rows while it slides away: only the rows of a panel
// that shows are offers.
bool onShowingPanel(const engine::Button& b) {
    auto* manager = ui::UIPanelManager::Current();
    const ui::UIBase* panel = b.gameObject().GetComponentInParent<ui::UIBase>();
    if (!manager || !panel) return false;
    for (const auto& [name, showing] : manager->GetShowingUIDic())
        if (showing == panel) return true;
    return false;
}

std::string tagOf(const engine::GameObject& o) {
    for (std::string_view name : world::kTagTypeNames)
        if (!name.empty() && o.CompareTag(name)) return std::string(name);
    return {};
}

// The kind a panel's upgrade button buys.
std::string kindOf(const std::string& button, const std::string& panelKind) {
    if (button == "ClassUpGrade_Btn") return "level";
    if (button == "SitUpGrade_Btn") return "seat";
    if (button == "StudyTimeUpGrade_Btn") return "study";
    if (button == "MagicRelic_Btn") return "relic";
    if (const auto colon = button.find(':'); colon != std::string::npos) return button.substr(0, colon);
    return panelKind;
}

bool inJewels(const std::string& kind) {
    return kind == "relic" || kind == "teacher" || kind == "expand";
}

// The price a button's badge shows, as a player reads it: the first of its labels that holds an amount.
bool badgePrice(engine::Button& button, core::BigInteger& price) {
    for (engine::Text* text : button.gameObject().GetComponentsInChildren<engine::Text>())
        if (text->gameObject().activeInHierarchy() && ReadAmount(text->text(), price)) return true;
    return false;
}

// What the marker's label over the plot asks: the amount on its row, none when it shows no price. A price
// the label writes in words (a free first classroom) is no gold.
bool markerPrice(const world::WaitOpen& marker, core::BigInteger& price) {
    auto* label = marker.gameObject().GetComponent<world::WaitOpenLabel>();
    if (!label) return false;
    for (const char* row : {"CanOpen", "CoinShort"}) {
        const std::string text = label->PartText(row);
        if (text.empty()) continue;
        if (!ReadAmount(text, price)) price = 0;
        return true;
    }
    return false;
}

double jewelsNow() {
    return PlayerDataMgr::g_playerData ? double(PlayerDataMgr::GetMagicStone()) : 0;
}

// What jewels buy in the chapter, as one count: the open relics, the teachers' levels and the vending
// machine's expansion. A purchase priced at no jewels shows only here.
int jewelGoods() {
    const save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c) return 0;
    int n = c->VendingMachineSave.isUpgrade;
    for (const auto& [slot, room] : c->classRoomSaveDic) n += room.IsOpenMagicRelic;
    for (const auto& [id, office] : c->officeRoomSaveDic)
        for (const auto& [teacher, record] : office.teacherDic) n += record.level;
    return n;
}

int openRooms(const save::Chapter& c) {
    int n = 0;
    auto count = [&n](const auto& dict) {
        for (const auto& [key, record] : dict) n += record.roomState == save::RoomState::Open;
    };
    count(c.classRoomSaveDic);
    count(c.shopRoomSaveDic);
    count(c.liveRoomSaveDic);
    count(c.cantingRoomSaveDic);
    return n;
}

// Levels of the open classrooms (level, seats, lesson time) and of the reception and changing-room lines:
// what the opening's guided upgrades raise.
int guidedLevels() {
    int n = 0;
    if (save::Chapter* c = PlayerDataMgr::GetChapter(-1))
        for (const auto& [slot, room] : c->classRoomSaveDic)
            if (room.roomState == save::RoomState::Open)
                n += room.classRoomLev + room.unLockSitCount + room.classRoomServerTimeLev;
    if (auto* desks = PlayerDataMgr::GetCashCheckDataDic(-1))
        for (const auto& [id, desk] : *desks)
            for (const save::CashCheckItemSave& line : desk.cashCheckItemList) n += line.serverTimeLev;
    if (auto* rooms = PlayerDataMgr::GetChangeClothDataList(-1))
        for (const auto& [id, room] : *rooms)
            for (const save::ChangeClothItemSave& line : room.changeClothItemSaveList)
                n += line.serverTimeLev;
    return n;
}

// The facility kinds of the current chapter that are not at the top of every track yet, as the
// completion check names them.
std::string unfinishedKinds() {
    const classrooms::CompletionHooks& hooks = classrooms::Completion();
    auto hooked = [](const std::function<bool()>& check) { return check && check(); };
    const std::array<bool, 12> done = {
        classrooms::CheckClassRoom(),  core::CheckLiveRoom(),           core::CheckCanTingRoom(),
        classrooms::CheckOfficeRoom(), hooked(hooks.CheckPromoteRoom),  hooked(hooks.CheckVendingMachine),
        core::CheckCashCheck(),        core::CheckChangeCloth(),        core::CheckLibraryRoom(),
        hooked(hooks.CheckShopRoom),   hooked(hooks.CheckSpecShopRoom), classrooms::CheckReception(),
    };
    std::string out;
    for (std::size_t i = 0; i < done.size(); ++i)
        if (!done[i]) out += (out.empty() ? "" : ", ") + std::string(core::kBuildCheckFailLines[i]);
    return out;
}

}  // namespace

bool TestPlayer::ByDesign(const std::string& line) {
    auto endsWith = [&](std::string_view tail) {
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    };
    return endsWith("数据成功") || endsWith("准备播插屏广告") || line.rfind("广告收益加成：", 0) == 0 ||
           line == "找不到空闲的座位--无需处理";
}

TestPlayer::TestPlayer(std::filesystem::path dir, PlayOptions options)
    : options_(std::move(options)), strategy_(MakeStrategy(options_.strategy)) {
    if (!strategy_) strategy_ = std::make_unique<GreedyIncomePerGold>();
    engine::log::SetConsole(options_.log);
    logHook_ = engine::log::AddHook([this](engine::log::Level level, std::string_view text) {
        if (level != engine::log::Level::Error) return;
        const std::string line(text);
        if (!ByDesign(line) && errors_.size() < 200)
            errors_.push_back(fmt::format("[{:.1f} min] {}", played() / 60, line));
    });
    if (options_.seed == 0) {
        const char* given = std::getenv("QUILLMERE_TEST_SEED");
        options_.seed = given && *given ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10))
                                        : std::random_device{}();
    }
    engine::Random::InitState(options_.seed);
    recorder_.Event({0, 0, "seed",
                     fmt::format("seed {} (--seed {} replays this play)", options_.seed, options_.seed), 0,
                     double(options_.seed)});
    game_ = std::make_unique<PlayGame>(std::move(dir), options_.timeScale);
}

TestPlayer::~TestPlayer() {
    progression::MakeFullBtn::upgradeShown = nullptr;
    game_.reset();
    engine::log::RemoveHook(logHook_);
}

bool TestPlayer::tap(engine::Button* button) {
    const std::string name = button ? button->gameObject().name() : std::string();
    // A panel put away a moment ago still slides off over the button: a finger waits for it once.
    bool ok = game_->Tap(button);
    for (int wait = 0; !ok && wait < 8 && game_->miss().find("covered by") != std::string::npos; ++wait) {
        step(0.25);
        ok = game_->Tap(button);
    }
    if (ok) {
        misses_.erase(name);
        return true;
    }
    // A button that is not there or disabled is no target; one that shows but no finger reaches is.
    if (button && button->gameObject().activeInHierarchy() && button->IsInteractable())
        unreachable(name, game_->miss());
    return false;
}

bool TestPlayer::tapCampus(engine::GameObject& hit) {
    if (game_->TapCampus(hit)) {
        misses_.erase(hit.name());
        return true;
    }
    auto* collider = hit.GetComponent<engine::BoxCollider>();
    if (collider && collider->enabled() && hit.activeInHierarchy()) unreachable(hit.name(), game_->miss());
    return false;
}

// A target missed while a guide or a purchase's sequence holds the screen, or once while a panel slides in,
// is the interface at work; one missed again and again, with the screen free, is a fault of the game.
void TestPlayer::unreachable(const std::string& target, const std::string& why) {
    if (busy() || ++misses_[target] < kMissesToFail || !unreached_.insert(target).second) return;
    recorder_.Event({played() / 60, chapter_, "unreachable", fmt::format("{}: {}", target, why), 0});
}

void TestPlayer::step(double seconds) {
    game_->Run(seconds);
}

bool TestPlayer::waitForChapterScene(double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += 0.5) {
        const std::string s = game_->scene();
        if (s.rfind("Capter_", 0) == 0) {
            chapter_ = PlayerDataMgr::GetGameChaperId();
            step(1);
            return true;
        }
        PlayGame::RealTime loading(*game_);
        game_->Run(0.5);
    }
    return false;
}

bool TestPlayer::guideShowing() const {
    return ui::UIMgr::IsShowing<guidance::NoviceGuidePanel>();
}

// A guide that came up, or a purchase's sequence still playing under its cover: nothing else is tapped.
bool TestPlayer::busy() const {
    return guideShowing() || ui::EffectMgr::UpRoomEffIng || ui::UIMgr::IsShowing<ui::CoveringPanel>();
}

// The guide's pointer while it waits on a target, else its background, as a finger would tap them.
void TestPlayer::tapGuide() {
    auto* panel = ui::UIMgr::GetUI<guidance::NoviceGuidePanel>();
    if (!panel) return;
    engine::Button* pointer = panel->Guide_GameBegin ? panel->Guide_GameBegin->OnClickBtn : nullptr;
    engine::Button* target = pointer && pointer->gameObject().activeInHierarchy() ? pointer : panel->Bg_btn;
    if (!target) return;
    const glm::vec2 at = centreOf(target->transform());
    game_->TapAt(at.x, at.y);
}

void TestPlayer::waitForSequences() {
    for (int i = 0; i < 60 && (ui::EffectMgr::UpRoomEffIng || ui::UIMgr::IsShowing<ui::CoveringPanel>()); ++i)
        step(0.25);
}

// Every panel the player opened, or the game put up, goes through its close button; the guide, the home
// page, the top bar and the labels over the campus stay.
void TestPlayer::closePanels() {
    auto* manager = ui::UIPanelManager::Current();
    if (!manager || guideShowing()) return;  // a guide that started keeps the panels it wants
    // The cover over a build's camera glide is no panel a player can close: it lifts when the glide ends.
    auto closable = [](const ui::UIBase& panel) {
        return (panel.uiLevel == ui::UILevel::View || panel.uiLevel == ui::UILevel::Dialog ||
                panel.uiLevel == ui::UILevel::Front) &&
               &panel != ui::UIMgr::GetUI<ui::CoveringPanel>();
    };
    // A feature's unlock notice sits over the home page until its close button is tapped.
    for (adventure::TowerUnlock* notice : engine::FindObjectsOfType<adventure::TowerUnlock>())
        if (notice->gameObject().activeInHierarchy() && !game_->Tap(notice->CloseBtn))
            unreachable("the close button of the unlock notice", game_->miss());
    // A course skill's reveal covers the classroom panel, its close button too, until it is tapped away:
    // once to turn the card, once to put it in its slot.
    if (auto* room = ui::UIMgr::GetUI<classrooms::ClassRoomUpgradePanel>();
        room && ui::UIMgr::IsShowing<classrooms::ClassRoomUpgradePanel>())
        for (int i = 0; i < 12; ++i, step(0.5)) {
            engine::Button* reveal = ShownButton(room->transform(), "AnimClick_Btn");
            if (!reveal) break;
            if (reveal->IsInteractable() && !game_->Tap(reveal))
                unreachable("the course skill's reveal", game_->miss());
        }
    for (int round = 0; round < 4; ++round, step(0.1)) {
        std::vector<std::pair<std::string, ui::UIBase*>> open;
        for (const auto& [name, panel] : manager->GetShowingUIDic())
            if (panel && closable(*panel) && name != ui::UIMgr::NameOf<ui::HomePagePanel>())
                open.emplace_back(name, panel);
        if (open.empty()) return;
        for (const auto& [name, panel] : open) {
            bool hasClose = false, closed = false;
            for (const char* n :
                 {"CloseBtn_Btn", "Close_Btn", "CloseBtn", "BgCloseBtn", "TaskClose_Btn", "Continue_btn"})
                if (engine::Button* close = ShownButton(panel->transform(), n)) {
                    hasClose = true;
                    if ((closed = game_->Tap(close))) break;
                }
            if (closed) continue;
            // A panel with no close button (an animation, a toast) goes by itself; one whose close button
            // no finger reaches holds the player: a fault of the game, noted. Either is put away after a
            // while so that the rest of the play still measures something.
            if (hasClose) unreachable(fmt::format("the close button of {}", name), game_->miss());
            if (round == 3) manager->HideUI(name, nullptr);
        }
        game_->Frame();
        game_->Frame();
    }
}

void TestPlayer::collectBubbles() {
    for (engine::BoxCollider* c : engine::FindObjectsOfType<engine::BoxCollider>()) {
        engine::GameObject& o = c->gameObject();
        if (!o.activeInHierarchy()) continue;
        // Only the bubbles a player sees are tapped: nobody pans the campus for a coin.
        for (std::string_view tag : kBubbleTags)
            if (o.CompareTag(tag) && game_->OpenCampusAt(game_->ScreenPointOf(o))) game_->TapCampus(o);
    }
}

void TestPlayer::claimTask() {
    auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
    if (!home || !home->TaskComplete_Img || !home->TaskComplete_Img->gameObject().activeInHierarchy()) return;
    if (!tap(home->Task_btn)) return;
    game_->Frame();
    game_->Frame();
    auto* tasks = ui::UIMgr::GetUI<guidance::TaskSystemPanel>();
    const double before = goldNow();
    if (tasks && tap(tasks->TaskGet_Btn)) {
        ++tasksDone_;
        step(1.5);
        recorder_.Event({played() / 60, chapter_, "task", fmt::format("task claimed"), goldNow() - before});
    }
    closePanels();
}

core::BigInteger TestPlayer::readPrice(engine::Button* button, const std::string& name,
                                       const core::BigInteger& state) {
    core::BigInteger shown;
    if (!button || !badgePrice(*button, shown)) {
        std::string texts;
        if (button)
            for (engine::Text* text : button->gameObject().GetComponentsInChildren<engine::Text>(true))
                texts +=
                    fmt::format(" {}{}=\"{}\"", text->gameObject().activeInHierarchy() ? "" : "(hidden) ",
                                text->gameObject().name(), text->text());
        // A badge that writes a free purchase in words holds no amount; a button put away while its price is
        // out of reach shows the price on its grey twin.
        if (state != 0 && button && button->gameObject().activeInHierarchy())
            notePrice(name,
                      fmt::format("{} shows no price ({}); it costs {}", name,
                                  texts.empty() ? std::string("no label") : texts.substr(1), state.str()));
        return state;
    }
    // A badge keeps three digits: it may read up to a hundredth below the price.
    if (shown > state || shown * 100 < state * 99)
        notePrice(name, fmt::format("{} shows {}, the game asks {}", name, shown.str(), state.str()));
    return shown;
}

void TestPlayer::notePrice(const std::string& name, const std::string& text) {
    if (priceNotes_.insert(name).second) recorder_.Event({played() / 60, chapter_, "price", text, 0});
}

std::vector<TestPlayer::ShownUpgrade> TestPlayer::openPanel(engine::GameObject& hit, const std::string& tag) {
    std::vector<ShownUpgrade> shown;
    progression::MakeFullBtn::upgradeShown = [&shown](engine::Button* b, const core::BigInteger& price,
                                                      bool possible) {
        if (!b || !possible || !onShowingPanel(*b)) return;
        // Later refreshes repeat a button: its last price holds.
        for (ShownUpgrade& s : shown)
            if (s.button == b) {
                s.price = price;
                return;
            }
        shown.push_back({b, b->gameObject().name(), price});
    };
    tapCampus(hit);
    game_->Frame();
    game_->Frame();
    progression::MakeFullBtn::upgradeShown = nullptr;
    // The classroom's three tracks show their prices on labels beside their buttons: those are what a
    // player reads, over whatever a top-up offer said.
    if (tag == "ClassRoom")
        if (auto* room = ui::UIMgr::GetUI<classrooms::ClassRoomUpgradePanel>();
            room && ui::UIMgr::IsShowing<classrooms::ClassRoomUpgradePanel>()) {
            auto add = [&](const char* name, const char* label) {
                engine::Button* b = ShownButton(room->transform(), name);
                core::BigInteger price;
                if (!b || !ShownAmount(room->transform(), label, price)) return;
                std::erase_if(shown, [&](const ShownUpgrade& s) { return s.button == b; });
                shown.push_back({b, name, price});
            };
            add("ClassUpGrade_Btn", "ClassUpgradeCost_Text");
            add("SitUpGrade_Btn", "SitUpgradeCost_Text");
            add("StudyTimeUpGrade_Btn", "StudyTimeUpgradeCost_Text");
            // The relic's frame lights its unlock sign while the jewels reach its price.
            engine::Button* sign = ShownButton(room->transform(), "MagicCanUnlock_btn");
            engine::Button* relic = ShownButton(room->transform(), "MagicRelic_Btn");
            if (sign && sign->IsInteractable() && relic) shown.push_back({relic, "MagicRelic_Btn", 0});
        }
    // The office's cards: a green button hires for gold or raises a level for jewels.
    if (tag == "OfficeRoom")
        if (auto* office = ui::UIMgr::GetUI<classrooms::OfficePanel>();
            office && ui::UIMgr::IsShowing<classrooms::OfficePanel>())
            for (classrooms::OfficeTeacherItem* card : office->teacherList) {
                engine::Button* green = card->gameObject().activeInHierarchy()
                                            ? ShownButton(card->transform(), "greenBtn_btn")
                                            : nullptr;
                if (!green || !card->teacher_property) continue;
                if (card->teacherUIState == classrooms::TeacherUIState::TS_WaitUnlock)
                    shown.push_back({green, fmt::format("hire:{}", card->teacherID),
                                     readPrice(green, "office hire", card->teacher_property->RecruitGold)});
                else if (card->teacherUIState == classrooms::TeacherUIState::TS_CanUp &&
                         card->TeacherLevel_prop)
                    shown.push_back(
                        {green, fmt::format("teacher:{}", card->teacherID),
                         readPrice(green, "office teacher level", card->TeacherLevel_prop->UpStarJewel)});
            }
    // The dormitory describes one dress item at a time under its grid, and its one buy button buys that
    // item: every entry is tapped to read its offer. The sleep time has its own button and price.
    if (tag == "LiveRoom")
        if (auto* dorm = ui::UIMgr::GetUI<living::Dormitory>();
            dorm && ui::UIMgr::IsShowing<living::Dormitory>()) {
            std::erase_if(shown, [](const ShownUpgrade& s) { return s.name == "UnLockBtn_Btn"; });
            const int stars = PlayerDataMgr::GetSchoolStar(-1);
            for (std::size_t i = 0; i < dorm->PropItemList.size(); ++i) {
                auto* entry = dorm->PropItemList[i]->GetComponent<engine::Button>();
                if (!tap(entry)) continue;
                const living::Dormitory::DressEntry* e = dorm->Chosen();
                engine::Button* buy = ShownButton(dorm->transform(), "UnLockBtn_Btn");
                if (!e || !buy || e->info.maxed || e->info.starNeed > stars) continue;
                shown.push_back({buy, fmt::format("dorm:item{}", i + 1),
                                 readPrice(buy, "dormitory item", e->info.cost), entry});
            }
            const save::LiveRoomSave* room = PlayerDataMgr::GetLiveRoomData(dorm->LiveRoomID, -1, 0);
            if (engine::Button* time = ShownButton(dorm->transform(), "TimeUpgradeBtn_Btn"); time && room)
                shown.push_back(
                    {time, "dorm:time",
                     readPrice(time, "dormitory sleep time",
                               living::Dormitory::TimeUpgradeCost(dorm->LiveRoomID, room->liveTimeLevel))});
        }
    // The vending machine likewise: a tab per product, the detail's button unlocks or raises the chosen
    // one while its gold and stars are there; the expansion past the fifth product is paid in jewels.
    if (tag == "AutoSell")
        if (auto* vending = ui::UIMgr::GetUI<services::VendingMachinePanel>();
            vending && ui::UIMgr::IsShowing<services::VendingMachinePanel>() && vending->vendingPropMsg) {
            services::VendingPropMsg& detail = *vending->vendingPropMsg;
            for (services::VendingItem* item : vending->itemList) {
                engine::Button* tab = item->choosable ? item->button("ChoseBtn") : nullptr;
                if (!tap(tab)) continue;
                if (engine::Button* unlock = ShownButton(detail.transform(), "UnlockBtn");
                    unlock && detail.propdUnlockData)
                    shown.push_back({unlock, fmt::format("vending:{}", detail.id),
                                     readPrice(unlock, "vending unlock", detail.propdUnlockData->UnlockGold),
                                     tab});
                else if (engine::Button* up = ShownButton(detail.transform(), "GreenBtn");
                         up && detail.propdata)
                    shown.push_back({up, fmt::format("vending:{}", detail.id),
                                     readPrice(up, "vending level", detail.propdata->UpGold), tab});
            }
            const auto* machine =
                VendingMachine_DataBase::GetPropertyByIndex(0, PlayerDataMgr::GetGameChaperId());
            if (engine::Button* expand = ShownButton(vending->transform(), "CanUnlock_Btn");
                expand && machine)
                shown.push_back({expand, "expand:vending",
                                 readPrice(expand, "vending expansion", machine->UpgradeNeedJewel)});
        }
    // The library tops up only its stage promotions, so its other rows are read from the panel: each row's
    // button with the row's price.
    if (tag == "LibrayRoom")
        if (auto* library = ui::UIMgr::GetUI<living::LibraryRoomPanel>();
            library && ui::UIMgr::IsShowing<living::LibraryRoomPanel>())
            for (std::size_t i = 0; i < library->rows.size(); ++i) {
                const services::ServicePanel::RowInfo* info = library->RowAt(int(i));
                engine::Button* b =
                    info ? ShownButton(library->rows[i]->transform(), "Upgrade_Btn") : nullptr;
                if (!b || !b->IsInteractable() ||
                    std::any_of(shown.begin(), shown.end(),
                                [&](const ShownUpgrade& s) { return s.button == b; }))
                    continue;
                shown.push_back(
                    {b, fmt::format("study:row{}", i + 1), readPrice(b, "library row", info->cost)});
            }
    // The shops likewise: a tab per goods, whose detail's green button unlocks or raises it, and the
    // service and clerk rows with their own buttons.
    if (tag == "ShopRoom")
        if (auto* shop = ui::UIMgr::GetUI<services::ShopUpgradePanel>();
            shop && ui::UIMgr::IsShowing<services::ShopUpgradePanel>() && shop->shopRoomSave)
            readShop(*shop, *shop->shopRoomSave, shown);
    if (tag == "SpecShopRoom")
        if (auto* spec = ui::UIMgr::GetUI<services::SpecShopUpgradePanel>();
            spec && ui::UIMgr::IsShowing<services::SpecShopUpgradePanel>() && services::SpecShopMgr::Record())
            readShop(*spec, *services::SpecShopMgr::Record(), shown);
    // The prices as the badges on the buttons show them (a tab's shared button was read when it was chosen;
    // the relic's frame shows its unlock sign, not its price).
    for (ShownUpgrade& s : shown)
        if (!s.choose && s.name != "MagicRelic_Btn")
            s.price = readPrice(s.button, tag + " " + s.name, s.price);
    return shown;
}

template <class Panel, class Record>
void TestPlayer::readShop(Panel& panel, Record& record, std::vector<ShownUpgrade>& shown) {
    std::erase_if(shown, [](const ShownUpgrade& s) { return s.name == "GreenBtn"; });
    const std::vector items = panel.propItemsList;  // a tap may refill the list
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* item = items[i];
        if (item->propState != services::PropState::PS_Unlock &&
            item->propState != services::PropState::PS_WaitUnLock)
            continue;
        engine::Button* tab = item->button("Msg_Btn");
        if (!tap(tab) || !panel.propDataPanel) continue;
        auto& detail = *panel.propDataPanel;
        engine::Button* green = ShownButton(detail.transform(), "GreenBtn");
        if (!green || !green->IsInteractable() || !detail.propData || !detail.ShopProps) continue;
        const bool unlock = detail.propState == services::PropState::PS_WaitUnLock;
        shown.push_back({green, fmt::format("goods:{}", i + 1),
                         readPrice(green, "shop goods",
                                   unlock ? core::BigInteger(detail.ShopProps->UnlockGold)
                                          : core::BigInteger(detail.propData->UpGold)),
                         tab});
    }
    if (engine::Button* up =
            panel._ServiceItem ? ShownButton(panel._ServiceItem->transform(), "Upgrade_Btn") : nullptr)
        shown.push_back({up, "service:time", readPrice(up, "shop service", record.serviceUpGold_new)});
    if (engine::Button* up =
            panel._ClerkItem ? ShownButton(panel._ClerkItem->transform(), "Upgrade_Btn") : nullptr)
        shown.push_back({up, "clerk:time", readPrice(up, "shop clerk", record.ClerkUpGold_new)});
}

void TestPlayer::addPanelOffers(engine::GameObject& hit, const std::string& tag, std::vector<Offer>& out,
                                std::set<std::string>& seen) {
    const std::vector<ShownUpgrade> shown = openPanel(hit, tag);
    closePanels();  // the rows' buttons go with the panel: only their names and prices are kept
    std::string key = tag;
    for (const ShownUpgrade& s : shown) key += fmt::format("|{}:{}", s.name, s.price.str());
    if (shown.empty() || !seen.insert(key).second) return;
    const std::string panelKind = panelTags().at(tag);
    for (size_t i = 0; i < shown.size(); ++i) {
        Offer o;
        o.kind = kindOf(shown[i].name, panelKind);
        o.where = fmt::format("{} {} {}#{}", tag, hit.name(), shown[i].name, i);
        o.cost = shown[i].price;
        o.gain = GainOf(o.kind);
        o.jewels = inJewels(o.kind);
        engine::GameObject* object = &hit;
        o.panel = fmt::format("{} {}", tag, hit.name());
        o.reread = [this, object, tag] {
            std::vector<Offer> again;
            std::set<std::string> none;
            addPanelOffers(*object, tag, again, none);
            return again;
        };
        o.take = [this, object, tag, i, name = shown[i].name, price = shown[i].price] {
            // The same panel again, and the same row if it still shows the same upgrade at the same price;
            // a card named by its teacher is found wherever the office sorted it.
            const std::vector<ShownUpgrade> again = openPanel(*object, tag);
            std::size_t at = i;
            if (name.find(':') != std::string::npos)
                at = std::size_t(std::find_if(again.begin(), again.end(),
                                              [&](const ShownUpgrade& s) { return s.name == name; }) -
                                 again.begin());
            const bool same = at < again.size() && again[at].name == name && again[at].price <= price;
            bool paid = same && (!again[at].choose || tap(again[at].choose)) && tap(again[at].button);
            game_->Frame();
            if (paid && name == "MagicRelic_Btn") {
                // The frame opens the relic's own panel, whose button pays.
                game_->Frame();
                auto* relic = ui::UIMgr::GetUI<classrooms::MagicRelicPanel>();
                engine::Button* unlock = relic && ui::UIMgr::IsShowing<classrooms::MagicRelicPanel>()
                                             ? ShownButton(relic->transform(), "MagicRelic_Btn")
                                             : nullptr;
                paid = unlock && tap(unlock);
                game_->Frame();
            }
            closePanels();
            return paid;
        };
        out.push_back(std::move(o));
    }
}

std::vector<Offer> TestPlayer::scan() {
    std::vector<Offer> offers;
    closePanels();
    addCampusOffers(offers, true);
    std::set<std::string> seen;
    for (engine::BoxCollider* c : engine::FindObjectsOfType<engine::BoxCollider>()) {
        engine::GameObject& o = c->gameObject();
        if (!o.activeInHierarchy()) continue;
        if (guideShowing()) break;  // a guide started meanwhile: it goes first
        const std::string tag = tagOf(o);
        if (panelTags().contains(tag)) addPanelOffers(o, tag, offers, seen);
    }
    return offers;
}

// What the campus shows outside the facilities' panels: the build markers, the last plot and admissions.
// The markers the last whole look found that show one of `signs` now, each with the collider a tap on it
// hits.
std::vector<std::pair<world::WaitOpen*, engine::GameObject*>> TestPlayer::markersShowing(
    std::initializer_list<world::WaitOpen::Sign> signs) const {
    std::vector<std::pair<world::WaitOpen*, engine::GameObject*>> out;
    for (const engine::Ref<engine::GameObject>& object : markers_) {
        world::WaitOpen* marker = object ? object->GetComponent<world::WaitOpen>() : nullptr;
        if (!marker || !marker->gameObject().activeInHierarchy() ||
            std::find(signs.begin(), signs.end(), marker->shownSign()) == signs.end())
            continue;
        engine::GameObject* hit = nullptr;
        for (engine::BoxCollider* c : marker->gameObject().GetComponentsInChildren<engine::BoxCollider>())
            if (c->gameObject().CompareTag("WaitOpen")) hit = &c->gameObject();
        if (hit) out.emplace_back(marker, hit);
    }
    return out;
}

void TestPlayer::addCampusOffers(std::vector<Offer>& offers, bool everything) {
    // The build markers: a plot's marker shows its price while its stars are met. A whole look finds them
    // in the scene again; a look after a purchase goes through the ones found then.
    if (everything) {
        markers_.clear();
        for (world::WaitOpen* marker : engine::FindObjectsOfType<world::WaitOpen>())
            markers_.emplace_back(&marker->gameObject());
    }
    for (const auto& [marker, hit] :
         markersShowing({world::WaitOpen::Sign::MeetTheCondition, world::WaitOpen::Sign::ShortOfGold})) {
        Offer o;
        o.kind = "build";
        o.where =
            fmt::format("{} {} {}", world::TagName(marker->m_tagType), marker->m_buildIndex, marker->m_id);
        // The price on the marker's label over the plot.
        if (!markerPrice(*marker, o.cost)) {
            notePrice("build marker", fmt::format("a build marker ({}) shows no price", o.where));
            o.cost = marker->shownGold;
        }
        o.gain = GainOf(o.kind);
        o.take = [this, hit] {
            const GoldMark before = markGold();
            const save::Chapter* c = PlayerDataMgr::GetChapter(-1);
            const int rooms = c ? openRooms(*c) : 0;
            tapCampus(*hit);
            game_->Frame();
            // A free build (chapter 3's first classroom) pays nothing but opens its room.
            c = PlayerDataMgr::GetChapter(-1);
            return spentSince(before) > 0.5 || (c && openRooms(*c) > rooms);
        };
        offers.push_back(std::move(o));
    }
    if (!everything) return;
    addLastPlotOffer(offers);
    addShopSlotOffers(offers);
    addAdmissionOffer(offers);
}

// After a purchase in a panel only that panel's offers change, and what the campus shows: the other
// panels' offers stand, and one that went stale meanwhile is refused at its tap. Anything else bought
// (a build, an admission grade) can change every panel, so everything is looked at again.
void TestPlayer::lookAgainAfter(const Offer& bought, std::vector<Offer>& offers) {
    if (!bought.reread) {
        offers = scan();
        return;
    }
    std::erase_if(offers, [&](const Offer& o) { return !o.reread || o.panel == bought.panel; });
    for (Offer& o : bought.reread()) offers.push_back(std::move(o));
    std::vector<Offer> markers;
    addCampusOffers(markers, false);  // the stars it paid can bring a marker on
    for (Offer& m : markers)
        if (std::none_of(offers.begin(), offers.end(), [&](const Offer& o) { return o.where == m.where; }))
            offers.push_back(std::move(m));
}

// The tap that buys an offer, between two moments of play; what it sets going plays on afterwards.
bool TestPlayer::takeNow(const Offer& offer) {
    return offer.take();
}

// Jewels buy what only jewels buy (relics, teacher levels): whatever the panels show as affordable, the
// cheapest first.
bool TestPlayer::spendJewels(std::vector<Offer> offers) {
    std::set<std::string> refused;
    bool bought = false;
    for (int purchase = 0; purchase < 10; ++purchase) {
        if (busy()) return bought;
        if (bought) offers = scan();
        const double jewels = jewelsNow();
        std::erase_if(offers, [&](const Offer& o) {
            return !o.jewels || refused.contains(o.where) || o.cost > core::BigInteger(std::int64_t(jewels));
        });
        if (offers.empty()) return bought;
        const Offer chosen = *std::min_element(
            offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.cost < b.cost; });
        const double before = jewelsNow();
        const int goods = jewelGoods();
        if (!takeNow(chosen) || (jewelsNow() >= before && jewelGoods() <= goods)) {
            refused.insert(chosen.where);
            continue;
        }
        bought = true;
        lastIncomeOrPurchase_ = lastPurchase_ = played();
        waitForSequences();
        recorder_.Event(
            {played() / 60, chapter_, "upgrade",
             fmt::format("{} {} for {:.0f} jewels", chosen.kind, chosen.where, before - jewelsNow()), 0});
    }
    return bought;
}

// The choice a player makes on the last plot's panel: the classroom it offers as a real choice (with its
// star line, not the note), else any it can build; null when none is shown.
BuildItemChoice TestPlayer::lastPlotChoice() {
    auto* panel = ui::UIMgr::GetUI<classrooms::ClassRoomBuildInPanel>();
    if (!panel || !ui::UIMgr::IsShowing<classrooms::ClassRoomBuildInPanel>()) return {};
    BuildItemChoice best;
    for (classrooms::BuildItem* item : panel->BuildItemList) {
        if (!item->itemInfo || !item->gameObject().activeInHierarchy()) continue;
        if (item->state != classrooms::E_BuildItenBtnState::E_Unlock &&
            item->state != classrooms::E_BuildItenBtnState::E_CoinShort)
            continue;
        engine::GameObject* note = item->obj("Tips_text");
        const bool real = !note || !note->activeInHierarchy();
        if (!best.item || (real && !best.real))
            best = {item, real,
                    readPrice(ShownButton(item->transform(), "BuildItem_Btn"), "last plot classroom",
                              core::BigInteger(item->itemInfo->CostGold))};
    }
    return best;
}

// The reception panel, opened from the home page's button, on its admission tab: its upgrade button raises
// the school's grade (more students a minute); null when it does not show.
engine::Button* TestPlayer::openAdmission(core::BigInteger& price) {
    auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
    closePanels();  // a tap on the campus before may have opened a panel over the home page's buttons
    if (!home || !tap(home->forms_btn)) return nullptr;
    game_->Frame();
    auto* reception = ui::UIMgr::GetUI<classrooms::ReceptionPanel>();
    if (!reception || !ui::UIMgr::IsShowing<classrooms::ReceptionPanel>()) return nullptr;
    if (engine::Button* tab = ShownButton(reception->transform(), "Recruit_Btn")) tap(tab);
    game_->Frame();
    engine::Button* up = ShownButton(reception->transform(), "AdMissionUpgrade_Btn");
    const auto* grade =
        InstituteOfPhilosophy_DataBase::GetPropertyByID(PlayerDataMgr::GetSchoolConceptGrade(-1), -1);
    if (!up || !grade) return nullptr;
    price = readPrice(up, "reception admission", grade->NeedGold);
    return up;
}

void TestPlayer::addAdmissionOffer(std::vector<Offer>& out) {
    core::BigInteger price = 0;
    const bool shown = openAdmission(price) != nullptr;
    closePanels();
    if (!shown) return;
    Offer o;
    o.kind = "grade";
    o.where = "reception admission";
    o.cost = price;
    o.gain = GainOf(o.kind);
    o.take = [this, price] {
        const GoldMark before = markGold();
        core::BigInteger now = 0;
        engine::Button* up = openAdmission(now);
        if (up && now <= price) tap(up);
        game_->Frame();
        closePanels();
        return spentSince(before) > 0.5;
    };
    out.push_back(std::move(o));
}

void TestPlayer::addLastPlotOffer(std::vector<Offer>& out) {
    for (const auto& [marker, hit] : markersShowing({world::WaitOpen::Sign::UnLockLastRoom})) {
        tapCampus(*hit);
        game_->Frame();
        const BuildItemChoice choice = lastPlotChoice();
        closePanels();
        if (!choice.item) continue;
        Offer o;
        o.kind = "build";
        o.where = fmt::format("last plot {}", choice.item->ClassRoomID);
        o.cost = choice.cost;
        o.gain = GainOf(o.kind);
        o.take = [this, hit] {
            const GoldMark before = markGold();
            tapCampus(*hit);
            game_->Frame();
            const BuildItemChoice now = lastPlotChoice();
            engine::Button* build = now.item ? ShownButton(now.item->transform(), "BuildItem_Btn") : nullptr;
            if (build) tap(build);
            game_->Frame();
            closePanels();
            return spentSince(before) > 0.5;
        };
        out.push_back(std::move(o));
    }
}

// An empty shop slot's marker opens the build panel, a card per shop kind: a card whose condition is met
// and whose green button shows offers its kind's build on the slot.
void TestPlayer::addShopSlotOffers(std::vector<Offer>& out) {
    auto cards = [this](engine::GameObject& hit) {
        std::vector<services::ShopItem*> shown;
        tapCampus(hit);
        game_->Frame();
        auto* panel = ui::UIMgr::GetUI<services::ShopBuildPanel>();
        if (!panel || !ui::UIMgr::IsShowing<services::ShopBuildPanel>()) return shown;
        for (services::ShopItem* card : panel->itemList)
            if (card->shopSave && !card->built && card->conditionMet &&
                ShownButton(card->transform(), "Green_Btn"))
                shown.push_back(card);
        return shown;
    };
    for (const auto& [marker, hit] : markersShowing({world::WaitOpen::Sign::EmptyShopSlot})) {
        const int slot = marker->m_buildIndex;
        for (services::ShopItem* card : cards(*hit)) {
            Offer o;
            o.kind = "build";
            o.where = fmt::format("shop slot {} kind {}", slot, card->ShopId);
            o.cost = readPrice(ShownButton(card->transform(), "Green_Btn"), "shop build",
                               core::BigInteger(card->shopSave->BuildGold));
            o.gain = GainOf(o.kind);
            o.take = [this, cards, hit, slot, kind = card->ShopId] {
                for (services::ShopItem* now : cards(*hit))
                    if (now->ShopId == kind) tap(ShownButton(now->transform(), "Green_Btn"));
                game_->Frame();
                closePanels();
                return PlayerDataMgr::IsShopRoomOpen(slot);
            };
            out.push_back(std::move(o));
        }
        closePanels();
    }
}

void TestPlayer::spend() {
    std::vector<Offer> offers = scan();
    if (spendJewels(offers)) offers = scan();
    std::set<std::string> refused;
    // A minute the guide leads is played, not waited: the player does what the guide asks.
    affordable_ = guideShowing();
    bool whole = true;  // the offers come from a look at everything
    // At most a tap a second, as the balance model plays.
    for (int purchase = 0; purchase < 60; ++purchase) {
        if (busy()) return;
        const core::BigInteger gold = PlayerDataMgr::GetGold(-1);
        std::erase_if(offers, [&](const Offer& o) { return o.jewels || refused.contains(o.where); });
        // Whether anything could be paid for is judged before this minute's spending.
        if (purchase == 0)
            for (const Offer& o : offers) affordable_ = affordable_ || o.cost <= gold;
        const Offer* choice = strategy_->Choose(offers, gold, income_);
        if (!choice && whole) return;
        if (!choice) {  // the minute ends only on a look at everything
            offers = scan();
            whole = true;
            continue;
        }
        const GoldMark mark = markGold();
        const Offer chosen = *choice;
        const bool paid = takeNow(chosen);
        const double spent = spentSince(mark);
        // A free build counts once its room stands (its take says so); anything else must have cost gold.
        if (!paid || (spent <= 0.5 && !(chosen.kind == "build" && chosen.cost == 0))) {
            refused.insert(chosen.where);
            continue;
        }
        spentThisMinute_ += spent;
        lastIncomeOrPurchase_ = lastPurchase_ = played();
        waitForSequences();
        const std::size_t events = recorder_.events().size();
        if (chosen.kind == "build") noteRooms(chosen.where, spent);
        noteSecondClassroom();
        if (chosen.kind == "build" && recorder_.events().size() == events)
            recorder_.Event({played() / 60, chapter_, "build", chosen.where, spent});
        else if (chosen.kind != "build")
            recorder_.Event({played() / 60, chapter_, "upgrade", chosen.kind + " " + chosen.where, spent});
        if (busy()) return;
        lookAgainAfter(chosen, offers);
        whole = !chosen.reread;
    }
}

// A room opened since the last look is a build, whichever tap paid for it.
void TestPlayer::noteRooms(const std::string& how, double paid) {
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    const int rooms = c ? openRooms(*c) : 0;
    if (rooms > rooms_ && rooms_ >= 0)
        recorder_.Event(
            {played() / 60, chapter_, "build", fmt::format("{} rooms open, {}", rooms, how), paid});
    rooms_ = rooms;
}

// The chapter's second classroom, the first build a new chapter asks for, once.
void TestPlayer::noteSecondClassroom() {
    const save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c || recorder_.FirstEvent("classroom2", chapter_) >= 0) return;
    int open = 0;
    for (const auto& [slot, room] : c->classRoomSaveDic) open += room.roomState == save::RoomState::Open;
    if (open >= 2)
        recorder_.Event({played() / 60, chapter_, "classroom2",
                         fmt::format("second classroom of chapter {} at minute {:.1f} of the chapter",
                                     chapter_, played() / 60 - chapterEntry_),
                         0, played() / 60 - chapterEntry_});
}

void TestPlayer::minute() {
    noteRooms("opened on its own", 0);
    noteSecondClassroom();
    {
        // A player looks and taps at the device's speed, whatever the time scale the rest of the play runs
        // at: the taps cost the game-seconds a hand takes, and what they set going (a build's glide) its own.
        closePanels();
        claimTask();
        PlayGame::RealTime hand(*game_);
        spend();
    }
    const double gold = goldNow();
    // A long round of purchases (time runs while the player looks) spans several minutes: the gold they
    // earned is shared out over them.
    const double minutes = std::max(1.0, (played() - minuteAt_) / 60);
    minuteAt_ = played();
    const double earned = (gold - goldAtMinute_ + spentThisMinute_) / minutes;
    income_ = income_ == 0 ? earned : 0.7 * income_ + 0.3 * earned;
    if (earned > 0 || affordable_) lastIncomeOrPurchase_ = played();
    spentThisMinute_ = 0;
    goldAtMinute_ = gold;

    MinuteRow row;
    row.minute = int(played() / 60 + 0.5);
    row.chapter = chapter_;
    row.gold = gold;
    row.jewels = PlayerDataMgr::GetMagicStone();
    row.stars = PlayerDataMgr::GetSchoolStar(-1);
    row.incomePerMinute = earned;
    row.theoreticalPerMinute = PlayerDataMgr::CalculatingTuitionBenefits().convert_to<double>();
    for (world::AILogic* ai : engine::FindObjectsOfType<world::AILogic>())
        row.students += ai->gameObject().activeInHierarchy();
    if (save::Chapter* c = PlayerDataMgr::GetChapter(-1)) {
        row.rooms = openRooms(*c);
        for (const auto& [slot, room] : c->classRoomSaveDic)
            if (room.roomState == save::RoomState::Open) row.levels += room.classRoomLev;
    }
    row.tutorialStep = int(PlayerDataMgr::GetNowGuidePro());
    row.tasksDone = tasksDone_;
    row.affordable = affordable_;
    recorder_.Row(row);

    // A wait with nothing affordable is an event once it passes three minutes.
    const auto& rows = recorder_.rows();
    int waited = 0;
    for (auto it = rows.rbegin(); it != rows.rend() && !it->affordable && it->chapter == chapter_; ++it)
        ++waited;
    if (waited == 4)
        recorder_.Event({played() / 60 - 4, chapter_, "wait", "nothing affordable for over 3 min", 0});

    if (!completed_.contains(chapter_) && PlayerDataMgr::GetBuildComplete(-1)) {
        completed_.insert(chapter_);
        recorder_.Event(
            {played() / 60, chapter_, "complete", fmt::format("chapter {} complete", chapter_), 0});
    }
    if (tutorialOver_ && played() - lastIncomeOrPurchase_ > options_.softLockMinutes * 60)
        failures_.push_back(
            {"softlock", fmt::format("no purchase and no income for {} game-minutes at {:.0f} min",
                                     options_.softLockMinutes, played() / 60)});
}

void TestPlayer::comeBack(const Absence& away) {
    const double before = goldNow();
    // What the same time of play earns: the income of the last ten minutes played in this chapter (a row
    // stands for the minutes since the row before it).
    double earned = 0, minutes = 0;
    const auto& rows = recorder_.rows();
    for (std::size_t i = rows.size(); i-- > 0 && minutes < 10;) {
        if (rows[i].chapter != chapter_) break;
        const double span =
            i > 0 && rows[i - 1].chapter == chapter_ ? std::max(1, rows[i].minute - rows[i - 1].minute) : 1;
        earned += rows[i].incomePerMinute * span;
        minutes += span;
    }
    const double playRate = minutes > 0 ? earned / minutes : income_;
    const double leftAt = played() / 60 - chapterEntry_;
    const save::Chapter* left = PlayerDataMgr::GetChapter(-1);
    const int roomsLeft = left ? openRooms(*left) : 0;
    game_->Return(away.hours * 3600);
    if (!waitForChapterScene(120)) {
        failures_.push_back({"boot", "the game did not come back to a chapter scene"});
        return;
    }
    // What was bought before the quit is still there.
    const save::Chapter* back = PlayerDataMgr::GetChapter(-1);
    if (const int rooms = back ? openRooms(*back) : 0; rooms < roomsLeft)
        failures_.push_back(
            {"save", fmt::format("{} rooms open at the quit, {} after the return", roomsLeft, rooms)});
    double reward = 0;
    for (double t = 0; t < 10; t += 0.25) {
        auto* panel = ui::UIMgr::GetUI<progression::OfflineRevenuePanel>();
        if (panel && ui::UIMgr::IsShowing<progression::OfflineRevenuePanel>()) {
            const double shown = goldNow();
            // The panel slides in: its buttons take taps once they are on the screen.
            if (game_->Tap(panel->Continue_btn) || game_->Tap(panel->CloseBtn_Btn)) {
                step(3);
                reward = goldNow() - shown;
                break;
            }
        }
        step(0.25);
    }
    if (reward <= 0) {
        if (ui::UIMgr::IsShowing<progression::OfflineRevenuePanel>())
            unreachable("the offline reward panel's buttons", game_->miss());
        reward = goldNow() - before;
    }
    offlineReward_ = reward;
    goldAtMinute_ = goldNow();
    minuteAt_ = played();
    const double play = playRate * away.hours * 60;
    recorder_.Event(
        {played() / 60, chapter_, "offline",
         fmt::format("offline {:.0f} % of play after {:g} h away at minute {:.0f} of chapter {} "
                     "({:.0f} gold; play {:.0f} a minute)",
                     play > 0 ? 100 * reward / play : 0.0, away.hours, leftAt, chapter_, reward, playRate),
         reward, play > 0 ? reward / play : 0.0});
}

// Through the chapter map, as a player moves on: the next chapter's card opens it or enters it.
bool TestPlayer::nextChapter() {
    const int next = chapter_ + 1;
    noteUnfinished();
    auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
    if (!home || !tap(home->Map_btn)) return false;
    step(1);
    bool tapped = false;
    for (progression::MapUIPanelItem* card : engine::FindObjectsOfType<progression::MapUIPanelItem>())
        if (card->curChapter == next) tapped = tap(card->orange_Btn) || tap(card->green_Btn);
    if (!tapped) {
        closePanels();
        return false;
    }
    for (double t = 0; t < 120 && game_->scene() != sceneOf(next); t += 0.5) step(0.5);
    if (game_->scene() != sceneOf(next)) return false;
    step(1);
    chapter_ = next;
    lastPurchase_ = played();
    rooms_ = -1;
    noteRooms("", 0);
    goldAtMinute_ = goldNow();
    minuteAt_ = played();
    income_ = 0;
    lastIncomeOrPurchase_ = played();
    chapterEntry_ = played() / 60;
    recorder_.Event({played() / 60, chapter_, "chapter", fmt::format("entered chapter {}", next), 0});
    return true;
}

bool TestPlayer::Play() {
    if (!game_->booted() || !waitForChapterScene(120)) {
        failures_.push_back({"boot", "no chapter scene after the start-up"});
        return false;
    }
    goldAtMinute_ = goldNow();
    minuteAt_ = played();
    noteRooms("", 0);
    double nextMinute = played() + 60, nextBubbles = played() + 10, nextRecords = played() + 30 * 60;
    while (played() < options_.minutes * 60 && failures_.empty()) {
        step(0.5);
        if (guideShowing()) {
            if (guideSince_ < 0) guideSince_ = played();
            if (played() - guideSince_ > kGuideStuckMinutes * 60) {
                auto* panel = ui::UIMgr::GetUI<guidance::NoviceGuidePanel>();
                failures_.push_back(
                    {"stuck",
                     fmt::format(
                         "guide step {} still showing after {} game-minutes (counter {})",
                         int(PlayerDataMgr::GetNowGuidePro()), kGuideStuckMinutes,
                         panel && panel->Guide_GameBegin ? panel->Guide_GameBegin->GuideDescCount : -1)});
                if (panel && panel->Guide_GameBegin && panel->Guide_GameBegin->OnClickBtn) {
                    engine::Button* b = panel->Guide_GameBegin->OnClickBtn;
                    const glm::vec2 at = centreOf(b->transform());
                    engine::GameObject* top = engine::EventSystem::Get().RaycastAll(at);
                    std::string chain;
                    for (engine::Transform* t = top ? &top->transform() : nullptr; t; t = t->parent())
                        chain += t->gameObject().name() + "<";
                    failures_.back().text +=
                        fmt::format(" pointer at {:.0f},{:.0f} active {} interactable {} top {}", at.x, at.y,
                                    b->gameObject().activeInHierarchy(), b->IsInteractable(), chain);
                }
                break;
            }
            const double before = goldNow();
            const int levels = guidedLevels();
            tapGuide();
            step(0.1);
            if (goldNow() < before) spentThisMinute_ += before - goldNow();
            // The opening's upgrades are the player's first purchases, though the guide pays for them.
            if (guidedLevels() > levels)
                recorder_.Event({played() / 60, chapter_, "upgrade", "through the guide",
                                 std::max(0.0, before - goldNow())});
            noteRooms("through the guide", before - goldNow());
            continue;
        }
        guideSince_ = -1;
        if (!tutorialOver_ && PlayerDataMgr::GetNowGuidePro() >= save::GuideStep::Guide_ContinOver) {
            tutorialOver_ = true;
            lastIncomeOrPurchase_ = played();
            recorder_.Event({played() / 60, chapter_, "tutorial", "the opening handed back", 0});
        }
        if (played() >= nextBubbles) {
            collectBubbles();
            nextBubbles = played() + 10;
        }
        if (played() < nextMinute) continue;
        // A round that ran over several minutes makes one row for all of them: rows written to catch the
        // clock up would each count as a minute that earned nothing, and read play's income low.
        while (nextMinute <= played()) nextMinute += 60;
        minute();
        if (!options_.recordsDir.empty() && played() >= nextRecords) {
            recorder_.Write(options_.recordsDir, Lines(Verdict()));
            nextRecords = played() + 30 * 60;
        }
        while (nextAbsence_ < options_.absences.size()) {
            const Absence& away = options_.absences[nextAbsence_];
            if (away.chapter > chapter_ ||
                (away.chapter == chapter_ && played() / 60 - chapterEntry_ < away.minute) ||
                (away.chapter == 0 && played() / 60 < away.minute))
                break;
            ++nextAbsence_;
            // An absence planned in a chapter the play left already is dropped, not made elsewhere.
            if (away.chapter == 0 || away.chapter == chapter_) comeBack(away);
        }
        // A complete chapter, or one with nothing left to buy for half an hour, is left through the map
        // once the next chapter opens.
        const bool exhausted = played() - lastPurchase_ > kMoveOnMinutes * 60;
        if (completed_.contains(chapter_) && chapter_ >= options_.lastChapter) break;
        if ((completed_.contains(chapter_) || exhausted) && chapter_ < options_.lastChapter &&
            played() >= nextMapLook_) {
            nextMapLook_ = played() + 10 * 60;
            if (!nextChapter() && completed_.contains(chapter_) &&
                played() - recorder_.FirstEvent("complete", chapter_) * 60 > 30 * 60)
                failures_.push_back(
                    {"stuck", fmt::format("chapter {} complete but the map does not open chapter {}",
                                          chapter_, chapter_ + 1)});
        }
    }
    noteUnfinished();
    return failures_.empty();
}

std::vector<Target> TestPlayer::Verdict() const {
    return Judge(recorder_);
}

void TestPlayer::noteUnfinished() {
    if (completed_.contains(chapter_) || !PlayerDataMgr::g_playerData) return;
    recorder_.Event({played() / 60, chapter_, "unfinished", unfinishedKinds(), 0});
}

}  // namespace play
