#pragma once
// The hidden developer panel, reduced to what the game writes into it: the
// vehicle recommendation trace and the offline computation trace.
//
// It exists only in builds configured with LOOPLINE_DEV_TOOLS=ON. There it
// opens when a developer setting allows it (preference "dev_panel" = 1 or the
// environment variable LOOPLINE_DEV_PANEL=1). A player's build compiles the
// stand-in below instead: no panel object is ever created, GetInstance() is
// always null, and no file, variable or key can switch anything on.
#include <string>

#if LOOPLINE_DEV_TOOLS
#include "engine/Behaviour.h"
#endif

namespace devtools {

#if LOOPLINE_DEV_TOOLS

class Cheat : public engine::SingletonBehaviour<Cheat> {
public:
    void Awake() override;

    void OnClick_Open();
    // The panel's administrator test: a hundred real hires on the current
    // track (they spend its planet's coins), traced to the log. Only while
    // the panel is open.
    void OnClick_AdminTestBuy();
    void SetRecommendDetail(const std::string& text) { m_strRecommendDetail = text; }
    const std::string& GetRecommendDetail() const { return m_strRecommendDetail; }
    bool IsPanelShowing() const { return m_bShowing; }
    const std::string& GetUidText() const { return m_strUidText; }

    // Editor flag of the panel: off unless the developer setting turns it on.
    bool _isCanShowPanel = false;
    // Label of the offline computation trace, written by every resume.
    std::string _txtOfflineDetail;

    static bool DeveloperSettingOn();

private:
    std::string m_strRecommendDetail;
    std::string m_strUidText;
    bool m_bShowing = false;
};

#else

// Player build: the same calls compile, and none of them does anything.
class Cheat {
public:
    static Cheat* GetInstance() { return nullptr; }
    void OnClick_Open() {}
    void OnClick_AdminTestBuy() {}
    void SetRecommendDetail(const std::string&) {}
    const std::string& GetRecommendDetail() const { return _txtOfflineDetail; }
    bool IsPanelShowing() const { return false; }
    bool _isCanShowPanel = false;
    std::string _txtOfflineDetail;
    static bool DeveloperSettingOn() { return false; }
};

#endif

// True when this build holds the developer tools.
constexpr bool kDevToolsBuilt = LOOPLINE_DEV_TOOLS != 0;

}  // namespace devtools
