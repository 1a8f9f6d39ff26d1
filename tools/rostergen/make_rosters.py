#!/usr/bin/env python3
"""Writes the ten level opponents, each a roster look in other colours.

The rosters' own fighters are data folders under assets/fighters/ (see docs/fighters.md),
read by the game at start; this script only makes the level opponents.

Every fighter is built on the shared fighter skeleton (assets/templates/FighterModel_Hero.json,
made by tools/clipgen) and plays the shared controllers and clips. What makes each one its
own: its colours, its build (the parts of the torso and limbs grow or shrink in width, the
joints stay where the skeleton has them), the parts it adds to its bones (capes, masks,
helmets, visors, antennas, armour, emblems) and its attack table.

  LevelOpponent_<N>.json     the opponent of level N (0 … 9): a roster fighter in other colours,
                             with a name from "EnemyNames" and the level's difficulty

Run it after the shared skeleton or the player's fighter changes:
  python3 tools/rostergen/make_rosters.py
"""
import copy
import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TEMPLATES = os.path.join(ROOT, "assets", "templates")
HAND = "Model/Root/Lift/Hips/Spine/Chest/UpperArmR/LowerArmR/HandR"

# The skeleton's own colours, slot by slot (each colour belongs to one slot only).
HERO = {"skin": "#c68a63", "hair": "#2b1b14", "top": "#c62a2f", "shorts": "#1f2d6e",
        "trim": "#f2f0ea", "gloves": "#d3252b", "shoes": "#1c1c1f", "eyes": "#1a1210"}
FACE_BONES = {"Head", "Neck"}
LIMB_BONES = {"Hips", "Spine", "Chest", "UpperArmL", "LowerArmL", "HandL", "UpperArmR", "LowerArmR", "HandR",
              "UpperLegL", "LowerLegL", "UpperLegR", "LowerLegR", "FootL", "FootR"}


def part(bone, shape, center, size, color, rotation=None, glow=None, specular=0.3, shadows=True):
    p = {"bone": bone, "shape": shape, "center": center, "size": size, "color": color, "specular": specular}
    if rotation:
        p["rotation"] = rotation
    if glow:
        p["glow"] = glow
    if not shadows:
        p["shadows"] = False
    return p


def glow_of(hex_colour, strength):
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return [round(r * strength, 3), round(g * strength, 3), round(b * strength, 3), 1]


# --- the looks --------------------------------------------------------------------------
# palette: colours by slot; "body" replaces the bare skin below the neck (suits and metal),
# "face" the skin of the head (robots have none). width: how broad the torso and limbs are.

def crimson(c):
    return [
        part("Head", "Box", [0, 0.14, 0.095], [0.235, 0.05, 0.06], c["mask"]),
        part("Chest", "Box", [0, 0.0, -0.15], [0.46, 0.78, 0.025], c["cape"], rotation=[8, 0, 0]),
        part("Chest", "Box", [0, 0.27, -0.11], [0.42, 0.08, 0.07], c["cape"]),
        part("Chest", "Sphere", [0, 0.12, 0.125], [0.12, 0.12, 0.025], c["emblem"], glow=glow_of(c["emblem"], 0.35)),
        part("LowerLegL", "Cylinder", [0, -0.3, 0], [0.14, 0.22, 0.14], c["boots"]),
        part("LowerLegR", "Cylinder", [0, -0.3, 0], [0.14, 0.22, 0.14], c["boots"]),
    ]


