/*
 * Runs the vehicle shop window: a scrolling list with a row per vehicle and, after a vehicle whose
 * energy lock is not completed, a row for that lock. VuvArIru::UpdateCarMallInfo refreshes the
 * data, UpdateListInfo throws the old rows away and builds new ones from it, and each row draws
 * itself in SetInfo. Clicks travel the other way, from the rows to VuvArIru or ResearchManager.
 * While the window is visible its main loop refreshes the free vehicle offer and then the look of
 * the buy buttons. Since rows are replaced while ads and events are pending, they are marked
 * destroyed first and reached through object references.
 */
#include "field/UIVuvArIruMain.h"

#include "core/services/AudioManager.h"
#include "core/ui/ViewGuideScript.h"

#include <algorithm>

#include "core/boot/Controllers.h"
#include "core/config/Configures.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIWidgets.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "field/ResearchManager.h"
#include "field/ShopMoney.h"
#include "field/UICPosButtonsContainer.h"
#include "core/seams/AdsSeam.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace field {

using core::EnergyLockStatus;
using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;
using Status = VuvArIru::eVuvArIruAutomobileStatus;

namespace {

constexpr float kRowWidth = 1000, kRowHeight = 210;
constexpr int kAdsPointFreeAuto = 103;
constexpr int kAdsPointResearch = 106;
constexpr int kAdsPointCloseShop = 201;

void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
void SetActive(const engine::ObjectRef<engine::GameObject>& g, bool b) {
    if (engine::GameObject* o = g.Get()) o->SetActive(b);
}
// Switches the whole GameObject that carries the component, so its children disappear along with
// it.
template <class T>
void SetActiveOf(const engine::ObjectRef<T>& c, bool b) {
    if (T* o = c.Get()) o->gameObject()->SetActive(b);
}
// Finds the caption by the child name Text. A missing button or child gives null, which SetText
// and the price label checks in the rows tolerate.
engine::Text* CaptionOf(engine::Button* b) {
    engine::GameObject* cap = b ? b->gameObject()->Find("Text") : nullptr;
    return cap ? cap->GetComponent<engine::Text>() : nullptr;
}
engine::SpritePtr Sprite(const std::string& path) { return engine::Resources::LoadSprite(path); }

world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

// Sprites of the rows, loaded once through the resource manager's paths.
struct RowSprites {
    // The member initialisers do the loading, so constructing a RowSprites is what reads the
    // sprites.
    engine::SpritePtr buttonCoin = Sprite("Res/Common/button_coin_buy");
    engine::SpritePtr buttonCash = Sprite("Res/Common/button_cash_buy");
    engine::SpritePtr buttonAds = Sprite("Res/Common/button_watch_ads_free");
    engine::SpritePtr buttonGray = Sprite("Res/Common/btn_gray");
    engine::SpritePtr greenCash = Sprite("Res/Common/green_cash");
    engine::SpritePtr watchAds = Sprite("Res/Common/icon_watch_ads");
};
// Hands out the shared sprites, rebuilding them when the load generation has changed. The
// reference is valid until the next rebuild, so callers take the sprite they need at once instead
// of keeping the reference.
const RowSprites& Sprites() {
    static RowSprites* s = nullptr;
    static int gen = -1;
    // Reloaded per table load: sprites belong to the running engine.
    if (!s || gen != core::Configures::LoadGeneration()) {
        delete s;
        s = new RowSprites();
        gen = core::Configures::LoadGeneration();
    }
    return *s;
}

}  // namespace

// ============================================================ vehicle row

engine::GameObject* UIVehicleCounter::BuildTemplate(engine::GameObject* parent) {
    // Builds the row with every part it may need in any state; SetInfo later decides which of them
    // are visible.
    engine::Image* bg = UIFactory::CreateImage("VehicleCounter", parent, {0, 0}, {kRowWidth, kRowHeight},
                                               Color::FromRgb(0x23395B), Sprite("Res/VuvArIru/row_bg"));
    // White replaces the blue passed above, so the background sprite is shown in its own colours.
    bg->m_color = Color::White();
    bg->m_bRaycastTarget = false;
    engine::GameObject* go = bg->gameObject();
    auto* row = go->AddComponent<UIVehicleCounter>();
    row->m_eType = VuvArIru::eVuvArIruCounterType::vehicle;
    row->_imgAvatar = UIFactory::CreateImage("Avatar", go, {-390, 0}, {180, 180}, Color::White());
    row->_imgAvatar->m_bRaycastTarget = false;
    row->_txtLevel = UIFactory::CreateText("Level", go, {-390, -80}, {180, 40}, "", 30, TextAnchor::MiddleCenter,
                                           Color::FromRgb(0xFFE27A));
    row->_txtName = UIFactory::CreateText("Name", go, {-60, 60}, {420, 56}, "", 40, TextAnchor::MiddleLeft);
    row->_txtQuestionMark = UIFactory::CreateText("QuestionMark", go, {-60, 0}, {420, 56}, "???", 44, TextAnchor::MiddleLeft);
    row->_txtTitleGain = UIFactory::CreateText("TitleGain", go, {-200, 0}, {140, 36}, core::Configures::GetInfo(10026), 26,
                                               TextAnchor::MiddleLeft);
    row->_txtTitleSpeed = UIFactory::CreateText("TitleSpeed", go, {-200, -50}, {140, 36}, core::Configures::GetInfo(10093),
                                                26, TextAnchor::MiddleLeft);
    // Makes a dark back and a coloured fill of the same size and returns the fill alone, since the
    // back does not change afterwards.
    auto bar = [&](const char* name, float y, Color c) {
        engine::Image* back = UIFactory::CreateImage(std::string(name) + "Back", go, {-10, y}, {240, 24}, Color(0, 0, 0, 0.5f));
        back->m_bRaycastTarget = false;
        engine::Image* img = UIFactory::CreateImage(name, go, {-10, y}, {240, 24}, c);
        img->m_bRaycastTarget = false;
        img->m_eType = engine::ImageType::Filled;
        img->SetFillAmount(0);
        return img;
    };
    row->_imgProgressBar_Gain = bar("BarGain", 0, Color::FromRgb(0xF5B800));
    row->_imgProgressBar_Speed = bar("BarSpeed", -50, Color::FromRgb(0x32C5FF));
    engine::Image* lock = UIFactory::CreateImage("Lock", go, {-390, 0}, {90, 90}, Color::White(), Sprite("Res/VuvArIru/lock"));
    lock->m_bRaycastTarget = false;
    row->_imgLock = lock;
    // The buy button carries the name the hint tips know the rows' buttons by.
    engine::Button* buy = UIFactory::CreateButton("VehicleCounterBuy", go, {330, -10}, {290, 130}, Color::White(), "", 40);
    row->_btnBuy = buy;
    core::ViewGuideScript::Attach(buy, core::ViewGuideScript::LinkType::VehicleCounter, row);
    row->_imgBtnBuy = buy->gameObject()->GetComponent<engine::Image>();
    // Icon and price share this group inside the buy button, so they move and hide with it.
    engine::GameObject* price = UIFactory::CreateRect("Price", buy->gameObject(), {0, 0}, {290, 130});
    row->_containerPrice = price;
    row->_imgCoinType = UIFactory::CreateImage("CoinType", price, {-100, 0}, {64, 64}, Color::White());
    row->_imgCoinType->m_bRaycastTarget = false;
    row->_txtPrice = UIFactory::CreateText("PriceText", price, {30, 0}, {200, 70}, "", 38);
    if (engine::Text* t = row->_txtPrice.Get()) t->m_bBold = true;
    // What a row that is not for sale yet waits for: the silhouette of the
    // vehicle level the shop needs (the row's needLv) and, once the track has
    // reached the row, that level's number. It sits on the grey buy button,
    // where the currency icon of a row for sale goes, so it reads as the
    // button's condition, apart from the row's own level under its picture
    // and clear of the bars.
    engine::GameObject* unlock = UIFactory::CreateRect("UnlockLevelAvatar", buy->gameObject(), {-95, 0}, {90, 120});
    row->_containerUnlockLevelAvatar = unlock;
    row->_imgUnlockLevelAvatar = UIFactory::CreateImage("Avatar", unlock, {0, 12}, {66, 66}, Color::Black());
    row->_imgUnlockLevelAvatar->m_bRaycastTarget = false;
    row->_txtQuestionMarkBtn = UIFactory::CreateText("NeedLevel", unlock, {0, -38}, {90, 32}, "", 24);
    // Placed exactly over the buy button. SetInfo shows one of the two, depending on whether the
    // vehicle costs an ad.
    engine::Button* ads = UIFactory::CreateButton("BtnWatchAds", go, {330, -10}, {290, 130}, Color::White(), "", 40);
    if (auto* img = ads->gameObject()->GetComponent<engine::Image>()) img->SetSprite(Sprites().buttonAds);
    row->_btnWatchAds = ads;
    core::AudioManager::BindClickSound(ads, core::AudioManager::eSe_New::GuangGaoAnNiu);
    row->_txtWatchAdsFree = CaptionOf(ads);
    row->_priceAds = core::UIPriceLabel::Attach(row->_txtWatchAdsFree.Get(), 60);
    engine::Image* tag = UIFactory::CreateImage("TriangleTagOff", go, {430, 75}, {150, 50}, Color::FromRgb(0xE53935));
    tag->m_bRaycastTarget = false;
    row->_groupTriangleTagOff = tag->gameObject();
    row->_txtTriangleTagOff = UIFactory::CreateText("Text", tag->gameObject(), {0, 0}, {150, 50}, "", 26);
    // Hidden until SetInfo brings a non-empty discount text.
    tag->gameObject()->SetActive(false);
    return go;
}

