#!/usr/bin/env python3
"""Renders the selection portrait of every fighter whose data file asks for a made one.

A fighter whose "portrait" is "portrait_<id>" gets assets/sprites/portrait_<id>.png: its own
model, as the game builds it from the fighter's data file, shown from the chest up in its
fighting stance on its team's backdrop, drawn by the game's renderer (the knockout runner,
headless, needs a display such as Xvfb). The selection's card puts the team's frame round it.

  python3 tools/portraits/make_portraits.py --runner build/<dir>/apps/knockout/knockout [--all]

Without --all only missing portraits are made.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SIZE = 256

# Each team's backdrop: the colour behind the fighter and the light on it.
BACKDROPS = {
    "Superheros": {"clear": "#5a1420", "wall": "#8a2030", "ambient": "#ffc8b0"},
    "Robot": {"clear": "#0c2a36", "wall": "#14506a", "ambient": "#b0e8ff"},
}


def studio(fighter_id, roster):
    b = BACKDROPS[roster]
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.45, 1.9], "rotation": [4, 180, 0],
         "components": [{"type": "Camera", "fieldOfView": 38, "clearColor": b["clear"]}]},
        {"name": "Key Light", "rotation": [35, 160, 0],
         "components": [{"type": "Light", "intensity": 1.2, "ambientColor": b["ambient"], "ambientIntensity": 0.6,
                         "shadowStrength": 0.0, "shadowDistance": 4}]},
        {"name": "Wall", "position": [0, 1.3, -1.2], "rotation": [0, 180, 0],
         "components": [{"type": "MeshRenderer", "shape": "Quad", "size": [6, 4, 1], "castShadows": False,
                         "material": {"color": b["wall"], "unlit": True}}]},
        {"name": "Fighter", "rotation": [0, 55, 0], "children": [
            {"template": "FighterModel_" + fighter_id, "name": "Model",
             "components": [{"type": "Animator", "controller": "PlayerFighter"}]}]},
    ]}


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.loads(re.sub(r"^\s*//.*$", "", f.read(), flags=re.M))


def render(runner, fighter, out_path):
    with tempfile.TemporaryDirectory(prefix="ka-portrait-") as tmp:
        assets = os.path.join(tmp, "assets")
        os.makedirs(os.path.join(assets, "scenes"))
        # Everything is linked but the scenes and the build list, which the studio writes:
        # a write through a link would land in the shipped assets.
        for entry in os.listdir(ASSETS):
            if entry not in ("scenes", "build.json"):
                os.symlink(os.path.join(ASSETS, entry), os.path.join(assets, entry))
        with open(os.path.join(assets, "scenes", "PortraitStudio.json"), "w", encoding="utf-8") as f:
            json.dump(studio(fighter["id"], fighter["roster"]), f, indent=1)
        with open(os.path.join(assets, "build.json"), "w", encoding="utf-8") as f:
            json.dump({"scenes": ["PortraitStudio"]}, f)
        shot = os.path.join(tmp, "portrait.png")
        command = [runner, "--headless", "--assets", assets, "--scene", "PortraitStudio", "--frames", "20",
                   "--quality", "2", "--window", "%dx%d" % (SIZE, SIZE), "--data-dir", os.path.join(tmp, "data"),
                   "--screenshot", "20:" + shot]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0 or not os.path.exists(shot):
            sys.exit("portrait of %s: the runner failed:\n%s%s" % (fighter["id"], result.stdout, result.stderr))
        shutil.copyfile(shot, out_path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runner", required=True, help="the knockout executable")
    parser.add_argument("--all", action="store_true", help="render every made portrait again")
    args = parser.parse_args()
    folder = os.path.join(ASSETS, "fighters")
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name, "fighter.json")
        if not os.path.isfile(path):
            continue
        fighter = read_json(path)
        if fighter.get("portrait") != "portrait_" + str(fighter.get("id")):
            continue  # a drawn portrait
        out_path = os.path.join(ASSETS, "sprites", fighter["portrait"] + ".png")
        if os.path.exists(out_path) and not args.all:
            continue
        render(args.runner, fighter, out_path)
        print("wrote", os.path.relpath(out_path, ROOT))


if __name__ == "__main__":
    main()
