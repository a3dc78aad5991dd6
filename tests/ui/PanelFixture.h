// A headless world with the interface root of the game, panels read from the shipped prefab files, and a
// fresh save in memory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "save/PlayerDataMgr.h"
#include "save/SaveFileByThread.h"
#include "ui/UIMgr.h"
#include "ui/UiRegistry.h"

class PanelFixture : public ::testing::Test {
public:
    // The game's interface root with its layers, lasting through scene loads; the panel manager on it.
    static ui::UIPanelManager* BuildUIRoot() {
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        engine::DontDestroyOnLoad(root);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        for (const char* level : {"WorldToScreen", "Bottom", "View", "Dialog", "Front", "Guide", "Tips"})
            engine::GameObject::Create(level, &root->transform())
                ->AddComponent<engine::RectTransform>()
                ->Stretch();
        return root->AddComponent<ui::UIPanelManager>();
    }

protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        ui::RegisterComponents();
        engine::SetScreenSizeOverride({720, 1280});
        ui::UIPanelManager::ClearWaitList();
        ui::UIPanelManager::SetTemplateSource([](const std::string& key) {
            std::shared_ptr<engine::assets::PrefabTemplate> found;
            for (const auto& entry : std::filesystem::directory_iterator(Prefabs())) {
                std::string stem = entry.path().stem().string();
                if (entry.path().extension() != ".json" || ui::UIPanelManager::KeyOf(stem) != key) continue;
                std::ifstream in(entry.path());
                std::stringstream text;
                text << in.rdbuf();
                std::string error;
                found = engine::assets::PrefabTemplate::FromText(stem, text.str(), error);
                EXPECT_TRUE(found) << error;
            }
            return found;
        });
        // Saves made by the panels go to a folder of the test's own.
        save::PlayerDataMgr::Configure(save::SaveFolder(saves.path()), "1.0.0");
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        save::PlayerDataMgr::g_playerData->chapterDic[1];
        world = std::make_unique<engine::World>();
        BuildUIRoot();
        ui::UIMgr::Init();
    }
    void TearDown() override {
        save::SaveFileByThread::Flush();  // the background writer finishes before its folder goes
        world.reset();
        save::PlayerDataMgr::Reset();
        ui::UIPanelManager::SetTemplateSource(nullptr);
        ui::UIPanelManager::ClearWaitList();
        engine::SetScreenSizeOverride({0, 0});
    }
    static std::filesystem::path Prefabs() {
        return std::filesystem::path(QM_SOURCE_DIR) / "content" / "prefabs";
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0 / 45);
    }
    testutil::TempDir saves;
    std::unique_ptr<engine::World> world;
};
