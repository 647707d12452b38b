#!/usr/bin/env python3
"""Writes assets/fonts/blank.ttf: a TrueType font of two empty glyphs, family "Lumvarro Blank".

The app never draws with it. Adding it to Qt's font database and taking it out again makes Qt
forget the font engines it keeps (see src/app/memory/font_engines.cpp), and for that a font of a
family of its own, that no text asks for, is enough. Run from the repository's root.
"""

import struct
from pathlib import Path

FAMILY = "Lumvarro Blank"
UNITS_PER_EM = 1000
# Glyph 1 stands for one private-use character, so the font has a character set.
MAPPED = 0xE000


def checksum(data: bytes) -> int:
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}L", data)) & 0xFFFFFFFF


def head() -> bytes:
    return struct.pack(
        ">LLLLHHqqhhhhHHhhh",
        0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, UNITS_PER_EM,
        0, 0,            # created, modified
        0, 0, 0, 0,      # bounding box: no outlines
        0, 8, 2, 0, 0)   # macStyle, lowestRecPPEM, direction hint, short loca, glyph format


def hhea() -> bytes:
    return struct.pack(">LhhhHhhhhhh8xhH", 0x00010000, 800, -200, 0, 500, 0, 0, 0, 1, 0, 0, 0, 2)


def maxp() -> bytes:
    return struct.pack(">LH13H", 0x00010000, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)


def os2() -> bytes:
    return struct.pack(
        ">HhHHHhhhhhhhhhhh10sLLLL4sHHHhhhHHLLhhHHH",
        4, 500, 400, 5, 0,                   # version, avg width, weight, width, type
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,     # sub/superscript, strikeout, family class
        b"\0" * 10, 0, 0, 0, 0x80000000,     # panose, unicode ranges (private use)
        b"LUMV", 0x0040, MAPPED, MAPPED,     # vendor, selection (regular), first/last char
        800, -200, 0, 800, 200,              # typo metrics, win metrics
        1, 0,                                # code pages: Latin 1
        0, 700, 0, 32, 0)                    # x height, cap height, default/break char, context


def cmap() -> bytes:
    ends, starts = [MAPPED, 0xFFFF], [MAPPED, 0xFFFF]
    deltas = [(1 - MAPPED) & 0xFFFF, 1]
    seg_count = len(ends)
    subtable = struct.pack(">HHHHHHH", 4, 16 + 8 * seg_count, 0, 2 * seg_count, 4, 1, 0)
    subtable += struct.pack(f">{seg_count}H", *ends) + b"\0\0"
    subtable += struct.pack(f">{seg_count}H", *starts)
    subtable += struct.pack(f">{seg_count}H", *deltas)
    subtable += struct.pack(f">{seg_count}H", 0, 0)
    return struct.pack(">HHHHL", 0, 1, 3, 1, 12) + subtable


def name() -> bytes:
    names = {1: FAMILY, 2: "Regular", 3: FAMILY + " Regular", 4: FAMILY,
             5: "Version 1.0", 6: FAMILY.replace(" ", "") + "-Regular"}
    records, strings = b"", b""
    for name_id, text in names.items():
        encoded = text.encode("utf-16-be")
        records += struct.pack(">HHHHHH", 3, 1, 0x409, name_id, len(encoded), len(strings))
        strings += encoded
    return struct.pack(">HHH", 0, len(names), 6 + len(records)) + records + strings


def post() -> bytes:
    return struct.pack(">LLhhLLLLL", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)


def font() -> bytes:
    tables = {
        b"OS/2": os2(), b"cmap": cmap(), b"glyf": b"\0\0\0\0", b"head": head(),
        b"hhea": hhea(), b"hmtx": struct.pack(">HhHh", 500, 0, 500, 0),
        b"loca": struct.pack(">HHH", 0, 0, 0), b"maxp": maxp(), b"name": name(), b"post": post(),
    }
    count = len(tables)
    selector = count.bit_length() - 1
    directory = struct.pack(">LHHHH", 0x00010000, count, 16 << selector, selector,
                            count * 16 - (16 << selector))
    offset = 12 + 16 * count
    body = b""
    for tag in sorted(tables):
        data = tables[tag]
        directory += struct.pack(">4sLLL", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    whole = bytearray(directory + body)
    head_offset = struct.unpack(">L", whole[12 + 16 * sorted(tables).index(b"head") + 8:][:4])[0]
    struct.pack_into(">L", whole, head_offset + 8, (0xB1B0AFBA - checksum(bytes(whole))) & 0xFFFFFFFF)
    return bytes(whole)


if __name__ == "__main__":
    target = Path("assets/fonts/blank.ttf")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(font())
    print(f"{target}: {target.stat().st_size} bytes")
