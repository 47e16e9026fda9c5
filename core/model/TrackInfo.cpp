/*
 * Loads, repairs, changes and saves the state of one track. InitWithJson takes the members of a
 * record in whatever order they come, holds the level back until the id is known, then lets
 * ClampToTables lower what exceeds the loaded configuration tables. GetJsonData builds the record
 * as a tree and WriteJson streams the same members, so a new member has to be added to both and to
 * the reader. The setters change the fields at run time and raise the track's events; they do no
 * range checks, which happen on reading only.
 */
#include "core/model/TrackInfo.h"
#include "core/model/SaveValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "core/config/CfgUtil.h"
#include "core/config/Configures.h"
#include "core/model/VyUtils.h"
#include "engine/Log.h"

namespace core {

namespace {
// Vehicle levels of a track: ids are track id * 100 + level, so no ladder
// goes past 99; the loaded tables narrow it to the track's own ladder.
constexpr int kLevelCap = 99;
// Most boxes kept queued on a track (see the "boxes" reader).
constexpr size_t kMaxQueuedBoxes = 64;

// The ladders of every track, counted once per loading of the tables: a save
// of many rows then costs one lookup per row, not one walk of the table.
int LadderOf(int trackId) {
    // These statics serve all tracks. The counts are rebuilt when the generation stored here
    // differs from the one Configures reports, so a reload of the tables takes effect on the next
    // call.
    static int s_nGeneration = -1;
    static std::unordered_map<int, int> s_ladders;
    if (s_nGeneration != Configures::LoadGeneration()) {
        s_ladders.clear();
        // Integer division drops the level: vehicle id 305 counts for track 3. The row count
        // stands for the top level, which holds as long as a track's levels run from 1 upwards
        // without gaps.
        for (const auto& [id, row] : Configures::automobile) ++s_ladders[id / 100];
        s_nGeneration = Configures::LoadGeneration();
    }
    auto it = s_ladders.find(trackId);
    const int count = it == s_ladders.end() ? 0 : it->second;
    // A track with 30 rows gives 30. No rows at all (unknown track or empty table) gives 99 rather
    // than 0, so missing tables do not wipe out levels; 99 or more rows give 99 too.
    return count > 0 && count < kLevelCap ? count : kLevelCap;
}

// Most hires whose price is still a finite number: the price grows by the
// factor 1 + priceAdd per hire past the opening prices. No bound (the int
// range) when it does not grow.
int MaxFiniteHireCount(int trackId) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const TrackCfg* row = Configures::track.Find(trackId);
    const double growth = 1.0 + Configures::sys.adminCommon_priceAdd;
    // Each test protects the formula below: a cost of 0 would divide by zero, and a growth of 1
    // has the logarithm 0. Writing !(growth > 1) instead of growth <= 1 also catches NaN, for
    // which every comparison is false.
    if (!row || row->hireCost <= 0 || !(growth > 1) || !std::isfinite(growth)) return kMax;
    // One hire short of the bound leaves room for rounding.
    const double n = std::floor(std::log(std::numeric_limits<double>::max() / row->hireCost) / std::log(growth)) - 1 +
                     (double)Configures::sys.adminCommon_beginPrice.size();
    // The bound solves hireCost * growth^k <= largest double for k. With cost 100 and growth 1.5
    // the quotient of the logarithms is about 1739.2, floored to 1739, less one is 1738; three
    // opening prices make it 1741. The negated test sends NaN to 0 as well.
    if (!(n > 0)) return 0;
    // Compared as double before the cast, because converting a double outside the int range is
    // undefined. A growth barely above 1 can give such a number.
    return n >= (double)kMax ? kMax : (int)n;
}
}  // namespace

