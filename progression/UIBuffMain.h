#pragma once
// The boost line: up to three icons on the HUD showing the current track's
// short-term coin multiplier, its speed factor and its vehicle discount while
// any is in force; it also sets the level of the loop's coin and speed
// effects. Tapping an icon opens the boost detail, which lists every running
// boost of the track (items, the administrator's skill, the advertising
// boost) with its factor and time left, and the totals. Everything shown is
// read from the current track; nothing here changes game state.
#include <map>
#include <string>
#include <vector>

#include "core/Def.h"
#include "core/ui/UIBase.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace progression {

class UIBUff : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Image> _imgBuffIcon;
    engine::ObjectRef<engine::Text> _txtValue;
    engine::ObjectRef<engine::Button> _btn;

    void Start() override;
    void SetIcon(engine::SpritePtr spr);
    void SetValue(const std::string& s);
    std::string GetValue() const;
    void OnClick_ShowBuffDetail();
};

class UIBuffMain : public core::UIBase {
public:
    using eBuffType = core::Def::eBuffType;

    bool m_bFromRight = true;
    std::vector<engine::SpritePtr> m_aryBuffIcon;  // by eBuffType
    std::vector<engine::ObjectRef<UIBUff>> m_aryBuffList;
    std::vector<std::pair<eBuffType, float>> m_dicCurBuff;  // coin, speed, off

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void MainLoop();
    void Handle_EventOnEnterTrack(int nTrackId);
    // Texts of the shown slots in slot order (tests and the report).
    std::vector<std::string> ShownValues() const;

    // "x2.5", "x150", "-20%".
    static std::string FormatBuffValue(eBuffType type, float value);

    // Builds the line under parent (the window container) and registers it.
    static UIBuffMain* Build(engine::GameObject* parent);
};

class UIBuffDetailMain : public core::UIBase {
public:
    // A time left at or above this (2000 days) shows as infinite.
    static constexpr double INFINITY_TIME = 1.728e8;
    enum class eDetailType { none = 0, speed = 1, coin = 2 };

    engine::ObjectRef<engine::Text> _txtMainTitle, _txtSubTitleCoin, _txtSubTitleSpeed;
    engine::ObjectRef<engine::Text> _txtSpeed_Type, _txtSpeed_Symbol, _txtSpeed_Value, _txtSpeed_LeftTime;
    engine::ObjectRef<engine::Text> _txtCoin_Type, _txtCoin_Symbol, _txtCoin_Value, _txtCoin_LeftTime;
    engine::ObjectRef<engine::GameObject> _groupCoin, _groupSpeed, _groupUp, _groupDown, _goDivideLine;
    engine::ObjectRef<engine::Button> _btnExit;
    std::string STRING_SPEED, STRING_COIN, STRING_ITEM, STRING_ADMIN, STRING_ADS, STRING_TOTAL;
    float m_fTimeElapse = 0.0f;

    void Start() override;
    void Update() override;

    void OpenBuffDetailMain();
    void UpdateInfo();
    void ChangeLine();
    void SwitchType(eDetailType type);
    void OnClick_Exit();

    // The four texts of a column, joined line by line (tests).
    std::string ColumnText(bool coin) const;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static void RegisterTemplates();

private:
    engine::Text* txtType = nullptr;
    engine::Text* txtSymbol = nullptr;
    engine::Text* txtValue = nullptr;
    engine::Text* txtLeftTime = nullptr;
};

}  // namespace progression
