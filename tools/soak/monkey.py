"""A player who does anything at all, and a calm one who only wants to get back to the menu."""

import re

from case import ENUMS, LEVELS, SCREENS
from playtest.client import Finding

MOST_DRAWN_PIXELS = 720 * 1280
YEAR = 365 * 24 * 3600
# Declining closes the application.
FATAL = "consent/decline"
WAYS_OUT = ["consent/accept", "ExitDialog/exit", "PauseDialog/exit", "store/cancel", "/close", "/card0", "boss/skip",
            "hud/pause", "nav/main"]
# A word of a console line that names an enumeration, or a key of ARGUMENTS, stands for any of its values.
CONSOLE_LINES = [
    *["Append CountableItemId AMOUNT"] * 3, "Remove CountableItemId AMOUNT", "Reset CountableItemId",
    "AddEquipment EquipmentId RarityTypeId COUNT", "AddEquipments EquipmentId RarityTypeId COUNT COUNT",
    "ClearEquipment", "PrintList", "PEntityInfo", "PGroupInfo PropertyGroupId", "PrintRemoteConfigValue COUNT",
    "PrintRemoteConfigList", "SetFPSActivity BOOL", "PlayVibration HapticPattern", "AppendExtraRewards COUNT",
    "Open LevelId", "HUD OFF/ON BOOL", "ToNextSpawnPart", "ChangeTimeScale SPEED", "TutorSeqCmpl TutorSequenceId BOOL",
    "Help"]
ARGUMENTS = {**ENUMS, "AMOUNT": [0, 0.5, 1, 5, 30, 100, 999, 12345], "COUNT": [0, 1, 1, 2, 3, 5, 9, 12, 49],
             "BOOL": ["true", "false", "false"], "SPEED": [0, 0.1, 0.5, 1, 1, 1, 1, 2, 5]}
ABSURD_AMOUNTS = [1e6, 2**31, 1e15]
NONSENSE = ["-1", "nan", "1e99", "-2147483649", "None", "Ж", "{}", "%s", ""]


def is_home(game):
    state = game.state
    return {"main/start", "nav/shop"} <= set(game.buttons()) and not state["dialogs"] and not state["tutorial"]


def go_home(game, random):
    """Leaves whatever is on the screen by its own buttons."""
    for _ in range(150):
        state, buttons = game.look(), [name for name in game.buttons() if name != FATAL]
        if is_home(game):
            return
        ways_out = [name for ending in WAYS_OUT for name in buttons if name.endswith(ending)]
        if state["tutorial"] and buttons and not state["run"]:
            game.do(f"tap {random.choice(buttons)}")
        elif ways_out:
            game.do(f"tap {ways_out[0]}")
        elif state["tutorial"]:
            game.do("stick 0 1")
        game.do("wait 0.5")
    raise Finding(f"no way out of {state['scene']} with {state['dialogs']}, {state['tutorial']} and {buttons}")


def resume_run(game):
    """Answers whatever has stopped the run, which must then go on or be over."""
    for _ in range(100):
        state = game.look()
        if not state["run"]:
            return
        if answers := [name for name in game.buttons() if name.endswith(("/close", "/card0", "/price"))]:
            game.do(f"tap {answers[-1]}")
        game.do("wait 0.5")
        before, now = state["counters"]["Time"], game.look()["counters"]["Time"]
        # The console can set the clock beyond where a float counts single seconds.
        if (now > before or now >= 2**24) and "hud/pause" in game.buttons():
            return
    raise Finding(f"the run stands still with {state['dialogs']} and {game.buttons()}")


