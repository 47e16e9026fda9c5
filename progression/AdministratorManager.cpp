#include "progression/AdministratorManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/services/AccountSystem.h"
#include "core/services/AudioManager.h"
#include "core/services/NotificationCenter.h"
#include "core/services/OrbelMath.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/Waits.h"
#include "progression/ScienceTree.h"
#include "progression/TaskManager.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace progression {

namespace {

using core::SkillPointType;

// v(type, para) of the administrator link of the science tree.
float Science(SkillPointType type, int para) {
    ScienceTree* tree = ScienceTree::GetInstance();
    if (!tree) return 0.0f;
    float v = tree->GetValue(3, type, para);
    return std::isfinite(v) ? v : 0.0f;
}

void Toast(int textId) {
    if (auto* nc = core::NotificationCenter::GetInstance())
        nc->ShowMsgBox(core::Configures::GetInfo(textId), core::NotificationCenter::eCallBackEventType::none, 1.0f);
}

double SecondsUntil(const core::DateTime& end) { return (end - core::DateTime::Now()).TotalSeconds(); }

}  // namespace

const char* WorkerTypeName(core::WorkerType t) {
    switch (t) {
        case core::WorkerType::AutomobileAccelerate: return "AutomobileAccelerate";
        case core::WorkerType::CoinAdd: return "CoinAdd";
        case core::WorkerType::CoinTimeAdd: return "CoinTimeAdd";
        case core::WorkerType::Discount: return "Discount";
    }
    return "None";
}

const char* WorkStatusName(core::WorkStatus s) {
    switch (s) {
        case core::WorkStatus::Idle: return "Idle";
        case core::WorkStatus::Casting: return "Casting";
        case core::WorkStatus::Colddown: return "Colddown";
    }
    return "None";
}

// ---- lifecycle -------------------------------------------------------------------

void AdministratorManager::Awake() {
    SingletonBehaviour::Awake();
    core::MainController::RegisterTick(core::MainController::eTickSlot::AdministratorManager, [this] { MainLoop(); });
    engine::Report::Add("admins", [](engine::Json& r) {
        engine::Json list = engine::Json::array();
        AdministratorManager* m = AdministratorManager::GetInstance();
        if (const std::list<WorkerPtr>* workers = m ? m->GetAdminList() : nullptr) {
            for (const WorkerPtr& w : *workers) {
                if (!w) continue;
                const core::WorkerCfg* cfg = GetCfg(w->GetId());
                engine::Json row = engine::Json::object();
                row["id"] = w->GetId();
                row["color"] = cfg ? cfg->color : 0;
                row["type"] = cfg ? WorkerTypeName(cfg->effectType) : "None";
                row["appointed"] = w->GetUsing();
                row["state"] = WorkStatusName(w->GetStatus());
                bool running = w->GetStatus() != WorkStatus::Idle;
                row["end"] = running ? w->GetEndTimestamp() : 0;
                row["left"] = running ? std::max(0.0, SecondsUntil(w->GetStatusEndTime())) : 0.0;
                row["price"] = w->GetPrice();
                list.push_back(row);
            }
        }
        r["admins"] = list;
    });
}

void AdministratorManager::Start() {
    BuildProbabilityPool();
    m_aryAllWorkerType = {WorkerType::AutomobileAccelerate, WorkerType::CoinAdd, WorkerType::CoinTimeAdd,
                          WorkerType::Discount};
    BindTrackRows();
    if (auto* map = world::MapManager::GetInstance())
        map->eventOnEnterTrack.Subscribe([this](int) { BindTrackRows(); }, this);
}

void AdministratorManager::OnDestroy() {
    if (GetInstance() == this) {
        core::MainController::RegisterTick(core::MainController::eTickSlot::AdministratorManager, nullptr);
        engine::Report::Remove("admins");
        if (auto* map = world::MapManager::GetInstance()) map->eventOnEnterTrack.UnsubscribeOwner(this);
        UnbindTrackRows();
    }
    SingletonBehaviour::OnDestroy();
}

void AdministratorManager::BuildProbabilityPool() {
    m_lstProbabilityPool.clear();
    for (const auto& [id, row] : core::Configures::worker)
        for (int i = 0; i < row.weight; ++i) m_lstProbabilityPool.push_back(row.id);
}