def volt(c):
    parts = [
        part("Head", "Sphere", [0, 0.15, 0.0], [0.25, 0.24, 0.26], c["helmet"]),
        part("Head", "Box", [0, 0.14, 0.105], [0.19, 0.045, 0.04], c["visor"], glow=glow_of(c["visor"], 0.6)),
        part("Head", "Box", [0.125, 0.19, -0.02], [0.02, 0.14, 0.15], c["bolt"], rotation=[0, 0, -20]),
        part("Head", "Box", [-0.125, 0.19, -0.02], [0.02, 0.14, 0.15], c["bolt"], rotation=[0, 0, 20]),
        part("Chest", "Box", [0.02, 0.14, 0.125], [0.05, 0.13, 0.02], c["bolt"], rotation=[0, 0, 35], glow=glow_of(c["bolt"], 0.4)),
        part("Chest", "Box", [-0.02, 0.04, 0.125], [0.05, 0.13, 0.02], c["bolt"], rotation=[0, 0, 35], glow=glow_of(c["bolt"], 0.4)),
    ]
    for side in "LR":
        parts.append(part("LowerArm" + side, "Cylinder", [0, -0.12, 0], [0.11, 0.05, 0.11], c["bolt"]))
        parts.append(part("LowerLeg" + side, "Cylinder", [0, -0.1, 0], [0.13, 0.05, 0.13], c["bolt"]))
    return parts


def shade(c):
    parts = [
        part("Head", "Sphere", [0, 0.15, -0.005], [0.245, 0.25, 0.25], c["cowl"]),
        part("Head", "Cone", [0.075, 0.3, -0.01], [0.05, 0.11, 0.05], c["cowl"]),
        part("Head", "Cone", [-0.075, 0.3, -0.01], [0.05, 0.11, 0.05], c["cowl"]),
        part("Head", "Box", [0, 0.14, 0.115], [0.17, 0.03, 0.03], c["eyes"], glow=glow_of(c["eyes"], 0.8)),
        part("Chest", "Box", [0, -0.12, -0.16], [0.58, 0.98, 0.025], c["cape"], rotation=[6, 0, 0]),
        part("Chest", "Box", [0, 0.27, -0.12], [0.5, 0.09, 0.08], c["cape"]),
        part("Chest", "Torus", [0, 0.12, 0.125], [0.13, 0.13, 0.13], c["emblem"], rotation=[90, 0, 0], glow=glow_of(c["emblem"], 0.5)),
    ]
    for side in "LR":
        parts.append(part("UpperArm" + side, "Sphere", [0, 0.02, 0], [0.18, 0.13, 0.18], c["cape"]))
    return parts


def titan(c):
    parts = [
        part("Head", "Box", [0, 0.12, 0.005], [0.27, 0.25, 0.26], c["metal"], specular=0.7),
        part("Head", "Box", [0, 0.145, 0.132], [0.23, 0.05, 0.02], c["visor"], glow=glow_of(c["visor"], 0.9)),
        part("Head", "Box", [0, 0.06, 0.132], [0.12, 0.04, 0.02], c["dark"]),
        part("Head", "Cylinder", [0.145, 0.12, 0], [0.07, 0.03, 0.07], c["accent"], rotation=[0, 0, 90]),
        part("Head", "Cylinder", [-0.145, 0.12, 0], [0.07, 0.03, 0.07], c["accent"], rotation=[0, 0, 90]),
        part("Chest", "Box", [0, 0.11, 0.125], [0.32, 0.22, 0.05], c["dark"], specular=0.6),
        part("Chest", "Box", [0, 0.11, 0.153], [0.2, 0.05, 0.01], c["accent"], glow=glow_of(c["accent"], 0.5)),
        part("Hips", "Box", [0, -0.08, 0.0], [0.42, 0.14, 0.3], c["dark"], specular=0.6),
    ]
    for side in "LR":
        parts.append(part("UpperArm" + side, "Box", [0, 0.03, 0], [0.22, 0.15, 0.24], c["accent"], specular=0.6))
        parts.append(part("LowerArm" + side, "Cylinder", [0, -0.15, 0], [0.15, 0.16, 0.15], c["dark"], specular=0.6))
        parts.append(part("LowerLeg" + side, "Box", [0, -0.2, 0.02], [0.17, 0.3, 0.18], c["dark"], specular=0.6))
    return parts


