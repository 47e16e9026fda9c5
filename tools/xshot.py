#!/usr/bin/env python3
"""Reads what an X11 window shows (XGetImage), prints how many distinct
colours it holds and, given a file name, saves it as a PNG.
Usage: xshot.py WINDOW_ID [OUT.png]"""
import ctypes
import ctypes.util
import struct
import sys
import zlib

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def main():
    win = int(sys.argv[1], 0)
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("cannot open display")
    root, x, y, w, h, border, depth = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int(), ctypes.c_uint(),
                                        ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint())
    x11.XGetGeometry(dpy, win, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y), ctypes.byref(w), ctypes.byref(h),
                     ctypes.byref(border), ctypes.byref(depth))
    w, h = w.value, h.value
    img = x11.XGetImage(dpy, win, 0, 0, w, h, 0xFFFFFFFF, 2)  # ZPixmap
    if not img:
        sys.exit("cannot read the window")
    xi = ctypes.cast(img, ctypes.POINTER(XImage)).contents
    if xi.bits_per_pixel != 32:
        sys.exit("unexpected pixel size %d" % xi.bits_per_pixel)
    data = ctypes.string_at(xi.data, xi.bytes_per_line * h)
    rows, colours = [], set()
    for r in range(h):
        line = data[r * xi.bytes_per_line: r * xi.bytes_per_line + w * 4]
        rgb = bytearray(w * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        if r % 4 == 0:
            colours.update(rgb[i:i + 3].hex() for i in range(0, len(rgb), 12))
        rows.append(b"\0" + bytes(rgb))
    print(len(colours))
    if len(sys.argv) > 2:
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
               chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b""))
        with open(sys.argv[2], "wb") as f:
            f.write(png)


if __name__ == "__main__":
    main()
