"""What every part of the soak starts from: a seeded case with its data folder, and a well-off player's save."""

import collections
import random
import re
from pathlib import Path

from playtest.client import Game, tap_when_there

SOURCES = Path(__file__).resolve().parents[2] / "src"
SCREENS = [(720, 1280), (1080, 2400), (1536, 2048), (360, 640), (1080, 1920), (1280, 720)]
FRAME_RATES = [10, 15, 24, 30, 30, 50, 60, 60, 90, 144]


def read_enumerations():
    """The members' names of every NAMED_ENUM of the game, without None."""
    headers = "".join(path.read_text() for path in sorted(SOURCES.rglob("*.h")))
    return {name: [member for member in re.findall(r"(?:^|,)\s*(\w+)", members) if member != "None"]
            for name, members in re.findall(r"^NAMED_ENUM\((\w+),([^)]*)\)", headers, re.MULTILINE)}


ENUMS = read_enumerations()
GEAR = [name for name in ENUMS["EquipmentId"] if not name.startswith("CarSkin")]
LEVELS = [name for name in ENUMS["LevelId"] if name != "DesertTest"]
# The counters that outlast a run.
BALANCES = ["Money", "Gems", "Fuel", "Spares", "WeaponBlueprints", "WheelsBlueprints", "BumperBlueprints",
            "ArmorBlueprints", "KeyGold", "KeySilver", "GlobalExperience"]


class Case:
    def __init__(self, build, part, number, folder):
        self.build, self.number, self.folder = build, number, folder
        self.random = random.Random(f"{part} {number}")
        self.data = folder / "data"
        self.data.mkdir()
        self.tally = collections.Counter()
        # What is wrong but does not stop the play, with where it was first seen.
        self.blemishes = {}
        self._starts = 0

    def start(self, **options):
        self._starts += 1
        return Game(self.build, self.data, self.folder / f"start{self._starts}", **{"seed": self.number, **options})

    def any_device(self):
        return {"size": self.random.choice(SCREENS), "fps": self.random.choice(FRAME_RATES),
                "language": self.random.choice(["en", "ru"])}

    def make_rich(self):
        """Saves a player past the tutorial who owns plenty: some of it equipped, some ready to be merged."""
        choose = self.random.choice
        with self.start(fps=10) as game:
            game.do("skip-tutorial", "wait 2", "tap consent/accept")
            game.do(*(f"console Append {name} {choose([40, 3000, 200000])}" for name in BALANCES))
            game.do(*(f"console Open {name}" for name in LEVELS))
            for _ in range(self.random.randint(3, 10)):
                game.do(f"console AddEquipments {choose(GEAR)} {choose(ENUMS['RarityTypeId'])} {choose([0, 0, 4])} 3")
            tap_when_there(game, "nav/equipment")
            for _ in range(self.random.randint(0, 6)):
                game.do("wait 1")
                game.look()
                if cards := [name for name in game.buttons() if name.startswith("equipment/item")]:
                    game.do(f"tap {choose(cards)}")
                    tap_when_there(game, "equipment/apply")
