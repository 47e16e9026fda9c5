#pragma once
// Prestige stars. UIStars shows a prestige count as a row of lit and unlit
// stars (style 0) or as one prepared group per count (style 1), with an
// optional grey star for a count of 0; a row that follows the current track
// shows the entered track's count on every entry. UIPrestigeMainUIStars shows
// one picture per prestige level.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/UI.h"

namespace world {

class UIStars : public engine::Behaviour {
public:
    int m_nStarType = 0;
    engine::SpritePtr m_sprStarNormal, m_sprStarEmpty;
    engine::ObjectRef<engine::Image> _imgGrayStar;
    std::vector<engine::ObjectRef<engine::Image>> m_aryType0Stars;
    std::vector<engine::ObjectRef<engine::GameObject>> m_aryType1StarsContainer;
    bool m_bCurTrack = false;

    void Start() override;
    void OnDestroy() override;
    void SetStarLevel(int n);
    int GetStarLevel() const { return m_nLevel; }

    // A style-0 row of `count` stars of `starSize` pixels centred at pos
    // (lit and unlit pictures of "Res/Prestige/"), with a grey star when
    // withGray.
    static UIStars* CreateRow(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, int count,
                              float starSize, bool withGray);

private:
    void HandleEvent_EnterTrack(int trackId);
    int m_nLevel = 0;
    bool m_bSubscribed = false;
};

class UIPrestigeMainUIStars : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Image> _imgMain;
    std::vector<engine::SpritePtr> m_aryStarsOfLevels;

    // Picture n at its own size. A level past the last picture (the next
    // level of a track at its maximum) shows the last picture; a negative one
    // logs "error: nLevel < 0 || nLevel >= m_aryStarsOfLevels.Length" and
    // leaves the picture as it was.
    void SetLevel(int n);
    int GetShownLevel() const { return m_nShown; }

    // The picture "Res/Prestige/prestige_level_<n>" for every level from 0
    // to the highest prestige count of the track table.
    static UIPrestigeMainUIStars* Create(const std::string& name, engine::GameObject* parent, engine::Vec2 pos);

private:
    int m_nShown = -1;
};

}  // namespace world
