"""The window's own pictures: the faceted teal background and the logo."""

import numpy as np

from artlib import DEEP, TEAL, TEAL_DARK, render

BG_W, BG_H = 600, 300


def _facets():
    """A fixed, jittered grid of points, each cell split into two triangles;
    every triangle gets a small brightness offset of its own."""
    rng = np.random.default_rng(20240611)
    cols, rows = 7, 4
    xs = np.linspace(-40, BG_W + 40, cols + 1)
    ys = np.linspace(-40, BG_H + 40, rows + 1)
    pts = np.zeros((rows + 1, cols + 1, 2))
    for j, y in enumerate(ys):
        for i, x in enumerate(xs):
            jx = rng.uniform(-28, 28) if 0 < i < cols else 0
            jy = rng.uniform(-22, 22) if 0 < j < rows else 0
            pts[j, i] = (x + jx, y + jy)
    tris = []
    for j in range(rows):
        for i in range(cols):
            a, b = pts[j, i], pts[j, i + 1]
            c, d = pts[j + 1, i], pts[j + 1, i + 1]
            if (i + j) % 2:
                tris += [(a, b, d), (a, d, c)]
            else:
                tris += [(a, b, c), (b, d, c)]
    offsets = rng.uniform(-1.0, 1.0, len(tris))
    return tris, offsets


def background():
    ss = 4  # samples per pixel and axis, for clean facet edges
    yy, xx = np.mgrid[0:BG_H * ss, 0:BG_W * ss]
    px = (xx + 0.5) / ss
    py = (yy + 0.5) / ss
    shade = np.zeros(px.shape)
    tris, offsets = _facets()
    for (a, b, c), off in zip(tris, offsets):
        def side(p, q):
            return (q[0] - p[0]) * (py - p[1]) - (q[1] - p[1]) * (px - p[0])
        s1, s2, s3 = side(a, b), side(b, c), side(c, a)
        inside = ((s1 >= 0) & (s2 >= 0) & (s3 >= 0)) | \
                 ((s1 <= 0) & (s2 <= 0) & (s3 <= 0))
        shade[inside] = off
    shade = shade.reshape(BG_H, ss, BG_W, ss).mean(axis=(1, 3))
    # darker towards the corners: elliptical distance from the centre
    y, x = np.mgrid[0:BG_H, 0:BG_W]
    dx = (x + 0.5 - BG_W / 2) / (BG_W / 2)
    dy = (y + 0.5 - BG_H / 2) / (BG_H / 2)
    t = np.clip((dx * dx + dy * dy) / 2, 0, 1) ** 0.9
    centre = np.array(TEAL, float)
    corner = np.array(TEAL_DARK, float)
    img = centre + (corner - centre) * t[..., None]
    img += shade[..., None] * np.array([3.0, 4.5, 4.0])  # faint facets
    # ordered dither keeps the gradient free of banding
    bayer = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9],
                      [15, 7, 13, 5]]) / 16.0 - 0.47
    img += np.tile(bayer, (BG_H // 4, BG_W // 4))[..., None]
    return np.clip(np.round(img), 0, 255).astype(np.uint8)


def logo():
    """White rounded square carrying the emblem: a package cube whose front
    opens into a down arrow, with a few white dots around."""
    g = DEEP
    mid = (38, 170, 128)
    light = (104, 212, 170)
    cx, cy = 144, 59
    body = ('<defs><filter id="s" x="-30%" y="-30%" width="160%" '
            'height="160%"><feGaussianBlur stdDeviation="3"/></filter>'
            '</defs>')
    body += ('<rect x="%g" y="%g" width="92" height="92" rx="22" '
             'fill="rgb(6,84,62)" fill-opacity="0.28" filter="url(#s)"/>'
             % (cx - 46, cy - 44))
    body += ('<rect x="%g" y="%g" width="92" height="92" rx="22" '
             'fill="white"/>' % (cx - 46, cy - 46))
    # isometric cube: top, left and right faces
    s = 26  # half width
    h = 15  # rise of the top face
    t = cy - 30
    top = [(cx, t), (cx + s, t + h), (cx, t + 2 * h), (cx - s, t + h)]
    left = [(cx - s, t + h), (cx, t + 2 * h), (cx, t + 2 * h + 30),
            (cx - s, t + h + 30)]
    right = [(cx + s, t + h), (cx, t + 2 * h), (cx, t + 2 * h + 30),
             (cx + s, t + h + 30)]

    def poly(pts, c):
        return '<polygon points="%s" fill="rgb(%d,%d,%d)"/>' % (
            " ".join("%g,%g" % p for p in pts), *c)
    body += poly(top, light) + poly(left, mid) + poly(right, g)
    # white down arrow on the front edge
    ax, ay = cx, t + 2 * h + 4
    body += ('<path d="M%g,%g V%g M%g,%g L%g,%g L%g,%g" fill="none" '
             'stroke="white" stroke-width="4" stroke-linecap="round" '
             'stroke-linejoin="round"/>'
             % (ax, ay - 24, ay + 16, ax - 9, ay + 7, ax, ay + 16, ax + 9,
                ay + 7))
    dots = [(62, 30, 3, 0.9), (44, 70, 2, 0.7), (80, 94, 2.5, 0.8),
            (226, 24, 2.5, 0.85), (248, 62, 3, 0.9), (214, 96, 2, 0.7),
            (106, 12, 1.5, 0.6), (190, 106, 1.5, 0.6)]
    body += "".join('<circle cx="%g" cy="%g" r="%g" fill="white" '
                    'fill-opacity="%g"/>' % d for d in dots)
    return render(288, 118, body)