void UIVehicleCounter::Start() {
    // A second call must not subscribe again, or one click would run the purchase twice.
    if (m_bBound) return;
    m_bBound = true;
    if (engine::Button* b = _btnBuy.Get()) b->eventOnClick.Subscribe([this] { OnClickBuy(false); }, this);
    // Both buttons lead to the same handler, which tells an ad from a purchase by the cost type in
    // m_Info.
    if (engine::Button* b = _btnWatchAds.Get()) b->eventOnClick.Subscribe([this] { OnClickBuy(false); }, this);
    if (core::UIPriceLabel* l = _priceAds.Get()) l->SetAd(core::Configures::GetInfo(10096));
    else SetText(_txtWatchAdsFree, core::Configures::GetInfo(10096));
}

// Redraws the whole row from one shop entry. It is used for new rows as well as for existing ones
// whose state changed, so each step has to overwrite what an earlier entry left behind.
void UIVehicleCounter::SetInfo(const VuvArIru::sVuvArIruAutomobileInfo& info) {
    // Stored first because SetCostType reads the planet from m_Info and SetUnlocked reads the
    // configuration.
    m_Info = info;
    // Must come before SetUnlocked: this gives the button the face of its currency, and a row not
    // for sale then paints it grey.
    SetCostType(info.eCostType);
    switch (info.eStatus) {
        case Status::unlocked: SetUnlocked(true, false); break;
        case Status::track_reach_level: SetUnlocked(false, true); break;
        case Status::locked: SetUnlocked(false, false); break;
        default: break;
    }
    auto* rm = core::ResourceManager::GetInstance();
    if (engine::Image* img = _imgAvatar.Get())
        if (rm) img->SetSprite(rm->GetAutomobileSprite(info.nTrackId, info.nAutomobileId, 0));
    SetText(_txtLevel, "Lv " + std::to_string(info.nLevel));
    bool ads = info.eCostType == core::eCostType::ads;
    SetActiveOf(_btnWatchAds, ads);
    SetActiveOf(_btnBuy, !ads);
    // Written for rows on sale only, so the question marks that SetUnlocked puts in a locked row's
    // price remain.
    if (!ads && m_bUnlocked && info.cfg) {
        // A cash price comes from the configuration and a coin price from the entry itself, as
        // worked out by the shop.
        double v = info.eCostType == core::eCostType::cash ? (double)info.cfg->cashCost : info.dPrice;
        SetText(_txtPrice, core::OrbelMath::GetFormatMoney(v, false));
    }
    SetOffTagVisible(!info.szOffInfo.empty(), info.szOffInfo);
}

// Sets the currency icon and the matching button face. An unlisted type leaves both as they were.
void UIVehicleCounter::SetCostType(core::eCostType type) {
    engine::Image* icon = _imgCoinType.Get();
    engine::Image* face = _imgBtnBuy.Get();
    auto* rm = core::ResourceManager::GetInstance();
    switch (type) {
        case core::eCostType::coin:
            if (icon && rm) icon->SetSprite(rm->GetCoinSpriteByPlanetId(m_Info.nPlanetId));
            if (face) face->SetSprite(Sprites().buttonCoin);
            break;
        case core::eCostType::cash:
            if (icon) icon->SetSprite(Sprites().greenCash);
            if (face) face->SetSprite(Sprites().buttonCash);
            break;
        case core::eCostType::ads:
            if (icon) icon->SetSprite(Sprites().watchAds);
            if (face) face->SetSprite(Sprites().buttonAds);
            break;
        default: break;
    }
}

