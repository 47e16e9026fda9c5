#include "monetization/ZelSdkHelper.h"

#include <algorithm>

#include "core/boot/ComponentMgr.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "monetization/SdkSettings.h"

namespace monetization {

namespace {

void ReadText(const engine::Json& json, const char* key, std::string& out) {
    engine::json::ReadString(json, key, out);
}

// The developer setting that answers purchases from the sandbox store.
void InstallSandboxFromSettings() {
#if LOOPLINE_DEV_TOOLS
    const SdkSettings& s = SdkSettings::Get();
    engine::sdk::SandboxStore::Result result;
    if (s.storeSandboxResult.empty() || !engine::sdk::SandboxStore::ParseResult(s.storeSandboxResult, result)) return;
    auto store = std::make_shared<engine::sdk::SandboxStore>();
    store->m_eDefault = result;
    store->m_fDelay = s.storeSandboxDelay;
    engine::sdk::StoreServices::Install(store);
    engine::Log::Info(std::string("store: sandbox answering ") + engine::sdk::SandboxStore::ResultName(result));
#endif
}

}  // namespace

// ---- records ------------------------------------------------------------------------

void ZelOrderInfo::InitWithJson(const engine::Json& json) {
    if (!json.is_object()) return;
    if (const engine::Json* c = engine::json::Find(json, "count")) {
        int64_t n = 0;
        if (engine::json::AsInt64(*c, n)) count = std::to_string(n);
        else if (c->is_string()) count = c->get<std::string>();
    }
    engine::json::ReadInt(json, "status", status);
    isSuccess = engine::json::Find(json, "status") && status == 100;
    ReadText(json, "expires", expires);
    ReadText(json, "orderId", orderId);
    ReadText(json, "originalTransactionId", originalTransactionId);
    ReadText(json, "productId", productId);
    engine::json::ReadInt(json, "isSandBox", isSandBox);
    ReadText(json, "userId", userId);
}

void ZelPruductInfo::InitWithJson(const engine::Json& json) {
    if (!json.is_object()) return;
    ReadText(json, "productId", productId);
    ReadText(json, "price", price);
    ReadText(json, "price_currency_code", priceCurrencyCode);
    ReadText(json, "title", title);
    ReadText(json, "description", description);
    if (const engine::Json* a = engine::json::Find(json, "price_amount")) engine::json::AsNumber(*a, priceAmount);
}

// ---- bridge ---------------------------------------------------------------------------

ZelSdkHelper* ZelSdkHelper::GetInstance() {
    if (m_sInstance) return m_sInstance;
    core::ComponentMgr* mgr = core::ComponentMgr::GetInstance();
    if (!mgr || !mgr->HostObject()) return nullptr;
    InstallSandboxFromSettings();
    m_sInstance = mgr->HostObject()->AddComponent<ZelSdkHelper>();
    return m_sInstance;
}

void ZelSdkHelper::OnDestroy() {
    if (m_store) {
        m_store->eventPurchaseResult.UnsubscribeOwner(this);
        m_store->eventProduct.UnsubscribeOwner(this);
        m_store->eventQueryFinished.UnsubscribeOwner(this);
    }
    m_store.reset();
    if (m_sInstance == this) m_sInstance = nullptr;
}

engine::sdk::IStoreBilling& ZelSdkHelper::Store() {
    std::shared_ptr<engine::sdk::IStoreBilling> now = engine::sdk::StoreServices::Store();
    if (now != m_store) {
        if (m_store) {
            m_store->eventPurchaseResult.UnsubscribeOwner(this);
            m_store->eventProduct.UnsubscribeOwner(this);
            m_store->eventQueryFinished.UnsubscribeOwner(this);
        }
        // Requests asked of the old store will never be answered by the new one.
        m_lstPending.clear();
        m_store = now;
        m_store->eventPurchaseResult.Subscribe([this](std::string t) { HandlePurchaseResult(t); }, this);
        m_store->eventProduct.Subscribe([this](std::string t) { HandleProduct(t); }, this);
        m_store->eventQueryFinished.Subscribe([this](bool ok) { HandleQueryFinished(ok); }, this);
    }
    return *m_store;
}

bool ZelSdkHelper::IsStoreAvailable() { return Store().IsAvailable(); }

std::string ZelSdkHelper::StoreName() { return Store().Name(); }

ZelSdkHelper::PayStart ZelSdkHelper::Pay(const std::string& productId, PayCallback cb,
                                         std::function<void()> onTimeout) {
    engine::sdk::IStoreBilling& store = Store();
    if (!store.IsAvailable()) {
        engine::Log::Info("store: not available, no purchase of " + productId);
        return PayStart::StoreUnavailable;
    }
    if (IsPending(productId)) {
        engine::Log::Warning("store: a purchase of " + productId + " is already on its way");
        return PayStart::AlreadyPending;
    }
    // A request of this product that timed out is replaced by the new one.
    std::erase_if(m_lstPending, [&](const Pending& p) { return p.productId == productId; });
    m_lstPending.push_back(
        {productId, std::move(cb), std::move(onTimeout), engine::Time::RealtimeSinceStartup() + kAnswerTimeoutSeconds});
    engine::Log::Info("开始支付");
    store.Purchase(productId);
    return PayStart::Started;
}

bool ZelSdkHelper::IsPending(const std::string& productId) const {
    return std::any_of(m_lstPending.begin(), m_lstPending.end(),
                       [&](const Pending& p) { return !p.timedOut && p.productId == productId; });
}

std::vector<std::string> ZelSdkHelper::PendingProducts() const {
    std::vector<std::string> out;
    for (const Pending& p : m_lstPending)
        if (!p.timedOut) out.push_back(p.productId);
    return out;
}

void ZelSdkHelper::Update() {
    const double now = engine::Time::RealtimeSinceStartup();
    std::vector<std::function<void()>> tell;
    for (Pending& p : m_lstPending) {
        if (p.timedOut || now < p.deadline) continue;
        p.timedOut = true;
        engine::Log::Warning("store: no answer for " + p.productId + " in " +
                             std::to_string((int)kAnswerTimeoutSeconds) + " s: it can be asked for again");
        if (p.onTimeout) tell.push_back(p.onTimeout);
    }
    // Told after the walk: a handler may ask for a purchase again.
    for (auto& f : tell) f();
}

void ZelSdkHelper::HandlePurchaseResult(const std::string& text) {
    std::optional<engine::Json> doc = engine::json::Parse(text);
    if (!doc || !doc->is_object()) {
        engine::Log::Warning("store: unreadable purchase result dropped");
        return;
    }
    ZelOrderInfo order;
    order.InitWithJson(*doc);
    auto it = std::find_if(m_lstPending.begin(), m_lstPending.end(),
                           [&](const Pending& p) { return p.productId == order.productId; });
    if (it == m_lstPending.end()) {
        engine::Log::Warning("store: result for " + order.productId + " without a pending request: nothing granted");
        return;
    }
    if (order.isSuccess && order.orderId.empty()) {
        // Without an order id a repeated answer could not be told apart.
        engine::Log::Warning("store: success for " + order.productId + " without an order id: nothing granted");
        return;
    }
    if (!order.orderId.empty() && !m_setAnsweredOrders.insert(order.orderId).second) {
        engine::Log::Warning("store: order " + order.orderId + " was answered before: nothing granted");
        return;
    }
    PayCallback cb = std::move(it->callback);
    m_lstPending.erase(it);
    if (cb) cb(order);
}

void ZelSdkHelper::HandleProduct(const std::string& text) {
    std::optional<engine::Json> doc = engine::json::Parse(text);
    if (!doc || !doc->is_object()) return;
    ZelPruductInfo info;
    info.InitWithJson(*doc);
    if (info.productId.empty()) return;
    m_mapInfo[info.productId] = info;
}

void ZelSdkHelper::HandleQueryFinished(bool ok) {
    QuerySkuDetailsCallback cb = std::move(m_funQuerySkuCB);
    m_funQuerySkuCB = nullptr;
    if (cb) cb(ok);
}

const ZelPruductInfo* ZelSdkHelper::GetSkuInfo(const std::string& productId) const {
    auto it = m_mapInfo.find(productId);
    return it == m_mapInfo.end() ? nullptr : &it->second;
}

void ZelSdkHelper::QuerySkuDetails(const std::vector<std::string>& productIds, QuerySkuDetailsCallback cb) {
    m_funQuerySkuCB = std::move(cb);
    Store().QueryProducts(productIds);
}

}  // namespace monetization
