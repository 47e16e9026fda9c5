/*
 * Fills a scrolling list with a row for each configured task and turns presses on those rows into
 * claimed rewards. Opening the window runs UpdateTaskList, which makes sure there are enough rows
 * and has SetInfo write a task's state into each. A claim goes from a row's button through
 * DoCollect to TaskManager, which decides what is granted; the row then shows the reward and asks
 * the window to refresh the list. Rows keep a task id rather than a pointer to the task, so they
 * can be reused and filled again. Both templates have to be registered before the window or its
 * rows are created.
 */
#include "progression/UITaskMain.h"

#include "core/config/Configures.h"
#include "core/config/TextFormat.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/seams/AdsSeam.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UICommonReward.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "progression/BonusUi.h"
#include "progression/TaskManager.h"

namespace progression {

using namespace bonusui;

namespace {

constexpr float kRowWidth = 1000, kRowHeight = 230;

// Drops the decimals from a whole factor, so 2.0 is written as "2" and not "2.000000". The test is
// that casting to int and back gives the same value.
std::string FormatFactor(float f) {
    int whole = (int)f;
    return (float)whole == f ? std::to_string(whole) : std::to_string(f);
}

// Gives null when there is no UI manager, so callers have to test the result.
UITaskMain* Window() {
    auto* mgr = core::UIManager::GetInstance();
    return mgr ? mgr->GetUI<UITaskMain>(core::eUIId::task) : nullptr;
}

}  // namespace

// ---- row -----------------------------------------------------------------------

engine::GameObject* UITaskCounter::BuildTemplate(engine::GameObject* parent) {
    // The layout element repeats the row's size as its preferred size, because the list's vertical
    // layout group places rows by what they ask for.
    engine::GameObject* root = UIFactory::CreateRect("UI_Task_Counter", parent, {0, 0}, {kRowWidth, kRowHeight});
    auto* le = root->AddComponent<engine::LayoutElement>();
    le->m_fPreferredWidth = kRowWidth;
    le->m_fPreferredHeight = kRowHeight;
    auto* row = root->AddComponent<UITaskCounter>();
    Picture("Back", root, {0, 0}, {kRowWidth, kRowHeight}, "Res/DailyTask/row_bg", Color::White());
    row->_imgIcon = Picture("Icon", root, {-400, 0}, {150, 150});
    row->_txtDesc = Label("Desc", root, {-60, 64}, {520, 70}, 40, TextAnchor::MiddleLeft, Color::White(), true);
    row->_imgReward = Picture("RewardIcon", root, {-280, -2}, {70, 70});
    row->_txtReward = Label("Reward", root, {-150, -2}, {180, 60}, 38, TextAnchor::MiddleLeft, Color::FromRgb(0xFFE27A), true);
    row->_progress = core::UIProgressBar::Create("Progress", root, {-60, -72}, {520, 42}, Color::FromRgb(0x3DBE4A));
    // Starts at the height used beside the ad button; SetInfo moves it whenever the row's state is
    // written.
    engine::Button* collect = SkinnedButton("BtnCollect", root, {350, row->m_fOrdinaryCollectPosY_CanCollect}, {250, 96},
                                            Color::FromRgb(0x20C090), "Res/Common/button_cash_buy", 40);
    row->_btnCollect = collect;
    row->_imgCollectBg = collect->gameObject()->GetComponent<engine::Image>();
    row->_txtBtnCollect = CaptionOf(collect);
    engine::Button* ads = SkinnedButton("BtnAdsCollect", root, {350, -56}, {250, 90}, Color::FromRgb(0x9B4DE0),
                                        "Res/Common/button_watch_ads_free", 34);
    row->_btnAdsCollect = ads;
    row->_imgAdsCollectBg = ads->gameObject()->GetComponent<engine::Image>();
    row->_txtBtnAdsCollect = CaptionOf(ads);
    row->_priceAdsCollect = core::UIPriceLabel::Attach(row->_txtBtnAdsCollect.Get(), 44);
    return root;
}

// Called from both Start and SetInfo, since a row may be filled before its Start runs. The flag
// keeps it to one subscription per button; with two, a single press would run DoCollect twice.
void UITaskCounter::Bind() {
    if (m_bBound) return;
    m_bBound = true;
    if (engine::Button* b = _btnCollect.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_CollectReward(); }, this);
    if (engine::Button* b = _btnAdsCollect.Get())
        b->eventOnClick.Subscribe([this] { OnClickButton_WatchAdsCollect(); }, this);
}

