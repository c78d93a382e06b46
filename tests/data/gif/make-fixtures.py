#!/usr/bin/env python3
"""Makes the GIF reader's small test animations (see README.md) with nothing beyond Python's
standard library: the cases common encoders do not write, frame by frame as the format lays
them out, the pixel data LZW-coded with a clear code often enough that every code keeps one
width."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def lzw(indices, min_code=2):
    clear, end, width = 1 << min_code, (1 << min_code) + 1, min_code + 1
    codes, run = [clear], 0
    for index in indices:
        codes.append(index)
        run += 1
        if run == (1 << min_code) - 2:
            codes.append(clear)
            run = 0
    codes.append(end)
    bits = count = 0
    packed = bytearray()
    for code in codes:
        bits |= code << count
        count += width
        while count >= 8:
            packed.append(bits & 255)
            bits >>= 8
            count -= 8
    if count:
        packed.append(bits & 255)
    data = bytearray([min_code])
    for at in range(0, len(packed), 255):
        block = packed[at:at + 255]
        data += bytes([len(block)]) + block
    return bytes(data + b"\0")


def table(colours, bits):
    padded = colours + [(0, 0, 0)] * ((1 << bits) - len(colours))
    return b"".join(bytes(colour) for colour in padded)


def interlaced(pixels, width, height):
    rows = [pixels[y * width:(y + 1) * width] for y in range(height)]
    order = (list(range(0, height, 8)) + list(range(4, height, 8)) + list(range(2, height, 4)) +
             list(range(1, height, 2)))
    return [pixel for y in order for pixel in rows[y]]


def frame(left, top, width, height, pixels, disposal=None, delay=0, transparent=None,
          local=None, interlace=False):
    """A frame: a graphic control extension unless disposal is None, its image descriptor, a
    local colour table of (colours, bits) and its data."""
    out = b""
    if disposal is not None:
        flags = disposal << 2 | (transparent is not None)
        out += b"\x21\xf9\x04" + struct.pack("<BHB", flags, delay, transparent or 0) + b"\0"
    flags = (0x80 | (local[1] - 1) if local else 0) | (0x40 if interlace else 0)
    out += b"\x2c" + struct.pack("<HHHHB", left, top, width, height, flags)
    if local:
        out += table(*local)
    if interlace:
        pixels = interlaced(pixels, width, height)
    return out + lzw(pixels, max(2, local[1] if local else 2))


def gif(width, height, frames, global_table=None, background=0, version=b"89a"):
    flags = 0x80 | 0x70 | (global_table[1] - 1) if global_table else 0
    out = b"GIF" + version + struct.pack("<HHBBB", width, height, flags, background, 0)
    if global_table:
        out += table(*global_table)
    return out + b"".join(frames) + b";"


RED, GREEN, BLUE, WHITE = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)
NAVY, GOLD, TEAL, PLUM = (20, 30, 90), (230, 180, 40), (20, 160, 150), (140, 60, 120)
FOUR = ([RED, GREEN, BLUE, WHITE], 2)


def pattern(width, height, colours, seed):
    return [(x * 3 + y * 5 + seed) % colours for y in range(height) for x in range(width)]


FIXTURES = {
    # Frames that reach past the screen's right and bottom edges, one wholly beyond them, and
    # a restore-to-background over both.
    "offset_past_screen.gif": gif(12, 9, [
        frame(7, 5, 8, 6, pattern(8, 6, 4, 1), disposal=1, delay=4),
        frame(20, 20, 3, 3, [1] * 9, disposal=1, delay=5),
        frame(3, 2, 12, 9, pattern(12, 9, 4, 2), disposal=2, delay=6, transparent=3),
        frame(0, 0, 2, 2, [2, 1, 0, 2], disposal=1, delay=7),
    ], FOUR, background=2),
    # No global colour table: each frame brings its own, the screen starts transparent.
    "local_tables_only.gif": gif(10, 6, [
        frame(2, 1, 5, 4, pattern(5, 4, 4, 0), disposal=1, delay=10,
              local=([NAVY, GOLD, TEAL, PLUM], 2)),
        frame(0, 0, 4, 6, pattern(4, 6, 4, 3), disposal=1, delay=20, transparent=0,
              local=([RED, GREEN, BLUE, WHITE], 2)),
    ]),
    # A background index past the global table, which takes its last entry.
    "background_past_table.gif": gif(6, 4, [
        frame(1, 1, 3, 2, [0, 1, 0, 1, 0, 1]),
    ], ([GOLD, TEAL], 1), background=7),
    # Restore-to-previous after restore-to-previous, interlaced frames of heights that end in
    # each pass, a local table and a transparent index.
    "restore_previous_interlaced.gif": gif(16, 13, [
        frame(0, 0, 16, 13, pattern(16, 13, 4, 0), disposal=1, delay=3, interlace=True),
        frame(2, 1, 9, 11, pattern(9, 11, 4, 1), disposal=3, delay=3, transparent=1,
              interlace=True),
        frame(5, 4, 10, 7, pattern(10, 7, 4, 2), disposal=3, delay=3,
              local=([NAVY, GOLD, TEAL, PLUM], 2), interlace=True),
        frame(1, 6, 6, 5, pattern(6, 5, 4, 3), disposal=2, delay=3, transparent=2),
        frame(8, 0, 8, 3, pattern(8, 3, 4, 1), disposal=0, delay=3),
    ], FOUR, background=3),
    # Restore-to-previous on the first frame, which brings back the background, and the
    # disposal values 5 and 7, which no version of the format defines: they leave the frame.
    "first_frame_restores.gif": gif(8, 6, [
        frame(1, 1, 4, 3, pattern(4, 3, 4, 0), disposal=3, delay=2),
        frame(3, 2, 4, 3, pattern(4, 3, 4, 1), disposal=5, delay=2),
        frame(0, 0, 2, 2, [1, 2, 3, 0], disposal=7, delay=2, transparent=0),
        frame(6, 4, 2, 2, [3, 3, 3, 3], disposal=1, delay=2),
    ], FOUR, background=1),
    # Delays of every kind an animation's player must step through: none, short, long, and one
    # longer than 65535 ms, which a table's delays hold as that.
    "uneven_delays.gif": gif(4, 3, [
        frame(0, 0, 4, 3, pattern(4, 3, 4, 0), disposal=1, delay=0),
        frame(1, 0, 3, 3, pattern(3, 3, 4, 1), disposal=1, delay=10),
        frame(0, 1, 2, 2, [3, 2, 1, 0], disposal=2, delay=25),
        frame(2, 1, 2, 2, [1, 1, 2, 2], disposal=1, delay=0),
        frame(0, 0, 4, 1, [2, 3, 2, 3], disposal=1, delay=7),
        frame(1, 1, 1, 1, [0], disposal=1, delay=6554),
    ], FOUR, background=2),
    # The older version: one frame, no extension.
    "single_gif87a.gif": gif(5, 3, [frame(0, 0, 5, 3, pattern(5, 3, 4, 0))], FOUR,
                             version=b"87a"),
}

if __name__ == "__main__":
    for name, data in FIXTURES.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)