def spark(c):
    parts = [
        part("Head", "Sphere", [0, 0.13, 0.0], [0.27, 0.26, 0.27], c["metal"], specular=0.8),
        part("Head", "Box", [0, 0.13, 0.115], [0.2, 0.06, 0.04], c["dark"]),
        part("Head", "Sphere", [0.045, 0.13, 0.135], [0.04, 0.04, 0.02], c["glow"], glow=glow_of(c["glow"], 1.0)),
        part("Head", "Sphere", [-0.045, 0.13, 0.135], [0.04, 0.04, 0.02], c["glow"], glow=glow_of(c["glow"], 1.0)),
        part("Head", "Cylinder", [0, 0.31, 0], [0.018, 0.13, 0.018], c["dark"]),
        part("Head", "Sphere", [0, 0.385, 0], [0.05, 0.05, 0.05], c["glow"], glow=glow_of(c["glow"], 1.0)),
        part("Chest", "Sphere", [0, 0.11, 0.125], [0.1, 0.1, 0.035], c["glow"], glow=glow_of(c["glow"], 0.9)),
    ]
    for side in "LR":
        for bone, y in (("LowerArm" + side, 0.0), ("LowerLeg" + side, 0.0)):
            parts.append(part(bone, "Torus", [0, y, 0], [0.15, 0.15, 0.15], c["glow"], glow=glow_of(c["glow"], 0.6)))
    return parts


def ironclad(c):
    parts = [
        part("Head", "Box", [0, 0.13, 0.0], [0.255, 0.255, 0.255], c["metal"], specular=0.5),
        part("Head", "Box", [0, 0.285, -0.01], [0.035, 0.09, 0.25], c["accent"]),
        part("Head", "Box", [0, 0.155, 0.13], [0.19, 0.035, 0.02], c["accent"], glow=glow_of(c["accent"], 0.7)),
        part("Head", "Box", [0, 0.11, 0.13], [0.035, 0.08, 0.02], c["accent"], glow=glow_of(c["accent"], 0.7)),
        part("Chest", "Box", [0, 0.11, 0.125], [0.34, 0.23, 0.05], c["dark"], specular=0.5),
        part("Chest", "Box", [-0.05, 0.12, 0.152], [0.12, 0.03, 0.01], c["accent"], rotation=[0, 0, -30]),
        part("Chest", "Box", [0.05, 0.12, 0.152], [0.12, 0.03, 0.01], c["accent"], rotation=[0, 0, 30]),
        part("Chest", "Box", [0, 0.1, -0.16], [0.3, 0.32, 0.11], c["dark"], specular=0.5),
    ]
    for side in "LR":
        parts.append(part("UpperArm" + side, "Sphere", [0, 0.02, 0], [0.2, 0.15, 0.2], c["dark"], specular=0.5))
        parts.append(part("UpperLeg" + side, "Box", [0, -0.12, 0.03], [0.16, 0.2, 0.16], c["dark"], specular=0.5))
    return parts


