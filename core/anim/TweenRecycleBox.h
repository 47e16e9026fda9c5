#pragma once
// The field's recycle box: opens and grows by 1.2 while a dragged vehicle is
// over it, closes and returns to its rest scale otherwise.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace core {

class TweenRecycleBox : public engine::Behaviour {
public:
    enum class TweenRecycleBoxStatus : int { Normal = 1, Bigger = 2 };

    float _scaleTime = 0.2f;
    TweenRecycleBoxStatus _boxStatus = TweenRecycleBoxStatus::Normal;

    void Start() override;
    // A request for the current state does nothing.
    void SetBoxStatus(TweenRecycleBoxStatus status);
    TweenRecycleBoxStatus GetBoxStatus() const { return _boxStatus; }

    static constexpr const char* kBiggerKey = "recycleBigger";
    static constexpr const char* kResetKey = "recycleReset";

private:
    void SetImage(const char* pathName);
    engine::Vec3 m_vecRest{1, 1, 1};
    engine::Vec3 m_vecBig{1.2f, 1.2f, 1.2f};
};

}  // namespace core