void AdministratorManager::BindTrackRows() {
    auto& user = core::Models::GetInstance()->GetUserInfo();
    if (!user) return;
    std::erase_if(m_lstBoundRows, [](const std::weak_ptr<core::TrackInfo>& w) { return w.expired(); });
    for (const auto& planet : user->GetBigMaps()) {
        if (!planet) continue;
        for (const auto& entry : planet->GetTracks()) {
            const std::shared_ptr<core::TrackInfo>& row = entry.second;
            if (!row) continue;
            bool bound = std::any_of(m_lstBoundRows.begin(), m_lstBoundRows.end(),
                                     [&](const std::weak_ptr<core::TrackInfo>& w) { return w.lock() == row; });
            if (bound) continue;
            row->AddWorkerEvent.Subscribe(
                [this](core::TrackInfo& t, const core::TrackInfo::EventData& e) { HandleEvent_AddWorker(t, e.worker); },
                this);
            row->RemoveWorkerEvent.Subscribe(
                [this](core::TrackInfo& t, const core::TrackInfo::EventData& e) {
                    HandleEvent_RemoveWorker(t, e.worker, e.sellType);
                },
                this);
            m_lstBoundRows.push_back(row);
        }
    }
}

void AdministratorManager::UnbindTrackRows() {
    for (const auto& w : m_lstBoundRows)
        if (auto row = w.lock()) {
            row->AddWorkerEvent.UnsubscribeOwner(this);
            row->RemoveWorkerEvent.UnsubscribeOwner(this);
        }
    m_lstBoundRows.clear();
}

// ---- where ------------------------------------------------------------------------

world::District* AdministratorManager::CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

int AdministratorManager::CurPlanetId() {
    auto* map = world::MapManager::GetInstance();
    world::Planet* p = map ? map->GetCurPlanet() : nullptr;
    return p ? p->GetId() : 0;
}

core::TrackInfo* AdministratorManager::CurTrackInfo() const {
    world::District* t = CurTrack();
    return t ? t->GetModelTrackInfo() : nullptr;
}

const core::WorkerCfg* AdministratorManager::GetCfg(int nId) { return core::Configures::worker.Find(nId); }

// ---- queries -----------------------------------------------------------------------

AdministratorManager::WorkerPtr AdministratorManager::GetCurUsingWorker() const {
    world::District* t = CurTrack();
    return t ? t->GetCurUsingWorker() : nullptr;
}

const std::list<AdministratorManager::WorkerPtr>* AdministratorManager::GetAdminList() const {
    core::TrackInfo* row = CurTrackInfo();
    return row ? &row->GetWorkers() : nullptr;
}

int AdministratorManager::GetCurNum() const {
    const auto* list = GetAdminList();
    return list ? (int)list->size() : 0;
}

bool AdministratorManager::CheckIfMaxNum() const { return GetCurNum() >= core::Configures::sys.adminCommon_hireMax; }

bool AdministratorManager::CheckIfCanBuy() const {
    auto* account = core::AccountSystem::GetInstance();
    if (!account || !CurTrack()) return false;
    return account->GetCoin(CurPlanetId()) >= GetRealtimePrice() && !CheckIfMaxNum();
}

bool AdministratorManager::CheckIfCanAppoint() const {
    const auto* list = GetAdminList();
    if (!list) return false;
    WorkerPtr used = GetCurUsingWorker();
    if (used && used->GetStatus() != WorkStatus::Colddown) return false;
    for (const WorkerPtr& w : *list)
        if (w && !w->GetUsing() && w->GetStatus() == WorkStatus::Idle) return true;
    return false;
}

bool AdministratorManager::CheckIfCanCast(WorkerPtr& appointed) const {
    appointed = GetCurUsingWorker();
    return appointed && appointed->GetStatus() == WorkStatus::Idle;
}

bool AdministratorManager::PreCheckIfSpecifiedPrice() const {
    world::District* t = CurTrack();
    return t && t->IsTheFirstTrackOfGame() && t->GetPrestigeTimes() == 0;
}

