#!/usr/bin/env python3
"""Writes the seed corpus of the clip-file target: current and older clips, a header-only clip,
a partial record, and a plan chosen as a clip."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def clip_header(mode=0):
    rec = bytearray(323)
    struct.pack_into("<Biiii", rec, 0, 16, 2000000, 1000000, 2, 46000)
    struct.pack_into("<i", rec, 33, mode)
    rec[37] = 7
    rec[38:45] = b"QR Clip"
    return bytes(rec)


def line(x, y, layer=b"Walls"):
    rec = bytearray(323)
    struct.pack_into("<Biiii", rec, 0, 0, x, y, x + 100, y + 50)
    struct.pack_into("<i", rec, 17, 1)
    rec[22] = 4
    rec[37] = len(layer)
    rec[38:38 + len(layer)] = layer
    return bytes(rec)


def older_clip(count):
    out = bytearray(196 * (count + 1))
    out[0] = 16
    struct.pack_into("<ii", out, 4, 2000000, 1000000)
    for i in range(1, count + 1):
        struct.pack_into("<iiii", out, 196 * i + 4, 10 * i, 20, 10 * i + 40, 60)
    return bytes(out)


def plan_header():
    rec = bytearray(323)
    struct.pack_into("<Biii", rec, 0, 16, 1000000, 2000000, 1)
    return bytes(rec)


SEEDS = {
    "current": clip_header() + line(0, 0) + line(500, 500),
    "metric": clip_header(1) + line(-300, 40),
    "header-only": clip_header(),
    "partial": clip_header() + line(0, 0) + line(7, 7)[:100],
    "older": older_clip(3),
    "plan": plan_header() + line(0, 0),
}

os.makedirs(HERE, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
