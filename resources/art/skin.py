"""The skin images: one function per picture, SVG drawn on the pixel grid.

Each entry gives the picture and whether the toolkit cuts it into frames,
bands or slices (then it is stored pre-compensated, see artlib.cut)."""

from artlib import (AMBER, BLUE, DEEP, INK, RED, RED_DARK, TEAL, TEAL_DARK,
                    WHITE, render, strip)

W = WHITE


def fill(c, a=1.0):
    return 'fill="rgb(%d,%d,%d)" fill-opacity="%.3f"' % (c + (a,))


def stroke(c, a=1.0, w=1.0):
    return ('fill="none" stroke="rgb(%d,%d,%d)" stroke-opacity="%.3f" '
            'stroke-width="%.2f" stroke-linecap="round" '
            'stroke-linejoin="round"' % (c + (a, w)))


def rect(x, y, w, h, r, paint):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (
        x, y, w, h, r, paint)


def path(d, paint):
    return '<path d="%s" %s/>' % (d, paint)


def circle(cx, cy, r, paint):
    return '<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r, paint)


def pixels(runs, paint):
    """Pixel-exact shape from (x, y, w, h) runs: small triangles stay crisp."""
    return "".join(rect(x, y, w, h, 0, paint) for x, y, w, h in runs)


# --- Main window strips -------------------------------------------------------

def _btn_face(dy, top, bottom, shadow, glow, face_alpha=1.0):
    grad = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="rgb(%d,%d,%d)"/>'
            '<stop offset="1" stop-color="rgb(%d,%d,%d)"/>'
            '</linearGradient>'
            '<filter id="s" x="-20%%" y="-50%%" width="140%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%g"/></filter></defs>'
            % (top + bottom + (shadow[2] if shadow else 1,)))
    body = grad
    x, y, w, h, r = 4, 4 + dy, 158, 40, 20
    if shadow:
        sdy, salpha, _ = shadow
        body += rect(x + 1, y + sdy, w - 2, h, r, fill((8, 92, 68), salpha) +
                     ' filter="url(#s)"')
    if glow:
        body += rect(x - 1, y - 1, w + 2, h + 2, r + 1, stroke(W, glow, 2))
    body += rect(x, y, w, h, r, 'fill="url(#g)" fill-opacity="%.3f"'
                 % face_alpha)
    # a one-pixel light rim along the top keeps the face crisp against teal
    body += rect(x + 0.5, y + 0.5, w - 1, h - 1, r - 0.5,
                 stroke(W, 0.9 * face_alpha, 1))
    return render(166, 48, body)


def btn():
    return strip([
        _btn_face(0, (255, 255, 255), (230, 246, 240), (2, 0.45, 2), 0),
        _btn_face(0, (255, 255, 255), (242, 252, 248), (3, 0.5, 2.5), 0.3),
        _btn_face(1, (226, 243, 237), (212, 237, 229), (1, 0.35, 1), 0),
        _btn_face(0, (255, 255, 255), (255, 255, 255), None, 0, 0.45),
    ])


def _caption_button(glyph, bgs):
    frames = []
    for bg, ga in bgs:
        body = ""
        if bg:
            body += rect(0, 0, 24, 20, 3, fill(*bg))
        body += glyph(ga)
        frames.append(render(24, 20, body))
    return strip(frames)


def _x_glyph(a, cx=12, cy=10, s=4.5, w=1.4, c=W):
    return path("M%g,%g L%g,%g M%g,%g L%g,%g" % (
        cx - s, cy - s, cx + s, cy + s, cx + s, cy - s, cx - s, cy + s),
        stroke(c, a, w))


def _min_glyph(a):
    return rect(7, 10, 10, 1, 0, fill(W, a))


def _max_glyph(a):
    return rect(7.5, 5.5, 9, 9, 1, stroke(W, a, 1))


def _restore_glyph(a):
    return (rect(7.5, 7.5, 7, 7, 1, stroke(W, a, 1)) +
            path("M9.5,5.5 H15.5 A1,1 0 0 1 16.5,6.5 V12.5", stroke(W, a, 1)))


CLOSE_STATES = [(None, 0.92), ((RED, 1.0), 1.0), ((RED_DARK, 1.0), 1.0),
                (None, 0.4)]
