// The entry of every reward path into the currency flights: one flight, a list of flights a second
// apart, the special award and the offline revenue. The effect manager's operations of the same names
// forward here.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "ui/AddGoldAnimPanel.h"

namespace ui {

// The argument record is the effect manager's `uiEffData`: made on first use and reused for every later
// flight; a new chapter scene has a new effect manager, and so a new record.
struct FlyToDisplay {
    // One flight; 1 s later, when the coins have landed, the top bar shows the new numbers.
    static void PlayGoldUIEff(UIEffType type, const std::string& text);
    // The special award: its icon and label for 2 s, no top-bar refresh.
    static void PlayGoldUIEff(const core::SpritePtr& sprite, const std::string& text);
    // Starts PlayUIGoldEff on the delay manager's object.
    static void PlayGoldUIEffs(std::vector<UIEffType> types, std::vector<std::string> texts);
    // The flights one after another, each followed by 1 s and a top-bar refresh; kinds `none` are skipped.
    static engine::Routine PlayUIGoldEff(std::vector<UIEffType> types, std::vector<std::string> texts);
    // The offline revenue's gold flight; the magicians' experience badges come a second later.
    static void PlayOfflineEff(const std::string& text, std::map<int, int> magicianExp);
    // Forgets the record.
    static void Reset();

private:
    static void play(UIEffType type, const std::string& text, const core::SpritePtr& sprite);
    static void refreshTopBar();
};

}  // namespace ui
