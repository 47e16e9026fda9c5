#pragma once
// The store bridge: the game's side of the store-billing platform
// (engine/Store.h). It hands a product id to the store's purchase, reads the
// store's answer into a ZelOrderInfo and gives it to the request that asked
// for it, and keeps the store's product records (their own price texts) for
// the shop's rows.
//
// A result grants only the request that asked for it: a purchase is pending
// from its Pay until the store answers for that product id; one request may
// be pending per product; a result whose product id has no pending request
// is logged and dropped; an order id answered once is never handed on
// again. So a repeated, stray or forged answer grants nothing.
//
// A request the store leaves unanswered (or answers for another product)
// ends after kAnswerTimeoutSeconds: it is no longer pending, its time-out
// callback tells the player, and the product can be asked for again. Its
// callback is kept until the product is asked for again, so an answer that
// comes late still delivers what was paid for.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Json.h"

namespace engine::sdk {
class IStoreBilling;
}

namespace monetization {

// One purchase result of the store.
struct ZelOrderInfo {
    bool isSuccess = false;  // "status" is 100
    std::string count;
    int status = 0;
    std::string expires;
    std::string orderId;
    std::string originalTransactionId;
    std::string productId;
    int isSandBox = 0;
    std::string userId;

    void InitWithJson(const engine::Json& json);
};

// One product record of the store.
struct ZelPruductInfo {
    std::string productId;
    std::string price;  // the store's own price text, shown unchanged
    std::string priceCurrencyCode;
    std::string title;
    std::string description;
    double priceAmount = 0.0;

    void InitWithJson(const engine::Json& json);
};

class ZelSdkHelper : public engine::Behaviour {
public:
    using PayCallback = std::function<void(const ZelOrderInfo&)>;
    using QuerySkuDetailsCallback = std::function<void(bool)>;

    enum class PayStart {
        Started,           // the store has the request; its result goes to the callback
        StoreUnavailable,  // no store on this device: nothing was asked
        AlreadyPending,    // a purchase of this product is still on its way
    };

    // The bridge, made on first use on the component manager's host object
    // (it lives across scene loads). In developer builds the SDK settings may
    // put the sandbox store in place of the platform's.
    static ZelSdkHelper* GetInstance();

    void OnDestroy() override;
    // Ends the requests whose answer is overdue.
    void Update() override;

    // Seconds (of the run's real time) a purchase waits for its answer.
    static constexpr double kAnswerTimeoutSeconds = 120.0;

    // Asks the store to sell one product; cb receives the store's answer,
    // onTimeout hears that none came in time.
    PayStart Pay(const std::string& productId, PayCallback cb, std::function<void()> onTimeout = nullptr);
    // The store's record of a product, or nullptr.
    const ZelPruductInfo* GetSkuInfo(const std::string& productId) const;
    // Asks the store for its records of these products; cb hears the end.
    void QuerySkuDetails(const std::vector<std::string>& productIds, QuerySkuDetailsCallback cb);

    bool IsStoreAvailable();
    std::string StoreName();
    // Product ids of the purchases on their way, oldest first.
    std::vector<std::string> PendingProducts() const;
    bool IsPending(const std::string& productId) const;

    // Answers of the store (raised by it on the game thread).
    void HandlePurchaseResult(const std::string& text);
    void HandleProduct(const std::string& text);
    void HandleQueryFinished(bool ok);

private:
    struct Pending {
        std::string productId;
        PayCallback callback;
        std::function<void()> onTimeout;
        double deadline = 0.0;  // RealtimeSinceStartup
        bool timedOut = false;  // no longer pending; a late answer still lands
    };
    // Follows the installed store: a store installed later (tests, the
    // developer setting) is heard from then on.
    engine::sdk::IStoreBilling& Store();

    static inline ZelSdkHelper* m_sInstance = nullptr;
    std::shared_ptr<engine::sdk::IStoreBilling> m_store;
    std::vector<Pending> m_lstPending;
    std::set<std::string> m_setAnsweredOrders;
    std::map<std::string, ZelPruductInfo> m_mapInfo;
    QuerySkuDetailsCallback m_funQuerySkuCB;
};

}  // namespace monetization