PLAIN_STATES = [(None, 0.92), ((W, 0.2), 1.0), ((W, 0.32), 1.0), (None, 0.4)]


def close():
    return _caption_button(_x_glyph, CLOSE_STATES)


def minimise():
    return _caption_button(_min_glyph, PLAIN_STATES)


def _check_mark(c, a=1.0, w=2.0, scale=1.0, ox=0.0, oy=0.0):
    pts = [(4.6, 8.7), (7.3, 11.3), (12.6, 5.9)]
    d = "M%g,%g L%g,%g L%g,%g" % sum(
        ((x * scale + ox, y * scale + oy) for x, y in pts), ())
    return path(d, stroke(c, a, w))


def _box(size, state):
    """Check box: 0 unticked, 1 unticked hot, 2 ticked, 3 ticked hot."""
    s = size
    o = (s - 15) / 2
    body = ""
    if state in (1, 3):
        body += rect(o - 0.5, o - 0.5, 16, 16, 4, stroke(W, 0.5, 1))
    if state < 2:
        body += rect(o + 1, o + 1, 13, 13, 2.5,
                     fill(W, 0.14 if state == 0 else 0.3))
        body += rect(o + 0.5, o + 0.5, 14, 14, 3, stroke(W, 0.95, 1))
    else:
        body += rect(o, o, 15, 15, 3.5, fill(W))
        body += _check_mark(DEEP if state == 2 else TEAL_DARK, 1.0, 2.0,
                            ox=o - 0.5, oy=o - 0.5)
    return render(s, s, body)


def checkbox():
    return strip([_box(17, i) for i in range(4)])


def _radio(state):
    body = ""
    if state in (1, 3):
        body += circle(8.5, 8.5, 8, stroke(W, 0.5, 1))
    if state < 2:
        body += circle(8.5, 8.5, 6.5, fill(W, 0.14 if state == 0 else 0.3))
        body += circle(8.5, 8.5, 7, stroke(W, 0.95, 1))
    else:
        body += circle(8.5, 8.5, 7.5, fill(W))
        body += circle(8.5, 8.5, 3.5, fill(DEEP if state == 2 else TEAL_DARK))
    return render(17, 17, body)


def radiobtn():
    return strip([_radio(i) for i in range(4)])


def bar_base():
    return render(102, 13, rect(0, 2, 102, 9, 4.5, fill(W, 0.24)) +
                  rect(0.5, 2.5, 101, 8, 4, stroke(W, 0.2, 1)))


def bar_cur():
    grad = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="rgb(222,247,238)"/>'
            '</linearGradient></defs>')
    return render(102, 13, grad + rect(0, 2, 102, 9, 4.5, 'fill="url(#g)"'))


# --- Generic buttons ----------------------------------------------------------

def _face(w, h, face, edge, extra=""):
    return render(w, h, rect(0.5, 0.5, w - 1, h - 1, 3,
                             fill(*face) + ' stroke="rgb(%d,%d,%d)"' % edge) +
                  extra)


def skin_button():
    return strip([
        _face(68, 27, (W,), (178, 214, 203)),
        _face(68, 27, ((241, 251, 247),), TEAL),
        _face(68, 27, ((221, 242, 235),), TEAL_DARK),
        _face(68, 27, ((244, 246, 245),), (206, 214, 211)),
        _face(68, 27, (W,), TEAL_DARK,
              rect(1.5, 1.5, 65, 24, 2, stroke(TEAL, 0.6, 1))),
    ])


def dropdown_menu():
    frames = []
    for bg, ga in [(None, 0.85), ((TEAL, 0.16), 1.0), ((TEAL, 0.3), 1.0),
                   (None, 0.35)]:
        body = rect(0, 8, 1, 16, 0, fill((178, 214, 203)))
        if bg:
            body += rect(2, 5, 12, 22, 2, fill(*bg))
        body += path("M5,14.5 L8,17.5 L11,14.5", stroke(INK, ga, 1.5))
        frames.append(render(15, 32, body))
    return strip(frames)


def flat_btn():
    frames = []
    for paint in [fill(W, 0.1), fill(W, 0.22), fill(TEAL_DARK, 0.45),
                  fill(W, 0.05), fill(W, 0.1) + ' stroke="white" '
                  'stroke-opacity="0.75"']:
        frames.append(render(68, 27, rect(0.5, 0.5, 67, 26, 3, paint)))
    return strip(frames)


