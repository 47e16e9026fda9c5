/*
 * Turns the current district's short-term boosts into a row of HUD icons and a detail window made
 * of text columns. UIBuffMain::MainLoop reads the factors anew on each pass, fills the slots and
 * hands the coin and speed factors to the track effects; entering a track or casting an
 * administrator skill runs it at once. A tap on a slot fetches or creates UIBuffDetailMain, which
 * rewrites its columns on opening and about once a second after that. The columns line up by line
 * breaks alone, so all four texts of a column must get the same number of them.
 */
#include "progression/UIBuffMain.h"

#include <cstdio>

#include "core/config/Configures.h"
#include "core/config/TextArg.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/UI.h"
#include "field/PayFeedback.h"
#include "progression/AdministratorManager.h"
#include "progression/UIKit.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace progression {

using namespace uikit;
using core::Def;

namespace {

// Slots are spaced by the distance of their centres, not by a margin: 82 less the width of 80
// leaves 2 between neighbours.
constexpr float kSlotWidth = 80, kSlotGap = 82;

// Null both when there is no MapManager and when it has no current district, so callers need a
// single check.
world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

// snprintf writes at most 64 bytes with the terminator, so an extreme value is cut short rather
// than overrunning the buffer. The value is rounded, not truncated: 1.26 with one decimal gives
// 1.3.
std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Reads the whole text and sets it again with s at the end. A null target is skipped, which lets
// callers pass the column pointers without checking that SwitchType found a widget.
void Append(engine::Text* t, const std::string& s) {
    if (t) t->SetText(t->GetText() + s);
}

// MainLoop picks the loaded sprite by the number of the eBuffType, so this order must follow the
// enum's values; swapping two entries would put the wrong picture beside a value.
const char* kIconPaths[3] = {"Res/Buff/buff_coin", "Res/Buff/buff_speed", "Res/Buff/buff_off"};

}  // namespace

// ============================================================ icon slot

void UIBUff::Start() {
    // Build assigns _btn only after AddComponent has returned, so the click is hooked up here
    // rather than at creation.
    if (engine::Button* b = _btn.Get()) b->eventOnClick.Subscribe([this] { OnClick_ShowBuffDetail(); }, this);
}

void UIBUff::SetIcon(engine::SpritePtr spr) { SetSprite(_imgBuffIcon, std::move(spr)); }
void UIBUff::SetValue(const std::string& s) { SetText(_txtValue, s); }

std::string UIBUff::GetValue() const {
    engine::Text* t = _txtValue.Get();
    return t ? t->GetText() : "";
}

void UIBUff::OnClick_ShowBuffDetail() {
    auto* mgr = core::UIManager::GetInstance();
    if (!mgr) return;
    // An open or hidden detail window is reused; a destroyed one is made again.
    auto* detail = mgr->GetUI<UIBuffDetailMain>(core::eUIId::buff_detail_main);
    // If CreateUI yields nothing or a window of another type, the cast gives null and the tap does
    // nothing.
    if (!detail) detail = dynamic_cast<UIBuffDetailMain*>(mgr->CreateUI(core::eUIId::buff_detail_main, 0));
    if (detail) detail->OpenBuffDetailMain();
}

// ============================================================ boost line