// Draws one of three looks. Unlocked is for sale with everything shown; track reached shows name,
// bars and picture but cannot be bought; neither of the two gives a black silhouette with a lock
// and question marks.
void UIVehicleCounter::SetUnlocked(bool bUnlocked, bool bTrackReachLevel) {
    m_bUnlocked = bUnlocked;
    const core::AutomobileCfg* cfg = m_Info.cfg;
    // Turns the configured percentages into fill amounts, so a profitShow of 60 gives 0.6; without
    // a configuration the bars and the name are empty.
    auto fillBars = [&]() {
        if (engine::Image* g = _imgProgressBar_Gain.Get()) g->SetFillAmount(cfg ? cfg->profitShow / 100.0f : 0);
        if (engine::Image* s = _imgProgressBar_Speed.Get()) s->SetFillAmount(cfg ? cfg->speedShow / 100.0f : 0);
        SetText(_txtName, cfg ? cfg->name : "");
    };
    SetActiveOf(_txtTitleGain, bUnlocked || bTrackReachLevel);
    SetActiveOf(_txtTitleSpeed, bUnlocked || bTrackReachLevel);
    SetActiveOf(_imgProgressBar_Gain, bUnlocked || bTrackReachLevel);
    SetActiveOf(_imgProgressBar_Speed, bUnlocked || bTrackReachLevel);
    // This branch reverses what the locked looks below change, because the same row may go from
    // locked to on sale through a later SetInfo. The button face and the price are left to
    // SetCostType and SetInfo.
    if (bUnlocked) {
        SetActiveOf(_txtQuestionMark, false);
        fillBars();
        SetActive(_containerPrice, true);
        if (engine::Button* b = _btnBuy.Get()) b->SetInteractable(true);
        SetActiveOf(_imgCoinType, true);
        SetActive(_containerUnlockLevelAvatar, false);
        SetActiveOf(_imgLock, false);
        if (engine::Image* a = _imgAvatar.Get()) a->m_color = Color::White();
        return;
    }
    // The fully locked look is applied first, and the reached look then overrides parts of it at
    // the end.
    SetText(_txtPrice, "???");
    SetText(_txtName, "???");
    if (engine::Image* g = _imgProgressBar_Gain.Get()) g->SetFillAmount(0);
    if (engine::Image* s = _imgProgressBar_Speed.Get()) s->SetFillAmount(0);
    if (engine::Image* a = _imgAvatar.Get()) a->m_color = Color::Black();
    auto* rm = core::ResourceManager::GetInstance();
    if (engine::Image* u = _imgUnlockLevelAvatar.Get()) {
        // The vehicle id is the track number times 100 plus the level: track 2 with a needed level
        // of 7 gives 207.
        if (rm && cfg) u->SetSprite(rm->GetAutomobileSprite(m_Info.nTrackId, m_Info.nTrackId * 100 + cfg->needLv, 0));
        u->m_color = Color::Black();
    }
    SetActive(_containerUnlockLevelAvatar, true);
    if (engine::Button* b = _btnBuy.Get()) b->SetInteractable(false);
    // Replaces the currency face that SetCostType has just set.
    if (engine::Image* face = _imgBtnBuy.Get()) face->SetSprite(Sprites().buttonGray);
    SetActiveOf(_imgCoinType, false);
    SetActiveOf(_imgLock, !bTrackReachLevel);
    SetActiveOf(_txtQuestionMark, true);
    // Clears a level number left over from an earlier state; the reached branch writes it anew.
    SetText(_txtQuestionMarkBtn, "");
    // The track has come far enough to know the vehicle, so its picture, name and bars are
    // revealed while the button stays disabled and names the level still needed.
    if (bTrackReachLevel) {
        SetText(_txtQuestionMarkBtn, cfg ? "Lv " + std::to_string(cfg->needLv) : "");
        if (engine::Image* a = _imgAvatar.Get()) a->m_color = Color::White();
        SetActiveOf(_txtQuestionMark, false);
        fillBars();
    }
}

// The old text stays in place while the tag is hidden, as it is rewritten before the tag is shown
// again.
void UIVehicleCounter::SetOffTagVisible(bool visible, const std::string& text) {
    SetActive(_groupTriangleTagOff, visible);
    if (visible) SetText(_txtTriangleTagOff, text);
}

// Fades the button when the coins do not cover the price. It stays clickable, so the click still
// reaches the shop. It runs on each pass of the window's loop, because the balance changes while
// the shop is open.
void UIVehicleCounter::UpdateBuyButtonByPrice() {
    // A locked row keeps the grey look from SetUnlocked.
    if (!m_bUnlocked) return;
    // Coin prices alone are compared; cash and ad rows count as affordable. Having exactly the
    // price is enough: 1000 coins for a price of 1000 is full, 999 is faded.
    bool full = m_Info.eCostType != core::eCostType::coin ||
                ShopMoney::GetCoin(ShopMoney::CurPlanetId()) >= m_Info.dPrice;
    if (engine::Image* f = _imgBtnBuy.Get()) f->m_color.a = full ? 1.0f : 0.5f;
    if (engine::Image* i = _imgCoinType.Get()) i->m_color.a = full ? 1.0f : 0.4f;
    if (engine::Text* t = _txtPrice.Get()) {
        if (full) t->m_color.a = 1.0f;
        else core::UIManager::SetTextColorAlpha(t, 0.2f, 0.1f);
    }
}

// Handles a click on either button. An ad row waits for the ad and closes the window through
// GetAutoByWatchAds; a paid row buys at once and redraws itself in place. With bSkipAds an ad row
// grants the vehicle directly.
void UIVehicleCounter::OnClickBuy(bool bSkipAds) {
    VuvArIru* shop = VuvArIru::GetInstance();
    // A row already marked as destroyed may still exist for a moment and must not buy.
    if (!shop || m_bDestroyed) return;
    if (!shop->CheckIfCanBuy()) return;
    if (m_Info.eCostType == core::eCostType::ads) {
        if (bSkipAds) {
            GetAutoByWatchAds();
            return;
        }
        // The list may be rebuilt while the ad plays, so the callback holds a reference and looks
        // the row up again instead of capturing this.
        engine::ObjectRef<UIVehicleCounter> self(this);
        core::Ads().Show(kAdsPointFreeAuto, [self](core::AdState s) {
            // Other ad states, such as a closed or failed ad, grant nothing.
            if (s != core::AdState::Rewarded) return;
            if (UIVehicleCounter* row = self.Get()) row->GetAutoByWatchAds();
        });
        return;
    }
    shop->DoBuy(m_Info, false);
    // The purchase can change prices and states, so the shop entries are refreshed before this row
    // reads its own again.
    shop->UpdateCarMallInfo();
    auto& list = shop->GetInfoList();
    // The list runs in level order from level 1, so level 5 is found at index 4.
    int index = m_Info.nLevel - 1;
    if (list.empty()) {
        engine::Log::Error("error: lstVuvArIruInfo null");
        return;
    }
    if (index < 0 || index >= (int)list.size()) {
        engine::Log::Error("error: nIndex< 0 || nIndex >= lstVuvArIruInfo.Count");
        return;
    }
    SetInfo(list[(size_t)index]);
    // Runs after SetInfo because it compares the remaining coins with the new price.
    UpdateBuyButtonByPrice();
}

// Takes the free vehicle and closes the shop. The row is not redrawn, since opening the window
// rebuilds the list anyway.
void UIVehicleCounter::GetAutoByWatchAds() {
    VuvArIru* shop = VuvArIru::GetInstance();
    if (!shop) return;
    shop->DoBuy(m_Info, false);
    if (UIVuvArIruMain* w = UIVuvArIruMain::GetInstance()) w->CloseVuvArIruMain();
}

