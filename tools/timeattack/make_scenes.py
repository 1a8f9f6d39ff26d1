#!/usr/bin/env python3
"""Writes the scenes of Time Attack, the game's second way to play: the splash, its menu with
the settings panel, the mode choice, the ten timed levels, the free-mode choice of arena and
opponent, the timed level fight ("korinGame") and the free fight.

    tools/timeattack/make_scenes.py     (from the checkout's root)

The fights reuse what the rest of the game has: the fight HUD of the "UI" template (health
bars, banners, portrait), the on-screen controls, the fighters, the ten level opponents and
the arenas (tools/arenas). Run it again after one of those changes; its output is committed.
"""
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # no __pycache__ folders in the checkout
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from ui import (DIM, GOLD, PALE, WHITE, back_button, binding, button, canvas, dialog_card,  # noqa: E402
                fill_rect, image, label, menu_camera, menu_sounds, node, rect, text, title)

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "arenas"))
from make_arena_templates import dumps, strip_comments  # noqa: E402

# Seconds per level, levels 1 … 10, as the level clock has them.
LEVEL_TIMES = [110, 120, 135, 140, 145, 150, 140, 160, 165, 170]
OPPONENTS = [f"LevelOpponent_{i}" for i in range(10)]
ARENAS = [("Arena_Ring", "THE RING", "arena_mat"), ("Arena_Gym", "THE GYM", "arena_floor")]


def opponent_names():
    """The level opponents' names, first to last, from the one list of levels."""
    levels = json.loads(strip_comments((ROOT / "assets" / "fighters" / "levels.json").read_text()))["levels"]
    return [level.get("name", template) for level, template in zip(levels, OPPONENTS)]


def write(name, header, objects):
    out = ROOT / "assets" / "scenes" / f"{name}.json"
    lines = "".join(f"// {line}\n" if line else "//\n" for line in header.strip().split("\n"))
    lines += "// Made by tools/timeattack/make_scenes.py.\n"
    out.write_text(lines + dumps({"objects": objects}) + "\n")
    print(f"wrote {out.relative_to(ROOT)}")


def backdrop():
    return node("Backdrop", [image("menu_backdrop")])


def back_key(steps):
    return {"type": "BackKey", "steps": [dict((k, v) for k, v in s.items()) for s in steps]}


def mm_ss(seconds):
    return f"{seconds // 60}:{seconds % 60:02d}"


# --------------------------------------------------------------------------------- the menus

def splash():
    screen = canvas("SplashCanvas", "splash", [{"type": "Splash_To_Main_Script"},
                                               back_key([{"button": "backButton"}])], [
        backdrop(),
        # The tagline sits under the ribbon, clear of the ring's ropes; the clock badge may
        # stand in front of them.
        label("Knockout", "KNOCKOUT ARENA", 40, (0, 190), (900, 60), GOLD),
        node("Ribbon", [rect((0, 60), (940, 190)), image("ui_ribbon_red")], [
            label("Title", "TIME ATTACK", 90, (0, 14), (820, 130))]),
        label("Tagline", "Beat the clock. Knock them all out.", 34, (0, -62), (1000, 50), PALE, bold=False),
        node("Clock", [rect((0, -168), (150, 150)), image("ui_button_round")], [
            label("Face", "60", 64, (0, 4), (130, 80), GOLD)]),
        back_button("splash", "Back"),
    ])
    write("Splash", """The Time Attack splash: the settings of the run are read, and three seconds later the Time
Attack menu opens. Back returns to the game's main menu.""", [menu_camera(), screen])