UIBuffMain* UIBuffMain::Build(engine::GameObject* parent) {
    auto* w = BuildWindow<UIBuffMain>("UI_Buff_Main", "UIBuffMain", parent, true);
    // Centred under the coin panel (which ends 355 pixels below the top, 362
    // at the top of its pulse), above the loop's lots: the top bar's buttons
    // stay free however many boosts run.
    constexpr float kFromTop = 366 + 75;
    // 75 is half the row's height of 150: with the row's centre 441 below the top, its upper edge
    // lies at 366, just under the panel's lowest reach of 362.
    engine::GameObject* row = UIFactory::CreateRect("BuffList", w->_containerUI.Get(), {0, -kFromTop},
                                                    {3 * kSlotGap, 150}, {0.5f, 1}, {0.5f, 1});
    SetEdgePosition(row, {0, -kFromTop});
    for (int i = 0; i < 3; ++i) {
        // Centres the slots on the row: i = 0, 1, 2 gives x = -82, 0, 82, so the list index runs
        // from left to right.
        float x = (i - 1) * kSlotGap;
        engine::Button* b = UIFactory::CreateButton("Buff" + std::to_string(i), row, {x, 0}, {kSlotWidth, 130},
                                                    Color(0, 0, 0, 0.0f), "", 24);
        // The value has its own label under the icon, so the button's built-in caption is switched
        // off; the button itself is fully transparent and serves as the tap area.
        if (engine::Text* cap = CaptionOf(b)) cap->gameObject()->SetActive(false);
        auto* slot = b->gameObject()->AddComponent<UIBUff>();
        slot->_btn = b;
        slot->_imgBuffIcon = Picture("Icon", b->gameObject(), {0, 18}, {76, 76});
        slot->_txtValue = Label("Value", b->gameObject(), {0, -44}, {kSlotWidth + 24, 40}, 28, TextAnchor::MiddleCenter,
                                Color::FromRgb(0xFFE27A), true);
        // Slots start hidden; MainLoop turns on just those it fills.
        b->gameObject()->SetActive(false);
        w->m_aryBuffList.emplace_back(slot);
    }
    for (const char* p : kIconPaths) w->m_aryBuffIcon.push_back(engine::Resources::LoadSprite(p));
    return w;
}

void UIBuffMain::Awake() {
    m_fnMainLoop = [this] { MainLoop(); };
    if (auto* mgr = core::UIManager::GetInstance()) mgr->SetUI(core::eUIId::buff_main, this);
}

void UIBuffMain::Start() {
    UIBase::Start();
    PlaceEdgeGroups(_containerUI.Get());
    if (auto* mgr = core::UIManager::GetInstance()) mgr->SetUI(core::eUIId::buff_main, this);
    if (auto* map = world::MapManager::GetInstance())
        map->eventOnEnterTrack.Subscribe([this](int id) { Handle_EventOnEnterTrack(id); }, this);
    if (AdministratorManager* m = AdministratorManager::GetInstance())
        m->eventOnCastSkill.Subscribe([this](const AdministratorManager::WorkerPtr&) { MainLoop(); }, this);
    // The line drives the loop effects from now on.
    if (auto* fx = field::TrackEffectManager::GetInstance()) fx->m_bSelfDriven = false;
}

// The handlers hold a plain this, so an event firing after destruction would call into a dead
// object. Both were subscribed with this as owner, which is what lets them be removed here; a
// further subscription to a manager in Start needs its counterpart in this method.
void UIBuffMain::OnDestroy() {
    if (auto* map = world::MapManager::GetInstance()) map->eventOnEnterTrack.UnsubscribeOwner(this);
    if (AdministratorManager* m = AdministratorManager::GetInstance()) m->eventOnCastSkill.UnsubscribeOwner(this);
}

void UIBuffMain::Handle_EventOnEnterTrack(int) {
    // The recalculation comes before the pass, so MainLoop reads the newly entered district in its
    // updated state. The id is not needed, as CurTrack supplies the district.
    if (world::District* t = CurTrack()) t->CalculateDPS(core::DateTime::Now());
    MainLoop();
}

std::string UIBuffMain::FormatBuffValue(eBuffType type, float value) {
    if (type == eBuffType::off) return "-" + core::ToText(value * 100.0f) + "%";
    // The number of decimals is chosen before rounding, so 99.96 still takes the one-decimal form
    // and reads x100.0, while 100 reads x100.
    return "x" + Fixed(value, value >= 100.0f ? 0 : 1);
}