// ============================================================ energy-lock row

engine::GameObject* ResearchCounter::BuildTemplate(engine::GameObject* parent) {
    // Builds the lock row as full-size groups lying on top of each other, one for each stage of
    // the lock. UpdateInfo hides them all and shows the one that fits the current status.
    engine::Image* bg = UIFactory::CreateImage("ResearchCounter", parent, {0, 0}, {kRowWidth, kRowHeight},
                                               Color::FromRgb(0x4A2D6B), Sprite("Res/VuvArIru/research_bg"));
    bg->m_color = Color::White();
    bg->m_bRaycastTarget = false;
    engine::GameObject* go = bg->gameObject();
    auto* row = go->AddComponent<ResearchCounter>();
    row->m_eType = VuvArIru::eVuvArIruCounterType::research;
    // The position in this array is the numeric value of EnergyLockStatus, which UpdateInfo uses
    // as the index. Adding or reordering statuses means renumbering the pictures as well.
    for (int i = 0; i < 5; ++i) row->m_aryStatusIcon.push_back(Sprite("Res/VuvArIru/energy_state_" + std::to_string(i)));
    row->_imgTitle = UIFactory::CreateImage("TitleIcon", go, {-400, 20}, {130, 130}, Color::White());
    row->_imgTitle->m_bRaycastTarget = false;
    row->_txtKey = UIFactory::CreateText("Key", go, {-400, -75}, {180, 40}, "", 28, TextAnchor::MiddleCenter,
                                         Color::FromRgb(0xFFE27A));
    row->_txtTitle = UIFactory::CreateText("Title", go, {-90, 70}, {460, 50}, "", 38, TextAnchor::MiddleLeft);
    // Holds the tip that is shown in every status except can_not_operate.
    engine::GameObject* common = UIFactory::CreateRect("CommonBg", go, {0, 0}, {kRowWidth, kRowHeight});
    row->_containerCanOperateCommonBg = common;
    row->_txtTip = UIFactory::CreateText("Tip", common, {-90, 15}, {460, 60}, "", 22, TextAnchor::MiddleLeft);

    engine::GameObject* cannot = UIFactory::CreateRect("CanNotOperate", go, {0, 0}, {kRowWidth, kRowHeight});
    row->_containerCanNotOperate = cannot;
    row->_txtLockTitle = UIFactory::CreateText("LockTitle", cannot, {-90, 15}, {460, 50}, "", 32, TextAnchor::MiddleLeft);
    row->_txtLockDesc = UIFactory::CreateText("LockDesc", cannot, {60, -55}, {760, 70}, "", 24, TextAnchor::MiddleLeft);

    engine::GameObject* before = UIFactory::CreateRect("BeforePreUnlock", go, {0, 0}, {kRowWidth, kRowHeight});
    row->_containerBeforePreUnlock = before;
    row->_txtTimeTitle = UIFactory::CreateText("TimeTitle", before, {-160, -50}, {220, 40}, "", 26, TextAnchor::MiddleLeft);
    row->_txtUnlockTotalTime = UIFactory::CreateText("TotalTime", before, {40, -50}, {200, 40}, "", 28, TextAnchor::MiddleLeft);
    engine::Button* begin = UIFactory::CreateButton("ResearchCounterUnlock", before, {330, -10}, {290, 130}, Color::White(), "", 36);
    core::ViewGuideScript::Attach(begin, core::ViewGuideScript::LinkType::UIResearchCounter, row);
    if (auto* img = begin->gameObject()->GetComponent<engine::Image>()) img->SetSprite(Sprites().buttonCoin);
    row->_btnBeginUnlocking = begin;
    core::AudioManager::BindClickSound(begin, core::AudioManager::eSe_New::KeYanZhongXinAnNiu);
    row->_imgCoinIcon = UIFactory::CreateImage("CoinIcon", begin->gameObject(), {-100, 0}, {64, 64}, Color::White());
    row->_imgCoinIcon->m_bRaycastTarget = false;
    row->_txtCoinPrice = UIFactory::CreateText("CoinPrice", begin->gameObject(), {30, 0}, {200, 70}, "", 36);

    engine::GameObject* after = UIFactory::CreateRect("AfterPreUnlock", go, {0, 0}, {kRowWidth, kRowHeight});
    row->_containerAfterPreUnlock = after;
    row->_txtLeftTime = UIFactory::CreateText("LeftTime", after, {-90, -50}, {300, 44}, "", 32, TextAnchor::MiddleLeft,
                                              Color::FromRgb(0x7CFFB2));
    engine::Button* cash = UIFactory::CreateButton("BtnUseCash", after, {360, 35}, {230, 100}, Color::White(), "", 32);
    if (auto* img = cash->gameObject()->GetComponent<engine::Image>()) img->SetSprite(Sprites().buttonCash);
    row->_btnUseCash = cash;
    row->_txtDiamondPrice = CaptionOf(cash);
    row->_priceCash = core::UIPriceLabel::Attach(row->_txtDiamondPrice.Get(), 44);
    engine::Button* ads = UIFactory::CreateButton("BtnWatchAds", after, {360, -60}, {230, 80}, Color::White(), "", 28);
    if (auto* img = ads->gameObject()->GetComponent<engine::Image>()) img->SetSprite(Sprites().buttonAds);
    row->_btnWatchAds = ads;
    core::AudioManager::BindClickSound(ads, core::AudioManager::eSe_New::GuangGaoAnNiu);
    row->_txtAdsTimeReduce = CaptionOf(ads);
    row->_priceAds = core::UIPriceLabel::Attach(row->_txtAdsTimeReduce.Get(), 40);
    // Lies on the same spot as the ad button; HandleEvent_UnlockingCounting swaps the two as the
    // cooldown starts and ends.
    engine::Button* cool = UIFactory::CreateButton("BtnWatchAdsColdDown", after, {360, -60}, {230, 80}, Color::White(), "", 28);
    if (auto* img = cool->gameObject()->GetComponent<engine::Image>()) img->SetSprite(Sprites().buttonGray);
    row->_btnWatchAds_ColdDown = cool;
    core::AudioManager::BindClickSound(cool, core::AudioManager::eSe_New::GuangGaoAnNiu);
    row->_txtAdsColddownLeftTime = CaptionOf(cool);

    engine::GameObject* done = UIFactory::CreateRect("Unlocked", go, {0, 0}, {kRowWidth, kRowHeight});
    row->_containerUnlocked = done;
    engine::Button* complete = UIFactory::CreateButton("BtnFinallyCompleted", done, {330, -10}, {290, 130}, Color::White(), "", 40);
    if (auto* img = complete->gameObject()->GetComponent<engine::Image>()) img->SetSprite(Sprites().buttonCash);
    row->_btnFinallyCompleted = complete;
    row->_txtBtnOK = CaptionOf(complete);
    return go;
}

