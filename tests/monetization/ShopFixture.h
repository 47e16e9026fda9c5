#pragma once
// A small scene for the purchase-flow and store tests: the item system, the
// money accounts, the science tree and the message centre over the default
// save with some cash, on a fresh data folder and the fake clock. The
// windows a click opens are recorded instead of shown: a test runs their
// step as a press of their button would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/GameTimerHost.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/services/AccountSystem.h"
#include "core/services/IdDefine.h"
#include "core/services/NotificationCenter.h"
#include "core/ui/UIMsgBox.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "harness/Harness.h"
#include "monetization/MallController.h"
#include "monetization/ZelSdkHelper.h"
#include "engine/Seam.h"
#include "progression/ItemSystem.h"
#include "progression/ProgressionLinks.h"
#include "progression/ScienceTree.h"
#include "world/WorldFixtures.h"

namespace shop_test {

using core::ID_DEFINE;
using monetization::MallController;

inline void BuildShopScene(engine::Scene&) {
    core::GameTimerHost::Ensure();
    engine::GameObject::Create("NotificationCenter")->AddComponent<core::NotificationCenterHost>();
    engine::GameObject::Create("AccountSystem")->AddComponent<core::AccountSystem>();
    engine::GameObject::Create("ScienceTree")->AddComponent<progression::ScienceTree>();
    engine::GameObject::Create("ItemSystem")->AddComponent<progression::ItemSystem>();
}

// Records the packages the reward panel would show.
class RewardPanelLinks : public progression::ProgressionLinks {
public:
    void BeginCollectReward(const progression::ItemAmountList& rewards, int) override { m_lstShown.push_back(rewards); }
    std::vector<progression::ItemAmountList> m_lstShown;
};

// A window the flow opened, with the step its button runs.
struct Opened {
    std::string window;  // "popup" or "confirm"
    int itemId = 0;
    int costId = 0;
    MallController::Step step;
};

class ShopFixture : public ::testing::Test {
public:
    void SetUp() override {
        world_test::LoadTables();
        m_mall = core::Configures::mall;
        m_iap = core::Configures::iap;
        m_item = core::Configures::item;
        auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
        engine::Json save = engine::json::Parse(*text).value();
        save["user"]["cash"] = 100;
        core::Models::GetInstance()->InitWithJson(save);
        testing_support::HarnessOptions opt;
        opt.m_bRegisterGameScenes = false;
        m_h = std::make_unique<testing_support::Harness>(opt);
        engine::SceneManager::Register("ShopScene", BuildShopScene);
        ASSERT_TRUE(m_h->Boot("ShopScene"));
        progression::ScienceTree::GetInstance()->InitScienceTree();
        m_h->Step(1);
        if (auto* nc = core::NotificationCenter::GetInstance())
            nc->eventOnMsgBox.Subscribe(
                [this](const std::string& s, core::NotificationCenter::eCallBackEventType, float secs) {
                    m_lstMessages.push_back(s);
                    m_lstMessageSeconds.push_back(secs);
                },
                this);
        MallController::Openers o;
        o.openPackPopup = [this](core::MallItemInfo& item, int cost, MallController::Step s) {
            m_lstOpened.push_back({"popup", item.GetId(), cost, std::move(s)});
        };
        o.openConfirm = [this](core::MallItemInfo& item, int cost, MallController::Step s) {
            m_lstOpened.push_back({"confirm", item.GetId(), cost, std::move(s)});
        };
        Mc().SetOpeners(std::move(o));
    }
    void TearDown() override {
        Mc().ResetOpeners();
        m_h.reset();
        engine::sdk::StoreServices::Reset();
        core::Configures::mall = m_mall;
        core::Configures::iap = m_iap;
        core::Configures::item = m_item;
    }

    static MallController& Mc() { return MallController::Instance(); }
    static core::UserInfo& User() { return *core::Models::GetInstance()->GetUserInfo(); }
    static core::MallInfo& Mall() { return User().GetMall(); }
    static int Cash() { return User().GetCash(); }
    static double Coins(int planet) { return core::AccountSystem::GetInstance()->GetCoin(planet); }
    static void SetCoins(int planet, double v) { core::AccountSystem::GetInstance()->SetCoin(planet, v); }
    static int Points(int link) { return progression::ScienceTree::GetInstance()->GetTalentPoint(link); }
    // Idle and running instances of an item in the player's list.
    static int Owned(int itemId) {
        int n = 0;
        for (const auto& i : User().GetItems())
            if (i->GetId() == itemId) ++n;
        return n;
    }
    // Adds a catalogue item to a group of its own at the end of the catalogue.
    static void AddItem(const core::MallItemCfg& item, int groupId = 9001) {
        for (core::MallGroupCfg& g : core::Configures::mall)
            if (g.id == groupId) {
                g.content.push_back(item);
                return;
            }
        core::MallGroupCfg g;
        g.id = groupId;
        g.sequence = 100;
        g.content = {item};
        core::Configures::mall.push_back(g);
    }
    // The last window opened; fails the test when none was.
    Opened& Last() {
        if (m_lstOpened.empty()) {
            ADD_FAILURE() << "no window was opened";
            m_lstOpened.push_back({});
        }
        return m_lstOpened.back();
    }
    std::shared_ptr<engine::sdk::SandboxStore> InstallSandbox(float delay = 1.0f) {
        auto store = std::make_shared<engine::sdk::SandboxStore>();
        store->m_fDelay = delay;
        engine::sdk::StoreServices::Install(store);
        return store;
    }

    RewardPanelLinks m_links;
    engine::ScopedSeam<progression::ProgressionLinks> m_linksSeam{&m_links};
    std::unique_ptr<testing_support::Harness> m_h;
    std::vector<Opened> m_lstOpened;
    std::vector<std::string> m_lstMessages;
    std::vector<float> m_lstMessageSeconds;
    std::vector<core::MallGroupCfg> m_mall;
    core::IAPCfg m_iap;
    core::CfgDict<int, core::ItemCfg> m_item;
};

}  // namespace shop_test