def time_attack_menu():
    quality = []
    for i, name in enumerate(["LOW", "MEDIUM", "HIGH"]):
        quality.append(button(f"Quality{name.title()}Button", f"quality{i}", (-210 + 210 * i, 40), (190, 90), "ui_button_blue",
                              clicks=[binding("menu", "SetQuality", i)], children=[
                                  # The chosen level turns orange; its name stays on top.
                                  node("Chosen", [fill_rect(), image("ui_button_orange")], id=f"qualityMark{i}", active=False),
                                  label("Label", name, 32, (0, 6), (160, 60))]))
    settings = node("SettingsPanel", [fill_rect()], [
        node("Dim", [image(None, DIM, catches=True)]),
        node("Card", [rect((0, -10), (760, 520)), image("ui_card_dialog", catches=True)], [
            label("Title", "SETTINGS", 54, (0, 200), (600, 70), GOLD),
            label("GraphicsLabel", "GRAPHICS", 30, (0, 112), (600, 44), PALE),
            *quality,
            label("SoundLabelTitle", "SOUND", 30, (-180, -50), (320, 44), PALE),
            button("SoundButton", "soundButton", (-180, -124), (310, 96), "ui_button_green", clicks=[binding("menu", "ToggleSound")],
                   children=[label("State", "SOUND ON", 36, (0, 6), (280, 60), id="soundLabel"),
                             node("OnMark", [rect((140, 36), (40, 40)), image("ui_star")], id="soundOnMark")]),
            # The training lab's overlay in every fight, for players who study their frames.
            label("LabLabelTitle", "TRAINING LAB", 30, (180, -50), (320, 44), PALE),
            button("LabSettingButton", "labButton", (180, -124), (310, 96), "ui_button_blue", clicks=[binding("menu", "ToggleLab")],
                   children=[label("State", "LAB OFF", 36, (0, 6), (280, 60), id="labLabel"),
                             node("OnMark", [rect((140, 36), (40, 40)), image("ui_star")], id="labOnMark", active=False)]),
        ]),
        button("SettingsClose", "settingsClose", (352, 232), (84, 84), "ui_button_round",
               clicks=[binding("menu", "CloseSettings")], color="#ff8f7a",
               children=[label("Cross", "✕", 44, (0, 2), (60, 60))]),
    ], id="settings", active=False)
    screen = canvas("TimeAttackMenuCanvas", "menu", [
        {"type": "TimeAttackMenu", "settingsPanel": "settings", "qualityMarks": ["qualityMark0", "qualityMark1", "qualityMark2"],
         "soundLabel": "soundLabel", "soundOnMark": "soundOnMark", "labLabel": "labLabel", "labOnMark": "labOnMark"},
        back_key([{"whenShown": "settings", "button": "settingsClose"}, {"button": "backButton"}]),
    ], [
        backdrop(),
        node("Ribbon", [rect((0, 230), (800, 170)), image("ui_ribbon_red")], [
            label("Title", "TIME ATTACK", 72, (0, 12), (720, 110))]),
        label("Tagline", "Ten levels against the clock, or a free fight of your choice", 28, (0, 118), (1000, 44), PALE,
              bold=False),
        button("PlayButton", "playButton", (0, -20), (440, 150), "ui_button_green", clicks=[binding("menu", "Play")],
               children=[node("Icon", [rect((-112, 6), (74, 74)), image("ui_icon_play")]),
                         label("Label", "PLAY", 72, (34, 8), (240, 90))]),
        button("SettingsButton", "settingsButton", (0, -190), (360, 106), "ui_button_blue", "SETTINGS",
               [binding("menu", "OpenSettings")], caption_size=38),
        back_button("menu", "Back"),
        settings,
    ])
    write("Main_Menu_Scene", """The Time Attack menu: PLAY goes on to the choice of mode; SETTINGS opens the panel of graphics
quality (Low, Medium, High), sound on or off and the training lab in every fight on or off,
kept in the preference store; Back returns to the game's main menu.""", [menu_camera(), menu_sounds(), screen])