bool AdministratorManager::CheckIfSpecifiedPrice(double& dSpecialPrice) const {
    core::TrackInfo* row = CurTrackInfo();
    const auto& prices = core::Configures::sys.adminCommon_beginPrice;
    if (!row || !PreCheckIfSpecifiedPrice()) return false;
    int n = row->GetWorkerBuyCount();
    if (n < 0 || n >= (int)prices.size()) return false;
    dSpecialPrice = prices[n];
    return true;
}

double AdministratorManager::GetRealtimePrice(bool& bSpecialPrice) const {
    bSpecialPrice = false;
    world::District* t = CurTrack();
    core::TrackInfo* row = CurTrackInfo();
    if (!t || !row) return 0.0;
    int n = row->GetWorkerBuyCount();
    if (PreCheckIfSpecifiedPrice()) n = std::max(0, n - (int)core::Configures::sys.adminCommon_beginPrice.size());
    const core::TrackCfg* trackCfg = core::Configures::track.Find(t->GetId());
    double cost = trackCfg ? (double)trackCfg->hireCost : 0.0;
    const double growth = 1.0 + core::Configures::sys.adminCommon_priceAdd;
    // Step by step as far as players hire (the exact figures they have always
    // seen); a count beyond that, which only an edited save holds, in closed
    // form, so the price never costs time in proportion to the count.
    constexpr int kSteppedHires = 4096;
    if (n <= kSteppedHires)
        for (int i = 0; i < n; ++i) cost *= growth;
    else
        cost *= std::pow(growth, (double)n);
    double special = 0.0;
    if (CheckIfSpecifiedPrice(special)) {
        bSpecialPrice = true;
        return special;
    }
    float factor = 1.0f - Science(SkillPointType::WorkerHireCost, 0);
    return cost * (double)factor;
}

float AdministratorManager::GetRealTimeDuration(const core::WorkerCfg& cfg) {
    return (float)cfg.effectDuration * (1.0f + Science(SkillPointType::WorkerEffectDurationAdd, 0));
}

float AdministratorManager::GetRealTimeColddown(const core::WorkerCfg& cfg) {
    return (float)cfg.effectCooldown * (1.0f - Science(SkillPointType::WorkerCooldown, 0));
}

float AdministratorManager::GetRealTimeImmediateGainPromote(const core::WorkerCfg& cfg, float& fInitPromote) {
    fInitPromote = cfg.effectDuration > 0 ? cfg.effectVal / (float)cfg.effectDuration : 0.0f;
    return cfg.effectVal * (1.0f + Science(SkillPointType::WorkerEffectAdd, (int)WorkerType::CoinTimeAdd));
}

std::string AdministratorManager::GetRealtimePromote(int nAdminId) {
    const core::WorkerCfg* cfg = GetCfg(nAdminId);
    if (!cfg) {
        engine::Log::Error("worker cfg not found by the id");
        return "";
    }
    float a = 0.0f;
    bool percent = false;
    switch (cfg->effectType) {
        case WorkerType::AutomobileAccelerate:
            a = world::District::GetRealTimeSpeedPromote(*cfg) - (cfg->effectVal + 1.0f);
            break;
        case WorkerType::CoinAdd: a = world::District::GetRealTimePromote(*cfg) - (cfg->effectVal + 1.0f); break;
        case WorkerType::CoinTimeAdd: {
            float init = 0.0f;
            a = GetRealTimeImmediateGainPromote(*cfg, init) - cfg->effectVal;
            break;
        }
        case WorkerType::Discount:
            a = world::District::GetRealTimeDiscount(*cfg) * 100.0f - cfg->effectVal;
            percent = true;
            break;
        default: return "";
    }
    if (!HasSciencePromote(a)) return "";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", a);
    return std::string("<Color=#00FF7F>(+") + buf + (percent ? "%)</Color>" : ")</Color>");
}

core::eWorkerColor AdministratorManager::GetColorById(int nId) {
    const core::WorkerCfg* cfg = GetCfg(nId);
    return cfg ? (eWorkerColor)cfg->color : (eWorkerColor)0;
}

int AdministratorManager::GenerateteStatsInfo(int nAdminId) const {
    world::District* t = CurTrack();
    return nAdminId * 1000 + (t ? t->GetPrestigeTimes() * 100 + t->GetId() : 0);
}

