// Every text of every panel fits its box in each of the 15 languages: the real game in process (headless,
// laid out with the real fonts, nothing drawn) opens each panel in turn over the chapter's HUD and home bar;
// a text that overflows its rect even at its minimum size, or has a character no font draws, is named with
// its language, panel, element and text.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "composition/GameMgr.h"
#include "composition/PanelPreview.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guidance/tutorial/PastOpening.h"
#include "play/player/PlayGame.h"
#include "ui/UIMgr.h"
#include "ui/UIPanelManager.h"

namespace {

const char* const kLanguages[] = {"CN", "EN", "TEN",  "DE",  "JP",  "KR", "FR", "RU",
                                  "ES", "PT", "Thai", "Itl", "IND", "ID", "Vi"};

// The panels: prefabs whose root carries the component of their own name.
std::vector<std::string> PanelNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(QM_SOURCE_DIR "/content/prefabs")) {
        if (entry.path().extension() != ".json") continue;
        std::string stem = entry.path().stem().string();
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("\"type\": \"" + stem + "\"") != std::string::npos) names.push_back(stem);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string PathOf(const engine::GameObject& object, const engine::GameObject* root) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t && &t->gameObject() != root;
         t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

std::string Hex(std::u32string_view cps) {
    std::string out;
    for (char32_t c : cps) out += fmt::format("{}U+{:04X}", out.empty() ? "" : " ", uint32_t(c));
    return out;
}

class TextFit : public ::testing::TestWithParam<const char*> {};

TEST_P(TextFit, EveryPanelTextFitsAndHasItsGlyphs) {
    const std::string code = GetParam();
    ASSERT_TRUE(engine::LoadSystemFonts());
    engine::log::SetConsole(false);
    core::GameMgr::languageOverride = code;
    testutil::TempDir dir;
    play::PlayGame game(dir.path(), 1);
    ASSERT_TRUE(game.booted());
    guidance::PastOpening(1);
    for (double t = 0; t < 60 && game.scene() != "Capter_1"; t += play::PlayGame::kFrame) game.Frame();
    ASSERT_EQ(game.scene(), "Capter_1");
    game.Run(2);
    ui::UIPanelManager* manager = ui::UIPanelManager::Current();
    ASSERT_TRUE(manager);
    engine::GameObject& root = manager->gameObject();

    std::vector<std::string> faults;
    std::set<std::string> seen;  // the HUD's texts stay under every panel: each is named once
    size_t checked = 0;
    auto look = [&](const std::string& panel) {
        engine::Canvas::ForceUpdateCanvases();  // the layout pass sizes the rects a draw would
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>()) {
            if (!text->enabled() || text->text().empty()) continue;
            engine::RectTransform* rt = text->rectTransform();
            if (!rt || rt->rect().size.x <= 1) continue;
            const engine::TextLayout& layout = text->CurrentLayout(1);
            std::string element = PathOf(text->gameObject(), &root);
            if (!seen.insert(element + "\n" + text->text()).second) continue;
            ++checked;
            std::string where = code + " " + panel + " " + element + ": \"" + text->text() + "\"";
            if (!layout.missing.empty()) faults.push_back(where + " has no glyph for " + Hex(layout.missing));
            if (layout.overflows)
                faults.push_back(
                    where +
                    fmt::format(" overflows its {:.0f}x{:.0f} box at size {:.0f} ({} lines, {:.0f} wide)",
                                rt->rect().size.x, rt->rect().size.y, layout.fontSize, layout.lineCount,
                                layout.size.x));
        }
    };
    look("HUD and home bar");
    for (const std::string& panel : PanelNames()) {
        ui::PanelPreview::Open(panel);
        game.Run(1.5);
        look(panel);
        ui::UIMgr::HideAllUI(false);
        game.Run(0.5);
    }
    EXPECT_GT(checked, 300u);
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:" << all;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
