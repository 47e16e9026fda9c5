/*
 * Registers the bonus windows' templates, creates the objects that carry the managers, and
 * describes the UFO bonus, the daily tasks and the adventures as JSON report sections. BonusHost
 * ties the sections to its own life: Awake adds them and OnDestroy removes them under the same
 * names. The builders keep nothing between calls; they read the player's record, the managers and
 * the windows afresh. Where one of these is absent they give an empty section, a zero, false or a
 * neutral word, so a report can be asked for at any time.
 */
#include "progression/BonusScene.h"

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/ui/UIManager.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Report.h"
#include "progression/AdventureRules.h"
#include "progression/TaskManager.h"
#include "progression/UFOController.h"
#include "progression/UIAdventureMain.h"
#include "progression/UITaskMain.h"
#include "progression/UIUfoMain.h"
#include "progression/UfoAnimaitonController.h"
#include "progression/UfoManager.h"

namespace progression {

namespace {

// The switch has no default, so a compiler can warn when a state is added; a value outside the
// enum ends up as Empty.
const char* UfoStateName(core::UFOStatus s) {
    switch (s) {
        case core::UFOStatus::Empty: return "Empty";
        case core::UFOStatus::Waitting: return "Waitting";
        case core::UFOStatus::Running: return "Running";
    }
    return "Empty";
}

const char* ViewStatusName(core::Def::eUfoStatus s) {
    switch (s) {
        case core::Def::eUfoStatus::none: return "none";
        case core::Def::eUfoStatus::appear: return "appear";
        case core::Def::eUfoStatus::move: return "move";
        case core::Def::eUfoStatus::leave: return "leave";
    }
    return "none";
}

// A borrowed pointer, null without a player model, so callers test it before use.
core::UserInfo* User() { return core::Models::GetInstance()->GetUserInfo().get(); }

}  // namespace

void RegisterBonusTemplates() {
    UIUfoMain::RegisterTemplate();
    UITaskMain::RegisterTemplates();
    UIAdventureMain::RegisterTemplate();
    UfoAnimaitonController::RegisterTemplates();
}

void BuildBonusObjects() {
    engine::GameObject::Create("UfoManager")->AddComponent<UfoManager>();
    engine::GameObject::Create("TaskManager")->AddComponent<TaskManager>();
    // This host adds the report sections; without it the managers run but report nothing.
    engine::GameObject::Create("BonusHost")->AddComponent<BonusHost>();
}

void BonusHost::Awake() {
    // The lambdas capture nothing, so an entry holds no pointer to this host, and the section is
    // built anew each time the report runs.
    engine::Report::Add("ufo", [](engine::Json& r) { r["ufo"] = UfoReport(); });
    engine::Report::Add("tasks", [](engine::Json& r) { r["tasks"] = TasksReport(); });
    engine::Report::Add("adventure", [](engine::Json& r) { r["adventure"] = AdventureReport(); });
}

void BonusHost::OnDestroy() {
    engine::Report::Remove("ufo");
    engine::Report::Remove("tasks");
    engine::Report::Remove("adventure");
}

engine::Json UfoReport() {
    engine::Json out = engine::Json::object();
    core::UserInfo* user = User();
    // Without a player the object has no keys at all, so a reader must not count on "state" being
    // there.
    if (!user) return out;
    core::UFOInfo& info = user->GetUFO();
    const auto& sys = core::Configures::sys;
    out["state"] = UfoStateName(info.GetState());
    out["offer"] = info.GetCurCfgId();
    const core::UFOCfg* row = core::Configures::ufo.Find(info.GetCurCfgId());
    out["offer_type"] = row ? (int)row->type : 0;
    // With no offer the time is forced to 0, whatever creation time the record holds.
    out["offer_made_at"] = info.GetCurCfgId() ? info.GetCreateTimestamp() : 0;
    out["count"] = info.GetCount();
    out["run_count"] = info.GetCurGameCount();
    out["last_end"] = info.GetLastTimestamp();
    // The first interval applies while the run count is 0, the regular one afterwards. With a last
    // end of 1000 and a first interval of 60, next_offer_at is 1060.
    int wait = info.GetCurGameCount() != 0 ? sys.ufoUpdateInterval : sys.ufoFirstInterval;
    // A time is given only in the Empty state with a last end on record; 0 means none can be told,
    // not that an offer is due.
    out["next_offer_at"] = info.GetState() == core::UFOStatus::Empty && info.GetLastTimestamp() != 0
                               ? info.GetLastTimestamp() + wait
                               : 0;
    out["ads_claim_at"] = UFOController::Instance().GetAdsStartTimestamp();
    // A guide holds the waiting offer: its stay time does not run.
    out["held"] = UFOController::Instance().IsOfferHeld();
    engine::Json queued = engine::Json::array();
    for (const auto& r : info.GetRewards()) {
        // Empty entries are skipped, so the array can be shorter than the stored queue.
        if (!r) continue;
        engine::Json q = engine::Json::object();
        q["id"] = r->id;
        q["type"] = (int)r->type;
        q["count"] = r->count;
        q["param"] = r->param;
        q["trackId"] = r->trackId;
        queued.push_back(q);
    }
    out["queued"] = queued;
    auto* mgr = UfoManager::GetInstance();
    out["applied"] = mgr ? mgr->AppliedCount() : 0;
    engine::Json view = engine::Json::object();
    auto* c = UfoAnimaitonController::GetInstance();
    view["status"] = c ? ViewStatusName(c->GetStatus()) : "none";
    view["on_screen"] = c ? c->IsOnScreen() : false;
    // The screen position needs both an active UFO object and a main camera; otherwise "x" and "y"
    // are left out rather than set to 0.
    if (c && c->GetUfo() && c->GetUfo()->ActiveInHierarchy())
        if (engine::Camera* cam = engine::Camera::Main()) {
            engine::Vec2 s = cam->WorldToScreenPoint(c->GetUfoPos());
            view["x"] = s.x;
            view["y"] = s.y;
        }
    out["view"] = view;
    auto* ui = core::UIManager::GetInstance();
    auto* popup = ui ? ui->GetUI<UIUfoMain>(core::eUIId::ufo_main) : nullptr;
    // A window that exists but is hidden counts as closed.
    out["popup"] = popup && popup->IsVisible();
    return out;
}

engine::Json TasksReport() {
    engine::Json out = engine::Json::array();
    if (!User()) return out;
    TaskManager* tasks = TaskManager::GetInstance();
    // The day check comes before any task is read, so whatever it changes already shows in the
    // rows below.
    if (tasks) tasks->CheckDay();
    // Rows follow the task table, not the player's progress, so untouched tasks are listed too.
    for (const auto& [id, cfg] : core::Configures::task) {
        core::TaskInfo& info = TaskManager::GetTask(id);
        engine::Json t = engine::Json::object();
        t["id"] = id;
        t["count"] = info.GetCount();
        t["target"] = cfg.args;
        // Received is tested first, so a task already paid out never reads as collectable.
        const char* status = info.GetStatus() == core::TaskStatus::Received
                                 ? "received"
                                 : (TaskManager::IsCollectable(info, cfg) ? "collectable" : "running");
        t["status"] = status;
        t["days"] = info.GetDays();
        out.push_back(t);
    }
    return out;
}

engine::Json AdventureReport() {
    engine::Json out = engine::Json::object();
    core::AdventureInfo* m = AdventureRules::PlayerRecord();
    if (!m) return out;
    // A thin view that holds only a reference to the record, so making one per report is cheap and
    // shows its present values.
    AdventureRules rules(*m);
    const char* state = "idle";
    switch (rules.GetState()) {
        case AdventureRules::State::Idle: state = "idle"; break;
        case AdventureRules::State::Running: state = "running"; break;
        case AdventureRules::State::Finished: state = "finished"; break;
    }
    out["state"] = state;
    // The same number as "index" in the offers below; it is negative when no adventure is in
    // progress.
    out["index"] = m->GetCurId();
    out["start"] = m->m_nStartTimestamp;
    out["end"] = m->m_nEndTimestamp;
    // Zero both when idle and when finished; "state" tells the two apart.
    out["left"] = rules.SecondsLeft();
    out["ads_cooldown_left"] = rules.AdsCooldownLeft();
    out["reset_left"] = rules.ResetLeft();
    out["count"] = m->GetCount();
    engine::Json offers = engine::Json::array();
    // Lists what is stored and rolls nothing, so the array is empty until something else has
    // filled the list.
    for (const auto& [k, offer] : m->GetListInfo()) {
        engine::Json o = engine::Json::object();
        o["index"] = k;
        o["id"] = offer.id;
        const core::AdventureCfg* row = AdventureRules::GetCfgById(offer.id);
        // An offer whose row is no longer in the table is still listed, with type and time 0.
        o["type"] = row ? (int)row->type : 0;
        o["time"] = row ? row->time : 0;
        o["main_id"] = offer.mainRewardId;
        o["main_count"] = offer.mainRewardCount;
        engine::Json sub = engine::Json::array();
        // Extra rewards appear as stored, not merged: main 5 x 10 with an extra 5 x 3 shows as two
        // entries here, though RewardsOf pays 13.
        for (const auto& [id, n] : offer.subReward) sub.push_back(engine::Json::array({id, n}));
        o["sub"] = sub;
        offers.push_back(o);
    }
    out["offers"] = offers;
    auto* ui = core::UIManager::GetInstance();
    auto* w = ui ? ui->GetUI<UIAdventureMain>(core::eUIId::adventure_main) : nullptr;
    out["window"] = w && w->IsVisible();
    // What the last collection in this scene granted (item id, amount).
    engine::Json last = engine::Json::array();
    // The list belongs to the window, so without one the array stays empty even if rewards were
    // granted.
    if (w)
        for (const auto& [id, n] : w->m_lstRewardList) last.push_back(engine::Json::array({id, n}));
    out["last_rewards"] = last;
    return out;
}

}  // namespace progression