def mode_selection():
    def card(name, id, x, heading, lines, method, sprite):
        return button(name, id, (x, -20), (460, 380), "ui_card_plate", clicks=[binding("modes", method)], children=[
            node("Ribbon", [rect((0, 150), (440, 110)), image(sprite)], [label("Title", heading, 42, (0, 8), (400, 70))]),
            label("Lines", lines, 30, (0, 10), (400, 160), PALE, bold=False),
            button("Go", None, (0, -130), (280, 90), "ui_button_green", "PLAY", [binding("modes", method)],
                   caption_size=40),
        ])
    screen = canvas("ModeSelectionCanvas", "modes", [
        {"type": "Mode_Selection_Script"}, back_key([{"button": "backButton"}])], [
        backdrop(),
        *title("CHOOSE A MODE"),
        card("LevelModeButton", "levelMode", -250, "LEVEL MODE",
             "Ten levels, each against\nthe clock. Win one in time\nto open the next.", "Level_Mode_Pressed",
             "ui_ribbon_gold"),
        card("FreeModeButton", "freeMode", 250, "FREE MODE",
             "Pick the arena and the\nopponent. Beat the clock\nand the ad break.", "Free_Mode_Pressed",
             "ui_ribbon_blue"),
        back_button("modes", "Back_Button_Pressed"),
    ])
    write("Mode_Selection_Scene", """The Time Attack mode choice: level mode (ten timed levels that open one after the other) or
free mode (any arena, any opponent). Back returns to the Time Attack menu.""",
          [menu_camera(), menu_sounds(), screen])


def level_selection():
    tiles, buttons, locks = [], [], []
    for i in range(10):
        col, row = i % 5, i // 5
        buttons.append(f"level{i}")
        locks.append(f"lock{i}")
        tiles.append(button(f"Level{i + 1}Button", f"level{i}", (-440 + 220 * col, 105 - 215 * row), (172, 172),
                            "menu_level_tile", clicks=[binding("levels", "LoadLevel", i + 1)], interactable=False,
                            children=[
                                node("Face", [fill_rect()], [
                                    label("Number", str(i + 1), 76, (0, -4), (140, 90)),
                                    label("Caption", "LEVEL", 22, (0, -16), (140, 30), GOLD, anchor=(0.5, 1), pivot=(0.5, 1)),
                                    label("Time", mm_ss(LEVEL_TIMES[i]), 24, (0, 20), (140, 30), PALE, anchor=(0.5, 0),
                                          pivot=(0.5, 0)),
                                ]),
                                # A locked level: the whole tile under a dark veil, a padlock on it.
                                # The tile's second child, as a level tile's lock always is, and
                                # its last, so that it lies over the number and the time.
                                node("Lock", [fill_rect(), image("menu_level_tile", [0.03, 0.04, 0.08, 0.74])],
                                     [node("Badge", [rect((0, 2), (92, 92)), image("ui_button_round", "#8f97ad")],
                                           [node("Icon", [rect((0, 0), (50, 50)), image("ui_icon_lock")])])],
                                     id=f"lock{i}"),
                            ]))
    loading = node("LoadingScreen", [fill_rect()], [
        node("Dim", [image("menu_backdrop", catches=True)]),
        label("Title", "GET READY", 84, (0, 120), (900, 110), GOLD),
        label("Hint", "Knock your opponent out before the clock reaches zero", 30, (0, 30), (1000, 50), PALE, bold=False),
        node("BarBack", [rect((0, -90), (720, 46)), image(None, [0.10, 0.04, 0.06, 0.92])], [
            node("Bar", [fill_rect(), image("ui_bar_fill_player", fillMethod="Horizontal", fillAmount=0)], id="bar"),
            node("Frame", [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [10, 10]},
                           image("ui_bar_frame")]),
        ]),
        label("Loading", "LOADING", 28, (0, -150), (400, 40), WHITE),
    ], id="loading", active=False)
    screen = canvas("LevelSelectionCanvas", "levels", [
        {"type": "Level_Selection_Script", "Level_Buttons": buttons, "Locks": locks, "Loading_Image": "loading",
         "Loading_Bar": "bar"},
        back_key([{"button": "backButton"}])], [
        backdrop(),
        *title("TIME ATTACK LEVELS"),
        node("Levels", [rect((0, 6), (1180, 480)), image("ui_card_wide")], tiles),
        label("Hint", "Each level has its own time limit. Win in time to open the next.", 26, (0, -300), (1100, 40),
              PALE, bold=False),
        back_button("levels", "Back_Button_Pressed"),
        loading,
    ])
    write("Level_Selection_Scene", """The Time Attack levels: ten timed levels, open up to the player's progress, each tile with its
time limit; a locked one lies dark under its padlock and takes no tap. A level shows the loading screen, whose bar fills before the fight loads. Back
returns to the mode choice.""", [menu_camera(), menu_sounds(), screen])