void UITaskCounter::Start() {
    Bind();
    SetText(_txtBtnCollect, core::Configures::GetInfo(10075));
    TaskManager* tasks = TaskManager::GetInstance();
    // The caption shows the multiplier held by TaskManager, or 2 when there is no manager yet.
    if (core::UIPriceLabel* label = _priceAdsCollect.Get())
        label->SetAd(core::Configures::GetInfo(10135, FormatFactor(tasks ? tasks->m_fAdsPromote : 2.0f)));
    if (auto* mgr = core::UIManager::GetInstance())
        if (engine::Button* b = _btnAdsCollect.Get())
            mgr->AddAdsStatusComponet((int)core::Def::eAdsPointId::daily_task, b, core::eUIId::task);
}

// Writes the whole visible state again on each call, because the same row object can stand for a
// different task after a refresh. Task and config must belong together: the id comes from cfg and
// the progress from info.
bool UITaskCounter::SetInfo(core::TaskInfo& info, const core::TaskCfg& cfg) {
    Bind();
    m_nTaskId = cfg.id;
    // Named after its task, so a scripted press finds the row.
    std::string name = "Task" + std::to_string(cfg.id);
    if (gameObject()->Name() != name) gameObject()->SetName(name);
    // A received task hides its row but leaves it in the list, so the row still takes up a child
    // slot and can be shown again by a later refresh.
    gameObject()->SetActive(info.GetStatus() != core::TaskStatus::Received);
    SetText(_txtDesc, core::FormatComposite(cfg.desc, {std::to_string(cfg.args)}));
    // A long description shrinks to stay on its line beside the buttons.
    if (engine::Text* t = _txtDesc.Get()) {
        // Back to full size first, or a row that was shrunk for an earlier text would stay small.
        // The loop then goes down in steps of 2 until the text fits the label's width of 520 or
        // the size reaches 28.
        t->m_nFontSize = 40;
        while (t->m_nFontSize > 28 && t->PreferredWidth() > 520) t->m_nFontSize -= 2;
    }
    // The row has a single reward icon and amount, so with several bonus entries the last one
    // stays on show.
    for (const auto& [id, num] : cfg.bonus) {
        if (engine::Image* img = _imgReward.Get()) img->SetSprite(core::ResourceManager::GetItemIconSpriteById(id));
        SetText(_txtReward, "x" + std::to_string(num));
    }
    SetImageSprite(_imgIcon, Sprite("Res/DailyTask/task_" + std::to_string(cfg.id)));
    if (core::UIProgressBar* bar = _progress.Get()) {
        // A target of 0 counts as complete, which also avoids dividing by zero. With 3 done out of
        // 4 the bar gets 0.75 and the text "3/4".
        bar->SetPercent(cfg.args > 0 ? (float)info.GetCount() / (float)cfg.args : 1.0f);
        bar->SetTextContent(std::to_string(info.GetCount()) + "/" + std::to_string(cfg.args));
    }
    m_bCanCollect = TaskManager::IsCollectable(info, cfg);
    engine::Button* collect = _btnCollect.Get();
    engine::Button* ads = _btnAdsCollect.Get();
    // Both sides set the sprites, the interactable flags, the ad button's visibility and the
    // collect button's height, so nothing is left over from the row's previous state. Collectable
    // puts the buttons one above the other at 48 and -56; otherwise the ad button is hidden and
    // the grey collect button sits alone at 0.
    if (m_bCanCollect) {
        SetImageSprite(_imgCollectBg, Sprite("Res/Common/button_cash_buy"));
        if (collect) collect->SetInteractable(true);
        SetImageSprite(_imgAdsCollectBg, core::ResourceManager::GetPurpleButtonSpr());
        if (ads) {
            ads->SetInteractable(true);
            ads->gameObject()->SetActive(true);
        }
        if (collect) SetAnchored(collect->gameObject(), {350, m_fOrdinaryCollectPosY_CanCollect});
    } else {
        SetImageSprite(_imgCollectBg, core::ResourceManager::GetGrayButtonSpr());
        if (collect) collect->SetInteractable(false);
        SetImageSprite(_imgAdsCollectBg, core::ResourceManager::GetGrayButtonSpr());
        if (ads) {
            ads->SetInteractable(false);
            ads->gameObject()->SetActive(false);
        }
        if (collect) SetAnchored(collect->gameObject(), {350, m_fOrdinaryCollectPosY_CanNotCollect});
    }
    return m_bCanCollect;
}