// Expects a freshly made object: workers, vehicles, history and boxes are appended to the lists,
// so a second call would double them. Data that is not an object leaves the defaults, skips the
// clamping and still returns true.
bool TrackInfo::InitWithJson(const engine::Json& data) {
    if (!data.is_object()) return true;
    using K = TrackInfoDataKey;
    // Points into data, which outlives the loop, so nothing is copied.
    const engine::Json* lvValue = nullptr;
    for (auto it = data.begin(); it != data.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        int n = 0;
        if (key == K::ID) {
            // The flag takes the result of the conversion, not the mere presence of the key, so an
            // id that could not be read leaves the row marked for repair.
            m_bReadId = save::AsInt(v, key, m_nId, 0, save::kIntMax);
        } else if (key == K::LV) {
            lvValue = &v;  // read once the id is known
        } else if (key == K::REBUILD) {
            // Only the sign and the int range are checked here. The real limit depends on the
            // track id, which may come later in the record, so ClampToTables applies it after the
            // loop.
            save::AsInt(v, key, m_nRebuildCount, 0, save::kIntMax);
        } else if (key == K::WORKER_BUY_COUNT) {
            save::AsInt(v, key, m_nWorkerBuyCount, 0, save::kIntMax);
        } else if (key == K::LOCK) {
            // Any other type is ignored: the track stays locked by default and ReadLock stays
            // false.
            if (v.is_boolean()) {
                m_bLock = v.get<bool>();
                m_bReadLock = true;
            }
        } else if (key == K::INCOME) {
            save::AsNumber(v, key, m_fTmpIncome, 0.0, save::kDoubleMax);
        } else if (key == K::LAST_ONLINE) {
            m_nLastOnlineTimestamp = VyUtils::JsonData2Timestamp(v);
        } else if (key == K::ADS_START) {
            m_nAdsStartTimestamp = VyUtils::JsonData2Timestamp(v);
        } else if (key == K::ADS_END) {
            m_nAdsEndTimestamp = VyUtils::JsonData2Timestamp(v);
        } else if (key == K::WORKER) {
            // Here and below, continue moves on to the next member, so one malformed member does
            // not cost the rest of the record.
            if (!v.is_array()) continue;
            for (const engine::Json& e : v) {
                auto worker = std::make_shared<WorkerInfo>();
                worker->InitWithJson(e);
                m_lstWorker.push_back(worker);
            }
        } else if (key == K::AUTOMOBILE) {
            if (!v.is_array()) continue;
            for (const engine::Json& e : v) {
                auto automobile = std::make_shared<AutomobileInfo>();
                automobile->InitWithJson(e);
                m_lstAutomobiles.push_back(automobile);
            }
        } else if (key == K::WORKER_BUY_HISTORY) {
            // The stored history is taken in full. The limit of M_WORKER_HISTORY_MAX is applied
            // when AddWorkerHistory next runs.
            if (!v.is_array()) continue;
            for (const engine::Json& e : v)
                if (save::AsInt(e, key, n)) m_queWorkerHistory.push_back(n);
        } else if (key == K::BUY_COUNT) {
            if (!v.is_object()) continue;
            for (auto b = v.begin(); b != v.end(); ++b) {
                int id = 0, count = 0;
                // The vehicle id is the member name, a string in JSON, and the count its value. A
                // pair is stored only if both convert; otherwise that pair alone is skipped.
                if (cfg::ParseIntKey(b.key(), id) && save::AsInt(b.value(), key, count, 0, save::kIntMax))
                    m_mapAutomobileBuyCount.Set(id, count);
            }
        } else if (key == K::BOXES) {
            if (!v.is_array()) continue;
            for (const engine::Json& e : v) {
                if (!e.is_object()) continue;
                int type = 0, id = 0, num = 1;
                // A box without a readable type or id is dropped, since neither has a sensible
                // default. The number may be absent and is then 1; values below 1 are raised to 1.
                if (!e.contains("type") || !engine::json::AsInt(e["type"], type)) continue;
                if (!e.contains("id") || !engine::json::AsInt(e["id"], id)) continue;
                if (e.contains("num")) engine::json::AsInt(e["num"], num);
                if (type < 0 || type > (int)AddAutomobileSrcType::Count || id < 1 || id > 99) continue;
                m_mapBoxs.push_back(std::make_shared<RewardBoxInfo>((AddAutomobileSrcType)type, id, num < 1 ? 1 : num));
            }
            // Boxes wait only for a free lot (a timed drop comes only when
            // one is free, a UFO reward brings three): a longer queue is an
            // edited save, and each box would become a vehicle.
            if (m_mapBoxs.size() > kMaxQueuedBoxes) {
                engine::Log::Warning("Save repaired: track " + std::to_string(m_nId) + " boxes hold " +
                                     std::to_string(m_mapBoxs.size()) + " queued boxes, the first " +
                                     std::to_string(kMaxQueuedBoxes) + " kept");
                // Cuts from the end, so the boxes listed first in the record survive.
                m_mapBoxs.resize(kMaxQueuedBoxes);
            }
        } else if (key == K::ENERGY_LOCK) {
            if (!v.is_object()) continue;
            for (auto e = v.begin(); e != v.end(); ++e) {
                int lv = 0;
                // The key is the level the lock gates; an entry whose key is not a number is
                // skipped before any lock is made.
                if (!cfg::ParseIntKey(e.key(), lv)) continue;
                auto lock = std::make_shared<EnergyLockInfo>();
                lock->InitWithJson(e.value());
                m_lstEnergyLockInfo.Set(lv, lock);
            }
        }
    }
    // Runs after the loop because the upper limit comes from the track's own ladder. Without an
    // "lv" member the level stays 0.
    if (lvValue) save::AsInt(*lvValue, K::LV, m_nLv, 0, LadderOf(m_nId));
    // Has to follow the level, which serves as the target for boxes and vehicles that are too
    // high.
    ClampToTables();
    return true;
}