class Monkey:
    def __init__(self, case, game, is_absurd=False):
        """An absurd game may hold numbers that no player can earn, which need not fit their boxes."""
        self.case, self.game, self.random, self.is_absurd = case, game, case.random, is_absurd
        self.arguments = {**ARGUMENTS, "AMOUNT": ARGUMENTS["AMOUNT"] + (ABSURD_AMOUNTS if is_absurd else [])}
        self.size = game.size
        # Each monkey has its own tastes, so that some never cheat and some do little else.
        self.tastes = {action: weight * self.random.choice([0, 1, 1, 3]) for action, weight in (
            (self.tap_anywhere, 8), (self.double_tap, 6), (self.hold, 4), (self.drag, 8), (self.console, 6),
            (self.suspend, 2), (self.stall, 0.5), (self.resize, 1), (self.move_clock, 1))}
        self.tastes[self.draw] = 2 if case.number % 4 == 3 else 0
        self.tastes.update({self.tap: 40, self.wait: 12})
        self.run_tastes = {**self.tastes, self.steer: 20, self.drive: 8, self.grant: 6, self.collide: 4,
                           self.meet_boss: 2}

    def play(self, actions):
        self.game.look()
        for _ in range(actions):
            tastes = self.run_tastes if self.game.state["run"] else self.tastes
            action = self.random.choices(list(tastes), tastes.values())[0]
            # The consent screen gets only aimed taps, which spare its fatal button.
            if self.game.state["scene"] == "Loading" and action in (self.tap_anywhere, self.hold, self.drag):
                action = self.tap
            action()
            self.case.tally["actions"] += 1
            self.inspect()

    def inspect(self):
        state = self.game.look()
        if not all(text["fits"] for text in state["texts"]):
            # A box follows its text at the end of the frame, before anything is drawn.
            self.game.do(self.frames(1))
            state = self.game.look()
        place = (state["dialogs"] or [state["tutorial"] or state["scene"]])[-1]
        self.case.tally[f"in {place}"] += 1
        if run := state["run"]:
            self.case.tally["in a boss fight"] += run["boss_health"] is not None
            self.case.tally["after a victory"] += run["result"] == "Victory"
        for text in state["texts"]:
            for quality, complaint in (("fits", "overflows"), ("translated", "is not translated")):
                if not text[quality] and not (self.is_absurd and quality == "fits"):
                    where = f"in {place}, {self.game.record.name}, command {len(self.game.commands)}"
                    self.case.blemishes.setdefault(f"{re.sub('[0-9]', '8', text['text'])!r} {complaint}", where)

    def calm_down(self):
        self.size = self.game.size
        self.game.do("release", "stick 0 0", "resize {} {}".format(*self.size))
        # Only what the console did is undone: the game must never stop its own clock or hide its buttons for good.
        for cheat, remedy in (("console ChangeTimeScale", "1"), ("console HUD OFF/ON", "false")):
            if any(command.startswith(cheat) for command in self.game.commands):
                self.game.do(f"{cheat} {remedy}")
        resume_run(self.game)
        go_home(self.game, self.random)
        self.case.tally["ways out"] += 1

    def anywhere(self):
        return " ".join(str(self.random.randint(-side // 20, side + side // 20)) for side in self.size)

    def any_button(self):
        """The place of a button. Those that are always there, or are many, are taken less often."""
        buttons = [button for button in self.game.state["buttons"] if button["name"] != FATAL]
        if not buttons:
            return "-1 -1" if self.game.state["scene"] == "Loading" else self.anywhere()
        weights = [0.25 if re.search(r"/item\d+$|^counters/|^main/settings", button["name"]) else 1
                   for button in buttons]
        if self.game.buttons() == ["hud/pause"] and self.random.random() < 0.9:
            return self.anywhere()
        return "{x} {y}".format(**self.random.choices(buttons, weights)[0])

    def frames(self, count):
        return f"wait {count / self.game.fps:.4f}"

    def moment(self):
        return self.frames(self.random.choice([0, 1, 1, 2, 5, 12]))

    def tap(self):
        self.game.do(f"tap {self.any_button()}", f"wait {self.random.choice([0, 0, 0.1, 0.4])}")

    def tap_anywhere(self):
        self.game.do(f"tap {self.anywhere()}")

    def double_tap(self):
        """As fast as the input allows, on one button or on two."""
        first = self.any_button()
        second = self.random.choice([first, self.any_button()])
        self.game.do("release", f"press {first}", "release", f"press {second}", "release", self.frames(5))

    def hold(self):
        """The finger stays down through whatever comes next."""
        self.game.do(f"press {self.any_button()}", self.moment())

    def drag(self):
        start = self.random.choice([self.anywhere, self.any_button])()
        self.game.do(f"drag {start} {self.anywhere()} {self.random.choice([0, 0.1, 0.3, 1])}")

    def wait(self):
        self.game.do(f"wait {self.random.choice([0.1, 0.3, 0.5, 1, 2.5])}")

    def console(self):
        name, *words = self.random.choice(CONSOLE_LINES).split()
        words = [self.random.choice(NONSENSE if self.random.random() < 0.05 else self.arguments.get(word, [word]))
                 for word in words]
        self.game.do(" ".join(map(str, ["console", name, *words])))

    def suspend(self):
        self.game.do("background", f"wait {self.random.choice([0, 1, 30, 4000, 200000])}", "foreground")

    def stall(self):
        self.game.do("stall 10")

    def resize(self):
        any_shape = tuple(self.random.choice([1, 2, 17, 300, 777, 2000, 8192]) for _ in "xy")
        self.size = self.random.choice([any_shape, self.random.choice(SCREENS), self.game.size])
        self.game.do("resize {} {}".format(*self.size), self.frames(1))

    def move_clock(self):
        self.game.do(f"clock {self.random.choice([-1, 1]) * self.random.choice([60, 90000, YEAR, 40 * YEAR])}")

    def draw(self):
        """At the size of the first picture, whatever that was, and only where it is quick."""
        if self.size[0] * self.size[1] <= MOST_DRAWN_PIXELS:
            self.case.tally["pictures"] += self.game.attempt(f"shot {self.case.folder / 'shot.png'}")["ok"]

    def meet_boss(self):
        self.game.do("release", "console ToNextSpawnPart", "wait 0.3", f"autoplay {self.random.choice([5, 15, 30])}")

    def steer(self):
        self.game.do(f"stick {self.random.uniform(-1, 1):.2f} {self.random.uniform(-1, 1):.2f}", "wait 0.5")

    def drive(self):
        self.game.do("release", f"autoplay {self.random.choice([1, 3, 8])}")

    def grant(self):
        for _ in range(5):
            self.game.attempt(f"grant {self.random.choice(ENUMS['PropertyGroupId'])}")

    def collide(self):
        """A card, a crystal, the pause button, a death, and the next boss or the victory, at once or nearly."""
        pause = next(("{x} {y}".format(**button) for button in self.game.state["buttons"]), self.anywhere())
        events = [["console Append InRaceExperience 60"], ["console AppendExtraRewards 3"], ["wreck"],
                  ["console ToNextSpawnPart"], ["console ToNextSpawnPart"], ["release", f"press {pause}", "release"]]
        gaps = self.random.choice([["wait 0"], [self.moment()], [self.moment(), "wait 1", "wait 1.95"]])
        for event in self.random.sample(events, self.random.randint(1, len(events))):
            for command in (*event, self.random.choice(gaps)):
                self.game.attempt(command)
        self.case.tally["collisions"] += 1


def soak_actions(case):
    """Two sittings on one save, which is a fresh install's in every other case."""
    if case.number % 2:
        case.make_rich()
    for _ in range(2):
        with case.start(**case.any_device()) as game:
            monkey = Monkey(case, game, is_absurd=case.number % 5 == 4)
            monkey.play(100)
            monkey.calm_down()
            if case.random.random() < 0.5:
                game.do(f"race {case.random.choice(LEVELS)}")
            monkey.play(100)
            # Otherwise the game is closed wherever it is.
            if case.random.random() < 0.7:
                monkey.calm_down()
