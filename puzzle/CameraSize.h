#pragma once
// Fits the main camera to the screen's shape every frame, so the 6 x 6
// board and its frame fit across a portrait screen; on a square or
// landscape screen the board's height decides instead. Also the grid
// layout helper that keeps a grid's cells the size of a reference rect.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

namespace puzzle {

// Half the board with its frame, in world units, and the room kept above and
// below it for the board screen's texts and buttons.
constexpr float kBoardHalfExtent = 3.5f;
constexpr float kBoardUiMargin = 1.6f;

// The orthographic size for a screen of width x height pixels: a = height /
// width rounded to two decimals (halves to even); b = s x 1.94 x 0.5 for
// 1.1 < a <= 1.5, s x 1.94 x 0.5 + 1.1 for a < 1.1, else s; size = base +
// b x a. Below a = 1.1 the size is at least what shows the whole board with
// its margins, which that formula alone does not give on a landscape screen.
float FitOrthographicSize(int width, int height, float sizeCamera, float sizeCameraInBoard10x12);

class CameraSize : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Camera> cameraObj;
    float sizeCamera = 1;
    float aspect = 0;
    float sizeCameraInBoard10x12 = 0;
    void Update() override;
};

// Keeps a grid layout's cell size equal to a reference rect's size.
class GridLayoutGroupSupport : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GridLayoutGroup> layoutGroup;
    engine::ObjectRef<engine::RectTransform> rectDefault;
    void Start() override;
    void Apply();
};

}  // namespace puzzle
