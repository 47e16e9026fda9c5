#!/usr/bin/env python3
"""Generates the world balance tables of Loopline.

Writes into assets/Config/:
  config_planet.json       planets, their tracks, unlock prices, start coins
  config_track.json        tracks, unlock prices, multiples, hire price, prestige steps
  config_automobile.json   the vehicle ladder of every track
  config_freeUpgrade.json  random free level-up rows of the vehicle shop
  config_research.json     energy locks per track and per prestige count
  config_system.json       the named sections of game constants
  config_default.json      the save a new player starts from

Run from anywhere:  python3 tools/balance/world.py
Optional:           python3 tools/balance/world.py --simulate   (prints a first-hour
                    play-through of the first track with a simple greedy player)

The script is deterministic (no randomness) and uses the standard library only.
Reals are always written as Python floats (so they carry ".0" or an exponent) and
integers as Python ints, because the game reads JSON kinds strictly.
Big coin amounts that the tables store as decimal text ("price", "profit",
"unlockCost", "cost", "num") are written as strings.

See docs/balance.md for the curves.
"""

import json
import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONFIG_DIR = os.path.join(ROOT, "assets", "Config")
TEXTS_FILE = os.path.join(ROOT, "tools", "texts", "world_texts.json")

# --------------------------------------------------------------------------
# World layout
# --------------------------------------------------------------------------

PLANETS = [1, 2, 3]
TRACKS_PER_PLANET = 6

# Vehicle family of each track place on a planet: entry i belongs to the tracks
# whose id ends in the digit i + 1. The scene's family order must match.
FAMILY_ORDER = ["car", "boat", "plane", "car", "boat", "plane", "car", "boat", "plane"]

# Item ids of the planets' coin currencies (COINS_1..COINS_3).
COIN_ITEM_ID = {1: 120101, 2: 120201, 3: 120301}

INT32_MAX = 2147483647


def track_ids(planet):
    return [planet * 10 + k for k in range(1, TRACKS_PER_PLANET + 1)]


def track_place(track_id):
    """1-based place of a track on its planet (the last digit of its id)."""
    return track_id % 10


def family_of(track_id):
    return FAMILY_ORDER[track_place(track_id) - 1]


def ladder_length(track_id):
    """Number of vehicle levels: 30 on a planet's first track, +2 per place."""
    return 30 + 2 * (track_place(track_id) - 1)


# --------------------------------------------------------------------------
# Curves
# --------------------------------------------------------------------------

PRICE_LV1 = 25.0          # coin price of a level-1 vehicle on the first track
PRICE_GROWTH = 2.25       # price ratio between two neighbouring levels
PRICE_ADD = 0.2           # price growth per purchase of the same vehicle id
PROFIT_LV1_PER_SEC = 4.0 / 6.0   # coins per second of a level-1 vehicle on the first track
PROFIT_GROWTH = 2.05      # coins-per-lap ratio between two neighbouring levels
LAP_SHRINK = 0.99         # lap time ratio between two neighbouring levels
LAP_TIME_LV1 = {"car": 6.0, "boat": 7.0, "plane": 5.0}   # seconds per lap at level 1
TRACK_SCALE = 2500.0      # economy factor from one track to the next on a planet
PLANET_SCALE = 1000.0     # economy factor from one planet to the next
INIT_COIN_FIRST_PLANET = 100
START_CASH = 20

LOCK_KEYS = [8, 13, 18, 23, 28, 33, 38]               # energy-lock key levels
LOCK_TIMES = [600, 1800, 2700, 3600, 7200, 14400, 28800]  # research seconds by lock index
LOCK_COST_FACTOR = 6.0    # lock price = factor x price of the vehicle two levels below the key
LOCK_TIME_PRESTIGE = 0.85  # research time factor per prestige already done

PRESTIGE_MULTIPLES = [1, 3, 7, 15, 31]   # coin multiplier after n prestiges = multiple + 1
PRESTIGE_COST_FACTOR = 10.0

FREE_VEHICLE_UNLOCK_LEVEL = 5


def round_sig(x, digits=3):
    """Rounds to a few significant digits so that the tables show tidy numbers."""
    if x <= 0:
        return 0.0
    return float("%.*g" % (digits, x))


def num_text(x):
    """A coin amount as decimal text: plain digits below 1e15, else an exponent form."""
    x = round_sig(x)
    if x < 1e15 and x == math.floor(x):
        return str(int(x))
    if x < 1e15:
        return repr(x)
    return "%.3g" % x


