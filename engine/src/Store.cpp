/*
 * Store requests are answered through events raised in callbacks handed to Later. StoreServices
 * keeps the one current store and falls back to UnavailableStore, which can sell nothing.
 * SandboxStore plays a store from a script: queued results decide how purchases end, and a price
 * map decides which products exist. Resetting the services, which the shutdown hook does too,
 * drops the current store, so the next request for one starts again from the fallback.
 */
#include "engine/Store.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Waits.h"
#include "SdkLater.h"

namespace engine::sdk {

namespace {

struct StoreState {
    std::shared_ptr<IStoreBilling> store;
    bool hooked = false;
};

// The flag stays set when Reset drops the store, so the hook is added just once.
StoreState& S() {
    static StoreState s;
    if (!s.hooked) {
        s.hooked = true;
        Engine::AddShutdownHook([] { StoreServices::Reset(); });
    }
    return s;
}

}  // namespace

// ---- desktop -----------------------------------------------------------------------

void UnavailableStore::Purchase(const std::string&) {
    // There is no store to hand the product to: no result will come.
}

void UnavailableStore::QueryProducts(const std::vector<std::string>&) {
    Later(m_token, 0.0f, [this] { eventQueryFinished.Invoke(false); });
}

// ---- sandbox -----------------------------------------------------------------------

const char* SandboxStore::ResultName(Result r) {
    switch (r) {
        case Result::Success: return "success";
        case Result::Failure: return "failure";
        case Result::Cancelled: return "cancelled";
        case Result::WrongProduct: return "wrong_product";
        case Result::Duplicate: return "duplicate";
        case Result::NoAnswer: return "no_answer";
    }
    return "?";
}

// Goes through ResultName, so both directions share one spelling. A new Result must also join this
// list to be parsed; out is untouched when nothing matches.
bool SandboxStore::ParseResult(const std::string& name, Result& out) {
    for (Result r : {Result::Success, Result::Failure, Result::Cancelled, Result::WrongProduct, Result::Duplicate,
                     Result::NoAnswer}) {
        if (name == ResultName(r)) {
            out = r;
            return true;
        }
    }
    return false;
}

// Each purchase takes one result from the front. After Failure and Cancelled are queued, the third
// purchase gets m_eDefault.
void SandboxStore::QueueResults(std::vector<Result> results) {
    for (Result r : results) m_queResults.push_back(r);
}

std::string SandboxStore::ResultJson(const std::string& productId, int status, const std::string& orderId) const {
    Json j = Json::object();
    j["productId"] = productId;
    j["count"] = 1;
    j["status"] = status;
    j["expires"] = "";
    j["orderId"] = orderId;
    j["originalTransactionId"] = orderId;
    j["isSandBox"] = 1;
    j["userId"] = "sandbox";
    return json::Dump(j);
}

// The product is recorded before the result is chosen, so purchases left without an answer are
// listed too.
void SandboxStore::Purchase(const std::string& productId) {
    m_lstPurchases.push_back(productId);
    Result r = m_eDefault;
    if (!m_queResults.empty()) {
        r = m_queResults.front();
        m_queResults.pop_front();
    }
    // Order ids are unique in the process, as a store's are.
    static int s_nOrder = 0;
    // Counts this store's purchases, while s_nOrder numbers those of the whole process. Both rise
    // even when no order id is sent.
    ++m_nOrders;
    char order[32];
    std::snprintf(order, sizeof(order), "SBX%06d", ++s_nOrder);
    std::string text;
    switch (r) {
        case Result::Success:
        case Result::Duplicate: text = ResultJson(productId, STATUS_SUCCESS, order); break;
        case Result::Failure: text = ResultJson(productId, STATUS_FAILURE, order); break;
        case Result::Cancelled: text = ResultJson(productId, STATUS_CANCELLED, ""); break;
        case Result::WrongProduct: text = ResultJson(productId + ".other", STATUS_SUCCESS, order); break;
        case Result::NoAnswer: return;
    }
    float delay = m_fDelay;
    bool twice = r == Result::Duplicate;
    // The delay is captured by value. With 0.5, a Duplicate is due after 0.5 and again 0.5 after
    // that, with the same order id.
    Later(m_token, delay, [this, text, twice, delay] {
        eventPurchaseResult.Invoke(text);
        if (twice) Later(m_token, delay, [this, text] { eventPurchaseResult.Invoke(text); });
    });
}

void SandboxStore::QueryProducts(const std::vector<std::string>& productIds) {
    std::vector<std::string> records;
    for (const std::string& id : productIds) {
        auto it = m_mapPrices.find(id);
        // An unknown id is skipped without failing the query.
        if (it == m_mapPrices.end()) continue;
        Json j = Json::object();
        j["productId"] = id;
        j["price"] = it->second;
        j["price_currency_code"] = "USD";
        j["title"] = id;
        j["description"] = "sandbox product";
        j["price_amount"] = 0.0;
        records.push_back(json::Dump(j));
    }
    // Products go out before the finish event, so a listener has them all by then.
    Later(m_token, m_fDelay, [this, records] {
        for (const std::string& r : records) eventProduct.Invoke(r);
        eventQueryFinished.Invoke(true);
    });
}

// ---- services ----------------------------------------------------------------------

std::shared_ptr<IStoreBilling> StoreServices::Store() {
    auto& s = S();
    if (!s.store) s.store = std::make_shared<UnavailableStore>();
    return s.store;
}

void StoreServices::Install(std::shared_ptr<IStoreBilling> store) { S().store = std::move(store); }

void StoreServices::Reset() { S().store.reset(); }

}  // namespace engine::sdk