// ---- hire --------------------------------------------------------------------------

int AdministratorManager::TryBuyOneAdmin() {
    core::TrackInfo* row = CurTrackInfo();
    auto* account = core::AccountSystem::GetInstance();
    if (!row || !account) {
        engine::Log::Warning("TryBuyOneAdmin: no current track");
        return 0;
    }
    if (CheckIfMaxNum()) {
        Toast(11001);
        return 0;
    }
    double price = GetRealtimePrice();
    if (price > account->GetCoin(CurPlanetId())) {
        Toast(10012);
        return 0;
    }
    int id = RandomBuyOneAdmin();
    if (!GetCfg(id)) {
        // An empty pool or a colour without a row of the drawn type: hiring
        // nobody keeps the coins and the record list sound.
        engine::Log::Error("invalid worker id");
        szTestInfo += "|no row";
        return 0;
    }
    if (row->GetWorkerBuyCount() < std::numeric_limits<int>::max()) row->SetWorkerBuyCount(row->GetWorkerBuyCount() + 1);
    auto record = std::make_shared<core::WorkerInfo>();
    record->SetId(id);
    record->m_eStatus = WorkStatus::Idle;
    record->m_bIsUsing = false;
    record->SetPrice(price);
    row->AddWorker(record);
    return id;
}

int AdministratorManager::RandomBuyOneAdmin() {
    core::TrackInfo* row = CurTrackInfo();
    const auto& begin = core::Configures::sys.adminCommon_beginAdmin;
    int n = row ? row->GetWorkerBuyCount() : 0;
    if (PreCheckIfSpecifiedPrice() && n >= 0 && n < (int)begin.size()) {
        szTestInfo += "开局固定";
        return begin[n];
    }
    if (!CheckIfRecentBuyHasColor(eWorkerColor::Orange)) {
        szTestInfo += "保底橙色";
        return DirectlyBuyColor(eWorkerColor::Orange);
    }
    int id = CommonRandom();
    if (GetColorById(id) == eWorkerColor::Orange) {
        szTestInfo += "抽中橙色";
        return DirectlyBuyColor(eWorkerColor::Orange);
    }
    szTestInfo += "普通抽取";
    return id;
}

bool AdministratorManager::CheckIfRecentBuyHasColor(eWorkerColor color) const {
    core::TrackInfo* row = CurTrackInfo();
    if (!row) return true;
    const std::vector<int>& history = row->GetWorkerHistory();
    int k = core::Configures::sys.adminCommon_forceGoldcount - 1;
    if ((int)history.size() < k) return true;
    int examine = k <= 0 ? 1 : k;
    int seen = 0;
    for (auto it = history.rbegin(); it != history.rend() && seen < examine; ++it, ++seen)
        if (GetColorById(*it) == color) return true;
    return false;
}

int AdministratorManager::DirectlyBuyColor(eWorkerColor color) {
    m_dicCurOwnedTypeOfColor.clear();
    if (const auto* list = GetAdminList())
        for (const WorkerPtr& w : *list) {
            const core::WorkerCfg* cfg = w ? GetCfg(w->GetId()) : nullptr;
            if (cfg && (eWorkerColor)cfg->color == color) m_dicCurOwnedTypeOfColor.insert(cfg->effectType);
        }
    m_lstTypesNotHavingSpecifiedColor.clear();
    std::vector<WorkerType> all = m_aryAllWorkerType.empty()
                                      ? std::vector<WorkerType>{WorkerType::AutomobileAccelerate, WorkerType::CoinAdd,
                                                                WorkerType::CoinTimeAdd, WorkerType::Discount}
                                      : m_aryAllWorkerType;
    if (m_dicCurOwnedTypeOfColor.empty() || m_dicCurOwnedTypeOfColor.size() >= all.size()) {
        m_lstTypesNotHavingSpecifiedColor = all;
    } else {
        for (WorkerType t : all)
            if (!m_dicCurOwnedTypeOfColor.count(t)) m_lstTypesNotHavingSpecifiedColor.push_back(t);
    }
    return GetSpecifiedColorByRandomType(color, m_lstTypesNotHavingSpecifiedColor);
}

