# Draws the check-box and combo-arrow pictures of the style sheet:
#   python3 draw_pictures.py <output folder>
import struct, zlib, sys, os

def write_png(path, w, h, px):
    raw = b''.join(b'\x00' + bytes(sum((px[y*w+x] for x in range(w)), ())) for y in range(h))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) \
        + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)

def over(dst, src):
    sr, sg, sb, sa = src; dr, dg, db, da = dst
    a = sa + da * (1 - sa)
    if a == 0: return (0, 0, 0, 0)
    f = lambda s, d: (s * sa + d * da * (1 - sa)) / a
    return (f(sr, dr), f(sg, dg), f(sb, db), a)

def render(w, h, layers, ss=4):
    px = []
    for y in range(h):
        for x in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(ss):
                for sx in range(ss):
                    p = (x + (sx + 0.5) / ss, y + (sy + 0.5) / ss)
                    c = (0.0, 0.0, 0.0, 0.0)
                    for inside, col in layers:
                        if inside(*p):
                            c = over(c, col)
                    for i in range(3): acc[i] += c[i] * c[3]
                    acc[3] += c[3]
            n = ss * ss
            a = acc[3] / n
            rgb = [acc[i] / acc[3] if acc[3] > 0 else 0 for i in range(3)]
            px.append(tuple(int(round(v)) for v in rgb) + (int(round(a * 255)),))
    return px

def rgba(hexcol, alpha=1.0):
    v = int(hexcol, 16); return ((v >> 16) & 255, (v >> 8) & 255, v & 255, alpha)

def rect(x0, y0, x1, y1): return lambda x, y: x0 <= x < x1 and y0 <= y < y1

def seg_dist(px_, py_, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px_ - ax) * dx + (py_ - ay) * dy) / (dx * dx + dy * dy)))
    return ((px_ - ax - t * dx) ** 2 + (py_ - ay - t * dy) ** 2) ** 0.5

def polyline(points, width):
    def inside(x, y):
        return any(seg_dist(x, y, *points[i], *points[i + 1]) <= width / 2 for i in range(len(points) - 1))
    return inside

def triangle(a, b, c):
    def sign(p, q, r): return (p[0] - r[0]) * (q[1] - r[1]) - (q[0] - r[0]) * (p[1] - r[1])
    def inside(x, y):
        d1, d2, d3 = sign((x, y), a, b), sign((x, y), b, c), sign((x, y), c, a)
        return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))
    return inside

out = sys.argv[1]
S = 15
# Box: a dark outer and a light inner frame around a faint fill, so that the
# box reads on the dark and the light palettes alike.
states = {
    '':          dict(outer=rgba('1c1c1c', 0.9), inner=rgba('cfcfcf'), fill=rgba('ffffff', 0.10), mark=rgba('7ee04a')),
    '_hover':    dict(outer=rgba('1c1c1c', 0.9), inner=rgba('9cff66'), fill=rgba('7ee04a', 0.20), mark=rgba('9cff66')),
    '_pressed':  dict(outer=rgba('1c1c1c', 0.9), inner=rgba('59b02f'), fill=rgba('59b02f', 0.40), mark=rgba('c8ffa8')),
    # A light mark edged in dark: the style sheet fills a checked disabled
    # box with the theme's disabled-text shade, light or dark.
    '_disabled': dict(outer=rgba('1c1c1c', 0.4), inner=rgba('9a9a9a', 0.6), fill=rgba('ffffff', 0.0), mark=rgba('e8e8e8'),
                      edge=rgba('1c1c1c', 0.9)),
}
def ring(inset):
    lo, hi = inset, S - inset
    return lambda x, y: (lo <= x < hi and lo <= y < hi) and not (lo + 1 <= x < hi - 1 and lo + 1 <= y < hi - 1)
for suffix, s in states.items():
    box = [(ring(0), s['outer']), (ring(1), s['inner']), (rect(2, 2, S - 2, S - 2), s['fill'])]
    write_png(os.path.join(out, 'checkbox_unchecked%s.png' % suffix), S, S, render(S, S, box))
    tick = [(3.8, 7.6), (6.3, 10.2), (11.2, 4.4)]
    checked = box + [(polyline(tick, 3.4), s.get('edge', s['outer'])), (polyline(tick, 2.0), s['mark'])]
    write_png(os.path.join(out, 'checkbox_checked%s.png' % suffix), S, S, render(S, S, checked))

# Combo-box arrow: pointing down when closed, up while the list is open.
W, H = 9, 7
down = triangle((0.5, 1.0), (8.5, 1.0), (4.5, 6.0))
down_edge = triangle((-0.3, 0.4), (9.3, 0.4), (4.5, 6.9))
up = triangle((0.5, 6.0), (8.5, 6.0), (4.5, 1.0))
up_edge = triangle((-0.3, 6.6), (9.3, 6.6), (4.5, 0.1))
arrows = {
    'combobox_downarrow': (down_edge, down, rgba('1e1e1e', 0.8), rgba('dcdcdc')),
    'combobox_downarrow_on': (up_edge, up, rgba('1e1e1e', 0.8), rgba('7ee04a')),
    'combobox_downarrow_disabled': (down_edge, down, rgba('1e1e1e', 0.3), rgba('858585')),
    'combobox_downarrow_on_disabled': (up_edge, up, rgba('1e1e1e', 0.3), rgba('858585')),
}
for name, (edge, shape, edge_col, col) in arrows.items():
    write_png(os.path.join(out, name + '.png'), W, H, render(W, H, [(edge, edge_col), (shape, col)]))