void UITaskCounter::OnClickButton_CollectReward() { DoCollect(false); }

void UITaskCounter::OnClickButton_WatchAdsCollect() {
    // The ad finishes later, and by then the row may have been destroyed. The callback therefore
    // holds an object reference and looks the row up again instead of capturing this.
    engine::ObjectRef<UITaskCounter> self(this);
    core::Ads().Show(
        (int)core::Def::eAdsPointId::daily_task,
        [self](core::AdState state) {
            // Any other ad state ends here without a claim, leaving the task as it was.
            if (state != core::AdState::Rewarded) return;
            if (UITaskCounter* row = self.Get()) row->DoCollect(true);
        },
        gameObject());
}

// Shared end of both buttons; bWatchAds is passed on so that TaskManager works out the amounts,
// and the row does no reward arithmetic itself.
void UITaskCounter::DoCollect(bool bWatchAds) {
    TaskManager* tasks = TaskManager::GetInstance();
    if (!tasks) return;
    TaskManager::Rewards granted = tasks->Collect(m_nTaskId, bWatchAds);
    // An empty result means nothing was granted, so neither the reward display nor the list
    // refresh runs.
    if (granted.empty()) return;
    core::UICommonReward::RewardCountMap shown;
    for (const auto& [id, n] : granted) shown.Set(id, n);
    if (core::UICommonReward* reward = core::UICommonReward::GetInstance()) reward->BeginCollectReward(shown, 1);
    // Refreshing comes last: it rewrites the rows, this one included, and hides those whose task
    // is now received.
    if (UITaskMain* w = Window()) w->UpdateTaskList();
}

// ---- window ----------------------------------------------------------------------

void UITaskMain::RegisterTemplates() {
    RegisterWindow(TEMPLATE, &UITaskMain::BuildTemplate);
    // The row is registered as well because UpdateTaskList can instantiate it by this template
    // name.
    RegisterWindow(UITaskCounter::TEMPLATE, &UITaskCounter::BuildTemplate);
}

engine::GameObject* UITaskMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UITaskMain>("UI_Task_Main", "UITaskMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.9f);
    engine::GameObject* top = UIFactory::CreateRect("GroupTop", c, {0, 850}, {1080, 220});
    w->_objGroupTop = top;
    engine::Image* topBg = UIFactory::CreateImage("Back", top, {0, 0}, {1080, 220}, Color::FromRgb(0x16263F));
    topBg->m_bRaycastTarget = true;
    Picture("Icon", top, {-380, 0}, {130, 130}, "Res/Main/icon_task");
    w->_txtTitle = Label("Title", top, {0, 0}, {600, 100}, 62, TextAnchor::MiddleCenter, Color::White(), true);
    w->_btnClose = CloseButton(top, {460, 0}, 110);
    engine::ScrollRect* sr = UIFactory::CreateScrollView("ScrollView", c, {0, -110}, {1080, 1660}, true);
    w->_scrollRect = sr;
    // Fully transparent, so the backdrop shows through the list area.
    if (auto* img = sr->gameObject()->GetComponent<engine::Image>()) img->m_color = Color(0, 0, 0, 0);
    engine::RectTransform* content = sr->Content();
    w->_objContent = content->Owner();
    auto* layout = content->Owner()->AddComponent<engine::VerticalLayoutGroup>();
    layout->m_fSpacing = 22;
    layout->m_padding.m_fTop = 30;
    layout->m_padding.m_fBottom = 40;
    layout->m_eChildAlignment = TextAnchor::UpperCenter;
    // Keeps rows at their preferred width of 1000 instead of stretching them across the 1080 wide
    // list.
    layout->m_bChildForceExpandWidth = false;
    content->Owner()->AddComponent<engine::ContentSizeFitter>();
    // Shown when every task of the day is collected.
    engine::GameObject* none = UIFactory::CreateRect("NoTasks", c, {0, 300}, {1000, 120});
    w->_objNoTasks = none;
    w->_txtNoTasks = Label("Text", none, {0, 0}, {1000, 120}, 44, TextAnchor::MiddleCenter, Color(1, 1, 1, 0.75f));
    // Hidden until UpdateTaskList has counted the rows on show.
    none->SetActive(false);
    w->SetVisible(false, true);
    return w->gameObject();
}