int AdministratorManager::GetSpecifiedColorByRandomType(eWorkerColor color, const std::vector<WorkerType>& types) {
    if (types.empty()) {
        engine::Log::Error("invalid worker id");
        return 0;
    }
    WorkerType t = types[core::OrbelMath::GetRandomIndex(0, (int)types.size())];
    for (const auto& [id, row] : core::Configures::worker)
        if ((eWorkerColor)row.color == color && row.effectType == t) return row.id;
    engine::Log::Error("invalid worker id");
    return 0;
}

int AdministratorManager::CommonRandom() {
    if (m_lstProbabilityPool.empty()) return 0;
    return m_lstProbabilityPool[core::OrbelMath::GetRandomIndex(0, (int)m_lstProbabilityPool.size())];
}

void AdministratorManager::HandleEvent_AddWorker(core::TrackInfo&, const WorkerPtr& worker) {
    if (!worker) return;
    if (auto* account = core::AccountSystem::GetInstance()) account->DecCoin(CurPlanetId(), worker->GetPrice());
    eventOnBuyAdminSucceed(worker);
}

// ---- appoint and dismiss ------------------------------------------------------------

void AdministratorManager::Use(const WorkerPtr& record) {
    if (!record) return;
    WorkerPtr old = GetCurUsingWorker();
    if (old && old != record) Quit(old, true);
    record->SetUsing(true);
    eventOnUse(record);
}

void AdministratorManager::Quit(const WorkerPtr& record, bool bNotUpdateList) {
    if (!record) return;
    record->SetUsing(false);
    if (record->GetStatus() == WorkStatus::Casting) EndSkill(record);
    eventOnDismiss(record, bNotUpdateList);
}

// ---- skill ---------------------------------------------------------------------------

void AdministratorManager::CastSkill(const WorkerPtr& record) {
    if (!record) return;
    const core::WorkerCfg* cfg = GetCfg(record->GetId());
    if (!cfg) {
        engine::Log::Error("worker cfg not found");
        return;
    }
    core::DateTime now = core::DateTime::Now();
    record->SetStatusStartTime(now);
    record->SetStatusEndTime(now.AddSeconds((double)GetRealTimeDuration(*cfg)));
    record->SetStatus(WorkStatus::Casting);
    if (world::District* t = CurTrack()) t->CalculateDPS(now);
    core::AudioManager::Play(core::AudioManager::eSe_New::GuanLiYuanShiYongJiNeng);
    eventOnCastSkill(record);
    // Only this record is stepped: the others already had their step this second.
    ProcessWorker(record);
    DoImmediateCoinGain(record);
    // A cast counts for its daily task.
    TaskManager::Count((int)core::Def::eTaskId::use_admin_skill);
}

void AdministratorManager::EndSkill(const WorkerPtr& record) {
    if (!record) return;
    const core::WorkerCfg* cfg = GetCfg(record->GetId());
    core::DateTime now = core::DateTime::Now();
    core::DateTime end = record->GetStatusEndTime();
    core::DateTime t = end < now ? end : now;
    record->SetStatusStartTime(t);
    record->SetStatusEndTime(t.AddSeconds(cfg ? (double)GetRealTimeColddown(*cfg) : 0.0));
    record->SetStatus(WorkStatus::Colddown);
    if (world::District* track = CurTrack()) track->CalculateDPS(now);
    eventOnSkillEnd(record);
    ProcessWorker(record);
    DoImmediateCoinGain(record);
}

void AdministratorManager::EndColdDown(const WorkerPtr& record) {
    if (!record) return;
    record->SetStatus(WorkStatus::Idle);
    eventOnColdDownEnd(record);
}

void AdministratorManager::MainLoop() {
    const auto* list = GetAdminList();
    if (!list) return;
    // A copy: the handlers of the events below may rebuild views, never the list,
    // but a sale from a handler must not invalidate the walk.
    std::vector<WorkerPtr> records(list->begin(), list->end());
    for (const WorkerPtr& r : records) ProcessWorker(r);
}

