/*
 * Sets up the progression part of the main scene and describes its state for the run report.
 * Templates are registered first, then the managers are created, and ProgressionHost ties them to
 * the shop, the top bar and the report. The host subscribes to the administrator events and
 * registers two report callbacks, and takes both back when it is destroyed. The report functions
 * read the current track, the science tree and the boost line afresh on every call and change
 * nothing in them.
 */
#include "progression/ProgressionScene.h"

#include <cmath>

#include "core/config/Configures.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Report.h"
#include "engine/UI.h"
#include "field/UICPosButtonsContainer.h"
#include "field/VuvArIru.h"
#include "progression/AdministratorManager.h"
#include "progression/BonusScene.h"
#include "progression/ItemSystem.h"
#include "progression/ScienceTree.h"
#include "progression/UIAdminMain.h"
#include "progression/UIBuffMain.h"
#include "progression/UIItemBagMain.h"
#include "progression/UIScienceTreeMain.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace progression {

namespace {

world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

// Gives the report a stable text key for a boost type. A value outside the listed cases also ends
// as "none", because the switch has no default and falls through to the last return.
const char* PromoteTypeName(core::Def::ePromoteType t) {
    using P = core::Def::ePromoteType;
    switch (t) {
        case P::item_coin: return "item_coin";
        case P::item_speed: return "item_speed";
        case P::ads: return "ads";
        case P::track: return "track";
        case P::science: return "science";
        case P::admin_coin: return "admin_coin";
        case P::admin_speed: return "admin_speed";
        case P::none: break;
    }
    return "none";
}

// JSON has no notation for NaN or infinity, so such a number is reported as 0. A 0 in the report
// can therefore mean either a real zero or an unusable value.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

void RegisterProgressionTemplates() {
    UIAdminMain::RegisterTemplates();
    UIItemBagMain::RegisterTemplates();
    UIScienceTreeMain::RegisterTemplates();
    UIBuffDetailMain::RegisterTemplates();
    RegisterBonusTemplates();
}

// ProgressionHost comes after AdministratorManager because its Awake looks that manager up and
// skips the skill subscriptions when there is none.
void BuildProgressionObjects() {
    engine::GameObject::Create("ScienceTree")->AddComponent<ScienceTree>();
    engine::GameObject::Create("ItemSystem")->AddComponent<ItemSystem>();
    engine::GameObject::Create("AdministratorManager")->AddComponent<AdministratorManager>();
    engine::GameObject::Create("ProgressionHost")->AddComponent<ProgressionHost>();
    // The UFO bonus, the daily tasks and the adventures' report.
    BuildBonusObjects();
}

// The subscriptions and report keys are set up before the window container is looked for. Without
// a container the method stops there, so only the boost line is missing and the rest still works.
void ProgressionHost::Awake() {
    // A discount skill that starts or ends changes the vehicle prices at once.
    if (auto* admins = AdministratorManager::GetInstance()) {
        // One handler serves both the start and the end of a skill, since it recomputes prices
        // from the current state and needs no flag for which happened. It captures nothing; the
        // `this` given to Subscribe is the owner tag that OnDestroy uses to unsubscribe.
        auto shop = [](const AdministratorManager::WorkerPtr& w) {
            if (!w) {
                engine::Log::Error("worker null");
                return;
            }
            const core::WorkerCfg* cfg = AdministratorManager::GetCfg(w->GetId());
            if (!cfg) {
                engine::Log::Error("worker cfg not found");
                return;
            }
            // Skills of other kinds leave the shop untouched.
            if (cfg->effectType != core::WorkerType::Discount) return;
            if (auto* vehicles = field::VuvArIru::GetInstance()) {
                vehicles->FreeAutoLoop();
                vehicles->DiscountLoop();
            }
            if (auto* mgr = core::UIManager::GetInstance())
                if (auto* cluster = mgr->GetUI<field::UICPosButtonsContainer>(core::eUIId::cpos_container))
                    cluster->FlagLoop();
        };
        admins->eventOnCastSkill.Subscribe(shop, this);
        admins->eventOnSkillEnd.Subscribe(shop, this);
    }
    engine::Report::Add("boosts", [](engine::Json& r) { r["boosts"] = BoostsReport(); });
    engine::Report::Add("science", [](engine::Json& r) { r["science"] = ScienceReport(); });
    auto* mgr = core::UIManager::GetInstance();
    engine::GameObject* parent = mgr ? mgr->GetUIContainer() : nullptr;
    if (!parent) {
        engine::Log::Error("ProgressionHost: no window container");
        return;
    }
    // The boost line sits in the top bar, drawn over it and under every window.
    UIBuffMain* line = UIBuffMain::Build(parent);
    if (auto* rt = line->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();
    // The new line is moved directly behind UI_Top: with UI_Top at index 3 it goes to index 4. If
    // no child has that name, `after` stays -1 and the line becomes the first child.
    int after = -1;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->Child(i)->Name() == "UI_Top") after = i;
    line->gameObject()->SetSiblingIndex(after + 1);
}

// The administrator manager may already be gone when the scene ends, hence the null check. The
// report keys are removed in either case.
void ProgressionHost::OnDestroy() {
    if (auto* admins = AdministratorManager::GetInstance()) {
        admins->eventOnCastSkill.UnsubscribeOwner(this);
        admins->eventOnSkillEnd.UnsubscribeOwner(this);
    }
    engine::Report::Remove("boosts");
    engine::Report::Remove("science");
}

// Without a current track the multipliers get neutral values so the keys are still present: 1 for
// the factors, but 0 for short_term_speed, cps and the track id. `sources` is then an empty array.
engine::Json BoostsReport() {
    engine::Json out = engine::Json::object();
    world::District* t = CurTrack();
    out["track"] = t ? t->GetId() : 0;
    out["coin"] = t ? Finite(t->GetRealtimeCoinPromote()) : 1.0;
    out["speed"] = t ? Finite(t->GetRealtimeSpeedPromote()) : 1.0;
    out["short_term_coin"] = t ? Finite(t->GetShortTermCoinPromote()) : 1.0;
    out["short_term_speed"] = t ? Finite(t->GetShortTermSpeedPromote()) : 0.0;
    out["discount"] = t ? Finite(t->GetShortTermDiscount()) : 1.0;
    out["cps"] = t ? Finite(t->GetCPS()) : 0.0;
    engine::Json sources = engine::Json::array();
    if (t) {
        // These are the timed sources, each with its remaining time in "left". The two rows added
        // after the loop have no "left" key, so a reader of the report must not expect it on every
        // source.
        for (const auto& d : t->GetPromoteBuffDetail()) {
            engine::Json s = engine::Json::object();
            s["type"] = PromoteTypeName(d.eType);
            s["factor"] = Finite(d.fPromote);
            s["left"] = Finite(d.dLeftTime);
            sources.push_back(s);
        }
        // The permanent ones: prestige and the science tree.
        engine::Json track = engine::Json::object();
        track["type"] = "track";
        track["factor"] = Finite(t->GetTrackPromote(-1));
        sources.push_back(track);
        engine::Json science = engine::Json::object();
        science["type"] = "science";
        science["factor"] = Finite(t->GetSciencePromote());
        sources.push_back(science);
    }
    out["sources"] = sources;
    engine::Json line = engine::Json::array();
    auto* mgr = core::UIManager::GetInstance();
    // The texts come from the boost line itself, so the report can be compared with what the
    // player sees. The array stays empty while that window does not exist.
    if (auto* buff = mgr ? mgr->GetUI<UIBuffMain>(core::eUIId::buff_main) : nullptr)
        for (const std::string& v : buff->ShownValues()) line.push_back(v);
    out["line"] = line;
    return out;
}

engine::Json ScienceReport() {
    engine::Json out = engine::Json::object();
    ScienceTree* tree = ScienceTree::GetInstance();
    engine::Json links = engine::Json::array();
    engine::Json leaves = engine::Json::array();
    if (tree) {
        const auto& costs = core::Configures::sys.talentCommon;
        // Spent points are not stored anywhere in the tree, so they are rebuilt from the leaf
        // levels. Each link gets a row even when none of its leaves is unlocked.
        for (const auto& [link, list] : tree->GetLeafLinks()) {
            long long spent = 0;
            for (const auto& leaf : list) {
                if (!leaf) continue;
                int level = leaf->GetLevel();
                // Entry lv holds the price of going from lv to lv + 1. With prices 1, 2 and 4 for
                // entries 0, 1 and 2, a leaf at level 3 adds 7. Levels without an entry add
                // nothing, and the sum uses today's table, not what was really paid.
                for (int lv = 0; lv < level; ++lv)
                    if (auto it = costs.find(lv); it != costs.end()) spent += it->second;
                // Locked leaves have added nothing to `spent` and are left out of the list.
                if (level <= 0) continue;
                engine::Json l = engine::Json::object();
                l["id"] = leaf->GetId();
                l["level"] = level;
                l["value"] = Finite(leaf->GetValue());
                leaves.push_back(l);
            }
            engine::Json row = engine::Json::object();
            row["link"] = link;
            row["points"] = tree->GetSkillPoint(link);
            row["spent"] = spent;
            links.push_back(row);
        }
    }
    out["links"] = links;
    out["leaves"] = leaves;
    world::District* t = CurTrack();
    out["track_coin_multiplier"] = t ? Finite(t->GetSciencePromote()) : 1.0;
    return out;
}

}  // namespace progression
