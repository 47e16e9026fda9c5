#!/usr/bin/env python3
"""Generates the balance tables of the progression, tutorial, shop and ad
features into assets/Config/, and their texts into tools/texts/feature_texts.json.

Run from anywhere:  python3 tools/balance/features.py
Then merge the texts: python3 tools/gen_texts.py

Standard library only, no randomness: the same inputs always give the same files.
The only inputs besides this script are the world tables written by
tools/balance/world.py (config_track.json, config_system.json); when they are
present, the track ids of the science tree and the feature unlock levels used by
the trigger tips follow them, otherwise the defaults below are used.

Kinds: every field the game reads as an integer is written as a JSON integer;
the two fields read as reals (store point "cost", shop row "priceAdd") are
written with a fraction part.
"""

import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONFIG_DIR = os.path.join(ROOT, "assets", "Config")
TEXTS_FILE = os.path.join(ROOT, "tools", "texts", "feature_texts.json")

TEXT_ID_MIN, TEXT_ID_MAX = 31000, 34999

# ---------------------------------------------------------------- currencies
CASH = 110101
COINS = {1: 120101, 2: 120201, 3: 120301}
SKILL_POINT = {1: 130101, 2: 130201, 3: 130301}
RMB = 0
PLANETS = (1, 2, 3)

# ---------------------------------------------------------------- texts
TEXTS = {}


def text(tid, en, ja, ko, zh):
    """Registers a text id with its four languages and returns the id as a string."""
    assert TEXT_ID_MIN <= tid <= TEXT_ID_MAX, tid
    key = str(tid)
    entry = {"en": en, "ja": ja, "ko": ko, "zh_cn": zh}
    if key in TEXTS:
        assert TEXTS[key] == entry, "text id %d defined twice" % tid
    TEXTS[key] = entry
    return key


