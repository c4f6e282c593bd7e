"""A player who pays nothing, from a fresh install to the victory in the last level, by taps alone."""

from garage import Garage
from player import LEVELS

MOST_RUNS = 80
RUN_FUEL = 5
PAID_CHESTS = {"shop/SpecialChestForKey": ("KeySilver", 1), "shop/CoolChestForKey": ("KeyGold", 1),
               "shop/CoolChestForGems": ("Gems", 300)}
# After so many defeats in a row the player goes back a level, since only a victory brings items.
PATIENCE = 3


class Campaign:
    def __init__(self, game):
        self.game = game
        self.garage = Garage(game)
        self.runs = []
        self.quests = 0

    def play(self):
        self.game.tap("consent/accept")
        while len(self.runs) < MOST_RUNS:
            run = self.play_run()
            self.runs.append(run)
            self.game.tap("ResultDialog/close")
            self.game.wait_for(lambda: self.game.look()["scene"] == "MainMenu", "the menu")
            self.follow_tutorial()
            if self.game.look()["run"]:
                continue
            self.take_quests()
            if run.won and run.level == LEVELS[-1]:
                break
            self.open_chests()
            self.tend_car()
            self.start(self.choose_level())
        return self

    def play_run(self):
        return self.game.play(revive=True, command="autoplay 2")

    def follow_tutorial(self):
        while True:
            self.game.do("wait 4")
            look = self.game.look()
            if not look["tutorial"]:
                break
            if hand := look["hand"]:
                self.game.do(f"tap {hand['x']} {hand['y']}")
        for dialog in reversed(look["dialogs"]):
            self.game.tap(f"{dialog}/close")

    def take_quests(self):
        for level in self.game.look()["unlocked"]:
            self.select(level)
            if "main/quests" not in self.game.buttons():
                return
            self.game.tap("main/quests")
            while "QuestsDialog/take" in self.game.buttons():
                self.game.tap("QuestsDialog/take")
                self.game.do("wait 3")
                self.quests += 1
            self.game.tap("QuestsDialog/close")

    def open_chests(self):
        self.game.tap("nav/shop")
        while True:
            counters = self.game.look()["counters"]
            offers = [button for button in self.game.buttons() if button.endswith("ChestForAd")]
            offers += [button for button, (resource, price) in PAID_CHESTS.items() if counters[resource] >= price]
            if not offers:
                return
            self.game.tap(offers[0])
            self.game.tap("ChestOpenDialog/close")

    def tend_car(self):
        self.game.tap("nav/equipment")
        self.garage.merge()
        self.garage.equip()
        self.garage.salvage()
        self.garage.upgrade()

    def choose_level(self):
        newest = max(map(LEVELS.index, self.game.look()["unlocked"]))
        is_stuck = len(self.runs) >= PATIENCE and not any(run.won for run in self.runs[-PATIENCE:])
        return LEVELS[max(newest - is_stuck, 0)]

    def select(self, level):
        if "main/next" not in self.game.buttons():
            self.game.tap("nav/main")
        title = f"{LEVELS.index(level) + 1}. "
        while not any(text["text"].startswith(title) for text in self.game.look()["texts"]):
            self.game.tap("main/next")

    def start(self, level):
        while self.game.look()["counters"]["Fuel"] < RUN_FUEL:
            self.game.do("wait 60")
        self.select(level)
        self.game.tap("main/start")
