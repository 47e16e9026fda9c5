"""The two music loops as note data, and the arranger that turns them into MIDI.

A song is a tempo, a list of sections and, per section, the chords of its bars
and the melody. The arranger writes the accompaniment from the chords: bass,
off-beat string stabs, a marimba arpeggio, a soft pad and the drum kit, each
switched on per section, so a song stays readable as its tune and harmony.

Melody text: one token per note, "<name><octave>.<eighths>", e.g. "e5.2" is
E5 for a quarter note, "f#4.1" an eighth, "r.2" a quarter rest. Every bar must
add up to a whole bar (eight eighths in 4/4); the arranger checks it.
Chords: one symbol per bar ("C", "Am", "G7", "F#m"), or two symbols splitting
the bar in halves ("F G").
"""

import midi

EIGHTH = midi.PPQ // 2
BAR = 8 * EIGHTH

# General MIDI programs (counted from zero).
FLUTE, GLOCK, PIZZ, MARIMBA, BASS, VIBES, STRINGS = 73, 9, 45, 12, 32, 11, 48
KALIMBA, NYLON, FINGER_BASS, WARM_PAD, CELESTA = 108, 24, 33, 89, 8

# Drum keys.
KICK, SIDE, SNARE, CLAP, HAT, PEDAL, OPEN, CRASH, TAMB, SHAKER = 36, 37, 38, 39, 42, 44, 46, 49, 54, 70
TOM_HI, TOM_MID, TOM_LO = 50, 47, 43

_ROOTS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def chord_tones(symbol):
    """Root pitch class and the chord's intervals: 'Am' -> (9, [0, 3, 7])."""
    root = _ROOTS[symbol[0]]
    rest = symbol[1:]
    if rest[:1] == "#":
        root, rest = root + 1, rest[1:]
    elif rest[:1] == "b":
        root, rest = root - 1, rest[1:]
    minor = rest.startswith("m")
    third = 3 if minor else 4
    tones = [0, third, 7]
    if rest.endswith("7"):
        tones.append(10)
    return root % 12, tones


def voicing(symbol, centre):
    """The chord's three or four tones in the closest position around centre."""
    root, tones = chord_tones(symbol)
    best = None
    for base in range(centre - 18, centre + 6):
        if base % 12 != root:
            continue
        for inv in range(len(tones)):
            ps = sorted(base + t + (12 if k < inv else 0) for k, t in enumerate(tones))
            cost = abs(sum(ps) / len(ps) - centre)
            if best is None or cost < best[0]:
                best = (cost, ps)
    return best[1]


