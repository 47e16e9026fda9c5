#!/usr/bin/env python3
"""Writes the placeholder sound clips under assets/Sounds/ (mono 16-bit WAV).

Every clip the audio service names gets a short synthesised sound: a blip,
chirp or chord per effect and two short music loops, so the game is audible
without recorded sound. The output is deterministic; run again after adding a
name.

    python3 tools/gen_sounds.py [asset folder]
"""
import math
import os
import struct
import sys
import wave

RATE = 11025

# Pooled effects, fixed effects and the music, with (seconds, start Hz, end Hz, shape).
EFFECTS = {
    "e_trigger_money": (0.12, 1320, 1760, "square"),
    "e_buy_plane": (0.25, 520, 880, "saw"),
    "e_open_box": (0.30, 300, 900, "square"),
    "e_merge_succeed": (0.25, 660, 1320, "sine"),
    "e_begin_run_on_airline": (0.20, 220, 440, "saw"),
    "e_bank": (0.30, 880, 1760, "square"),
    "e_small_coin": (0.08, 1760, 2093, "square"),
    "e_congratulations": (0.60, 523, 1046, "chord"),
    "e_firework": (0.35, 1500, 200, "noise"),
    "e_greate_merge": (0.50, 440, 1760, "chord"),
}
FIXED = [
    "saichehecheng", "GouMaiDaoJu", "GouMaiJiNengDian", "GuanLiYuanShiYongJiNeng",
    "NengYuanJieSuoChengGong", "DaKaiBaoXiang", "ZaiJuShanChu", "ChongSheng", "TianFuXueXi",
    "JieSuoSaiDaoHuoDaLu", "ChuShouGuanLiYuan", "HuoDeMeiChao", "ShangChengAnNiu", "DaoJuAnNiu",
    "GuangGaoAnNiu", "ChongShengAnNiu", "DaDiTuAnNiu", "ZhuGuanAnNiu", "TuiJianGouMaiAnNiu",
    "GongChangAnNiu", "ZuanShiGouMaiJieMianAnNiu", "SaiDaoGuanLiAnNiu", "TanXianAnNiu",
    "KeYanZhongXinAnNiu", "ChongWanTanXianAnNiu", "KaiShiTanXianAnNiu", "GuanBiJieMianAnNiu",
    "Default_Click_Button", "Great_Merge",
]
# Melodies (semitones above A3) for the music loops, one note per beat.
MUSIC = {
    "bgm_main": [3, 7, 10, 15, 10, 7, 5, 8, 12, 8, 5, 3],
    "bgm_second": [0, 4, 7, 12, 7, 4, 2, 5, 9, 5, 2, 0],
}


def shape_value(shape, phase, n):
    if shape == "sine":
        return math.sin(phase)
    if shape == "square":
        return 1.0 if math.sin(phase) >= 0 else -1.0
    if shape == "saw":
        return 2.0 * ((phase / (2 * math.pi)) % 1.0) - 1.0
    if shape == "noise":
        # A fixed pseudo-random sequence keeps the output reproducible.
        n = (n * 1103515245 + 12345) & 0x7FFFFFFF
        return (n / 0x3FFFFFFF) - 1.0
    return math.sin(phase)


def effect(seconds, f0, f1, shape):
    count = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(count):
        t = i / count
        f = f0 + (f1 - f0) * t
        env = min(1.0, i / (RATE * 0.005)) * (1.0 - t) ** 1.5
        if shape == "chord":
            v = (math.sin(phase) + math.sin(phase * 1.25) + math.sin(phase * 1.5)) / 3
        else:
            v = shape_value(shape, phase, i)
        out.append(0.45 * env * v)
        phase += 2 * math.pi * f / RATE
    return out


def click(index):
    # Button sounds: short blips whose pitch steps with the index.
    f = 600 * 2 ** (index % 12 / 12)
    return effect(0.07, f, f * 1.3, "sine")


def music(notes, beat=0.25):
    out = []
    for k, semis in enumerate(notes):
        f = 220 * 2 ** (semis / 12)
        count = int(RATE * beat)
        for i in range(count):
            t = i / count
            env = min(1.0, i / (RATE * 0.01)) * (1.0 - 0.7 * t)
            v = 0.6 * math.sin(2 * math.pi * f * i / RATE) + 0.2 * math.sin(4 * math.pi * f * i / RATE)
            bass = 0.25 * math.sin(2 * math.pi * (f / 2) * i / RATE) if k % 2 == 0 else 0.0
            out.append(0.3 * env * (v + bass))
    return out


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    folder = os.path.join(root, "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, params in EFFECTS.items():
        write(os.path.join(folder, name + ".wav"), effect(*params))
    specials = {"saichehecheng": EFFECTS["e_merge_succeed"], "Great_Merge": EFFECTS["e_greate_merge"],
                "DaKaiBaoXiang": EFFECTS["e_open_box"], "HuoDeMeiChao": EFFECTS["e_bank"],
                "JieSuoSaiDaoHuoDaLu": EFFECTS["e_congratulations"], "ChongSheng": EFFECTS["e_greate_merge"],
                "ZaiJuShanChu": (0.2, 400, 120, "saw")}
    for i, name in enumerate(FIXED):
        samples = effect(*specials[name]) if name in specials else click(i)
        write(os.path.join(folder, name + ".wav"), samples)
    for name, notes in MUSIC.items():
        write(os.path.join(folder, name + ".wav"), music(notes))
    print("wrote %d clips to %s" % (len(EFFECTS) + len(FIXED) + len(MUSIC), os.path.normpath(folder)))


if __name__ == "__main__":
    main()