// Counts the tables cannot reach are clamped to what they can, each with a
// warning: a prestige count past the track's last step, a box or a vehicle
// above its ladder (it would earn nothing and lift the track's level past
// its last row), a buy count whose price is no longer a number, a hire count
// past the last finite administrator price.
void TrackInfo::ClampToTables() {
    const std::string track = "track " + std::to_string(m_nId) + " ";
    // The number of rebuild steps is the highest count: five steps allow 0 to 5. A track missing
    // from the table keeps its count, as there is nothing to compare it with.
    if (const TrackCfg* row = Configures::track.Find(m_nId))
        m_nRebuildCount = save::Clamp(track + TrackInfoDataKey::REBUILD, m_nRebuildCount, 0, (int)row->rebuild.size());
    m_nWorkerBuyCount =
        save::Clamp(track + TrackInfoDataKey::WORKER_BUY_COUNT, m_nWorkerBuyCount, 0, MaxFiniteHireCount(m_nId));
    const int ladder = LadderOf(m_nId);
    // What lies above the ladder was never earned: it comes down to the
    // track's own level, so the repair never raises the track.
    const int top = std::clamp(m_nLv, 1, ladder);
    // With a ladder of 30 and the track at level 12, a box of level 45 becomes level 12. At track
    // level 0 it becomes 1, the lowest level a box can have.
    for (const BoxPtr& b : m_mapBoxs)
        if (b && b->Id > ladder) b->Id = save::Clamp(track + "box level", b->Id, 1, top);
    // A vehicle of this track above its ladder becomes one of the track's top
    // level (vehicles of other tracks are the field's to move or drop).
    for (const AutomobilePtr& a : m_lstAutomobiles) {
        // The id is split into track and level: 345 is level 45 of track 3. With a ladder of 30
        // and track level 12 it becomes 3 * 100 + 12 = 312.
        if (!a || a->GetId() / 100 != m_nId || a->GetId() % 100 <= ladder) continue;
        const int level =
            save::Clamp(track + "vehicle " + std::to_string(a->GetId()) + " level", a->GetId() % 100, 1, top);
        a->SetId(m_nId * 100 + level);
    }
    for (const auto& [id, count] : m_mapAutomobileBuyCount) {
        const AutomobileCfg* cfg = Configures::automobile.Find(id);
        // Counts for vehicles the table does not know are kept as they are, for want of a price to
        // derive a bound from.
        if (!cfg) continue;
        const int bound = cfg->MaxFiniteBuyCount();
        // Stores only under the id being visited, so the walk never adds a key to the map it is
        // walking.
        if (count > bound)
            m_mapAutomobileBuyCount.Set(id, save::Clamp(track + TrackInfoDataKey::BUY_COUNT + " " + std::to_string(id),
                                                        count, 0, bound));
    }
}

