#!/usr/bin/env python3
"""Renders the music and the sound effects from their note data to OGG Vorbis.

    python3 tools/sound/build.py                # renders into assets/Sounds/
    python3 tools/sound/build.py --out DIR      # renders into DIR (the check uses this)
    python3 tools/sound/build.py --only e_bank  # just some clips (names starting so)
    python3 tools/sound/build.py --midi DIR     # also keeps the MIDI files
    python3 tools/sound/build.py --measure [DIR]  # loudness of the OGG files, as a table

The note data lives in music.py (the two loops) and effects.py (every effect).
Each clip is written as a Standard MIDI File, played through fluidsynth with
the General MIDI soundfont FluidR3_GM (Debian's fluid-soundfont-gm), cut and
levelled with sox and encoded with oggenc (vorbis-tools); tools/setup.sh
installs all four. The steps are deterministic: the same sources give the
same bytes, which tools/check_sounds.sh checks.

Music is rendered as two passes of the song; the second pass is kept, so the
reverb and the notes still sounding from the end of the song are already in
its first samples and the loop joins without a click. Effects are mono.
Every clip is levelled to the same loudness: the loudest 400 ms of it
(RMS over a 400 ms window moved in 100 ms steps, from the samples sox decodes) at TARGET_DB, unless its peak
would pass PEAK_DB, in which case the peak decides.
"""

import argparse
import array
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.dirname(os.path.dirname(HERE))

import effects  # noqa: E402
import music  # noqa: E402

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
TARGET_DB = -16.0   # loudest 400 ms window, RMS
PEAK_DB = -1.0
WINDOW_S = 0.4
QUALITY = {"music": "3", "effect": "4"}
SERIAL = "4242"      # a fixed Ogg stream serial keeps the output reproducible
TOOLS = {"fluidsynth": "fluidsynth", "sox": "sox", "oggenc": "vorbis-tools"}


def run(cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True)


def synth(mid, wav):
    run(["fluidsynth", "-ni", "-q", "-R", "1", "-C", "0", "-g", "0.5", "-r", str(RATE), "-O", "float",
         "-T", "wav", "-o", "synth.cpu-cores=1", "-o", "synth.polyphony=256", "-F", wav, SOUNDFONT, mid])


def stats(wav):
    """sox stats of a file (all channels together): {'Pk lev dB', 'RMS lev dB', 'Length s'}, and
    'Loudest dB', the RMS of its loudest WINDOW_S (100 ms steps) from the samples sox decodes."""
    out = run(["sox", wav, "-n", "stats"]).stderr
    got = {}
    for line in out.splitlines():
        m = re.match(r"^(Pk lev dB|RMS lev dB|Length s)\s+(-?[\d.]+|-inf)", line)
        if m:
            got[m.group(1)] = float(m.group(2)) if m.group(2) != "-inf" else -200.0
    chans = int(run(["soxi", "-c", wav]).stdout.strip())
    raw = subprocess.run(["sox", wav, "-t", "f32", "-r", str(RATE), "-"], check=True, capture_output=True).stdout
    samples = array.array("f")
    samples.frombytes(raw)
    # Power per frame is the mean over the channels.
    acc = [0.0]
    total = 0.0
    for k in range(0, len(samples) - chans + 1, chans):
        total += sum(v * v for v in samples[k:k + chans]) / chans
        acc.append(total)
    frames = len(acc) - 1
    win, step = int(WINDOW_S * RATE), int(0.1 * RATE)
    best = 0.0
    for i in range(0, max(1, frames - win + 1), step):
        j = min(frames, i + win)
        best = max(best, (acc[j] - acc[i]) / max(1, j - i))
    got["Loudest dB"] = 10 * math.log10(best) if best > 0 else -200.0
    return got


def sox(args):
    run(["sox", "-R", "-D"] + args)


def level(cut, out):
    s = stats(cut)
    gain = TARGET_DB - s["Loudest dB"]
    gain = min(gain, PEAK_DB - s["Pk lev dB"])
    sox([cut, "-e", "floating-point", "-b", "32", out, "gain", "%.2f" % gain])


