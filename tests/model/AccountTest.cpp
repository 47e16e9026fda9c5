// Money accounts: cash and coins, refusals, and the order of the money events.
#include <climits>
#include <map>
#include <cfloat>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/seams/MapSeam.h"
#include "core/services/AccountSystem.h"
#include "core/services/IdDefine.h"
#include "core/services/MoneyCounter.h"
#include "core/services/NotificationCenter.h"
#include "core/services/OrbelMath.h"
#include "engine/Seam.h"

namespace model_test {
namespace {

using core::AccountSystem;
using core::Def;
using core::eCostType;

// Each test starts with 100 cash, 50 coins on planet 1 and none on planet 2. All listeners append
// to one list of strings, so a single comparison checks which events came, with what values and in
// what order.
class AccountFixture : public ModelFixture {
protected:
    void SetUp() override {
        // The base goes first because M(), User() and the log used below come from it.
        ModelFixture::SetUp();
        M().InitWithJson(engine::json::Parse(R"({"user":{"cash":100,"planets":[{"id":1,"gold":50.0},{"id":2,"gold":0.0}]}})").value());
        m_pNotify = std::make_unique<core::NotificationCenter>();
        m_pNotify->eventOnMsgBox.Subscribe([this](const std::string&, core::NotificationCenter::eCallBackEventType, float t) {
            m_lstOrder.push_back("msgbox");
            m_fMsgTime = t;
        });
        // Entries read "ui:kind:sub:amount". Cash shows as kind 1 with sub 0, coins as kind 0 with
        // the planet as sub.
        AccountSystem::SetMoneyChangedTrigger([this](double v, eCostType kind, int sub) {
            m_lstOrder.push_back("ui:" + std::to_string((int)kind) + ":" + std::to_string(sub) + ":" +
                                 std::to_string((long long)std::clamp(v, -9.0e18, 9.0e18)));
        });
        m_pAccount = std::make_unique<AccountSystem>();
        m_pAccount->Awake();
        m_pAccount->Start();
        // Entries read "cash:planet:amount sent:amount stored", so a listener called before the
        // store would show two different numbers.
        m_pAccount->eventOnCashChanged.Subscribe([this](eCostType kind, int planet, double cash) {
            // The stored value is already the new one.
            m_lstOrder.push_back("cash:" + std::to_string(planet) + ":" + std::to_string((long long)cash) + ":" +
                                 std::to_string(User().GetCash()));
        });
        m_pAccount->eventOnCashCosumed.Subscribe(
            [this](Def::eUseCashType t) { m_lstOrder.push_back("consumed:" + std::to_string((int)t)); });
        m_pAccount->eventOnCoinChanged.Subscribe([this](int planet, double coins) {
            // Whole coins as text; huge amounts are cut to the 64-bit range first
            // (converting them directly would be undefined).
            const double shown = std::clamp(coins, -9.0e18, 9.0e18);
            m_lstOrder.push_back("coin:" + std::to_string(planet) + ":" + std::to_string((long long)shown));
        });
        // This offset is new minus old: going from 100 to 12 gives "user:-88".
        User().CashUpdateEvent.Subscribe([this](core::UserInfo&, const core::UserInfo::EventData& e) {
            m_lstOrder.push_back("user:" + std::to_string(e.cashOffset));
        });
        // Drops the events and log lines of the setup, so tests see only what they cause.
        m_lstOrder.clear();
        m_pLog->Clear();
    }
    void TearDown() override {
        m_pAccount->OnDestroy();
        m_pAccount.reset();
        // The trigger is static and captures this fixture, so it must be cleared before the
        // fixture goes; otherwise the next money change would call into a dead object.
        AccountSystem::SetMoneyChangedTrigger(nullptr);
        m_pNotify.reset();
        ModelFixture::TearDown();
    }
    AccountSystem& A() { return *m_pAccount; }

