#!/usr/bin/env python3
"""Adds the hand-drawn city detail to the shipped map files.

Each city's detail is written down in this folder (shanghai.py, beijing.py, guangzhou.py) as
plain coordinate tables that we set down ourselves: roads as a few points along their course,
places at their spot, parks as a centre and half-extents (or a strip along a line). Nothing is
imported from any map data set.

    tools/ondrel-map/detail/city_detail.py            # rewrites resources/map/cities/*.geojson
    ondrel-map --data resources/map pinyin            # then stores the reading of the names
    ondrel-map --data resources/map check             # and checks the networks and addresses

The features it writes carry "set": "detail", so running it again replaces them and leaves the
rest of each file as it was. It refuses places that would change what the demo data and the
flows rely on: a new place within 80 m of a known place or of a service address (the geocoder
would answer differently there), or whose name holds a keyword a flow or test searches for.
"""

import importlib
import json
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[2]
CITIES = ROOT / "resources" / "map" / "cities"
DEMO = ROOT / "service" / "demo-data.json"

# Keywords that flows and tests search for, with the first answers they expect.
PROTECTED = ["大兴", "人民广场", "虹桥", "外滩", "国家会展", "东方明珠", "天安门", "静安寺",
             "浦东机场", "浦东国际机场"]
NEAR_METRES = 80
# A road's end this close to another road is joined to it, crossing it by a few metres.
JOIN_METRES = 150
CROSS_METRES = 3


def metres(a, b):
    (lon1, lat1), (lon2, lat2) = a, b
    x = math.radians(lon2 - lon1) * math.cos(math.radians((lat1 + lat2) / 2))
    y = math.radians(lat2 - lat1)
    return 6371008.8 * math.hypot(x, y)


def feature(properties, geometry):
    properties = dict(properties, set="detail")
    return {"type": "Feature", "properties": properties, "geometry": geometry}


def box(centre, half):
    """A park drawn as a rectangle with its corners cut, about its centre."""
    (x, y), (dx, dy) = centre, half
    cx, cy = dx * 0.25, dy * 0.25
    ring = [(x - dx + cx, y + dy), (x + dx - cx, y + dy), (x + dx, y + dy - cy),
            (x + dx, y - dy + cy), (x + dx - cx, y - dy), (x - dx + cx, y - dy),
            (x - dx, y - dy + cy), (x - dx, y + dy - cy)]
    ring.append(ring[0])
    return [[list(map(lambda v: round(v, 6), p)) for p in ring]]


def strip(line, width):
    """A narrow band along a line, `width` degrees across: a riverside walk, a green belt."""
    left, right = [], []
    for i, (x, y) in enumerate(line):
        a = line[max(i - 1, 0)]
        b = line[min(i + 1, len(line) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    ring = left + right[::-1]
    ring.append(ring[0])
    return [[[round(v, 6) for v in p] for p in ring]]


def foot_on(point, a, b):
    """The nearest point to `point` on the segment a-b, and its distance in metres."""
    scale = math.cos(math.radians(point[1]))
    ax, ay = (a[0] - point[0]) * scale, a[1] - point[1]
    bx, by = (b[0] - point[0]) * scale, b[1] - point[1]
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, -(ax * dx + ay * dy) / length))
    foot = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
    return foot, metres(point, foot)


def ahead_or_behind(inner, point, foot):
    """Whether `foot` lies along the line from `inner` through `point` (within 60 degrees, ahead
    or behind), rather than beside it: a road beside the end is a neighbour, not a junction."""
    scale = math.cos(math.radians(point[1]))
    ux, uy = (point[0] - inner[0]) * scale, point[1] - inner[1]
    vx, vy = (foot[0] - point[0]) * scale, foot[1] - point[1]
    lengths = math.hypot(ux, uy) * math.hypot(vx, vy)
    return lengths == 0 or abs(ux * vx + uy * vy) / lengths >= 0.5


def joined_end(line, end, anchors, ground):
    """Where a road's end should lie so that it meets the ground road nearest to it.

    A road drawn by hand stops a little short of the road it runs into, or a little past it,
    and the router would find no junction there. The end is moved onto the nearest ground road
    within JOIN_METRES and a few metres across it, so the two lines cross and the map shows
    them meeting. An end that already is a vertex of another road (a road that goes on under
    another name, a tunnel's mouth) stays where it is."""
    point, inner = tuple(line[end]), tuple(line[1 if end == 0 else -2])
    if any(point in other for other in anchors + ground):
        return point
    best = None
    for other in ground:
        for a, b in zip(other, other[1:]):
            foot, distance = foot_on(point, a, b)
            if best is None or distance < best[1]:
                best = (foot, distance)
    if best is None or best[1] > JOIN_METRES or best[1] < 0.5:
        return point
    foot = best[0]
    towards = metres(inner, foot)
    if towards < 1 or not ahead_or_behind(inner, point, foot):
        return point
    step = CROSS_METRES / towards
    return (round(foot[0] + (foot[0] - inner[0]) * step, 6),
            round(foot[1] + (foot[1] - inner[1]) * step, 6))


