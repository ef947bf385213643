#!/usr/bin/env python3
"""Draws the pictures of the vehicle levels that the stand-in's web port serves.

Each level gets a side view of a car made of plain shapes (body, cabin, windows, wheels), one
shape and colour per level, written as an RGBA PNG with nothing but the standard library:
    service/images/draw-vehicle-levels.py   (writes VehicleLevel/1.png to 4.png beside itself)
"""

import math
import os
import struct
import zlib

WIDTH, HEIGHT = 240, 140
SAMPLES = 4  # sub-pixels per side, for smooth edges


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


# Per level: body colour, cabin outline (x of the rear, roof start, roof end, windscreen foot),
# roof height, body length.
LEVELS = {
    1: {"body": (53, 176, 90), "cabin": (70, 95, 150, 175), "roof": 38, "front": 212, "rear": 28},
    2: {"body": (52, 120, 200), "cabin": (58, 88, 158, 185), "roof": 36, "front": 220, "rear": 20},
    3: {"body": (70, 78, 92), "cabin": (40, 52, 176, 196), "roof": 28, "front": 222, "rear": 18},
    4: {"body": (28, 28, 34), "cabin": (62, 98, 162, 190), "roof": 40, "front": 228, "rear": 12},
}


def shapes_of(level):
    look = LEVELS[level]
    body = look["body"]
    rear_x, roof_start, roof_end, screen_foot = look["cabin"]
    roof_y, front, rear = look["roof"], look["front"], look["rear"]
    glass = (196, 226, 245)
    tyre, rim = (30, 30, 30), (200, 200, 205)
    shapes = [
        (rounded_rect(rear, 72, front, 112, 14), body),
        (polygon([(rear_x, 74), (roof_start, roof_y), (roof_end, roof_y), (screen_foot, 74)]), body),
        (polygon([(rear_x + 10, 72), (roof_start + 4, roof_y + 7), ((roof_start + roof_end) / 2 - 3,
                                                                    roof_y + 7),
                  ((roof_start + roof_end) / 2 - 3, 72)]), glass),
        (polygon([((roof_start + roof_end) / 2 + 3, 72), ((roof_start + roof_end) / 2 + 3,
                                                          roof_y + 7),
                  (roof_end - 2, roof_y + 7), (screen_foot - 12, 72)]), glass),
        (rounded_rect(front - 12, 80, front - 2, 88, 3), (250, 220, 120)),
    ]
    for wheel_x in (rear + 40, front - 42):
        shapes.append((circle(wheel_x, 112, 17), tyre))
        shapes.append((circle(wheel_x, 112, 8), rim))
    if level == 4:
        # A gold line along the body marks the luxury level.
        shapes.append((rounded_rect(rear + 6, 90, front - 6, 93, 1), (212, 175, 55)))
    return shapes


def render(level):
    shapes = shapes_of(level)
    rows = bytearray()
    step = 1.0 / SAMPLES
    for y in range(HEIGHT):
        rows.append(0)  # no filter
        for x in range(WIDTH):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    px, py = x + (sx + 0.5) * step, y + (sy + 0.5) * step
                    colour = None
                    for inside, fill in shapes:
                        if inside(px, py):
                            colour = fill
                    if colour is not None:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            n = SAMPLES * SAMPLES
            if a:
                rows.extend((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                rows.extend((0, 0, 0, 0))
    return bytes(rows)


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "VehicleLevel")
    os.makedirs(folder, exist_ok=True)
    for level in LEVELS:
        with open(os.path.join(folder, f"{level}.png"), "wb") as out:
            out.write(png(render(level)))


if __name__ == "__main__":
    main()
