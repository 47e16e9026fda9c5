/*
 * Shows a prestige count in two ways. UIStars draws it as a row of lit and empty stars, or as one
 * container per level, and can follow the map's current track through the enter-track event.
 * UIPrestigeMainUIStars shows a single picture per level and changes only when SetLevel is called.
 */
#include "world/UIStars.h"

#include <algorithm>

#include "core/config/Configures.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/WindowParts.h"

namespace world {

// ---- UIStars -------------------------------------------------------------------------

void UIStars::Start() {
    if (auto* map = MapManager::GetInstance()) {
        map->eventOnEnterTrack.Subscribe([this](int id) { HandleEvent_EnterTrack(id); }, this);
        m_bSubscribed = true;
    }
}

void UIStars::OnDestroy() {
    if (!m_bSubscribed) return;
    // The handler captures this row, so it has to be removed before the row is gone. The manager
    // may have been destroyed first, hence the check.
    if (auto* map = MapManager::GetInstance()) map->eventOnEnterTrack.UnsubscribeOwner(this);
}

void UIStars::HandleEvent_EnterTrack(int) {
    if (!m_bCurTrack) return;
    auto* map = MapManager::GetInstance();
    // The event's id is not used; the count comes from the district the map reports as current.
    if (District* t = map ? map->GetCurDistrict() : nullptr) SetStarLevel(t->GetPrestigeTimes());
}

void UIStars::SetStarLevel(int n) {
    m_nLevel = n;
    if (m_nStarType == 1) {
        for (auto& c : m_aryType1StarsContainer) parts::SetActive(c, false);
        if (n >= 1) {
            // Levels count from 1 and containers from 0: level 3 shows container 2. A level beyond
            // the last container shows none.
            if (n - 1 < (int)m_aryType1StarsContainer.size()) parts::SetActive(m_aryType1StarsContainer[(size_t)n - 1], true);
            parts::SetActiveOf(_imgGrayStar, false);
            return;
        }
    } else {
        // More stars than images: every image lit.
        for (size_t i = 0; i < m_aryType0Stars.size(); ++i)
            parts::SetSprite(m_aryType0Stars[i], (int)i < n ? m_sprStarNormal : m_sprStarEmpty);
    }
    // Containers reach this line only below level 1, so the grey star stands for exactly 0.
    parts::SetActiveOf(_imgGrayStar, n == 0);
}

UIStars* UIStars::CreateRow(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, int count,
                            float starSize, bool withGray) {
    // Neighbouring stars overlap by a tenth. Five stars of size 50 are 45 apart, at x -90, -45, 0,
    // 45 and 90.
    float step = starSize * 0.9f;
    engine::GameObject* row = engine::UIFactory::CreateRect(name, parent, pos, {step * (float)count + starSize * 0.2f, starSize});
    auto* stars = row->AddComponent<UIStars>();
    stars->m_sprStarNormal = engine::Resources::LoadSprite("Res/Prestige/star_lit");
    stars->m_sprStarEmpty = engine::Resources::LoadSprite("Res/Prestige/star_empty");
    for (int i = 0; i < count; ++i) {
        float x = ((float)i - (float)(count - 1) * 0.5f) * step;
        stars->m_aryType0Stars.push_back(
            parts::Picture("Star" + std::to_string(i), row, {x, 0}, {starSize, starSize}, "Res/Prestige/star_empty"));
    }
    if (withGray) {
        engine::Image* gray = parts::Picture("GrayStar", row, {0, 0}, {starSize * 1.2f, starSize * 1.2f}, "Res/Prestige/star_gray");
        stars->_imgGrayStar = gray;
    }
    stars->SetStarLevel(0);
    return stars;
}

// ---- UIPrestigeMainUIStars -------------------------------------------------------------

void UIPrestigeMainUIStars::SetLevel(int n) {
    int count = (int)m_aryStarsOfLevels.size();
    // The picture shown before stays in place.
    if (n < 0 || count == 0) {
        engine::Log::Error("error: nLevel < 0 || nLevel >= m_aryStarsOfLevels.Length");
        return;
    }
    n = std::min(n, count - 1);
    m_nShown = n;
    if (engine::Image* img = _imgMain.Get()) {
        img->SetSprite(m_aryStarsOfLevels[(size_t)n]);
        // Replaces the 300 by 150 given in Create with the sprite's own size.
        img->SetNativeSize();
    }
}

UIPrestigeMainUIStars* UIPrestigeMainUIStars::Create(const std::string& name, engine::GameObject* parent,
                                                     engine::Vec2 pos) {
    engine::Image* img = parts::Picture(name, parent, pos, {300, 150});
    auto* w = img->gameObject()->AddComponent<UIPrestigeMainUIStars>();
    w->_imgMain = img;
    // The list covers the highest maximum of all tracks, and the index is the level: maxima of 3,
    // 5 and 4 load pictures 0 to 5.
    int top = 0;
    for (const auto& [id, row] : core::Configures::track) top = std::max(top, Boosts::MaxPrestigeTimes(id));
    for (int lv = 0; lv <= top; ++lv)
        w->m_aryStarsOfLevels.push_back(engine::Resources::LoadSprite("Res/Prestige/prestige_level_" + std::to_string(lv)));
    return w;
}

}  // namespace world
