#pragma once
// Five process-wide controllers, created together on first use and kept for
// the whole process (they survive scene loads and language reloads).
namespace progression {
class UFOController;
}
namespace monetization {
class AdsController;
class MallController;
}
namespace tutorial {
class TriggerTipsController;
}

namespace core {

class SettingsController;

class Controllers {
public:
    static progression::UFOController& ufo();
    static monetization::AdsController& ads();
    static SettingsController& settings();
    static monetization::MallController& mall();
    static tutorial::TriggerTipsController& trigger();
};

}  // namespace core
