// The boost line and the boost detail in the running main scene: the values
// of coin, speed and discount icons, the loop effects they drive, and the
// detail's columns with their sums and totals.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/config/Configures.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UIManager.h"
#include "engine/UI.h"
#include "field/PayFeedback.h"
#include "field/VuvArIru.h"
#include "progression/AdministratorManager.h"
#include "GameFixture.h"
#include "progression/ItemSystem.h"
#include "progression/UIBuffMain.h"

namespace progression_test {
namespace {

using progression::UIBuffMain;
using eBuffType = core::Def::eBuffType;

class BoostDisplayTest : public GameTest {
protected:
    UIBuffMain& Line() { return *core::UIManager::GetInstance()->GetUI<UIBuffMain>(core::eUIId::buff_main); }
    progression::UIBuffDetailMain* Detail() {
        return core::UIManager::GetInstance()->GetUI<progression::UIBuffDetailMain>(core::eUIId::buff_detail_main);
    }
    void Use(int id) {
        auto* items = progression::ItemSystem::GetInstance();
        items->AddItem(id, 1);
        items->UseItem(id);
    }
};

}  // namespace

TEST_F(BoostDisplayTest, ADiscountSkillShowsOneIconInTheLastSlotAndLeavesTheLoopEffectsOff) {
    Boot({.level = 10});
    auto* admins = progression::AdministratorManager::GetInstance();
    auto ivy = std::make_shared<core::WorkerInfo>();
    ivy->SetId(204);  // vehicles 20 % cheaper
    Track()->GetModelTrackInfo()->AddWorker(ivy);
    admins->Use(ivy);
    admins->CastSkill(ivy);
    EXPECT_FLOAT_EQ(field::VuvArIru::GetInstance()->m_fCurDiscount, 0.2f) << "the vehicle prices follow the cast at once";
    Line().MainLoop();
    EXPECT_EQ(Line().ShownValues(), std::vector<std::string>{"-20%"});
    EXPECT_TRUE(Line().m_aryBuffList.back().Get()->gameObject()->ActiveSelf()) << "filled from the right";
    auto* fx = field::TrackEffectManager::GetInstance();
    EXPECT_FALSE(fx->m_bSelfDriven) << "the line drives the loop effects";
    EXPECT_EQ(fx->GetLv(core::Def::eTrackEffectType::coin), -1);
    EXPECT_EQ(fx->GetLv(core::Def::eTrackEffectType::speed), -1);

    // With a coin boost as well the coin effect comes on at its level.
    Use(140103);  // x3 coins
    H().StepSeconds(1.1);
    Line().MainLoop();
    EXPECT_EQ(Line().ShownValues(), (std::vector<std::string>{"-20%", "x3.0"})) << "in slot order: coin last";
    EXPECT_GE(fx->GetLv(core::Def::eTrackEffectType::coin), 0);
}

TEST_F(BoostDisplayTest, TheDetailListsItemsWithTheirSumAndTheTotalOnlyWhereTheGroupShows) {
    Boot({.level = 10});
    Use(140101);  // x2 for 30 minutes
    Use(190101);  // x2 for ever
    H().StepSeconds(2.2);  // the income's step, then the line's
    ASSERT_TRUE(Tap("BuffList/Buff2"));
    auto* detail = Detail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->m_bVisible);
    detail->UpdateInfo();
    const std::string coin = core::Configures::GetInfo(10026);
    const std::string left = core::OrbelMath::FormatTime((int)Track()->GetPromoteBuffDetail()[1].dLeftTime, false);
    // Items are walked from the last to the first: the permanent one comes first.
    EXPECT_EQ(detail->ColumnText(true), core::Configures::GetInfo(10132) + "||2.0x " + coin + "|<color=#FF8C00><b>∞</b></color>\n" +
                                            "|+|2.0x " + coin + "|" + left + "\n" +
                                            "|=|4.0x " + coin + "|\n" +
                                            "|||\n" +
                                            core::Configures::GetInfo(10134) + "||4.0x " + coin + "|");
    EXPECT_EQ(detail->ColumnText(false), "|||") << "no speed boost: no speed total either";
    EXPECT_FALSE(detail->_groupSpeed.Get()->ActiveSelf());
    EXPECT_FALSE(detail->_goDivideLine.Get()->ActiveSelf());

    // Another tap reuses the window quietly; its exit button removes it and
    // the next tap builds a new one.
    engine::ObjectRef<progression::UIBuffDetailMain> first(detail);
    ASSERT_TRUE(Tap("UI_BuffDetails_Main/Container/Panel/BtnClose"));
    EXPECT_EQ(first.Get(), nullptr) << "the exit removes the window";
    ASSERT_TRUE(Tap("BuffList/Buff2"));
    ASSERT_NE(Detail(), nullptr) << "a new window after the exit";
    auto* second = Detail();
    second->SetVisible(false, true);
    ASSERT_TRUE(Tap("BuffList/Buff2"));
    EXPECT_EQ(Detail(), second);
    EXPECT_TRUE(second->m_bVisible);
    EXPECT_FALSE(H().Logs().ContainsSubstring("uiBuffDetail exist"));
}

// However many boosts run, the boost line covers no other button of the
// HUD: every button reachable without boosts stays reachable, no two
// reachable buttons overlap, and the puzzle button still opens the puzzle.
TEST_F(BoostDisplayTest, TheBoostLineCoversNoOtherButtonWhateverTheNumberOfBoosts) {
    Boot({.level = 15});
    auto paths = [] {
        std::vector<std::string> out;
        for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons()) out.push_back(b.m_strPath);
        return out;
    };
    const std::vector<std::string> before = paths();
    ASSERT_FALSE(FindButton("TopBar/BtnPuzzle").empty());
    auto* admins = progression::AdministratorManager::GetInstance();
    auto ivy = std::make_shared<core::WorkerInfo>();
    ivy->SetId(204);  // vehicles 20 % cheaper
    Track()->GetModelTrackInfo()->AddWorker(ivy);
    for (int boosts : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << boosts << " boosts");
        if (boosts == 1) Use(140101);  // x2 coins
        if (boosts == 2) Use(160101);  // x2 speed
        if (boosts == 3) {
            admins->Use(ivy);
            admins->CastSkill(ivy);
        }
        H().StepSeconds(2.2);
        Line().MainLoop();
        ASSERT_EQ(Line().ShownValues().size(), (size_t)boosts);
        const std::vector<std::string> now = paths();
        for (const std::string& p : before)
            EXPECT_NE(std::find(now.begin(), now.end(), p), now.end()) << p << " is covered";
        std::vector<std::pair<std::string, engine::Rect>> rects;
        for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
            if (auto* rt = b.m_pObject->GetComponent<engine::RectTransform>()) rects.emplace_back(b.m_strPath, rt->ScreenRect());
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const engine::Rect &a = rects[i].second, &b = rects[j].second;
                bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
                EXPECT_FALSE(overlap) << rects[i].first << " overlaps " << rects[j].first;
            }
    }
    ASSERT_TRUE(Tap("TopBar/BtnPuzzle"));
    EXPECT_TRUE(H().StepUntil([&] { return H().SceneName() == "Game"; }, 120)) << "the tap opens the puzzle";
}

}  // namespace progression_test