def encode(wav, ogg, kind):
    os.makedirs(os.path.dirname(ogg), exist_ok=True)
    run(["oggenc", "-Q", "-q", QUALITY[kind], "-s", SERIAL, "-o", ogg, wav])


def build_music(name, out_dir, work, keep):
    mid = os.path.join(work, name + ".mid")
    seconds = music.render_midi(music.SONGS[name], mid)
    samples = seconds * RATE
    if abs(samples - round(samples)) > 1e-6:
        raise ValueError("%s: one pass is %.6f s, not a whole number of samples" % (name, seconds))
    samples = int(round(samples))
    if samples % 64:
        # fluidsynth starts notes on 64-sample blocks: a pass of another length
        # would start its notes a fraction of a block later than the one before,
        # and the join would no longer match.
        raise ValueError("%s: one pass is %d samples, not a multiple of 64" % (name, samples))
    raw, cut, lev = (os.path.join(work, name + s) for s in (".raw.wav", ".cut.wav", ".lev.wav"))
    synth(mid, raw)
    # The second pass, to the sample.
    sox([raw, "-e", "floating-point", "-b", "32", cut, "trim", "%ds" % samples, "%ds" % samples])
    level(cut, lev)
    encode(lev, os.path.join(out_dir, name + ".ogg"), "music")
    if keep:
        shutil.copy(mid, keep)


def build_effect(name, out_dir, work, keep):
    mid = os.path.join(work, name + ".mid")
    seconds = effects.render_midi(name, mid)
    raw, cut, lev = (os.path.join(work, name + s) for s in (".raw.wav", ".cut.wav", ".lev.wav"))
    synth(mid, raw)
    # Mono, cut at the effect's length with a short fade so it never ends in a click.
    sox([raw, "-e", "floating-point", "-b", "32", cut, "remix", "-", "trim", "0", "%.3f" % seconds,
         "fade", "t", "0.002", "%.3f" % seconds, "0.08"])
    level(cut, lev)
    encode(lev, os.path.join(out_dir, name + ".ogg"), "effect")
    if keep:
        shutil.copy(mid, keep)


def measure(folder):
    print("| clip | length s | loudest 400 ms RMS dB | overall RMS dB | peak dB |")
    print("|---|---|---|---|---|")
    for f in sorted(os.listdir(folder)):
        if f.endswith(".ogg"):
            s = stats(os.path.join(folder, f))
            print("| %s | %.2f | %.1f | %.1f | %.1f |" % (f[:-4], s["Length s"], s["Loudest dB"], s["RMS lev dB"],
                                                     s["Pk lev dB"]))
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "Sounds"))
    ap.add_argument("--only", default="")
    ap.add_argument("--midi")
    ap.add_argument("--measure", nargs="?", const="")
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    a = ap.parse_args()
    missing = [pkg for tool, pkg in TOOLS.items() if shutil.which(tool) is None]
    if not os.path.exists(SOUNDFONT):
        missing.append("fluid-soundfont-gm")
    if missing:
        print("missing Debian packages: %s (tools/setup.sh installs them)" % " ".join(missing), file=sys.stderr)
        return 1
    if a.measure is not None:
        return measure(a.measure or a.out)
    jobs = [(build_music, n) for n in sorted(music.SONGS)] + [(build_effect, n) for n in sorted(effects.EFFECTS)]
    jobs = [(f, n) for f, n in jobs if n.startswith(a.only)]
    os.makedirs(a.out, exist_ok=True)
    if a.midi:
        os.makedirs(a.midi, exist_ok=True)
    work = tempfile.mkdtemp(prefix="loopline-sound-")
    try:
        with ThreadPoolExecutor(max_workers=a.jobs) as ex:
            list(ex.map(lambda j: j[0](j[1], a.out, work, a.midi), jobs))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if not a.only:
        # The folder holds exactly what the sources make.
        wanted = {n + ".ogg" for _, n in jobs}
        for f in os.listdir(a.out):
            if f not in wanted:
                os.remove(os.path.join(a.out, f))
    print("%d clips rendered into %s" % (len(jobs), a.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
