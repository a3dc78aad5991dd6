// The test player: plays the real game from a new save as a patient player would, only through taps (the
// tutorial's pointer and dialogue, the campus tap picker, the panels' buttons), spends every game-minute
// on what its strategy picks among the offers the open panels show, and records the play.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "play/player/PlayGame.h"
#include "play/player/Recorder.h"
#include "play/player/Strategy.h"
#include "play/player/Verdict.h"
#include "world/WaitOpen.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace classrooms {
class BuildItem;
}  // namespace classrooms

namespace play {

// A classroom the last plot's panel offers, whether it is offered as a real choice, and its price.
struct BuildItemChoice {
    classrooms::BuildItem* item = nullptr;
    bool real = false;
    core::BigInteger cost = 0;
};

// A time away: the player quits at `minute` of `chapter` (game-minutes since it entered the chapter; chapter
// 0: since the new save) and comes back `hours` later.
struct Absence {
    int chapter = 0;
    double minute = 0;
    double hours = 8;
};

struct PlayOptions {
    double timeScale = 10;
    double minutes = 45;  // game-minutes of play at most, time away left out
    int lastChapter = 1;  // plays until this chapter is complete
    std::string strategy = "greedy";
    std::vector<Absence> absences;  // in the order they come
    double softLockMinutes = 10;
    bool log = false;  // the game's log on the console
    // Where the records are written every half hour of play, so that a long play can be followed and an
    // interrupted one still leaves its figures; empty: only at the end.
    std::filesystem::path recordsDir;
    // The game's one generator starts from this; the same seed plays the same game, so that a failed
    // target can be replayed. 0: QUILLMERE_TEST_SEED, else a fresh one.
    std::uint32_t seed = 0;
};

// Why a play-through stopped early, or nothing.
struct PlayFailure {
    std::string kind;  // boot, softlock, stuck, save
    std::string text;
};

class TestPlayer {
public:
    TestPlayer(std::filesystem::path dir, PlayOptions options);
    ~TestPlayer();

    // Plays until the last chapter's completion or the minutes run out; false when it failed.
    bool Play();

    const Recorder& recorder() const { return recorder_; }
    const std::vector<PlayFailure>& failures() const { return failures_; }
    // Error lines of the log that the game does not log there on purpose, with the minute.
    const std::vector<std::string>& errors() const { return errors_; }
    bool tutorialOver() const { return tutorialOver_; }
    double offlineReward() const { return offlineReward_; }
    // The play's targets with their figures, judged on what was recorded.
    std::vector<Target> Verdict() const;
    double minutesPlayed() const { return played() / 60; }
    PlayGame& game() { return *game_; }
    std::uint32_t seed() const { return options_.seed; }

    // True for an error line the game writes on purpose: a save's success, the interstitial advert's timer,
    // an advert's gold bonus, chapter 4's last classroom full on one side.
    static bool ByDesign(const std::string& line);

private:
    // Game seconds played, time away left out.
    double played() const { return game_ ? game_->played() : 0; }
    bool waitForChapterScene(double maxSeconds);
    void step(double seconds);
    // Taps through the screen; a target that shows but cannot be reached so is noted as unreachable.
    bool tap(engine::Button* button);
    bool tapCampus(engine::GameObject& hit);
    void unreachable(const std::string& target, const std::string& why);
    bool guideShowing() const;
    bool busy() const;
    void tapGuide();
    void waitForSequences();
    void closePanels();
    void collectBubbles();
    void claimTask();
    std::vector<Offer> scan();
    void addCampusOffers(std::vector<Offer>& out, bool everything);
    void lookAgainAfter(const Offer& bought, std::vector<Offer>& offers);
    // An upgrade the panel just opened shows: its button, the button's name and the price.
    struct ShownUpgrade {
        engine::Button* button;
        std::string name;
        core::BigInteger price;
        // The tab or grid entry tapped first when the panel's one buy button serves several purchases.
        engine::Button* choose = nullptr;
    };
    std::vector<ShownUpgrade> openPanel(engine::GameObject& hit, const std::string& tag);
    // The price a player reads on the button's badge; `state` (what the game will take) where the badge
    // shows none. A badge that shows none, or another amount, is noted once.
    core::BigInteger readPrice(engine::Button* button, const std::string& name,
                               const core::BigInteger& state);
    void notePrice(const std::string& name, const std::string& text);
    // A shop's goods, one tab at a time, and its service and clerk rows.
    template <class Panel, class Record>
    void readShop(Panel& panel, Record& record, std::vector<ShownUpgrade>& shown);
    void addPanelOffers(engine::GameObject& hit, const std::string& tag, std::vector<Offer>& out,
                        std::set<std::string>& seen);
    std::vector<std::pair<world::WaitOpen*, engine::GameObject*>> markersShowing(
        std::initializer_list<world::WaitOpen::Sign> signs) const;
    void addLastPlotOffer(std::vector<Offer>& out);
    void addShopSlotOffers(std::vector<Offer>& out);
    engine::Button* openAdmission(core::BigInteger& price);
    void addAdmissionOffer(std::vector<Offer>& out);
    BuildItemChoice lastPlotChoice();
    bool takeNow(const Offer& offer);
    void spend();
    bool spendJewels(std::vector<Offer> offers);
    void minute();
    void noteRooms(const std::string& how, double paid);
    void comeBack(const Absence& away);
    void noteSecondClassroom();
    bool nextChapter();
    // Which facility kinds keep the chapter from its completion, as an event.
    void noteUnfinished();

    PlayOptions options_;
    std::unique_ptr<Strategy> strategy_;
    std::unique_ptr<PlayGame> game_;
    Recorder recorder_;
    std::vector<PlayFailure> failures_;
    std::vector<std::string> errors_;
    int logHook_ = -1;
    double spentThisMinute_ = 0;
    double goldAtMinute_ = 0;
    double minuteAt_ = 0;  // game seconds played at the last minute's row
    double income_ = 0;    // smoothed gold a minute
    double lastIncomeOrPurchase_ = 0;
    double lastPurchase_ = 0;
    double nextMapLook_ = 0;
    static constexpr int kMoveOnMinutes = 30;
    int chapter_ = 0;
    int tasksDone_ = 0;
    int rooms_ = -1;
    std::vector<engine::Ref<engine::GameObject>> markers_;  // the build markers the last whole look found
    double guideSince_ = -1;                                // when the guide showing now came up
    static constexpr int kGuideStuckMinutes = 10;
    bool tutorialOver_ = false;
    std::size_t nextAbsence_ = 0;
    double chapterEntry_ = 0;  // game-minutes played when the current chapter was entered
    bool affordable_ = false;
    double offlineReward_ = -1;
    std::set<int> completed_;
    std::set<std::string> unreached_;
    std::set<std::string> priceNotes_;
    std::map<std::string, int> misses_;  // taps missed in a row, by target
    static constexpr int kMissesToFail = 3;
};

}  // namespace play
