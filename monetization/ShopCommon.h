#pragma once
// Small helpers shared by the shop's windows and rows.
#include <string>
#include <utility>
#include <vector>

#include "core/config/MallGroupCfg.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/TextRender.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace core {
class MallInfo;
class MallItemInfo;
struct IAPPointCfg;
}  // namespace core

namespace monetization::shop {

// Sets a text that may be missing.
void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s);
// A text that catches no touch.
engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size, int font,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::White(), bool bold = false);
// The rect of an object, or nullptr.
engine::RectTransform* RectOf(engine::GameObject* g);

// The player's purchase record, or nullptr before a model exists.
core::MallInfo* CurrentMall();
// The record when the player's purchase record still holds it under the id
// (a record replaced by a reload is never touched again), else nullptr.
core::MallItemInfo* LiveRecord(int nId, const core::MallItemInfo* record);
// A number as the shop shows a plain price: whole numbers without a
// fraction ("30"), others with their significant digits ("110.000002384186").
std::string PlainDecimal(double v);
// The price under a currency, or -1 when the list has none.
double PriceIn(const std::vector<std::pair<int, double>>& prices, int nCostId);
// The store point of an item sold in the store, or nullptr.
const core::IAPPointCfg* PointOf(const core::MallItemCfg& cfg);
// The id of an item's main reward (its own first reward, or its store
// point's first), 0 when it has none.
int MainRewardId(const core::MallItemCfg& cfg);
// The price text of a store point: the store's own text when it knows the
// product, else "$" and the point's price; "not available" when no store
// exists on this device.
std::string StorePriceText(const core::IAPPointCfg& point);
// Whether real-money purchases can be made here.
bool StoreAvailable();

}  // namespace monetization::shop
