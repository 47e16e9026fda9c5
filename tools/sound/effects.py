"""The sound effects as note data.

An effect is its length in seconds and its notes: (start s, instrument,
pitch, duration s, velocity). The instrument is a General MIDI program
(counted from zero) or DRUM for the percussion kit, where the pitch is the
drum key. Pitches are note names ("c6", "f#5"). Every effect is rendered on
its own at 120 beats a minute, so one beat is half a second.
"""

import midi

DRUM = "drum"
# Programs.
CELESTA, GLOCK, MUSIC_BOX, VIBES, MARIMBA, XYLO = 8, 9, 10, 11, 12, 13
HARP, TIMPANI, STRINGS, CHOIR, ORCH_HIT = 46, 47, 48, 52, 55
TRUMPET, BRASS, PIZZ, KALIMBA = 56, 61, 45, 108
# Drum keys.
CRASH, TAMB, TRIANGLE_OPEN, TRIANGLE_MUTE, HI_WOOD, LOW_TOM, HAT, SHAKER = 49, 54, 81, 80, 76, 41, 42, 70


def arp(start, step, inst, names, dur, vel, grow=0):
    """Notes one after another, step seconds apart."""
    return [(start + k * step, inst, nm, dur, vel + k * grow) for k, nm in enumerate(names)]


def chord(start, inst, names, dur, vel):
    return [(start, inst, nm, dur, vel) for nm in names]


def click(a, b=None):
    """A button: a short kalimba note (two rising when b is given) over a soft wood tick."""
    notes = [(0, DRUM, HI_WOOD, 0.05, 34), (0, KALIMBA, a, 0.16, 96)]
    if b:
        notes.append((0.055, KALIMBA, b, 0.18, 100))
    return (0.28, notes)


PENTA = ["c6", "d6", "e6", "g6", "a6"]