# ---------------------------------------------------------------- world inputs
def load_json(name):
    path = os.path.join(CONFIG_DIR, name)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def world_tracks():
    """Track ids per planet, from config_track.json when it exists."""
    table = load_json("config_track.json")
    per_planet = {p: [] for p in PLANETS}
    if table:
        for row in table.values():
            tid = row.get("id")
            if isinstance(tid, int) and tid // 10 in per_planet:
                per_planet[tid // 10].append(tid)
        for p in per_planet:
            per_planet[p].sort()
    for p in PLANETS:
        if not per_planet[p]:
            per_planet[p] = [p * 10 + k for k in (1, 2, 3)]
    return per_planet, table is not None


def system_value(section, key, default):
    table = load_json("config_system.json")
    if table and isinstance(table.get(section), dict):
        v = table[section].get(key)
        if isinstance(v, int) and not isinstance(v, bool):
            return v
    return default


TRACKS, HAVE_WORLD = world_tracks()
FIRST_TRACK = TRACKS[1][0]                     # the first track of the game
ADMIN_UNLOCK = system_value("adminCommon", "unlockLevel", 5)
TASK_OPEN = system_value("taskCommon", "openLevel", 3)
ADS_GUIDE_LEVEL = system_value("guideCommon", "adsBonusGuideLevel", 4)
UFO_UNLOCK = system_value("ufoCommon", "UnlockLevel", 6)

# ======================================================================= items
# Ids: 11xxxx cash, 12xxxx planet coins, 13xxxx talent points, 14xxxx timed
# coin multipliers, 15xxxx instant coins, 16xxxx speed multipliers, 17xxxx
# offline multipliers, 18xxxx ad removal, 19xxxx permanent coin multiplier,
# 21xxxx packages. Item type 7 is used for packages: it has no effect of its
# own, the shop opens a package into its "child" contents.
T_CASH, T_COINS, T_TALENT, T_COIN_MULT, T_INSTANT, T_SPEED = 1, 2, 3, 4, 5, 6
T_PACKAGE, T_COIN_MULT_PERM, T_OFFLINE, T_NO_ADS = 7, 9, 10, 11

D_CASH = text(31200, "Cash is shared by all planets. Spend it on boosts, packs and talent points.",
              "キャッシュはすべての惑星で共通です。ブースト、パック、タレントポイントに使えます。",
              "캐시는 모든 행성에서 공유됩니다. 부스트, 패키지, 재능 포인트에 사용하세요.",
              "现金在所有星球通用，可用于购买加速道具、礼包和天赋点。")
D_CASH_N = text(31201, "{0} Cash", "キャッシュ {0}", "캐시 {0}", "{0} 现金")
D_COINS = text(31202, "The coin currency of Planet {0}.", "惑星{0}のコイン通貨です。",
               "행성 {0}의 코인 화폐입니다.", "星球{0}的金币货币。")
D_SP = text(31203, "Talent points for branch {0} of the science tree.",
            "科学ツリーの系統{0}で使うタレントポイントです。",
            "과학 트리 {0}번 계열에 쓰는 재능 포인트입니다.", "用于科技树分支{0}的天赋点。")
D_COIN_MIN = text(31204, "Coin income ×{0} for {1} minutes.", "{1}分間、コイン収入が{0}倍になります。",
                  "{1}분 동안 코인 수입이 {0}배가 됩니다.", "{1}分钟内金币收入变为{0}倍。")
D_COIN_H = text(31205, "Coin income ×{0} for {1} hours.", "{1}時間、コイン収入が{0}倍になります。",
                "{1}시간 동안 코인 수입이 {0}배가 됩니다.", "{1}小时内金币收入变为{0}倍。")
D_COIN_PERM = text(31206, "Coin income ×{0} on every track, for ever.",
                   "すべての路線でコイン収入がずっと{0}倍になります。",
                   "모든 노선의 코인 수입이 영구히 {0}배가 됩니다.", "所有线路的金币收入永久变为{0}倍。")
D_SPEED_MIN = text(31207, "Vehicle speed ×{0} for {1} minutes.", "{1}分間、乗り物の速度が{0}倍になります。",
                   "{1}분 동안 차량 속도가 {0}배가 됩니다.", "{1}分钟内载具速度变为{0}倍。")
D_SPEED_H = text(31208, "Vehicle speed ×{0} for {1} hours.", "{1}時間、乗り物の速度が{0}倍になります。",
                 "{1}시간 동안 차량 속도가 {0}배가 됩니다.", "{1}小时内载具速度变为{0}倍。")
D_INSTANT_TRACK = text(31209, "Collect {0} minutes of this track's income at once.",
                       "この路線の収入{0}分ぶんをすぐに受け取ります。",
                       "이 노선의 {0}분치 수입을 즉시 받습니다.", "立即获得本线路{0}分钟的收入。")
D_INSTANT_PLANET = text(31210, "Collect {0} minutes of income from every track of this planet at once.",
                        "この惑星の全路線の収入{0}分ぶんをすぐに受け取ります。",
                        "이 행성 모든 노선의 {0}분치 수입을 즉시 받습니다.",
                        "立即获得本星球所有线路{0}分钟的收入。")
D_OFFLINE_H = text(31211, "Offline income ×{0} for {1} hours.", "{1}時間、オフライン収入が{0}倍になります。",
                   "{1}시간 동안 오프라인 수입이 {0}배가 됩니다.", "{1}小时内离线收入变为{0}倍。")
D_NO_ADS = text(31213, "Removes interstitial ads for ever. Rewarded videos stay available.",
                "インタースティシャル広告を永久に非表示にします。報酬動画は引き続き視聴できます。",
                "전면 광고를 영구히 제거합니다. 보상형 동영상은 계속 볼 수 있습니다.",
                "永久移除插屏广告，激励视频仍可观看。")
D_CRATE = text(31214, "Contains {0} Coin Doublers and {1} Turbos.",
               "コインダブラー{0}個とターボ{1}個が入っています。",
               "코인 더블러 {0}개와 터보 {1}개가 들어 있습니다.", "内含{0}个金币加倍器和{1}个涡轮加速。")

ITEMS = []  # rows in table order


def item(iid, name, itype, sub=0, para=0, effect=0, desc=None, args=(), child=None):
    row = {"id": iid, "icon": "0", "name": name, "itemType": itype, "subType": sub,
           "para": para, "effectTime": effect, "desc": desc, "descArgs": [str(a) for a in args]}
    if child:
        row["child"] = {str(k): v for k, v in child.items()}
    ITEMS.append(row)
    return iid


def x_of(para):
    """The multiplier an item of this para gives, as its description shows it."""
    return str(para + 1)


# Cash first, then the coins of the three planets: the first item row whose
# subType is a planet id is taken as that planet's coin item, so no other row
# with subType 1 to 3 may come before them.
item(CASH, text(31000, "Cash", "キャッシュ", "캐시", "现金"), T_CASH, desc=D_CASH)
for p in PLANETS:
    item(COINS[p], text(31010 + p, "Planet %d Coins" % p, "惑星%dのコイン" % p, "행성 %d 코인" % p,
                        "星球%d金币" % p), T_COINS, sub=p, desc=D_COINS, args=(p,))
for p in PLANETS:
    item(SKILL_POINT[p], text(31020 + p, "Talent Points (Branch %d)" % p, "タレントポイント(系統%d)" % p,
                              "재능 포인트(계열 %d)" % p, "天赋点(分支%d)" % p),
         T_TALENT, sub=p, desc=D_SP, args=(p,))

# Cash bundles sold in the store: cash items whose description names the amount,
# so the recharge rows of the shop read "550 Cash" and so on.
CASH_BUNDLES = [  # (item id, cash, store price in dollars, names)
    (110102, 100, 1, ("Handful of Cash", "ひとつかみのキャッシュ", "한 줌의 캐시", "一把现金")),
    (110103, 550, 5, ("Stack of Cash", "キャッシュの束", "캐시 뭉치", "一叠现金")),
    (110104, 1200, 10, ("Bag of Cash", "キャッシュ袋", "캐시 주머니", "一袋现金")),
    (110105, 2600, 20, ("Case of Cash", "キャッシュケース", "캐시 가방", "一箱现金")),
    (110106, 7000, 50, ("Vault of Cash", "キャッシュ金庫", "캐시 금고", "现金金库")),
    (110107, 15000, 100, ("Mountain of Cash", "キャッシュの山", "캐시 산더미", "现金山")),
]
for n, (iid, amount, _price, names) in enumerate(CASH_BUNDLES):
    item(iid, text(31001 + n, *names), T_CASH, desc=D_CASH_N, args=("{:,}".format(amount),))

COIN_X2_30M = item(140101, text(31030, "Coin Doubler", "コインダブラー", "코인 더블러", "金币加倍器"),
                   T_COIN_MULT, para=1, effect=1800, desc=D_COIN_MIN, args=(x_of(1), 30))
COIN_X2_2H = item(140102, text(31031, "Long Coin Doubler", "ロングコインダブラー", "롱 코인 더블러",
                               "长效金币加倍器"),
                  T_COIN_MULT, para=1, effect=7200, desc=D_COIN_H, args=(x_of(1), 2))
COIN_X3_1H = item(140103, text(31032, "Coin Tripler", "コイントリプラー", "코인 트리플러", "金币三倍器"),
                  T_COIN_MULT, para=2, effect=3600, desc=D_COIN_H, args=(x_of(2), 1))
COIN_X2_15M = item(140104, text(31033, "Quick Coin Doubler", "クイックコインダブラー", "퀵 코인 더블러",
                                "速效金币加倍器"),
                   T_COIN_MULT, para=1, effect=900, desc=D_COIN_MIN, args=(x_of(1), 15))

# Instant coins: subType 0 pays the current district, 1 every district of the
# current planet; para is the number of seconds of income paid.
INSTANT_1H = item(150101, text(31040, "Coin Bag", "コイン袋", "코인 자루", "金币袋"),
                  T_INSTANT, sub=0, para=3600, desc=D_INSTANT_TRACK, args=(60,))
INSTANT_2H = item(150102, text(31041, "Coin Chest", "コイン宝箱", "코인 상자", "金币宝箱"),
                  T_INSTANT, sub=0, para=7200, desc=D_INSTANT_TRACK, args=(120,))
INSTANT_PLANET_1H = item(150103, text(31042, "Planet Coin Chest", "惑星コイン宝箱", "행성 코인 상자",
                                      "星球金币宝箱"),
                         T_INSTANT, sub=1, para=3600, desc=D_INSTANT_PLANET, args=(60,))
INSTANT_10M = item(150104, text(31043, "Coin Pouch", "コインポーチ", "코인 주머니", "金币小包"),
                   T_INSTANT, sub=0, para=600, desc=D_INSTANT_TRACK, args=(10,))

SPEED_X2_30M = item(160101, text(31050, "Turbo", "ターボ", "터보", "涡轮加速"),
                    T_SPEED, para=1, effect=1800, desc=D_SPEED_MIN, args=(x_of(1), 30))
SPEED_X2_2H = item(160102, text(31051, "Long Turbo", "ロングターボ", "롱 터보", "长效涡轮加速"),
                   T_SPEED, para=1, effect=7200, desc=D_SPEED_H, args=(x_of(1), 2))
SPEED_X2_15M = item(160103, text(31052, "Quick Turbo", "クイックターボ", "퀵 터보", "速效涡轮加速"),
                    T_SPEED, para=1, effect=900, desc=D_SPEED_MIN, args=(x_of(1), 15))

OFFLINE_X2_24H = item(170101, text(31060, "Night Shift", "夜勤シフト", "야간 근무", "夜班"),
                      T_OFFLINE, para=1, effect=86400, desc=D_OFFLINE_H, args=(x_of(1), 24))
# No permanent offline multiplier: a used item of the same type and para only
# extends the running one, so a permanent x2 would swallow every later
# Night Shift without effect.

NO_ADS = item(180101, text(31070, "No Ads", "広告なし", "광고 제거", "去除广告"),
              T_NO_ADS, effect=0, desc=D_NO_ADS)

GOLDEN_TICKET = item(190101, text(31080, "Golden Ticket", "ゴールデンチケット", "골든 티켓", "黄金车票"),
                     T_COIN_MULT_PERM, para=1, effect=0, desc=D_COIN_PERM, args=(x_of(1),))

BOOST_CRATE = item(210101, text(31090, "Boost Crate", "ブーストボックス", "부스트 상자", "加速箱"),
                   T_PACKAGE, desc=D_CRATE, args=(3, 3), child={COIN_X2_30M: 3, SPEED_X2_30M: 3})

ITEM_BY_ID = {r["id"]: r for r in ITEMS}

# ================================================================ science tree
# SkillPointType values.
(TRACK_COIN_ADD, ENERGY_SPEED, ENERGY_COST, REBUILD_COST, ADS_DURATION, ADS_COIN, ADS_QUANTITY,
 IDLE_COIN, WORKER_EFFECT, WORKER_HIRE_COST, WORKER_DURATION, WORKER_COOLDOWN, AUTOMOBILE_ADD) = range(1, 14)
# Effects that shrink a value by (1 - v): their summed highest value must stay well below 1.
REDUCING = {ENERGY_SPEED, ENERGY_COST, REBUILD_COST, WORKER_HIRE_COST, WORKER_COOLDOWN}
# The link each effect type is read from.
EFFECT_LINK = {TRACK_COIN_ADD: 1, ENERGY_SPEED: 2, ENERGY_COST: 2, REBUILD_COST: 2, ADS_DURATION: 2,
               ADS_COIN: 2, ADS_QUANTITY: 2, IDLE_COIN: 2, WORKER_EFFECT: 3, WORKER_HIRE_COST: 3,
               WORKER_DURATION: 3, WORKER_COOLDOWN: 3, AUTOMOBILE_ADD: 3}

TD_ALL_TRACKS = text(31400, "Coin income of every track +{0}%", "全路線のコイン収入 +{0}%",
                     "모든 노선 코인 수입 +{0}%", "所有线路金币收入 +{0}%")
TD = {
    ENERGY_SPEED: text(31401, "Energy research time -{0}%", "エネルギー研究時間 -{0}%",
                       "에너지 연구 시간 -{0}%", "能源研究时间 -{0}%"),
    ENERGY_COST: text(31402, "Energy research cost -{0}%", "エネルギー研究コスト -{0}%",
                      "에너지 연구 비용 -{0}%", "能源研究费用 -{0}%"),
    REBUILD_COST: text(31403, "Prestige cost -{0}%", "プレステージ費用 -{0}%", "프레스티지 비용 -{0}%",
                       "声望重建费用 -{0}%"),
    ADS_DURATION: text(31404, "Boost time per video +{0}%", "動画1本あたりのブースト時間 +{0}%",
                       "동영상 1회당 부스트 시간 +{0}%", "每次视频加速时间 +{0}%"),
    ADS_COIN: text(31405, "Video boost income +{0}%", "動画ブーストの収入 +{0}%", "동영상 부스트 수입 +{0}%",
                   "视频加速收入 +{0}%"),
    ADS_QUANTITY: text(31406, "Maximum boost time +{0}%", "ブースト時間の上限 +{0}%", "최대 부스트 시간 +{0}%",
                       "加速时间上限 +{0}%"),
    IDLE_COIN: text(31407, "Offline income collection bonus +{0}%", "オフライン収入の受け取りボーナス +{0}%",
                    "오프라인 수입 수령 보너스 +{0}%", "离线收入领取加成 +{0}%"),
    WORKER_HIRE_COST: text(31408, "Manager hire price -{0}%", "マネージャーの雇用費 -{0}%",
                           "매니저 고용 비용 -{0}%", "经理雇佣费用 -{0}%"),
    WORKER_DURATION: text(31409, "Manager skill duration +{0}%", "マネージャースキルの持続時間 +{0}%",
                          "매니저 스킬 지속 시간 +{0}%", "经理技能持续时间 +{0}%"),
    WORKER_COOLDOWN: text(31410, "Manager skill cooldown -{0}%", "マネージャースキルのクールダウン -{0}%",
                          "매니저 스킬 쿨타임 -{0}%", "经理技能冷却时间 -{0}%"),
    AUTOMOBILE_ADD: text(31411, "The start belt runs {0} more vehicles at once",
                         "スタートベルトで同時に走れる乗り物 +{0}台",
                         "출발 벨트에서 동시에 달리는 차량 +{0}대",
                         "起点传送带可同时多发车{0}辆"),
}
TD_WORKER = {  # WorkerEffectAdd, by the administrator's WorkerType
    1: text(31412, "Speed managers' skill effect +{0}%", "スピード系マネージャーのスキル効果 +{0}%",
            "속도형 매니저 스킬 효과 +{0}%", "速度型经理技能效果 +{0}%"),
    2: text(31413, "Coin managers' skill effect +{0}%", "コイン系マネージャーのスキル効果 +{0}%",
            "코인형 매니저 스킬 효과 +{0}%", "金币型经理技能效果 +{0}%"),
    3: text(31414, "Collector managers' skill effect +{0}%", "回収系マネージャーのスキル効果 +{0}%",
            "수금형 매니저 스킬 효과 +{0}%", "收款型经理技能效果 +{0}%"),
    4: text(31415, "Discount managers' skill effect +{0}%", "割引系マネージャーのスキル効果 +{0}%",
            "할인형 매니저 스킬 효과 +{0}%", "折扣型经理技能效果 +{0}%"),
}


def track_desc(track_id):
    p, k = track_id // 10, track_id % 10
    return text(31420 + (p - 1) * 10 + k,
                "Coin income of Planet %d, track %d +{0}%%" % (p, k),
                "惑星%d・第%d路線のコイン収入 +{0}%%" % (p, k),
                "행성 %d 제%d노선 코인 수입 +{0}%%" % (p, k),
                "星球%d第%d线路金币收入 +{0}%%" % (p, k))


# Link 1 feeds the coin income of the tracks: leaves for all tracks (para -1)
# alternate with leaves for one track each (the first two tracks of planet 1,
# then the first tracks of planets 2 and 3).
_specific = []
for p in PLANETS:
    for t in TRACKS[p][: (3 if p == 1 else 2)]:
        _specific.append(t)
_specific = _specific[:6]
LINK1 = []  # (function, para, prop, upgrade, maxLevel)
_pattern = ["all", 0, 1, "all", 2, 3, "all", 4, 5, "all"]
for slot in _pattern:
    if slot == "all":
        LINK1.append((TRACK_COIN_ADD, -1, 50, 50, 10))
    elif slot < len(_specific):
        LINK1.append((TRACK_COIN_ADD, _specific[slot], 100, 100, 10))
    else:
        LINK1.append((TRACK_COIN_ADD, -1, 50, 50, 10))

LINK2 = [
    (IDLE_COIN, 0, 100, 50, 10),
    (ADS_DURATION, 0, 100, 50, 10),
    (ENERGY_SPEED, 0, 50, 30, 10),
    (ADS_COIN, 0, 100, 50, 10),
    (ENERGY_COST, 0, 50, 30, 10),
    (REBUILD_COST, 0, 50, 25, 10),
    (ADS_QUANTITY, 0, 100, 50, 10),
    (IDLE_COIN, 0, 100, 50, 10),
    (ENERGY_SPEED, 0, 50, 20, 10),
    (REBUILD_COST, 0, 50, 25, 10),
]
LINK3 = [
    (WORKER_EFFECT, 2, 100, 50, 10),
    (WORKER_DURATION, 0, 100, 50, 10),
    (WORKER_EFFECT, 1, 100, 50, 10),
    (WORKER_COOLDOWN, 0, 50, 30, 10),
    (WORKER_HIRE_COST, 0, 50, 30, 10),
    (WORKER_EFFECT, 3, 100, 50, 10),
    (WORKER_EFFECT, 4, 50, 25, 10),
    (AUTOMOBILE_ADD, 0, 1000, 0, 1),   # leaf 308: two more running places
    (WORKER_DURATION, 0, 100, 50, 10),
    (WORKER_COOLDOWN, 0, 50, 30, 10),
]

TALENTS = []
for link, leaves in ((1, LINK1), (2, LINK2), (3, LINK3)):
    for pos, (func, para, prop, upgrade, max_level) in enumerate(leaves, start=1):
        if func == TRACK_COIN_ADD:
            desc = TD_ALL_TRACKS if para == -1 else track_desc(para)
        elif func == WORKER_EFFECT:
            desc = TD_WORKER[para]
        else:
            desc = TD[func]
        TALENTS.append({"id": link * 100 + pos, "type": link, "desc": desc, "function": func,
                        "prop": prop, "upgrade": upgrade, "maxLevel": max_level, "para": para})

# ============================================================ administrators
BLUE, PURPLE, ORANGE = 1, 2, 3
W_SPEED, W_COIN, W_COLLECT, W_DISCOUNT = 1, 2, 3, 4
ADMIN_NAMES = {  # shown as written, in every language
    (BLUE, W_SPEED): "Tom", (BLUE, W_COIN): "Lucy", (BLUE, W_COLLECT): "Ben", (BLUE, W_DISCOUNT): "Amy",
    (PURPLE, W_SPEED): "Max", (PURPLE, W_COIN): "Nina", (PURPLE, W_COLLECT): "Leo", (PURPLE, W_DISCOUNT): "Ivy",
    (ORANGE, W_SPEED): "Rex", (ORANGE, W_COIN): "Zara", (ORANGE, W_COLLECT): "Hugo", (ORANGE, W_DISCOUNT): "Luna",
}
# "prop" per type and colour: speed and coin in hundredths (50 -> x1.5),
# collector: seconds-of-income multiple paid every 5 s, discount: percent.
ADMIN_PROP = {W_SPEED: {BLUE: 50, PURPLE: 100, ORANGE: 200},
              W_COIN: {BLUE: 50, PURPLE: 100, ORANGE: 200},
              W_COLLECT: {BLUE: 1, PURPLE: 2, ORANGE: 3},
              W_DISCOUNT: {BLUE: 10, PURPLE: 20, ORANGE: 30}}
ADMIN_TIME = {BLUE: 120, PURPLE: 180, ORANGE: 300}
ADMIN_COOLDOWN = {BLUE: 900, PURPLE: 750, ORANGE: 600}
ADMIN_WEIGHT = {BLUE: 60, PURPLE: 30, ORANGE: 10}


def admin_desc(color, wtype):
    prop = ADMIN_PROP[wtype][color]
    tid = 31500 + color * 10 + wtype
    if wtype == W_SPEED:
        f = "%g" % (1 + prop / 100)
        return text(tid, "Skill: vehicle speed ×%s {0}" % f, "スキル:乗り物の速度×%s {0}" % f,
                    "스킬: 차량 속도 ×%s {0}" % f, "技能:载具速度×%s {0}" % f)
    if wtype == W_COIN:
        f = "%g" % (1 + prop / 100)
        return text(tid, "Skill: coin income ×%s {0}" % f, "スキル:コイン収入×%s {0}" % f,
                    "스킬: 코인 수입 ×%s {0}" % f, "技能:金币收入×%s {0}" % f)
    if wtype == W_COLLECT:
        return text(tid, "Skill: every 5 seconds, collect %d× your income on top {0}" % prop,
                    "スキル:5秒ごとに収入の%d倍を追加で受け取る {0}" % prop,
                    "스킬: 5초마다 수입의 %d배를 추가로 받음 {0}" % prop,
                    "技能:每5秒额外获得%d倍收入 {0}" % prop)
    return text(tid, "Skill: vehicle prices -%d%% {0}" % prop, "スキル:乗り物の価格 -%d%% {0}" % prop,
                "스킬: 차량 가격 -%d%% {0}" % prop, "技能:载具价格 -%d%% {0}" % prop)


ADMINS = []
for color in (BLUE, PURPLE, ORANGE):
    for wtype in (W_SPEED, W_COIN, W_COLLECT, W_DISCOUNT):
        ADMINS.append({"id": color * 100 + wtype, "name": ADMIN_NAMES[(color, wtype)], "color": color,
                       "type": wtype, "prop": ADMIN_PROP[wtype][color], "effectTime": ADMIN_TIME[color],
                       "cooldown": ADMIN_COOLDOWN[color], "weight": ADMIN_WEIGHT[color],
                       "desc": admin_desc(color, wtype)})

# ======================================================================= UFO
UFO_INCOME, UFO_COIN, UFO_SPEED, UFO_VEHICLE = 1, 2, 3, 4
UD = {
    UFO_INCOME: text(31600, "Coin Boost", "コインブースト", "코인 부스트", "金币加速"),
    UFO_COIN: text(31601, "Instant Coins", "即時コイン", "즉시 코인", "即时金币"),
    UFO_SPEED: text(31602, "Speed Boost", "スピードブースト", "속도 부스트", "速度加速"),
    UFO_VEHICLE: text(31603, "Free Vehicles", "無料の乗り物", "무료 차량", "免费载具"),
}
UFOS = [  # (id, type, weight, para, needLevel, reward item, amount)
    (101, UFO_INCOME, 30, 0, 1, COIN_X2_15M, 1),
    (102, UFO_COIN, 30, 0, 1, INSTANT_10M, 1),
    (103, UFO_SPEED, 25, 0, 1, SPEED_X2_15M, 1),
    (104, UFO_VEHICLE, 15, 1, 5, 0, 2),
    (105, UFO_COIN, 10, 0, 10, INSTANT_1H, 1),
    (106, UFO_VEHICLE, 5, 2, 12, 0, 3),
    (107, UFO_INCOME, 5, 0, 15, COIN_X3_1H, 1),
]
UFO_ROWS = [{"id": i, "type": t, "weight": w, "para": para, "desc": UD[t], "needLevel": lvl,
             "bonus": [{"id": rid, "amount": n}]} for (i, t, w, para, lvl, rid, n) in UFOS]

# ================================================================ daily tasks
TASKS = [  # (id, task_type, desc, target, reward item, amount)
    (101, 1, text(31650, "Merge vehicles ×{0}", "乗り物を{0}回合体する", "차량을 {0}회 합체하기",
                  "合成载具{0}次"), 30, CASH, 20),
    (102, 2, text(31651, "Watch videos ×{0}", "動画を{0}本見る", "동영상 {0}개 시청하기", "观看{0}个视频"),
     3, COIN_X2_30M, 1),
    (103, 3, text(31652, "Complete adventures ×{0}", "冒険を{0}回完了する", "모험 {0}회 완료하기",
                  "完成{0}次冒险"), 1, SKILL_POINT[1], 2),
    # There is no task_type for administrators (nothing reads the field); 4 marks it.
    (104, 4, text(31653, "Use manager skills ×{0}", "マネージャースキルを{0}回使う",
                  "매니저 스킬 {0}회 사용하기", "使用经理技能{0}次"), 3, CASH, 15),
]
TASK_ROWS = [{"id": i, "task_type": tt, "type": 1, "desc": d, "son": 0, "father": 0, "args": n,
              "bonus": [{"id": rid, "num": amount}]} for (i, tt, d, n, rid, amount) in TASKS]

# ================================================================= adventures
ADV_NORMAL, ADV_SUPERIOR, ADV_EPIC, ADV_FRESH = 1, 2, 3, 4


def rng(iid, lo, hi):
    return {"id": iid, "min": lo, "max": hi}


ADVENTURES = [
    {"id": 101, "time": 1800, "type": ADV_NORMAL, "weight": 60,
     "bonus": [rng(CASH, 10, 20), rng(SKILL_POINT[1], 1, 1)],
     "otherBonus": [rng(COIN_X2_30M, 1, 1), rng(SPEED_X2_30M, 1, 1), rng(INSTANT_1H, 1, 1)],
     "otherAmount": 1,
     "desc": text(31700, "Supply Run", "補給ミッション", "보급 임무", "补给任务")},
    {"id": 102, "time": 3600, "type": ADV_SUPERIOR, "weight": 30,
     "bonus": [rng(CASH, 20, 35), rng(SKILL_POINT[1], 1, 2), rng(SKILL_POINT[2], 1, 2)],
     "otherBonus": [rng(COIN_X2_30M, 1, 1), rng(SPEED_X2_30M, 1, 1), rng(INSTANT_1H, 1, 2),
                    rng(OFFLINE_X2_24H, 1, 1)],
     "otherAmount": 2,
     "desc": text(31701, "Cargo Expedition", "貨物遠征", "화물 원정", "货运远征")},
    {"id": 103, "time": 7200, "type": ADV_EPIC, "weight": 10,
     "bonus": [rng(CASH, 40, 60), rng(SKILL_POINT[2], 2, 3), rng(SKILL_POINT[3], 2, 3)],
     "otherBonus": [rng(COIN_X2_2H, 1, 1), rng(SPEED_X2_2H, 1, 1), rng(INSTANT_PLANET_1H, 1, 1),
                    rng(COIN_X3_1H, 1, 1)],
     "otherAmount": 2,
     "desc": text(31702, "Deep Space Haul", "深宇宙輸送", "심우주 운송", "深空运输")},
    {"id": 104, "time": 300, "type": ADV_FRESH, "weight": 5,
     "bonus": [rng(CASH, 10, 10)],
     "otherBonus": [rng(COIN_X2_30M, 1, 1), rng(INSTANT_10M, 1, 1)],
     "otherAmount": 1,
     "desc": text(31703, "First Delivery", "はじめての配達", "첫 배달", "初次配送")},
]

# ================================================================== ad points
VIDEO, INTERSTITIAL = 1, 2
AD_POINTS = [  # (id, style, maxTimesPerGame, maxTimes per day, rate %, desc, uploadData)
    (101, VIDEO, -1, 20, 100, "collect offline profit with an ad bonus", 1),
    (102, VIDEO, -1, 30, 100, "advertising boost window", 1),
    (103, VIDEO, -1, 20, 100, "free vehicle in the vehicle shop", 1),
    (104, VIDEO, -1, 20, 100, "random level-up window", 1),
    (105, VIDEO, -1, 20, 100, "claim the UFO bonus", 1),
    (106, VIDEO, -1, 20, 100, "cut an energy-lock research", 1),
    (107, VIDEO, -1, 10, 100, "sell an administrator at full price", 1),
    (108, VIDEO, -1, 10, 100, "big map bulk boost", 1),
    (109, VIDEO, -1, 10, 100, "big map bulk offline collection", 1),
    (110, VIDEO, -1, 15, 100, "cut the running adventure", 1),
    (111, VIDEO, -1, 4, 100, "double a daily task reward", 1),
    (201, INTERSTITIAL, 5, 20, 100, "interstitial on closing the vehicle shop", 0),
    (202, INTERSTITIAL, 10, 30, 100, "interstitial after the new-level window", 0),
    (203, INTERSTITIAL, 3, 10, 50, "interstitial on closing the settings", 0),
]
AD_POINT_ROWS = [{"id": i, "type": s, "maxTimesPerGame": g, "maxTimes": d, "rate": r, "desc": desc,
                  "uploadData": u} for (i, s, g, d, r, desc, u) in AD_POINTS]

ADS_ROWS = [{"id": 160101, "effectTime": 1800, "effect": 1, "maxTime": 14400}]

# ======================================================================= shop
NEED_OPEN, NORMAL, SKILL, CASH_ROW = 0, 1, 2, 3          # MallCfgViewType
HIDE, DISABLED, OFFERED = 0, 1, 2                        # MallItemState

G_DEFAULT = text(31750, "Special Offers", "特別オファー", "특별 상품", "特惠礼包")
G_CASH = text(31751, "Cash", "キャッシュ", "캐시", "现金")
G_ITEMS = text(31752, "Boosts", "ブースト", "부스트", "加速道具")
G_SKILL = text(31753, "Talent Points", "タレントポイント", "재능 포인트", "天赋点")
P_STARTER = text(31760, "Starter Pack", "スターターパック", "스타터 팩", "新手礼包")
P_BOOST = text(31761, "Boost Pack", "ブーストパック", "부스트 팩", "加速礼包")
P_NO_ADS = text(31762, "No Ads Pack", "広告なしパック", "광고 제거 팩", "去广告礼包")
P_GOLDEN = text(31763, "Golden Ticket Pack", "ゴールデンチケットパック", "골든 티켓 팩", "黄金车票礼包")

# Store points. Every product sits in the "cash" list: on a device the purchase
# result is matched against that list only, so a product kept in "card" or
# "gift" alone would never be granted.
STORE_POINTS = []
for n, (iid, amount, price, _names) in enumerate(CASH_BUNDLES):
    STORE_POINTS.append({"id": 1001 + n, "code": "loopline.cash.%d" % amount, "cost": float(price),
                         "name": "{:,} Cash".format(amount), "des": "Recharge of %d cash" % amount,
                         "reward": [{"r_id": iid, "r_num": amount}]})
PACKS = [  # (mall id, point id, title, price, rewards, purchase limit, sold-out state)
    (10101, 2001, P_STARTER, 2, [(CASH, 200), (COIN_X2_2H, 1), (SPEED_X2_2H, 1), (INSTANT_PLANET_1H, 1)],
     1, HIDE),
    (10102, 2002, P_BOOST, 5, [(CASH, 300), (BOOST_CRATE, 1), (INSTANT_2H, 2)], -1, OFFERED),
    (10103, 2003, P_NO_ADS, 4, [(NO_ADS, 1), (CASH, 100)], 1, HIDE),
    (10104, 2004, P_GOLDEN, 10, [(GOLDEN_TICKET, 1), (CASH, 500), (OFFLINE_X2_24H, 2)], 1, HIDE),
]
PACK_CODES = {2001: "loopline.pack.starter", 2002: "loopline.pack.boost", 2003: "loopline.pack.noads",
              2004: "loopline.pack.golden"}
PACK_NAMES = {2001: "Starter Pack", 2002: "Boost Pack", 2003: "No Ads Pack", 2004: "Golden Ticket Pack"}
for (_mid, pid, _title, price, rewards, _limit, _state) in PACKS:
    STORE_POINTS.append({"id": pid, "code": PACK_CODES[pid], "cost": float(price), "name": PACK_NAMES[pid],
                         "des": PACK_NAMES[pid], "reward": [{"r_id": r, "r_num": n} for r, n in rewards]})

PAY = {"cash": {str(p["id"]): p for p in STORE_POINTS}, "card": {}, "gift": {}}


def mall_item(mid, title, view, group, cost, rewards, pay_id=0, count=-1, sold_out=OFFERED, price_add=0):
    return {"id": mid, "title": title, "payID": pay_id, "count": count, "type": view, "group": group,
            "time": 0, "sellOutStatus": sold_out, "cost": {str(k): v for k, v in cost.items()},
            "reward": [{"itemID": r, "itemNumber": n} for r, n in rewards], "priceAdd": price_add}


# Coin price of one talent point per planet (it grows by SKILL_PRICE_ADD percent
# per point already bought with that planet's coins) and the cash price.
# Coin costs are 32-bit integers in the table; planet coins run about a
# thousand times higher per planet, so planet 3 starts near the 32-bit limit.
SKILL_COIN_BASE = {1: 2000, 2: 2000000, 3: 2000000000}
SKILL_PRICE_ADD = 40
SKILL_CASH_ONE, SKILL_CASH_FIVE = 10, 45

G1 = [mall_item(mid, title, NEED_OPEN, 1, {RMB: price}, rewards, pay_id=pid, count=limit, sold_out=state)
      for (mid, pid, title, price, rewards, limit, state) in PACKS]
G301 = [mall_item(30100 + n, ITEM_BY_ID[iid]["name"], NORMAL, 301, {CASH: cash}, [(iid, 1)])
        for n, (iid, cash) in enumerate([(COIN_X2_30M, 30), (COIN_X2_2H, 90), (COIN_X3_1H, 80),
                                         (SPEED_X2_30M, 25), (SPEED_X2_2H, 75), (INSTANT_1H, 30),
                                         (INSTANT_PLANET_1H, 100), (OFFLINE_X2_24H, 60)], start=1)]
# Talent points: 50104 to 50106 sell one point of branch 1 to 3, 50101 to 50103
# five. 50104 is the row the talent-point tip points at.
G501 = []
for p in PLANETS:
    G501.append(mall_item(50103 + p, ITEM_BY_ID[SKILL_POINT[p]]["name"], SKILL, 501,
                          {CASH: SKILL_CASH_ONE, COINS[p]: SKILL_COIN_BASE[p]}, [(SKILL_POINT[p], 1)],
                          price_add=SKILL_PRICE_ADD))
for p in PLANETS:
    G501.append(mall_item(50100 + p, ITEM_BY_ID[SKILL_POINT[p]]["name"], SKILL, 501,
                          {CASH: SKILL_CASH_FIVE, COINS[p]: SKILL_COIN_BASE[p]}, [(SKILL_POINT[p], 5)],
                          price_add=SKILL_PRICE_ADD))
G201 = [mall_item(20101 + n, ITEM_BY_ID[iid]["name"], CASH_ROW, 201, {RMB: price}, [(iid, amount)],
                  pay_id=1001 + n) for n, (iid, amount, price, _names) in enumerate(CASH_BUNDLES)]

SHOP_GROUPS = [
    {"id": 1, "title": G_DEFAULT, "sequence": 1, "content": G1},
    {"id": 301, "title": G_ITEMS, "sequence": 2, "content": G301},
    {"id": 501, "title": G_SKILL, "sequence": 3, "content": G501},
    {"id": 201, "title": G_CASH, "sequence": 4, "content": G201},
]

# "config_shopping.json": the older store table, loaded and never read by the game.
STORE_ROWS = []
for n, p in enumerate(PLANETS, start=1):
    STORE_ROWS.append({"id": n, "itemID": SKILL_POINT[p], "cash": SKILL_CASH_ONE, "gold": SKILL_COIN_BASE[p],
                       "priceAdd": float(SKILL_PRICE_ADD), "number": 1, "canSell": 0,
                       "desc": ITEM_BY_ID[SKILL_POINT[p]]["name"], "icon": "0"})
for n, row in enumerate(G301, start=len(STORE_ROWS) + 1):
    iid = row["reward"][0]["itemID"]
    STORE_ROWS.append({"id": n, "itemID": iid, "cash": row["cost"][str(CASH)], "gold": 0, "priceAdd": 0.0,
                       "number": 1, "canSell": 0, "desc": ITEM_BY_ID[iid]["name"], "icon": "0"})

# ================================================================ guide steps
# "config_guide.json" is loaded and read by nothing; it documents the guides.
GUIDES = {
    101: [(10101, text(31900, "Welcome aboard! Tap the buy button to get your first vehicle.",
                       "ようこそ!購入ボタンをタップして最初の乗り物を手に入れよう。",
                       "환영합니다! 구매 버튼을 눌러 첫 차량을 받아 보세요.",
                       "欢迎上车!点击购买按钮获得你的第一辆载具。"), True, True, 1),
          (10102, text(31901, "Drag one vehicle onto another of the same level to merge them.",
                       "同じレベルの乗り物どうしをドラッグして重ねると合体します。",
                       "같은 레벨의 차량을 끌어다 겹치면 합체됩니다.",
                       "把一辆载具拖到另一辆同级载具上即可合成。"), True, True, 1),
          (10103, text(31902, "Drag a vehicle onto the loop. Every lap earns coins!",
                       "乗り物をループに乗せよう。1周するたびにコインを稼ぎます!",
                       "차량을 순환로에 올려 보세요. 한 바퀴마다 코인을 법니다!",
                       "把载具拖上环线，每跑一圈都能赚金币!"), True, True, 1)],
    201: [(20101, text(31903, "A new level! Keep merging to discover better vehicles.",
                       "新しいレベル!合体を続けてもっと良い乗り物を見つけよう。",
                       "새 레벨! 계속 합체해서 더 좋은 차량을 찾아보세요.",
                       "新等级!继续合成，发现更好的载具。"), False, True, 2)],
    401: [(40101, text(31904, "Watch a short video to get a free vehicle.",
                       "短い動画を見て無料の乗り物をもらおう。",
                       "짧은 동영상을 보고 무료 차량을 받으세요.",
                       "观看一段短视频即可免费获得载具。"), False, True, 3)],
    601: [(60101, text(31905, "A UFO is passing by! Tap it to claim a bonus.",
                       "UFOが通りかかった!タップしてボーナスを受け取ろう。",
                       "UFO가 지나갑니다! 눌러서 보너스를 받으세요.",
                       "UFO飞过来了!点击它领取奖励。"), True, True, UFO_UNLOCK)],
    1501: [(150101, text(31906, "Merge vehicles or send them onto the loop to keep earning.",
                         "乗り物を合体させるか、ループに送り出して稼ぎ続けよう。",
                         "차량을 합체하거나 순환로로 보내 계속 돈을 버세요.",
                         "合成载具或把它们送上环线，持续赚钱。"), False, False, 1)],
    1801: [(180101, text(31907, "This level is sealed by an energy lock.",
                         "このレベルはエネルギーロックで封印されています。",
                         "이 레벨은 에너지 잠금으로 봉인되어 있습니다.",
                         "该等级被能源锁封印了。"), True, True, 1),
           (180102, text(31908, "Start the research to open it and keep merging.",
                         "研究を始めてロックを解除し、合体を続けよう。",
                         "연구를 시작해 잠금을 풀고 계속 합체하세요.",
                         "开始研究解锁后即可继续合成。"), True, True, 1)],
}
GUIDE_ROWS = {str(gid): [{"cfgId": c, "text": t, "force": f, "black": b, "needLevel": lvl}
                         for (c, t, f, b, lvl) in steps] for gid, steps in sorted(GUIDES.items())}

# ============================================================== trigger tips
# Object names of the guided buttons (the scene must use the same names).
BTN = {
    "vehicle_shop": "BtnVehicleShop",       # bottom cluster: opens the vehicle shop
    "vehicle_row": "VehicleCounterBuy",     # buy button of a vehicle shop row (typed link VehicleCounter)
    "admin": "BtnAdmin",                    # HUD administrator button
    "admin_hire": "BtnHireAdmin",           # hire button of the administrator panel
    "admin_assign": "BtnAdminAssign",       # appoint button of an administrator row (typed link AdminCounter)
    "admin_cast": "BtnAdminCast",           # cast button of the HUD administrator button
    "big_map": "BtnBigMap",                 # main-scene panel: opens the big map
    "map_tile": "BtnLock",                  # district tile of the big map (typed link BigMapTrackInfo)
    "map_planet": "BtnClickMe",             # planet page of the big map (typed link MainLand)
    "science": "BtnTalent",                 # big map: opens the science tree
    "shop_skill": "BtnCoinBuy",             # coin price of a talent-point shop row (typed link SkillPointCounter)
    "ads_boost": "BtnAdsBoost",             # bottom bar: opens the advertising boost window
    "prestige": "BtnPrestige",              # top bar: opens the prestige window
    "prestige_list": "BtnZengshou",         # big map: opens the prestige overview
    "prestige_row": "BtnRebuild",           # prestige overview row (typed link ZengShouCounter)
    "adventure": "BtnAdventure",            # big map: opens the adventure window
    "adventure_card": "AdventureCounterBegin",  # best adventure card (typed link AdventureCounter)
    "adventure_ads": "BtnAdventureAds",     # time-cut button of the adventure window
    "research_row": "ResearchCounterUnlock",    # energy-lock row (typed link UIResearchCounter)
    "task": "BtnTask",                      # bottom bar: opens the daily tasks
    "bag": "BtnBag",                        # bottom bar: opens the item bag
    "shop": "BtnShop",                      # bottom bar: opens the shop
}

# Groups: the field shows one arrow a group, so its tips share two: 1 for the
# field's own buttons (vehicle shop, managers) and 3 for the buttons that lead
# off the field (big map, prestige, boost); 6 lights the big map's adventure.
TIPS = [  # (cfgId, button, arrow type, group, sort, triggerTimes, perGame, interval, condition)
    (101, "vehicle_shop", 0, 1, 10, -1, -1, 60,
     {"enoughBuyMoney": 1, "leftRoomNum": [1, 99], "noActionTimes": 5}),
    (102, "vehicle_shop", 0, 1, 20, -1, 3, 300, {"freeVehicleBonus": 1}),
    (103, "vehicle_row", 0, 0, 1, -1, -1, 120, {"canRemindFactoryBuy": 1}),
    (201, "admin", 0, 1, 15, 3, 1, 0, {"adminNum": [0, 0], "enoughHireMoney": 1}),
    (202, "admin_hire", 0, 0, 1, 5, 2, 0, {"adminNum": [0, 2], "enoughHireMoney": 1}),
    (203, "admin_assign", 0, 0, 1, -1, -1, 0, {"adminCanAssign": 1}),
    (204, "admin_cast", 0, 0, 1, -1, -1, 30, {"adminNum": [1, 99], "adminCanAssign": 0, "workAdminStatus": [1]}),
    (301, "big_map", 0, 3, 20, -1, -1, 60, {"enoughTrackUnlockMoney": 1}),
    (302, "map_tile", 0, 0, 1, -1, -1, 0, {"enoughTrackUnlockMoney": 1}),
    (303, "big_map", 0, 3, 30, -1, -1, 60, {"enoughPlanetUnlockMoney": 1}),
    (304, "map_planet", 0, 0, 1, -1, -1, 0, {"enoughPlanetUnlockMoney": 1}),
    (401, "big_map", 0, 3, 10, 5, 1, 600, {"needSkillPoint": {str(SKILL_POINT[1]): 1}}),
    (402, "science", 0, 0, 1, 5, 1, 600, {"needSkillPoint": {str(SKILL_POINT[1]): 1}}),
    (403, "shop_skill", 0, 0, 1, 3, 1, 1800, {"enoughSkillPointMoney": 1}),
    (501, "ads_boost", 0, 3, 5, -1, 2, 900,
     {"levelRange": [ADS_GUIDE_LEVEL, 9999], "AdsTime": [0, 0], "CheckVideoAds": 1}),
    (601, "prestige", 0, 3, 15, -1, -1, 600, {"currentTrackCanPrestige": 1}),
    (602, "prestige_list", 0, 0, 1, -1, -1, 600, {"enoughPrestigeMoney": 1, "_notEvent": [601]}),
    # Tip 604 scrolls the prestige overview to the row's planet when its arrow appears.
    (604, "prestige_row", 0, 0, 1, -1, -1, 0, {"enoughPrestigeMoney": 1}),
    (701, "adventure", 0, 6, 10, -1, 2, 1800, {"AdventureStatus": [0]}),
    (702, "adventure", 0, 6, 20, -1, -1, 0, {"AdventureStatus": [2]}),
    (703, "adventure_card", 0, 0, 1, -1, 2, 1800, {"AdventureStatus": [0]}),
    (704, "adventure_ads", 0, 0, 1, -1, 3, 600,
     {"AdventureStatus": [1], "AdventureAdsCanClick": 1, "CheckVideoAds": 1}),
    (705, "big_map", 0, 3, 40, -1, -1, 0, {"_orEvent": [702]}),
    (801, "research_row", 0, 0, 1, -1, -1, 60, {"enoughResearchUnlockMoney": 1}),
]
TIP_ROWS = [{"cfgId": i, "interval": iv, "type": arrow, "functionBtn": BTN[b], "triggerTimes": tt,
             "triggerTimesPerGame": tg, "sort": s, "group": g, "condition": c}
            for (i, b, arrow, g, s, tt, tg, iv, c) in TIPS]


def reached(level):
    """Holds once the first track reached the level or was ever rebuilt, so a
    prestige does not hide an opened button again at the next start."""
    return {"openLevelOrPrestigeTimes": {str(FIRST_TRACK): [level, 1]}}


VIEW_OPEN = [  # (cfgId, button, condition, showUnlock)
    (1, "bag", reached(2), 0),
    (2, "task", reached(TASK_OPEN), 1),
    (3, "big_map", reached(3), 1),
    (4, "ads_boost", reached(ADS_GUIDE_LEVEL), 1),
    (5, "admin", reached(ADMIN_UNLOCK), 1),
    (6, "prestige", reached(10), 1),
]
VIEW_OPEN_ROWS = [{"cfgId": i, "condition": c, "functionBtn": BTN[b], "showUnlock": s}
                  for (i, b, c, s) in VIEW_OPEN]

# ================================================================= statistics
STATS = []
for lvl in range(15, 40, 3):
    STATS.append("VEHICLE%d" % lvl)
for p in PLANETS[1:]:
    STATS.append("Planet%d" % p)
for p in PLANETS:
    for t in TRACKS[p]:
        if t != FIRST_TRACK:
            STATS.append("DistrictId%d" % t)
STATS.append("Mode1_LV30")
STATS_ROWS = [{"id": n, "eventId": e, "infocId": str(1000 + n)} for n, e in enumerate(STATS, start=1)]


# ================================================================ writing
def keyed(rows, key="id"):
    return {str(r[key]): r for r in rows}


def write(name, data):
    path = os.path.join(CONFIG_DIR, name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    os.makedirs(CONFIG_DIR, exist_ok=True)
    write("config_item.json", keyed(ITEMS))
    write("config_talent.json", keyed(TALENTS))
    write("config_admin.json", keyed(ADMINS))
    write("config_ufo.json", keyed(UFO_ROWS))
    write("config_task.json", keyed(TASK_ROWS))
    write("config_adventure.json", keyed(ADVENTURES))
    write("config_adsPoint.json", keyed(AD_POINT_ROWS))
    write("config_ads.json", keyed(ADS_ROWS))
    write("config_shopAll.json", keyed(SHOP_GROUPS))
    write("config_pay.json", {"dev": PAY, "gp": PAY})
    write("config_shopping.json", keyed(STORE_ROWS))
    write("config_guide.json", GUIDE_ROWS)
    write("config_triggerTips.json", keyed(TIP_ROWS, "cfgId"))
    write("config_viewOpen.json", keyed(VIEW_OPEN_ROWS, "cfgId"))
    write("config_stats.json", keyed(STATS_ROWS))
    os.makedirs(os.path.dirname(TEXTS_FILE), exist_ok=True)
    with open(TEXTS_FILE, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(TEXTS.items(), key=lambda kv: int(kv[0]))), f, ensure_ascii=False, indent=1)
        f.write("\n")
    self_check()
    if not HAVE_WORLD:
        print("note: config_track.json not found; science-tree track ids use the defaults", file=sys.stderr)
    print("features: wrote 15 tables and %d texts" % len(TEXTS))


# ================================================================ self-check
def warn(msg):
    """Cross-table mismatches with the world tables are reported, not fatal:
    the two generators read each other's output, so one of them runs first."""
    print("warning: " + msg, file=sys.stderr)


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def self_check():
    # Every text id referenced by a row exists, in all four languages, inside the range.
    for key, entry in TEXTS.items():
        assert TEXT_ID_MIN <= int(key) <= TEXT_ID_MAX
        assert set(entry) == {"en", "ja", "ko", "zh_cn"} and all(entry.values()), key
        braces = lambda s: sorted(x for x in ("{0}", "{1}") if x in s)
        assert braces(entry["en"]) == braces(entry["ja"]) == braces(entry["ko"]) == braces(entry["zh_cn"]), key
        assert entry["ja"] != entry["en"] or entry["en"].startswith("{"), key

    def ref(tid):
        assert isinstance(tid, str) and tid in TEXTS, tid

    # ---- items
    ids = [r["id"] for r in ITEMS]
    assert len(ids) == len(set(ids))
    for r in ITEMS:
        ref(r["name"]); ref(r["desc"])
        for k in ("id", "itemType", "subType", "para", "effectTime"):
            assert is_int(r[k]), (r["id"], k)
        assert r["desc"] and TEXTS[r["desc"]]["en"].count("{") == len(r["descArgs"]), r["id"]
    assert ITEM_BY_ID[CASH]["itemType"] == T_CASH
    for p in PLANETS:
        assert ITEM_BY_ID[COINS[p]]["itemType"] == T_COINS and ITEM_BY_ID[COINS[p]]["subType"] == p
        assert ITEM_BY_ID[SKILL_POINT[p]]["itemType"] == T_TALENT and ITEM_BY_ID[SKILL_POINT[p]]["subType"] == p
        first = next(r for r in ITEMS if r["subType"] == p)
        assert first["id"] == COINS[p], "coin item of planet %d must be the first row with that subType" % p
    assert {1, 2, 3, 4, 5, 6, 9, 10, 11} <= {r["itemType"] for r in ITEMS}
    # A used boost extends a running one of the same type and para: a permanent
    # boost must not share its type and para with a timed one.
    for a in ITEMS:
        for b in ITEMS:
            if a["itemType"] in (4, 6, 9, 10, 11) and (a["itemType"], a["para"]) == (b["itemType"], b["para"]):
                assert (a["effectTime"] <= 0) == (b["effectTime"] <= 0), (a["id"], b["id"])
    for r in ITEMS:
        for cid, n in r.get("child", {}).items():
            assert int(cid) in ITEM_BY_ID and "child" not in ITEM_BY_ID[int(cid)] and n > 0
        if r["itemType"] in (T_COIN_MULT, T_SPEED, T_COIN_MULT_PERM, T_OFFLINE):
            assert r["para"] >= 1
        if r["itemType"] == T_INSTANT:
            assert r["subType"] in (0, 1) and r["para"] > 0

    # ---- science tree
    by_link = {1: [], 2: [], 3: []}
    for t in TALENTS:
        ref(t["desc"])
        assert all(is_int(t[k]) for k in ("id", "type", "function", "prop", "upgrade", "maxLevel", "para"))
        by_link[t["type"]].append(t)
        assert t["id"] == t["type"] * 100 + len(by_link[t["type"]])
        assert EFFECT_LINK[t["function"]] == t["type"], t["id"]
        assert t["prop"] > 0 and t["upgrade"] >= 0 and t["maxLevel"] >= 1
        if t["function"] == TRACK_COIN_ADD:
            assert t["para"] == -1 or t["para"] // 10 in PLANETS
        elif t["function"] == WORKER_EFFECT:
            assert t["para"] in (1, 2, 3, 4)
        else:
            assert t["para"] == 0
    assert {t["function"] for t in TALENTS} == set(range(1, 14))
    assert next(t for t in TALENTS if t["id"] == 308)["function"] == AUTOMOBILE_ADD
    top = {}
    for t in TALENTS:
        k = (t["function"], t["para"])
        top[k] = top.get(k, 0) + t["prop"] + (t["maxLevel"] - 1) * t["upgrade"]
    for (func, _para), total in top.items():
        if func in REDUCING:
            assert total <= 700, "reduction %d can reach %d/1000" % (func, total)
    # The strongest discount administrator stays below a 90 % discount.
    disc = max(a["prop"] for a in ADMINS if a["type"] == W_DISCOUNT) / 100.0
    assert disc * (1 + top.get((WORKER_EFFECT, 4), 0) / 1000.0) < 0.9

    # ---- administrators: every colour has every type (the colour pick needs it)
    assert {(a["color"], a["type"]) for a in ADMINS} == {(c, t) for c in (1, 2, 3) for t in (1, 2, 3, 4)}
    for a in ADMINS:
        ref(a["desc"])
        assert TEXTS[a["desc"]]["en"].count("{0}") == 1
        assert all(is_int(a[k]) for k in ("id", "color", "type", "prop", "effectTime", "cooldown", "weight"))
        assert a["effectTime"] > 0 and a["cooldown"] > 0 and a["weight"] >= 1 and a["prop"] > 0
        assert isinstance(a["name"], str) and a["name"]
    assert len({a["id"] for a in ADMINS}) == len(ADMINS)
    begin = load_json("config_system.json")
    if begin and isinstance(begin.get("adminCommon"), dict):
        for aid in begin["adminCommon"].get("beginAdmin", []):
            if aid not in {a["id"] for a in ADMINS}:
                warn("adminCommon.beginAdmin names administrator %s, which is not in config_admin.json "
                     "(run tools/balance/world.py again)" % aid)

    # ---- UFO
    for u in UFO_ROWS:
        ref(u["desc"])
        assert u["id"] > 0 and u["weight"] >= 1 and len(u["bonus"]) >= 1
        b = u["bonus"][0]
        assert b["amount"] >= 1
        if u["type"] == UFO_VEHICLE:
            assert b["id"] == 0 and u["para"] >= 0
        else:
            want = {UFO_INCOME: T_COIN_MULT, UFO_COIN: T_INSTANT, UFO_SPEED: T_SPEED}[u["type"]]
            assert ITEM_BY_ID[b["id"]]["itemType"] == want
    assert {u["type"] for u in UFO_ROWS} == {1, 2, 3, 4}
    assert any(u["needLevel"] <= 1 for u in UFO_ROWS)
    if begin and isinstance(begin.get("ufoCommon"), dict):
        for t in begin["ufoCommon"].get("firstType", []):
            if t not in {u["type"] for u in UFO_ROWS}:
                warn("ufoCommon.firstType names UFO type %s, which no row has" % t)

    # ---- tasks
    assert [t["id"] for t in TASK_ROWS] == [101, 102, 103, 104]
    for t in TASK_ROWS:
        ref(t["desc"])
        assert t["args"] >= 1 and t["bonus"]
        assert len({b["id"] for b in t["bonus"]}) == len(t["bonus"])
        for b in t["bonus"]:
            assert b["id"] in ITEM_BY_ID and is_int(b["num"]) and b["num"] > 0

    # ---- adventures: one row per quality, positive weights, distinct extras
    assert sorted(a["type"] for a in ADVENTURES) == [1, 2, 3, 4]
    for a in ADVENTURES:
        ref(a["desc"])
        assert a["time"] > 0 and a["weight"] >= 1 and a["bonus"]
        assert 0 <= a["otherAmount"] <= len(a["otherBonus"])
        extra = [b["id"] for b in a["otherBonus"]]
        assert len(extra) == len(set(extra))
        assert not set(extra) & {b["id"] for b in a["bonus"]}, "an extra would replace the main reward"
        for b in a["bonus"] + a["otherBonus"]:
            assert b["id"] in ITEM_BY_ID and 1 <= b["min"] <= b["max"]
    if begin and isinstance(begin.get("adventureCommon"), dict):
        for t in begin["adventureCommon"].get("firstColor", []):
            if t not in {a["type"] for a in ADVENTURES}:
                warn("adventureCommon.firstColor names quality %s, which no row has" % t)

    # ---- ad points
    assert [r["id"] for r in AD_POINT_ROWS] == list(range(101, 112)) + [201, 202, 203]
    for r in AD_POINT_ROWS:
        assert r["type"] == (VIDEO if r["id"] < 200 else INTERSTITIAL)
        assert 0 < r["rate"] <= 100
        assert r["maxTimes"] == -1 or r["maxTimes"] > 0
        assert r["maxTimesPerGame"] == -1 or r["maxTimesPerGame"] > 0
    ads = ADS_ROWS[0]
    assert ads["id"] == 160101 and ads["effectTime"] > 0 and ads["maxTime"] >= ads["effectTime"]
    assert ads["effect"] >= 0

    # ---- shop
    assert {g["id"] for g in SHOP_GROUPS} == {1, 201, 301, 501}
    mall_ids = [i["id"] for g in SHOP_GROUPS for i in g["content"]]
    assert len(mall_ids) == len(set(mall_ids)) and 50104 in mall_ids
    points = {p["id"]: p for p in STORE_POINTS}
    assert len(points) == len(STORE_POINTS)
    assert len({p["code"] for p in STORE_POINTS}) == len(STORE_POINTS)
    for p in STORE_POINTS:
        assert isinstance(p["cost"], float) and p["cost"] > 0 and p["reward"]
        assert len({r["r_id"] for r in p["reward"]}) == len(p["reward"])
        assert all(r["r_id"] in ITEM_BY_ID and r["r_num"] > 0 for r in p["reward"])
    for g in SHOP_GROUPS:
        ref(g["title"])
        assert g["content"]
        for i in g["content"]:
            ref(i["title"])
            assert i["reward"] and all(r["itemID"] in ITEM_BY_ID and r["itemNumber"] > 0 for r in i["reward"])
            assert len({r["itemID"] for r in i["reward"]}) == len(i["reward"])
            assert all(is_int(v) and 0 < v <= 2147483647 for v in i["cost"].values())
            assert i["count"] == -1 or i["count"] > 0
            if i["count"] == -1:
                assert i["sellOutStatus"] == OFFERED, "an unlimited item is offered only when its state is Normal"
            if i["type"] == NORMAL:
                assert str(CASH) in i["cost"] and i["payID"] == 0
            if i["type"] == SKILL:
                cur = sorted(int(k) for k in i["cost"])
                assert len(cur) == 2 and cur[0] == CASH and cur[1] in COINS.values() and i["payID"] == 0
                first = ITEM_BY_ID[i["reward"][0]["itemID"]]
                assert first["itemType"] == T_TALENT and COINS[first["subType"]] == cur[1]
            if i["type"] in (CASH_ROW, NEED_OPEN):
                assert i["payID"] in points and str(RMB) in i["cost"]
                own = [(r["itemID"], r["itemNumber"]) for r in i["reward"]]
                assert own == [(r["r_id"], r["r_num"]) for r in points[i["payID"]]["reward"]]
    item_50104 = next(i for g in SHOP_GROUPS for i in g["content"] if i["id"] == 50104)
    assert str(COINS[1]) in item_50104["cost"] and ITEM_BY_ID[item_50104["reward"][0]["itemID"]]["subType"] == 1
    for r in STORE_ROWS:
        ref(r["desc"])
        assert isinstance(r["priceAdd"], float)

    # ---- tips: unique ids, one group per button, references exist and form no cycle
    tip_ids = [r["cfgId"] for r in TIP_ROWS]
    assert len(tip_ids) == len(set(tip_ids)) and 604 in tip_ids
    group_of = {}
    for r in TIP_ROWS:
        assert group_of.setdefault(r["functionBtn"], r["group"]) == r["group"], r["functionBtn"]
        assert r["triggerTimes"] != 0 and r["triggerTimesPerGame"] != 0 and r["interval"] >= 0
    deps = {r["cfgId"]: [x for k in ("_andEvent", "_orEvent", "_notEvent")
                         for x in r["condition"].get(k, [])] for r in TIP_ROWS}
    for lst in deps.values():
        assert all(x in deps for x in lst)

    def visit(node, path):
        assert node not in path, "tip reference cycle %s" % (path + [node])
        for nxt in deps[node]:
            visit(nxt, path + [node])
    for tid in deps:
        visit(tid, [])
    for r in TIP_ROWS + VIEW_OPEN_ROWS:
        for k, v in r["condition"].items():
            if k in ("levelRange", "adminNum", "AdsTime", "leftRoomNum"):
                assert len(v) == 2 and all(is_int(x) for x in v) and v[0] <= v[1]
            if k in ("openLevel", "prestigeTimes", "needSkillPoint", "talentLevel", "openLevelOrPrestigeTimes"):
                assert isinstance(v, dict) and v
            if k == "needSkillPoint":
                assert all(int(x) in ITEM_BY_ID for x in v)
    assert len({r["cfgId"] for r in VIEW_OPEN_ROWS}) == len(VIEW_OPEN_ROWS)
    assert len({r["functionBtn"] for r in VIEW_OPEN_ROWS}) == len(VIEW_OPEN_ROWS)

    # ---- guides and stats
    assert set(GUIDE_ROWS) == {"101", "201", "401", "601", "1501", "1801"}
    for steps in GUIDE_ROWS.values():
        for s in steps:
            ref(s["text"])
    assert len({r["eventId"] for r in STATS_ROWS}) == len(STATS_ROWS)

    # ---- written files parse back with the kinds intended
    for name in ("config_item.json", "config_talent.json", "config_admin.json", "config_ufo.json",
                 "config_task.json", "config_adventure.json", "config_adsPoint.json", "config_ads.json",
                 "config_shopAll.json", "config_pay.json", "config_shopping.json", "config_guide.json",
                 "config_triggerTips.json", "config_viewOpen.json", "config_stats.json"):
        data = load_json(name)
        assert isinstance(data, dict) and data, name
    pay = load_json("config_pay.json")
    assert set(pay) == {"dev", "gp"} and all(set(pay[m]) == {"cash", "card", "gift"} for m in pay)


if __name__ == "__main__":
    main()