void AdministratorManager::ProcessWorker(const WorkerPtr& record) {
    if (!record) return;
    switch (record->GetStatus()) {
        case WorkStatus::Colddown: {
            double left = SecondsUntil(record->GetStatusEndTime());
            if (left < 1.0) EndColdDown(record);
            else if (record->GetUsing()) eventOnCounting(record, left);
            break;
        }
        case WorkStatus::Casting: {
            double left = SecondsUntil(record->GetStatusEndTime());
            if (left < 1.0) {
                EndSkill(record);
                break;
            }
            if (record->GetUsing()) eventOnCounting(record, left);
            m_fCoinTimeAddTimeElapse += 1.0f;
            if (m_fCoinTimeAddTimeElapse >= COIN_TIME_ADD_INTERVAL) {
                m_fCoinTimeAddTimeElapse = 0.0f;
                DoImmediateCoinGain(record);
            }
            break;
        }
        case WorkStatus::Idle: break;
    }
}

void AdministratorManager::DoImmediateCoinGain(const WorkerPtr& record) {
    const core::WorkerCfg* cfg = record ? GetCfg(record->GetId()) : nullptr;
    if (!cfg || cfg->effectType != WorkerType::CoinTimeAdd) return;
    world::District* t = CurTrack();
    double cps = t ? t->GetCPS() : 0.0;
    double gain = cps * (double)cfg->effectVal * (double)COIN_TIME_ADD_INTERVAL *
                  (1.0 + (double)Science(SkillPointType::WorkerEffectAdd, (int)WorkerType::CoinTimeAdd));
    Delay_CollectGain(gain);
    eventOnIntervalGain();
    m_fCoinTimeAddTimeElapse = 0.0f;
}

void AdministratorManager::Delay_CollectGain(double dGainPerRound) {
    if (!(dGainPerRound > 0) || !std::isfinite(dGainPerRound)) return;
    engine::Waits::After(gameObject(), COLLECT_GAIN_DELAY, [dGainPerRound] {
        if (auto* account = core::AccountSystem::GetInstance()) account->IncCoin(CurPlanetId(), dGainPerRound);
    });
}

// ---- sales ----------------------------------------------------------------------------

void AdministratorManager::OnClickButton_HalfPrice(const WorkerPtr& record) {
    core::TrackInfo* row = CurTrackInfo();
    if (row && record) row->RemoveWorker(record, WorkerSellType::Normal);
}

void AdministratorManager::OnClickButton_WatchAdsFullPrice(const WorkerPtr& record) {
    core::TrackInfo* row = CurTrackInfo();
    if (row && record) row->RemoveWorker(record, WorkerSellType::Ads);
}

void AdministratorManager::StopLeavingWorker(const WorkerPtr& record) {
    bool wasCasting = record->GetStatus() == WorkStatus::Casting;
    record->SetUsing(false);
    if (!wasCasting) return;
    core::DateTime now = core::DateTime::Now();
    record->SetStatusStartTime(now);
    record->SetStatusEndTime(now);
    record->SetStatus(WorkStatus::Colddown);
    if (world::District* t = CurTrack()) t->CalculateDPS(now);
    eventOnSkillEnd(record);
}

void AdministratorManager::HandleEvent_RemoveWorker(core::TrackInfo&, const WorkerPtr& worker, WorkerSellType eType) {
    if (!worker) return;
    StopLeavingWorker(worker);
    if (eType == WorkerSellType::Del) return;
    double refund = eType == WorkerSellType::Ads ? worker->GetPrice() : worker->GetPrice() * 0.5;
    if (auto* account = core::AccountSystem::GetInstance()) account->IncCoin(CurPlanetId(), refund);
    Toast(10002);
    eventOnSellSucceed(worker);
}

#if LOOPLINE_DEV_TOOLS
void AdministratorManager::TestBuy() {
    szTestTotalInfo.clear();
    for (int i = 0; i < TEST_BUY_COUNT; ++i) {
        szTestInfo.clear();
        int id = TryBuyOneAdmin();
        const core::WorkerCfg* cfg = GetCfg(id);
        szTestTotalInfo += "【";
        szTestTotalInfo += cfg ? std::to_string(cfg->color) : std::string("-");
        szTestTotalInfo += "|";
        szTestTotalInfo += cfg ? WorkerTypeName(cfg->effectType) : "none";
        szTestTotalInfo += "】";
        szTestTotalInfo += szTestInfo;
    }
    engine::Log::Info(szTestTotalInfo);
}
#endif

}  // namespace progression
