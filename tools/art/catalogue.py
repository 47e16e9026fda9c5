"""Every picture the game loads, by the path it asks for.

The counts come from the configuration tables, so a new track, level or item
gets its picture on the next build.
"""

import json
import os

import bigmap
import bonus
import controls
import features
import guide
import puzzle
import scene
import shop
import ui
import vehicles

FAMILY_ORDER = ["car", "boat", "plane", "car", "boat", "plane", "car", "boat", "plane"]


def family_of(track_id):
    return FAMILY_ORDER[track_id % 10 - 1]


def image_track(track_id):
    if 11 <= track_id <= 19:
        return track_id
    if 21 <= track_id <= 29:
        return track_id - 10
    return track_id % 30 + 10


def load(root, name):
    with open(os.path.join(root, "assets", "Config", name), encoding="utf-8") as f:
        return json.load(f)


def catalogue(root):
    autos = load(root, "config_automobile.json")
    tracks = {}
    for row in autos.values():
        t = image_track(row["track"])
        fam, lv = tracks.get(t, (family_of(t), 0))
        tracks[t] = (fam, max(lv, row["level"]))
    # Every image track gets all ten models of four grades (and at least two
    # levels past its ladder): the shop shows the level after the last one.
    tracks = {t: (fam, max(lv + 2, vehicles.LEVELS)) for t, (fam, lv) in tracks.items()}
    out = {}
    out.update(vehicles.catalogue(tracks))
    track_ids = [int(k) for k in load(root, "config_track.json")]
    planet_ids = [int(k) for k in load(root, "config_planet.json")]
    out.update(scene.catalogue(track_ids, planet_ids))
    out.update(ui.catalogue(load(root, "config_item.json"), planet_ids))
    out.update(features.catalogue(track_ids, planet_ids))
    out.update(bonus.catalogue())
    out.update(controls.catalogue())
    out.update(puzzle.catalogue())
    track_rows = load(root, "config_track.json")
    max_prestige = max([len(r.get("rebuildInfo", {})) for r in track_rows.values()] + [1])
    out.update(bigmap.catalogue(planet_ids, max_prestige))
    out.update(shop.catalogue(load(root, "config_shopAll.json"), load(root, "config_item.json")))
    out.update(guide.catalogue())
    return out