void ResearchCounter::Start() {
    // Guards against binding twice, which would make each click and each countdown event run
    // twice.
    if (m_bBound) return;
    m_bBound = true;
    // The event is shared by the locks, so the handler compares the key to pick out the one for
    // this row.
    if (ResearchManager* rm = ResearchManager::GetInstance())
        rm->eventOnUnlocikngCounting.Subscribe(
            [this](int k, double l, int c, bool cool, double cl) { HandleEvent_UnlockingCounting(k, l, c, cool, cl); }, this);
    SetText(_txtTitle, core::Configures::GetInfo(10090));
    SetText(_txtTimeTitle, core::Configures::GetInfo(10091));
    SetText(_txtTip, core::Configures::GetInfo(11023));
    SetText(_txtBtnOK, core::Configures::GetInfo(10069));
    SetText(_txtLockTitle, core::Configures::GetInfo(10092));
    SetText(_txtLockDesc, core::Configures::GetInfo(11024));
    if (engine::Button* b = _btnBeginUnlocking.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_BeginUnlock(); }, this);
    if (engine::Button* b = _btnWatchAds.Get())
        b->eventOnClick.Subscribe([this] { OnClickButton_WatchAdsToReduceTime(false); }, this);
    // The grey button that stands in for the ad button while its cut cools
    // down says why no ad is offered.
    if (engine::Button* b = _btnWatchAds_ColdDown.Get())
        b->eventOnClick.Subscribe([this] { OnClickButton_WatchAdsToReduceTime(false); }, this);
    if (engine::Button* b = _btnUseCash.Get())
        b->eventOnClick.Subscribe([this] { OnClickButton_UseCashToDirectlyUnlock(); }, this);
    if (engine::Button* b = _btnFinallyCompleted.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Complete(); }, this);
    // Registers the ad button with the UI manager for this ad point and this window.
    if (auto* mgr = core::UIManager::GetInstance())
        if (engine::Button* b = _btnWatchAds.Get()) mgr->AddAdsStatusComponet(kAdsPointResearch, b, core::eUIId::vuvariru_main);
    // Draws the row in case SetInfo has already supplied the lock; without one UpdateInfo returns
    // at once.
    UpdateInfo();
}

void ResearchCounter::OnDestroy() { Unsubscribe(); }

// Takes the row off the manager's event and off its lock. It can run more than once, from
// SetDestroyed and again from OnDestroy, since the pointer is cleared at the end.
void ResearchCounter::Unsubscribe() {
    if (ResearchManager* rm = ResearchManager::GetInstance()) rm->eventOnUnlocikngCounting.UnsubscribeOwner(this);
    // The raw pointer is used only while it matches the shared pointer held here, which guarantees
    // that the lock is still alive.
    if (m_pSubscribed && m_modelEnergyInfo.get() == m_pSubscribed) {
        m_pSubscribed->StautsUpdateEvent.UnsubscribeOwner(this);
        m_pSubscribed->AdsCooldownFlagUpdateEvnet.UnsubscribeOwner(this);
    }
    m_pSubscribed = nullptr;
}

// Unsubscribes as soon as the row is marked, so that no event reaches it between the mark and the
// actual destruction.
void ResearchCounter::SetDestroyed(bool b) {
    m_bDestroyed = b;
    if (b) Unsubscribe();
}

// Binds the row to a lock and draws it. A null lock leaves the row without a subscription, and it
// keeps its current look.
void ResearchCounter::SetInfo(const std::shared_ptr<core::EnergyLockInfo>& lock) {
    // The old lock has to be released before m_modelEnergyInfo is replaced: this row may be its
    // last owner, and the comparison needs the old pointer.
    if (m_pSubscribed && m_modelEnergyInfo.get() == m_pSubscribed) {
        m_pSubscribed->StautsUpdateEvent.UnsubscribeOwner(this);
        m_pSubscribed->AdsCooldownFlagUpdateEvnet.UnsubscribeOwner(this);
    }
    m_modelEnergyInfo = lock;
    m_pSubscribed = lock.get();
    if (lock) {
        lock->StautsUpdateEvent.Subscribe(
            [this](core::EnergyLockInfo&, const core::EnergyLockInfo::EventData&) {
                // A status change selects a different group, so the whole row is redrawn.
                if (!m_bDestroyed) UpdateInfo();
            },
            this);
        lock->AdsCooldownFlagUpdateEvnet.Subscribe(
            [this](core::EnergyLockInfo& l, const core::EnergyLockInfo::EventData&) {
                // Reacts to the end of the cooldown alone, when the ad button returns and needs
                // its time reduction text.
                if (m_bDestroyed || l.GetWatchAdsColdDown()) return;
                SetAdsTimeReduce("-" + core::OrbelMath::FormatTime(core::Configures::sys.researchCommon_effect, false));
            },
            this);
        SetText(_txtKey, "Lv " + std::to_string(lock->GetLv()));
    }
    UpdateInfo();
}

// Redraws the row from the lock's status. The groups are all reset first, so none from the
// previous status stays visible below the new one.
void ResearchCounter::UpdateInfo() {
    core::EnergyLockInfo* lock = m_modelEnergyInfo.get();
    if (!lock) return;
    SetActive(_containerCanOperateCommonBg, true);
    SetActive(_containerCanNotOperate, false);
    SetActive(_containerBeforePreUnlock, false);
    SetActive(_containerAfterPreUnlock, false);
    SetActive(_containerUnlocked, false);
    int state = (int)lock->GetStaus();
    // A status without a picture keeps the icon shown before.
    if (engine::Image* t = _imgTitle.Get())
        if (state >= 0 && state < (int)m_aryStatusIcon.size()) t->SetSprite(m_aryStatusIcon[(size_t)state]);
    ResearchManager* rm = ResearchManager::GetInstance();
    switch (lock->GetStaus()) {
        case EnergyLockStatus::can_not_operate:
            SetActive(_containerCanOperateCommonBg, false);
            SetActive(_containerCanNotOperate, true);
            break;
        // Shows the price and the duration of the unlock. Both come from the manager's calculation
        // for this lock; without a configuration the texts stay as they are.
        case EnergyLockStatus::can_operate: {
            SetActive(_containerBeforePreUnlock, true);
            if (auto* res = core::ResourceManager::GetInstance())
                if (engine::Image* i = _imgCoinIcon.Get()) i->SetSprite(res->GetCoinSpriteByPlanetId(ShopMoney::CurPlanetId()));
            const core::ResearchUnlockInfoCfg* cfg = rm ? rm->GetLockConfig(*lock) : nullptr;
            if (cfg) {
                SetText(_txtUnlockTotalTime, core::OrbelMath::FormatTime(ResearchManager::GetRealTimeUnlockTotalTime(*cfg), false));
                SetText(_txtCoinPrice, core::OrbelMath::GetFormatMoney(ResearchManager::GetrealTimeUnlockCoin(*cfg), false));
            }
            break;
        }
        // The remaining time and the cash price are not set here; they arrive with the countdown
        // event.
        case EnergyLockStatus::unlocking:
            SetActive(_containerAfterPreUnlock, true);
            if (!lock->GetWatchAdsColdDown())
                SetAdsTimeReduce("-" + core::OrbelMath::FormatTime(core::Configures::sys.researchCommon_effect, false));
            break;
        case EnergyLockStatus::can_complete: SetActive(_containerUnlocked, true); break;
        case EnergyLockStatus::completed:
            // A completed lock has no place in the list, so the row removes itself. UpdateListInfo
            // skips such locks in the same way.
            if (UIVuvArIruMain* w = UIVuvArIruMain::GetInstance()) w->RemoveCounter(this);
            break;
    }
}

