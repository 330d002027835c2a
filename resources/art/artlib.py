"""Drawing helpers for the artwork: SVG rendering, strips, the frame-cutting
simulation and strict PNG output."""

import io
import subprocess

import numpy as np
from PIL import Image

# One palette for everything.
TEAL = (61, 189, 154)
TEAL_DARK = (27, 157, 121)
DEEP = (17, 128, 96)  # glyphs and marks on white surfaces
INK = (44, 62, 58)  # dark glyphs on light faces
WHITE = (255, 255, 255)
RED = (232, 76, 76)
RED_DARK = (196, 52, 52)
AMBER = (242, 170, 40)
BLUE = (46, 142, 214)


def rgb(c, a=None):
    """SVG colour text; a is an opacity 0..1."""
    s = "rgb(%d,%d,%d)" % c
    return s if a is None else '%s" fill-opacity="%.3f' % s


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">%s</svg>' % (w, h, w, h, body))


def render(w, h, body):
    """Renders SVG markup to a straight-alpha RGBA array of h x w x 4."""
    png = subprocess.run(["rsvg-convert", "--format=png"],
                         input=svg(w, h, body).encode(), capture_output=True,
                         check=True).stdout
    img = Image.open(io.BytesIO(png)).convert("RGBA")
    assert img.size == (w, h), (img.size, w, h)
    return np.array(img)


def strip(frames):
    """Frames side by side, frame 0 leftmost."""
    return np.concatenate(frames, axis=1)


def stack(frames):
    return np.concatenate(frames, axis=0)


# --- Frame cutting ---------------------------------------------------------
# The toolkit cuts frames, bands and slices out of a blended strip by
# blending it eight times onto an all-zero picture (integer blend with a bias
# of 128 and a shift by 8). Faint alpha shrinks on the way: alpha 11 or less
# vanishes, alpha 64 white ends as colour 230 alpha 58. Strips that are cut
# are stored pre-compensated, so that what the controls draw is the design.

def _eight_pass_table():
    fa = np.arange(256, dtype=np.int64)[:, None]
    fc = np.arange(256, dtype=np.int64)[None, :]
    b = np.zeros((256, 256), dtype=np.int64)
    for _ in range(8):
        b = (256 * b + 128 + fa * (fc - b)) >> 8
    b[0, :] = 0
    return b  # b[Fa, Fc]: the channel value after eight passes


CUT = _eight_pass_table()
CUT_ALPHA = np.array([CUT[a, a] for a in range(256)])


def cut(img):
    """What eight blending passes make of a strip's pixels."""
    a = img[..., 3].astype(np.int64)
    out = np.empty_like(img)
    for ch in range(4):
        out[..., ch] = CUT[a, img[..., ch].astype(np.int64)]
    return out


def _best_stored(r, g, b, a, bg=TEAL):
    """The stored pixel whose cut result, blended over the palette's teal,
    comes nearest to the wanted pixel blended over it."""
    if a == 0:
        return (0, 0, 0, 0)
    want = np.array([r, g, b], dtype=np.int64) * a
    bgv = np.array(bg, dtype=np.int64)
    best, best_err = None, None
    for sa in range(max(a - 8, 1), min(a + 64, 255) + 1):
        ga = int(CUT_ALPHA[sa])
        prem = CUT[sa] * ga  # stored channel value -> premultiplied result
        err = 0
        px = [0, 0, 0]
        for ch in range(3):
            d = prem - want[ch] - bgv[ch] * (ga - a)
            k = int(np.argmin(np.abs(d)))
            px[ch] = k
            err += int(d[k]) ** 2
        err += (255 * (ga - a)) ** 2 // 8  # keep the coverage honest too
        if best_err is None or err < best_err:
            best, best_err = (px[0], px[1], px[2], sa), err
    return best


def compensate(img):
    """The strip to store so that cutting it gives (nearly) img."""
    flat = img.reshape(-1, 4)
    uniq, inv = np.unique(flat, axis=0, return_inverse=True)
    table = np.array([_best_stored(*map(int, p)) if p[3] < 255 else p
                      for p in uniq], dtype=np.uint8)
    return table[inv.reshape(-1)].reshape(img.shape)


# --- Output ----------------------------------------------------------------

def clean(img):
    """Fully transparent pixels carry no colour."""
    img = img.copy()
    img[img[..., 3] == 0] = 0
    return img


def save_rgba(path, img):
    Image.fromarray(clean(img), "RGBA").save(path, optimize=True)


def save_rgb(path, img):
    if img.shape[2] == 4:
        assert (img[..., 3] == 255).all(), path
        img = img[..., :3]
    Image.fromarray(np.ascontiguousarray(img), "RGB").save(path, optimize=True)


def over(dst, src, x=0, y=0):
    """Blends an RGBA src onto an RGBA dst at (x, y), in place, with the
    toolkit's row blend: contribution and loss rounded separately."""
    h, w = src.shape[:2]
    d = dst[y:y + h, x:x + w].astype(np.int64)
    s = src.astype(np.int64)
    a = s[..., 3:4]
    d[..., :3] = np.clip(d[..., :3] + ((s[..., :3] * a + 128) >> 8) -
                         ((d[..., :3] * a + 128) >> 8), 0, 255)
    d[..., 3:] = np.clip(d[..., 3:] + a - ((d[..., 3:] * a + 128) >> 8), 0,
                         255)
    dst[y:y + h, x:x + w] = d.astype(np.uint8)
    return dst