LOOKS = {
    "Crimson": dict(builder=crimson, width=1.0, comment="Crimson Comet: red suit, gold star and belt, black mask, a cape.",
                    palette=dict(face="#e8b48a", body="#d7262e", hair="#4a2a18", top="#d7262e", shorts="#1f2d8e",
                                 trim="#ffc531", gloves="#ffc531", shoes="#1f2d8e", eyes="#ffffff"),
                    extra=dict(mask="#14141c", cape="#8a1018", emblem="#ffc531", boots="#1f2d8e")),
    "Volt": dict(builder=volt, width=0.9, comment="Volt: slim and quick, electric blue with yellow lightning, finned helmet.",
                 palette=dict(face="#c98b5e", body="#1e6fe0", hair="#1e6fe0", top="#1e6fe0", shorts="#13306e",
                              trim="#ffe14a", gloves="#ffe14a", shoes="#ffe14a", eyes="#bff6ff"),
                 extra=dict(helmet="#1e6fe0", visor="#bff6ff", bolt="#ffe14a")),
    "Shade": dict(builder=shade, width=1.12, comment="Night Shade: a heavy in a purple cowl with horns and a long cape.",
                  palette=dict(face="#f0c8a0", body="#3b2a5a", hair="#3b2a5a", top="#3b2a5a", shorts="#22163a",
                               trim="#6cff8a", gloves="#22163a", shoes="#22163a", eyes="#6cff8a"),
                  extra=dict(cowl="#3b2a5a", eyes="#6cff8a", cape="#22163a", emblem="#6cff8a")),
    "Titan": dict(builder=titan, width=1.25, comment="Titan: a broad gunmetal robot, orange shoulder armour, red visor.",
                  palette=dict(face="#5b6473", body="#5b6473", hair="#5b6473", top="#5b6473", shorts="#3f4652",
                               trim="#ff7a1a", gloves="#3f4652", shoes="#3f4652", eyes="#ff3030"),
                  extra=dict(metal="#5b6473", visor="#ff3030", dark="#3f4652", accent="#ff7a1a")),
    "Spark": dict(builder=spark, width=0.85, comment="Spark: a small white robot, round head, antenna, cyan lights.",
                  palette=dict(face="#e8eef5", body="#e8eef5", hair="#e8eef5", top="#e8eef5", shorts="#9aa6b4",
                               trim="#27d3ff", gloves="#9aa6b4", shoes="#9aa6b4", eyes="#27d3ff"),
                  extra=dict(metal="#e8eef5", dark="#24313f", glow="#27d3ff")),
    "Ironclad": dict(builder=ironclad, width=1.1, comment="Ironclad: an olive armoured robot, crested helmet, T visor, backpack.",
                     palette=dict(face="#5f7a3a", body="#5f7a3a", hair="#5f7a3a", top="#5f7a3a", shorts="#3d4f25",
                                  trim="#ffd23a", gloves="#3d4f25", shoes="#2b3319", eyes="#ffd23a"),
                     extra=dict(metal="#5f7a3a", dark="#3d4f25", accent="#ffd23a")),
}

# --- the ten levels ----------------------------------------------------------------------
# Harder level by level: more hit points, more blocking, shorter pauses between attacks,
# harder blows, faster feet, and from level 4 on an opponent that presses the attack.
PUNCH1 = dict(animTrigger="Punch1", duration=0.4, hitSFX="PunchHit", CollSize=0.9, collDistance=0.75, collHeight=1.45)
PUNCH2 = dict(animTrigger="Punch2", duration=0.46, hitSFX="PunchHit", CollSize=0.9, collDistance=0.75, collHeight=1.4)
PUNCH3 = dict(animTrigger="Punch3", duration=0.6, hitSFX="PunchHit", CollSize=1.0, collDistance=0.75, collHeight=1.4)
KICK1 = dict(animTrigger="Kick1", duration=0.55, hitSFX="KickHit", CollSize=1.0, collDistance=0.9, collHeight=0.85)
KICK2 = dict(animTrigger="Kick2", duration=0.7, hitSFX="KickHit", CollSize=1.1, collDistance=0.95, collHeight=0.9)
GUN = dict(animTrigger="FireGun", duration=0.75, hitSFX="BulletFire", CollSize=0.5, collDistance=0.6, collHeight=1.4)
KNIFE = dict(animTrigger="ThrowWeapon", duration=0.65, hitSFX="KnifeHit", CollSize=0.5, collDistance=0.6, collHeight=1.4)


def hit(base, damage, **extra):
    a = dict(base)
    a["damage"] = damage
    a.update(extra)
    return a


