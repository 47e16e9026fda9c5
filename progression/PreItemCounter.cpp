/*
 * Builds the item rows and keeps their pictures, texts and time bars in step with the item each
 * one shows. BuildTemplate lays out the objects and stores references to them in the row
 * component; the owner then binds an item and its config row through the setters and calls the
 * update methods as time passes. Time left is derived from the item's end time on each call, so
 * rows hold no countdown of their own. Both kinds of row share the backing and the time helpers
 * below.
 */
#include "progression/PreItemCounter.h"

#include <algorithm>

#include "core/config/Configures.h"
#include "core/model/MallInfo.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UIWidgets.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "progression/UIItemBagMain.h"
#include "progression/UIKit.h"

namespace progression {

using namespace uikit;

namespace {
constexpr float kRowWidth = 1000, kRowHeight = 180;

// Stops at 0, because an ended boost stays in the list until the tick removes it and a row may
// still be showing it.
double SecondsLeft(const core::ItemInfo& item) {
    return std::max(0.0, (item.GetEndTime() - core::DateTime::Now()).TotalSeconds());
}

// A boost's bar: the share of its time left and that time as its caption.
void FillTimeBar(core::UIProgressBar* bar, const core::ItemInfo* item, const core::ItemCfg* cfg) {
    if (!bar || !item) return;
    double left = SecondsLeft(*item);
    float total = cfg ? (float)cfg->effectTime : 0.0f;
    // With 150 seconds left of 600 the bar stands at 0.25. Stacked boosts can have more left than
    // one item's effect time, such as 900 of 600, so the share is clamped to 1. A permanent item
    // or a missing config row has no total to divide by and shows a full bar.
    bar->SetPercent(total > 0 ? std::clamp((float)left / total, 0.0f, 1.0f) : 1.0f);
    bar->SetTextContent(core::OrbelMath::FormatTime((int)left, false));
}

// The common look of both rows: a backing, the icon and the name.
engine::GameObject* RowBase(const std::string& name, engine::GameObject* parent, bool used) {
    engine::GameObject* go = UIFactory::CreateRect(name, parent, {0, 0}, {kRowWidth, kRowHeight});
    // The preferred size repeats the rect's size so that a layout group placing the rows gives
    // each one its full space.
    auto* le = go->AddComponent<engine::LayoutElement>();
    le->m_fPreferredWidth = kRowWidth;
    le->m_fPreferredHeight = kRowHeight;
    engine::Image* bg = UIFactory::CreateImage("Bg", go, {0, 0}, {kRowWidth, kRowHeight},
                                               used ? Color::FromRgb(0x24506A) : Color::FromRgb(0x2C3E63),
                                               engine::Resources::LoadSprite("Res/ItemBag/row_bg"));
    // The backing catches touches, so the whole area of the row responds and not just its buttons.
    bg->m_bRaycastTarget = true;
    // A used row with its picture swaps the dark fill for a light tint. Without the picture the
    // dark fill stays, so the row still has a visible backing.
    if (bg->GetSprite() && used) bg->m_color = Color::FromRgb(0xBFE8FF);
    return go;
}
}  // namespace

// ---- base ----------------------------------------------------------------------------

void PreItemCounterBase::Start() { ResetScale(); }

void PreItemCounterBase::ResetScale() {
    // The flag makes this a one-time reset, so a scale set on the row later is not undone by
    // another call.
    if (isResetScale) return;
    gameObject()->GetTransform().SetLocalScale({1, 1, 1});
    isResetScale = true;
}

void PreItemCounterBase::SetMallItemInfo(core::MallItemInfo* record) {
    _mallItemInfo = record;
    // The id is copied while the record is known to be valid, and stays as it is until the next
    // call here.
    m_nMallItemId = record ? record->GetId() : 0;
}

void PreItemCounterBase::SetImageAvatar(engine::SpritePtr sprite) {
    engine::Image* img = _imgAvatar.Get();
    if (!img) return;
    // Noted before the move below, which leaves the sprite pointer empty.
    bool had = sprite != nullptr;
    img->SetSprite(std::move(sprite));
    // The icons are drawn at the size they are shown; keep the slot's size
    // when the picture is missing.
    if (had) img->SetNativeSize();
}

void PreItemCounterBase::SetVisible(bool bVisible) { gameObject()->SetActive(bVisible); }

// ---- owned or sold timed item ---------------------------------------------------------

engine::GameObject* PreShopItemCounter::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* go = RowBase("preShopItemCounter", parent, false);
    auto* row = go->AddComponent<PreShopItemCounter>();
    row->_imgAvatar = Picture("Avatar", go, {-400, 8}, {128, 128});
    row->_txtNumber = Label("Number", go, {-400, -62}, {160, 44}, 34, TextAnchor::MiddleCenter, Color::FromRgb(0xFFE27A), true);
    row->_txtName = Label("Name", go, {-80, 40}, {460, 56}, 40, TextAnchor::MiddleLeft, Color::White(), true);
    row->_txtDuration = Label("Duration", go, {-80, -30}, {460, 48}, 32, TextAnchor::MiddleLeft, Color::FromRgb(0xD8F3FF));
    // The buy button, the use button and the status container share the same place at the right of
    // the row, so only one of them should be active at a time; SetInfo makes that choice for owned
    // items.
    engine::Button* buy = SkinnedButton("BtnBuy", go, {340, 0}, {260, 110}, Color::FromRgb(0x3DBE4A),
                                        "Res/Common/button_cash_buy", 40);
    row->_btnBuy = buy;
    // The money icon and price are children of the buy button, so hiding the button hides them
    // too.
    row->_moneyIcon = Picture("MoneyIcon", buy->gameObject(), {-80, 0}, {60, 60}, "Res/Common/green_cash");
    row->_txtPrice = Label("Price", buy->gameObject(), {30, 0}, {170, 70}, 38, TextAnchor::MiddleCenter, Color::White(), true);
    engine::Button* use = SkinnedButton("BtnUse", go, {340, 0}, {240, 110}, Color::FromRgb(0x3DBE4A),
                                        "Res/Common/green_button_bg", 42);
    row->_btnUse = use;
    row->_txtBtnUse = CaptionOf(use);
    // Title and bar hang under one container, so a single switch shows or hides the whole running
    // state.
    engine::GameObject* status = UIFactory::CreateRect("ContainerStatus", go, {340, 0}, {260, 120});
    row->_containerStatus = status;
    row->_txtLeftTimeTitle = Label("LeftTimeTitle", status, {0, 30}, {260, 40}, 28);
    row->_progressBar = core::UIProgressBar::Create("ProgressBar", status, {0, -20}, {240, 40}, Color::FromRgb(0x32C5FF));
    // Starts hidden, as a fresh row has no running item yet; SetInfo turns it on.
    status->SetActive(false);
    return go;
}

