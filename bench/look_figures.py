"""A calendar dialog's figures from its screenshot: its size, the darkest (or lightest) text's
contrast on the grid's field, and the selected day: the highlight's size, the day's contrast on it
and the highlight's on the field. Colours are read off the pixels; contrast is WCAG 2's.

look_figures.py PNG..."""
import colorsys
import sys
from collections import Counter

from PIL import Image


def luminance(c):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4

    return 0.2126 * channel(c[0]) + 0.7152 * channel(c[1]) + 0.0722 * channel(c[2])


def ratio(a, b):
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def near(a, b, tolerance=24):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def bluish(c):
    h, s, v = colorsys.rgb_to_hsv(*(x / 255 for x in c))
    return s > 0.35 and v > 0.3 and 0.5 < h < 0.7


def selection(px, w, h, colours):
    """The region of a highlight colour (a gradient within a tolerance) about a cell's size."""
    for hi in [c for c, _ in colours.most_common() if bluish(c)][:4]:
        seen, best = set(), None
        for y in range(h):
            for x in range(w):
                if (x, y) in seen or not near(px[x, y], hi):
                    continue
                stack, region = [(x, y)], []
                seen.add((x, y))
                while stack:
                    a, b = stack.pop()
                    region.append((a, b))
                    for na, nb in ((a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)):
                        if 0 <= na < w and 0 <= nb < h and (na, nb) not in seen and near(px[na, nb], hi):
                            seen.add((na, nb))
                            stack.append((na, nb))
                if 100 < len(region) < 3000 and (best is None or len(region) > len(best)):
                    best = region
        if best:
            return hi, best
    return None, None


def figures(path):
    image = Image.open(path).convert("RGB")
    w, h = image.size
    px = image.load()
    middle = Counter(px[x, y] for x in range(w // 4, 3 * w // 4) for y in range(h // 3, 2 * h // 3))
    field = middle.most_common(1)[0][0]
    text = max(middle, key=lambda c: ratio(c, field))
    line = f"{path.split('/')[-1]:20} {w} x {h}  text {ratio(text, field):5.2f} : 1"
    hi, region = selection(px, w, h, Counter(px[x, y] for x in range(w) for y in range(h)))
    if not region:
        return line + "  no selection found"
    xs, ys = [p[0] for p in region], [p[1] for p in region]
    box = [px[x, y] for x in range(min(xs), max(xs) + 1) for y in range(min(ys), max(ys) + 1)]
    ink = max(box, key=lambda c: ratio(c, hi))
    return (line + f"  selection {max(xs) - min(xs) + 1} x {max(ys) - min(ys) + 1}, day {ratio(ink, hi):5.2f} : 1"
            f" on it, it {ratio(hi, field):5.2f} : 1 on the field")


for name in sys.argv[1:]:
    print(figures(name))
