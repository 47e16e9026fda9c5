// Catalogue rules of the purchase record: state, reward unpacking, the
// growing coin price and how purchases are recorded.
#include <string>
#include <vector>

#include "RecordFixture.h"
#include "core/config/Configures.h"
#include "core/model/MallInfo.h"

using namespace core;
using namespace records_test;

namespace {

// Tests how the purchases recorded in a MallInfo drive the coin price, the sell-out state and the
// saved JSON. SetUp writes a small catalogue into the static Configures tables, and the lookups by
// id depend on it. A test gets an item with GetItemInfo, buys with IncBuyCount and then reads
// prices, totals or the dump. Units are totalled per paying currency and per unpacked content id,
// so buying one item can raise the coin price of another.
constexpr int kCoins = 120101;
constexpr int kCash = 110101;
constexpr int kPackId = 900;  // holds {A x 1, B x 4}
constexpr int kCrateId = 901; // holds {pack x 2, B x 2}: a pack inside a pack
constexpr int kA = 40101, kB = 40102;

// The cost is the same for each item, so coin prices differ just by reward, `priceAdd` and units
// already bought. A `count` of -1 means no purchase limit.
MallItemCfg Item(int id, int count, MallItemState sellOut, std::vector<MallRewardCfg> reward, int priceAdd = 0) {
    MallItemCfg c;
    c.id = id;
    c.count = count;
    c.sellOutStatus = sellOut;
    c.reward = std::move(reward);
    c.priceAdd = priceAdd;
    c.cost = {{kCoins, 100}, {kCash, 50}};
    return c;
}

class MallRecordTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        ItemCfg pack;
        pack.id = kPackId;
        pack.child = {{kA, 1}, {kB, 4}};
        Configures::item.clear();
        Configures::item.Add(kPackId, pack);
        ItemCfg crate;
        crate.id = kCrateId;
        crate.child = {{kPackId, 2}, {kB, 2}};
        Configures::item.Add(kCrateId, crate);
        for (int id : {kA, kB}) {
            ItemCfg row;
            row.id = id;
            Configures::item.Add(id, row);
        }
        MallGroupCfg group;
        group.id = 301;
        // Item 5 gives exactly one A at a flat price and serves as the unit for earlier purchases;
        // items 3 and 6 carry the pack and the crate.
        group.content = {
            Item(1, 3, MallItemState::Disabled, {{kA, 1}}, 10),
            Item(2, -1, MallItemState::Hide, {{kA, 3}}, 10),
            Item(3, -1, MallItemState::Normal, {{kPackId, 2}, {kA, 5}}, 10),
            Item(4, 5, MallItemState::Normal, {{kA, 0}}, 10),
            Item(5, 5, MallItemState::Normal, {{kA, 1}}, 0),
            Item(6, -1, MallItemState::Normal, {{kA, 2}, {kCrateId, 3}}, 10),
        };
        Configures::mall = {group};
    }
    void TearDown() override {
        Configures::mall.clear();
        Configures::item.clear();
        RecordTest::TearDown();
    }

    // Grants `n` units of A bought in coins (as earlier purchases would).
    static void BuyUnitsOfA(MallInfo& mall, int n) {
        // One purchase of item 5 adds one unit of A to the coin trade, and the first one also
        // leaves a record of item 5 in `mall`.
        for (int i = 0; i < n; ++i) mall.IncBuyCount(mall.GetItemInfo(5), kCoins, kNowUnix);
    }
    static double PriceIn(const MallItemInfo& item, int currency) {
        for (const auto& [id, p] : item.GetPrice())
            if (id == currency) return p;
        ADD_FAILURE() << "no price in " << currency;
        return -1;
    }
};

}  // namespace

TEST_F(MallRecordTest, CoinPriceGrowsWithTheUnitsAlreadyBought) {
    struct Case {
        int item, unitsBefore;
        double coins;
    };
    // The coin price is the base times f to the power of the units already bought, summed over the
    // units of the main reward, with f = 1 + priceAdd / 100 in single precision. Item 2 gives
    // three units, so after two bought it costs 100 * (1.21 + 1.331 + 1.4641), about 400.51.
    const std::vector<Case> cases = {
        {1, 0, 100.0},
        {1, 1, 110.00000238418579},  // single-precision 1.1
        {1, 2, 121.0000052452088},
        {2, 2, 400.510026593209},    // three units: f^2 + f^3 + f^4
        {4, 3, 0.0},                 // a main reward of no units costs nothing
        {5, 3, 100.0},               // no growth without priceAdd
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " after " + std::to_string(c.unitsBefore));
        MallInfo mall;
        BuyUnitsOfA(mall, c.unitsBefore);
        const MallItemInfo& item = mall.GetItemInfo(c.item);
        EXPECT_NEAR(PriceIn(item, kCoins), c.coins, 1e-9);
        EXPECT_EQ(PriceIn(item, kCash), 50.0);  // cash prices never grow
    }
}

