"""Renders the artwork into resources/ and, for review, a contact sheet and a
mock of the window.

    render.py                 every skin image and both window pictures
    render.py --sheet OUT     contact sheet of all of them (labels, 2x zoom)
    render.py --mock OUT      the window as the controls would compose it
                              (tools/mock-window.sh)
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


# Sizes the controls and the window rely on.
SIZES = {"MlSkinCheckBox": (68, 17), "MlSkinButton": (340, 27),
         "MlSkinDropdownMenu": (60, 32), "MlSkinBar_base": (102, 13),
         "MlSkinBar_cur": (102, 13), "MlSkinScrollbar_bkg": (10, 62),
         "MlSkinScrollbar_horz_bkg": (34, 10), "关闭": (96, 20),
         "缩小": (96, 20), "btn": (664, 48)}
for _s in ("down", "highlight", "normal"):
    SIZES["MlSkinScrollbar_bar_" + _s] = (10, 42)
    SIZES["MlSkinScrollbar_horzbar_" + _s] = (34, 10)
    for _d, _wh in (("up", (10, 9)), ("down", (10, 9)), ("left", (9, 10)),
                    ("right", (9, 10))):
        SIZES["MlSkinScrollbar_arrow%s_%s" % (_d, _s)] = _wh


def render_all():
    os.makedirs(SKIN_PNG, exist_ok=True)
    os.makedirs(WINDOW, exist_ok=True)
    for index, name, mode, file in image_list():
        build, is_cut = skin.IMAGES[name]
        img = build()
        if name in SIZES:
            assert (img.shape[1], img.shape[0]) == SIZES[name], name
        path = os.path.join(SKIN_PNG, file)
        if name in skin.OPAQUE:
            assert mode == "dmOpaque", name
            artlib.save_rgb(path, img)
        else:
            assert mode == "dmBlend", name
            artlib.save_rgba(path, artlib.compensate(img) if is_cut else img)
    bg = window.background()
    assert bg.shape == (300, 600, 3)
    artlib.save_rgb(os.path.join(WINDOW, "background.png"), bg)
    logo = window.logo()
    assert logo.shape == (118, 288, 4)
    artlib.save_rgba(os.path.join(WINDOW, "logo.png"), logo)


def load(path):
    return np.array(Image.open(path).convert("RGBA"))


FONT = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"


def sheet(out, width=1400):
    """One labelled tile per picture, over the window's teal (or white for
    pictures made for light faces), flowed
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
        canvas[...] = (255, 255, 255, 255) if name in skin.LIGHT else teal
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


# --- Mock of the window -------------------------------------------------------
# Composed the way the controls compose it: frames cut from their strips (the
# eight blending passes included), the track stretched by thirds, the fill by
# its caps of 6, everything blended onto the background with the row blend.

LATIN = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def frame(name, index, count):
    img = load(os.path.join(SKIN_PNG, file_of(name)))
    fw = img.shape[1] // count
    return artlib.cut(img[:, fw * index:fw * (index + 1)])


def file_of(name):
    return {n: f for _, n, _, f in image_list()}[name]


def stretch_cols(img, width):
    src = np.arange(width) * img.shape[1] // width
    return img[:, src]


def progress(bar_w, value, maximum):
    track = load(os.path.join(SKIN_PNG, file_of("MlSkinBar_base")))
    third = track.shape[1] // 3
    out = np.concatenate([track[:, :third],
                          stretch_cols(track[:, third:track.shape[1] - third],
                                       bar_w - 2 * third),
                          track[:, track.shape[1] - third:]], axis=1)
    fill = load(os.path.join(SKIN_PNG, file_of("MlSkinBar_cur")))
    w = value * bar_w // maximum
    cap = 6
    if w > cap + 3:
        left = artlib.cut(fill[:, :cap])
        mid = artlib.cut(fill[:, cap:fill.shape[1] - cap])
        right = artlib.cut(fill[:, fill.shape[1] - cap:])
        bar = np.concatenate([left, stretch_cols(mid, w - 2 * cap), right],
                             axis=1)
        artlib.over(out, bar)
    return out


def text(img, xy, s, size, colour, font=LATIN, anchor="la"):
    from PIL import ImageDraw, ImageFont
    pil = Image.fromarray(img[..., :3])
    ImageDraw.Draw(pil).text(xy, s, fill=colour,
                             font=ImageFont.truetype(font, size),
                             anchor=anchor)
    img[..., :3] = np.array(pil)


def page(kind):
    img = load(os.path.join(WINDOW, "background.png"))
    white = (255, 255, 255)
    if kind != "custom":
        artlib.over(img, load(os.path.join(WINDOW, "logo.png")), 149, 55)
    artlib.over(img, frame("关闭", 1 if kind == "running" else 0, 4), 568, 8)
    artlib.over(img, frame("缩小", 2 if kind == "custom" else 0, 4), 542, 8)
    text(img, (10, 17), "软件运行库Dorv_3.5[x86/x64] - dorv.example", 12,
         white, FONT, "lm")
    if kind in ("main", "custom"):
        artlib.over(img, frame("btn", 1 if kind == "custom" else 0, 4),
                    212, 210)
        text(img, (295, 234), "立即安装(I)", 15, (0, 128, 0), FONT, "mm")
        text(img, (10, 287), "VB6/VC2005/VC2008/VC2010/VC2012/VC2013/"
             "VC2015-2022/DX9", 11, white, LATIN, "lm")
        text(img, (592, 288), "自定义安装>" if kind == "main" else "<返回",
             12, white, FONT, "rm")
    if kind == "custom":
        boxes = [(279, 98, "Visual Basic Virtual Machine 6", 2),
                 (75, 52, "Microsoft Visual C++ 2005", 2),
                 (75, 75, "Microsoft Visual C++ 2008", 3),
                 (75, 98, "Microsoft Visual C++ 2010", 0),
                 (75, 121, "Microsoft Visual C++ 2012", 2),
                 (279, 52, "Microsoft Visual C++ 2013", 1),
                 (279, 75, "Microsoft Visual C++ 2015-2022", 2),
                 (279, 121, "DirectX9.0C", 2)]
        for x, y, caption, f in boxes:
            artlib.over(img, frame("MlSkinCheckBox", f, 4), 40 + x, 34 + y)
            text(img, (40 + x + 20, 34 + y + 9), caption, 11, white, LATIN,
                 "lm")
    if kind == "running":
        text(img, (40, 238), "Installing Microsoft Visual C++ 2010...", 11,
             white, LATIN, "lm")
        bar = progress(522, 58, 100)
        artlib.over(img, bar, 40, 248 + (17 - bar.shape[0]) // 2)
    return img


def mock(out):
    pages = [page(k) for k in ("main", "custom", "running")]
    gap = np.full((8, 600, 4), 255, np.uint8)
    Image.fromarray(np.concatenate([pages[0], gap, pages[1], gap, pages[2]],
                                   axis=0)[..., :3]).save(out)


def main(argv):
    if len(argv) == 3 and argv[1] == "--sheet":
        sheet(argv[2])
    elif len(argv) == 3 and argv[1] == "--mock":
        mock(argv[2])
    elif len(argv) == 1:
        render_all()
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