// Hands the lock to the manager and changes nothing in the row; redrawing is left to the status
// subscription made in SetInfo.
void ResearchCounter::OnClickButton_BeginUnlock() {
    if (ResearchManager* rm = ResearchManager::GetInstance()) rm->BeginUnlock(m_modelEnergyInfo);
}

void ResearchCounter::OnClickButton_WatchAdsToReduceTime(bool bSkipAds) {
    ResearchManager* rm = ResearchManager::GetInstance();
    if (!rm || !m_modelEnergyInfo) return;
    if (m_modelEnergyInfo->GetWatchAdsColdDown()) {
        ShopMoney::Toast(10005);
        return;
    }
    if (bSkipAds) {
        rm->WatchAdsToReduceTime(m_modelEnergyInfo);
        return;
    }
    // The callback keeps the lock itself rather than the row, so the reward still counts when the
    // row has been rebuilt or the window closed during the ad.
    std::shared_ptr<core::EnergyLockInfo> lock = m_modelEnergyInfo;
    core::Ads().Show(kAdsPointResearch, [lock](core::AdState s) {
        if (s != core::AdState::Rewarded) return;
        if (ResearchManager* r = ResearchManager::GetInstance()) r->WatchAdsToReduceTime(lock);
    });
}

void ResearchCounter::OnClickButton_UseCashToDirectlyUnlock() {
    if (ResearchManager* rm = ResearchManager::GetInstance()) rm->UseCashToUnlockImmediately(m_modelEnergyInfo);
}

void ResearchCounter::OnClickButton_Complete() {
    if (ResearchManager* rm = ResearchManager::GetInstance()) rm->Complete(m_modelEnergyInfo);
}

// Receives the countdown of a lock and updates the time, the cash price and the ad button. Keys
// are lock levels, and a key other than this row's is ignored.
void ResearchCounter::HandleEvent_UnlockingCounting(int nKey, double dLeft, int nCash, bool bCooling, double dCoolLeft) {
    if (m_bDestroyed || !m_modelEnergyInfo || nKey != m_modelEnergyInfo->GetLv()) return;
    m_nRealtimeCashPrice = nCash;
    // Negative rests become 0 and fractions are cut off: -0.4 shows as 0 seconds and 59.9 as 59.
    SetText(_txtLeftTime, core::OrbelMath::FormatTime((int)std::max(0.0, dLeft), true));
    if (core::UIPriceLabel* l = _priceCash.Get()) l->SetCash(nCash);
    else SetText(_txtDiamondPrice, core::OrbelMath::GetFormatMoney(nCash, false));
    // Exactly one of the two buttons is active at a time, as they share the same place.
    SetActiveOf(_btnWatchAds_ColdDown, bCooling);
    SetActiveOf(_btnWatchAds, !bCooling);
    if (bCooling) SetText(_txtAdsColddownLeftTime, core::OrbelMath::FormatTime((int)std::max(0.0, dCoolLeft), true));
}

// Uses the price label when one is attached, and otherwise writes the plain caption.
void ResearchCounter::SetAdsTimeReduce(const std::string& text) {
    if (core::UIPriceLabel* l = _priceAds.Get()) l->SetAd(text);
    else SetText(_txtAdsTimeReduce, text);
}

// Combines track and lock level into one number: track 3 with lock level 12 gives 312. A missing
// track or lock counts as 0.
int ResearchCounter::GetStatInfo() const {
    world::District* t = CurTrack();
    return (m_modelEnergyInfo ? m_modelEnergyInfo->GetLv() : 0) + (t ? t->GetId() * 100 : 0);
}

// ============================================================ window

void UIVuvArIruMain::RegisterTemplates() {
    auto reg = [](const std::string& path, engine::Resources::TemplateBuilder fn) {
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(fn));
    };
    reg(core::UIManager::GetUiPrefabNameById(core::eUIId::vuvariru_main), &UIVuvArIruMain::BuildTemplate);
    reg(UIVehicleCounter::TEMPLATE_PATH, &UIVehicleCounter::BuildTemplate);
    reg(ResearchCounter::TEMPLATE_PATH, &ResearchCounter::BuildTemplate);
}

