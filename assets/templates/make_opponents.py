#!/usr/bin/env python3
"""Writes the opponents of the fight flow, one per level, into this folder:

  OpponentModel_<Name>.json  the shared fighter skeleton and parts (FighterModel_Hero.json)
                             repainted in the opponent's colours
  Opponent_<Name>.json       the fighter: body, capsule, health and AI on the root, the model
                             with the opponent controller and the animation bridge below it

The levels grow harder in order: more hit points, more blocking, shorter pauses between
attacks, faster feet, longer attack lists; some opponents fire a gun or throw knives.
Run it again after the shared skeleton changes:  python3 assets/templates/make_opponents.py
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))

# The hero's palette, slot by slot (each colour is used by one slot only).
HERO = {"skin": "#c68a63", "hair": "#2b1b14", "top": "#c62a2f", "shorts": "#1f2d6e",
        "trim": "#f2f0ea", "gloves": "#d3252b", "shoes": "#1c1c1f", "eyes": "#1a1210"}

# Attacks on the shared clips; durations end just after each clip's last frame.
PUNCH1 = dict(animTrigger="Punch1", duration=0.4, hitSFX="PunchHit", CollSize=0.9, collDistance=0.75, collHeight=1.45)
PUNCH2 = dict(animTrigger="Punch2", duration=0.46, hitSFX="PunchHit", CollSize=0.9, collDistance=0.75, collHeight=1.4)
PUNCH3 = dict(animTrigger="Punch3", duration=0.6, hitSFX="PunchHit", CollSize=1.0, collDistance=0.75, collHeight=1.4)
KICK1 = dict(animTrigger="Kick1", duration=0.55, hitSFX="KickHit", CollSize=1.0, collDistance=0.9, collHeight=0.85)
KICK2 = dict(animTrigger="Kick2", duration=0.7, hitSFX="KickHit", CollSize=1.1, collDistance=0.95, collHeight=0.9)
GUN = dict(animTrigger="FireGun", duration=0.75, hitSFX="BulletFire", CollSize=0.5, collDistance=0.6, collHeight=1.4)
KNIFE = dict(animTrigger="ThrowWeapon", duration=0.65, hitSFX="KnifeHit", CollSize=0.5, collDistance=0.6, collHeight=1.4)


def attack(base, damage, **extra):
    a = dict(base)
    a["damage"] = damage
    a.update(extra)
    return a


OPPONENTS = [
    dict(name="Rookie", comment="Level 1: a rookie in a green vest; slow, never blocks.",
         look=dict(skin="#e0ac86", hair="#5a3a22", top="#3f8a3a", shorts="#2a2a2a", trim="#d9c36a",
                   gloves="#2f6b2a", shoes="#3b2b20", eyes="#1a1210"),
         hp=14, defend=0, interval=2.0, walk=1.5, back=1.0, lying=0.9,
         attacks=[attack(PUNCH1, 1), attack(PUNCH2, 1), attack(KICK1, 2)]),
    dict(name="Brawler", comment="Level 2: a street brawler in rust and denim.",
         look=dict(skin="#b9805a", hair="#1b120c", top="#a0522d", shorts="#34506b", trim="#e8dcc0",
                   gloves="#7a2e17", shoes="#2b2220", eyes="#1a1210"),
         hp=16, defend=5, interval=1.8, walk=1.7, back=1.1, lying=0.8,
         attacks=[attack(PUNCH1, 1), attack(KICK1, 2), attack(PUNCH2, 2)]),
    dict(name="Gunner", comment="Level 3: a gunslinger in brown leather; fires at close range.",
         look=dict(skin="#d9a07a", hair="#8a5a2b", top="#6b4f2a", shorts="#3b3f46", trim="#c8a24a",
                   gloves="#2b2220", shoes="#241c18", eyes="#2a1a10"),
         hp=18, defend=10, interval=1.7, walk=1.8, back=1.2, lying=0.8,
         attacks=[attack(PUNCH1, 1), attack(KICK1, 2), attack(GUN, 2)]),
    dict(name="Striker", comment="Level 4: a kickboxer in blue and white; his second kick floors you.",
         look=dict(skin="#8d5a3b", hair="#121212", top="#1f6fb8", shorts="#e6e6e6", trim="#1f3a66",
                   gloves="#2a7fd4", shoes="#f0f0f0", eyes="#120c08"),
         hp=20, defend=15, interval=1.6, walk=1.9, back=1.2, lying=0.7,
         attacks=[attack(PUNCH1, 1), attack(PUNCH2, 2), attack(KICK1, 2), attack(KICK2, 3, knockDown=True)]),
    dict(name="Blade", comment="Level 5: a knife thrower in purple; mixes up his attacks.",
         look=dict(skin="#b97d55", hair="#d8d8d8", top="#5b2a7a", shorts="#1b1b1b", trim="#a93fd4",
                   gloves="#3a1650", shoes="#111111", eyes="#1a1210"),
         hp=20, defend=15, interval=1.5, walk=2.0, back=1.3, lying=0.7, random=True,
         attacks=[attack(PUNCH2, 2), attack(KICK1, 2), attack(KNIFE, 2), attack(PUNCH1, 1)]),
    dict(name="Bruiser", comment="Level 6: a heavy in orange; a hook that knocks you down.",
         look=dict(skin="#e2b08c", hair="#3a2616", top="#e07b1f", shorts="#2e2e36", trim="#f6e27a",
                   gloves="#b8560f", shoes="#2e2e36", eyes="#1a1210"),
         hp=24, defend=20, interval=1.5, walk=1.7, back=1.1, lying=0.7,
         attacks=[attack(PUNCH1, 2), attack(PUNCH3, 3, knockDown=True), attack(KICK2, 3)]),
    dict(name="Viper", comment="Level 7: a quick fighter in teal; throws knives, blocks often.",
         look=dict(skin="#c99271", hair="#0f2a24", top="#138a7a", shorts="#0d3b35", trim="#9fe8dc",
                   gloves="#0e6f62", shoes="#0d1f1c", eyes="#0d0a08"),
         hp=24, defend=25, interval=1.4, walk=2.2, back=1.4, lying=0.6, random=True,
         attacks=[attack(PUNCH1, 2), attack(PUNCH2, 2), attack(KNIFE, 3), attack(KICK1, 2)]),
    dict(name="Enforcer", comment="Level 8: a guard in grey and navy; blocks even while attacking.",
         look=dict(skin="#a86f4c", hair="#1c1c1c", top="#5c6470", shorts="#1c2a4a", trim="#c9ced6",
                   gloves="#2c3444", shoes="#141a28", eyes="#100b08"),
         hp=26, defend=30, interval=1.3, walk=2.0, back=1.3, lying=0.6, defendDuringAttack=True,
         attacks=[attack(PUNCH2, 2), attack(KICK2, 3), attack(GUN, 3), attack(PUNCH3, 3, knockDown=True)]),
    dict(name="Shadow", comment="Level 9: a masked fighter in black and crimson.",
         look=dict(skin="#7a4c33", hair="#0a0a0a", top="#1a1a1a", shorts="#8b1020", trim="#e0304a",
                   gloves="#8b1020", shoes="#0a0a0a", eyes="#e0304a"),
         hp=28, defend=35, interval=1.2, walk=2.2, back=1.4, lying=0.5, random=True,
         attacks=[attack(PUNCH1, 2), attack(PUNCH2, 2), attack(PUNCH3, 3), attack(KICK1, 2),
                  attack(KICK2, 3, knockDown=True), attack(KNIFE, 3)]),
    dict(name="Champion", comment="Level 10: the champion in black and gold.",
         look=dict(skin="#6e452d", hair="#0d0d0d", top="#141414", shorts="#c79a1e", trim="#f5d36a",
                   gloves="#d4a21e", shoes="#141414", eyes="#0d0a08"),
         hp=32, defend=40, interval=1.1, walk=2.3, back=1.5, lying=0.5, random=True, defendDuringAttack=True,
         attacks=[attack(PUNCH1, 2), attack(PUNCH2, 3), attack(PUNCH3, 3, knockDown=True),
                  attack(KICK2, 3, knockDown=True), attack(GUN, 3)]),
]

HAND = "Model/Root/Lift/Hips/Spine/Chest/UpperArmR/LowerArmR/HandR"


def read_json(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))


def repaint(node, mapping):
    if isinstance(node, dict):
        return {k: repaint(v, mapping) for k, v in node.items()}
    if isinstance(node, list):
        return [repaint(v, mapping) for v in node]
    if isinstance(node, str) and node.lower() in mapping:
        return mapping[node.lower()]
    return node


def write(name, comment, doc):
    path = os.path.join(HERE, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write("// " + comment + "\n// Generated by assets/templates/make_opponents.py: change the script, not this file.\n")
        text = json.dumps(doc, indent=2)
        # Vectors and colours on one line each.
        text = re.sub(r"\[\s*([-0-9.eE]+(?:,\s*[-0-9.eE]+)*)\s*\]",
                      lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
        f.write(text)
        f.write("\n")


def fighter(o):
    name = o["name"]
    ai = {
        "type": "EnemyAI", "animator": "model", "GFX": "model", "rb": "root", "capsule": "root",
        "weaponBone": name + "/" + HAND, "enableAI": True,
        "AttackList": o["attacks"], "PickRandomAttack": o.get("random", False),
        "hitZRange": 2.0, "defendChance": o["defend"], "hitRecoveryTime": 0.4, "standUpTime": 1.0,
        "canDefendDuringAttack": o.get("defendDuringAttack", False), "AttackPlayerAirborne": False,
        "pickARandomName": True, "enemyNamesList": "EnemyNames",
        "attackRangeDistance": 1.3, "closeRangeDistance": 2.0, "midRangeDistance": 3.0, "farRangeDistance": 4.5,
        "RangeMarging": 1.0, "walkSpeed": o["walk"], "walkBackwardSpeed": o["back"], "sightDistance": 10.0,
        "attackInterval": o["interval"], "rotationSpeed": 15.0, "lookaheadDistance": 0.2,
        "KnockdownTimeout": o["lying"], "KnockdownUpForce": 5.0, "KnockbackForce": 4.0,
        "CollisionLayer": ["Environment"], "randomizeValues": True, "zSpreadMultiplier": 2.0,
    }
    root = {
        "id": "root", "name": name, "tag": "Enemy", "layer": "Enemy",
        "components": [
            {"type": "RigidBody", "mass": 75, "freezeRotation": True},
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "centre": [0, 0.9, 0]},
            # Before the health: the name is drawn before the health bar first hears of it.
            ai,
            {"type": "Health_agwrhone", "MaxHp": o["hp"], "CurrentHp": o["hp"]},
        ],
        "children": [{
            "id": "model", "template": "OpponentModel_" + name, "name": "Model",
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
    hero = read_json(os.path.join(HERE, "FighterModel_Hero.json"))
    for o in OPPONENTS:
        mapping = {HERO[slot].lower(): colour for slot, colour in o["look"].items()}
        write("OpponentModel_" + o["name"], o["comment"] + " The model.", repaint(hero, mapping))
        write("Opponent_" + o["name"], o["comment"], fighter(o))


if __name__ == "__main__":
    main()
