#pragma once
// The settings window: music and sound switches, and the language page whose
// rows list every language with loaded texts. Choosing a language stores it,
// runs the pause step (which saves the game) and reloads the boot scene, so
// the whole start-up runs again in the new language.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace core {

class PreLanguageCounter;

class UISettingsMain : public UIBase {
public:
    static constexpr const char* LANGUAGE_ROW_TEMPLATE = "Prefabs/UIPrefab/preSettingLanguage";
    static constexpr const char* BOOT_SCENE = "SceneManager";
    // The interstitial requested on every close of the window.
    static constexpr int kAdsPointInsertScreenSettings = 203;

    engine::ObjectRef<engine::Text> _txtTitle, _txtMusic, _txtSound, _txtLanguage, _txtButtonText;
    engine::ObjectRef<engine::Toggle> _toggleMusic, _toggleSound;
    engine::ObjectRef<engine::GameObject> _groupSettings, _groupLanguage;
    engine::ObjectRef<engine::GameObject> _content;  // carries the rows' toggle group
    std::vector<engine::ObjectRef<PreLanguageCounter>> _langList;
    bool _isShowLanguagePanel = false;
    engine::ObjectRef<engine::Button> _btnLanguage, _btnClose;

    static UISettingsMain* s_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenMain();
    void CloseMain();
    void OnClickMusic();
    void OnClickSound();
    void OnClickLanguage();
    void OnClickChangeLanguage(const std::string& lang);

    // Builds the rows once (also run by Start; safe to call again).
    void InitLanguageList();
    const std::vector<engine::ObjectRef<PreLanguageCounter>>& LanguageRows() const { return _langList; }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void FillLabels();
    bool m_bListBuilt = false;
    bool m_bSyncing = false;  // switches set by the window, not by the player
};

// One row of the language page.
class PreLanguageCounter : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Text> _txtLanguage;
    engine::ObjectRef<engine::Toggle> _toggle;
    engine::ObjectRef<engine::Image> _imgShadowList[2];
    std::string _language;

    void Awake() override;
    void Start() override;
    void SetLanguage(const std::string& lang);
    void SetShadow(int index);
    void SetGroup(engine::GameObject* container);
    void UpdateStatus(const std::string& lang);
    void OnSelectLanguage();
    const std::string& GetLanguage() const { return _language; }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    bool m_bListening = false;
    bool m_bUpdating = false;
};

}  // namespace core