TEST_F(MallRecordTest, StateFollowsTheLimitAndTheSellOutState) {
    MallInfo mall;
    MallItemInfo& limited = mall.GetItemInfo(1);
    std::vector<MallItemState> states;
    // The state is read before each purchase, so the entries stand for 0, 1, 2 and 3 bought. The
    // limit of 3 is reached at the fourth entry, where the item takes its sellOutStatus, Disabled.
    for (int i = 0; i < 4; ++i) {
        states.push_back(limited.GetState());
        mall.IncBuyCount(limited, kCash, kNowUnix);
    }
    EXPECT_EQ(states, (std::vector<MallItemState>{MallItemState::Normal, MallItemState::Normal, MallItemState::Normal,
                                                  MallItemState::Disabled}));
    EXPECT_EQ(mall.GetItemInfo(2).GetState(), MallItemState::Hide);    // unlimited, Hide
    EXPECT_EQ(mall.GetItemInfo(3).GetState(), MallItemState::Normal);  // unlimited, Normal
    // An unknown id still gives a usable record reference. It reads as Hide and its configure
    // pointer is null, so code that follows that pointer has to check it.
    EXPECT_EQ(mall.GetItemInfo(77).GetState(), MallItemState::Hide);   // not in the catalogue
    EXPECT_EQ(mall.GetItemInfo(77).GetConfigure(), nullptr);
}

TEST_F(MallRecordTest, PacksUnpackOnceAndPurchasesCountTheContents) {
    MallInfo mall;
    MallItemInfo& item = mall.GetItemInfo(3);
    // The pack contributes {A x 1, B x 4} once although the reward says two, and its A joins the
    // plain A x 5 in one entry: 1 + 5 = 6.
    EXPECT_EQ(item.RewardUnpack(), (std::vector<std::pair<int, int>>{{kA, 6}, {kB, 4}}));

    mall.IncBuyCount(item, kCoins, kNowUnix);
    EXPECT_EQ(mall.GetTotalCount(kCoins, kA), 6);
    EXPECT_EQ(mall.GetTotalCount(kCoins, kB), 4);
    EXPECT_EQ(mall.GetTotalCount(kCash, kA), 0);
    EXPECT_EQ(mall.GetTotalCount(kCoins, kPackId), 0);  // a pack itself never counts

    // Units bought with coins by another item raise the price of item 1.
    EXPECT_NEAR(PriceIn(mall.GetItemInfo(1), kCoins), 100.0 * std::pow((double)1.1f, 6.0), 1e-9);
}

// Item 6 gives A x 2 plus the crate. The crate adds B x 2 and, through its pack, A x 1 and B x 4,
// hence A 2 + 1 = 3 and B 2 + 4 = 6.
TEST_F(MallRecordTest, NestedPacksOpenToTheirInnermostContentsOnce) {
    MallInfo mall;
    // The crate's own units are not applied, nor the pack's inside it: one
    // crate's worth of contents, the pack's contents counted once.
    EXPECT_EQ(mall.GetItemInfo(6).RewardUnpack(), (std::vector<std::pair<int, int>>{{kA, 3}, {kB, 6}}));
    mall.IncBuyCount(mall.GetItemInfo(6), kCoins, kNowUnix);
    EXPECT_EQ(mall.GetTotalCount(kCoins, kA), 3);
    EXPECT_EQ(mall.GetTotalCount(kCoins, kB), 6);
    EXPECT_EQ(mall.GetTotalCount(kCoins, kCrateId), 0);
}

TEST_F(MallRecordTest, ARecordMadeByALookupIsSaved) {
    MallInfo mall;
    mall.GetItemInfo(1);
    EXPECT_TRUE(ModelInfoBase::Dirty()) << "the record a price lookup makes is written with the next save";
    ModelInfoBase::ClearDirty();
    mall.GetItemInfo(1).GetPrice();
    EXPECT_FALSE(ModelInfoBase::Dirty()) << "looking an existing record up changes nothing";
}

TEST_F(MallRecordTest, APackThatContainsItselfDoesNotRecurseForever) {
    Configures::item.clear();
    ItemCfg loop;
    loop.id = kPackId;
    loop.child = {{kPackId, 1}};
    Configures::item.Add(kPackId, loop);
    MallInfo mall;
    EXPECT_EQ(mall.GetItemInfo(3).RewardUnpack().size(), 2u);
}

TEST_F(MallRecordTest, SavedRecordsKeepTheirOrderAndOwnerThroughCopies) {
    MallInfo mall;
    mall.GetItemInfo(5);
    mall.GetItemInfo(1);
    BuyUnitsOfA(mall, 2);
    MallInfo loaded;
    loaded.InitWithJson(mall.GetJsonData());
    EXPECT_EQ(engine::json::Dump(loaded.GetJsonData()), engine::json::Dump(mall.GetJsonData()));
    EXPECT_EQ(engine::json::Dump(loaded.GetJsonData()),
              R"({"item":[{"id":5,"count":2,"last":1767225600},{"id":1,"count":0,"last":0}],)"
              R"("trade":[{"costId":120101,"items":{"40101":2}}]})");

    // Copies and moves price against their own trades.
    MallInfo copy = loaded;
    // `loaded` now holds three units of A while `copy` still holds two, so a price of 121 shows
    // that the copy does not read the trades of its source.
    BuyUnitsOfA(loaded, 1);
    EXPECT_NEAR(PriceIn(copy.GetItemInfo(1), kCoins), 121.0000052452088, 1e-9);
    EXPECT_EQ(copy.GetItemInfo(1).GetOwner(), &copy);
    MallInfo moved = std::move(copy);
    // Records point back to their MallInfo, so both copying and moving have to redirect that
    // pointer to the new object.
    EXPECT_EQ(moved.GetItemInfo(1).GetOwner(), &moved);
    EXPECT_NEAR(PriceIn(moved.GetItemInfo(1), kCoins), 121.0000052452088, 1e-9);
}
