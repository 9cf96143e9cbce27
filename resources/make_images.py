#!/usr/bin/env python3
"""Draws the program's images into image/ next to this script.

Standard library only: shapes are rasterised with 4 x 4 supersampling and
written as 8-bit RGBA PNG (the icon as a Windows .ico). The generated files
are committed, so the build never runs this script.
"""
import math
import os
import struct
import zlib

SS = 4  # subsamples per pixel and axis


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]  # premultiplied

    def fill(self, inside, colour, box=None):
        """Composites colour (r, g, b[, a]) or colour(x, y) over the area inside(x, y)."""
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = 0
                for j in range(SS):
                    sy = y + (j + 0.5) / SS
                    for i in range(SS):
                        if inside(x + (i + 0.5) / SS, sy):
                            hits += 1
                if not hits:
                    continue
                c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                a = (c[3] if len(c) > 3 else 255) / 255.0 * hits / (SS * SS)
                p = self.px[y * self.w + x]
                for k in range(3):
                    p[k] = c[k] / 255.0 * a + p[k] * (1 - a)
                p[3] = a + p[3] * (1 - a)

    def rgba_rows(self):
        rows = []
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a > 0:
                    row += bytes(min(255, int(round(v / a * 255))) for v in (r, g, b))
                else:
                    row += b'\0\0\0'
                row.append(min(255, int(round(a * 255))))
            rows.append(bytes(row))
        return rows


# ---- shapes (functions of a point) ----

def rrect(x0, y0, x1, y1, r):
    def inside(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(pts):
    def inside(x, y):
        c = False
        n = len(pts)
        for i in range(n):
            xa, ya = pts[i]
            xb, yb = pts[(i + 1) % n]
            if (ya > y) != (yb > y) and x < (xb - xa) * (y - ya) / (yb - ya) + xa:
                c = not c
        return c
    return inside


def segment(xa, ya, xb, yb, w):
    dx, dy = xb - xa, yb - ya
    ll = dx * dx + dy * dy

    def inside(x, y):
        t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / ll))
        return (x - xa - t * dx) ** 2 + (y - ya - t * dy) ** 2 <= (w / 2.0) ** 2
    return inside


