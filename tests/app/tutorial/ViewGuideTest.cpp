// The view guide in the main scene: buttons gated until their feature opens
// (announced first when the row says so), hint arrows one per tip group,
// hidden while a guide is doing, and guided rows that are destroyed.
#include "core/config/Configures.h"
#include "core/ui/UIManager.h"
#include "core/ui/ViewGuideScript.h"
#include "engine/UI.h"
#include "field/UIUnlockNewLevel.h"
#include "tests/app/tutorial/GuideFixture.h"
#include "tutorial/IdleHints.h"
#include "tutorial/UIUnlockMain.h"
#include "tutorial/UIViewGuide.h"

namespace {

using core::ViewGuideScript;
using Status = core::ViewGuideStatusType;
using tutorial::UIViewGuide;

class ViewGuideTest : public tutorial_test::GuideFixture {
protected:
    void TearDown() override {
        h.reset();
        core::Configures::Init();  // tests add tip rows of their own
    }
    UIViewGuide* V() const { return UIViewGuide::GetInstance(); }
    ViewGuideScript* Named(const std::string& name) const {
        for (const auto* list : {&V()->_openViews, &V()->_guideViews})
            for (const auto& [n, ref] : *list)
                if (n == name && ref.Get()) return ref.Get();
        return nullptr;
    }
    void RaiseLevel(int level) {
        Track()->UpdateTrackLevel(level, false);
        h->Step(1);
    }
    void AddTip(int id, const std::string& button, int group, int sort, int perGame) {
        engine::Json row = engine::Json::object({{"cfgId", id}, {"functionBtn", button}, {"triggerTimes", -1},
                                                 {"triggerTimesPerGame", perGame}, {"sort", sort}, {"group", group},
                                                 {"condition", engine::Json::object()}});
        core::TriggerTipsCfg cfg;
        cfg.InitWithJson(row);
        core::Configures::triggerTips.Add(id, cfg);
    }
    engine::Button* NewButton(const std::string& name, float x) {
        engine::Button* b = engine::UIFactory::CreateButton(name, core::UIManager::GetInstance()->GetUIContainer(),
                                                            {x, 0}, {160, 100}, engine::Color::White(), name);
        ViewGuideScript::Attach(b);
        h->Step(2);
        return b;
    }
};

TEST_F(ViewGuideTest, GatedButtonsOpenWithTheirFeatureAndAnnouncedOnesAfterTheLevelUp) {
    // Level 1 of the first track: the bag opens at 2, the big map (announced) at 3.
    ViewGuideScript* bag = Named("BtnBag");
    ViewGuideScript* map = Named("BtnBigMap");
    ViewGuideScript* task = Named("BtnTask");
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(task, nullptr);
    h->Step(UIViewGuide::kUpdateInterval);
    EXPECT_FALSE(bag->gameObject()->ActiveSelf());
    EXPECT_FALSE(map->gameObject()->ActiveSelf());
    EXPECT_FALSE(task->gameObject()->ActiveSelf());
    EXPECT_FALSE(V()->GetViewIsOpened("BtnBigMap"));
    EXPECT_TRUE(V()->GetViewIsOpened("BtnNobodyGates"));

    RaiseLevel(2);
    ClosePopups();
    h->Step(UIViewGuide::kUpdateInterval);
    EXPECT_TRUE(bag->gameObject()->ActiveSelf()) << "no announcement: shown at the next run";

    // Level 3: queued for its announcement, hidden until the level-up panel closes.
    RaiseLevel(3);
    h->StepSeconds(1);
    EXPECT_FALSE(map->gameObject()->ActiveSelf());
    tutorial::UIUnlockMain* unlock = tutorial::UIUnlockMain::GetInstance();
    ASSERT_NE(unlock, nullptr);
    EXPECT_FALSE(unlock->IsAnnouncing());
    auto* levelUp = dynamic_cast<field::UIUnlockNewLevel*>(core::UIManager::GetInstance()->GetUI(core::eUIId::unlock_new_level));
    ASSERT_NE(levelUp, nullptr);
    levelUp->End();
    ASSERT_TRUE(unlock->IsAnnouncing());
    EXPECT_TRUE(unlock->IsVisible());
    // The icon holds 1.2 s, then flies 0.5 s and shrinks by time on the way.
    h->StepSeconds(1.45);
    engine::GameObject* icon = unlock->_grpClone.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 0.75f, 0.05f);
    EXPECT_FALSE(map->gameObject()->ActiveSelf());
    h->StepSeconds(0.4);
    EXPECT_FALSE(unlock->IsAnnouncing());
    EXPECT_TRUE(map->IsShowedUnlockPanel());
    h->Step(UIViewGuide::kUpdateInterval);
    EXPECT_TRUE(map->gameObject()->ActiveSelf()) << "shown for good after its announcement";
    // For good: a later failing condition never hides it again.
    Track()->SetLevel(1);
    h->Step(UIViewGuide::kUpdateInterval * 2);
    EXPECT_TRUE(map->gameObject()->ActiveSelf());