def parse_melody(text, bars):
    """Tokens to (tick, pitch or None, length) from the section start."""
    notes, tick = [], 0
    for tok in text.split():
        name, eighths = tok.split(".")
        length = int(eighths) * EIGHTH
        notes.append((tick, None if name == "r" else midi.pitch(name), length))
        tick += length
    if tick != bars * BAR:
        raise ValueError("melody of %d eighths over %d bars: %s" % (tick // EIGHTH, bars, text[:40]))
    return notes


def bar_chords(bar):
    parts = bar.split()
    span = BAR // len(parts)
    return [(k * span, span, sym) for k, sym in enumerate(parts)]


class Arranger:
    """Writes one pass of a song into MIDI tracks, from a start tick."""

    def __init__(self, song):
        self.song = song
        self.tracks = {}
        self.channels = {}
        conductor = midi.Track("conductor")
        conductor.tempo(0, song["bpm"])
        conductor.time_signature(0, 4)
        self.conductor = conductor
        for ch, (name, program, volume, pan, reverb) in enumerate(song["instruments"]):
            ch = midi.DRUMS if name == "drums" else ch
            t = midi.Track(name)
            if name != "drums":
                t.program(0, ch, program)
            t.control(0, ch, 7, volume)
            t.control(0, ch, 10, pan)
            t.control(0, ch, 91, reverb)
            t.control(0, ch, 93, 0)
            self.tracks[name] = t
            self.channels[name] = ch

    def note(self, part, tick, pitch, length, vel):
        self.tracks[part].note(tick, self.channels[part], pitch, length, vel)

    def write_pass(self, start):
        tick = start
        for sec in self.song["sections"]:
            bars = sec["chords"]
            self.melody(sec, tick)
            for i, bar in enumerate(bars):
                last = i == len(bars) - 1
                next_bar = bars[i + 1] if not last else None
                for off, span, sym in bar_chords(bar):
                    t = tick + i * BAR + off
                    for part, style in sec["parts"].items():
                        getattr(self, "part_" + style.split(":")[0])(part, style, t, span, sym, i)
                self.drums(sec, tick + i * BAR, i, last, next_bar)
            tick += len(bars) * BAR
        return tick

    # ---- tune ------------------------------------------------------------------

    def melody(self, sec, start):
        for part, text, shift, vel in sec["melody"]:
            for tick, pitch, length in parse_melody(text, len(sec["chords"])):
                if pitch is None:
                    continue
                strong = tick % (2 * EIGHTH) == 0
                accent = 8 if tick % BAR == 0 else (3 if strong else -4)
                # Long notes are held a little short of their value, short ones
                # more so, so repeated notes speak and the line bounces.
                held = length - (EIGHTH // 4 if length > EIGHTH else EIGHTH // 3)
                self.note(part, start + tick, pitch + shift, held, vel + accent)

    # ---- accompaniment (one call per chord span) ----------------------------------

    def part_bass(self, part, style, t, span, sym, bar):
        root, tones = chord_tones(sym)
        low = 36 + (root - 36) % 12  # C2 .. B2
        fifth = low + 7
        if style == "bass:half":
            for k in range(0, span, 4 * EIGHTH):
                self.note(part, t + k, low if k == 0 else fifth, 4 * EIGHTH - 40, 92)
            return
        # Root held, root again on the and of two, fifth, octave pick-up.
        pattern = [(0, 3, low, 100), (3, 1, low, 84), (4, 2, fifth, 94), (6, 1, low + 12, 86), (7, 1, fifth, 80)]
        for e, length, p, v in pattern:
            if e * EIGHTH < span:
                self.note(part, t + e * EIGHTH, p, min(length * EIGHTH, span - e * EIGHTH) - 30, v)

    def part_stabs(self, part, style, t, span, sym, bar):
        for k in range(EIGHTH, span, 2 * EIGHTH):  # every off-beat
            for p in voicing(sym, 64):
                self.note(part, t + k, p, EIGHTH // 2, 70 + (6 if (k // EIGHTH) % 4 == 3 else 0))

    def part_arp(self, part, style, t, span, sym, bar):
        centre = int(style.split(":")[1]) if ":" in style else 70
        ps = voicing(sym, centre)
        ps = ps[:3] + [ps[0] + 12]
        order = [0, 2, 1, 3, 2, 1, 3, 2]
        for k in range(0, span, EIGHTH):
            step = order[(k // EIGHTH) % 8]
            self.note(part, t + k, ps[step], EIGHTH - 20, 62 + (10 if k % (2 * EIGHTH) == 0 else 0))

    def part_pad(self, part, style, t, span, sym, bar):
        for p in voicing(sym, 60):
            self.note(part, t, p, span - 20, 58)

    def part_pick(self, part, style, t, span, sym, bar):
        # Finger-picked guitar: bass note, then the chord tones rolling upwards.
        ps = voicing(sym, 62)
        seq = [ps[0] - 12, ps[1], ps[2], ps[0] + 12, ps[1] + 12, ps[2], ps[1], ps[2]]
        for k in range(0, span, EIGHTH):
            self.note(part, t + k, seq[(k // EIGHTH) % 8], 2 * EIGHTH, 64 + (10 if k == 0 else 0))

    # ---- drums --------------------------------------------------------------------

    def drums(self, sec, t, bar, last, next_bar):
        kit = sec.get("drums")
        if not kit:
            return

        def hit(eighth, key, vel, sixteenth=0):
            self.note("drums", t + eighth * EIGHTH + sixteenth * (EIGHTH // 2), key, EIGHTH // 2, vel)

        if bar == 0 and sec.get("crash", True):
            hit(0, CRASH, 92)
        if kit in ("pop", "drive"):
            for e in (0, 3, 4):
                hit(e, KICK, 104 if e != 3 else 86)
            if kit == "drive":
                hit(7, KICK, 78)
            for e in (2, 6):
                hit(e, SNARE, 96)
                hit(e, CLAP, 64)
            for e in range(8):
                if kit == "drive" and e == 7:
                    hit(e, OPEN, 70)
                else:
                    hit(e, HAT, 74 if e % 2 == 0 else 56)
            if kit == "drive":
                for e in (1, 3, 5, 7):
                    hit(e, TAMB, 52)
        elif kit == "light":
            hit(0, KICK, 92)
            hit(4, KICK, 72)
            for e in (2, 6):
                hit(e, SIDE, 80)
            for s in range(16):
                hit(s // 2, SHAKER, 58 if s % 2 == 0 else 40, s % 2)
        elif kit == "brush":
            hit(0, KICK, 90)
            hit(5, KICK, 70)
            for e in (2, 6):
                hit(e, SIDE, 78)
            for e in range(8):
                hit(e, HAT, 62 if e % 2 == 0 else 46)
        if last and sec.get("fill"):
            # A fill on the last beat leads into the next section.
            for s in range(4):
                key = SNARE if sec["fill"] == "snare" else (TOM_HI, TOM_HI, TOM_MID, TOM_LO)[s]
                hit(6 + s // 2, key, 70 + s * 9, s % 2)


def render_midi(song, path, passes=2, tail_bars=2):
    """Writes the song played passes times and a few silent bars for the
    reverb to ring out; returns the length of one pass in seconds."""
    arr = Arranger(song)
    tick = 0
    for _ in range(passes):
        tick = arr.write_pass(tick)
    arr.conductor.meta(tick + tail_bars * BAR, 0x01, b"end")
    midi.write(path, [arr.conductor] + list(arr.tracks.values()))
    beats = tick / midi.PPQ / passes
    return beats * 60.0 / song["bpm"]


# ---- the songs ----------------------------------------------------------------

# Main theme: C major, 120 beats a minute, 32 bars (64 s). Verse A, a lifted
# chorus B on the subdominant, a calmer bridge C in the relative minor on the
# vibraphone, and A again fuller (glockenspiel doubling, marimba, open hats),
# whose last bar turns to G with a pick-up back to the start of the loop.
MAIN = {
    "bpm": 120,
    "instruments": [
        # name, program, volume, pan, reverb send
        ("flute", FLUTE, 112, 64, 40),
        ("glock", GLOCK, 96, 84, 50),
        ("stabs", PIZZ, 84, 40, 30),
        ("marimba", MARIMBA, 80, 92, 30),
        ("bass", BASS, 96, 64, 10),
        ("vibes", VIBES, 127, 58, 50),
        ("pad", STRINGS, 58, 64, 60),
        ("drums", 0, 92, 64, 20),
    ],
    "sections": [
        {"name": "A",
         "chords": ["C", "G", "Am", "F", "C", "G", "F G", "C"],
         "melody": [("flute",
                     "e5.2 g5.1 e5.1 c5.2 d5.1 e5.1 | d5.2 b4.1 d5.1 g5.3 r.1 | c5.2 e5.1 a5.1 g5.2 e5.2 | "
                     "f5.2 e5.1 d5.1 c5.3 r.1 | e5.2 g5.1 e5.1 c6.2 b5.1 a5.1 | b5.2 a5.1 g5.1 d5.2 g5.2 | "
                     "a5.2 f5.1 a5.1 g5.2 d5.1 f5.1 | e5.4 r.1 e5.1 f5.1 g5.1", 0, 92)],
         "parts": {"bass": "bass", "stabs": "stabs"},
         "drums": "pop", "fill": "snare"},
        {"name": "B",
         "chords": ["F", "G", "Em", "Am", "Dm", "Em", "F", "G7"],
         "melody": [("flute",
                     "a5.3 c6.1 a5.2 f5.2 | g5.3 b5.1 d6.2 b5.2 | e5.2 g5.2 b5.3 a5.1 | c6.4 a5.2 e5.2 | "
                     "f5.3 a5.1 d6.2 c6.1 a5.1 | b5.3 g5.1 e5.2 g5.2 | a5.2 g5.1 f5.1 a5.2 c6.2 | "
                     "d6.2 b5.1 g5.1 f5.2 d5.2", 0, 96)],
         "parts": {"bass": "bass", "stabs": "stabs", "marimba": "arp:64", "pad": "pad"},
         "drums": "drive", "fill": "toms"},
        {"name": "C",
         "chords": ["Am", "F", "C", "G", "Am", "F", "Dm", "G"],
         "melody": [("vibes",
                     "e5.6 c5.1 d5.1 | c5.3 a4.1 c5.2 f5.2 | e5.6 g5.1 e5.1 | d5.6 r.2 | "
                     "a5.3 g5.1 e5.2 c5.2 | f5.3 e5.1 c5.2 a4.2 | d5.2 f5.2 a5.2 d6.2 | "
                     "b5.2 g5.2 d5.1 e5.1 f5.1 g5.1", 0, 112)],
         "parts": {"bass": "bass:half", "marimba": "arp:60", "pad": "pad"},
         "drums": "light", "fill": "toms", "crash": False},
        {"name": "A2",
         "chords": ["C", "G", "Am", "F", "C", "G", "F G", "C G"],
         "melody": [(part,
                     "e5.2 g5.1 e5.1 c5.2 d5.1 e5.1 | d5.2 b4.1 d5.1 g5.3 r.1 | c5.2 e5.1 a5.1 g5.2 e5.2 | "
                     "f5.2 e5.1 d5.1 c5.3 r.1 | e5.2 g5.1 e5.1 c6.2 b5.1 a5.1 | b5.2 a5.1 g5.1 d5.2 g5.2 | "
                     "a5.2 f5.1 a5.1 g5.2 d5.1 f5.1 | c5.3 r.1 g4.1 a4.1 b4.1 d5.1", shift, vel)
                    for part, shift, vel in (("flute", 0, 96), ("glock", 12, 80))],
         "parts": {"bass": "bass", "stabs": "stabs", "marimba": "arp:64"},
         "drums": "drive", "fill": "snare"},
    ],
}

# Second theme: G major, 90 beats a minute, 24 bars (64 s): a kalimba tune over
# finger-picked nylon guitar, a round bass and brushed drums; a lifted middle
# on C and D, then the tune again with the celesta an octave up, whose last bar
# turns to D with a pick-up back onto G.
_SECOND_A = ("d5.1 g5.1 b5.2 a5.1 g5.1 d5.2 | e5.1 g5.1 b5.2 a5.1 g5.1 e5.2 | "
             "e5.1 g5.1 c6.2 b5.1 a5.1 g5.2 | a5.2 f#5.1 e5.1 d5.4 | "
             "d5.1 g5.1 b5.2 a5.1 g5.1 b5.1 d6.1 | e6.2 d6.1 b5.1 g5.2 e5.2 | "
             "c6.1 b5.1 g5.1 e5.1 f#5.1 a5.1 d6.1 c6.1 | ")
SECOND = {
    "bpm": 90,
    "instruments": [
        ("kalimba", KALIMBA, 127, 60, 40),
        ("celesta", CELESTA, 84, 80, 50),
        ("guitar", NYLON, 80, 44, 35),
        ("bass", FINGER_BASS, 86, 64, 10),
        ("pad", WARM_PAD, 52, 64, 60),
        ("drums", 0, 96, 64, 25),
    ],
    "sections": [
        {"name": "A",
         "chords": ["G", "Em", "C", "D", "G", "Em", "C D", "G"],
         "melody": [("kalimba", _SECOND_A + "b5.4 g5.2 r.2", 0, 112)],
         "parts": {"bass": "bass:half", "guitar": "pick"},
         "drums": "brush", "fill": "snare"},
        {"name": "B",
         "chords": ["C", "D", "Bm", "Em", "Am", "D7", "C", "D"],
         "melody": [(part,
                     "e5.2 g5.1 c6.1 e6.2 d6.1 c6.1 | d6.2 a5.1 f#5.1 a5.2 d6.2 | "
                     "d6.2 b5.1 f#5.1 b5.3 a5.1 | g5.2 e5.1 b4.1 e5.2 g5.2 | "
                     "a5.2 c6.1 e6.1 d6.2 c6.1 a5.1 | f#5.2 a5.1 d6.1 c6.2 a5.2 | "
                     "g5.2 e5.1 g5.1 c6.2 b5.1 a5.1 | a5.3 f#5.1 d5.2 e5.1 f#5.1", shift, vel)
                    for part, shift, vel in (("kalimba", 0, 116), ("celesta", 12, 72))],
         "parts": {"bass": "bass", "guitar": "pick", "pad": "pad"},
         "drums": "brush", "fill": "toms"},
        {"name": "A2",
         "chords": ["G", "Em", "C", "D", "G", "Em", "C D", "G D"],
         "melody": [(part, _SECOND_A + "g5.4 d5.1 e5.1 f#5.1 a5.1", shift, vel)
                    for part, shift, vel in (("kalimba", 0, 116), ("celesta", 12, 68))],
         "parts": {"bass": "bass", "guitar": "pick", "pad": "pad"},
         "drums": "brush", "fill": "snare"},
    ],
}

SONGS = {"bgm_main": MAIN, "bgm_second": SECOND}


def _strip_bars(song):
    # The bar marks in the melody text are for the reader only.
    for sec in song["sections"]:
        sec["melody"] = [(p, t.replace("|", " "), s, v) for p, t, s, v in sec["melody"]]


for _s in SONGS.values():
    _strip_bars(_s)