// Hides all slots first and then fills them again from the entries in force, so a boost that has
// ended vanishes without anyone tracking its end. As each pass starts over, the events may run it
// between the regular ones.
void UIBuffMain::MainLoop() {
    m_dicCurBuff.clear();
    for (const auto& ref : m_aryBuffList) SetActiveOf(ref, false);
    world::District* t = CurTrack();
    if (!t) {
        // Before the first track is entered there is nothing to show yet.
        if (world::MapManager::GetInstance() && world::MapManager::GetInstance()->GetTrackDic().size() > 0)
            engine::Log::Error("track == null");
        // Without a district the slots stay hidden and the track effects keep the level of the
        // last full pass.
        return;
    }
    float coin = t->GetShortTermCoinPromote(), speed = t->GetShortTermSpeedPromote();
    float off = t->GetShortTermDiscount();
    // 1 is the neutral factor: coin and speed count above it, the discount factor below it, and
    // exactly 1 takes no slot. The order of these tests is also the order in which slots are
    // filled.
    if (coin > 1.0f) m_dicCurBuff.emplace_back(eBuffType::coin, coin);
    if (speed > 1.0f) m_dicCurBuff.emplace_back(eBuffType::speed, speed);
    if (off < 1.0f) m_dicCurBuff.emplace_back(eBuffType::off, off);
    int n = (int)m_aryBuffList.size();
    // Filling from the right starts at the last slot and steps down. With three slots and coin and
    // speed in force, coin takes index 2, speed takes index 1, and index 0 stays hidden.
    int index = m_bFromRight ? n - 1 : 0;
    float coinEntry = 0.0f, speedEntry = 0.0f;
    for (const auto& [type, value] : m_dicCurBuff) {
        // Stops when the slots run out. With an empty list and filling from the right the index
        // starts at -1, which this test catches too.
        if (index < 0 || index >= n) break;
        if (UIBUff* slot = m_aryBuffList[index].Get()) {
            slot->gameObject()->SetActive(true);
            slot->SetValue(FormatBuffValue(type, value));
            if ((int)type < (int)m_aryBuffIcon.size()) slot->SetIcon(m_aryBuffIcon[(int)type]);
        }
        if (type == eBuffType::coin) coinEntry = value;
        if (type == eBuffType::speed) speedEntry = value;
        index += m_bFromRight ? -1 : 1;
    }
    if (auto* fx = field::TrackEffectManager::GetInstance()) {
        // Both effects are called on every full pass, with 0 for a boost that is not in force, so
        // the effect manager also hears when one ends.
        fx->ShowTrackEffect(Def::eTrackEffectType::coin, coinEntry);
        fx->ShowTrackEffect(Def::eTrackEffectType::speed, speedEntry);
    }
}

// The result follows the slot index, not the order of filling: with coin x2.0 in slot 2 and speed
// x1.5 in slot 1 it returns x1.5, then x2.0.
std::vector<std::string> UIBuffMain::ShownValues() const {
    std::vector<std::string> out;
    for (const auto& ref : m_aryBuffList)
        if (UIBUff* slot = ref.Get())
            if (slot->gameObject()->ActiveSelf()) out.push_back(slot->GetValue());
    return out;
}

// ============================================================ detail window

void UIBuffDetailMain::RegisterTemplates() {
    std::string path = core::UIManager::GetUiPrefabNameById(core::eUIId::buff_detail_main);
    // The check makes repeated calls harmless: a path that already has a template keeps it.
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &UIBuffDetailMain::BuildTemplate);
}

