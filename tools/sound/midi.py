"""A small Standard MIDI File writer (format 1), standard library only.

A song is a list of tracks; a track is a list of events (tick, order, bytes)
gathered by the helpers below and written sorted, with delta times. Ticks run
at PPQ per quarter note.
"""

import struct

PPQ = 480
DRUMS = 9  # the General MIDI percussion channel (channel 10 counted from one)


def _varlen(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.append(0x80 | (v & 0x7F))
        v >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name=""):
        self.events = []
        if name:
            data = name.encode("ascii")
            self.meta(0, 0x03, data)

    def meta(self, tick, kind, data):
        self.events.append((tick, 0, bytes([0xFF, kind]) + _varlen(len(data)) + data))

    def tempo(self, tick, bpm):
        self.meta(tick, 0x51, struct.pack(">I", int(round(60000000 / bpm)))[1:])

    def time_signature(self, tick, num, den_pow=2):
        self.meta(tick, 0x58, bytes([num, den_pow, 24, 8]))

    def program(self, tick, ch, prog):
        self.events.append((tick, 1, bytes([0xC0 | ch, prog & 0x7F])))

    def control(self, tick, ch, cc, value):
        self.events.append((tick, 1, bytes([0xB0 | ch, cc & 0x7F, max(0, min(127, int(value)))])))

    def bend(self, tick, ch, value):
        v = max(0, min(16383, int(value) + 8192))
        self.events.append((tick, 2, bytes([0xE0 | ch, v & 0x7F, v >> 7])))

    def note(self, tick, ch, pitch, dur, vel):
        """A note from tick lasting dur ticks; offs sort before ons at one tick."""
        pitch = int(pitch)
        vel = max(1, min(127, int(round(vel))))
        self.events.append((int(tick), 3, bytes([0x90 | ch, pitch, vel])))
        self.events.append((int(tick + max(1, dur)), 0, bytes([0x80 | ch, pitch, 0])))

    def encode(self):
        body = bytearray()
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += _varlen(tick - last) + data
            last = tick
        end = max([e[0] for e in self.events] + [0])
        body += _varlen(end - last) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write(path, tracks):
    head = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    with open(path, "wb") as f:
        f.write(head + b"".join(t.encode() for t in tracks))


# ---- notes by name -------------------------------------------------------------

_STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


def pitch(name):
    """'c4' is middle C (60); 'f#5', 'bb3' take sharps and flats."""
    name = name.lower()
    p = _STEPS[name[0]]
    i = 1
    while i < len(name) and name[i] in "#b":
        p += 1 if name[i] == "#" else -1
        i += 1
    return p + 12 * (int(name[i:]) + 1)
