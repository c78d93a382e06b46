#!/usr/bin/env python3
"""Makes the PNG reader's own test pictures and their expected colours (see README.md).
Needs nothing beyond Python's standard library."""
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
         (0, 1, 1, 2)]
MANIFEST = []


def chunk(kind, data, crc_delta=0):
    crc = (zlib.crc32(kind + data) + crc_delta) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def ihdr(width, height, depth, colour_type, interlaced=False):
    return chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0,
                                      int(interlaced)))


def png(header, body, idat_chunks=(), between=b""):
    return (b"\x89PNG\r\n\x1a\n" + header + between + b"".join(idat_chunks) + body +
            chunk(b"IEND", b""))


def scanlines(rows, row_bytes):
    """Every row with filter byte 0 (None)."""
    return b"".join(b"\0" + row_bytes(row) for row in rows)


def interlaced(width, height, pixel_bytes, pixel):
    """Adam7 scanlines of a picture with whole-byte pixels."""
    data = bytearray()
    for x0, y0, dx, dy in ADAM7:
        columns = range(x0, width, dx)
        if not columns:
            continue
        for y in range(y0, height, dy):
            data += b"\0" + b"".join(pixel(x, y) for x in columns)
    return bytes(data)


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(data)


def write_expected(name, width, height, colour):
    """The colours that reach the surface, as an 8-bit RGB PNG."""
    rows = scanlines(range(height), lambda y: b"".join(bytes(colour(x, y)) for x in range(width)))
    write(os.path.join("expected", name),
          png(ihdr(width, height, 8, 2), chunk(b"IDAT", zlib.compress(rows, 9))))