engine::GameObject* UIBuffDetailMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIBuffDetailMain>("UI_BuffDetails_Main", "UIBuffDetailMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.6f);
    engine::GameObject* panel = CreatePanel("Panel", c, 960, 1240)->gameObject();
    w->_txtMainTitle = Label("Title", panel, {0, 545}, {700, 100}, 58, TextAnchor::MiddleCenter, Color::White(), true);
    w->_btnExit = CloseButton(panel, {410, 555}, 110);
    w->_groupUp = UIFactory::CreateRect("GroupUp", panel, {0, 250}, {880, 460});
    w->_groupDown = UIFactory::CreateRect("GroupDown", panel, {0, -270}, {880, 460});
    engine::Image* line = Picture("DivideLine", panel, {0, -10}, {860, 6}, "", Color(1, 1, 1, 0.35f));
    w->_goDivideLine = line->gameObject();
    // Builds one half of the window and writes the new labels through the reference parameters
    // into the window's own fields, so coin and speed share one layout.
    auto group = [](const std::string& name, engine::GameObject* parent, engine::ObjectRef<engine::Text>& title,
                    engine::ObjectRef<engine::Text>& type, engine::ObjectRef<engine::Text>& symbol,
                    engine::ObjectRef<engine::Text>& value, engine::ObjectRef<engine::Text>& left) {
        engine::GameObject* g = UIFactory::CreateRect(name, parent, {0, 0}, {880, 460});
        title = Label("SubTitle", g, {0, 195}, {600, 64}, 44, TextAnchor::MiddleCenter, Color::FromRgb(0xFFE27A), true);
        auto col = [&](const char* n, float x, float width, TextAnchor a) {
            engine::Text* t = Label(n, g, {x, -30}, {width, 380}, 34, a);
            // Rows match across the four texts only by line number. A wrapped line would push down
            // everything beneath it in one text and leave the other three behind.
            t->m_bWrap = false;
            return t;
        };
        // Centres and widths divide the group's 880 without overlap: type covers -440 to -220,
        // symbol -220 to -180, value -170 to 130 and time left 180 to 420.
        type = col("Type", -330, 220, TextAnchor::UpperLeft);
        symbol = col("Symbol", -200, 40, TextAnchor::UpperCenter);
        value = col("Value", -20, 300, TextAnchor::UpperLeft);
        left = col("LeftTime", 300, 240, TextAnchor::UpperRight);
        return g;
    };
    w->_groupCoin = group("GroupCoin", w->_groupUp.Get(), w->_txtSubTitleCoin, w->_txtCoin_Type, w->_txtCoin_Symbol,
                          w->_txtCoin_Value, w->_txtCoin_LeftTime);
    w->_groupSpeed = group("GroupSpeed", w->_groupDown.Get(), w->_txtSubTitleSpeed, w->_txtSpeed_Type, w->_txtSpeed_Symbol,
                           w->_txtSpeed_Value, w->_txtSpeed_LeftTime);
    return w->gameObject();
}

void UIBuffDetailMain::Start() {
    UIBase::Start();
    SetText(_txtMainTitle, core::Configures::GetInfo(10131));
    SetText(_txtSubTitleCoin, core::Configures::GetInfo(10026));
    SetText(_txtSubTitleSpeed, core::Configures::GetInfo(10093));
    if (engine::Button* b = _btnExit.Get()) b->eventOnClick.Subscribe([this] { OnClick_Exit(); }, this);
}

void UIBuffDetailMain::Update() {
    m_fTimeElapse += engine::Time::DeltaTime();
    // Refreshes on the first frame past one second. The counter then goes back to zero instead of
    // being reduced by one, so the interval runs slightly over a second.
    if (m_fTimeElapse <= 1.0f) return;
    UpdateInfo();
    m_fTimeElapse = 0.0f;
}

void UIBuffDetailMain::OpenBuffDetailMain() {
    // Visibility comes first, since UpdateInfo returns at once while m_bVisible is false and the
    // window would open with stale or empty columns.
    SetVisible(true, false);
    UpdateInfo();
}

void UIBuffDetailMain::OnClick_Exit() {
    SetVisible(false, true);
    engine::GameObject::Destroy(gameObject());
}

