#!/usr/bin/env python3
"""Writes the seed files of the plan-file fuzz targets: one small file of each kind the
loader meets (current plans with each sort of element, older 196-byte plans, zips, damaged
files). Run it from anywhere; it rewrites the seeds under fuzz/planfile*/corpus/."""
import io
import os
import struct
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
FUZZ = os.path.dirname(HERE)
RECORD = 323
OLD_RECORD = 196


def short_string(text, capacity):
    data = text.encode("cp1252")[:capacity]
    return bytes([len(data)]) + data + bytes(capacity - len(data))


def record(task, beg=(0, 0), end=(0, 0), layer="Base Layer", points=None, text=None,
           fill=(0xFFFFFF, -1), width=1, kind=0, numpts=None):
    """A 323-byte plan record: the common part, then points or font and text."""
    head = struct.pack("<B4i", task, beg[0], beg[1], end[0], end[1])
    pen = struct.pack("<iBB2xii", width, 0, 4, 0x800000, 0xFFFFFF)
    lay = struct.pack("<i", 1) + short_string(layer, 10) + b"\0"
    fil = struct.pack("<ii", fill[0], fill[1]) + bytes([kind])
    if text is not None:
        font = short_string("Arial", 20) + bytes(3) + struct.pack("<4i4B", 0x800000, 0xFFFFFF, 9, 0, 1, 0, 0, 0)
        tail = font + short_string(text, 220)
    else:
        pts = list(points or [])
        tail = b"".join(struct.pack("<ii", x, y) for x, y in pts) + bytes(8 * (33 - len(pts)))
        tail += bytes([len(pts) if numpts is None else numpts])
    rec = head + pen + lay + fil + tail
    assert len(rec) == RECORD, len(rec)
    return rec


def header(draw_area=32, zoom_out=64, metric=0, day=46000):
    rec = bytearray(RECORD)
    struct.pack_into("<B4i", rec, 0, 16, 1000000, 2000000, 1, day)
    struct.pack_into("<i", rec, 33, metric)
    rec[37:48] = short_string("QRX v4.5", 10)
    struct.pack_into("<ii", rec, 58, draw_area, zoom_out)
    return bytes(rec)


def plan(*records, **head):
    return header(**head) + b"".join(records)


def old_record(task, beg=(0, 0), end=(0, 0), layer="Walls", text=None, points=None):
    """A 196-byte record of the older format."""
    rec = bytearray(OLD_RECORD)
    struct.pack_into("<B3x4iiBBBBi", rec, 0, task, beg[0], beg[1], end[0], end[1], 1, 0, 4, 9, 15, 1)
    rec[32:43] = short_string(layer, 10)
    struct.pack_into("<B3xi", rec, 44, 12, 5)
    if text is not None:
        rec[56:77] = short_string("Times", 20)
        struct.pack_into("<BBxii4B", rec, 77, 4, 15, 14, 0, 1, 0, 0, 0)
        rec[92:192] = short_string(text, 99)
    else:
        for i, (x, y) in enumerate(points or []):
            struct.pack_into("<ii", rec, 56 + 8 * i, x, y)
        rec[192] = len(points or [])
    return bytes(rec)


def old_plan(*records):
    head = bytearray(OLD_RECORD)
    struct.pack_into("<B3x4i", head, 0, 16, 1000000, 2000000, 7, 0)
    struct.pack_into("<ii", head, 56, 64, 96)
    return bytes(head) + b"".join(records)


def zipped(name, content, more=()):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(name, content)
        for extra_name, extra in more:
            z.writestr(extra_name, extra)
    return out.getvalue()


def elements():
    """One element of each sort the plan shows, on two layers."""
    return [
        record(0, (100, 100), (900, 100)),                                            # line
        record(1, (100, 200), (900, 200), layer="Dims"),                              # dimension
        record(2, (500, 500), (80, 40), points=[(80, 40), (0, 0)]),                   # ellipse
        record(3, (10, 10), (300, 200), points=[(0, 0), (290, 0), (290, 190), (0, 190)]),
        record(5, (400, 400), (0, 0), text="Living room \u00e9\u20ac"),               # text
        record(6, (50, 50), (150, 50), points=[(0, 0), (100, 0), (0, 100)]),          # door
        record(7, (700, 700), (760, 760), points=[(30, 0), (0, 30), (-30, 0)]),       # arc
        record(9, (10, 600), (0, 0), points=[(0, 0), (100, 0), (100, 100), (0, 100)], fill=(0xFF, 4)),
        record(10, (0, 0), (400, 0), layer="Walls", points=[(0, -8), (400, -8), (400, 8), (0, 8)]),
        record(14, (300, 300), (400, 400), points=[(1, 2), (100, 100), (90, 0)]),      # figure
        record(16, (1, 1), (2, 2)),                                                    # dropped
        record(34, (20, 20), (220, 120), text="/nowhere/picture.bmp"),                 # picture
    ]


def write(folder, name, data):
    path = os.path.join(FUZZ, folder, "corpus", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    every = plan(*elements())
    invalid = plan(record(0, (5, 5), (5, 5)), record(9, (0, 0), (0, 0), points=[(0, 0), (1, 1)]),
                   record(7, (0, 0), (1, 1), points=[(1, 1), (1, 1), (2, 2)]),
                   record(3, (0, 0), (9, 9), points=[(0, 0)] * 33, numpts=255))
    old = old_plan(old_record(0, (100, 200), (300, 400), points=[(1, 2)]),
                   old_record(5, (10, 10), (0, 0), text="Kitchen"),
                   old_record(34, (5, 5), (50, 50), text="C:\\pics\\house.bmp"))

    seeds = {
        "planfile": {
            "every-element.pln": every,
            "header-only.pln": header(),
            "odd-drawing-area.pln": plan(record(0, (0, 0), (9, 9)), draw_area=2, zoom_out=1, metric=1),
            "partial-record.pln": every[: RECORD * 3 + 100],
            "invalid-elements.pln": invalid,
            "old-196.pln": old,
            "old-partial.pln": old + bytes(50),
            "zipped.pln": zipped("Other Name.PLN", every, [("notes.txt", b"notes")]),
            "zipped-old.pln": zipped("a.pln", old),
            "zip-in-zip.pln": zipped("inner.zip", zipped("a.pln", every)),
            "zip-folder-first.pln": zipped("dir/", b"", [("dir/plan.pln", every)]),
            "zip-without-plan.pln": zipped("only/", b""),
            "unknown.pln": b"Hello, this is not a plan at all." * 4,
        },
        "planfile_roundtrip": {
            "every-element.pln": every,
            "invalid-elements.pln": invalid,
            "old-196.pln": old,
            "header-only.pln": header(),
        },
        "planfile_disk": {
            "every-element.pln": every,
            "old-196.pln": old,
            "zipped.pln": zipped("Other Name.PLN", every),
            "zipped-old.pln": zipped("a.pln", old),
            "zip-leaving-folder.pln": zipped("../up.pln", every),
        },
    }
    for folder, files in seeds.items():
        for name, data in files.items():
            write(folder, name, data)


if __name__ == "__main__":
    main()
