#!/usr/bin/env python3
"""Makes the arena templates of the Time Attack fights from the arenas of the shipped scenes,
so that those fights stand in the same ring and gym as the rest of the game.

    tools/arenas/make_arena_templates.py     (from the checkout's root)

Run it again after an arena scene changes; the output is committed with the scenes.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]

# template name: (scene, root objects of the arena in that scene, what it is)
ARENAS = {
    "Arena_Ring": ("Game_myown", ["Arena", "ArenaDressings"], "the raised ring under the lamps, with the crowd on the tiers"),
    "Arena_Gym": ("Training", ["Gym"], "the training gym"),
}


def strip_comments(text):
    """JSON with // comments, as the game reads it, turned into plain JSON."""
    out, i, in_string = [], 0, False
    while i < len(text):
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 2
                continue
            if c == '"':
                in_string = False
            i += 1
            continue
        if c == '"':
            in_string = True
        elif text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                i += 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


def dumps(value, indent=0):
    """Objects one field a line, lists of plain values on one line, as the scenes are written."""
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, dict):
        if not value:
            return "{}"
        fields = [f"{inner}{json.dumps(k)}: {dumps(v, indent + 2)}" for k, v in value.items()]
        return "{\n" + ",\n".join(fields) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v, ensure_ascii=False) for v in value) + "]"
        return "[\n" + ",\n".join(inner + dumps(v, indent + 2) for v in value) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def main():
    for template, (scene, root_names, what) in ARENAS.items():
        path = ROOT / "assets" / "scenes" / f"{scene}.json"
        objects = json.loads(strip_comments(path.read_text()))["objects"]
        parts = []
        for root_name in root_names:
            part = next((o for o in objects if o.get("name") == root_name), None)
            if part is None:
                raise SystemExit(f"{path}: no root object named '{root_name}'")
            parts.append(part)
        arena = {"name": template, "children": parts}
        names = ", ".join(f'"{n}"' for n in root_names)
        header = (f"// {what[0].upper() + what[1:]}: {names} of the scene {scene},\n"
                  f"// made by tools/arenas/make_arena_templates.py. Edit the scene, not this file.\n")
        out = ROOT / "assets" / "templates" / f"{template}.json"
        out.write_text(header + dumps({"root": arena}) + "\n")
        print(f"wrote {out.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
