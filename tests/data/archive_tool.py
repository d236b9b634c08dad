#!/usr/bin/env python3
"""Independent writer and reader of the library archive layout, used to cross-check ArchiveFile.

write PATH: reads a JSON list from stdin; each item is {"name", "data" (hex), "compress"} for a file
            or {"type", "payload" (hex)} for a raw chunk of any type.
read PATH:  prints a JSON list of {"name", "data" (hex), "compressed"} for the file chunks.
"""
import json
import struct
import sys
import zlib

KEY = bytes.fromhex("5A17C38E219B64F03DA2770CE945B816")


def scramble(data):
    return bytes(b ^ KEY[i % 16] for i, b in enumerate(data))


def name_block(name):
    points = [ord(c) for c in name]
    return struct.pack("<I", len(points)) + scramble(b"".join(struct.pack("<I", p) for p in points))


def write(path):
    out = bytearray(b"EIL\x00")
    for item in json.load(sys.stdin):
        if "type" in item:
            payload = bytes.fromhex(item["payload"])
            out += struct.pack("<BI", item["type"], len(payload)) + payload
            continue
        data = bytes.fromhex(item["data"])
        if item["compress"]:
            payload = name_block(item["name"]) + struct.pack("<I", len(data)) + scramble(zlib.compress(data, 1))
            out += struct.pack("<BI", 2, len(payload)) + payload
        else:
            payload = name_block(item["name"]) + scramble(data)
            out += struct.pack("<BI", 1, len(payload)) + payload
    with open(path, "wb") as f:
        f.write(out)


def read(path):
    with open(path, "rb") as f:
        raw = f.read()
    assert raw[:4] == b"EIL\x00", "bad signature"
    pos, files = 4, []
    while pos < len(raw):
        kind, length = struct.unpack_from("<BI", raw, pos)
        pos += 5
        payload = raw[pos:pos + length]
        pos += length
        if kind not in (1, 2):
            continue
        (count,) = struct.unpack_from("<I", payload, 0)
        name_bytes = scramble(payload[4:4 + 4 * count])
        name = "".join(chr(p) for p in struct.unpack("<%dI" % count, name_bytes))
        rest = payload[4 + 4 * count:]
        if kind == 2:
            (size,) = struct.unpack_from("<I", rest, 0)
            data = zlib.decompress(scramble(rest[4:]))
            assert len(data) == size, "size mismatch"
        else:
            data = scramble(rest)
        files.append({"name": name, "data": data.hex(), "compressed": kind == 2})
    json.dump(files, sys.stdout)


if __name__ == "__main__":
    {"write": write, "read": read}[sys.argv[1]](sys.argv[2])