def over_white(rgb, alpha):
    return tuple((c * alpha + 255 * (255 - alpha) + 127) // 255 for c in rgb)


def case(name, outcome, message, width, height, note):
    MANIFEST.append((name, outcome, message, str(width) if width else "-",
                     str(height) if height else "-", note))


def rgba_texture(x, y):
    """Squares of colour with an alpha ramp across each: something in every pass."""
    return ((x // 16) * 40 % 256, (y // 16) * 50 % 256, (x // 16 + y // 16) * 30 % 256,
            (x % 16) * 17)


def main():
    # Interlaced and larger than the surface: every pass is read, only its visible part kept.
    width, height = 333, 262
    write("wide_interlaced_rgba_333x262.png",
          png(ihdr(width, height, 8, 6, True), chunk(b"IDAT", zlib.compress(
              interlaced(width, height, 4, lambda x, y: bytes(rgba_texture(x, y))), 9))))
    write_expected("wide_interlaced_rgba_333x262.png", width, height,
                   lambda x, y: over_white(rgba_texture(x, y)[:3], rgba_texture(x, y)[3]))
    case("wide_interlaced_rgba_333x262.png", "ok", "-", width, height,
         "interlaced RGBA 8-bit wider and taller than the surface")

    # Taller than the surface and small enough to be read to its end.
    rng = random.Random(7)
    noise = [bytes(rng.randrange(256) for _ in range(24 * 3)) for _ in range(280)]
    write("tall_rgb_24x280.png",
          png(ihdr(24, 280, 8, 2), chunk(b"IDAT", zlib.compress(scanlines(range(280),
                                                                            noise.__getitem__)))))
    write_expected("tall_rgb_24x280.png", 24, 280,
                   lambda x, y: tuple(noise[y][3 * x:3 * x + 3]))
    case("tall_rgb_24x280.png", "ok", "-", 24, 280, "RGB 8-bit taller than the surface")

    # Grey colour keys, compared at the file's own depth.
    grey4 = lambda x, y: (x + y) % 16
    rows = scanlines(range(8), lambda y: bytes(grey4(2 * i, y) << 4 | grey4(2 * i + 1, y)
                                               for i in range(8)))
    write("grey4_key_16x8.png", png(ihdr(16, 8, 4, 0), chunk(b"IDAT", zlib.compress(rows)),
                                    between=chunk(b"tRNS", struct.pack(">H", 5))))
    write_expected("grey4_key_16x8.png", 16, 8,
                   lambda x, y: (255,) * 3 if grey4(x, y) == 5 else (grey4(x, y) * 17,) * 3)
    case("grey4_key_16x8.png", "ok", "-", 16, 8, "4-bit grey with a tRNS key: 5 is transparent")

    grey16 = lambda x, y: 0x1200 + x * 16 + y
    rows = scanlines(range(4), lambda y: b"".join(struct.pack(">H", grey16(x, y))
                                                  for x in range(16)))
    write("grey16_key_16x4.png", png(ihdr(16, 4, 16, 0), chunk(b"IDAT", zlib.compress(rows)),
                                     between=chunk(b"tRNS", struct.pack(">H", 0x1231))))
    write_expected("grey16_key_16x4.png", 16, 4,
                   lambda x, y: (255,) * 3 if grey16(x, y) == 0x1231 else (0x12,) * 3)
    case("grey16_key_16x4.png", "ok", "-", 16, 4,
         "16-bit grey with a tRNS key: only the sample equal in all 16 bits is transparent")

    # Damage past the rows that show, in a picture small enough to be read to its end.
    data = zlib.compress(scanlines(range(280), noise.__getitem__))
    whole = png(ihdr(24, 280, 8, 2), chunk(b"IDAT", data))
    write("cut_below_the_surface_24x280.png", whole[:len(whole) * 97 // 100])
    case("cut_below_the_surface_24x280.png", "error", "PNG error: the file is cut short", 0, 0,
         "tall_rgb_24x280.png cut short in row 270 or so, below the surface")
    half = len(data) // 2
    write("bad_last_idat_crc_24x280.png",
          png(ihdr(24, 280, 8, 2), chunk(b"IDAT", data[half:], crc_delta=1),
              [chunk(b"IDAT", data[:half])]))
    case("bad_last_idat_crc_24x280.png", "error", "PNG error: invalid chunk checksum", 0, 0,
         "tall_rgb_24x280.png in two IDAT chunks, the last one's checksum wrong")

    # Headers far larger than a table, over little data.
    grey_rows = zlib.compress(scanlines(range(256), lambda y: bytes(7500)), 9)
    write("huge_grey1_60000x60000.png", png(ihdr(60000, 60000, 1, 0), chunk(b"IDAT", grey_rows)))
    case("huge_grey1_60000x60000.png", "refused", "Cannot convert a picture of 60000x60000 px",
         0, 0, "1-bit grey, data for its top 256 rows only: the reader stops after 255")
    tall_rows = zlib.compress(scanlines(range(256), lambda y: b"\x80"), 9)
    write("tall_grey8_1x2000000000.png",
          png(ihdr(1, 2000000000, 8, 0), chunk(b"IDAT", tall_rows)))
    case("tall_grey8_1x2000000000.png", "refused", "Cannot convert a picture of 1x2000000000 px",
         0, 0, "grey, data for its top 256 rows only")
    rgba_rows = zlib.compress(scanlines(range(4), lambda y: bytes(240000)), 9)
    write("huge_rgba_60000x60000.png", png(ihdr(60000, 60000, 8, 6), chunk(b"IDAT", rgba_rows)))
    case("huge_rgba_60000x60000.png", "refused", "PNG error: a picture of 60000x60000 px is too wide",
         0, 0, "RGBA: its top 255 rows alone are more than the reader decodes")
    write("huge_interlaced_60000x60000.png",
          png(ihdr(60000, 60000, 1, 0, True), chunk(b"IDAT", grey_rows)))
    case("huge_interlaced_60000x60000.png", "refused",
         "PNG error: an interlaced picture of 60000x60000 px is too large", 0, 0,
         "interlaced 1-bit grey: any part needs all seven passes")
    write("too_wide_rgb_600000x1.png", png(ihdr(600000, 1, 8, 2), chunk(b"IDAT", rgba_rows)))
    case("too_wide_rgb_600000x1.png", "refused", "PNG error: invalid image width", 0, 0,
         "wider than the reader reads")

    with open(os.path.join(HERE, "manifest.tsv"), "w") as out:
        out.write("file\toutcome\tmessage\twidth\theight\tnote\n")
        for line in MANIFEST:
            out.write("\t".join(line) + "\n")


main()
