#!/usr/bin/env python3
"""Makes the JPEG reader's own test pictures (see README.md). Needs cjpeg (libjpeg-turbo-progs)
and ImageMagick's convert; cmyk_adobe_64x48.jpg is made separately (README.md)."""
import math
import os
import random
import struct
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "..", "jpeg")


def texture(width, height, seed):
    """Colourful gradients with waves and a little noise: enough detail for every stage."""
    rng = random.Random(seed)
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            wave = math.sin(x / 5.0 + y / 23.0) * 60 + math.sin(y / 7.0) * 40
            r = 128 + wave + rng.randint(-20, 20)
            g = (x * 255 // max(width - 1, 1) + y) % 256
            b = 255 - (y * 255 // max(height - 1, 1)) + rng.randint(-30, 30)
            pixels += bytes(max(0, min(255, int(v))) for v in (r, g, b))
    return pixels


def cjpeg(name, width, height, options, scans=None, grey=False, seed=1):
    with tempfile.TemporaryDirectory() as work:
        picture = os.path.join(work, "in.ppm")
        rgb = texture(width, height, seed)
        with open(picture, "wb") as out:
            if grey:
                out.write(b"P5\n%d %d\n255\n" % (width, height) + bytes(rgb[1::3]))
            else:
                out.write(b"P6\n%d %d\n255\n" % (width, height) + bytes(rgb))
        if scans:
            script = os.path.join(work, "scans.txt")
            with open(script, "w") as out:
                out.write(scans)
            options = options + ["-scans", script]
        subprocess.run(["cjpeg"] + options + ["-outfile", os.path.join(HERE, name), picture],
                       check=True)


def segments(data):
    """(start, end, marker) of every marker segment up to the first scan's data."""
    at, found = 2, []
    while at < len(data):
        marker = data[at + 1]
        if marker == 0xD9:
            break
        length = struct.unpack(">H", data[at + 2:at + 4])[0]
        found.append((at, at + 2 + length, marker))
        if marker == 0xDA:
            break
        at += 2 + length
    return found


def edit(source, name, change):
    with open(os.path.join(CORPUS, source), "rb") as f:
        data = bytearray(f.read())
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(change(data))


def frame(data):
    return next(s for s in segments(data) if 0xC0 <= s[2] <= 0xC2)


def resize(width, height):
    def change(data):
        start = frame(data)[0]
        data[start + 5:start + 9] = struct.pack(">HH", height, width)
        return data
    return change


def sampling(factors):
    def change(data):
        start = frame(data)[0]
        for c, factor in enumerate(factors):
            data[start + 10 + 3 * c + 1] = factor
        return data
    return change


def drop_table_before_scan(scan):
    """Removes the DHT segment just before the given scan (counting from 0)."""
    def change(data):
        scans = [i for i in range(len(data) - 1) if data[i] == 0xFF and data[i + 1] == 0xDA]
        at = scans[scan]
        start = data.rfind(b"\xff\xc4", 0, at)
        end = start + 2 + struct.unpack(">H", data[start + 2:start + 4])[0]
        assert end == at
        return data[:start] + data[end:]
    return change


def frame_again_before_end(data):
    start, end, _ = frame(data)
    assert data[-2:] == b"\xff\xd9"
    return data[:-2] + data[start:end] + data[-2:]


PARTIAL_SCANS = """0,1,2: 0-0, 0, 1;
0: 1-5, 0, 1;
2: 1-63, 0, 1;
1: 1-63, 0, 1;
0: 6-63, 0, 1;
"""

cjpeg("tall_c420_rst_40x700.jpg", 40, 700, ["-quality", "80", "-restart", "1"])
cjpeg("tall_c440_32x520.jpg", 32, 520, ["-quality", "85", "-sample", "1x2"])
cjpeg("tall_c422_multiscan_40x600.jpg", 40, 600, ["-quality", "85", "-sample", "2x1"],
      scans="0: 0-63, 0, 0;\n1: 0-63, 0, 0;\n2: 0-63, 0, 0;\n", seed=2)
cjpeg("tall_prog_partial_c420_48x600.jpg", 48, 600, ["-quality", "75"], scans=PARTIAL_SCANS,
      seed=3)
# The size the benchmarks time conversions at (bench/compare-djpeg.sh).
cjpeg("c420_texture_800x480_q75.jpg", 800, 480, ["-quality", "75"], seed=6)
cjpeg("wide_grey_400x300.jpg", 400, 300, ["-quality", "85"], grey=True, seed=4)
cjpeg("wide_grey_prog_partial_400x300.jpg", 400, 300, ["-quality", "85"], grey=True,
      scans="0: 0-0, 0, 1;\n0: 1-63, 0, 1;\n", seed=5)

edit("grey_photo_255x255_q75.jpg", "huge_grey_7000x65500.jpg", resize(7000, 65500))
edit("grey_photo_255x255_q75.jpg", "huge_grey_65500x65500.jpg", resize(65500, 65500))
edit("prog_c420_photo_255x255.jpg", "huge_prog_c420_8000x65500.jpg", resize(8000, 65500))
edit("c420_photo_255x255_q75.jpg", "huge_c420_65500x65500.jpg", resize(65500, 65500))
edit("prog_c420_photo_255x255.jpg", "huge_prog_c420_4096x4096.jpg", resize(4096, 4096))
edit("c444_photo_16x16_q50.jpg", "wide_sampling_65500x64.jpg",
     lambda data: sampling([0x14, 0x14, 0x12])(resize(65500, 64)(data)))
edit("c444_photo_16x16_q50.jpg", "fractional_sampling_16x16.jpg", sampling([0x31, 0x21, 0x11]))
edit("prog_c420_photo_255x255.jpg", "prog_undefined_ac_table_255x255.jpg",
     drop_table_before_scan(2))
edit("c420_grad_17x9_q90.jpg", "frame_after_scan_c420_17x9.jpg", frame_again_before_end)
edit("prog_c422_grad_17x9_ijg.jpg", "frame_after_scans_prog_17x9.jpg", frame_again_before_end)

def without_adobe_marker(data):
    start, end, _ = next(s for s in segments(data) if s[2] == 0xEE)
    return data[:start] + data[end:]


def component_ids(ids):
    def change(data):
        for start, _, marker in segments(data):
            if marker == 0xC0:
                for c, id in enumerate(ids):
                    data[start + 10 + 3 * c] = id
            if marker == 0xDA:
                for c in range(data[start + 4]):
                    data[start + 5 + 2 * c] = ids[c]
        return data
    return change


def adobe_transform(transform):
    def change(data):
        data[next(s for s in segments(data) if s[2] == 0xEE)[1] - 1] = transform
        return data
    return change


def with_jfif_marker(data):
    return data[:2] + bytes.fromhex("ffe000104a46494600010100000100010000") + data[2:]


# The RGB-coded corpus file with the markers that decide its colour space changed.
RGB_SOURCE = "adobe_rgb_photo_100x75.jpg"
edit(RGB_SOURCE, "space_rgb_ids_100x75.jpg", without_adobe_marker)
edit(RGB_SOURCE, "space_ycc_ids_100x75.jpg",
     lambda data: component_ids([1, 2, 3])(without_adobe_marker(data)))
edit(RGB_SOURCE, "space_other_ids_100x75.jpg",
     lambda data: component_ids([5, 6, 7])(without_adobe_marker(data)))
edit(RGB_SOURCE, "space_adobe1_100x75.jpg", adobe_transform(1))
edit(RGB_SOURCE, "space_adobe2_100x75.jpg", adobe_transform(2))
edit(RGB_SOURCE, "space_jfif_adobe0_100x75.jpg", with_jfif_marker)

for picture in ("cmyk_adobe_64x48.jpg", os.path.join(CORPUS, "cmyk_im.jpg")):
    name = os.path.splitext(os.path.basename(picture))[0]
    subprocess.run(["convert", os.path.join(HERE, picture), "-colorspace", "sRGB", "-depth", "8",
                    os.path.join(HERE, "viewer", name + ".png")], check=True)