    std::unique_ptr<core::NotificationCenter> m_pNotify;
    std::unique_ptr<AccountSystem> m_pAccount;
    std::vector<std::string> m_lstOrder;
    float m_fMsgTime = 0;
};

TEST_F(AccountFixture, StartPushesTheSavedCashAndRegisters) {
    EXPECT_EQ(AccountSystem::GetInstance(), m_pAccount.get());
    EXPECT_EQ(A().GetGreenCash(), 100);
}

TEST_F(AccountFixture, SetGreenCashOrderAndTruncation) {
    // The account's own handler (subscribed at Start) runs before later subscribers.
    A().SetGreenCash(12.9, Def::eUseCashType::buy_talent_point);
    EXPECT_EQ(User().GetCash(), 12);
    // The purpose is reported before the later subscriber hears of the new balance, and the
    // counters are told last. The fraction of 12.9 is cut, not rounded.
    EXPECT_EQ(m_lstOrder, (std::vector<std::string>{"consumed:2", "user:-88", "cash:0:12:12", "ui:1:0:12"}));
    m_lstOrder.clear();
    // An unchanged value still tells the counters, but nothing is consumed.
    A().SetGreenCash(12, Def::eUseCashType::buy_talent_point);
    EXPECT_EQ(m_lstOrder, (std::vector<std::string>{"cash:0:12:12", "ui:1:0:12"}));
    m_lstOrder.clear();
    A().SetGreenCash(-1, Def::eUseCashType::none);
    EXPECT_TRUE(m_pLog->Contains("value illegal"));
    EXPECT_TRUE(m_lstOrder.empty());
    // The refused call passed none, yet the last purpose stays: a refusal must not overwrite it.
    EXPECT_EQ(A().GetCosumeCashType(), Def::eUseCashType::buy_talent_point);
}

TEST_F(AccountFixture, CashStaysInsideTheIntRange) {
    // Values above the range stop at INT_MAX; 2147483646.7 lies just inside and shows that the
    // fraction is cut, not rounded up to the limit.
    const std::pair<double, int> cases[] = {
        {1e12, INT_MAX}, {(double)INT_MAX + 0.5, INT_MAX}, {DBL_MAX, INT_MAX}, {0.99, 0}, {2147483646.7, 2147483646}};
    for (const auto& [value, expect] : cases) {
        SCOPED_TRACE(value);
        A().SetGreenCash(value, Def::eUseCashType::none);
        EXPECT_EQ(User().GetCash(), expect);
    }
    A().SetGreenCash(INT_MAX, Def::eUseCashType::none);
    // Adding to a full balance must not wrap round to a negative one.
    A().IncCash(1e15);
    EXPECT_EQ(User().GetCash(), INT_MAX);
    // NaN compares false with everything, so simple range checks let it through; the balance must
    // stay as it was.
    A().SetGreenCash(std::nan(""), Def::eUseCashType::none);
    EXPECT_EQ(User().GetCash(), INT_MAX);
    // Truncation goes towards zero; rounding down would give -4.
    EXPECT_EQ(AccountSystem::CashFromDouble(-3.7), -3);
    EXPECT_EQ(AccountSystem::CashFromDouble(-1e20), INT_MIN);
}

TEST_F(AccountFixture, CashRefusalsAndClamps) {
    struct Case {
        const char* name;
        // The operations are lambdas without captures, which convert to plain function pointers;
        // that is why the account comes in as an argument.
        void (*op)(AccountSystem&);
        int cash;
        const char* log;  // nullptr: no error line
    };
    // DecCash refuses an amount above the balance and leaves 100, while ChangeCash logs its error
    // and still writes 0. Keep the two apart when changing either.
    const Case cases[] = {
        {"inc", [](AccountSystem& a) { a.IncCash(5); }, 105, nullptr},
        {"inc-negative", [](AccountSystem& a) { a.IncCash(-5); }, 100, "value illegal"},
        {"dec", [](AccountSystem& a) { a.DecCash(30); }, 70, nullptr},
        {"dec-negative", [](AccountSystem& a) { a.DecCash(-1); }, 100, "value illegal"},
        {"dec-too-much", [](AccountSystem& a) { a.DecCash(101); }, 100, "not enough to dec"},
        {"change-up", [](AccountSystem& a) { a.ChangeCash(7); }, 107, nullptr},
        {"change-below-zero", [](AccountSystem& a) { a.ChangeCash(-500); }, 0, "invalid cash number"},
        {"consume-all", [](AccountSystem& a) { a.CosumeCash(Def::eUseCashType::collect_cur_track_offline, 100); }, 0, nullptr},
        {"consume-negative", [](AccountSystem& a) { a.CosumeCash(Def::eUseCashType::none, -10); }, 100, "value illegal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refills the balance so that rows don't depend on each other. The log is cleared after
        // that, so it holds only the row's own lines.
        User().SetCash(100);
        m_pLog->Clear();
        c.op(A());
        EXPECT_EQ(User().GetCash(), c.cash);
        if (c.log)
            EXPECT_TRUE(m_pLog->Contains(c.log));
        else
            EXPECT_TRUE(m_pLog->Texts(engine::LogLevel::Error).empty());
    }
}

TEST_F(AccountFixture, CosumeCashForAPurpose) {
    // A price of zero succeeds without a purpose event, since the balance does not change, but the
    // counters are still refreshed.
    A().CosumeCash(Def::eUseCashType::buy_talent_point, 0);
    EXPECT_EQ(m_lstOrder, (std::vector<std::string>{"cash:0:100:100", "ui:1:0:100"}));
    m_lstOrder.clear();
    A().CosumeCash(Def::eUseCashType::collect_cur_track_offline, 40);
    EXPECT_EQ(m_lstOrder, (std::vector<std::string>{"consumed:1", "user:-40", "cash:0:60:60", "ui:1:0:60"}));
    m_lstOrder.clear();
    // One more than the 60 left: the player gets a message box and no money event is sent.
    A().CosumeCash(Def::eUseCashType::collect_cur_track_offline, 61);
    EXPECT_EQ(m_lstOrder, std::vector<std::string>{"msgbox"});
    EXPECT_FLOAT_EQ(m_fMsgTime, 1.0f);
    EXPECT_EQ(User().GetCash(), 60);
}

TEST_F(AccountFixture, CosumeCashWithCallback) {
    std::vector<int> results;
    // Captures locals by reference, which works because the results are expected as soon as each
    // call returns.
    auto cb = [&](int r) {
        results.push_back(r);
        m_lstOrder.push_back("cb:" + std::to_string(r));
    };
    A().CosumeCash(Def::UseCashData{101}, cb);
    A().CosumeCash(Def::UseCashData{100}, cb);
    // The callback gets 1 for a refusal and 0 for a payment. With a balance of 100, 101 is refused
    // and exactly 100 is accepted.
    EXPECT_EQ(results, (std::vector<int>{1, 0}));
    EXPECT_EQ(m_lstOrder.front(), "msgbox");
    EXPECT_EQ(m_lstOrder[1], "cb:1");
    // The success callback comes after the balance events, so code in it sees the amount already
    // taken.
    EXPECT_EQ(m_lstOrder.back(), "cb:0");
    EXPECT_EQ(User().GetCash(), 0);
}

TEST_F(AccountFixture, CoinsOfAPlanet) {
    A().IncCoin(1, 25);
    EXPECT_EQ(A().GetCoin(1), 75);
    EXPECT_EQ(m_lstOrder, (std::vector<std::string>{"coin:1:75", "ui:0:1:75"}));
    m_lstOrder.clear();
    // Taking 100 from 75 is not refused as it is for cash: the coins stop at 0 and an error is
    // logged.
    A().DecCoin(1, 100);
    EXPECT_EQ(A().GetCoin(1), 0);
    EXPECT_TRUE(m_pLog->Contains("dCurCoin<0"));
    m_pLog->Clear();
    A().IncCoin(1, -1);
    EXPECT_TRUE(m_pLog->Contains("illegal value"));
    // Negative amounts leave the coins at 0 in all three operations; a negative decrease must not
    // work as an increase.
    A().DecCoin(1, -1);
    A().SetCoin(1, -1);
    EXPECT_TRUE(m_pLog->Contains("illegal value!"));
    EXPECT_EQ(A().GetCoin(1), 0);
    // Coins never become infinite (that would be saved as nothing).
    A().SetCoin(2, DBL_MAX);
    // The plain sum of two DBL_MAX is infinity, which JSON can't hold and which would be dumped as
    // null; the search below looks for that word.
    A().IncCoin(2, DBL_MAX);
    EXPECT_EQ(A().GetCoin(2), DBL_MAX);
    std::string saved = engine::json::Dump(M().GetJsonData());
    EXPECT_EQ(saved.find("null"), std::string::npos);
}

// While a map exists its planets hold the coins (core::MapSeam); the player
// record's planet rows are used only without one.
TEST_F(AccountFixture, PlanetCoinsAreTheMapsWhileAMapHoldsThem) {
    // Returning true tells the account that the map has answered for the planet. The map starts
    // planet 1 at 7, unlike the record's 50, so a reading shows which source was used.
    struct Map : core::MapSeam {
        std::map<int, double> coins{{1, 7.0}};
        bool GetPlanetCoins(int p, double& c) override {
            c = coins.count(p) ? coins[p] : 0.0;
            return true;
        }
        bool SetPlanetCoins(int p, double c) override {
            coins[p] = c;
            return true;
        }
    } map;
    {
        // The seam is installed for this block only. The map itself is declared outside, so it
        // outlives the seam and can be checked again afterwards.
        engine::ScopedSeam<core::MapSeam> install(&map);
        EXPECT_EQ(A().GetCoin(1), 7);
        A().IncCoin(1, 3);
        EXPECT_EQ(map.coins[1], 10);
        EXPECT_EQ(User().GetBigMapWithIndex(1)->GetGold(), 50) << "the record is the map's to write";
        // The interface still hears of the change.
        EXPECT_EQ(m_lstOrder, (std::vector<std::string>{"ui:0:1:10"}));
    }
    // With the seam gone the record answers again with its old 50, as nothing was copied back from
    // the map; the new 5 goes to the record alone.
    EXPECT_EQ(A().GetCoin(1), 50);
    A().IncCoin(1, 5);
    EXPECT_EQ(User().GetBigMapWithIndex(1)->GetGold(), 55);
    EXPECT_EQ(map.coins[1], 10);
}

TEST_F(AccountFixture, MoneyCounterFollowsItsKind) {
    AccountSystem::SetMoneyChangedTrigger(nullptr);  // counters are told directly
    core::MoneyCounter cash, coins;
    cash.m_eMoneyType = eCostType::cash;
    cash.m_nSubType = 0;
    cash.m_nPlanetId = 0;
    // Two counters of different kinds listen to the same account, so each change also checks that
    // the other one ignores it.
    coins.m_eMoneyType = eCostType::coin;
    coins.m_nSubType = 1;
    std::string shown;
    cash.SetTextSink([&](const std::string& t) { shown = t; });
    cash.Awake();
    coins.Awake();
    cash.Start();
    coins.Start();
    A().SetGreenCash(42, Def::eUseCashType::none);
    EXPECT_EQ(cash.GetText(), core::OrbelMath::GetFormatMoney(42, true));
    EXPECT_EQ(shown, cash.GetText());
    // Still empty after the cash change: this counter reacts to coins of planet 1 and to nothing
    // else so far.
    EXPECT_TRUE(coins.GetText().empty());
    A().SetCoin(1, 500);
    EXPECT_EQ(coins.GetText(), core::OrbelMath::GetFormatMoney(500, true));
    // Ends the counters while the account and the string written by the text sink still exist.
    cash.OnDestroy();
    coins.OnDestroy();
}

TEST(IdDefine, CurrencyIds) {
    EXPECT_EQ(core::ID_DEFINE::CASH, 110101);
    EXPECT_EQ(core::ID_DEFINE::PlanetOf(core::ID_DEFINE::COINS_2), 2);
    EXPECT_EQ(core::ID_DEFINE::PlanetOf(core::ID_DEFINE::SKILL_POINT_3), 3);
    // Cash belongs to no planet, and 0 is also the planet number that cash events carry.
    EXPECT_EQ(core::ID_DEFINE::PlanetOf(core::ID_DEFINE::CASH), 0);
}

}  // namespace
}  // namespace model_test
