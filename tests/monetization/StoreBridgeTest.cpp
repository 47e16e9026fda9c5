// Store purchases through the store bridge: the desktop's store is not
// there, and every answer of the sandbox store grants exactly what it should
// (only the request that asked, once per order).
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/Log.h"
#include "monetization/SdkSettings.h"
#include "monetization/ShopCommon.h"

using namespace shop_test;
using engine::sdk::SandboxStore;
using monetization::ZelSdkHelper;

namespace {

// The recharge rows of the shipped catalogue: item -> its point's product and cash.
struct Recharge {
    int item;
    const char* product;
    int cash;
};
constexpr Recharge k100{20101, "loopline.cash.100", 100};
constexpr Recharge k550{20102, "loopline.cash.550", 550};

ZelSdkHelper& Bridge() { return *ZelSdkHelper::GetInstance(); }

// Builds the JSON text that a test sends through eventPurchaseResult in the store's place. An
// empty order still writes the orderId member. Status 100 is what the tests here use for a paid
// answer.
std::string Result(const std::string& product, int status, const std::string& order) {
    engine::Json j = engine::Json::object();
    j["productId"] = product;
    j["status"] = status;
    j["orderId"] = order;
    return engine::json::Dump(j);
}

}  // namespace

TEST_F(ShopFixture, WithoutAStoreRechargesAndStorePacksShowNotAvailableAndGrantNothing) {
    Mc().ClickBuy(nullptr, k100.item, -1);  // a recharge row buys at once
    Mc().ClickBuy(nullptr, 10101, -1);      // a store pack opens its popup
    // Shows that the recharge click opened no window, and stops the test if the pack opened none,
    // because Last() needs one.
    ASSERT_EQ(m_lstOpened.size(), 1u);
    Last().step();
    m_h->StepSeconds(3);
    const std::string notAvailable = "Purchases with real money are not available on this device.";
    EXPECT_EQ(m_lstMessages, (std::vector<std::string>{notAvailable, notAvailable}));
    EXPECT_EQ(Cash(), 100);
    EXPECT_EQ(Mall().GetItemInfo(k100.item).GetBuyCount(), 0);
    EXPECT_EQ(Mall().GetItemInfo(10101).GetBuyCount(), 0);
    EXPECT_TRUE(Bridge().PendingProducts().empty());
    EXPECT_EQ(Bridge().StoreName(), "unavailable");
    EXPECT_EQ(Mc().LastRefusal(), notAvailable);
    // The rows' price labels say so too.
    EXPECT_EQ(monetization::shop::StorePriceText(*core::Configures::iap.GetPoint(1001)), "Not available");
}

// Cash and buy counts carry over from case to case, so each pass compares with values read just
// before its click. From 100 cash, Success leaves 200; Failure, Cancelled and WrongProduct keep
// 200; Duplicate leaves 300 and NoAnswer keeps 300.
TEST_F(ShopFixture, EachSandboxAnswerGrantsExactlyWhatItShould) {
    struct Case {
        SandboxStore::Result result;
        int cashGained;
        bool stillPending;
        const char* log;  // a line the answer leaves
    };
    const std::vector<Case> cases = {
        {SandboxStore::Result::Success, 100, false, "finish pay loopline.cash.100"},
        {SandboxStore::Result::Failure, 0, false, "Recharge Fail!!!"},
        {SandboxStore::Result::Cancelled, 0, false, "Recharge Fail!!!"},
        {SandboxStore::Result::WrongProduct, 0, true, "result for loopline.cash.100.other without a pending request"},
        {SandboxStore::Result::Duplicate, 100, false, "result for loopline.cash.100 without a pending request"},
        {SandboxStore::Result::NoAnswer, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SandboxStore::ResultName(c.result));
        // WrongProduct leaves its request pending. The next pass can buy the same product only
        // because that request is gone once a new store is in place; otherwise the click would be
        // refused.
        auto store = InstallSandbox(0.5f);
        store->QueueResults({c.result});
        int before = Cash();
        int bought = Mall().GetItemInfo(k100.item).GetBuyCount();
        engine::LogCapture log;
        Mc().ClickBuy(nullptr, k100.item, -1);
        EXPECT_EQ(Bridge().PendingProducts(), (std::vector<std::string>{k100.product}));
        EXPECT_EQ(Cash(), before) << "nothing before the answer";
        // Two seconds cover the delay of 0.5 s and the repeated answer of the Duplicate case,
        // whose log line is checked below.
        m_h->StepSeconds(2);
        EXPECT_EQ(Cash(), before + c.cashGained);
        EXPECT_EQ(Mall().GetItemInfo(k100.item).GetBuyCount(), bought + (c.cashGained > 0 ? 1 : 0));
        EXPECT_EQ(Bridge().IsPending(k100.product), c.stillPending);
        if (*c.log) EXPECT_TRUE(log.ContainsSubstring(c.log));
        EXPECT_EQ(store->m_lstPurchases, (std::vector<std::string>{k100.product}));
    }
}

