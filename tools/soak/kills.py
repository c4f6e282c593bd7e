"""Kills the game in the middle of buying, merging or finishing a run."""

import collections
import shutil
import time

from case import BALANCES
from monkey import go_home
from playtest.client import REAL_SAVING, require, tap_when_there

LONGEST_LOSS = 2
# An inventory that has lost one of these gets a new one at the start.
DEFAULT_EQUIPMENT = ["WeaponJustAGun", "CarSkinBattleBeetle"]


def possessions(state):
    """What the player owns, as amounts by name."""
    owned = collections.Counter({name: state["counters"][name] for name in BALANCES})
    owned.update(f"{item['rarity']} {item['id']} {item['level']}" for item in state["equipment"]
                 if item["id"] not in DEFAULT_EQUIPMENT)
    owned.update(state["unlocked"])
    return owned


class Rehearsal:
    """Plays once without a kill and notes the possessions after every command. The same commands give the same game."""

    Step = collections.namedtuple("Step", "commands seconds owned duration")

    def __init__(self, game, random):
        self.game, self.random, self.steps = game, random, []
        self.do("wait 0")

    def do(self, command):
        began = time.monotonic()
        self.game.do(command)
        duration, commands = time.monotonic() - began, len(self.game.commands)
        state = self.game.look()
        self.steps.append(self.Step(commands, state["seconds"], possessions(state), duration))

    def look(self):
        return self.game.state

    def buttons(self):
        return self.game.buttons()

    def tap_any(self, *prefixes):
        names = [name for name in self.buttons() if name.startswith(prefixes)]
        self.do(f"tap {self.random.choice(names)}" if names else "wait 0.3")
        if self.random.random() < 0.15:
            # Unlike a purchase, an income waits for the saving interval.
            self.do("console Append Spares 3")
        self.do("wait 0.3")

    def buy(self):
        tap_when_there(self, "nav/shop")
        for _ in range(25):
            if self.look()["dialogs"]:
                self.tap_any("store/confirm", self.look()["dialogs"][-1])
            elif self.random.random() < 0.2:
                self.do("drag 360 {} 360 {} 0.3".format(*self.random.sample([300, 1000], 2)))
            else:
                self.tap_any("shop/")

    def merge(self):
        tap_when_there(self, "nav/equipment")
        for _ in range(3):
            self.do("wait 0.5")
            tap_when_there(self, "equipment/merge")
            self.do("wait 0.5")
            for _ in range(7):
                self.tap_any("MergeEquipmentDialog/item")
                self.tap_any("MergeEquipmentDialog/merge")
            tap_when_there(self, "MergeEquipmentDialog/close")

    def finish_run(self):
        tap_when_there(self, "main/start")
        ending = self.random.choice(["wreck", "console ToNextSpawnPart"])
        for step in range(120):
            state = self.look()
            if state["run"] and not state["dialogs"] and not state["paused"]:
                self.do(ending if step > 12 else "autoplay 0.5")
            elif step > 12 and not state["run"]:
                return
            self.tap_any("ReviveDialog/close", "ResultDialog/close", "InRace", "boss/skip")


def soak_kills(case):
    case.make_rich()
    shutil.copytree(case.data, case.folder / "rich")
    activity = [Rehearsal.buy, Rehearsal.merge, Rehearsal.finish_run][case.number % 3]
    fps = case.random.choice([15, 30, 60])
    with case.start(fps=fps) as game:
        go_home(game, case.random)
        rehearsal = Rehearsal(game, case.random)
        activity(rehearsal)
    steps = rehearsal.steps

    # Mostly in a step that changes something, otherwise while a change may still be waiting to be written.
    changes = [index for index in range(1, len(steps)) if steps[index].owned != steps[index - 1].owned]
    case.tally[f"kills in {activity.__name__}" if changes else "kills with nothing to lose"] += 1
    fatal = min(case.random.choice(changes or [1]) + case.random.choice([0, 0, 0, 1, 3, 8, 14]), len(steps) - 1)
    *commands, last = game.commands[:steps[fatal].commands]
    shutil.rmtree(case.data)
    shutil.copytree(case.folder / "rich", case.data)
    with case.start(fps=fps, flags=REAL_SAVING) as game:
        game.do(*(command for command in commands if command != "look"))
        game.send(last)
        time.sleep(case.random.uniform(0, steps[fatal].duration))
        game.kill()
    case.tally["kills in mid-write"] += any(case.data.rglob("*.tmp"))

    # Of the steps that are too old to be lost, the last one's state is the oldest that may be found.
    safe_until = steps[fatal - 1].seconds - LONGEST_LOSS - 1 / fps
    oldest = max(index for index, step in enumerate(steps) if index == 0 or step.seconds <= safe_until)
    recent = [step.owned for step in steps[oldest:fatal + 1]]
    with case.start(fps=10) as game:
        found = possessions(game.look())
        for name in sorted(set(found).union(*recent)):
            amounts = [owned[name] for owned in recent]
            require(min(amounts) <= found[name] <= max(amounts),
                    f"{name} is {found[name]} after a kill, and was {amounts}")
        require(not any("Corrupted" in line or "damaged" in line for line in game.log), "a kill damaged a file")
        go_home(game, case.random)
