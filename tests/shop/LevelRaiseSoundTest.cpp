// The shop's level raise lifts the bought vehicle several levels at once: it
// sounds the great merge when it happens, and nothing when it is refused.
#include <gtest/gtest.h>

#include <string>

#include "core/services/AudioManager.h"
#include "engine/Audio.h"
#include "engine/UI.h"
#include "field/UIShopPopups.h"
#include "shop/ShopFixture.h"

namespace shop_test {

namespace {

class LevelRaiseSoundTest : public ShopFixture {};

int Played(const std::string& clip) {
    int n = 0;
    for (const auto& e : engine::Audio::RecentEffects()) n += e.m_strClip == clip;
    return n;
}

}  // namespace

TEST_F(LevelRaiseSoundTest, ARaiseSoundsTheGreatMergeARefusedOneNothing) {
    const std::string great = core::AudioManager::SETable()[(int)core::AudioManager::eSE::e_greate_merge];
    Shop()->m_fnRandom01 = [] { return 0.0f; };
    auto* popup = Window<field::UIRandomLevelUpMain>(core::eUIId::random_level_up_main);
    ASSERT_NE(popup, nullptr);
    SetCoins(1e12);
    SetLevel(12);
    Shop()->UpdateCarMallInfo();
    ASSERT_TRUE(Shop()->DoBuy(Shop()->GetInfoList()[5], false));
    ASSERT_TRUE(popup->IsVisible());
    engine::Audio::ClearHistory();

    SetCash(0);  // the cash price cannot be paid
    popup->OnClickButton_UseCash();
    EXPECT_EQ(Played(great), 0);
    EXPECT_EQ(Shop()->m_automobileinfoRandomFreeLevelUp->GetId(), 1106);

    SetCash(10000);
    popup->OnClickButton_UseCash();
    EXPECT_EQ(Shop()->m_automobileinfoRandomFreeLevelUp->GetId(), 1107);
    EXPECT_EQ(Played(great), 1);
}

}  // namespace shop_test
