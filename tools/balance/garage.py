"""What a sensible player does on the equipment page, by taps alone."""

from collections import Counter

from player import RARITIES

SLOTS = ["Weapon", "Shield", "Bumper", "Wheels"]
CAR = "CarSkin"


def slot_of(item):
    return next(slot for slot in SLOTS + [CAR] if item["id"].startswith(slot))


def rank_of(item):
    return RARITIES.index(item["rarity"]), item["level"], item["equipped"]


class Garage:
    def __init__(self, game):
        self._game = game

    def items(self):
        return [item for item in self._game.look()["equipment"] if slot_of(item) != CAR]

    def worn(self):
        return {slot_of(item): item for item in self._game.look()["equipment"] if item["equipped"]}

    def merge(self):
        while True:
            items = [item for item in self.items() if item["rarity"] != RARITIES[-1]]
            counts = Counter((item["id"], item["rarity"]) for item in items)
            kind = next((kind for kind, count in counts.items() if count >= 3), None)
            if not kind:
                return
            parts = sorted((item for item in items if (item["id"], item["rarity"]) == kind), key=rank_of)
            self._game.tap("equipment/merge")
            self._tap_item("MergeEquipmentDialog", items, parts[-1])
            for part in parts[:2]:
                self._tap_item("MergeEquipmentDialog", [item for item in items if item["id"] == kind[0]], part)
            self._game.tap("MergeEquipmentDialog/merge")
            self._game.tap("MergeEquipmentDialog/close")

    def equip(self):
        for slot in SLOTS:
            items = self.items()
            best = max((item for item in items if slot_of(item) == slot), key=rank_of, default=None)
            if best and not best["equipped"]:
                spare = sorted((item for item in items if not item["equipped"]), key=lambda item: not item["new"])
                self._tap_item("equipment", spare, best)
                self._game.tap("equipment/apply")

    def salvage(self):
        """Takes back what was spent on items that are no longer worn."""
        while True:
            upgraded = [item for item in self.items() if item["level"] > 0]
            spare = next((item for item in upgraded if not item["equipped"]), None)
            if not spare:
                return
            self._game.tap("equipment/reset")
            self._tap_item("ResetEquipmentDialog", upgraded, spare)
            self._game.tap("ResetEquipmentDialog/reset")
            self._game.tap("ResetEquipmentDialog/close")

    def upgrade(self):
        """Raises whatever lags behind, for as long as anything can be paid for."""
        slots = list(self.worn())
        while slots:
            levels = {slot: item["level"] for slot, item in self.worn().items()}
            slot = min(slots, key=levels.get)
            self.try_upgrade(slot)
            if self.worn()[slot]["level"] == levels[slot]:
                slots.remove(slot)

    def try_upgrade(self, slot):
        dialog = "GarageDialog" if slot == CAR else "EquipmentInfoDialog"
        for button in ["equipment/garage"] if slot == CAR else [f"equipment/slot-{slot}", "equipment/info"]:
            self._game.tap(button)
        if f"{dialog}/upgrade" in self._game.buttons():
            self._game.tap(f"{dialog}/upgrade")
        self._game.tap(f"{dialog}/close")

    def _tap_item(self, screen, listed, item):
        """Scrolls the screen's list, which shows those items, to one of them."""
        index = next(i for i, each in enumerate(listed) if each is item)
        prefix = f"{screen}/item"
        for _ in range(len(listed)):
            cards = {int(button["name"].removeprefix(prefix)): button
                     for button in self._game.look()["buttons"] if button["name"].startswith(prefix)}
            if index in cards:
                break
            grip = list(cards.values())[len(cards) // 2]
            pull = 120 if index < min(cards) else -120
            self._game.do(f"drag {grip['x']} {grip['y']} {grip['x']} {grip['y'] + pull} 1")
            self._game.do("wait 1")
        self._game.tap(f"{prefix}{index}")