// Null entries in the lists are left out, so the arrays can be shorter than the lists. The numeric
// map keys become decimal strings, which the reader turns back with ParseIntKey.
engine::Json TrackInfo::GetJsonData() const {
    using K = TrackInfoDataKey;
    engine::Json j = engine::Json::object();
    j[K::ID] = m_nId;
    j[K::LOCK] = m_bLock;
    j[K::REBUILD] = m_nRebuildCount;
    j[K::LV] = m_nLv;
    j[K::WORKER_BUY_COUNT] = m_nWorkerBuyCount;
    j[K::INCOME] = m_fTmpIncome;
    j[K::LAST_ONLINE] = m_nLastOnlineTimestamp;
    j[K::ADS_START] = m_nAdsStartTimestamp;
    j[K::ADS_END] = m_nAdsEndTimestamp;
    engine::Json workers = engine::Json::array();
    for (const WorkerPtr& w : m_lstWorker)
        if (w) workers.push_back(w->GetJsonData());
    j[K::WORKER] = std::move(workers);
    engine::Json history = engine::Json::array();
    for (int id : m_queWorkerHistory) history.push_back(id);
    j[K::WORKER_BUY_HISTORY] = std::move(history);
    engine::Json autos = engine::Json::array();
    for (const AutomobilePtr& a : m_lstAutomobiles)
        if (a) autos.push_back(a->GetJsonData());
    j[K::AUTOMOBILE] = std::move(autos);
    engine::Json buy = engine::Json::object();
    for (const auto& [id, count] : m_mapAutomobileBuyCount) buy[std::to_string(id)] = count;
    j[K::BUY_COUNT] = std::move(buy);
    engine::Json energy = engine::Json::object();
    for (const auto& [lv, lock] : m_lstEnergyLockInfo)
        if (lock) energy[std::to_string(lv)] = lock->GetJsonData();
    j[K::ENERGY_LOCK] = std::move(energy);
    if (!m_mapBoxs.empty()) {
        engine::Json boxes = engine::Json::array();
        for (const BoxPtr& b : m_mapBoxs)
            if (b) boxes.push_back(engine::Json{{"type", (int)b->Type}, {"id", b->Id}, {"num", b->Num}});
        j[K::BOXES] = std::move(boxes);
    }
    return j;
}

// Writes straight to the writer without building a tree. Each Key must be followed by exactly one
// value, and each Begin by its End, on every path through the method.
void TrackInfo::WriteJson(engine::JsonWriter& w) const {
    using K = TrackInfoDataKey;
    w.BeginObject();
    w.Key(K::ID).Int(m_nId);
    w.Key(K::LOCK).Bool(m_bLock);
    w.Key(K::REBUILD).Int(m_nRebuildCount);
    w.Key(K::LV).Int(m_nLv);
    w.Key(K::WORKER_BUY_COUNT).Int(m_nWorkerBuyCount);
    w.Key(K::INCOME).Double(m_fTmpIncome);
    w.Key(K::LAST_ONLINE).Int(m_nLastOnlineTimestamp);
    w.Key(K::ADS_START).Int(m_nAdsStartTimestamp);
    w.Key(K::ADS_END).Int(m_nAdsEndTimestamp);
    w.Key(K::WORKER).BeginArray();
    for (const WorkerPtr& worker : m_lstWorker)
        if (worker) worker->WriteJson(w);
    w.EndArray();
    w.Key(K::WORKER_BUY_HISTORY).BeginArray();
    for (int id : m_queWorkerHistory) w.Int(id);
    w.EndArray();
    w.Key(K::AUTOMOBILE).BeginArray();
    for (const AutomobilePtr& a : m_lstAutomobiles)
        if (a) a->WriteJson(w);
    w.EndArray();
    // Both maps hold each key once, so the member names are distinct.
    w.Key(K::BUY_COUNT).BeginObject();
    for (const auto& [id, count] : m_mapAutomobileBuyCount) w.Key(std::to_string(id)).Int(count);
    w.EndObject();
    w.Key(K::ENERGY_LOCK).BeginObject();
    for (const auto& [lv, lock] : m_lstEnergyLockInfo) {
        // Tested before the key is written: a key without a value after it would break the
        // document.
        if (!lock) continue;
        w.Key(std::to_string(lv));
        lock->WriteJson(w);
    }
    w.EndObject();
    if (!m_mapBoxs.empty()) {
        w.Key(K::BOXES).BeginArray();
        for (const BoxPtr& b : m_mapBoxs) {
            if (!b) continue;
            w.BeginObject();
            w.Key("type").Int((int)b->Type);
            w.Key("id").Int(b->Id);
            w.Key("num").Int(b->Num);
            w.EndObject();
        }
        w.EndArray();
    }
    w.EndObject();
}

