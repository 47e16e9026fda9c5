/*
 * Answers the questions the shop's rows and windows share: which purchase record is current, what
 * an item costs, what it grants and how its price reads. An item's payID picks the path: above
 * zero, its reward and price come from a store point in the IAP configuration, otherwise from the
 * item's own row. Missing models, points and products come back as nullptr, 0, -1 or a fallback
 * text, so callers test the result.
 */
#include "monetization/ShopCommon.h"

#include <cmath>
#include <cstdio>

#include "core/config/Configures.h"
#include "core/model/MallInfo.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "engine/UI.h"
#include "monetization/MallController.h"
#include "monetization/ZelSdkHelper.h"

namespace monetization::shop {

void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size, int font,
                    engine::TextAnchor align, engine::Color color, bool bold) {
    engine::Text* t = engine::UIFactory::CreateText(name, parent, pos, size, "", font, align, color);
    t->m_bBold = bold;
    t->m_bRaycastTarget = false;
    return t;
}

engine::RectTransform* RectOf(engine::GameObject* g) { return g ? g->GetComponent<engine::RectTransform>() : nullptr; }

core::MallInfo* CurrentMall() {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? &user->GetMall() : nullptr;
}

core::MallItemInfo* LiveRecord(int nId, const core::MallItemInfo* record) {
    if (!record) return nullptr;
    core::MallInfo* mall = CurrentMall();
    const core::MallItemInfo* live = mall ? mall->FindItemInfo(nId) : nullptr;
    // Only the addresses are compared, so a stale pointer may be passed in: it is never
    // dereferenced, and the pointer returned is the one the model holds now.
    return live == record ? const_cast<core::MallItemInfo*>(live) : nullptr;
}

std::string PlainDecimal(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    // 30.0 prints as "30" and 4.99 as "4.99"; whole numbers from 1e15 up take the other branch,
    // which may print an exponent.
    if (v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(buf, sizeof(buf), "%.0f", v);
    else std::snprintf(buf, sizeof(buf), "%.15g", v);
    return buf;
}

double PriceIn(const std::vector<std::pair<int, double>>& prices, int nCostId) {
    for (const auto& [id, p] : prices)
        if (id == nCostId) return p;
    return -1;
}

const core::IAPPointCfg* PointOf(const core::MallItemCfg& cfg) {
    return cfg.payID > 0 ? core::Configures::iap.GetPoint(cfg.payID) : nullptr;
}

int MainRewardId(const core::MallItemCfg& cfg) {
    if (cfg.payID <= 0) return cfg.reward.empty() ? 0 : cfg.reward.front().id;
    const core::IAPPointCfg* point = PointOf(cfg);
    // An item with a payID but no known point yields 0 and does not fall back to its own rewards.
    return point && !point->rewards.empty() ? point->rewards.front().rewardId : 0;
}

bool StoreAvailable() {
    ZelSdkHelper* bridge = ZelSdkHelper::GetInstance();
    return bridge && bridge->IsStoreAvailable();
}

std::string StorePriceText(const core::IAPPointCfg& point) {
    if (!StoreAvailable()) return core::Configures::GetInfo(MallController::TEXT_NOT_AVAILABLE);
    if (ZelSdkHelper* bridge = ZelSdkHelper::GetInstance())
        if (const ZelPruductInfo* product = bridge->GetSkuInfo(point.code))
            if (!product->price.empty()) return product->price;
    return "$" + PlainDecimal(point.price);
}

}  // namespace monetization::shop