void UITaskMain::Start() {
    UIBase::Start();
    SetText(_txtTitle, core::Configures::GetInfo(10074));
    SetText(_txtNoTasks, core::Configures::GetInfo(10074) + " \xE2\x9C\x93");
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Close(); }, this);
    // Covers a window that was made visible before its Start ran.
    if (m_bVisible) UpdateTaskList();
}

void UITaskMain::OpenTaskMain() {
    SetVisible(true, false);
    SetAsLastSibling();
    UpdateTaskList();
    // 1 is the top of the list. It is set after the rows are filled, so the position applies to
    // the current content.
    if (engine::ScrollRect* sr = _scrollRect.Get()) sr->SetVerticalNormalizedPosition(1);
    // The banner stays off while the window is open; OnClickButton_Close turns it on again, so
    // another way of closing would have to do the same.
    core::Ads().ShowBanner(false);
}

void UITaskMain::OnClickButton_Close() {
    SetVisible(false, true);
    core::Ads().ShowBanner(true);
}

// Works in two passes: first it rebuilds the rows if there are too few, then it writes the tasks
// into them in table order. With enough rows already there, a refresh just rewrites them.
void UITaskMain::UpdateTaskList() {
    engine::GameObject* content = _objContent.Get();
    if (!content) return;
    auto* rm = core::ResourceManager::GetInstance();
    const int want = (int)core::Configures::task.size();
    if (content->ChildCount() < want) {
        // Rows go back to the pool, then one row per task comes out of it.
        for (int i = content->ChildCount() - 1; i >= 0; --i) {
            engine::GameObject* row = content->Child(i);
            if (!row->ActiveSelf()) continue;
            if (rm) rm->DeleteTaskCounter(row);
            else engine::GameObject::Destroy(row);
        }
        for (int i = 0; i < want; ++i) {
            engine::GameObject* row = rm ? rm->NewTaskCounter() : engine::Resources::Instantiate(UITaskCounter::TEMPLATE, nullptr);
            // Stopping early leaves fewer rows than tasks; the pass below checks for that.
            if (!row) break;
            row->SetActive(true);
            core::UIManager::SetParent(row, content);
        }
    }
    int k = 0;
    int shown = 0;
    for (const auto& [id, cfg] : core::Configures::task) {
        if (k >= content->ChildCount()) {
            engine::Log::Error("error!");
            break;
        }
        UITaskCounter* row = content->Child(k++)->GetComponent<UITaskCounter>();
        if (!row) continue;
        row->SetInfo(TaskManager::GetTask(id), cfg);
        // Counted after SetInfo, because that call decides whether the row is visible.
        if (row->gameObject()->ActiveSelf()) ++shown;
    }
    // An empty task table does not count as everything collected, hence the test on want.
    SetActive(_objNoTasks, shown == 0 && want > 0);
}

// Searches by the id last written into the rows, as a row's position is not tied to a task id. A
// collected task has an inactive row and gives null.
UITaskCounter* UITaskMain::RowOf(int nTaskId) const {
    engine::GameObject* content = _objContent.Get();
    if (!content) return nullptr;
    for (int i = 0; i < content->ChildCount(); ++i)
        if (auto* row = content->Child(i)->GetComponent<UITaskCounter>())
            if (row->GetTaskId() == nTaskId && row->gameObject()->ActiveSelf()) return row;
    return nullptr;
}

}  // namespace progression
