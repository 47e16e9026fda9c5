#pragma once
// Fits the playfield to the screen width (design width 1080) and re-skins it
// for the current planet and track: the track's background, the loop image
// of its vehicle family and the lot image of that family on that planet.
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace field {

class QuorvSceneManager : public engine::SingletonBehaviour<QuorvSceneManager> {
public:
    static constexpr const char* TRACK_TYPE_BOAT = "boat";
    static constexpr const char* TRACK_TYPE_PLANE = "plane";
    static constexpr float STANDARD_WIDTH = 1080;
    static constexpr float STANDARD_HEIGHT = 1920;

    // The vehicle family of each track place on a planet (entry i: tracks ending in digit i + 1).
    std::vector<std::string> m_aryAutoOrder{"car", "boat", "plane", "car", "boat", "plane", "car", "boat", "plane"};
    std::vector<engine::SpritePtr> m_aryRunwaySpr;
    std::map<int, std::vector<engine::SpritePtr>> m_dicLotSpr;
    std::map<int, engine::SpritePtr> m_dicTrackMainBg;
    engine::SpriteRenderer* _srMainBg = nullptr;
    engine::SpriteRenderer* _srAirline = nullptr;
    engine::ObjectRef<engine::GameObject> _containerParkingLot, _goRecycleBox;

    void Awake() override;
    void OnDestroy() override;

    void ReAdjust();
    void LoadResources();
    void DoAdjust(engine::GameObject* go) const;
    void DoScaleAdjust(engine::GameObject* go) const;
    void ChangeScene(int nPlanetId, int nTrackId);
    static int TrackId2Index(int nTrackId);
    bool IsOceanOrAir(int nTrackIndex) const;
    // The vehicle family ("car", "boat", "plane") of a track; "car" for an
    // id outside the planet's places.
    std::string FamilyOf(int nTrackId) const;
    engine::SpritePtr GetSceneMainBg(int nTrackId) const;
    engine::SpritePtr GetRunwaySpr(int nTrackId) const;
    engine::SpritePtr GetLotSpr(int nPlanetId, int nTrackId) const;
    float GetAdjustScale() const { return m_fAdjustScale; }
    // The fit factor for a screen width in pixels.
    static float FitFactor(float screenWidth) { return screenWidth / STANDARD_WIDTH; }
    // The camera's half height for a screen of that size.
    static float CameraSize(float screenWidth, float screenHeight) {
        return (screenWidth / 100.0f) / (screenWidth / screenHeight * 2.0f);
    }

private:
    float m_fAdjustScale = 1;
};

}  // namespace field