def free_mode_selection():
    names = opponent_names()
    arenas = []
    for i, (_, caption, sprite) in enumerate(ARENAS):
        arenas.append(button(f"Arena{i + 1}Button", f"arena{i}", (-420 + 250 * i, 110), (230, 150), "ui_card_plate",
                             clicks=[binding("free", "ChooseArena", i)], children=[
                                 # First, so that the picture and the name stay on top of it.
                                 node("Chosen", [rect((0, 0), (230, 150)), image("ui_card_win")],
                                      id=f"arenaMark{i}", active=False),
                                 node("Preview", [rect((0, 12), (200, 96)), image(sprite)]),
                                 label("Name", caption, 28, (0, -52), (220, 40))]))
    opponents = []
    for i in range(10):
        col, row = i % 5, i // 5
        opponents.append(button(f"Opponent{i + 1}Button", f"opponent{i}", (-440 + 220 * col, -110 - 124 * row), (200, 112),
                                "ui_button_blue", clicks=[binding("free", "ChooseOpponent", i)], children=[
                                    # The picked one turns orange; its name stays on top.
                                    node("Chosen", [fill_rect(), image("ui_button_orange")],
                                         id=f"opponentMark{i}", active=False),
                                    label("Name", names[i].upper().replace(" ", "\n"), 26, (0, 4), (190, 90))]))
    screen = canvas("FreeModeCanvas", "free", [
        {"type": "Fee_Mode_GamePlay_Script"},
        {"type": "FreeModeSelection", "arenaMarks": [f"arenaMark{i}" for i in range(len(ARENAS))],
         "opponentMarks": [f"opponentMark{i}" for i in range(10)], "opponentNames": names,
         "opponentLabel": "chosenOpponent", "fightScene": "Free_Mode_Fight"},
        back_key([{"button": "backButton"}])], [
        backdrop(),
        *title("FREE MODE", 300, 58),
        label("ArenaTitle", "ARENA", 30, (-335, 210), (400, 40), GOLD, alignment="Left"),
        *arenas,
        label("OpponentTitle", "OPPONENT", 30, (-245, -26), (580, 40), GOLD, alignment="Left"),
        *opponents,
        node("Summary", [rect((420, 160), (340, 130)), image("ui_card_dialog")], [
            label("Versus", "YOU FIGHT", 24, (0, 30), (300, 34), PALE),
            label("Opponent", names[0], 34, (0, -14), (320, 50), WHITE, id="chosenOpponent"),
        ]),
        button("FightButton", "fightButton", (420, 24), (340, 96), "ui_button_green", "FIGHT!",
               [binding("free", "Fight")], caption_size=46),
        back_button("free", "Back"),
    ])
    write("Free_Mode_Selection", """Free mode: pick the arena and the opponent, then FIGHT! for a fight against the level
countdown, with its ad break. Back returns to the mode choice.""", [menu_camera(), menu_sounds(), screen])


# --------------------------------------------------------------------------------- the fights

def fight_hud():
    """The fight HUD of the "UI" template without its buttons, which belong to that UI's
    controller: the two health bars with the portrait, and the banners."""
    ui = json.loads(strip_comments((ROOT / "assets" / "templates" / "UI.json").read_text()))["root"]
    hud = next(c for c in ui["children"] if c.get("name") == "HUD")
    hud = dict(hud)
    hud["children"] = [c for c in hud["children"] if c.get("name") not in ("PauseButton", "CameraButton", "SwapButton")]
    return hud


