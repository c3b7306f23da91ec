#!/usr/bin/env python3
"""Draws the image pool's own art: res/imgpool/sheet.png (the picture sheet,
1600 x 1200, alpha) and res/imgpool/blit.png (the classic pictures on a
magenta background). Positions come from the key catalogue in
src/toolbar/imgpool/ImgPoolCatalogue.cpp. Needs ImageMagick's convert.

    tools/imgpool/make_art.py
"""
import colorsys, hashlib, os, re, subprocess, tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CATALOGUE = os.path.join(ROOT, "src/toolbar/imgpool/ImgPoolCatalogue.cpp")
FONT = "DejaVu-Sans-Bold"


def grids():
    text = open(CATALOGUE).read()
    body = text[text.index("= {") + 3:text.rindex("};")]
    for m in re.finditer(r"\{((?:\s*L\"[^\"]*\")+),\s*([^}]*)\}", body):
        keys = "".join(re.findall(r'L"([^"]*)"', m.group(1))).split(",")
        f = [v.strip() for v in m.group(2).split(",")]
        yield keys, f


def cells(keys, x0, y0, cw, ch, wrap, inset):
    cols = max(1, wrap // cw) if wrap > 0 else 1
    for i, k in enumerate(keys):
        yield k, x0 + (i % cols) * cw + inset, y0 + (i // cols) * ch + inset, cw - 2 * inset, ch - 2 * inset


# ---- shapes in a 16 x 16 box -------------------------------------------------
def tile(c, r=3):
    return f'fill "{c}" stroke none roundrectangle 1,1 15,15 {r},{r}\n'

def letters(t, c="white", size=None):
    size = size or (9 if len(t) > 1 else 11)
    x = 8 - (len(t) * size * 0.31)
    return f'fill "{c}" stroke none font "{FONT}" font-size {size} text {x:.2f},{8 + size * 0.36:.2f} "{t}"\n'

def arrow(d, c):
    pts = {"l": "2,8 8,2 8,5.5 14,5.5 14,10.5 8,10.5 8,14", "r": "14,8 8,2 8,5.5 2,5.5 2,10.5 8,10.5 8,14",
           "u": "8,2 14,8 10.5,8 10.5,14 5.5,14 5.5,8 2,8", "d": "8,14 14,8 10.5,8 10.5,2 5.5,2 5.5,8 2,8"}[d]
    return f'fill "{c}" stroke "#00000060" stroke-width 0.6 polygon {pts}\n'

def folder(c="#f2c14e", e="#c8912a"):
    return (f'fill "{e}" stroke none polygon 1.5,4 6,4 7.5,5.5 14.5,5.5 14.5,13.5 1.5,13.5\n'
            f'fill "{c}" stroke none polygon 1.5,7 14.5,7 14.5,13.5 1.5,13.5\n')

def page(c="white"):
    return (f'fill "{c}" stroke "#607080" stroke-width 0.8 polygon 3.5,1.5 10,1.5 12.5,4 12.5,14.5 3.5,14.5\n'
            'fill none stroke "#9aa8b8" stroke-width 0.8 line 5.5,7 10.5,7 line 5.5,9.5 10.5,9.5 line 5.5,12 9,12\n')

def disc(c, border="#00000040"):
    return f'fill "{c}" stroke "{border}" stroke-width 0.7 circle 8,8 8,1.3\n'

def check(c="white", w=2.2):
    return f'fill none stroke "{c}" stroke-width {w} polyline 4.5,8.5 7,11 11.5,5\n'

def cross(c="white", w=2.2, a=5, b=11):
    return f'fill none stroke "{c}" stroke-width {w} stroke-linecap round line {a},{a} {b},{b} line {b},{a} {a},{b}\n'

def plus(c, w=2.2):
    return f'fill none stroke "{c}" stroke-width {w} line 8,4 8,12 line 4,8 12,8\n'

def minus(c, w=2.2):
    return f'fill none stroke "{c}" stroke-width {w} line 4,8 12,8\n'

def lens(c="#2f6db5", extra=""):
    return (f'fill "#ffffffc0" stroke "{c}" stroke-width 1.8 circle 6.5,6.5 6.5,2\n'
            f'fill none stroke "{c}" stroke-width 2.6 stroke-linecap round line 10,10 14,14\n' + extra)

def triangle(c="#f0b400"):
    return f'fill "{c}" stroke "#8a6400" stroke-width 0.7 stroke-linejoin round polygon 8,1.5 15,14.5 1,14.5\n' + letters("!", "#202020", 10)

def star(c="#f5b800"):
    return f'fill "{c}" stroke "#9a7000" stroke-width 0.6 polygon 8,1 10,6 15,6 11,9.3 12.7,14.8 8,11.6 3.3,14.8 5,9.3 1,6 6,6\n'

def heart(c):
    return f'fill "{c}" stroke none path "M8,14 L2,8 C0,5 3,1 8,5 C13,1 16,5 14,8 Z"\n'

def house(c="#c0504d"):
    return (f'fill "{c}" stroke none polygon 8,1.5 15,8 13,8 13,14.5 3,14.5 3,8 1,8\n'
            'fill "white" stroke none rectangle 6.5,10 9.5,14.5\n')

def clipboard():
    return ('fill "#b07a3c" stroke none roundrectangle 2.5,2.5 13.5,15 1.5,1.5\n'
            'fill "white" stroke none rectangle 4,4.5 12,13.5\n'
            'fill "#707070" stroke none roundrectangle 5.5,1 10.5,4 1,1\n')

def two_pages():
    return ('fill "white" stroke "#607080" stroke-width 0.8 rectangle 1.5,1.5 9.5,11\n'
            'fill "white" stroke "#2f6db5" stroke-width 0.8 rectangle 6.5,5 14.5,14.5\n')

def circle_arrows(c="#2e9a45"):
    return (f'fill none stroke "{c}" stroke-width 2 arc 2.5,2.5 13.5,13.5 200,520\n'
            f'fill "{c}" stroke none polygon 10,1 14.5,3.5 10.5,7\n')

def lines3(c):
    return f'fill none stroke "{c}" stroke-width 1.8 line 3,4.5 13,4.5 line 3,8 13,8 line 3,11.5 13,11.5\n'

def dashed_box(c="#8090a0"):
    return f'fill none stroke "{c}" stroke-width 1 stroke-dasharray 2,1.5 rectangle 2.5,2.5 13.5,13.5\n'


def hue_of(key, s=0.55, v=0.78):
    h = int(hashlib.md5(key.encode()).hexdigest()[:4], 16) / 65535.0
    r, g, b = colorsys.hsv_to_rgb(h, s, v)
    return "#%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255))


def icon16(key):
    """MVG for a key's picture in a 16 x 16 box."""
    k = key.rstrip("*")
    dark = k.endswith("dark") and len(k) > 4
    base = k[:-4] if dark else k
    off = base.endswith("-")
    if off:
        base = base[:-1]
    grey = "#9aa0a6"
    green, blue, red = ("#4caf50", "#4a8fe0", "#e04848") if not dark else ("#7bd88f", "#8cbcff", "#ff8080")
    fixed = {
        "back": lambda: arrow("l", grey if off else green), "fore": lambda: arrow("r", grey if off else green),
        "goprev": lambda: arrow("l", blue), "go": lambda: arrow("r", blue),
        "up": lambda: arrow("u", blue), "ipdown": lambda: arrow("d", blue), "qudown": lambda: disc(blue) + arrow("d", "white"),
        "moveto": lambda: folder() + arrow("r", blue), "copyto": lambda: folder() + plus(green, 2),
        "cut": lambda: cross("#505a64", 1.6, 4, 12) + 'fill none stroke "#505a64" stroke-width 1.4 circle 4,13 4,11 circle 12,13 12,11\n',
        "cutdark": lambda: cross("#d0d6dc", 1.6, 4, 12) + 'fill none stroke "#d0d6dc" stroke-width 1.4 circle 4,13 4,11 circle 12,13 12,11\n',
        "copy": two_pages, "clipcopy": two_pages, "paste": clipboard, "clip": clipboard, "clipcut": clipboard,
        "del": lambda: cross(red, 2.6, 3.5, 12.5), "del2": lambda: cross(red, 2.6, 3.5, 12.5), "wipe": lambda: cross("#a02020", 3, 3, 13),
        "home": lambda: house(grey if off else "#c0504d"),
        "refresh": circle_arrows, "autorefresh": circle_arrows, "refreshsus": lambda: circle_arrows(grey if off else "#d08a20"),
        "sync": lambda: circle_arrows(blue), "syncbrowse": lambda: circle_arrows(blue), "syncscroll": lambda: circle_arrows("#7a55c0"),
        "find": lambda: lens(), "qns": lambda: lens("#7a55c0"), "findlabel": lambda: lens("#c05080" if not dark else "#ff9ec8"),
        "zoomin": lambda: lens("#2f6db5", 'fill none stroke "#2f6db5" stroke-width 1.3 line 4.5,6.5 8.5,6.5 line 6.5,4.5 6.5,8.5\n'),
        "zoomout": lambda: lens("#2f6db5", 'fill none stroke "#2f6db5" stroke-width 1.3 line 4.5,6.5 8.5,6.5\n'),
        "newfolder": lambda: folder() + plus(green, 2.4), "showfolders": folder, "myco": folder, "favfiles": lambda: page() + star(),
        "newfile": lambda: page() + plus(green, 2.4), "editfile": page, "rename": lambda: page() + letters("a", blue, 8),
        "favs": lambda: star(grey if off else "#f5b800"), "bmk": lambda: star(), "bmkadd": lambda: star() + plus(green, 2),
        "ok": lambda: disc(green) + check(), "oks": lambda: disc(green) + check(), "okd": lambda: disc(green) + check(),
        "ok14": lambda: check(green, 2.6), "add": lambda: disc(green) + plus("white"), "csr": lambda: arrow("u", "#404040"),
        "info": lambda: disc(blue) + letters("i"), "infoblue": lambda: disc(blue) + letters("i"),
        "infowood": lambda: disc("#a0703a") + letters("i"), "info_OLD": lambda: disc(grey) + letters("i"),
        "help": lambda: disc(blue) + letters("?"), "alert": lambda: disc(red) + letters("!"),
        "warn": triangle, "warnred": lambda: triangle(red), "blue": lambda: disc(blue),
        "mplay": lambda: 'fill "#2e9a45" stroke none polygon 4,2 14,8 4,14\n',
        "mpause": lambda: 'fill "#404850" stroke none rectangle 3.5,2.5 6.5,13.5 rectangle 9.5,2.5 12.5,13.5\n',
        "mstop": lambda: 'fill "#c04040" stroke none rectangle 3,3 13,13\n',
        "mauto": lambda: circle_arrows("#404850"), "popup": lambda: 'fill "#404850" stroke none polygon 3,6 13,6 8,11\n',
        "noicon": dashed_box, "noiconw": dashed_box,
        "heartred": lambda: heart("#e0304a"), "heartblue": lambda: heart(blue),
        "tabplus": lambda: plus("#6a7480", 1.6), "tabpluson": lambda: disc("#d8e6f8", "#00000000") + plus("#2f6db5", 1.8),
        "menu": lambda: lines3("#404850" if not dark else "#e0e4e8"), "tbs": lambda: lines3("#6a7480" if not dark else "#c0c6cc"),
        "labels": lambda: 'fill "%s" stroke none polygon 1.5,8 6,3 14.5,3 14.5,13 6,13\n' % ("#e05a8a" if not dark else "#ff9ec8") + 'fill white stroke none circle 6,8 6,6.8\n',
        "stop": lambda: 'fill "#d03c3c" stroke none polygon 5,1.5 11,1.5 14.5,5 14.5,11 11,14.5 5,14.5 1.5,11 1.5,5\n' + cross("white", 1.8, 5.5, 10.5),
        "undo": lambda: arrow("l", grey if off else "#d08a20"), "redo": lambda: arrow("r", grey if off else "#d08a20"),
        "script": lambda: page("#fff8dc") + letters("S", "#a05a00", 8), "dark": lambda: disc("#303840") + 'fill "#f0e060" stroke none circle 10,6 10,3.5\n',
        "ladybug": lambda: disc("#d02828") + 'fill "#202020" stroke none circle 8,3.5 8,1.5 circle 5,8 5,6.8 circle 11,8 11,6.8 circle 6.5,12 6.5,11 circle 10,11.5 10,10.5\n',
        "progress": lambda: 'fill "#e0e8f0" stroke "#6080a0" stroke-width 0.7 rectangle 1.5,5.5 14.5,10.5 fill "%s" stroke none rectangle 2,6 9,10\n' % blue,
        "datepick": lambda: 'fill white stroke "#607080" stroke-width 0.8 rectangle 2,3 14,14 fill "#c04040" stroke none rectangle 2,3 14,6\n',
        "drives": lambda: 'fill "#b8c0c8" stroke "#606870" stroke-width 0.8 roundrectangle 1.5,5 14.5,12 1.5,1.5 fill "#40c040" stroke none circle 12,8.5 12,7.5\n',
    }
    if base.startswith("as_"):
        c = {"cloud": "#4a8fe0", "error": "#e04848", "excl": "#f0b400", "always": "#2e9a45", "avail": "#2e9a45",
             "sync": "#4a8fe0", "shared": "#7a55c0"}.get(base[3:].rstrip("0123456789"), grey)
        return disc(c, "#ffffff") + ('' if base.endswith("12") else '')
    if base in fixed:
        return fixed[base]()
    if base.startswith("tags"):
        return fixed["labels"]()
    # Anything else: a tile in the key's own colour with its first letters.
    label = re.sub(r"[^A-Za-z0-9]", "", base)[:2].capitalize() or "?"
    c = grey if off else hue_of(base, 0.5, 0.9 if dark else 0.72)
    return tile(c) + letters(label, "#202020" if dark else "white")


def place(mvg, x, y, w, h, scale=None):
    """The 16-box drawing scaled into the cell (x, y, w, h)."""
    sx = w / 16.0 if scale is None else scale
    sy = h / 16.0 if scale is None else scale
    return f"push graphic-context\ntranslate {x},{y}\nscale {sx:.4f},{sy:.4f}\n{mvg}pop graphic-context\n"


def big_icon(key, w, h):
    """Pictures of other sizes: the 16-box art scaled, special ones drawn here."""
    k = key
    if k in ("shadleft", "shadright"):
        n = w
        out = ""
        for i in range(n):
            a = int(90 * (1 - i / n)) if k == "shadright" else int(90 * (i + 1) / n)
            xx = i if k == "shadright" else i
            out += f'fill "#000000{a:02x}" stroke none rectangle {xx},0 {xx + 0.999},{h - 0.001}\n'
        return out, True
    if k == "coffee":
        return ('fill "#6b4226" stroke none roundrectangle 30,40 130,135 18,18\n'
                'fill none stroke "#6b4226" stroke-width 12 circle 138,85 138,63\n'
                'fill "#d7b48a" stroke none ellipse 80,45 46,9 0,360\n'
                'fill none stroke "#b0b0b0" stroke-width 5 path "M60,30 C50,15 70,10 60,0" path "M95,30 C85,15 105,10 95,0"\n'), True
    if k == "frame94":
        # Border at row/column 0 and 91, a soft shadow in 92-93; the inside stays clear.
        return ('fill none stroke "#8a96a3" stroke-width 1 rectangle 0.5,0.5 91.5,91.5\n'
                'fill "#00000038" stroke none rectangle 92,3 92.999,93.999 rectangle 3,92 91.999,92.999\n'
                'fill "#0000001c" stroke none rectangle 93,4 93.999,93.999 rectangle 4,93 92.999,93.999\n'), True
    return None, False


QU = {"quok": "ok", "quprog": "progress", "quwarn": "warn", "quveri": "oks", "qupend": "mauto", "qufail": "del",
      "quskip": "fore", "quinfo": "info", "quminus": None, "quprog2": "progress", "quwarn2": "warnred",
      "ququest": "help", "qunote": "editfile", "quplus": "add", "qufind": "find", "qudown": "qudown",
      "quac": "ac", "quok2": "ok", "info32": "info", "nofo32": "alert", "warn32": "warn", "ac32": "ac",
      "open32": "showfolders", "repo32": "page", "edit32": "rename", "unlock32": "locktab", "sync32": "sync",
      "gf32": "find", "keyb32": "keyb", "info128": "info", "qns128": "qns", "find128": "find", "sync128": "sync",
      "script128": "script", "script20": "script"}


def sheet_mvg():
    out = ["viewbox 0 0 1600 1200\n"]
    for keys, f in grids():
        src = f[5]
        if src != "kSrcSheet":
            continue
        x0, y0, cw, ch, wrap = (int(v) for v in f[:5])
        hires = f[6] == "true"
        inset = int(f[7])
        for i, (key, x, y, w, h) in enumerate(cells(keys, x0, y0, cw, ch, wrap, inset)):
            if key == "**":
                continue
            special, ok = big_icon(key, w, h)
            if ok:
                out.append(f"push graphic-context\ntranslate {x},{y}\n{special}pop graphic-context\n")
                continue
            art = icon16(QU.get(key, key) or "minus") if key not in ("quminus",) else disc("#e04848") + minus("white")
            if key in ("shadleft", "shadright"):
                continue
            out.append(place(art, x, y, w, h))
            if hires:
                c = round((x - 2) / (w + 2))
                r = round((y - 2) / (h + 2))
                out.append(place(art, 182 + c * (1.5 * w + 2), 2 + r * (1.5 * h + 2), 1.5 * w, 1.5 * h))
                out.append(place(art, 1004 + c * (3 * w + 4), 2 + r * (3 * h + 4), 3 * w, 3 * h))
    return "".join(out)


def blit_icon(key, w, h):
    grey = "#8c8c8c"
    base = key.rstrip("*")
    def box(frame, inside):
        return (f'fill "{frame}" stroke none rectangle 0,0 {w - 1},{h - 1}\n'
                f'fill "{inside}" stroke none rectangle 1,1 {w - 2},{h - 2}\n')
    if key.startswith("chkbox"):
        on, off = "on" in key, key.endswith("-")
        s = box(grey if off else "#33485e", "#f0f0f0" if off else "white")
        if on:
            s += f'fill none stroke "{grey if off else "#1d5fb8"}" stroke-width 2 polyline 3,6 5.5,8.5 9.5,3.5\n'
        return s, False
    if key.startswith("xtab"):
        back = {"xtabh": "#e8a0a0", "xtabp": "#c04040", "xtab0": "#e6e9ee"}[key]
        fore = "#404850" if key == "xtab0" else "white"
        return (f'fill "{back}" stroke none rectangle 0,0 {w - 1},{h - 1}\n' +
                f'fill none stroke "{fore}" stroke-width 1.6 line 3,3 8,8 line 8,3 3,8\n'), False
    if base.startswith("ovPlus") or base.startswith("ovMinus"):
        s = box("#7a8794", "white")
        m, t = (w - 1) // 2, 1 if w < 12 else 2
        s += f'fill "#203040" stroke none rectangle 2,{m - (t - 1) // 2} {w - 3},{m + t // 2}\n'
        if "Plus" in base:
            s += f'fill "#203040" stroke none rectangle {m - (t - 1) // 2},2 {m + t // 2},{h - 3}\n'
        return s, False
    if base == "ovUnavail":
        return ('fill "#d42020" stroke none circle 4,4 4,0\n'
                'fill "white" stroke none rectangle 2,3 6,5\n'), True
    if base == "ovFav":
        return 'fill "#f5b800" stroke none polygon 4.5,0 6,3 9,3.5 6.5,5.5 7.5,9 4.5,7 1.5,9 2.5,5.5 0,3.5 3,3\n', True
    if base == "ovDefTab":
        return 'fill "#2e9a45" stroke none circle 4.5,4.5 4.5,0.5\n', True
    if base == "ovVF":
        return 'fill "#4a8fe0" stroke none polygon 0,0 9,0 5.5,4.5 5.5,9 3.5,8 3.5,4.5\n', True
    if base == "ovOpenRun":
        return 'fill "#2e9a45" stroke none polygon 1,0 9,4.5 1,9\n', True
    if base == "ovOpenWith":
        return 'fill "#7a55c0" stroke none rectangle 0,0 9,9\nfill white stroke none rectangle 2,4 7,5\n', True
    if len(base) <= 2 and base[0] in "NCDRMB":
        off = base.endswith("-")
        c = grey if off else {"N": "#4a8fe0", "C": "#2e9a45", "D": "#d08a20", "R": "#c04040", "M": "#7a55c0", "B": "#30a0a0"}[base[0]]
        return (f'fill "{c}" stroke none circle 7.5,7.5 7.5,0.5\n' +
                f'fill white stroke none font "{FONT}" font-size 10 text 4.5,12 "{base[0]}"\n'), True
    return None, False


def blit_mvg():
    out = ["viewbox 0 0 140 84\n", 'fill "#ff00ff" stroke none rectangle 0,0 140,84\n']
    for keys, f in grids():
        if f[5] not in ("kSrcBlit", "kSrcBlitMasked"):
            continue
        x0, y0, cw, ch, wrap = (int(v) for v in f[:5])
        inset = int(f[7])
        for key, x, y, w, h in cells(keys, x0, y0, cw, ch, wrap, inset):
            art, _ = blit_icon(key, w, h)
            if art:
                out.append(f"push graphic-context\ntranslate {x},{y}\n{art}pop graphic-context\n")
    return "".join(out)


def render(mvg, target, size, extra):
    with tempfile.NamedTemporaryFile("w", suffix=".mvg", delete=False) as f:
        f.write(mvg)
        name = f.name
    try:
        subprocess.run(["convert", "-size", size] + extra + [f"mvg:{name}", target], check=True)
    finally:
        os.unlink(name)


if __name__ == "__main__":
    out = os.path.join(ROOT, "res/imgpool")
    os.makedirs(out, exist_ok=True)
    render(sheet_mvg(), "PNG32:" + os.path.join(out, "sheet.png"), "1600x1200", ["-background", "none"])
    # The classic pictures: no anti-aliasing, so no pixel blends with the magenta.
    render(blit_mvg().replace("viewbox 0 0 140 84\n", "viewbox 0 0 140 84\nstroke-antialias 0\ntext-antialias 0\n"),
           "PNG24:" + os.path.join(out, "blit.png"), "140x84", ["+antialias"])