def tool_btn():
    frames = []
    for paint in [fill(W, 0.08), fill(W, 0.2) + ' stroke="white" '
                  'stroke-opacity="0.4"', fill(TEAL_DARK, 0.45),
                  fill(W, 0.04)]:
        frames.append(render(24, 24, rect(0.5, 0.5, 23, 23, 3, paint)))
    return strip(frames)


# --- Scroll bar pieces --------------------------------------------------------

def _arrow_runs(direction):
    """A crisp six-by-three triangle pointing the given way."""
    up = [(4, 3, 2, 1), (3, 4, 4, 1), (2, 5, 6, 1)]
    if direction == "up":
        return up
    if direction == "down":
        return [(x, 8 - y, w, h) for x, y, w, h in up]
    left = [(y, x, h, w) for x, y, w, h in up]
    if direction == "left":
        return left
    return [(8 - x, y, w, h) for x, y, w, h in left]


def scroll_arrow(direction, state):
    w, h = (10, 9) if direction in ("up", "down") else (9, 10)
    bg = {"normal": None, "highlight": 0.16, "down": 0.3}[state]
    body = rect(0, 0, w, h, 2, fill(W, bg)) if bg else ""
    body += pixels(_arrow_runs(direction),
                   fill(W, 0.75 if state == "normal" else 1.0))
    return render(w, h, body)


def scroll_track(horizontal):
    if horizontal:  # thirds of 11 columns; the 34th column is never used
        return render(34, 10, rect(0, 3, 33, 4, 2, fill(W, 0.22)))
    return render(10, 62, rect(3, 0, 4, 60, 2, fill(W, 0.22)))


def scroll_thumb(horizontal, state):
    a = {"normal": 0.6, "highlight": 0.82, "down": 0.97}[state]
    if horizontal:
        return render(34, 10, rect(0, 2, 33, 6, 3, fill(W, a)))
    return render(10, 42, rect(2, 0, 6, 42, 3, fill(W, a)))


# --- Carried pictures ---------------------------------------------------------

def msg_icon(kind):
    c = {"Error": RED, "Warn": AMBER, "Info": BLUE, "OK": TEAL_DARK,
         "Question": TEAL}[kind]
    if kind == "Warn":
        body = path("M16,2.5 C17.2,2.5 18,3.1 18.6,4.1 L30.3,25.6 "
                    "C31.3,27.4 30.2,29.5 28.1,29.5 L3.9,29.5 "
                    "C1.8,29.5 0.7,27.4 1.7,25.6 L13.4,4.1 "
                    "C14,3.1 14.8,2.5 16,2.5 Z", fill(c))
        body += rect(14.5, 10, 3, 11, 1.5, fill(W))
        body += circle(16, 25, 1.8, fill(W))
        return render(32, 32, body)
    body = circle(16, 16, 15, fill(c))
    if kind == "Error":
        body += _x_glyph(1.0, 16, 16, 5.5, 3)
    elif kind == "Info":
        body += circle(16, 9.5, 2, fill(W)) + rect(14.5, 13, 3, 11, 1.5,
                                                    fill(W))
    elif kind == "OK":
        body += _check_mark(W, 1.0, 3, 1.6, 2.5, 1.5)
    else:
        body += path("M11.5,12.5 C11.5,9.6 13.5,8 16,8 C18.6,8 20.5,9.7 "
                     "20.5,12 C20.5,15.6 16,15.6 16,19", stroke(W, 1, 3))
        body += circle(16, 24, 1.9, fill(W))
    return render(32, 32, body)


def border(hot):
    return render(30, 30, rect(0.5, 0.5, 29, 29, 3,
                               stroke(TEAL if hot else (178, 214, 203), 1, 1))
                  + rect(1, 1, 28, 28, 2.5, fill(W, 1.0)))


def form_button(kind):
    glyph = {"close": _x_glyph, "max": _max_glyph, "mini": _min_glyph,
             "restore": _restore_glyph}[kind]
    return _caption_button(glyph,
                           CLOSE_STATES if kind == "close" else PLAIN_STATES)


