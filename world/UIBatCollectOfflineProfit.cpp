#include "world/UIBatCollectOfflineProfit.h"

#include "core/config/Configures.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIBase.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"
#include "world/UIBigMapMain.h"
#include "world/WindowParts.h"

namespace world {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;
using namespace parts;

void UIBatCollectOfflineProfitCounter::SetVisible(bool b) {
    m_bVisible = b;
    gameObject()->SetActive(b);
}

void UIBatCollectOfflineProfitCounter::SetBgVisible(bool b) { SetActiveOf(_imgBg, b); }

void UIBatCollectOfflineProfitCounter::SetInfo(engine::SpritePtr coin, District* track, double dGainOfThisTrack) {
    SetSprite(_imgCoinIcon, std::move(coin));
    SetText(_txtGainOfThisTrack, core::OrbelMath::GetFormatMoney(dGainOfThisTrack, false));
    const core::TrackCfg* cfg = track ? core::Configures::track.Find(track->GetId()) : nullptr;
    if (!cfg) {
        engine::Log::Error("invallid track id");
        return;
    }
    SetText(_txtTrackName, cfg->name);
    if (!track->IsUnlocked()) SetText(_txtGainOfThisTrack, core::Configures::GetInfo(10070));
    else if (!track->IsOffline()) SetText(_txtGainOfThisTrack, core::Configures::GetInfo(10003));
    if (UIBlock* b = _block.Get()) b->SetTrackInfo(track->GetId());
}

void UIBatCollectOfflineProfitMain::SetVisible(bool b) {
    m_bVisible = b;
    gameObject()->SetActive(b);
    if (b) gameObject()->SetAsLastSibling();
}

void UIBatCollectOfflineProfitMain::UpdateBatCollectResultInfo(int nPlanetId, double dTotalGain,
                                                               const std::vector<double>& lstGainOfTrack) {
    engine::SpritePtr coin;
    if (auto* rm = core::ResourceManager::GetInstance()) coin = rm->GetCoinSpriteByPlanetId_New(nPlanetId, false);
    SetSprite(_imgPileOfCoinsIcon, core::ResourceManager::GetPileOfCoinsSpriteByPlanetId(nPlanetId));
    SetText(_txtTotalGain, core::OrbelMath::GetFormatMoney(dTotalGain, false));
    auto* map = MapManager::GetInstance();
    Planet* planet = nullptr;
    if (auto* p = map ? map->GetPlanetDic().Find(nPlanetId) : nullptr) planet = *p;
    for (size_t i = 0; i < m_aryCounters.size(); ++i) {
        UIBatCollectOfflineProfitCounter* row = m_aryCounters[i].Get();
        if (!row) continue;
        if (i >= lstGainOfTrack.size()) {
            row->SetVisible(false);
            continue;
        }
        District* track = planet ? planet->GetTrackByIndex((int)i) : nullptr;
        if (!track) {
            engine::Log::Error("error: track null!");
            continue;
        }
        row->SetVisible(true);
        row->SetInfo(coin, track, lstGainOfTrack[i]);
    }
}

UIBatCollectOfflineProfitMain* UIBatCollectOfflineProfitMain::Create(engine::GameObject* parent, int rows) {
    engine::GameObject* root = core::UIBase::CreateStretchedChild("SubpanelBatCollectOffline", parent);
    auto* w = root->AddComponent<UIBatCollectOfflineProfitMain>();
    core::UIBase::CreateBackdrop(root, 0.7f);
    float rowH = 130, gap = 14;
    float listH = rows * rowH + (rows - 1) * gap;
    float panelH = listH + 560;
    engine::GameObject* panel = core::UIBase::CreatePanel("Panel", root, 900, panelH)->gameObject();
    float top = panelH * 0.5f;
    w->_txtPlanetName = Label("PlanetName", panel, {0, top - 80}, {760, 80}, 54, TextAnchor::MiddleCenter,
                              Color::FromRgb(0xFFD54A), true);
    float y = top - 170 - rowH * 0.5f;
    for (int i = 0; i < rows; ++i, y -= rowH + gap) {
        engine::Image* bg = Picture("Row" + std::to_string(i), panel, {0, y}, {800, rowH}, "", Color(0, 0, 0, 0.28f));
        engine::GameObject* go = bg->gameObject();
        auto* row = go->AddComponent<UIBatCollectOfflineProfitCounter>();
        row->_imgBg = bg;
        engine::GameObject* blockGo = UIFactory::CreateRect("Block", go, {-330, 0}, {90, 118});
        auto* block = blockGo->AddComponent<UIBlock>();
        block->_imgMain = Picture("Main", blockGo, {0, 0}, {90, 118});
        row->_block = block;
        row->_txtTrackName = Label("TrackName", go, {-100, 0}, {330, 60}, 36, TextAnchor::MiddleLeft);
        row->_imgCoinIcon = Picture("CoinIcon", go, {110, 0}, {56, 56});
        row->_txtGainOfThisTrack = Label("Gain", go, {260, 0}, {240, 60}, 36, TextAnchor::MiddleLeft, Color::White(), true);
        w->m_aryCounters.push_back(row);
    }
    float totalY = top - 170 - listH - 80;
    w->_imgPileOfCoinsIcon = Picture("PileOfCoins", panel, {-200, totalY}, {110, 110});
    w->_txtTotalGain = Label("TotalGain", panel, {60, totalY}, {400, 90}, 60, TextAnchor::MiddleLeft,
                             Color::FromRgb(0x7AF08A), true);
    engine::Button* ok = PictureButton("BtnOK", panel, {0, -top + 110}, {400, 130}, "Res/Common/blue_button_bg", 48);
    if (engine::Text* cap = CaptionOf(ok)) cap->SetText(core::Configures::GetInfo(10069));
    w->_btnOK = ok;
    root->SetActive(false);
    return w;
}

}  // namespace world
