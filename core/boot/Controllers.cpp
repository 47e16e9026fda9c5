#include "core/boot/Controllers.h"

#include <memory>

#include "core/services/SettingsController.h"
#include "monetization/AdsController.h"
#include "monetization/MallController.h"
#include "progression/UFOController.h"
#include "tutorial/TriggerTipsController.h"

namespace core {

namespace {
struct Registry {
    // Created in this order.
    progression::UFOController m_ufo;
    monetization::AdsController m_ads;
    SettingsController m_settings;
    monetization::MallController m_mall;
    tutorial::TriggerTipsController m_trigger;
};

Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

progression::UFOController& Controllers::ufo() { return R().m_ufo; }
monetization::AdsController& Controllers::ads() { return R().m_ads; }
SettingsController& Controllers::settings() { return R().m_settings; }
monetization::MallController& Controllers::mall() { return R().m_mall; }
tutorial::TriggerTipsController& Controllers::trigger() { return R().m_trigger; }

}  // namespace core
