#pragma once
// The hidden developer panel, reduced to what the game writes into it: the
// vehicle recommendation trace and the offline computation trace. It opens
// only when a developer setting allows it (preference "dev_panel" = 1 or the
// environment variable LOOPLINE_DEV_PANEL=1).
#include <string>

#include "engine/Behaviour.h"

namespace devtools {

class Cheat : public engine::SingletonBehaviour<Cheat> {
public:
    void Awake() override;

    void OnClick_Open();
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

}  // namespace devtools