def small_close(size, frames):
    states = [(None, 0.85), ((RED, 1.0), 1.0), ((RED_DARK, 1.0), 1.0),
              (None, 0.4)][:frames]
    out = []
    for bg, a in states:
        c = size / 2
        body = circle(c, c, c, fill(*bg)) if bg else ""
        body += _x_glyph(a, c, c, size / 2 - 4.5, 1.3)
        out.append(render(size, size, body))
    return strip(out)


def tips_close():
    states = [(None, 0.6), ((TEAL, 0.18), 1.0), ((TEAL, 0.34), 1.0)]
    out = []
    for bg, a in states:
        body = circle(8, 8, 7.5, fill(*bg)) if bg else ""
        body += _x_glyph(a, 8, 8, 3.5, 1.3, INK)
        out.append(render(16, 16, body))
    return strip(out)


def slider_bkg(light):
    return render(60, 8, rect(0, 1, 60, 6, 3, fill(W, 0.55 if light else 0.22)))


def preview_bkg():
    return render(60, 60, rect(0, 0, 60, 60, 4, fill(W, 0.12)) +
                  rect(0.5, 0.5, 59, 59, 3.5, stroke(W, 0.4, 1)))


def password_char():
    return render(8, 8, circle(4, 4, 3.5, fill(INK)))


def keyboard():
    keys = "".join(rect(3 + 3 * i, 3, 2, 2, 0, fill(W)) for i in range(5))
    keys += "".join(rect(4.5 + 3 * i, 6, 2, 2, 0, fill(W)) for i in range(4))
    keys += rect(6, 9, 8, 2, 0, fill(W))
    return render(20, 14, rect(0.5, 0.5, 19, 13, 2, stroke(W, 1, 1)) + keys)


def drop_arrow(hot):
    body = circle(8, 8, 8, fill(W, 0.2)) if hot else ""
    body += path("M4.5,6.5 L8,10 L11.5,6.5", stroke(W, 1.0 if hot else 0.85,
                                                    1.5))
    return render(16, 16, body)


def expand(opened):
    d = "M3.5,4.5 L6,7 L8.5,4.5" if opened else "M4.5,3.5 L7,6 L4.5,8.5"
    return render(12, 12, path(d, stroke(W, 1, 1.5)))


def cancel18(hot):
    body = circle(9, 9, 8.5, fill(RED if hot else W, 1.0 if hot else 0.28))
    body += _x_glyph(1.0, 9, 9, 3.5, 1.5)
    return render(18, 18, body)


def menu_bk():
    return render(30, 30, rect(0, 0, 30, 30, 4, fill(W)) +
                  rect(0.5, 0.5, 29, 29, 3.5, stroke((196, 220, 212), 1, 1)))


def menu_hilight():
    return render(30, 22, rect(0, 0, 30, 22, 3, fill(TEAL, 0.2)))


def menu_sub_arrow():
    return render(8, 9, pixels([(3, 2, 1, 5), (4, 3, 1, 3), (5, 4, 1, 1)],
                               fill(INK)))


def menu_icon_check():
    return render(16, 16, _check_mark(DEEP, 1, 2, 1, 0, 0.5))


def menu_icon_radio():
    return render(16, 16, circle(8, 8, 3.5, fill(DEEP)))


def tab_down():
    # drawn opaque: a teal tab face with a white underline
    return render(60, 28, rect(0, 0, 60, 28, 0, fill(TEAL)) +
                  rect(0, 0, 60, 1, 0, fill((98, 204, 176))) +
                  rect(0, 25, 60, 3, 0, fill(W)))[..., :3]


def tab_hover():
    return render(60, 28, rect(0, 0, 60, 28, 0, fill(W, 0.14)) +
                  rect(0, 26, 60, 2, 0, fill(W, 0.5)))


def _tab_shape(paint):
    return path("M0.5,28 V4 A3.5,3.5 0 0 1 4,0.5 H56 A3.5,3.5 0 0 1 59.5,4 "
                "V28 Z", paint)


def tab_button(state):
    paint = {"normal": fill(W, 0.1) + ' stroke="white" stroke-opacity="0.3"',
             "hot": fill(W, 0.22) + ' stroke="white" stroke-opacity="0.5"',
             "down": fill(W, 0.95) + ' stroke="white"'}[state]
    return render(60, 28, _tab_shape(paint))


