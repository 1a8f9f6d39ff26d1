"""Small builders for UI objects in scene data (UI units of a 1280 x 720 screen that keeps its
height), in the look of the rest of the game: navy cards, gold titles, green to go on, blue
for the menus, red to leave."""

GOLD = "#ffc531"
WHITE = "#ffffff"
PALE = "#dfe5f7"
DIM = [0.01, 0.02, 0.05, 0.78]


def rect(position=(0, 0), size=(100, 100), anchor=None, pivot=None):
    r = {"type": "UiRect"}
    if anchor is not None:
        r["anchorMin"] = list(anchor)
        r["anchorMax"] = list(anchor)
    if pivot is not None:
        r["pivot"] = list(pivot)
    r["position"] = list(position)
    r["size"] = list(size)
    return r


def fill_rect():
    return {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def image(sprite=None, color=None, catches=False, **extra):
    i = {"type": "UiImage"}
    if sprite:
        i["sprite"] = sprite
    if color is not None:
        i["color"] = color
    if not catches:
        i["catchesPointers"] = False
    i.update(extra)
    return i


def text(value, size, color=WHITE, bold=True, alignment=None):
    t = {"type": "UiText", "text": value, "fontSize": size, "bold": bold, "color": color}
    if alignment:
        t["alignment"] = alignment
    return t


def node(name, components=None, children=None, id=None, active=None):
    n = {"name": name}
    if id:
        n["id"] = id
    if active is not None:
        n["active"] = active
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def label(name, value, size, position=(0, 0), box=(600, 80), color=WHITE, bold=True, anchor=None, pivot=None,
          alignment=None, id=None, active=None):
    return node(name, [rect(position, box, anchor, pivot), text(value, size, color, bold, alignment)], id=id,
                active=active)


def binding(target, method, argument=None):
    b = {"target": target, "method": method}
    if argument is not None:
        b["argument"] = argument
    return b


def button(name, id, position, size, sprite, caption=None, clicks=(), icon=None, caption_size=38, anchor=None,
           pivot=None, color=None, children=(), interactable=None, active=None):
    components = [rect(position, size, anchor, pivot), image(sprite, color, catches=True)]
    b = {"type": "UiButton", "onClick": list(clicks)}
    if interactable is not None:
        b["interactable"] = interactable
        b["disabledColor"] = [0.42, 0.44, 0.52, 1]
    components.append(b)
    kids = []
    if icon and caption:
        kids.append(node("Icon", [rect((-size[0] / 2 + 50, 6), (50, 50)), image(icon)]))
        kids.append(node("Label", [rect((26, 6), (size[0] - 110, 60)), text(caption, caption_size)]))
    elif icon:
        kids.append(node("Icon", [rect((0, 0), (size[0] * 0.52, size[1] * 0.52)), image(icon)]))
    elif caption:
        kids.append(node("Label", [rect((0, 6), (size[0] - 30, 60)), text(caption, caption_size)]))
    kids.extend(children)
    return node(name, components, kids, id=id, active=active)


def title(value, y=292, size=62):
    """A screen title in gold with its shadow."""
    return [
        node("TitleShadow", [rect((4, y - 6), (1000, 90)), text(value, size, [0.02, 0.03, 0.08, 0.75])]),
        node("Title", [rect((0, y), (1000, 90)), text(value, size, GOLD)]),
    ]


def back_button(target, method, id="backButton"):
    """The round back arrow at the top left of a menu screen."""
    return button("BackButton", id, (24, -22), (88, 88), "ui_button_round", clicks=[binding(target, method)],
                  icon="menu_icon_back", anchor=(0, 1), pivot=(0, 1))


def menu_camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.5, 6], "rotation": [0, 180, 0],
            "components": [{"type": "Camera", "clearColor": "#070a18"}]}


def menu_sounds():
    """The menu sound player of the Time Attack screens, found by its name."""
    return {"name": "Script_Holder",
            "components": [{"type": "AudioScript", "bgMusic": "MenuMusic", "buttonClick": "ButtonClick",
                            "Loading_Sound": "Loading", "Complete": "LevelComplete", "Failed": "LevelFailed"}]}


def canvas(name, id, components, children, sort_order=0):
    # Scaled by the shorter side, as the fight's own HUD is: a 4:3 tablet keeps the whole
    # 1280-wide layout on screen instead of cutting off its sides.
    return {"name": name, "id": id, "layer": "UI",
            "components": [{"type": "UiCanvas", "referenceSize": [1280, 720], "matchByAspect": True,
                            "sortOrder": sort_order}]
            + components,
            "children": children}


def dialog_card(name, id, ribbon_sprite, heading, card_sprite="ui_card_dialog", size=(700, 492), children=(),
                active=False, heading_size=58, freezes=False):
    """A modal card over a dimmed screen, its heading on a ribbon. A card that only ever shows
    over a stopped clock freezes what it covers: the fight beneath is drawn once and kept as a
    picture while the card shows. Never mark one under which the fight goes on."""
    backdrop = image("ui_vignette", catches=True, **({"freezesBelow": True} if freezes else {}))
    return node(name, [fill_rect()], [
        node("Backdrop", [backdrop]),
        node("Card", [rect((0, -20), size), image(card_sprite, catches=True)], [
            node("Ribbon", [rect((0, size[1] / 2 - 10), (size[0] - 40, 134)), image(ribbon_sprite)], [
                node("Title", [rect((0, 10), (size[0] - 120, 80)), text(heading, heading_size, WHITE)])]),
            *children,
        ]),
    ], id=id, active=active)