void PreShopItemCounter::Start() {
    PreItemCounterBase::Start();
    SetText(_txtBtnUse, core::Configures::GetInfo(10080));
    SetText(_txtLeftTimeTitle, core::Configures::GetInfo(10081));
    if (engine::Button* b = _btnBuy.Get()) _btnInitScale = b->gameObject()->GetTransform().LocalScale();
    // Guards the subscriptions: if Start ran a second time, each tap would otherwise call the
    // click handlers twice. The captions and the initial scale above are refreshed on every run.
    if (m_bBound) return;
    m_bBound = true;
    if (engine::Button* b = _btnBuy.Get()) b->eventOnClick.Subscribe([this] { OnClickBuy(); }, this);
    if (engine::Button* b = _btnUse.Get()) b->eventOnClick.Subscribe([this] { OnClickUse(); }, this);
}

void PreShopItemCounter::SetTxtNumber(const std::string& s) { SetText(_txtNumber, s); }
void PreShopItemCounter::SetTxtName(const std::string& s) { SetText(_txtName, s); }
void PreShopItemCounter::SetTxtDuration(const std::string& s) { SetText(_txtDuration, s); }
void PreShopItemCounter::SetTxtPrice(const std::string& s) { SetText(_txtPrice, s); }

// Switches the row to its owned-item look. The config row and the texts are not touched here, so
// the owner must set them as well; without the config row a tap on use does nothing.
void PreShopItemCounter::SetInfo(const ItemPtr& item) {
    SetItemInfo(item);
    SetActiveOf(_btnBuy, false);
    SetActiveOf(_btnUse, true);
    // A null item counts as not running, so the row falls back to showing the use button.
    bool working = item && item->GetStatus() == core::ItemStaus::Working;
    SetActive(_containerStatus, working);
    // Takes back the use button shown above, since the status container now occupies its place.
    if (working) SetActiveOf(_btnUse, false);
}