TEST_F(ShopFixture, OnePendingRequestPerProductAndAnOrderAnsweredTwiceGrantsOnce) {
    auto store = InstallSandbox(1.0f);
    // Each purchase takes the next queued result: k100 gets NoAnswer, k550 gets Duplicate. The
    // refused second click must not use one up, or k550 would go without its answers.
    store->QueueResults({SandboxStore::Result::NoAnswer, SandboxStore::Result::Duplicate});
    Mc().ClickBuy(nullptr, k100.item, -1);
    Mc().ClickBuy(nullptr, k100.item, -1);  // still on its way
    EXPECT_EQ(m_lstMessages, (std::vector<std::string>{"A purchase of this is already on its way."}));
    EXPECT_EQ(store->m_lstPurchases.size(), 1u);
    // Another product is its own request: answered twice with one order id.
    Mc().ClickBuy(nullptr, k550.item, -1);
    // The first k550 answer arrives at 1.0 s and makes 100 + 550 = 650. Its repeat must not have
    // come by 1.5 s, since it has to meet the new request made below.
    m_h->StepSeconds(1.5);
    EXPECT_EQ(Cash(), 100 + k550.cash);
    // A new request of that product waits when the repeated answer comes.
    store->QueueResults({SandboxStore::Result::NoAnswer});
    // This request is pending when the old order id comes back, so a check for a pending request
    // alone would let the repeat through and cash would reach 1200. Remembering answered order ids
    // is what keeps it at 650.
    Mc().ClickBuy(nullptr, k550.item, -1);
    engine::LogCapture log;
    m_h->StepSeconds(1.5);
    EXPECT_TRUE(log.ContainsSubstring("was answered before: nothing granted"));
    EXPECT_EQ(Cash(), 100 + k550.cash);
    EXPECT_EQ(Mall().GetItemInfo(k550.item).GetBuyCount(), 1);
    // The refused repeat must not close the new k550 request either.
    EXPECT_EQ(Bridge().PendingProducts(), (std::vector<std::string>{k100.product, k550.product}));
}

TEST_F(ShopFixture, AStrayAnswerOrOneWithoutAnOrderIdGrantsNothing) {
    auto store = InstallSandbox(1.0f);
    Bridge().IsStoreAvailable();  // the bridge follows the installed store
    engine::LogCapture log;
    // This answer is well formed, with status 100 and an order id; it is refused only because
    // nothing was asked for.
    store->eventPurchaseResult.Invoke(Result(k100.product, 100, "X1"));
    EXPECT_TRUE(log.ContainsSubstring("result for loopline.cash.100 without a pending request: nothing granted"));
    store->QueueResults({SandboxStore::Result::NoAnswer});
    Mc().ClickBuy(nullptr, k100.item, -1);
    store->eventPurchaseResult.Invoke(Result(k100.product, 100, ""));
    store->eventPurchaseResult.Invoke("not json");
    EXPECT_TRUE(log.ContainsSubstring("without an order id: nothing granted"));
    EXPECT_TRUE(log.ContainsSubstring("unreadable purchase result dropped"));
    EXPECT_EQ(Cash(), 100);
    EXPECT_TRUE(Bridge().IsPending(k100.product)) << "the request still waits for its own answer";
    // A valid answer after the two refused ones still finds the request open and takes cash from
    // 100 to 200. No frame runs before the check, so the grant happens inside Invoke.
    store->eventPurchaseResult.Invoke(Result(k100.product, 100, "X2"));
    EXPECT_EQ(Cash(), 200);
}

TEST_F(ShopFixture, StoreRecordsReadTheirMembersStrictly) {
    monetization::ZelOrderInfo a;
    // count is accepted as a number or a text and kept as text, so 3 reads as "3". productId and
    // status are not converted: below, a productId of 5 reads as empty and a status of "100" is no
    // success.
    a.InitWithJson(engine::json::Parse(R"({"status":100,"count":3,"productId":"p","orderId":"o","isSandBox":1})").value());
    EXPECT_TRUE(a.isSuccess);
    EXPECT_EQ(a.count, "3");
    EXPECT_EQ(a.isSandBox, 1);
    monetization::ZelOrderInfo b;
    b.InitWithJson(engine::json::Parse(R"({"status":"100","count":"7","productId":5})").value());
    EXPECT_FALSE(b.isSuccess) << "a status that is no integer is no success";
    EXPECT_EQ(b.count, "7");
    EXPECT_EQ(b.productId, "");
    monetization::ZelOrderInfo c;
    c.InitWithJson(engine::json::Parse(R"({"productId":"p"})").value());
    EXPECT_FALSE(c.isSuccess) << "a result without a status is a failure";
    monetization::ZelPruductInfo p;
    p.InitWithJson(engine::json::Parse(R"({"productId":"p","price":"US$0.99","price_amount":1})").value());
    EXPECT_EQ(p.price, "US$0.99");
    EXPECT_EQ(p.priceAmount, 1.0);
}

