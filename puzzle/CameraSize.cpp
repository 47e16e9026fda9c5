/*
 * Sets the camera's zoom from the canvas shape each frame, and separately sizes grid cells after a
 * reference rect once the first layout is done.
 */
#include "puzzle/CameraSize.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/Render.h"
#include "engine/UI.h"
#include "engine/Waits.h"
#include "puzzle/rules/Board.h"

namespace puzzle {

float FitOrthographicSize(int width, int height, float sizeCamera, float sizeCameraInBoard10x12) {
    if (width <= 0 || height <= 0) return sizeCameraInBoard10x12 + sizeCamera;
    // 1080 x 1920 gives a = 1.78 and, with sizeCamera 1, a size of base + 1.78. 1920 x 1080 gives
    // a = 0.56 and b = 2.07, so base + 1.16, which the minimum below lifts to 5.1 when the base is
    // 0.
    const float a = (float)(RoundHalfEven((double)height / (double)width * 100.0) / 100.0);
    float b = sizeCamera;
    if (a > 1.1f && a <= 1.5f)
        b = sizeCamera * 1.94f * 0.5f;
    else if (a < 1.1f)
        b = sizeCamera * 1.94f * 0.5f + 1.1f;
    float size = sizeCameraInBoard10x12 + b * a;
    if (a < 1.1f) size = std::max(size, std::max(kBoardHalfExtent + kBoardUiMargin, kBoardHalfExtent * a));
    return size;
}

void CameraSize::Update() {
    engine::Camera* cam = cameraObj.Get() ? cameraObj.Get() : engine::Camera::Main();
    if (!cam) return;
    // The screen is the drawing canvas, whatever the window around it.
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    aspect = (float)h / (float)w;
    cam->m_fOrthographicSize = FitOrthographicSize(w, h, sizeCamera, sizeCameraInBoard10x12);
}

void GridLayoutGroupSupport::Start() {
    engine::ObjectRef<GridLayoutGroupSupport> self(this);
    // The callback may come after the object is gone, so it holds a reference and tests it.
    engine::Waits::EndOfFrame(gameObject(), [self] {
        if (GridLayoutGroupSupport* s = self.Get()) {
            if (!s->layoutGroup.Get()) s->layoutGroup = s->gameObject()->GetComponent<engine::GridLayoutGroup>();
            s->Apply();
        }
    });
}

void GridLayoutGroupSupport::Apply() {
    engine::GridLayoutGroup* grid = layoutGroup.Get();
    engine::RectTransform* ref = rectDefault.Get();
    if (!grid || !ref) return;
    // The rebuild comes first so that the size read next is the current one.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ref);
    grid->m_vCellSize = ref->Size();
}

}  // namespace puzzle
