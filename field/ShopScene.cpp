/*
 * Registers the templates of the shop windows and creates the objects that carry the vehicle shop
 * and energy lock managers, which other code then reaches through their single instances.
 */
#include "field/ShopScene.h"

#include "engine/Object.h"
#include "field/ResearchManager.h"
#include "field/UICPosButtonsContainer.h"
#include "field/UIShopPopups.h"
#include "field/UIUnlockNewLevel.h"
#include "field/UIVuvArIruMain.h"
#include "field/VuvArIru.h"

namespace field {

void RegisterShopTemplates() {
    UIVuvArIruMain::RegisterTemplates();
    UICPosButtonsContainer::RegisterTemplates();
    RegisterShopPopupTemplates();
    UIUnlockNewLevel::RegisterTemplate();
}

void BuildShopObjects() {
    engine::GameObject::Create("VuvArIru")->AddComponent<VuvArIru>();
    engine::GameObject::Create("ResearchManager")->AddComponent<ResearchManager>();
}

}  // namespace field
