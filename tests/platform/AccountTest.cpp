// The store account on a real start-up: consent before the login, a login that never logs its session
// id, and the settings panel's exit button reaching the store's exit dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "TempDir.h"
#include "core/GameRun.h"
#include "ui/GameSettingPanel.h"

namespace {

TEST(StoreAccount, ConsentComesBeforeTheLoginAndTheSessionIdIsNeverLogged) {
    testutil::TempDir data;
    testutil::GameRun run(data);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    EXPECT_TRUE(platform::ZoSDKMgr::HasLogin);
    const auto& lines = run.log().Lines();
    auto at = [&](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.second == text; });
    };
    ASSERT_NE(at("## ZoSdk==>OnUserAgreed!!!"), lines.end());
    ASSERT_NE(at("## ZoSdk==>OnStartLogin!!!"), lines.end());
    EXPECT_LT(at("## ZoSdk==>OnUserAgreed!!!"), at("## ZoSdk==>OnStartLogin!!!"));
    const auto account = platform::LocalGameCenter::Current().account;
    for (const auto& [level, text] : lines) {
        EXPECT_EQ(text.find(account.sessionId), std::string::npos) << text;
        if (text.rfind("## 完成登录：", 0) == 0) {
            EXPECT_EQ(text.find(std::to_string(account.uid)), std::string::npos) << text;
        }
    }

    run.log().Clear();
    ASSERT_TRUE(ui::GameSettingPanel::ExitGame);
    ui::GameSettingPanel::ExitGame();
    run.Frame();
    EXPECT_TRUE(run.log().HasInfo("## ZoSdk==>OnAppExit!!!"));
    EXPECT_TRUE(run.log().HasInfo("## 退出！！ code：0"));
}

}  // namespace