def result_buttons(next_button, dialog_id):
    buttons = [
        button("MenuButton", None, (-226, -160), (210, 90), "ui_button_blue", "MENU", [binding("dialogs", "Btn_Main")],
               icon="ui_icon_home", caption_size=30),
        button("RestartButton", None, (0 if next_button else 226, -160), (210, 90), "ui_button_orange", "RETRY",
               [binding("dialogs", "Btn_Restart")], icon="ui_icon_restart", caption_size=30),
    ]
    if next_button:
        buttons.append(button("NextButton", f"{dialog_id}Next", (226, -160), (210, 90), "ui_button_green", "NEXT",
                              [binding("dialogs", "Btn_Next")], icon="ui_icon_next", caption_size=30))
    return buttons


def result_dialog(name, id, ribbon, heading, card, headline, subline, next_button=False, stars=False, freezes=True):
    """A result of the fight. Most come with the clock stopped and freeze the fight beneath;
    one that comes while the fight goes on (freezes=False) leaves it live."""
    children = []
    if stars:
        children += [node("StarLeft", [rect((-140, 110), (110, 110)), image("ui_star")]),
                     node("StarMiddle", [rect((0, 130), (140, 140)), image("ui_star")]),
                     node("StarRight", [rect((140, 110), (110, 110)), image("ui_star")])]
    children += [label("Headline", headline, 38, (0, 10), (640, 50)),
                 label("Subline", subline, 28, (0, -40), (640, 40), GOLD, bold=False, id=f"{id}Line")]
    children += result_buttons(next_button, id)
    return dialog_card(name, id, ribbon, heading, card, children=children, freezes=freezes)


def pause_dialog():
    return dialog_card("PausedDialog", "paused", "ui_ribbon_blue", "PAUSED", size=(600, 460), freezes=True, children=[
        button("ResumeButton", None, (0, 70), (330, 100), "ui_button_green", "RESUME", [binding("dialogs", "Btn_Resume")],
               icon="ui_icon_play"),
        button("RestartButton", None, (0, -40), (330, 100), "ui_button_orange", "RESTART",
               [binding("dialogs", "Btn_Restart")], icon="ui_icon_restart"),
        button("MenuButton", None, (0, -150), (330, 100), "ui_button_blue", "MENU", [binding("dialogs", "Btn_Main")],
               icon="ui_icon_home"),
    ])


def clock(pause_clicks, pause_shown=True):
    return [
        node("TimeBg", [rect((0, -14), (166, 70), anchor=(0.5, 1), pivot=(0.5, 1)), image("ui_card_dialog")], [
            label("Time", "", 40, (0, 2), (160, 56), WHITE, id="clockText")], id="timebg"),
        node("LevelStrip", [rect((0, -88), (150, 34), anchor=(0.5, 1), pivot=(0.5, 1)), image("ui_card_dialog")], [
            label("Level", "", 22, (0, 1), (150, 30), GOLD, id="levelLabel")]),
        button("PauseButton", "pauseButton", (0, -130), (76, 76), "ui_button_round", clicks=pause_clicks,
               icon="ui_icon_pause", anchor=(0.5, 1), pivot=(0.5, 1), active=None if pause_shown else False),
    ]


def fight_common(dialog_components, ui_children):
    """What both fights have: the fight's managers, both fighters, the arena and the dialogs."""
    level_init = {"name": "LevelInit", "components": [
        {"type": "LevelInit_SH12", "LevelMusic": "Music", "playMusic": True, "createInputManager": True,
         "createAudioPlayer": True, "createGameCamera": True},
        {"type": "LabSwitch"}]}
    player = {"name": "PlayerSpawnPoint", "position": [1.2, 0, 0],
              "components": [{"type": "PlayerSpawn_sh12", "defaultPlayerPrefab": "SuperheroCrimson", "plyrPosition": "marker"}],
              "children": [{"id": "marker", "name": "PlayerPositionMarker"}]}
    opponent = {"name": "OpponentSpawnPoint", "id": "opponentSpawn", "position": [-1.2, 0, 0]}
    sounds = [{"name": "BulletFire", "components": [{"type": "SoundEmitter", "clip": "BulletFire", "volume": 0.9}]},
              {"name": "knifeThrow", "components": [{"type": "SoundEmitter", "clip": "knifeThrow", "volume": 0.9}]}]
    hold = {"name": "PlayersFight", "components": [{"type": "PlayersFight_EG12"}]}
    dialogs = {"name": "Main Camera", "id": "dialogs", "components": dialog_components}
    ui = canvas("TimeAttackUI", "ui", [], [fight_hud(), *ui_children])
    return [level_init, player, opponent, *sounds, hold, dialogs, ui]