EFFECTS = {
    # ---- coins and cash ----
    # A vehicle passes the pay point: the softest, most frequent sound.
    "e_trigger_money": (0.35, arp(0, 0.05, MUSIC_BOX, ["a5", "e6"], 0.22, 84)),
    # The small coins that fly to the counter.
    "e_small_coin": (0.32, arp(0, 0.045, GLOCK, ["e6", "b6"], 0.2, 90)),
    # Coins paid into the bank (the offline profit, a collected box of coins).
    "e_bank": (0.85, arp(0, 0.05, GLOCK, ["c6", "e6", "g6", "c7"], 0.3, 88, 4)
               + [(0, DRUM, TAMB, 0.1, 80), (0.2, DRUM, TRIANGLE_OPEN, 0.5, 70)]),
    "HuoDeMeiChao": (0.95, arp(0, 0.045, MARIMBA, ["g5", "c6", "e6", "g6"], 0.25, 92, 3)
                     + arp(0.18, 0.045, GLOCK, ["c7", "e7"], 0.45, 80)
                     + [(0.22, DRUM, TRIANGLE_OPEN, 0.6, 72)]),
    "ChuShouGuanLiYuan": (0.7, arp(0, 0.05, GLOCK, ["c7", "g6", "e6", "c6"], 0.22, 88)
                          + [(0.2, MARIMBA, "c5", 0.3, 90)]),
    # ---- merging ----
    "e_merge_succeed": (0.6, arp(0, 0.06, XYLO, ["c5", "g5"], 0.12, 100)
                        + chord(0.12, VIBES, ["c6", "e6", "g6"], 0.4, 88)),
    "saichehecheng": (0.6, arp(0, 0.06, XYLO, ["e5", "b5"], 0.12, 100)
                      + chord(0.12, VIBES, ["e6", "g6", "b6"], 0.4, 86)),
    # A merge into a new best level: harp run, orchestra hit, cymbal.
    "e_greate_merge": (1.6, arp(0, 0.035, HARP, ["c5", "d5", "e5", "g5", "a5", "c6", "d6", "e6", "g6"], 0.3, 80, 3)
                       + chord(0.34, ORCH_HIT, ["c4", "g4", "c5", "e5"], 0.5, 104)
                       + [(0.34, DRUM, CRASH, 1.0, 90), (0.34, GLOCK, "c7", 0.6, 84),
                          (0.34, GLOCK, "g7", 0.6, 70)]),
    "Great_Merge": (1.6, arp(0, 0.035, HARP, ["g4", "a4", "c5", "d5", "e5", "g5", "a5", "c6", "d6"], 0.3, 80, 3)
                    + chord(0.34, ORCH_HIT, ["g3", "d4", "g4", "b4"], 0.5, 104)
                    + [(0.34, DRUM, CRASH, 1.0, 90), (0.34, GLOCK, "g6", 0.6, 84), (0.34, GLOCK, "d7", 0.6, 70)]),
    # ---- buying ----
    "e_buy_plane": (0.5, [(0, MARIMBA, "g5", 0.12, 96), (0.08, MARIMBA, "c6", 0.3, 104),
                          (0.08, GLOCK, "c7", 0.3, 64), (0, DRUM, SHAKER, 0.05, 60)]),
    "GouMaiDaoJu": (0.6, arp(0, 0.07, MARIMBA, ["e5", "a5", "e6"], 0.25, 96)
                    + [(0.14, DRUM, TRIANGLE_MUTE, 0.1, 70)]),
    "GouMaiJiNengDian": (0.65, arp(0, 0.05, CELESTA, ["c6", "e6", "g6", "b6"], 0.35, 96, 2)),
    # ---- boxes ----
    "e_open_box": (1.0, arp(0, 0.025, HARP, ["g4", "a4", "c5", "d5", "e5", "g5", "a5", "c6", "d6", "e6", "g6", "a6"],
                            0.25, 76, 3)
                   + [(0.3, GLOCK, "e7", 0.5, 90), (0.3, DRUM, TRIANGLE_OPEN, 0.6, 70)]),
    "DaKaiBaoXiang": (1.2, arp(0, 0.025, HARP, ["c5", "d5", "e5", "g5", "a5", "c6", "d6", "e6", "g6"], 0.25, 76, 3)
                      + chord(0.26, BRASS, ["c4", "e4", "g4", "c5"], 0.5, 96)
                      + [(0.26, GLOCK, "c7", 0.6, 84), (0.26, DRUM, CRASH, 0.8, 70)]),
    # ---- sending a vehicle round the loop ----
    "e_begin_run_on_airline": (0.3, [(0, PIZZ, "g4", 0.1, 96), (0.06, PIZZ, "d5", 0.14, 100),
                                     (0, DRUM, HAT, 0.05, 60)]),
    # ---- level up and unlocks ----
    "e_congratulations": (1.5, arp(0, 0.12, TRUMPET, ["g4", "c5", "e5"], 0.1, 96)
                          + [(0.36, TRUMPET, "g5", 0.7, 108)]
                          + chord(0.36, BRASS, ["c4", "e4", "g4"], 0.7, 96)
                          + [(0.36, TIMPANI, "c3", 0.6, 104), (0.36, DRUM, CRASH, 1.0, 84)]),
    "JieSuoSaiDaoHuoDaLu": (1.9, arp(0, 0.14, BRASS, ["c5", "e5", "g5"], 0.12, 96)
                            + chord(0.42, BRASS, ["c5", "e5", "g5", "c6"], 0.9, 108)
                            + chord(0.42, STRINGS, ["c4", "g4", "e5"], 1.1, 90)
                            + arp(0, 0.07, TIMPANI, ["g2", "g2", "g2", "g2", "g2"], 0.07, 70, 6)
                            + [(0.42, TIMPANI, "c3", 0.8, 110), (0.42, DRUM, CRASH, 1.2, 90)]),
    "NengYuanJieSuoChengGong": (1.1, arp(0, 0.07, GLOCK, ["c6", "e6", "g6", "c7"], 0.4, 84, 4)
                                + arp(0, 0.07, VIBES, ["c5", "e5", "g5", "c6"], 0.5, 80)
                                + chord(0.28, STRINGS, ["c4", "g4", "e5"], 0.7, 80)),
    "e_firework": (1.3, [(0, TIMPANI, "g2", 0.5, 110), (0, DRUM, CRASH, 1.0, 80)]
                   + arp(0.12, 0.06, GLOCK, ["c8", "g7", "e7", "a7", "d7", "g6", "c7"], 0.3, 80, -4)),
    "ChongSheng": (2.3, chord(0, CHOIR, ["c4", "g4", "c5", "e5"], 1.6, 96)
                   + arp(0, 0.04, HARP, ["c4", "e4", "g4", "c5", "e5", "g5", "c6", "e6", "g6", "c7"], 0.4, 76, 3)
                   + [(0.4, TIMPANI, "c3", 0.8, 100), (0.4, DRUM, CRASH, 1.4, 86), (0.4, GLOCK, "c7", 0.8, 76)]),
    "TianFuXueXi": (0.95, arp(0, 0.06, CELESTA, ["c6", "g6", "e7"], 0.4, 96)
                    + chord(0.12, VIBES, ["e5", "g5", "c6"], 0.6, 80)),
    "GuanLiYuanShiYongJiNeng": (0.9, arp(0, 0.04, VIBES, ["c5", "d5", "e5", "f#5", "g#5", "a#5", "c6"], 0.3, 84, 2)
                                + [(0.28, GLOCK, "c7", 0.5, 86)]),
    "ZaiJuShanChu": (0.55, arp(0, 0.08, PIZZ, ["g4", "e4", "c4"], 0.14, 100)
                     + [(0.16, DRUM, LOW_TOM, 0.2, 90)]),
    # ---- the sliding-block puzzle ----
    # A block picked up: a dry wood knock; set down: a lower, rounder one.
    "puzzle_touch": (0.25, [(0, DRUM, HI_WOOD, 0.05, 70), (0, MARIMBA, "g5", 0.08, 70)]),
    "puzzle_place": (0.3, [(0, DRUM, LOW_TOM, 0.08, 70), (0, MARIMBA, "c5", 0.12, 84)]),
    # The main block slides out: a rising run into a bright chord.
    "puzzle_win": (1.4, arp(0, 0.05, XYLO, ["c5", "e5", "g5", "c6", "e6"], 0.12, 92, 2)
                   + chord(0.26, VIBES, ["c6", "e6", "g6", "c7"], 0.9, 90)
                   + [(0.26, DRUM, TRIANGLE_OPEN, 0.8, 70)]),
    # One star of the win popup.
    "puzzle_star": (0.6, [(0, GLOCK, "e7", 0.3, 92), (0.06, CELESTA, "b6", 0.4, 80)]),
    "puzzle_button": click("a5", "e6"),
    # ---- buttons: each a short tap of its own pitch; closing falls ----
    "Default_Click_Button": click("g5"),
    "GuanBiJieMianAnNiu": (0.28, [(0, DRUM, HI_WOOD, 0.05, 46), (0, KALIMBA, "e6", 0.12, 92),
                                  (0.055, KALIMBA, "b5", 0.18, 96)]),
}