TEST_F(ShopFixture, TheStoresPriceTextsReplaceTheDollarPriceOnceKnown) {
    auto store = InstallSandbox(0.2f);
    store->m_mapPrices["loopline.cash.550"] = "US$4.99";
    const core::IAPPointCfg& p550 = *core::Configures::iap.GetPoint(1002);
    EXPECT_EQ(monetization::shop::StorePriceText(p550), "$5");
    bool done = false;
    // done takes the callback's own result, so the check fails both when no answer comes and when
    // the query fails. The callback writes to a local, so it has to run before the test returns.
    Bridge().QuerySkuDetails({"loopline.cash.100", "loopline.cash.550"}, [&](bool ok) { done = ok; });
    m_h->StepSeconds(0.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(monetization::shop::StorePriceText(p550), "US$4.99");
    // Only the 550 pack was given a store price above; the 100 pack shows its dollar text although
    // the same query asked for it.
    EXPECT_EQ(monetization::shop::StorePriceText(*core::Configures::iap.GetPoint(1001)), "$1");
}

#if LOOPLINE_DEV_TOOLS
TEST_F(ShopFixture, TheDeveloperSettingAnswersPurchasesFromTheSandbox) {
    ASSERT_TRUE(engine::Files::WriteAllAtomic(m_h->DataFile("sdk_settings.json"),
                                              R"({"store_sandbox_result": "failure", "store_sandbox_delay": 0.5})"));
    monetization::SdkSettings::Reload();
    EXPECT_EQ(Bridge().StoreName(), "sandbox");
    engine::LogCapture log;
    Mc().ClickBuy(nullptr, k100.item, -1);
    m_h->StepSeconds(1);
    EXPECT_TRUE(log.ContainsSubstring("Recharge Fail!!!"));
    EXPECT_EQ(Cash(), 100);
    EXPECT_TRUE(Bridge().PendingProducts().empty());
    // Empties the settings and reloads them, so that the sandbox does not stay on for tests that
    // run later.
    engine::Files::WriteAllAtomic(m_h->DataFile("sdk_settings.json"), "{}");
    monetization::SdkSettings::Reload();
}
#endif

// A request the store never answers, or answers for another product, ends
// after its time-out with a message; the product can be asked for again, and
// an answer that comes late still delivers what was paid for, once.
TEST_F(ShopFixture, AnUnansweredRequestEndsAfterItsTimeOutAndTheProductCanBeAskedForAgain) {
    const std::string noAnswer = "The store did not answer. You can try the purchase again.";
    for (SandboxStore::Result first : {SandboxStore::Result::NoAnswer, SandboxStore::Result::WrongProduct}) {
        SCOPED_TRACE(SandboxStore::ResultName(first));
        auto store = InstallSandbox(0.5f);
        store->QueueResults({first, SandboxStore::Result::Success});
        m_lstMessages.clear();
        const int before = Cash();
        Mc().ClickBuy(nullptr, k100.item, -1);
        // The limit is 120 s, as the log line below says: this step stops at 118 s and the next
        // reaches 121 s. The wrong-product answer at 0.5 s must neither end nor prolong the wait.
        m_h->StepSeconds(ZelSdkHelper::kAnswerTimeoutSeconds - 2);
        EXPECT_TRUE(Bridge().IsPending(k100.product)) << "still waiting before the time-out";
        EXPECT_TRUE(m_lstMessages.empty());
        engine::LogCapture log;
        m_h->StepSeconds(3);
        EXPECT_FALSE(Bridge().IsPending(k100.product));
        EXPECT_EQ(m_lstMessages, (std::vector<std::string>{noAnswer}));
        EXPECT_TRUE(log.ContainsSubstring("store: no answer for loopline.cash.100 in 120 s"));
        EXPECT_EQ(Cash(), before);
        // Asked again, the store is asked again and its answer grants once.
        Mc().ClickBuy(nullptr, k100.item, -1);
        EXPECT_EQ(store->m_lstPurchases.size(), 2u);
        m_h->StepSeconds(2);
        EXPECT_EQ(Cash(), before + k100.cash);
        EXPECT_FALSE(Bridge().IsPending(k100.product));
        EXPECT_EQ(m_lstMessages, (std::vector<std::string>{noAnswer})) << "no further message";
    }
    // Timed out, then answered late: the purchase is still delivered, once.
    auto store = InstallSandbox(0.5f);
    store->QueueResults({SandboxStore::Result::NoAnswer});
    const int before = Cash();
    Mc().ClickBuy(nullptr, k100.item, -1);
    m_h->StepSeconds(ZelSdkHelper::kAnswerTimeoutSeconds + 1);
    ASSERT_FALSE(Bridge().IsPending(k100.product));
    // No request is pending here either, yet this answer must pay, unlike the stray one for a
    // product nobody asked for, so the bridge has to tell a timed-out request from none. The
    // second call repeats the order id and adds nothing: +100, not +200.
    store->eventPurchaseResult.Invoke(Result(k100.product, 100, "LATE-1"));
    store->eventPurchaseResult.Invoke(Result(k100.product, 100, "LATE-1"));
    EXPECT_EQ(Cash(), before + k100.cash);
}
