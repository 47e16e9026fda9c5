#pragma once
// The device's store-billing platform as it is offered to a game: a purchase
// of one product id, which ends in a purchase result (one JSON object:
// "productId", "count", "status" with 100 for success, "expires",
// "orderId", "originalTransactionId", "isSandBox", "userId"), and a query of
// product records ("productId", "price" as the store's own price text,
// "price_currency_code", "title", "description", "price_amount").
//
// Implementations:
// - the desktop one (the default): this platform has no store, so it is
//   unavailable; a purchase asked of it gets no result and a product query
//   ends without products;
// - a sandbox store for tests and the developer setting: every purchase is
//   answered, after a delay, with the next scripted result (success,
//   failure, cancelled, wrong product, duplicate, or no answer at all), and
//   product queries answer with the price texts set on it.
// Every result is raised on the game thread from the frame loop (waits of
// the engine), never from inside the call that asked for it.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine::sdk {

class IStoreBilling {
public:
    virtual ~IStoreBilling() = default;
    // A short name for reports and logs ("unavailable", "sandbox").
    virtual std::string Name() const = 0;
    // Whether purchases can be asked for at all.
    virtual bool IsAvailable() const = 0;
    // Starts the purchase of one product; its end is eventPurchaseResult.
    virtual void Purchase(const std::string& productId) = 0;
    // Looks the products up: one eventProduct per known product, then
    // eventQueryFinished with whether the query could be made.
    virtual void QueryProducts(const std::vector<std::string>& productIds) = 0;

    Event<std::string> eventPurchaseResult;  // the JSON text of one result
    Event<std::string> eventProduct;         // the JSON text of one product record
    Event<bool> eventQueryFinished;
};

// The desktop: no store exists here.
class UnavailableStore : public IStoreBilling {
public:
    std::string Name() const override { return "unavailable"; }
    bool IsAvailable() const override { return false; }
    void Purchase(const std::string& productId) override;
    void QueryProducts(const std::vector<std::string>& productIds) override;

private:
    std::shared_ptr<int> m_token = std::make_shared<int>(0);  // pending reports end with the object
};

// A store that answers from a script.
class SandboxStore : public IStoreBilling {
public:
    enum class Result {
        Success,       // status 100 for the asked product, a new order id
        Failure,       // status 101
        Cancelled,     // status 102: the player closed the store's sheet
        WrongProduct,  // status 100, but for another product id
        Duplicate,     // the success result delivered twice, same order id
        NoAnswer,      // nothing ever comes back
    };
    static constexpr int STATUS_SUCCESS = 100;
    static constexpr int STATUS_FAILURE = 101;
    static constexpr int STATUS_CANCELLED = 102;

    static const char* ResultName(Result r);
    // "success", "failure", "cancelled", "wrong_product", "duplicate", "no_answer".
    static bool ParseResult(const std::string& name, Result& out);

    std::string Name() const override { return "sandbox"; }
    bool IsAvailable() const override { return true; }
    void Purchase(const std::string& productId) override;
    void QueryProducts(const std::vector<std::string>& productIds) override;

    // Script: each purchase takes the next queued result, else m_eDefault.
    void QueueResults(std::vector<Result> results);
    Result m_eDefault = Result::Success;
    float m_fDelay = 1.0f;  // seconds from the purchase to its result (and between a duplicate's two)
    // Price texts of the products the query knows (product id -> text).
    std::map<std::string, std::string> m_mapPrices;

    // Record.
    std::vector<std::string> m_lstPurchases;  // product ids, in order
    int m_nOrders = 0;  // orders this store answered

private:
    std::string ResultJson(const std::string& productId, int status, const std::string& orderId) const;
    std::deque<Result> m_queResults;
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

// The process's store: the desktop one unless something installed another.
// Engine shutdown puts the desktop one back.
class StoreServices {
public:
    static std::shared_ptr<IStoreBilling> Store();
    static void Install(std::shared_ptr<IStoreBilling> store);
    static void Reset();
};

}  // namespace engine::sdk