# The buttons that open a screen rise a fourth or a fifth from a note of the
# C pentatonic scale, one pitch per button.
_OPENERS = ["ShangChengAnNiu", "DaoJuAnNiu", "GuangGaoAnNiu", "ChongShengAnNiu", "DaDiTuAnNiu", "ZhuGuanAnNiu",
            "TuiJianGouMaiAnNiu", "GongChangAnNiu", "ZuanShiGouMaiJieMianAnNiu", "SaiDaoGuanLiAnNiu",
            "TanXianAnNiu", "KeYanZhongXinAnNiu", "ChongWanTanXianAnNiu", "KaiShiTanXianAnNiu"]
_UP = {"c": "g", "d": "a", "e": "a", "g": "c", "a": "d"}
for _k, _name in enumerate(_OPENERS):
    _low = ["c5", "d5", "e5", "g5", "a5"][_k % 5]
    _oct = int(_low[-1]) + (1 if _low[0] in "ga" else 0)
    EFFECTS[_name] = click(_low, _UP[_low[0]] + str(_oct))


def render_midi(name, path):
    """Writes the effect as a MIDI file; returns its length in seconds."""
    length, notes = EFFECTS[name]
    conductor = midi.Track(name)
    conductor.tempo(0, 120)
    tracks = {}
    channels = {}
    for _, inst, _, _, _ in notes:
        if inst in tracks:
            continue
        ch = midi.DRUMS if inst == DRUM else len([i for i in channels if i != DRUM])
        t = midi.Track(str(inst))
        if inst != DRUM:
            t.program(0, ch, inst)
        t.control(0, ch, 7, 110)
        t.control(0, ch, 91, 30)
        t.control(0, ch, 93, 0)
        tracks[inst] = t
        channels[inst] = ch
    ticks_per_s = 2 * midi.PPQ
    for start, inst, p, dur, vel in notes:
        key = p if inst == DRUM else midi.pitch(p)
        tracks[inst].note(round(start * ticks_per_s), channels[inst], key, round(dur * ticks_per_s), vel)
    conductor.meta(round((length + 0.5) * ticks_per_s), 0x01, b"end")
    midi.write(path, [conductor] + list(tracks.values()))
    return length
