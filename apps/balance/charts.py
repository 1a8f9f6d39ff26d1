#!/usr/bin/python3
"""Charts of a balance run: win rate and fight length per level and bot.

    /usr/bin/python3 apps/balance/charts.py RESULTS.csv OUT_DIR

Reads the CSV that knockout-balance writes and draws win_rate.png and fight_length.png
(matplotlib, from Debian's python3-matplotlib), and prints the table behind them.
"""
import csv
import statistics
import sys
from collections import defaultdict
from pathlib import Path

import matplotlib

matplotlib.use("Agg")  # files only, no display
import matplotlib.pyplot as plt  # noqa: E402

BOT_ORDER = ["idle", "spammer", "mixer", "blocker"]
COLOURS = {"idle": "#8a8f98", "spammer": "#e0563b", "mixer": "#2f8cff", "blocker": "#18a058"}


def load(path):
    matches = defaultdict(list)
    with open(path, newline="") as f:
        reader = csv.DictReader(f)
        needed = {"level", "bot", "seed", "winner", "fight_seconds"}
        missing = needed - set(reader.fieldnames or [])
        if missing:
            sys.exit(f"{path}: not a balance CSV (no column {', '.join(sorted(missing))})")
        for line, row in enumerate(reader, start=2):
            try:
                matches[(int(row["level"]), row["bot"])].append((row["winner"], float(row["fight_seconds"])))
            except ValueError as e:
                sys.exit(f"{path}:{line}: {e}")
    return matches


def bots_in(matches):
    seen = {bot for _, bot in matches}
    return [b for b in BOT_ORDER if b in seen] + sorted(seen - set(BOT_ORDER))


def win_rate_chart(matches, levels, bots, out):
    fig, ax = plt.subplots(figsize=(8, 4.5), dpi=110)
    for bot in bots:
        rates = [100.0 * sum(w == "player" for w, _ in matches[(l, bot)]) / max(1, len(matches[(l, bot)])) for l in levels]
        ax.plot(levels, rates, marker="o", label=bot, color=COLOURS.get(bot))
    ax.set_xlabel("level")
    ax.set_ylabel("matches won by the bot (%)")
    ax.set_title("Win rate per level and bot")
    ax.set_xticks(levels)
    ax.set_ylim(-4, 104)
    ax.grid(alpha=0.3)
    ax.legend()
    fig.tight_layout()
    fig.savefig(out / "win_rate.png")
    plt.close(fig)


def fight_length_chart(matches, levels, bots, out):
    fig, ax = plt.subplots(figsize=(8, 4.5), dpi=110)
    width = 0.8 / len(bots)
    for i, bot in enumerate(bots):
        data = [[s for _, s in matches[(l, bot)]] or [0.0] for l in levels]
        positions = [l - 0.4 + width * (i + 0.5) for l in levels]
        parts = ax.boxplot(data, positions=positions, widths=width * 0.9, patch_artist=True, showfliers=False,
                           manage_ticks=False)
        for box in parts["boxes"]:
            box.set_facecolor(COLOURS.get(bot, "#cccccc"))
            box.set_alpha(0.75)
        ax.plot([], [], color=COLOURS.get(bot), linewidth=8, alpha=0.75, label=bot)
    ax.set_xlabel("level")
    ax.set_ylabel("fight length (s of game time)")
    ax.set_title("Fight length per level and bot (boxes: middle half of the matches)")
    ax.set_xticks(levels)
    ax.grid(alpha=0.3, axis="y")
    ax.legend()
    fig.tight_layout()
    fig.savefig(out / "fight_length.png")
    plt.close(fig)


def table(matches, levels, bots):
    print("level | " + " | ".join(f"{b} won, median s" for b in bots))
    print("---|" + "---|" * len(bots))
    for l in levels:
        cells = []
        for b in bots:
            ms = matches[(l, b)]
            won = sum(w == "player" for w, _ in ms)
            undecided = sum(w == "none" for w, _ in ms)
            median = statistics.median(s for _, s in ms) if ms else 0.0
            cells.append(f"{won}/{len(ms)}, {median:.1f}" + (f" ({undecided} undecided)" if undecided else ""))
        print(f"{l} | " + " | ".join(cells))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    matches = load(sys.argv[1])
    if not matches:
        sys.exit(f"{sys.argv[1]}: no matches")
    out = Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    levels = sorted({l for l, _ in matches})
    bots = bots_in(matches)
    win_rate_chart(matches, levels, bots, out)
    fight_length_chart(matches, levels, bots, out)
    table(matches, levels, bots)


if __name__ == "__main__":
    main()