def drag_flag():
    dots = "".join(circle(2.5 + 4 * i, 2.5 + 4 * j, 1.25, fill(W, 0.85))
                   for i in range(2) for j in range(3))
    return render(9, 13, dots)


def switch(on):
    if on:
        body = rect(0, 0, 36, 20, 10, fill(W)) + circle(26, 10, 7,
                                                        fill(TEAL_DARK))
    else:
        body = (rect(0, 0, 36, 20, 10, fill(W, 0.22)) +
                rect(0.5, 0.5, 35, 19, 9.5, stroke(W, 0.6, 1)) +
                circle(10, 10, 7, fill(W)))
    return render(36, 20, body)


def color_tabs():
    colours = [TEAL, TEAL_DARK, DEEP, BLUE, AMBER, RED]
    return strip([render(16, 16, rect(1, 1, 14, 14, 3, fill(c)) +
                         rect(1.5, 1.5, 13, 13, 2.5, stroke(W, 0.5, 1)))
                  for c in colours])


def browser(direction):
    d = {"back": "M12.5,8 H3.5 M7.5,4 L3.5,8 L7.5,12",
         "front": "M3.5,8 H12.5 M8.5,4 L12.5,8 L8.5,12",
         "up": "M8,12.5 V3.5 M4,7.5 L8,3.5 L12,7.5",
         "down": "M8,3.5 V12.5 M4,8.5 L8,12.5 L12,8.5"}[direction]
    return render(16, 16, path(d, stroke(W, 1, 1.5)))


def search_icon():
    return render(16, 16, circle(6.5, 6.5, 4.5, stroke(W, 1, 1.5)) +
                  path("M10,10 L14,14", stroke(W, 1, 2)))


def calendar(hot):
    ink = TEAL_DARK if hot else W
    body = rect(1.5, 2.5, 15, 14, 2, (fill(W) + ' stroke="white"') if hot
                else stroke(W, 1, 1))
    body += rect(2, 3, 14, 3, 1, fill(ink))
    body += rect(5, 1, 1.5, 3, 0.5, fill(ink)) + rect(11.5, 1, 1.5, 3, 0.5,
                                                       fill(ink))
    body += "".join(rect(4 + 3.5 * i, 8 + 3 * j, 2, 2, 0, fill(ink))
                    for i in range(3) for j in range(2))
    return render(18, 18, body)


def spin(direction, state):
    a = {"normal": 0.14, "highlight": 0.26, "pushed": 0.42}[state]
    if direction == "up":
        shape = path("M0,10 V3 A3,3 0 0 1 3,0 H13 A3,3 0 0 1 16,3 V10 Z",
                     fill(W, a))
        runs = [(7, 3, 2, 1), (6, 4, 4, 1), (5, 5, 6, 1)]
    else:
        shape = path("M0,0 V7 A3,3 0 0 0 3,10 H13 A3,3 0 0 0 16,7 V0 Z",
                     fill(W, a))
        runs = [(5, 4, 6, 1), (6, 5, 4, 1), (7, 6, 2, 1)]
    return render(16, 10, shape + pixels(runs, fill(W)))


