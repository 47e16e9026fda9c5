/*
 * Fills the callbacks through which the world's windows reach ads, the science tree and the
 * adventure window, so the world does not depend on those features directly. Awake installs them
 * and OnDestroy resets them.
 */
#include "game/WorldWiring.h"

#include "core/boot/Controllers.h"
#include "core/ui/UIHud.h"
#include "monetization/AdsController.h"
#include "monetization/AdsManager.h"
#include "monetization/ZelIronSourceManager.h"
#include "progression/ScienceTree.h"
#include "world/WorldLinks.h"

namespace game {

void WorldWiring::Install() {
    auto& links = world::WorldLinks::Get();
    links.ShowRewardedAd = [](int adPoint, std::function<void(int)> onState) {
        return core::Controllers::ads().Show(
            adPoint, [onState = std::move(onState)](monetization::AdsController::AdsState s) {
                // The state crosses as a plain int, which keeps the ad controller's enum out of
                // the world's interface; an empty callback is allowed.
                if (onState) onState((int)s);
            });
    };
    links.ShowBanner = [](bool show) {
        // Without a manager instance the request is dropped.
        if (auto* ads = monetization::ZelIronSourceManager::Instance()) {
            if (show) ads->ShowMaxBanner();
            else ads->HideMaxBanner();
        }
    };
    links.AdsBoostFactor = [] { return monetization::AdsManager::GetAdsPromote(); };
    links.SkillPoints = [](int link) {
        auto* tree = progression::ScienceTree::GetInstance();
        // Looked up on each call, so a missing tree just counts as 0 points.
        return tree ? tree->GetSkillPoint(link) : 0;
    };
    // The science tree's and the adventures' windows open through their own
    // opening steps once they exist; until then their buttons say "coming soon".
    links.OpenScienceTree = [] { core::HudButtons::OpenOrSoon(core::eUIId::science_tree_main, nullptr); };
    links.OpenAdventure = [] { core::HudButtons::OpenOrSoon(core::eUIId::adventure_main, nullptr); };
}

void WorldWiring::Remove() { world::WorldLinks::Reset(); }

void WorldWiring::Awake() { Install(); }

void WorldWiring::OnDestroy() { Remove(); }

}  // namespace game