// Aims the four working pointers at one column, so the code that writes rows need not know which
// one it fills. They are fetched anew from the references on every switch; the value none leaves
// the previous column selected.
void UIBuffDetailMain::SwitchType(eDetailType type) {
    if (type == eDetailType::speed) {
        txtType = _txtSpeed_Type.Get();
        txtSymbol = _txtSpeed_Symbol.Get();
        txtValue = _txtSpeed_Value.Get();
        txtLeftTime = _txtSpeed_LeftTime.Get();
    } else if (type == eDetailType::coin) {
        txtType = _txtCoin_Type.Get();
        txtSymbol = _txtCoin_Symbol.Get();
        txtValue = _txtCoin_Value.Get();
        txtLeftTime = _txtCoin_LeftTime.Get();
    }
}

// Ends the line in all four texts, even in those that got nothing in this row; this keeps a factor
// level with its own time left.
void UIBuffDetailMain::ChangeLine() {
    for (engine::Text* t : {txtType, txtSymbol, txtValue, txtLeftTime}) Append(t, "\n");
}

void UIBuffDetailMain::UpdateInfo() {
    if (!m_bVisible) return;
    STRING_SPEED = core::Configures::GetInfo(10093);
    STRING_COIN = core::Configures::GetInfo(10026);
    STRING_ITEM = core::Configures::GetInfo(10132);
    STRING_ADMIN = core::Configures::GetInfo(10042);
    STRING_ADS = core::Configures::GetInfo(10133);
    STRING_TOTAL = core::Configures::GetInfo(10134);
    world::District* track = CurTrack();
    // Without a district both defaults fail the test for more than 1, so the two groups and the
    // dividing line are hidden.
    float c = track ? track->GetShortTermCoinPromote() : 1.0f;
    float s = track ? track->GetShortTermSpeedPromote() : 0.0f;
    bool showCoin = c > 1.0f, showSpeed = s > 1.0f;
    SetActive(_groupCoin, showCoin);
    SetActive(_groupSpeed, showSpeed);
    SetActive(_goDivideLine, showCoin && showSpeed);
    // Both shown: coin above, speed below; one shown: it takes the upper place.
    engine::GameObject* up = _groupUp.Get();
    engine::GameObject* down = _groupDown.Get();
    if (engine::GameObject* g = _groupCoin.Get()) {
        g->SetParent(up, false);
        g->GetTransform().SetLocalPosition({0, 0, 0});
    }
    if (engine::GameObject* g = _groupSpeed.Get()) {
        g->SetParent(showCoin ? down : up, false);
        g->GetTransform().SetLocalPosition({0, 0, 0});
    }
    // The rows below are appended, so the texts must be emptied first or each refresh would add
    // another copy under the last.
    for (auto* ref : {&_txtCoin_Type, &_txtCoin_Symbol, &_txtCoin_Value, &_txtCoin_LeftTime, &_txtSpeed_Type,
                      &_txtSpeed_Symbol, &_txtSpeed_Value, &_txtSpeed_LeftTime})
        SetText(*ref, "");
    if (!track) return;
    const std::vector<Def::PromoteBuffDetail>& list = track->GetPromoteBuffDetail();
    // Counting ahead lets the second pass recognise the last item of each kind, after which the
    // sum line is due.
    int nItemCoin = 0, nItemSpeed = 0;
    for (const auto& d : list) {
        if (d.eType == Def::ePromoteType::item_coin) ++nItemCoin;
        if (d.eType == Def::ePromoteType::item_speed) ++nItemSpeed;
    }
    int kItemCoin = 0, kItemSpeed = 0;
    float sumItemCoin = 0.0f, sumItemSpeed = 0.0f;
    for (const auto& d : list) {
        // Only the two speed types go to the speed column; any other type, the advertising boost
        // included, is written under coin.
        bool speedColumn = d.eType == Def::ePromoteType::item_speed || d.eType == Def::ePromoteType::admin_speed;
        SwitchType(speedColumn ? eDetailType::speed : eDetailType::coin);
        const std::string& W = speedColumn ? STRING_SPEED : STRING_COIN;
        // The limit of 1.728e8 is also well below the largest 32-bit int, about 2.147e9, so a
        // finite time fits the cast, which drops fractions of a second.
        std::string T = d.dLeftTime >= INFINITY_TIME ? "<color=#FF8C00><b>∞</b></color>"
                                                     : core::OrbelMath::FormatTime((int)d.dLeftTime, false);
        std::string V = Fixed(d.fPromote, 1) + "x " + W;
        // Items of one kind form a block. Coin items of 2.0 and 1.5 give the label with 2.0x, then
        // + with 1.5x, then = with 3.5x: the factors are added, not multiplied. A single item gets
        // no sum line. The block reads properly only if no administrator or advertising entry of
        // the same column stands between its items in the list.
        if (d.eType == Def::ePromoteType::item_coin || d.eType == Def::ePromoteType::item_speed) {
            bool isCoin = d.eType == Def::ePromoteType::item_coin;
            int& k = isCoin ? kItemCoin : kItemSpeed;
            int N = isCoin ? nItemCoin : nItemSpeed;
            float& sum = isCoin ? sumItemCoin : sumItemSpeed;
            sum += d.fPromote;
            Append(txtValue, V);
            Append(txtLeftTime, T);
            if (k == 0) Append(txtType, STRING_ITEM);
            else Append(txtSymbol, "+");
            if (k == N - 1) {
                if (N >= 2) {
                    ChangeLine();
                    Append(txtSymbol, "=");
                    Append(txtValue, Fixed(sum, 1) + "x " + W);
                }
                ChangeLine();
            }
            // Between items this ends the row; after the last one it is the second break running
            // and makes the empty line below the block.
            ChangeLine();
            ++k;
        } else {
            if (d.eType == Def::ePromoteType::ads) Append(txtType, STRING_ADS);
            else if (d.eType == Def::ePromoteType::admin_coin || d.eType == Def::ePromoteType::admin_speed)
                Append(txtType, STRING_ADMIN);
            Append(txtValue, V);
            Append(txtLeftTime, T);
            // Two breaks leave the same empty line as after an item block, so the next entry or
            // the total stands apart.
            ChangeLine();
            ChangeLine();
        }
    }
    // Each total goes into the column that shows.
    if (showCoin) {
        SwitchType(eDetailType::coin);
        Append(txtType, STRING_TOTAL);
        // The total is the district's own factor read at the start, not a figure added up from the
        // rows.
        Append(txtValue, Fixed(c, 1) + "x " + STRING_COIN);
    }
    if (showSpeed) {
        SwitchType(eDetailType::speed);
        Append(txtType, STRING_TOTAL);
        Append(txtValue, Fixed(s, 1) + "x " + STRING_SPEED);
    }
}