// Handlers of LockUpdateEvent find the new state already stored. The model is marked changed after
// the event here, whereas SetLv marks it before.
void TrackInfo::SetLockState(bool bLock) {
    if (m_bLock == bLock) return;
    m_bLock = bLock;
    LockUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

// Stores the level unchecked. A level above the ladder would last until the record is next read,
// where it is limited.
void TrackInfo::SetLv(int nLv) {
    if (m_nLv == nLv) return;
    m_nLv = nLv;
    SetDirty();
    LvUpdateEvent.Invoke(*this, EventData{});
}

void TrackInfo::SetRebuild(int nCount) {
    m_nRebuildCount = nCount;
    SetDirty();
    RebuildUpdateEvent.Invoke(*this, EventData{});
}

// The vehicle is in the list before the event goes out, so a handler that walks the list finds it.
// The same vehicle added twice is listed twice.
bool TrackInfo::AddAutomobile(const AutomobilePtr& info, AddAutomobileSrcType eType) {
    if (!info) return false;
    m_lstAutomobiles.push_back(info);
    EventData e;
    e.automobiel = info;
    e.addType = eType;
    AddAutomobileEvent.Invoke(*this, e);
    SetDirty();
    return true;
}

// Matches by pointer identity, not by vehicle id: an equal vehicle held in another object is not
// found and gives false, with no event.
bool TrackInfo::RemoveAutomobile(const AutomobilePtr& info) {
    auto it = std::find(m_lstAutomobiles.begin(), m_lstAutomobiles.end(), info);
    if (!info || it == m_lstAutomobiles.end()) return false;
    // This copy keeps the vehicle alive for the handlers. The argument is a reference and may
    // refer to the very list element erased next, so it must not be used after the erase.
    AutomobilePtr keep = *it;
    m_lstAutomobiles.erase(it);
    EventData e;
    e.automobiel = keep;
    RemovegAutomobileEvent.Invoke(*this, e);
    SetDirty();
    return true;
}

bool TrackInfo::CheckIfAutoExistAtPos(int nIndex) const {
    for (const AutomobilePtr& a : m_lstAutomobiles)
        if (a && a->GetPosIndex() == nIndex) return true;
    return false;
}

// A vehicle without an entry counts as bought 0 times; the lookup adds no entry.
int TrackInfo::GetAutomobileBuyCountWithId(int nAutoId) const {
    const int* n = m_mapAutomobileBuyCount.Find(nAutoId);
    return n ? *n : 0;
}

void TrackInfo::SetAutomobileBuyCountWithId(int nAutoId, int nCount) {
    m_mapAutomobileBuyCount.Set(nAutoId, nCount);
    SetDirty();
}

void TrackInfo::SetTmpIncome(double fIncome) {
    m_fTmpIncome = fIncome;
    TmpIncomeUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

DateTime TrackInfo::GetLastOnlineTime() const { return VyUtils::Timestamp2DateTime(m_nLastOnlineTimestamp); }

// The comparison uses the converted timestamp, so two moments that convert to the same value count
// as equal and raise nothing.
void TrackInfo::SetLastOnlineTime(const DateTime& t) {
    int64_t s = VyUtils::DateTime2Timestamp(t);
    if (s == m_nLastOnlineTimestamp) return;
    m_nLastOnlineTimestamp = s;
    OnlineTimeEvent.Invoke(*this, EventData{});
    SetDirty();
}

DateTime TrackInfo::GetAdsStartTime() const { return VyUtils::Timestamp2DateTime(m_nAdsStartTimestamp); }

// Start and end share AdsTimeUpdateEvent. Setting a new window with both setters can raise it
// twice, and the handlers of the first call see the new start beside the old end.
void TrackInfo::SetAdsStartTime(const DateTime& t) {
    int64_t s = VyUtils::DateTime2Timestamp(t);
    if (s == m_nAdsStartTimestamp) return;
    m_nAdsStartTimestamp = s;
    AdsTimeUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

DateTime TrackInfo::GetAdsEndTime() const { return VyUtils::Timestamp2DateTime(m_nAdsEndTimestamp); }

void TrackInfo::SetAdsEndTime(const DateTime& t) {
    int64_t s = VyUtils::DateTime2Timestamp(t);
    if (s == m_nAdsEndTimestamp) return;
    m_nAdsEndTimestamp = s;
    AdsTimeUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

// AddWorkerEvent is raised before the id enters the history, so its handlers still see the history
// without this hire. The hire count is left alone; SetWorkerBuyCount changes it.
void TrackInfo::AddWorker(const WorkerPtr& worker) {
    if (!worker) return;
    m_lstWorker.push_back(worker);
    EventData e;
    e.worker = worker;
    AddWorkerEvent.Invoke(*this, e);
    AddWorkerHistory(worker->GetId());
    SetDirty();
}

// Does not mark the model changed itself; AddWorker does so right after calling it.
void TrackInfo::AddWorkerHistory(int nWorkerId) {
    m_queWorkerHistory.push_back(nWorkerId);
    // Drops the oldest ids from the front until 20 remain. Normally that is one, but after a
    // record with 25 ids the next hire makes 26 and six go at once.
    if (m_queWorkerHistory.size() > (size_t)M_WORKER_HISTORY_MAX)
        m_queWorkerHistory.erase(m_queWorkerHistory.begin(),
                                 m_queWorkerHistory.end() - M_WORKER_HISTORY_MAX);
}

// The worker leaves the list but its id stays in the history. As in RemoveAutomobile, the copy is
// used after the erase because the argument may refer to the erased element.
bool TrackInfo::RemoveWorker(const WorkerPtr& worker, WorkerSellType eType) {
    auto it = std::find(m_lstWorker.begin(), m_lstWorker.end(), worker);
    if (!worker || it == m_lstWorker.end()) return false;
    WorkerPtr keep = *it;
    m_lstWorker.erase(it);
    EventData e;
    e.worker = keep;
    e.sellType = eType;
    RemoveWorkerEvent.Invoke(*this, e);
    SetDirty();
    return true;
}

void TrackInfo::SetWorkerBuyCount(int nCount) {
    if (m_nWorkerBuyCount == nCount) return;
    m_nWorkerBuyCount = nCount;
    WorkerBuyCountUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

// Expects nId to be a level from 1 to 99: the reader discards a box outside that range, so it
// would be gone after a reload.
void TrackInfo::InsertBox(AddAutomobileSrcType eType, int nId, int nNum) {
    m_mapBoxs.push_back(std::make_shared<RewardBoxInfo>(eType, nId, nNum));
    SetDirty();
    BoxNumUpdateEvent.Invoke(*this);
}

// Sorts the queue itself, so the new order is also the one saved next. The stable sort keeps boxes
// of one type in order of arrival: types 2, 0, 2 become 0, 2, 2 with the first 2 still ahead.
// Entries must not be null. The result is the live queue, so InsertBox or RemoveBox during a loop
// over it invalidates the iterators.
std::vector<TrackInfo::BoxPtr>& TrackInfo::GetSortedBoxs() {
    std::stable_sort(m_mapBoxs.begin(), m_mapBoxs.end(),
                     [](const BoxPtr& a, const BoxPtr& b) { return (int)a->Type < (int)b->Type; });
    return m_mapBoxs;
}

// Finds the box by pointer, so of two boxes with the same type and level exactly the one passed is
// taken out.
bool TrackInfo::RemoveBox(const BoxPtr& box) {
    auto it = std::find(m_mapBoxs.begin(), m_mapBoxs.end(), box);
    if (!box || it == m_mapBoxs.end()) return false;
    m_mapBoxs.erase(it);
    SetDirty();
    BoxNumUpdateEvent.Invoke(*this);
    return true;
}

}  // namespace core