def _all():
    """name -> (builder, cut into frames by the toolkit)."""
    a = {
        "MlSkinCheckBox": (checkbox, True),
        "MlSkinButton": (skin_button, True),
        "MlSkinRadiobtn": (radiobtn, True),
        "MlSkinDropdownMenu": (dropdown_menu, True),
        "MlSkinFlatBtn": (flat_btn, True),
        "MlSkinBorderHot": (lambda: border(True), False),
        "MlSkinBorderNormal": (lambda: border(False), False),
        "MlSkinBtn_close": (lambda: form_button("close"), True),
        "MlSkinBtn_max": (lambda: form_button("max"), True),
        "MlSkinBtn_mini": (lambda: form_button("mini"), True),
        "MlSkinBtn_restore": (lambda: form_button("restore"), True),
        "MlSkinTips_close": (tips_close, True),
        "MlSkinSlider_dragBackground": (lambda: slider_bkg(False), False),
        "MlSkinPreview_bkg": (preview_bkg, False),
        "MlSkinSlider_Aio_light_bkg": (lambda: slider_bkg(True), False),
        "MlSkinPasswordchar": (password_char, False),
        "MlSkinKeyboard": (keyboard, False),
        "MlSkinDrop_arrow_hot": (lambda: drop_arrow(True), False),
        "MlSkinDrop_arrow_normal": (lambda: drop_arrow(False), False),
        "MlSkinExpand_1": (lambda: expand(False), False),
        "MlSkinExpand_2": (lambda: expand(True), False),
        "MlSkinCancel_18_Normal": (lambda: cancel18(False), False),
        "MlSkinCancel_18_Hot": (lambda: cancel18(True), False),
        "MlSkinMenu_bk": (menu_bk, False),
        "MlSkinMenu_hilight": (menu_hilight, False),
        "MlSkinMenu_sub_arrow": (menu_sub_arrow, False),
        "MlSkinMenu_icon_check": (menu_icon_check, False),
        "MlSkinMenu_icon_radio": (menu_icon_radio, False),
        "MlSkinTabDown": (tab_down, False),
        "MlSkinTabHover": (tab_hover, False),
        "MlSkinBar_base": (bar_base, False),
        "MlSkinBar_cur": (bar_cur, True),
        "MlSkinScrollbar_bkg": (lambda: scroll_track(False), True),
        "MlSkinScrollbar_horz_bkg": (lambda: scroll_track(True), True),
        "MlSkinDrag_flag": (drag_flag, False),
        "MlSkinSwitch_on": (lambda: switch(True), False),
        "MlSkinSwitch_off": (lambda: switch(False), False),
        "MlSkinMini_close_btn": (lambda: small_close(16, 4), True),
        "MlSkinColor_tabs": (color_tabs, True),
        "MlSkinSearch_icon": (search_icon, False),
        "MlSkinCalendar_18_N": (lambda: calendar(False), False),
        "MlSkinCalendar_18_H": (lambda: calendar(True), False),
        "MlSkinToolbtn": (tool_btn, True),
        "MlSkinCheckedCheckbox_18": (lambda: _box(18, 2), False),
        "MlSkinCheckedCheckbox_h_18": (lambda: _box(18, 3), False),
        "MlSkinUncheckedCheckbox_18": (lambda: _box(18, 0), False),
        "MlSkinUncheckedCheckbox_h_18": (lambda: _box(18, 1), False),
        "关闭": (close, True),
        "缩小": (minimise, True),
        "btn": (btn, True),
    }
    for kind in ("Error", "Warn", "Info", "OK", "Question"):
        a["MlSkinMsgIcon_" + kind] = ((lambda k=kind: msg_icon(k)), False)
    for state in ("normal", "hot", "down"):
        a["MlSkinTab_button_" + state] = ((lambda s=state: tab_button(s)),
                                          False)
    for state in ("normal", "highlight", "down"):
        a["MlSkinScrollbar_bar_" + state] = (
            (lambda s=state: scroll_thumb(False, s)), True)
        a["MlSkinScrollbar_horzbar_" + state] = (
            (lambda s=state: scroll_thumb(True, s)), True)
        for d in ("up", "down", "left", "right"):
            a["MlSkinScrollbar_arrow%s_%s" % (d, state)] = (
                (lambda d=d, s=state: scroll_arrow(d, s)), True)
    for d, n in (("back", "back"), ("front", "front"), ("up", "up"),
                 ("down", "down")):
        a["MlSkinBrower_" + n] = ((lambda d=d: browser(d)), False)
    for state in ("normal", "highlight", "pushed"):
        for d in ("up", "down"):
            a["MlSkinSpin_%s_%s" % (state, d)] = (
                (lambda d=d, s=state: spin(d, s)), False)
    return a


IMAGES = _all()
OPAQUE = {"MlSkinTabDown"}
# Pictures that sit on light faces (buttons, menus, tips, edit fields); the
# contact sheet shows them on white instead of teal.
LIGHT = {"MlSkinButton", "MlSkinDropdownMenu", "MlSkinTips_close",
         "MlSkinPasswordchar", "MlSkinMenu_bk", "MlSkinMenu_hilight",
         "MlSkinMenu_sub_arrow", "MlSkinMenu_icon_check",
         "MlSkinMenu_icon_radio", "MlSkinBorderHot", "MlSkinBorderNormal"}