std::string UIBuffDetailMain::ColumnText(bool coin) const {
    // Empty parts are kept, so an empty text yields one empty line and a trailing break yields one
    // more; dropping them would shift the rows against each other.
    auto lines = [](const engine::ObjectRef<engine::Text>& t) {
        std::vector<std::string> out;
        std::string s = t.Get() ? t.Get()->GetText() : "";
        size_t a = 0;
        while (true) {
            size_t b = s.find('\n', a);
            out.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a));
            if (b == std::string::npos) break;
            a = b + 1;
        }
        return out;
    };
    auto type = lines(coin ? _txtCoin_Type : _txtSpeed_Type);
    auto symbol = lines(coin ? _txtCoin_Symbol : _txtSpeed_Symbol);
    auto value = lines(coin ? _txtCoin_Value : _txtSpeed_Value);
    auto left = lines(coin ? _txtCoin_LeftTime : _txtSpeed_LeftTime);
    // Shorter texts are padded with empty cells up to the longest one. A column with nothing in it
    // still gives one line, made of the three bars alone.
    size_t n = std::max({type.size(), symbol.size(), value.size(), left.size()});
    std::string out;
    auto at = [](const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : std::string(); };
    for (size_t i = 0; i < n; ++i) {
        out += at(type, i) + "|" + at(symbol, i) + "|" + at(value, i) + "|" + at(left, i);
        if (i + 1 < n) out += "\n";
    }
    return out;
}

}  // namespace progression
