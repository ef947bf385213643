"""Central 上海市 inside the outer ring: arterial and main roads, parks and the river banks, and
the places a person books a car to or from."""

from shanghai_places import GREENS, PLACES
from shanghai_roads import ROADS

CITY_ID = 310000

__all__ = ["CITY_ID", "GREENS", "PLACES", "ROADS"]