LEVELS = [
    dict(name="Bolt Tanaka", look="Spark", colours=dict(metal="#ff9f3a", glow="#ffe14a", body="#ff9f3a", face="#ff9f3a",
                                                          hair="#ff9f3a", top="#ff9f3a", shorts="#6a4020", gloves="#6a4020",
                                                          shoes="#6a4020", trim="#ffe14a", eyes="#ffe14a"),
         hp=14, defend=0, interval=2.2, walk=1.5, back=1.0, lying=1.0, tactic="KEEPMEDIUMDISTANCE",
         attacks=[hit(PUNCH1, 1), hit(PUNCH2, 1), hit(KICK1, 2)]),
    dict(name="Nova Striker", look="Volt", colours=dict(helmet="#18a058", body="#18a058", hair="#18a058", top="#18a058",
                                                          shorts="#0c4a2a", bolt="#e8f0f0", trim="#e8f0f0", gloves="#e8f0f0",
                                                          shoes="#e8f0f0"),
         hp=16, defend=5, interval=2.0, walk=1.6, back=1.1, lying=0.9, tactic="KEEPMEDIUMDISTANCE",
         attacks=[hit(PUNCH1, 1), hit(KICK1, 2), hit(PUNCH2, 2)]),
    dict(name="Blaze Orion", look="Crimson", colours=dict(body="#ff7a1a", top="#ff7a1a", shorts="#2a2a2a", cape="#a03a00",
                                                            emblem="#ffe14a", trim="#ffe14a", gloves="#ffe14a",
                                                            boots="#2a2a2a", shoes="#2a2a2a"),
         hp=18, defend=10, interval=1.8, walk=1.8, back=1.2, lying=0.8, tactic="KEEPCLOSEDISTANCE",
         attacks=[hit(PUNCH1, 1), hit(KICK1, 2), hit(PUNCH2, 2), hit(KNIFE, 2)]),
    dict(name="Diesel Dax", look="Ironclad", colours=dict(metal="#7a5a3a", body="#7a5a3a", face="#7a5a3a", hair="#7a5a3a",
                                                            top="#7a5a3a", dark="#4a3422", shorts="#4a3422", accent="#ff3a2a",
                                                            trim="#ff3a2a", eyes="#ff3a2a"),
         hp=20, defend=15, interval=1.7, walk=1.8, back=1.2, lying=0.8, tactic="KEEPCLOSEDISTANCE",
         attacks=[hit(PUNCH1, 2), hit(PUNCH2, 2), hit(KICK1, 2), hit(GUN, 2)]),
    dict(name="Raven Kade", look="Shade", colours=dict(cowl="#1a1a22", body="#1a1a22", hair="#1a1a22", top="#1a1a22",
                                                         cape="#3a0a12", shorts="#3a0a12", eyes="#ff3040", emblem="#ff3040",
                                                         trim="#ff3040"),
         hp=22, defend=18, interval=1.6, walk=1.9, back=1.3, lying=0.7, tactic="ENGAGE",
         attacks=[hit(PUNCH1, 2), hit(PUNCH2, 2), hit(KICK1, 2), hit(KICK2, 3, knockDown=True)]),
    dict(name="Titan Rourke", look="Titan", colours=dict(metal="#8a8f98", body="#8a8f98", face="#8a8f98", hair="#8a8f98",
                                                           top="#8a8f98", accent="#2f8cff", trim="#2f8cff", visor="#2fd0ff",
                                                           eyes="#2fd0ff"),
         hp=24, defend=22, interval=1.5, walk=1.7, back=1.1, lying=0.7, tactic="ENGAGE",
         attacks=[hit(PUNCH1, 2), hit(PUNCH3, 3, knockDown=True), hit(KICK2, 3)]),
    dict(name="Frost Ivanov", look="Volt", colours=dict(helmet="#dff4ff", body="#9fd8ff", hair="#dff4ff", top="#9fd8ff",
                                                          shorts="#2a5a8a", bolt="#ffffff", visor="#2a5a8a", trim="#ffffff",
                                                          gloves="#dff4ff", shoes="#dff4ff"),
         hp=25, defend=26, interval=1.4, walk=2.2, back=1.4, lying=0.6, tactic="ENGAGE", random=True,
         attacks=[hit(PUNCH1, 2), hit(PUNCH2, 2), hit(KNIFE, 3), hit(KICK1, 2)]),
    dict(name="Steel Jaw", look="Ironclad", colours=dict(metal="#9aa2ad", body="#9aa2ad", face="#9aa2ad", hair="#9aa2ad",
                                                           top="#9aa2ad", dark="#3a4250", shorts="#3a4250", accent="#2fff9a",
                                                           trim="#2fff9a", eyes="#2fff9a"),
         hp=26, defend=30, interval=1.3, walk=2.0, back=1.3, lying=0.6, tactic="ENGAGE", defendDuringAttack=True,
         attacks=[hit(PUNCH2, 2), hit(KICK2, 3), hit(GUN, 3), hit(PUNCH3, 3, knockDown=True)]),
    dict(name="Shadow Okafor", look="Shade", colours=dict(cowl="#0c0c10", body="#0c0c10", hair="#0c0c10", top="#0c0c10",
                                                            cape="#4a0a6a", shorts="#4a0a6a", eyes="#d060ff", emblem="#d060ff",
                                                            trim="#d060ff", face="#7a4c33"),
         hp=28, defend=35, interval=1.2, walk=2.2, back=1.4, lying=0.5, tactic="ENGAGE", random=True,
         attacks=[hit(PUNCH1, 2), hit(PUNCH2, 2), hit(PUNCH3, 3), hit(KICK1, 2), hit(KICK2, 3, knockDown=True),
                  hit(KNIFE, 3)]),
    dict(name="Iron Vex", look="Titan", colours=dict(metal="#1c1c20", body="#1c1c20", face="#1c1c20", hair="#1c1c20",
                                                       top="#1c1c20", dark="#0c0c0e", shorts="#0c0c0e", accent="#d4a21e",
                                                       trim="#d4a21e", visor="#ffe14a", eyes="#ffe14a"),
         hp=32, defend=40, interval=1.1, walk=2.3, back=1.5, lying=0.5, tactic="ENGAGE", random=True,
         defendDuringAttack=True,
         attacks=[hit(PUNCH1, 2), hit(PUNCH2, 3), hit(PUNCH3, 3, knockDown=True), hit(KICK2, 3, knockDown=True),
                  hit(GUN, 3)]),
]