def joined(roads, base_lines):
    """The roads with each ground road's ends moved onto the roads they meet. `base_lines`:
    the lines of the file's other roads, as (level, points)."""
    lines = [[tuple(p) for p in road[2]] for road in roads]
    levels = [road[3] if len(road) > 3 else 0 for road in roads]
    for index in range(len(roads)):
        if levels[index] != 0:
            continue
        others = base_lines + [(levels[i], line) for i, line in enumerate(lines) if i != index]
        ground = [line for level, line in others if level == 0]
        anchors = [line for level, line in others if level != 0]
        for end in (0, -1):
            lines[index][end] = joined_end(lines[index], end, anchors, ground)
    return [(road[0], road[1], line) + tuple(road[3:]) for road, line in zip(roads, lines)]


def road_features(roads):
    out = []
    for road in roads:
        name, road_class, points = road[0], road[1], road[2]
        properties = {"layer": "road", "class": road_class, "name": name}
        if len(road) > 3:
            properties["level"] = road[3]
        out.append(feature(properties,
                           {"type": "LineString", "coordinates": [list(p) for p in points]}))
    return out


def green_features(greens):
    out = []
    for name, green_class, shape in greens:
        out.append(feature({"layer": "green", "class": green_class, "name": name},
                           {"type": "Polygon", "coordinates": shape}))
    return out


def place_features(places, known, service_points):
    out, problems = [], []
    for name, place_class, address, lon, lat in places:
        for keyword in PROTECTED:
            if keyword in name:
                problems.append(f"{name}: holds the searched keyword {keyword}")
        for other_name, point in known:
            if metres(point, (lon, lat)) < NEAR_METRES:
                problems.append(f"{name}: within {NEAR_METRES} m of {other_name}")
        for point in service_points:
            if metres(point, (lon, lat)) < NEAR_METRES:
                problems.append(f"{name}: within {NEAR_METRES} m of a service address")
        known.append((name, (lon, lat)))
        out.append(feature({"layer": "place", "class": place_class, "name": name,
                            "address": address},
                           {"type": "Point", "coordinates": [lon, lat]}))
    return out, problems


def service_points():
    data = json.loads(DEMO.read_text(encoding="utf-8"))
    points = [(s["TS_STATIONLONG"], s["TS_STATIONLAT"]) for s in data.get("stations", [])]
    for key in ("addresses", "personalAddresses"):
        points += [(a["OUA_BOOKINGLONG"], a["OUA_BOOKINGLAT"]) for a in data.get(key, [])]
    return [(float(x), float(y)) for x, y in points]


def write(path, document):
    lines = ['{"type":"FeatureCollection",',
             '"ondrel":' + json.dumps(document["ondrel"], ensure_ascii=False,
                                      separators=(",", ":")) + ",",
             '"features":[']
    features = [json.dumps(f, ensure_ascii=False, separators=(",", ":"))
                for f in document["features"]]
    lines.append(",\n".join(features))
    lines.append("]}")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    sys.path.insert(0, str(HERE))
    points = service_points()
    problems = []
    for module_name in ("shanghai", "beijing", "guangzhou"):
        city = importlib.import_module(module_name)
        path = CITIES / f"{city.CITY_ID}.geojson"
        document = json.loads(path.read_text(encoding="utf-8"))
        base = [f for f in document["features"] if f["properties"].get("set") != "detail"]
        known = [(f["properties"]["name"], tuple(f["geometry"]["coordinates"]))
                 for f in base if f["properties"]["layer"] == "place"]
        base_lines = [(f["properties"].get("level", 0),
                       [tuple(p) for p in f["geometry"]["coordinates"]])
                      for f in base if f["properties"]["layer"] == "road"]
        roads = joined(city.ROADS, base_lines)
        places, found = place_features(city.PLACES, known, points)
        problems += found
        document["features"] = ([f for f in base if f["properties"]["layer"] != "place"]
                                + green_features(city.GREENS) + road_features(roads)
                                + [f for f in base if f["properties"]["layer"] == "place"]
                                + places)
        write(path, document)
        print(f"{path.name}: {len(city.ROADS)} roads, {len(city.PLACES)} places, "
              f"{len(city.GREENS)} green areas added")
    for problem in problems:
        print("problem:", problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