def arc(cx, cy, r, w, a0, a1):
    """Ring of radius r and width w between angles a0..a1 (degrees, 0 = right, counter-clockwise, y up)."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > w / 2.0:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (a0 <= a <= a1) if a0 <= a1 else (a >= a0 or a <= a1)
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def vgrad(y0, y1, top, bottom):
    def colour(x, y):
        t = min(1.0, max(0.0, (y - y0) / float(y1 - y0)))
        return tuple(int(round(top[k] + (bottom[k] - top[k]) * t)) for k in range(len(top)))
    return colour


def hgrad(x0, x1, left, right):
    def colour(x, y):
        t = min(1.0, max(0.0, (x - x0) / float(x1 - x0)))
        return tuple(int(round(left[k] + (right[k] - left[k]) * t)) for k in range(len(left)))
    return colour


# ---- file writers ----

def png_bytes(canvas):
    raw = b''.join(b'\0' + row for row in canvas.rgba_rows())

    def chunk(tag, data):
        return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', canvas.w, canvas.h, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def dib_bytes(canvas):
    """32-bit BGRA icon image with its AND mask, rows bottom-up."""
    w, h = canvas.w, canvas.h
    rows = canvas.rgba_rows()
    head = struct.pack('<IiiHHIIiiII', 40, w, 2 * h, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = bytearray()
    mask = bytearray()
    stride = ((w + 31) // 32) * 4
    for row in reversed(rows):
        bits = bytearray(stride)
        for x in range(w):
            r, g, b, a = row[4 * x:4 * x + 4]
            xor += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return head + bytes(xor) + bytes(mask)


def ico_bytes(canvases):
    """Windows icon; 256-pixel images are stored as PNG, smaller ones as bitmaps."""
    blobs = [png_bytes(c) if c.w >= 256 else dib_bytes(c) for c in canvases]
    out = struct.pack('<HHH', 0, 1, len(canvases))
    offset = 6 + 16 * len(canvases)
    for c, blob in zip(canvases, blobs):
        out += struct.pack('<BBBBHHII', c.w % 256, c.h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    return out + b''.join(blobs)


# ---- the pictures ----

LIGHT = (215, 215, 215)
ACCENT = (0, 160, 230)
GREY = (150, 150, 150)


def logo(n):
    """Window icon: three fader tracks with caps on a dark blue tile."""
    c = Canvas(n, n)
    s = n / 32.0
    c.fill(rrect(0.5 * s, 0.5 * s, 31.5 * s, 31.5 * s, 6 * s), vgrad(0, n, (30, 70, 120), (10, 25, 50)))
    c.fill(minus(rrect(0.5 * s, 0.5 * s, 31.5 * s, 31.5 * s, 6 * s), rrect(1.5 * s, 1.5 * s, 30.5 * s, 30.5 * s, 5 * s)),
           (0, 160, 230))
    for i, level in enumerate((0.35, 0.65, 0.45)):
        x = (8 + 8 * i) * s
        c.fill(rrect(x - 1 * s, 6 * s, x + 1 * s, 26 * s, 1 * s), (0, 0, 0, 200))
        y = (6 + 20 * (1 - level)) * s
        c.fill(rrect(x - 3.5 * s, y - 2.5 * s, x + 3.5 * s, y + 2.5 * s, 1 * s), vgrad(y - 2.5 * s, y + 2.5 * s, (240, 240, 240), (160, 160, 160)))
        c.fill(rrect(x - 3.5 * s, y - 0.4 * s, x + 3.5 * s, y + 0.4 * s, 0), (40, 40, 40))
    return c


def glyph(w, h, shape, colour):
    c = Canvas(w, h)
    c.fill(shape, colour)
    return c


def previous_shape():
    return union(rrect(4, 4, 6.5, 16, 0.5), polygon([(16, 4), (16, 16), (6.5, 10)]))


def next_shape():
    return union(rrect(13.5, 4, 16, 16, 0.5), polygon([(4, 4), (4, 16), (13.5, 10)]))


def play_shape():
    return polygon([(5, 3), (5, 17), (16.5, 10)])


def pause_shape():
    return union(rrect(5, 4, 8.5, 16, 0.8), rrect(11.5, 4, 15, 16, 0.8))


def loop_shape(w):
    """A closed loop with an arrow head on the upper and lower run."""
    ring = minus(rrect(4, 5, w - 4, 15, 4), rrect(5.8, 6.8, w - 5.8, 13.2, 2.2))
    gap = union(polygon([(w / 2 - 1, 4), (w / 2 + 1.5, 4), (w / 2 + 1.5, 8), (w / 2 - 1, 8)]),
                polygon([(w / 2 - 1.5, 12), (w / 2 + 1, 12), (w / 2 + 1, 16), (w / 2 - 1.5, 16)]))
    heads = union(polygon([(w / 2 - 2, 3), (w / 2 + 1.5, 5.9), (w / 2 - 2, 8.8)]),
                  polygon([(w / 2 + 2, 11.2), (w / 2 - 1.5, 14.1), (w / 2 + 2, 17)]))
    return union(minus(ring, gap), heads)


def repeat_shape(w):
    one = union(rrect(w / 2 - 0.8, 7.5, w / 2 + 0.8, 12.5, 0.2), polygon([(w / 2 - 0.8, 7.5), (w / 2 + 0.8, 7.5), (w / 2 - 2.2, 9.2)]))
    return union(loop_shape(w), one)


def shuffle_shape(w):
    a = union(segment(3, 6, 8, 6, 1.8), segment(8, 6, w - 9, 14, 1.8), segment(w - 9, 14, w - 5, 14, 1.8),
              polygon([(w - 6, 11), (w - 2.5, 14), (w - 6, 17)]))
    b = union(segment(3, 14, 8, 14, 1.8), segment(8, 14, w - 9, 6, 1.8), segment(w - 9, 6, w - 5, 6, 1.8),
              polygon([(w - 6, 3), (w - 2.5, 6), (w - 6, 9)]))
    return union(a, b)


def usb():
    """USB trident."""
    c = Canvas(20, 20)
    col = LIGHT
    c.fill(union(segment(10, 4, 10, 16, 1.6),
                 polygon([(10, 0.8), (12.6, 4.6), (7.4, 4.6)]),
                 circle(10, 16.6, 2.2),
                 segment(10, 12.5, 5, 9, 1.4), segment(5, 9, 5, 7.5, 1.4), circle(5, 6.6, 1.6),
                 segment(10, 10.5, 15, 7.5, 1.4), segment(15, 7.5, 15, 6.5, 1.4), rrect(13.4, 3.6, 16.6, 6.8, 0.2)), col)
    return c


def wifi():
    c = Canvas(20, 20)
    col = LIGHT
    cx, cy = 10, 16.5
    c.fill(union(circle(cx, cy, 1.8), arc(cx, cy, 5.2, 2.0, 45, 135), arc(cx, cy, 9.4, 2.0, 45, 135),
                 arc(cx, cy, 13.6, 2.0, 45, 135)), col)
    return c


def triangle(w, h, up, colour, margin):
    m = margin
    pts = [(m, h * 0.3), (w - m, h * 0.3), (w / 2.0, h * 0.72)]
    if up:
        pts = [(x, h - y) for x, y in pts]
    return glyph(w, h, polygon(pts), colour)


def home():
    c = Canvas(32, 32)
    roof = polygon([(16, 3), (30, 16), (26.5, 16), (16, 6.6), (5.5, 16), (2, 16)])
    body = minus(polygon([(7, 15), (16, 7), (25, 15), (25, 28), (7, 28)]), rrect(13, 19, 19, 28.5, 0.5))
    c.fill(union(roof, body), LIGHT)
    return c


def knob(w, h, face, edge, grip):
    """Small pan knob: rounded face, outline, three short vertical grip lines."""
    c = Canvas(w, h)
    c.fill(rrect(0.5, 0.5, w - 0.5, h - 0.5, 3), edge)
    c.fill(rrect(1.5, 1.5, w - 1.5, h - 1.5, 2), face)
    for dx in (-3, 0, 3):
        c.fill(rrect(w / 2.0 + dx - 0.5, h / 2.0 - 3, w / 2.0 + dx + 0.5, h / 2.0 + 3, 0), grip)
    return c


def fader(line):
    """Large fader cap, 46 x 80: grey with ridges and a coloured line across its middle."""
    w, h = 46, 80
    c = Canvas(w, h)
    c.fill(rrect(2, 2, w - 2, h - 2, 5), (20, 20, 20))
    c.fill(rrect(3.5, 3.5, w - 3.5, h - 3.5, 4), vgrad(3, h - 3, (225, 225, 225), (120, 120, 120)))
    for y in (12, 20, 28, 52, 60, 68):
        c.fill(rrect(6, y - 0.8, w - 6, y + 0.8, 0.5), (70, 70, 70, 170))
        c.fill(rrect(6, y + 0.8, w - 6, y + 1.6, 0.5), (255, 255, 255, 90))
    c.fill(rrect(4, h / 2.0 - 2, w - 4, h / 2.0 + 2, 0.5), line)
    return c


def small_fader(w, h):
    """Red fader cap with black outline, darker ridges across it, a white centre line and a clear border."""
    c = Canvas(w, h)
    c.fill(rrect(1, 1, w - 1, h - 1, 2), (0, 0, 0))
    horizontal = w > h
    if horizontal:
        c.fill(rrect(2, 2, w - 2, h - 2, 1.5), vgrad(2, h - 2, (240, 70, 60), (150, 20, 15)))
        for x in (6, 9, 12, w - 12, w - 9, w - 6):
            c.fill(rrect(x - 0.5, 3, x + 0.5, h - 3, 0), (100, 10, 5))
        c.fill(rrect(w / 2.0 - 1, 2, w / 2.0 + 1, h - 2, 0), (255, 255, 255))
    else:
        c.fill(rrect(2, 2, w - 2, h - 2, 1.5), hgrad(2, w - 2, (240, 70, 60), (150, 20, 15)))
        for y in (6, 9, 12, h - 12, h - 9, h - 6):
            c.fill(rrect(3, y - 0.5, w - 3, y + 0.5, 0), (100, 10, 5))
        c.fill(rrect(2, h / 2.0 - 1, w - 2, h / 2.0 + 1, 0), (255, 255, 255))
    return c


def images():
    red, red_hover = (200, 40, 40), (255, 80, 70)
    pics = {
        'P47.png': logo(128),
        'ic_usb.png': usb(),
        'Wifi-128.png': wifi(),
        'Home.png': home(),
        'up.png': triangle(14, 14, True, GREY, 2.5),
        'down.png': triangle(14, 14, False, GREY, 2.5),
        'arrow_sans_down_black.png': triangle(32, 32, False, GREY, 5),
        'arrow_sans_up_black.png': triangle(32, 32, True, GREY, 5),
        'arrow_sans_down.png': triangle(32, 32, False, (255, 255, 255), 5),
        'Fader.png': fader((40, 40, 40)),
        'Fader_hover .png': fader((230, 30, 30)),
        'STGEQ_Fader_H.png': small_fader(32, 16),
        'STGEQ_Fader_Red.png': small_fader(16, 32),
        'button2.png': knob(15, 13, (245, 235, 205), (110, 70, 35), (110, 70, 35)),
        'button.png': knob(15, 13, (200, 200, 200), (60, 60, 60), (60, 60, 60)),
        'press.png': knob(15, 13, (235, 235, 235), ACCENT, ACCENT),
    }
    transport = {
        'skip-previous.png': ('skip-previous-hover.png', previous_shape()),
        'play.png': ('play_hover.png', play_shape()),
        'pause.png': ('pause_hover.png', pause_shape()),
        'skip-next.png': ('skip-next_hover.png', next_shape()),
    }
    for name, (hover, shape) in transport.items():
        pics[name] = glyph(20, 20, shape, LIGHT)
        pics[hover] = glyph(20, 20, shape, ACCENT)
    pics['record.png'] = glyph(20, 20, circle(10, 10, 6), red)
    pics['record_hover.png'] = glyph(20, 20, circle(10, 10, 6), red_hover)
    pics['record_stop.png'] = glyph(20, 20, rrect(4.5, 4.5, 15.5, 15.5, 1.5), red)
    pics['record_stop_hover.png'] = glyph(20, 20, rrect(4.5, 4.5, 15.5, 15.5, 1.5), red_hover)
    for name, shape in (('cycle', loop_shape(26)), ('repeat', repeat_shape(26)), ('shuffling', shuffle_shape(26))):
        pics[name + '.png'] = glyph(26, 20, shape, LIGHT)
        pics[name + '_hover.png'] = glyph(26, 20, shape, ACCENT)
    return pics


# Every frame stays below 128 KB as 32-bit pixels: Qt 5.15 converts larger
# images on its thread pool, whose hand-back can write into the caller's
# stack after the caller has returned.
ICON_SIZES = (16, 24, 32, 48, 64, 128)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'image')
    os.makedirs(folder, exist_ok=True)
    for name, canvas in sorted(images().items()):
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(png_bytes(canvas))
    with open(os.path.join(folder, 'P47.ico'), 'wb') as f:
        f.write(ico_bytes([logo(n) for n in ICON_SIZES]))


if __name__ == '__main__':
    main()