void PreShopItemCounter::UpdateProgressBar() { FillTimeBar(_progressBar.Get(), _itemInfo.get(), _itemCfg); }

void PreShopItemCounter::OnClickBuy() {
    if (m_fnOnBuy) m_fnOnBuy(*this);
}

void PreShopItemCounter::OnClickUse() {
    if (!_itemCfg) return;
    // Hands over the config row rather than this row's own instance. With no bag window alive the
    // tap is ignored.
    if (UIItemBagMain* bag = UIItemBagMain::GetInstance()) bag->OnClickUse(*_itemCfg);
}

// ---- running boost ----------------------------------------------------------------------

engine::GameObject* PreUsedItemCounter::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* go = RowBase("preUsedItemCounter", parent, true);
    auto* row = go->AddComponent<PreUsedItemCounter>();
    row->_imgAvatar = Picture("Avatar", go, {-400, 0}, {128, 128});
    row->_txtName = Label("Name", go, {-60, 36}, {500, 56}, 40, TextAnchor::MiddleLeft, Color::White(), true);
    row->_txtDuration = Label("Duration", go, {300, 0}, {320, 60}, 40, TextAnchor::MiddleCenter, Color::FromRgb(0xFFE27A), true);
    row->_txtForever = Picture("Forever", go, {300, 0}, {120, 120}, "Res/ItemBag/forever");
    // The mark and the duration text sit on the same spot, so the mark stays hidden until
    // UpdateTxtDuration finds a permanent boost.
    row->_txtForever.Get()->gameObject()->SetActive(false);
    row->_progressBar = core::UIProgressBar::Create("ProgressBar", go, {-60, -36}, {500, 36}, Color::FromRgb(0x32C5FF));
    return go;
}

void PreUsedItemCounter::SetTxtName(const std::string& s) { SetText(_txtName, s); }

void PreUsedItemCounter::UpdateTxtDuration() {
    // Cleared first, so that a row without an item, or one showing the mark, keeps no old time.
    SetText(_txtDuration, "");
    if (!_itemInfo) return;
    double left = SecondsLeft(*_itemInfo);
    // Judged by the time left, not by the config row. A permanent boost starts with 2147483647
    // seconds, far above the limit of 172800000, while a stacked timed boost beyond 2000 days also
    // shows the mark.
    bool forever = left > BIG_TIME_VALUE;
    SetActiveOf(_txtForever, forever);
    if (!forever) SetText(_txtDuration, core::OrbelMath::FormatTime((int)left, false));
    // The bar shows how much of the boost is left (full for a permanent one).
    if (core::UIProgressBar* bar = _progressBar.Get()) {
        float total = _itemCfg ? (float)_itemCfg->effectTime : 0.0f;
        // The condition groups as (forever or no total), and both cases give a full bar. Otherwise
        // 450 seconds left of 600 gives 0.75, clamped because stacked time can exceed one item's
        // total.
        bar->SetPercent(forever || total <= 0 ? 1.0f : std::clamp((float)(left / total), 0.0f, 1.0f));
        // The time already stands in the duration text, so the bar carries no caption here.
        bar->SetTextContent("");
    }
}

// Unlike UpdateTxtDuration this writes the time into the bar's caption, so whichever of the two
// ran last decides what the caption shows.
void PreUsedItemCounter::UpdateProgressBar() { FillTimeBar(_progressBar.Get(), _itemInfo.get(), _itemCfg); }

// Reads the mark itself instead of computing the time again, so the answer is as recent as the
// last UpdateTxtDuration.
bool PreUsedItemCounter::IsForeverShown() const { return IsActiveOf(_txtForever); }

// Gives the text as last written, which is empty while the mark is shown or when the label is
// gone.
std::string PreUsedItemCounter::GetDurationText() const {
    engine::Text* t = _txtDuration.Get();
    return t ? t->GetText() : "";
}

}  // namespace progression