def game_dialogs(**extra):
    d = {"type": "GameDialogs", "success": "success", "failed": "failed", "paused": "paused", "timebg": "timebg",
         "GameControls": "touch", "btn_Paused": "pauseButton", "lvlComplete": "LevelComplete", "lvlfail": "LevelFailed",
         "buttonSound": "ButtonClick", "mainScene": "Main_Menu_Scene"}
    d.update(extra)
    return d


def korin_game():
    dialog_components = [
        {"type": "SoundEmitter", "volume": 0.9},
        game_dialogs(backScene="Level_Selection_Scene"),
        {"type": "DialogScreens", "dialogs": "dialogs", "levelCompleteDialog": "Dia_Success", "gameOverDialog": "Dia_Failed"},
        {"type": "MainScript", "TimeText": "clockText", "pause_Button": "pauseButton", "Time_Up": "timeUp"},
        {"type": "TimeAttackMatch", "levelMode": True, "Opponents": OPPONENTS, "clock": "dialogs", "dialogs": "dialogs",
         "spawnPoint": "opponentSpawn", "levelLabel": "levelLabel", "nextButton": "successNext",
         "victoryLine": "successLine"},
    ]
    ui_children = [
        {"name": "TouchScreenControls", "id": "touch", "template": "TouchScreenControls"},
        *clock([binding("dialogs", "PauseGame")]),
        pause_dialog(),
        result_dialog("SuccessDialog", "success", "ui_ribbon_gold", "IN TIME!", "ui_card_win",
                      "OPPONENT KNOCKED OUT", "The next level is open", next_button=True, stars=True),
        result_dialog("FailedDialog", "failed", "ui_ribbon_red", "KNOCKED OUT", "ui_card_lose",
                      "YOU WENT DOWN", "Try the level again"),
        result_dialog("TimeUpDialog", "timeUp", "ui_ribbon_red", "TIME'S UP", "ui_card_lose",
                      "THE CLOCK WON THIS ONE", "Knock them out faster"),
    ]
    objects = fight_common(dialog_components, ui_children)
    objects.append({"name": "Arena", "template": "Arena_Ring"})
    write("korinGame", """A Time Attack level: the player's fighter against the level's opponent in the ring, against
the level's clock. A knock-out in time opens the next level; at zero the fight stops on the
time's-up panel. The HUD, controls, fighters, opponents and arena are those of the fight.""", objects)


def commercial_countdown():
    """The ad break's countdown over the controls; the break switches its text on."""
    countdown = label("CommercialCountdown", "", 28, (0, 230), (900, 40), GOLD, anchor=(0.5, 0), pivot=(0.5, 0),
                      id="commercialText")
    countdown["components"][1]["enabled"] = False
    return countdown