def track_scale(track_id):
    planet = track_id // 10
    return PLANET_SCALE ** (planet - 1) * TRACK_SCALE ** (track_place(track_id) - 1)


def raw_price(track_id, level):
    return PRICE_LV1 * track_scale(track_id) * PRICE_GROWTH ** (level - 1)


def lap_time(track_id, level):
    return LAP_TIME_LV1[family_of(track_id)] * LAP_SHRINK ** (level - 1)


def raw_profit(track_id, level):
    # Coins per lap: the per-second income of level 1 is the same for every
    # family, so a slower family pays more per lap.
    base = PROFIT_LV1_PER_SEC * LAP_TIME_LV1[family_of(track_id)]
    return base * track_scale(track_id) * PROFIT_GROWTH ** (level - 1)


def need_level(level):
    """Track level from which a vehicle level is sold: two levels above it."""
    return 1 if level == 1 else level + 2


def max_place(level):
    return min(14, 4 + (level - 1) // 2)


def max_track(level):
    # At most 10 lanes, so that the science bonus (+2) stays within the 14 lane arrows.
    return min(10, 2 + (level - 1) // 3)


def drop_level(level):
    return max(1, level - 5)


def drop_time(level):
    if level < 5:
        return 8
    if level < 12:
        return 15
    if level < 20:
        return 20
    return 30


def recommend_level(level):
    return max(1, level - 4)


def free_level(level):
    return 0 if level < FREE_VEHICLE_UNLOCK_LEVEL else level - 3


def diamond_bonus(level):
    if level <= 1:
        return 0
    bonus = 2 + level // 3
    return bonus * 2 if level % 5 == 0 else bonus


def cash_cost(track_id, level):
    planet = track_id // 10
    return int(round(5 * 1.07 ** (level - 1) * (1 + 0.25 * (planet - 1))))


def lock_keys(track_id):
    n = ladder_length(track_id)
    return [k for k in LOCK_KEYS if k <= n - 2]


def lock_cash(seconds):
    return int(math.ceil(10 * math.sqrt(seconds / 60.0)))


def track_unlock_cost(track_id):
    """Price of a track in its planet's coins: five times the price of a
    mid-ladder vehicle of the track before it."""
    place = track_place(track_id)
    if place == 1:
        return 0.0
    prev = track_id - 1
    return 5.0 * raw_price(prev, 16 + 2 * (place - 2))


def planet_unlock_cost(planet):
    """Price of a planet in the coins of the planet before it."""
    if planet == PLANETS[0]:
        return 0.0
    last = track_ids(planet - 1)[-1]
    return 5.0 * raw_price(last, 26)


def prestige_steps(track_id):
    n = ladder_length(track_id)
    steps = []
    for i, mult in enumerate(PRESTIGE_MULTIPLES):
        ref = min(n, int(round(0.7 * n)) + 2 * i)
        steps.append((PRESTIGE_COST_FACTOR * raw_price(track_id, ref), mult))
    return steps


def hire_cost(track_id):
    # The table holds the hiring price as a 32-bit integer: capped.
    return int(min(2000000000, round_sig(raw_price(track_id, 12))))


VEHICLE_NAMES = {
    "car": ["Pebble", "Buggy", "Roadster", "Coupe", "Cruiser",
            "Rally", "Racer", "Thunder", "Comet", "Legend"],
    "boat": ["Dinghy", "Canoe", "Skiff", "Sloop", "Ketch",
             "Schooner", "Clipper", "Cutter", "Frigate", "Flagship"],
    "plane": ["Glider", "Kite", "Sparrow", "Biplane", "Swift",
              "Falcon", "Condor", "Jetstream", "Starliner", "Skyking"],
}
# The modern line drawn for the second three tracks of each planet
# (tools/art/vehicles.py MODELS2).
VEHICLE_NAMES2 = {
    "car": ["Hatchback", "Van", "Pickup", "Taxi", "Jeep",
            "Bus", "Lorry", "Limousine", "Fire Engine", "Hypercar"],
    "boat": ["Runabout", "Speedboat", "Trawler", "Tug", "Hovercraft",
             "Catamaran", "Ferry", "Tanker", "Container Ship", "Cruise Liner"],
    "plane": ["Seaplane", "Crop Duster", "Helicopter", "Twin Prop", "Freighter",
              "Stealth Wing", "Jumbo", "Supersonic", "Shuttle", "Orbiter"],
}
ROMAN = ["I", "II", "III", "IV"]


def vehicle_name(track_id, level):
    modern = ((track_id % 10 - 1) // 3) % 2 == 1
    names = (VEHICLE_NAMES2 if modern else VEHICLE_NAMES)[family_of(track_id)]
    return "%s %s" % (names[(level - 1) // 4], ROMAN[(level - 1) % 4])


# --------------------------------------------------------------------------
# Texts (planet and track names)
# --------------------------------------------------------------------------

def planet_text_id(planet):
    return 30000 + planet


def track_text_id(track_id):
    return 30100 + track_id


PLANET_NAMES = {
    1: {"en": "Greenhaven", "ja": "グリーンヘイブン", "ko": "그린헤이븐", "zh_cn": "翠绿港湾星"},
    2: {"en": "Sunsand", "ja": "サンサンド", "ko": "선샌드", "zh_cn": "金沙星"},
    3: {"en": "Frostspire", "ja": "フロストスパイア", "ko": "프로스트스파이어", "zh_cn": "霜尖星"},
}

TRACK_NAMES = {
    11: {"en": "Maple Avenue", "ja": "メープル通り", "ko": "단풍나무 대로", "zh_cn": "枫叶大道"},
    12: {"en": "Lily Harbor", "ja": "リリー港", "ko": "백합 항구", "zh_cn": "百合港"},
    13: {"en": "Cloud Meadow Airfield", "ja": "くも草原飛行場", "ko": "구름 초원 비행장", "zh_cn": "云野机场"},
    14: {"en": "Orchard Ring Road", "ja": "果樹園環状線", "ko": "과수원 순환도로", "zh_cn": "果园环路"},
    15: {"en": "Willow Lake", "ja": "ヤナギ湖", "ko": "버드나무 호수", "zh_cn": "柳湖"},
    16: {"en": "Sunrise Skyway", "ja": "朝焼けスカイウェイ", "ko": "해돋이 하늘길", "zh_cn": "朝阳航线"},
    21: {"en": "Cactus Highway", "ja": "サボテン街道", "ko": "선인장 고속도로", "zh_cn": "仙人掌公路"},
    22: {"en": "Oasis Marina", "ja": "オアシス・マリーナ", "ko": "오아시스 마리나", "zh_cn": "绿洲码头"},
    23: {"en": "Mirage Airstrip", "ja": "蜃気楼滑走路", "ko": "신기루 활주로", "zh_cn": "海市蜃楼跑道"},
    24: {"en": "Canyon Loop", "ja": "峡谷ループ", "ko": "협곡 순환로", "zh_cn": "峡谷环线"},
    25: {"en": "Palm Lagoon", "ja": "ヤシのラグーン", "ko": "야자수 석호", "zh_cn": "棕榈泻湖"},
    26: {"en": "Sunset Flyway", "ja": "夕焼けフライウェイ", "ko": "노을 비행로", "zh_cn": "落日航道"},
    31: {"en": "Snowdrift Drive", "ja": "スノードリフト通り", "ko": "눈더미 도로", "zh_cn": "雪堆大道"},
    32: {"en": "Glacier Bay", "ja": "氷河湾", "ko": "빙하 만", "zh_cn": "冰川湾"},
    33: {"en": "Aurora Airport", "ja": "オーロラ空港", "ko": "오로라 공항", "zh_cn": "极光机场"},
    34: {"en": "Pine Ridge Circuit", "ja": "松の尾根サーキット", "ko": "소나무 능선 서킷", "zh_cn": "松岭赛道"},
    35: {"en": "Iceberg Channel", "ja": "氷山水道", "ko": "빙산 수로", "zh_cn": "冰山水道"},
    36: {"en": "Starlight Skyway", "ja": "星明かりスカイウェイ", "ko": "별빛 하늘길", "zh_cn": "星光航线"},
}


def build_texts():
    texts = {}
    for p in PLANETS:
        texts[str(planet_text_id(p))] = dict(PLANET_NAMES[p])
    for p in PLANETS:
        for t in track_ids(p):
            texts[str(track_text_id(t))] = dict(TRACK_NAMES[t])
    return texts


# --------------------------------------------------------------------------
# Tables
# --------------------------------------------------------------------------

def build_planets():
    rows = {}
    for p in PLANETS:
        rows[str(p)] = {
            "id": p,
            "name": str(planet_text_id(p)),
            "trackId": track_ids(p),
            "unlockCost": num_text(planet_unlock_cost(p)),
            "initCoin": int(INIT_COIN_FIRST_PLANET * PLANET_SCALE ** (p - 1)),
            "initSkillpoint": 0,
        }
    return rows


def build_tracks():
    rows = {}
    for p in PLANETS:
        for t in track_ids(p):
            rebuild = {}
            for n, (cost, mult) in enumerate(prestige_steps(t), start=1):
                rebuild[str(n)] = {"cost": num_text(cost), "multiple": int(mult)}
            rows[str(t)] = {
                "id": t,
                "name": str(track_text_id(t)),
                "planet": p,
                "unlockCost": num_text(track_unlock_cost(t)),
                "multiple": 0,
                "hireCost": hire_cost(t),
                "rebuildInfo": rebuild,
            }
    return rows


def build_automobiles():
    rows = {}
    t_min = min(lap_time(t, ladder_length(t)) for p in PLANETS for t in track_ids(p))
    for p in PLANETS:
        for t in track_ids(p):
            n = ladder_length(t)
            for lv in range(1, n + 1):
                vid = t * 100 + lv
                rows[str(vid)] = {
                    "id": vid,
                    "name": vehicle_name(t, lv),
                    "track": t,
                    "level": lv,
                    "needLevel": need_level(lv),
                    "price": num_text(raw_price(t, lv)),
                    "priceAdd": float(PRICE_ADD),
                    "cashCost": cash_cost(t, lv),
                    "profit": num_text(raw_profit(t, lv)),
                    "speed": float(round(lap_time(t, lv), 2)),
                    "drop": drop_level(lv),
                    "dropTime": drop_time(lv),
                    "profitShow": int(max(1, round(100.0 * lv / n))),
                    "speedShow": int(min(100, round(100.0 * t_min / lap_time(t, lv)))),
                    "maxPlace": max_place(lv),
                    "maxTrack": max_track(lv),
                    "diamondBonus": diamond_bonus(lv),
                    "recommend": recommend_level(lv),
                    "freeLevel": free_level(lv),
                }
    return rows


FREE_UPGRADE_ROWS = [
    # (id, levels below the highest coin level, levels added, chance in percent)
    (1, 0, 1, 8),
    (2, 1, 1, 12),
    (3, 2, 2, 10),
    (4, 3, 2, 6),
]


def build_free_upgrades():
    rows = {}
    for rid, minus, add, rate in FREE_UPGRADE_ROWS:
        rows[str(rid)] = {"id": rid, "minusLevel": minus, "addLevel": add, "rate": rate}
    return rows


def build_research():
    rows = {}
    for p in PLANETS:
        for t in track_ids(p):
            info = []
            # One element per prestige count the track can have: 0 .. maximum.
            for n in range(0, len(PRESTIGE_MULTIPLES) + 1):
                coin_mult = 1 if n == 0 else PRESTIGE_MULTIPLES[n - 1] + 1
                entries = []
                for i, key in enumerate(lock_keys(t)):
                    seconds = int(round(LOCK_TIMES[i] * LOCK_TIME_PRESTIGE ** n))
                    entries.append({
                        "level": key,
                        "cost": {"id": COIN_ITEM_ID[p],
                                 "num": num_text(LOCK_COST_FACTOR * raw_price(t, key - 2) * coin_mult)},
                        "time": seconds,
                        "cash": lock_cash(seconds),
                    })
                info.append(entries)
            rid = t * 100 + 1
            rows[str(rid)] = {"id": rid, "track": t, "info": info}
    return rows


def first_admin_ids():
    """Administrators of the scripted first hires: two blue ones (coin, then
    speed) of the administrator table when it is there, else ids 1 and 2."""
    path = os.path.join(CONFIG_DIR, "config_admin.json")
    try:
        with open(path, encoding="utf-8") as f:
            admins = list(json.load(f).values())
    except (OSError, ValueError):
        return [1, 2]
    picked = []
    for wanted_type in (2, 1):
        for row in admins:
            if row.get("color") == 1 and row.get("type") == wanted_type and row.get("id") not in picked:
                picked.append(row["id"])
                break
    ids = [row["id"] for row in admins if isinstance(row.get("id"), int)]
    while len(picked) < 2 and ids:
        picked.append(ids[len(picked) % len(ids)])
    return [int(i) for i in picked] if picked else [1, 2]


def build_system():
    return {
        "adminCommon": {
            "firstPrice": 2000,
            "unlockLevel": 10,
            "hireMax": 5,
            "priceAdd": 0.5,
            "beginAdmin": first_admin_ids(),
            "beginPrice": [2000, 20000],
            "forceGoldcount": 10,
            "guideLevel": [10, 12],
        },
        "adventureCommon": {
            "cooldown": 600,
            "effect": 900,
            "resetCooldown": 1800,
            "firstColor": [4, 1, 2],
        },
        "researchCommon": {
            "effect": 300,
            "cooldown": 600,
        },
        "offlineCommon": {
            "offlineRate": 0.3,
            "adsAdd": 1,
            "cashAdd": 2,
            "cashCost": 20,
        },
        "talentCommon": {str(lv): cost for lv, cost in
                         enumerate([1, 1, 2, 2, 3, 4, 5, 6, 8, 10])},
        "freeUpgradeCommon": {
            "upgradeUnlockLevel": 6,
            "cashCost": 10,
            "interval": 60,
        },
        "freeVehicleCommon": {
            "UnlockLevel": FREE_VEHICLE_UNLOCK_LEVEL,
            "minusLevel": 3,
            "firstInterval": 60,
            "interval": 180,
        },
        "ufoCommon": {
            "UnlockLevel": 6,
            "cashCost": 10,
            "interval": 300,
            "stayTime": 30,
            "firstType": [2, 1],
            "firstInterval": 90,
        },
        "guideCommon": {
            "freeVehicleGuideLevel": FREE_VEHICLE_UNLOCK_LEVEL,
            "adsBonusGuideLevel": 4,
            "talentGuideItem": 130101,
        },
        "taskCommon": {
            "openLevel": 6,
        },
        "offlineBonusCommon": {
            "offlineTime": 300,
            "onlineTime": 120,
        },
        "effectCommon": {
            "speedupSection": [2, 4, 8],
            "boostSection": [2, 4, 8, 16],
        },
        "interstitialCommon": {
            "closeFactoryTriggerTimes": 3,
            "unlockTriggerLevel": 8,
            "unlockTriggerInterval": 180,
            "closeFactoryTriggerRate": [30],
        },
    }


def build_track_row(track_id, unlocked):
    return {
        "id": track_id,
        "lock": not unlocked,
        "rebuild": 0,
        "lv": 1,
        "buy_worker": 0,
        "income": 0.0,
        "online": 0,
        "ads_start": 0,
        "ads_end": 0,
        "worker": [],
        "history_worker": [],
        "automobile": [],
        "buy": {},
        "energy": {},
    }


def build_default_save(planets):
    first_planet = PLANETS[0]
    first_track = track_ids(first_planet)[0]
    planet_rows = []
    for p in PLANETS:
        unlocked = p == first_planet
        planet_rows.append({
            "id": p,
            "lock": not unlocked,
            # Every planet starts with its own start coins, so that a newly
            # unlocked planet can buy its first vehicles at once.
            "gold": float(planets[str(p)]["initCoin"]),
            "track": [build_track_row(t, unlocked and t == first_track) for t in track_ids(p)],
            "ads_start": 0,
            "ads_end": 0,
        })
    user = {
        "cash": START_CASH,
        "plant_id": first_planet,
        "track_id": first_track,
        "science": {},
        "adventure": {"id": -1, "start": 0, "end": 0, "ads_start_t": 0, "ads_end_t": 0,
                      "reset": 0, "count": 0, "list": []},
        "planets": planet_rows,
        "card": [],
        "item": [],
        "reward": {},
        "task": [],
        "ufo": {"reward": [], "count": 0},
        "guide": {},
        "trigger": {"step": []},
        "mall": {"item": [], "trade": []},
    }
    return {"__last": 0, "uid": "1000", "user": user, "__version": "0", "__fileId": ""}


# --------------------------------------------------------------------------
# A simple first-hour play-through (used by the self-check and --simulate)
# --------------------------------------------------------------------------

def simulate(autos, research, track_id, seconds, start_coins):
    """Greedy player on one track: buys the best coin vehicle it can afford,
    merges every pair, runs the best vehicles, opens energy locks as soon as
    it can pay them, takes timed drops and recycles its worst vehicle when
    the lots are full. Returns (per-minute log, events, total coins earned)."""
    n = ladder_length(track_id)
    row = {lv: autos[str(track_id * 100 + lv)] for lv in range(1, n + 1)}
    locks = {e["level"]: (float(e["cost"]["num"]), e["time"])
             for e in research[str(track_id * 100 + 1)]["info"][0]}
    state = {k: "wait" for k in locks}
    ends = {}
    coins, earned, level, vehicles, buys, since_drop = float(start_coins), 0.0, 1, [], {}, 0
    log, events = [], []

    def locked(lv):
        return any(k <= lv - 1 and state[k] != "done" for k in state)

    for now in range(1, seconds + 1):
        cur = row[level]
        running = sorted(vehicles, reverse=True)[:cur["maxTrack"]]
        cps = sum(float(row[v]["profit"]) / row[v]["speed"] for v in running)
        coins += cps
        earned += cps
        since_drop += 1
        if since_drop >= cur["dropTime"]:
            since_drop = 0
            if len(vehicles) < cur["maxPlace"]:
                vehicles.append(cur["drop"])
        for k in sorted(state):
            if state[k] == "wait" and level >= k + 1 and all(state[j] == "done" for j in state if j < k):
                state[k] = "can"
            if state[k] == "can" and coins >= locks[k][0]:
                coins -= locks[k][0]
                state[k], ends[k] = "run", now + locks[k][1]
                events.append((now, "lock %d started" % k))
            if state[k] == "run" and now >= ends[k]:
                state[k] = "done"
                events.append((now, "lock %d completed" % k))
        sellable = [lv for lv in range(1, level + 1) if row[lv]["needLevel"] <= level and not locked(lv)]
        cash_rows = set(sorted([lv for lv in sellable if lv > 1], reverse=True)[:2])
        coin_rows = sorted([lv for lv in sellable if lv not in cash_rows], reverse=True)

        def price(lv):
            return float(row[lv]["price"]) * (1 + row[lv]["priceAdd"]) ** buys.get(lv, 0)

        if len(vehicles) >= cur["maxPlace"] and coin_rows:
            vehicles.sort()
            if vehicles[0] < coin_rows[0] and price(coin_rows[0]) <= coins:
                vehicles.pop(0)
        while len(vehicles) < cur["maxPlace"]:
            choice = next((lv for lv in coin_rows if price(lv) <= coins), None)
            if choice is None:
                break
            coins -= price(choice)
            buys[choice] = buys.get(choice, 0) + 1
            vehicles.append(choice)
        merged = True
        while merged:
            merged = False
            vehicles.sort()
            for i in range(len(vehicles) - 1):
                v = vehicles[i]
                if v == vehicles[i + 1] and v < n and not locked(v):
                    del vehicles[i:i + 2]
                    vehicles.append(v + 1)
                    if v + 1 > level:
                        level = v + 1
                        events.append((now, "level %d" % level))
                    merged = True
                    break
        if now % 300 == 0:
            log.append((now // 60, level, coins, cps, earned))
    return log, events, earned


# --------------------------------------------------------------------------
# Self-check
# --------------------------------------------------------------------------

def is_real(v):
    return isinstance(v, float)


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def self_check(planets, tracks, autos, free_upgrades, research, system, default, texts):
    all_tracks = [t for p in PLANETS for t in track_ids(p)]
    # Planets and tracks: id arithmetic and lists.
    assert list(planets) == [str(p) for p in PLANETS]
    for p in PLANETS:
        row = planets[str(p)]
        assert row["trackId"] == track_ids(p)
        assert all(t // 10 == p and 1 <= t % 10 <= 9 for t in row["trackId"])
        assert is_int(row["initCoin"]) and 0 < row["initCoin"] <= INT32_MAX
        assert row["name"] in texts
    assert list(tracks) == [str(t) for t in all_tracks], "first track must be the first row"
    prev_cost = -1.0
    for t in all_tracks:
        row = tracks[str(t)]
        assert row["planet"] == t // 10 and row["name"] in texts
        assert is_int(row["hireCost"]) and 0 < row["hireCost"] <= INT32_MAX
        cost = float(row["unlockCost"])
        if track_place(t) == 1:
            assert cost == 0.0
        else:
            assert cost > prev_cost, "track prices grow along a planet"
        prev_cost = cost if track_place(t) != TRACKS_PER_PLANET else -1.0
        steps = row["rebuildInfo"]
        assert list(steps) == [str(i) for i in range(1, len(steps) + 1)]
        costs = [float(s["cost"]) for s in steps.values()]
        mults = [s["multiple"] for s in steps.values()]
        assert all(a < b for a, b in zip(costs, costs[1:])), "prestige cost grows"
        assert all(a < b for a, b in zip([row["multiple"]] + mults, mults)), "prestige multiple grows"
    for p in PLANETS[1:]:
        assert float(planets[str(p)]["unlockCost"]) > float(tracks[str(track_ids(p - 1)[-1])]["unlockCost"])
    # Vehicle ladders: contiguous, bounded, monotone, positive.
    for t in all_tracks:
        n = ladder_length(t)
        assert 1 <= n <= 99
        ids = sorted(int(k) for k in autos if int(k) // 100 == t)
        assert ids == [t * 100 + lv for lv in range(1, n + 1)], "ladder has no gaps"
        prev = None
        for lv in range(1, n + 1):
            r = autos[str(t * 100 + lv)]
            assert r["id"] // 100 == t and r["id"] % 100 == lv and r["id"] // 1000 == t // 10
            assert r["level"] == lv and r["track"] == t
            assert 4 <= r["maxPlace"] <= 14
            assert 1 <= r["maxTrack"] <= 12 and r["maxTrack"] <= r["maxPlace"]
            assert is_real(r["speed"]) and r["speed"] > 0
            assert is_real(r["priceAdd"]) and r["priceAdd"] > 0
            assert float(r["price"]) > 0 and float(r["profit"]) > 0
            assert 1 <= r["drop"] <= n and 1 <= r["recommend"] <= lv
            assert r["freeLevel"] <= 0 or 1 <= r["freeLevel"] <= lv
            assert r["dropTime"] > 0 and 0 <= r["profitShow"] <= 100 and 0 <= r["speedShow"] <= 100
            assert r["needLevel"] >= lv
            for key in ("id", "cashCost", "level", "needLevel", "track", "drop", "dropTime",
                        "profitShow", "speedShow", "maxPlace", "maxTrack", "diamondBonus",
                        "recommend", "freeLevel"):
                assert is_int(r[key]), key
            if prev:
                assert r["maxPlace"] >= prev["maxPlace"] and r["maxTrack"] >= prev["maxTrack"]
                assert float(r["price"]) > float(prev["price"])
                assert float(r["profit"]) / r["speed"] > float(prev["profit"]) / prev["speed"]
            prev = r
    # Free level-ups keep the raised vehicle at most one level above the highest coin level.
    for r in free_upgrades.values():
        assert all(is_int(r[k]) for k in ("id", "minusLevel", "addLevel", "rate"))
        assert 1 <= r["addLevel"] <= r["minusLevel"] + 1 and 0 < r["rate"] <= 100
    assert len({r["minusLevel"] for r in free_upgrades.values()}) == len(free_upgrades)
    # Energy locks: one row per track, one element per prestige count, same keys.
    for t in all_tracks:
        r = research[str(t * 100 + 1)]
        assert r["track"] == t
        assert len(r["info"]) == len(tracks[str(t)]["rebuildInfo"]) + 1
        keys = [e["level"] for e in r["info"][0]]
        assert keys and all(k + 1 < ladder_length(t) for k in keys)
        for element in r["info"]:
            assert [e["level"] for e in element] == keys
            for e in element:
                assert e["time"] > 0 and e["cash"] >= 1 and float(e["cost"]["num"]) > 0
    # System constants.
    sysk = {
        "adminCommon": ["firstPrice", "unlockLevel", "hireMax", "priceAdd", "beginAdmin",
                        "beginPrice", "forceGoldcount", "guideLevel"],
        "adventureCommon": ["cooldown", "effect", "resetCooldown", "firstColor"],
        "researchCommon": ["effect", "cooldown"],
        "offlineCommon": ["offlineRate", "adsAdd", "cashAdd", "cashCost"],
        "freeUpgradeCommon": ["upgradeUnlockLevel", "cashCost", "interval"],
        "freeVehicleCommon": ["UnlockLevel", "minusLevel", "firstInterval", "interval"],
        "ufoCommon": ["UnlockLevel", "cashCost", "interval", "stayTime", "firstType", "firstInterval"],
        "guideCommon": ["freeVehicleGuideLevel", "adsBonusGuideLevel", "talentGuideItem"],
        "taskCommon": ["openLevel"],
        "offlineBonusCommon": ["offlineTime", "onlineTime"],
        "effectCommon": ["speedupSection", "boostSection"],
        "interstitialCommon": ["closeFactoryTriggerTimes", "unlockTriggerLevel",
                               "unlockTriggerInterval", "closeFactoryTriggerRate"],
    }
    assert set(system) == set(sysk) | {"talentCommon"}
    reals = {("adminCommon", "priceAdd"), ("offlineCommon", "offlineRate")}
    for section, keys in sysk.items():
        assert sorted(system[section]) == sorted(keys), section
        for k in keys:
            v = system[section][k]
            if (section, k) in reals:
                assert is_real(v), k
            elif isinstance(v, list):
                assert v and all(is_int(x) for x in v), k
            else:
                assert is_int(v), k
    assert len(system["adminCommon"]["guideLevel"]) == 2
    assert all(a < b for a, b in zip(system["effectCommon"]["speedupSection"],
                                     system["effectCommon"]["speedupSection"][1:]))
    assert all(a < b for a, b in zip(system["effectCommon"]["boostSection"],
                                     system["effectCommon"]["boostSection"][1:]))
    assert all(is_int(int(k)) and is_int(v) and v > 0 for k, v in system["talentCommon"].items())
    assert sorted(int(k) for k in system["talentCommon"]) == list(range(len(system["talentCommon"])))
    # Default save: a row for every planet and track, only the first ones unlocked.
    assert list(default) == ["__last", "uid", "user", "__version", "__fileId"]
    user = default["user"]
    assert user["plant_id"] == PLANETS[0] and user["track_id"] == all_tracks[0]
    assert [pr["id"] for pr in user["planets"]] == PLANETS
    for pr in user["planets"]:
        assert [tr["id"] for tr in pr["track"]] == track_ids(pr["id"])
        assert is_real(pr["gold"]) and all(is_real(tr["income"]) for tr in pr["track"])
        for tr in pr["track"]:
            assert tr["lock"] == (tr["id"] != all_tracks[0])
        assert pr["lock"] == (pr["id"] != PLANETS[0])
    first = user["planets"][0]["gold"]
    assert first == planets[str(PLANETS[0])]["initCoin"]
    lv1 = autos[str(all_tracks[0] * 100 + 1)]
    two = float(lv1["price"]) * (2 + lv1["priceAdd"])
    assert first >= two, "start coins buy the first two vehicles"
    # Pace of the first track: a merge in the first minute, the second track within about an hour.
    _, events, earned_60 = simulate(autos, research, all_tracks[0], 3600, first)
    assert any(e[1] == "level 2" and e[0] <= 60 for e in events)
    _, _, earned_20 = simulate(autos, research, all_tracks[0], 1200, first)
    second_price = float(tracks[str(all_tracks[1])]["unlockCost"])
    assert earned_20 < second_price <= earned_60, (earned_20, second_price, earned_60)


# --------------------------------------------------------------------------
# Output
# --------------------------------------------------------------------------

def write_json(path, data, ensure_ascii=True):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, indent=1, ensure_ascii=ensure_ascii)
        f.write("\n")


def main(argv):
    planets = build_planets()
    tracks = build_tracks()
    autos = build_automobiles()
    free_upgrades = build_free_upgrades()
    research = build_research()
    system = build_system()
    default = build_default_save(planets)
    texts = build_texts()

    self_check(planets, tracks, autos, free_upgrades, research, system, default, texts)

    os.makedirs(CONFIG_DIR, exist_ok=True)
    write_json(os.path.join(CONFIG_DIR, "config_planet.json"), planets)
    write_json(os.path.join(CONFIG_DIR, "config_track.json"), tracks)
    write_json(os.path.join(CONFIG_DIR, "config_automobile.json"), autos)
    write_json(os.path.join(CONFIG_DIR, "config_freeUpgrade.json"), free_upgrades)
    write_json(os.path.join(CONFIG_DIR, "config_research.json"), research)
    write_json(os.path.join(CONFIG_DIR, "config_system.json"), system)
    write_json(os.path.join(CONFIG_DIR, "config_default.json"), default)
    os.makedirs(os.path.dirname(TEXTS_FILE), exist_ok=True)
    write_json(TEXTS_FILE, texts, ensure_ascii=False)

    if "--simulate" in argv:
        first = track_ids(PLANETS[0])[0]
        log, events, _ = simulate(autos, research, first, 3600, INIT_COIN_FIRST_PLANET)
        print("minute level coins cps earned")
        for m, lv, coins, cps, earned in log:
            print("%6d %5d %10.3g %10.3g %10.3g" % (m, lv, coins, cps, earned))
        for t, what in events:
            print("%5ds %s" % (t, what))
        print("track %d costs %s" % (first + 1, tracks[str(first + 1)]["unlockCost"]))
    print("world tables written to %s" % CONFIG_DIR)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