# --- building -----------------------------------------------------------------------------

def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.loads(re.sub(r"^\s*//.*$", "", f.read(), flags=re.M))


def write(name, comment, doc):
    path = os.path.join(TEMPLATES, name + ".json")
    text = json.dumps(doc, indent=2)
    # Vectors and colours on one line each.
    text = re.sub(r"\[\s*([-0-9.eE]+(?:,\s*[-0-9.eE]+)*)\s*\]",
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write("// " + comment + "\n// Generated by tools/rostergen/make_rosters.py: change the script, not this file.\n")
        f.write(text + "\n")


def rounded(values):
    return [round(v, 4) for v in values]


def repaint_bone(bone, components, palette, width):
    colour_of = {HERO[slot].lower(): slot for slot in HERO}
    for c in components:
        if c.get("type") != "MeshRenderer":
            continue
        material = c.get("material", {})
        slot = colour_of.get(str(material.get("color", "")).lower())
        if slot == "skin":
            material["color"] = palette["face"] if bone in FACE_BONES else palette["body"]
        elif slot:
            material["color"] = palette[slot]
        if slot == "eyes":
            material["emissive"] = glow_of(palette["eyes"], 0.5)
        if bone in LIMB_BONES and "size" in c:
            size = c["size"]
            c["size"] = rounded([size[0] * width, size[1], size[2] * width])


def mesh(p):
    c = {"type": "MeshRenderer", "shape": p["shape"], "center": p["center"], "size": p["size"],
         "material": {"color": p["color"], "specular": p["specular"]}}
    if "rotation" in p:
        c["rotation"] = p["rotation"]
    if "glow" in p:
        c["material"]["emissive"] = p["glow"]
    if not p.get("shadows", True):
        c["castShadows"] = False
    return c


def build_model(skeleton, look, overrides=None):
    palette = dict(look["palette"])
    extra = dict(look["extra"])
    for key, value in (overrides or {}).items():
        if key in palette:
            palette[key] = value
        if key in extra:
            extra[key] = value
    model = copy.deepcopy(skeleton)
    parts = look["builder"](extra)

    def visit(node):
        bone = node.get("name")
        comps = node.get("components", [])
        repaint_bone(bone, comps, palette, look["width"])
        for p in parts:
            if p["bone"] == bone:
                comps.append(mesh(p))
        if comps:
            node["components"] = comps
        for child in node.get("children", []):
            visit(child)

    visit(model["root"])
    return model


def level_opponent(level, o):
    ident = "LevelOpponent_" + str(level)
    ai = {
        "type": "EnemyAI", "animator": "model", "GFX": "model", "rb": "root", "capsule": "root",
        "weaponBone": ident + "/" + HAND, "enableAI": True,
        "AttackList": o["attacks"], "PickRandomAttack": o.get("random", False),
        "hitZRange": 2.0, "defendChance": o["defend"], "hitRecoveryTime": 0.4, "standUpTime": 1.0,
        "canDefendDuringAttack": o.get("defendDuringAttack", False), "AttackPlayerAirborne": level >= 6,
        "pickARandomName": False, "enemyName": o["name"],
        "attackRangeDistance": 1.3, "closeRangeDistance": 2.0, "midRangeDistance": 3.0, "farRangeDistance": 4.5,
        "RangeMarging": 1.0, "walkSpeed": o["walk"], "walkBackwardSpeed": o["back"], "sightDistance": 10.0,
        "attackInterval": o["interval"], "rotationSpeed": 15.0, "lookaheadDistance": 0.2,
        "KnockdownTimeout": o["lying"], "KnockdownUpForce": 5.0, "KnockbackForce": 4.0,
        "CollisionLayer": ["Environment"], "randomizeValues": True, "zSpreadMultiplier": 2.0,
        "enemyTactic": o["tactic"],
    }
    root = {
        "id": "root", "name": ident, "tag": "Enemy", "layer": "Enemy",
        "components": [
            {"type": "RigidBody", "mass": 75, "freezeRotation": True},
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "centre": [0, 0.9, 0]},
            ai,
            # Whatever its tactic, it presses the attack on a player who only waits.
            {"type": "EngagementPressure"},
            {"type": "Health_agwrhone", "MaxHp": o["hp"], "CurrentHp": o["hp"]},
        ],
        "children": [{
            "id": "model", "template": "FighterModel_Level" + str(level), "name": "Model",
            # An opponent's root looks along +z times its facing: the model faces the root's +x.
            "rotation": [0, 90, 0],
            "components": [
                {"type": "Animator", "controller": "EnemyFighter"},
                {"type": "UnitAnimator", "DustEffectLand": "DustLand", "DustEffectJump": "DustJump",
                 "HitEffect": "HitEffect", "DefendEffect": "DefendEffect"},
            ],
        }],
    }
    return {"root": root}


def main():
    skeleton = read_json(os.path.join(TEMPLATES, "FighterModel_Hero.json"))
    for level, o in enumerate(LEVELS):
        look = LOOKS[o["look"]]
        write("FighterModel_Level" + str(level), "Level " + str(level) + " opponent " + o["name"] + ", a " + o["look"] +
              " in other colours. The model on the shared skeleton.", build_model(skeleton, look, o["colours"]))
        write("LevelOpponent_" + str(level), "Level " + str(level) + ": " + o["name"] + " (" + o["look"] + " build), " +
              o["tactic"].lower() + ", attacks every " + str(o["interval"]) + " s, blocks " + str(o["defend"]) + " %.",
              level_opponent(level, o))


if __name__ == "__main__":
    main()
