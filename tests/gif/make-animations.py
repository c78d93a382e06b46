#!/usr/bin/python3
"""The GIF reader's comparison set: animations written by Pillow and by ImageMagick, beside the
fixtures of tests/data/gif, each with the frames ImageMagick's `convert in.gif -coalesce`
composites from it. Usage: make-animations.py FIXTURES OUTDIR

OUTDIR receives the animations, NAME.rgba (every coalesced frame, 8-bit RGBA, one after
another) and manifest.tsv: name, GIF, width, height, frames, delays (comma-separated), and
whether the GIF has a global colour table (ImageMagick fills a screen without one with its own
opaque background colour where the reader's stays transparent)."""
import os
import subprocess
import sys

from PIL import Image, ImageDraw

CONVERT = "/usr/bin/convert"


def pillow_animations(out):
    """Pillow crops each frame after the first to what changed and gives frames whose colours
    differ from the first's a local colour table."""
    def shapes(size, count, background, draw_frame):
        frames = []
        for i in range(count):
            picture = Image.new("RGBA", size, background)
            draw_frame(ImageDraw.Draw(picture), i)
            frames.append(picture)
        return frames

    def moving_box(draw, i):
        draw.rectangle([i * 3, i * 2, i * 3 + 8, i * 2 + 6], fill=(255, 40 * i, 0, 255))
        draw.point([(23 - i, 15 - i)], fill=(0, 0, 255, 255))

    frames = shapes((24, 16), 6, (0, 0, 0, 0), moving_box)
    frames[0].save(os.path.join(out, "pillow_disposals.gif"), save_all=True,
                   append_images=frames[1:], duration=[30, 40, 50, 60, 70, 80],
                   disposal=[2, 3, 1, 0, 3, 2], loop=0)

    def ball(draw, i):
        draw.ellipse([i * 5, 2, i * 5 + 12, 14], fill=(200, 20 * i, 50, 255))

    frames = [frame.convert("RGB").quantize(4 + 4 * i) for i, frame in
              enumerate(shapes((30, 20), 4, (10, 100, 200, 255), ball))]
    frames[0].save(os.path.join(out, "pillow_local_palettes.gif"), save_all=True,
                   append_images=frames[1:], duration=100, disposal=1)

    def stripes(draw, i):
        for x in range(0, 40, 4):
            draw.line([(x + i, 0), (x + i, 29)], fill=(x * 6, 255 - x * 6, 128, 255))
        draw.rectangle([10 + i, 8, 20 + i, 18], fill=(0, 0, 0, 0))

    frames = shapes((40, 30), 3, (250, 250, 250, 255), stripes)
    frames[0].save(os.path.join(out, "pillow_transparent_holes.gif"), save_all=True,
                   append_images=frames[1:], duration=[5, 0, 65535], disposal=2)


def magick_animations(out):
    def convert(name, *arguments):
        subprocess.run([CONVERT, *arguments, os.path.join(out, name)], check=True)

    # Offset frames on a larger page, each disposed of its own way.
    convert("magick_dispose_each.gif",
            "-size", "20x16", "xc:navy", "-set", "page", "20x16+0+0",
            "-dispose", "previous", "-delay", "7", "(", "-size", "6x5", "xc:red", "-set", "page",
            "+3+4", ")",
            "-dispose", "background", "-delay", "9", "(", "-size", "9x4", "xc:gold", "-set",
            "page", "+8+2", ")",
            "-dispose", "none", "-delay", "11", "(", "-size", "4x9", "xc:teal", "-set", "page",
            "+14+6", ")",
            "-dispose", "previous", "-delay", "13", "(", "-size", "5x5", "xc:white", "-set",
            "page", "+1+10", ")",
            "-set", "page", "20x16")
    # Interlaced frames, the later ones with colours of their own, and a transparent one.
    convert("magick_interlaced_local.gif",
            "-interlace", "GIF", "-delay", "20",
            "-size", "33x17", "gradient:red-blue",
            "(", "-size", "33x17", "plasma:fractal", "-seed", "7", "-colors", "40", ")",
            "(", "-size", "17x9", "xc:none", "-fill", "lime", "-draw", "circle 8,4 8,1",
            "-set", "page", "+9+4", ")",
            "-set", "dispose", "none")


def coalesce(name, gif, out):
    """ImageMagick's frames of the GIF, and a manifest line for them."""
    info = subprocess.run([CONVERT, gif, "-coalesce", "-format", "%w %h %T\n", "info:"],
                          check=True, capture_output=True, text=True).stdout.split("\n")
    frames = [line.split() for line in info if line]
    subprocess.run([CONVERT, gif, "-coalesce", "-depth", "8",
                    "RGBA:" + os.path.join(out, name + ".rgba")], check=True)
    with open(gif, "rb") as f:
        global_table = f.read(11)[10] >> 7
    width, height = frames[0][0], frames[0][1]
    delays = ",".join(frame[2] for frame in frames)
    return "\t".join([name, gif, width, height, str(len(frames)), delays, str(global_table)])


def main(fixtures, out):
    os.makedirs(out, exist_ok=True)
    pillow_animations(out)
    magick_animations(out)
    gifs = [(name, os.path.join(out, name)) for name in os.listdir(out) if name.endswith(".gif")]
    gifs += [(name, os.path.join(fixtures, name)) for name in os.listdir(fixtures)
             if name.endswith(".gif")]
    lines = [coalesce(name[:-4], path, out) for name, path in sorted(gifs)]
    with open(os.path.join(out, "manifest.tsv"), "w") as manifest:
        manifest.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