    // The daily tasks open (announced) at their own level.
    EXPECT_FALSE(task->gameObject()->ActiveSelf());
    RaiseLevel(core::Configures::sys.taskCommon_openLevel);
    h->StepSeconds(1);
    EXPECT_FALSE(task->gameObject()->ActiveSelf());
    levelUp->End();
    ASSERT_TRUE(unlock->IsAnnouncing());
    h->StepSeconds(2);
    EXPECT_TRUE(task->IsShowedUnlockPanel());
    h->Step(UIViewGuide::kUpdateInterval);
    EXPECT_TRUE(task->gameObject()->ActiveSelf());
}

TEST_F(ViewGuideTest, OneArrowPerGroupHandedOnWhenTheTipIsFollowed) {
    AddTip(9501, "BtnTestA", 950, 5, 1);
    AddTip(9502, "BtnTestB", 950, 5, 1);
    AddTip(9503, "BtnTestC", 0, 1, -1);
    engine::Button* a = NewButton("BtnTestA", -300);
    engine::Button* b = NewButton("BtnTestB", 0);
    engine::Button* c = NewButton("BtnTestC", 300);
    h->Step(UIViewGuide::kUpdateInterval);
    ViewGuideScript* va = a->gameObject()->GetComponent<ViewGuideScript>();
    ViewGuideScript* vb = b->gameObject()->GetComponent<ViewGuideScript>();
    ViewGuideScript* vc = c->gameObject()->GetComponent<ViewGuideScript>();
    EXPECT_EQ(va->GroupID, 950);
    EXPECT_EQ(va->GetArrowStatus(), Status::Show) << "the first in registration order holds the group";
    EXPECT_EQ(vb->GetArrowStatus(), Status::Hidden);
    EXPECT_EQ(vc->GetArrowStatus(), Status::Show) << "no group: side by side";
    // While a guide is doing every arrow hides.
    auto* g = Guide<tutorial::UIGuideMergeAndDrag>();
    g->m_nBigStep = 0;
    g->SetIsDoing();
    h->Step(UIViewGuide::kUpdateInterval);
    EXPECT_EQ(va->GetArrowStatus(), Status::Hidden);
    EXPECT_EQ(vc->GetArrowStatus(), Status::Hidden);
    g->EndDoing();
    g->m_nBigStep = -1;
    h->Step(UIViewGuide::kUpdateInterval);
    ASSERT_EQ(va->GetArrowStatus(), Status::Show);
    // A press follows the tip (once a run): the group's other button lights.
    a->eventOnClick.Invoke();
    EXPECT_EQ(va->GetArrowStatus(), Status::Hidden);
    h->Step(UIViewGuide::kUpdateInterval);
    EXPECT_EQ(vb->GetArrowStatus(), Status::Show);
    EXPECT_EQ(va->GetArrowStatus(), Status::Hidden);
    // A guided row destroyed: dropped, never touched.
    engine::GameObject::Destroy(c->gameObject());
    h->Step(UIViewGuide::kUpdateInterval * 2);
    for (const auto& [name, tip] : V()->LitArrows()) EXPECT_NE(name, "BtnTestC");
    EXPECT_EQ(Named("BtnTestC"), nullptr);
}

}  // namespace
