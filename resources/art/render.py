"""Renders the artwork into resources/ and, for review, a contact sheet and a
mock of the window.

    render.py                 every skin image and both window pictures
    render.py --sheet OUT     contact sheet of all of them (labels, 2x zoom)
    render.py --mock OUT      the window as the controls would compose it
"""

import os
import sys

import numpy as np
from PIL import Image

import artlib
import skin
import window

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SKIN_PNG = os.path.join(ROOT, "resources", "skin", "png")
WINDOW = os.path.join(ROOT, "resources", "window")


def image_list():
    rows = []
    with open(os.path.join(ROOT, "resources", "skin", "images.tsv"),
              encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            index, name, mode, file = line.rstrip("\n").split("\t")
            rows.append((int(index), name, mode, file))
    return rows


def render_all():
    os.makedirs(SKIN_PNG, exist_ok=True)
    os.makedirs(WINDOW, exist_ok=True)
    for index, name, mode, file in image_list():
        build, is_cut = skin.IMAGES[name]
        img = build()
        path = os.path.join(SKIN_PNG, file)
        if name in skin.OPAQUE:
            assert mode == "dmOpaque", name
            artlib.save_rgb(path, img)
        else:
            assert mode == "dmBlend", name
            artlib.save_rgba(path, artlib.compensate(img) if is_cut else img)
    artlib.save_rgb(os.path.join(WINDOW, "background.png"),
                    window.background())
    artlib.save_rgba(os.path.join(WINDOW, "logo.png"), window.logo())


def load(path):
    return np.array(Image.open(path).convert("RGBA"))


FONT = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"


def sheet(out, width=1400):
    """One labelled tile per picture, each over the window's teal, flowed
    into rows; small pictures are zoomed 2x (nearest) so pixels show."""
    from PIL import ImageDraw, ImageFont
    font = ImageFont.truetype(FONT, 11)
    teal = load(os.path.join(WINDOW, "background.png"))[150, 300].copy()
    entries = [("%d" % i, n, os.path.join(SKIN_PNG, f))
               for i, n, _, f in image_list()]
    entries += [("", "background", os.path.join(WINDOW, "background.png")),
                ("", "logo", os.path.join(WINDOW, "logo.png"))]
    tiles = []
    for i, name, path in entries:
        img = load(path)
        h, w = img.shape[:2]
        zoom = 2 if max(w, h) <= 200 else 1
        canvas = np.zeros((h, w, 4), np.uint8)
        canvas[...] = teal
        artlib.over(canvas, img)
        tile = Image.fromarray(canvas, "RGBA").resize((w * zoom, h * zoom),
                                                      Image.NEAREST)
        label = "%s %s  %dx%d" % (i, name, w, h)
        tw = int(font.getlength(label))
        tiles.append((tile, label, max(tile.width, tw)))
    pad, lab = 10, 16
    rows, row, x = [], [], pad
    for t in tiles:
        if row and x + t[2] + pad > width:
            rows.append(row)
            row, x = [], pad
        row.append(t)
        x += t[2] + pad
    rows.append(row)
    height = pad + sum(max(t[0].height for t in r) + lab + pad for r in rows)
    sheet_img = Image.new("RGB", (width, height), (244, 246, 245))
    draw = ImageDraw.Draw(sheet_img)
    y = pad
    for r in rows:
        x = pad
        rh = max(t[0].height for t in r)
        for tile, label, tw in r:
            sheet_img.paste(tile.convert("RGB"), (x, y))
            draw.text((x, y + tile.height + 2), label, fill=(40, 50, 48),
                      font=font)
            x += tw + pad
        y += rh + lab + pad
    sheet_img.save(out)


def main(argv):
    if len(argv) == 3 and argv[1] == "--sheet":
        sheet(argv[2])
    elif len(argv) == 1:
        render_all()
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