// Builds the window with an empty list; UpdateListInfo creates the rows each time the shop opens.
engine::GameObject* UIVuvArIruMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIVuvArIruMain>("UI_VuvArIru_Main", "UIVuvArIruMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.7f);
    engine::GameObject* top = UIFactory::CreateRect("GroupTop", c, {0, -110}, {1080, 220}, {0.5f, 1}, {0.5f, 1});
    top->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1});
    w->_objGroupTop = top;
    engine::Image* topBg = UIFactory::CreateImage("Back", top, {0, 0}, {1080, 220}, Color::FromRgb(0x16263F));
    topBg->m_bRaycastTarget = true;
    w->_txtTitle = UIFactory::CreateText("Title", top, {0, 0}, {700, 100}, "", 64);
    engine::Button* close = UIFactory::CreateButton("BtnClose", top, {450, 0}, {130, 130}, Color::FromRgb(0xC0392B), "X", 60);
    if (auto* img = close->gameObject()->GetComponent<engine::Image>())
        if (engine::Resources::SpriteFileExists("Res/Common/btn_close")) {
            img->SetSprite(Sprite("Res/Common/btn_close"));
            img->m_color = Color::White();
        }
    w->_btnClose = close;
    engine::ScrollRect* sr = UIFactory::CreateScrollView("ScrollView", c, {0, -110}, {1080, 1700}, true);
    w->_scrollRect = sr;
    w->_objScrollView = sr->gameObject();
    // Anchored to the bottom edge, so that a change of height in Start extends the list upwards to
    // the top bar.
    if (auto* rt = sr->gameObject()->GetComponent<engine::RectTransform>()) {
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetPivot({0.5f, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    if (engine::RectTransform* vp = sr->Viewport()) w->_viewPort = vp->Owner();
    engine::RectTransform* content = sr->Content();
    w->_goCounterList = content->Owner();
    auto* layout = content->Owner()->AddComponent<engine::VerticalLayoutGroup>();
    layout->m_fSpacing = 16;
    layout->m_padding.m_fTop = 20;
    layout->m_padding.m_fBottom = 40;
    layout->m_eChildAlignment = TextAnchor::UpperCenter;
    layout->m_bChildForceExpandWidth = false;
    // Lets the content grow with its rows. SetScrollPosition relies on this height to work out how
    // far the list can move.
    content->Owner()->AddComponent<engine::ContentSizeFitter>();
    return w->gameObject();
}

void UIVuvArIruMain::Awake() {
    // The first window claims the instance and a further one does not replace it.
    if (!s_Instance) s_Instance = this;
    m_fnMainLoop = [this]() { MainLoop(); };
}

void UIVuvArIruMain::OnDestroy() {
    // Cleared by its owner alone, so destroying another copy leaves the instance in place.
    if (s_Instance == this) s_Instance = nullptr;
    if (ResearchManager* rm = ResearchManager::GetInstance()) rm->eventOnCompleted.UnsubscribeOwner(this);
}

void UIVuvArIruMain::Start() {
    UIBase::Start();
    // A completed lock changes which rows belong in the list. A hidden window skips the rebuild
    // because OpenVuvArIruMain does it anyway.
    if (ResearchManager* rm = ResearchManager::GetInstance())
        rm->eventOnCompleted.Subscribe(
            [this] {
                if (IsVisible()) UpdateListInfo();
            },
            this);
    // Pinned to the screen's top and bottom edges.
    MatchScreenTop(_objGroupTop.Get(), 0);
    MatchScreenBottom(_objScrollView.Get(), 0);
    float h = GetDesignMatchHeight();
    // The list fills what the top bar leaves free: a design height of 1920 and a bar of 220 give
    // 1700.
    if (engine::GameObject* top = _objGroupTop.Get())
        if (auto* sv = _objScrollView.Get())
            if (auto* rt = sv->GetComponent<engine::RectTransform>())
                rt->SetSize({1080, h - top->GetComponent<engine::RectTransform>()->Size().y});
    SetText(_txtTitle, core::Configures::GetInfo(10038));
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { OnClick_CloseButton(); }, this);
}

// When scrolling has been switched off, the next press or release of the pointer switches it on
// again.
void UIVuvArIruMain::Update() {
    if (!m_bScrollEnabled && (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonUp(0)))
        SetScrollEnabled(true);
}

void UIVuvArIruMain::SetScrollEnabled(bool b) {
    m_bScrollEnabled = b;
    if (engine::ScrollRect* sr = _scrollRect.Get()) sr->SetEnabled(b);
}

// Opens the shop with fresh data and scrolls to a row. The order matters: the entries are
// refreshed, the rows are built from them, and the scroll position comes last because it measures
// those rows.
void UIVuvArIruMain::OpenVuvArIruMain(int nForceLocatedIndex) {
    SetScrollEnabled(true);
    SetVisible(true, false);
    SetAsLastSibling();
    VuvArIru* shop = VuvArIru::GetInstance();
    if (shop) shop->UpdateCarMallInfo();
    UpdateListInfo();
    // Both loops run once here, so the free offer and faded prices are right from the start rather
    // than after the next pass of MainLoop.
    FreeAutoLoop();
    BuyButtonLoop();
    if (shop) shop->DoSmartRecommend(3);
    int pos = nForceLocatedIndex;
    // An index of -1 leaves the choice to the shop: the highest level it offers for coins, unless
    // the button container names a special level, which wins.
    if (pos == -1) {
        pos = shop ? shop->GetMaxCoinBuyLevel() : 1;
        if (auto* mgr = core::UIManager::GetInstance())
            if (auto* c = mgr->GetUI<UICPosButtonsContainer>(core::eUIId::cpos_container))
                if (c->m_nSpecialLocateLevel != -1) pos = c->m_nSpecialLocateLevel;
    }
    SetScrollPosition(pos);
}

void UIVuvArIruMain::CloseVuvArIruMain() {
    SetVisible(false, false);
    // Restores scrolling in case the window is closed while it was switched off.
    SetScrollEnabled(true);
}

// The interstitial belongs to the close button; closing through CloseVuvArIruMain directly, as
// after a free vehicle, does not ask for one.
void UIVuvArIruMain::OnClick_CloseButton() {
    // The interstitial of leaving the shop (its point, the level and the draw decide).
    core::Ads().PlayInsertScreenAds(kAdsPointCloseShop);
    CloseVuvArIruMain();
}

engine::GameObject* UIVuvArIruMain::NewCounter(VuvArIru::eVuvArIruCounterType type) {
    const char* path = type == VuvArIru::eVuvArIruCounterType::vehicle ? UIVehicleCounter::TEMPLATE_PATH
                                                                        : ResearchCounter::TEMPLATE_PATH;
    // Registers on demand, so a row can be made even if nobody has called RegisterTemplates yet.
    if (!engine::Resources::HasTemplate(path)) RegisterTemplates();
    // Created without a parent; AddCounterToList puts it into the list.
    return engine::Resources::Instantiate(path, nullptr);
}

void UIVuvArIruMain::AddCounterToList(engine::GameObject* row) {
    if (!row) return;
    row->SetParent(_goCounterList.Get(), false);
    row->GetTransform().SetLocalScale({1, 1, 1});
}

// Removes a single row. The mark comes before the destruction so that its events stop at once and
// Rows leaves it out.
void UIVuvArIruMain::RemoveCounter(UIVuvArIruCounter* row) {
    if (!row) return;
    row->SetDestroyed(true);
    engine::GameObject::Destroy(row->gameObject());
}

void UIVuvArIruMain::RemoveAllCounter() {
    engine::GameObject* list = _goCounterList.Get();
    if (!list) return;
    // Runs backwards because taking a child off its parent shortens the list, and a forward loop
    // would skip every second row.
    for (int i = list->ChildCount() - 1; i >= 0; --i) {
        engine::GameObject* child = list->Child(i);
        if (auto* c = child->GetComponent<UIVuvArIruCounter>()) c->SetDestroyed(true);
        // Detached right away, so a row waiting for its destruction takes no space in the layout
        // next to the new rows.
        child->SetParent(nullptr, false);
        engine::GameObject::Destroy(child);
    }
}

// Rebuilds the list from the shop's entries. It replaces the rows instead of updating them, so
// pointers to rows taken before this call must not be used afterwards.
void UIVuvArIruMain::UpdateListInfo() {
    VuvArIru* shop = VuvArIru::GetInstance();
    if (!shop) return;
    shop->UpdateCarMallInfo();
    RemoveAllCounter();
    m_lstVehicleCounters.clear();
    m_dicResearchCounters.clear();
    ResearchManager* rm = ResearchManager::GetInstance();
    auto list = shop->GetInfoList();  // a copy: building rows may rebuild the list
    for (size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* go = NewCounter(VuvArIru::eVuvArIruCounterType::vehicle);
        if (!go) continue;
        go->SetName("Vehicle_" + std::to_string(list[i].nLevel));
        AddCounterToList(go);
        auto* row = go->GetComponent<UIVehicleCounter>();
        if (!row) continue;
        // Kept in the order of the entries, because GetVehicleCounterByLevel looks for level n at
        // index n - 1.
        m_lstVehicleCounters.emplace_back(row);
        row->SetInfo(list[i]);
        row->SetListIndex((int)i);
        // The row of level n is followed by the lock found under n - 1, so after vehicle 5 comes
        // the lock for 4. A missing manager or lock adds no row.
        if (auto lock = rm ? rm->GetResearchInfo(list[i].nLevel - 1) : nullptr) {
            if (lock->GetStaus() == EnergyLockStatus::completed) continue;
            engine::GameObject* lgo = NewCounter(VuvArIru::eVuvArIruCounterType::research);
            if (!lgo) continue;
            lgo->SetName("Lock_" + std::to_string(lock->GetLv()));
            AddCounterToList(lgo);
            if (auto* lrow = lgo->GetComponent<ResearchCounter>()) {
                lrow->SetInfo(lock);
                m_dicResearchCounters.emplace_back(lock, lrow);
            }
        }
    }
    // Runs the manager's loop once now that the rows exist, instead of waiting for its next turn.
    if (rm) rm->MainLoop();
}

void UIVuvArIruMain::MainLoop() {
    if (!IsVisible()) return;
    FreeAutoLoop();
    BuyButtonLoop();
}

// Keeps the row of the free vehicle up to date. While an offer runs, its row is redrawn on each
// pass; on the first pass after the offer ends, the same row gets its normal price back.
void UIVuvArIruMain::FreeAutoLoop() {
    VuvArIru* shop = VuvArIru::GetInstance();
    if (!shop) return;
    if (shop->m_bHasFreeAuto) {
        // Remembered beyond the end of the offer, as the branch below needs it to find the row to
        // restore.
        m_nLastFreeLevel = shop->m_nFreeAutoLevel;
        if (m_nLastFreeLevel < 1) {
            engine::Log::Error("error: nFreeLevel < 1");
            return;
        }
        VuvArIru::sVuvArIruAutomobileInfo row;
        if (UIVehicleCounter* c = GetVehicleCounterByLevel(m_nLastFreeLevel))
            if (shop->GetAutomobileInfoByLevel(m_nLastFreeLevel, row)) {
                c->SetInfo(row);
                free_info = row;
            }
        m_bLastIfHasFreeAuto = true;
    } else if (m_bLastIfHasFreeAuto) {
        m_bLastIfHasFreeAuto = false;
        // The entries are refreshed first, so that the row is redrawn with the state after the
        // offer.
        shop->UpdateCarMallInfo();
        VuvArIru::sVuvArIruAutomobileInfo row;
        if (UIVehicleCounter* c = GetVehicleCounterByLevel(m_nLastFreeLevel))
            if (shop->GetAutomobileInfoByLevel(m_nLastFreeLevel, row)) c->SetInfo(row);
    }
}

// Follows FreeAutoLoop wherever both run, so the fading is based on the entry the row has just
// received.
void UIVuvArIruMain::BuyButtonLoop() {
    for (auto& ref : m_lstVehicleCounters)
        if (UIVehicleCounter* c = ref.Get()) c->UpdateBuyButtonByPrice();
}

// Lists the rows from top to bottom, both kinds together, leaving out those marked as destroyed.
std::vector<engine::GameObject*> UIVuvArIruMain::Rows() const {
    std::vector<engine::GameObject*> out;
    engine::GameObject* list = _goCounterList.Get();
    if (!list) return out;
    for (int i = 0; i < list->ChildCount(); ++i) {
        engine::GameObject* child = list->Child(i);
        auto* c = child->GetComponent<UIVuvArIruCounter>();
        if (c && !c->IsDestroyed()) out.push_back(child);
    }
    return out;
}

// Scrolls so that the given row sits in the middle of the view as far as the ends of the list
// allow. nIndex counts the live rows of both kinds from 1, and a value out of range falls back to
// the first row.
void UIVuvArIruMain::SetScrollPosition(int nIndex) {
    engine::ScrollRect* sr = _scrollRect.Get();
    engine::GameObject* list = _goCounterList.Get();
    if (!sr || !list) return;
    auto* content = list->GetComponent<engine::RectTransform>();
    // New rows have no positions until the layout has run, so it is forced before anything is
    // measured.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    std::vector<engine::GameObject*> rows = Rows();
    if (rows.empty()) return;
    if (nIndex < 1 || nIndex > (int)rows.size()) nIndex = 1;
    engine::RectTransform* view = sr->Viewport();
    auto* rowRt = rows[(size_t)nIndex - 1]->GetComponent<engine::RectTransform>();
    if (!view || !rowRt) return;
    // Row centre below the content's top, against the room the content can move.
    float contentH = content->Size().y, viewH = view->Size().y;
    // Positions grow downwards as negative y, hence the sign, and the pivot term moves the point
    // to the row's centre. With a pivot of 0.5, a row of height 210 at y -125 gives 125.
    float rowTop = -(rowRt->AnchoredPosition().y + (0.5f - rowRt->Pivot().y) * rowRt->Size().y);
    float room = contentH - viewH;
    // A position of 1 is the top and 0 the bottom. With a content of 3000, a view of 1700 and a
    // row centre at 1500, (1500 - 850) / 1300 is 0.5, which gives 0.5. Content that fits the view
    // stays at the top.
    float pos = room > 0 ? 1.0f - std::clamp((rowTop - viewH * 0.5f) / room, 0.0f, 1.0f) : 1.0f;
    sr->SetVerticalNormalizedPosition(pos);
}

// Levels start at 1. A level outside the list gives null, and so may a row that is already gone,
// so callers have to check.
UIVehicleCounter* UIVuvArIruMain::GetVehicleCounterByLevel(int n) const {
    if (n < 1 || n > (int)m_lstVehicleCounters.size()) return nullptr;
    return m_lstVehicleCounters[(size_t)n - 1].Get();
}

// Finds the free vehicle by its cost type, which SetInfo stored in the row; null means that no row
// costs an ad.
UIVehicleCounter* UIVuvArIruMain::GetFirstFreeCounter() const {
    for (auto& ref : m_lstVehicleCounters)
        if (UIVehicleCounter* c = ref.Get())
            if (c->m_Info.eCostType == core::eCostType::ads) return c;
    return nullptr;
}

ResearchCounter* UIVuvArIruMain::GetEnergyCounter(int) const {
    for (auto& [lock, ref] : m_dicResearchCounters)
        if (ResearchCounter* c = ref.Get()) return c;
    return nullptr;
}

// Matches the lock by identity, not by level, and returns null if it has no row or the row is
// gone.
ResearchCounter* UIVuvArIruMain::GetEnergyLockCounter(const core::EnergyLockInfo* lock) const {
    for (auto& [l, ref] : m_dicResearchCounters)
        if (l.get() == lock) return ref.Get();
    return nullptr;
}

}  // namespace field