def free_fight():
    dialog_components = [
        {"type": "SoundEmitter", "volume": 0.9},
        game_dialogs(timesup="timesUp", gameover="gameOver", DiagetHealth="getHealth", backScene="Free_Mode_Selection"),
        {"type": "TimeController", "timeTM": "clockText", "buttonPaused": "pauseButton", "GameControls": "touch"},
        {"type": "DialogScreens", "dialogs": "dialogs", "levelCompleteDialog": "Dia_Success", "gameOverDialog": "Dia_GameOver"},
        {"type": "TimeAttackMatch", "levelMode": False, "Opponents": OPPONENTS, "dialogs": "dialogs",
         "spawnPoint": "opponentSpawn", "levelLabel": "levelLabel", "healthOfferBelow": 0.3,
         "Arenas": [f"arena{i}" for i in range(len(ARENAS))]},
        {"type": "startmission", "ComercialPanel": "commercial", "gamecontrols": "touch", "missionDialoge": "mission",
         "text1": "commercialText", "pauseButton": "pauseButton"},
    ]
    get_health = dialog_card("GetHealthDialog", "getHealth", "ui_ribbon_blue", "LOW ON HEALTH", size=(640, 440), heading_size=46,
                             freezes=True, children=[
        label("Headline", "Take a full refill and fight on?", 32, (0, 60), (580, 50)),
        label("Subline", "Once a fight", 26, (0, 14), (580, 40), GOLD, bold=False),
        button("RefillButton", None, (0, -90), (330, 100), "ui_button_green", "REFILL", [binding("dialogs", "GetHealth")]),
    ])
    get_health["children"][1]["children"].append(
        button("DeclineButton", None, (290, 200), (84, 84), "ui_button_round", clicks=[binding("dialogs", "cross")],
               color="#ff8f7a", children=[label("Cross", "✕", 44, (0, 2), (60, 60))]))
    # The fight goes on under the ad break: it stays live.
    commercial = dialog_card("CommercialPanel", "commercial", "ui_ribbon_gold", "AD BREAK", size=(600, 400), children=[
        label("Headline", "A short break from the fight", 32, (0, 50), (560, 50)),
        button("ContinueButton", None, (0, -80), (330, 100), "ui_button_green", "CONTINUE",
               [binding("dialogs", "onResumeComercial")]),
    ])
    mission = dialog_card("MissionDialog", "mission", "ui_ribbon_blue", "FREE FIGHT", size=(680, 480), active=True,
                          freezes=True, children=[
        label("Headline", "Knock your opponent out\nbefore the clock runs out", 34, (0, 40), (620, 110)),
        label("Subline", "An ad break comes every few minutes", 26, (0, -40), (620, 40), GOLD, bold=False),
        button("StartButton", None, (0, -140), (330, 100), "ui_button_green", "START",
               [binding("missionHold", "TScale1"), binding("dialogs", "StartMission")], icon="ui_icon_play"),
    ])
    ui_children = [
        {"name": "TouchScreenControls", "id": "touch", "template": "TouchScreenControls", "active": False},
        *clock([binding("dialogs", "Pasue")], pause_shown=False),
        commercial_countdown(),
        pause_dialog(),
        result_dialog("SuccessDialog", "success", "ui_ribbon_gold", "VICTORY!", "ui_card_win",
                      "OPPONENT KNOCKED OUT", "Next: the next opponent", next_button=True, stars=True),
        result_dialog("FailedDialog", "failed", "ui_ribbon_red", "FIGHT LOST", "ui_card_lose",
                      "YOU GAVE UP THE FIGHT", "Try again"),
        result_dialog("TimesUpDialog", "timesUp", "ui_ribbon_red", "TIME'S UP", "ui_card_lose",
                      "THE CLOCK RAN OUT", "Knock them out faster"),
        # The knock-out's game over leaves the clock running: the winner stays live beneath.
        result_dialog("GameOverDialog", "gameOver", "ui_ribbon_red", "GAME OVER", "ui_card_lose",
                      "YOU WERE KNOCKED OUT", "Try again", freezes=False),
        get_health,
        commercial,
        mission,
    ]
    objects = fight_common(dialog_components, ui_children)
    for i, (template, _, _) in enumerate(ARENAS):
        objects.append({"name": template, "id": f"arena{i}", "template": template})
    # After the dialogs: the fight waits, frozen, behind the mission dialog until START.
    objects.append({"name": "MissionHold", "id": "missionHold", "components": [{"type": "StartMissionGame"}]})
    write("Free_Mode_Fight", """A free-mode fight: the arena and opponent picked on the free-mode screen, the level countdown
of this scene's build index, an ad break every 174 s of play, and the dialogs (pause,
victory, lost, time's up, game over and the once-a-fight health refill). The HUD, controls,
fighters, opponents and arenas are those of the fight.""", objects)


def main():
    splash()
    time_attack_menu()
    mode_selection()
    level_selection()
    free_mode_selection()
    korin_game()
    free_fight()


if __name__ == "__main__":
    main()
