#!/usr/bin/env python3
"""Resizes a raw picture with Pillow, as the resize tests take it to compare.

usage: pillow-resize.py IN WIDTH HEIGHT TO_WIDTH TO_HEIGHT OUT_PREFIX

IN holds WIDTH x HEIGHT pixels, four bytes each (r, g, b, a). Writes OUT_PREFIX.FILTER for
each filter, four bytes a pixel, from Image.resize((TO_WIDTH, TO_HEIGHT), filter):
lanczos, box and bilinear of the picture premultiplied (mode RGBa, its bytes as Pillow leaves
them: premultiplied) and nearest of the picture as it is (RGBA)."""
import sys

from PIL import Image

path, width, height, to_width, to_height, prefix = sys.argv[1:]
size = (int(width), int(height))
target = (int(to_width), int(to_height))
with open(path, "rb") as raw:
    picture = Image.frombytes("RGBA", size, raw.read())
premultiplied = picture.convert("RGBa")
filters = {
    "lanczos": Image.Resampling.LANCZOS,
    "box": Image.Resampling.BOX,
    "bilinear": Image.Resampling.BILINEAR,
}
for name, resampling in filters.items():
    with open(prefix + "." + name, "wb") as out:
        out.write(premultiplied.resize(target, resampling).tobytes())
with open(prefix + ".nearest", "wb") as out:
    out.write(picture.resize(target, Image.Resampling.NEAREST).tobytes())
