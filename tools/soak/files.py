"""Starts the game on saves, preferences and remote configuration that have been tampered with."""

import copy
import json

from case import LEVELS
from monkey import Monkey, go_home
from playtest.client import tap_when_there

STARTS = 10
SCRAMBLE = bytes(byte ^ 0xA7 for byte in range(256))
REMOTE_CONFIG = {"test_boolean_parameter": True, "test_int_parameter": 7, "test_float_parameter": 2.5,
                 "test_string_parameter": "text", "test_json_parameter": {"source": ["file"]}}
NUMBERS = [0, 1, -1, 2, 3, 4, 5, 13, 50, 100, 103, 1000, 100500, 10**6, 2**24 + 1, 2**31 - 1, 2**31, -2**31, 2**53,
           2**63 - 1, -2**63, 2**64 - 1, 0.5, -0.0, 1e-40, 1e9, 1e19, 3.4e38, 1e39, 1e308, -1e308]
TEXTS = ["", "ru", "xx", "0", "-1", "\0", "Ж" * 5000, "{0}{}%s<b>", "../..", "9" * 19, "9" * 30]
VALUES = [None, True, False, [], {}, [[]], [None], [{}], *NUMBERS, *TEXTS]


def places(node):
    """Every (container, key) in a JSON value."""
    for key in node.keys() if isinstance(node, dict) else range(len(node)) if isinstance(node, list) else ():
        yield node, key
        yield from places(node[key])


def mutate_value(value, random):
    """Another value, mostly of the same type: such a one gets furthest into the game."""
    if random.random() < 0.15:
        return copy.deepcopy(random.choice(VALUES))
    if isinstance(value, bool):
        return not value
    if isinstance(value, (int, float)):
        return random.choice([*NUMBERS, value + 1, value - 1, -value, value * 2, value // 2])
    if isinstance(value, str):
        digits = "".join(random.choice("0123456789") if letter.isdigit() and random.random() < 0.3 else letter
                         for letter in value)
        return random.choice([digits, random.choice(TEXTS)])
    if isinstance(value, list):
        return random.choice([value[::-1], value[:1], json.loads(json.dumps(value[:50] * random.choice([2, 20])))])
    return {}


def mutate_json(text, random):
    root = json.loads(text)
    for _ in range(random.choice([1, 2, 5, 20])):
        if not (found := list(places(root))):
            break
        container, key = random.choice(found)
        if random.random() < 0.1:
            del container[key]
        else:
            container[key] = mutate_value(container[key], random)
    return json.dumps(root).encode()


def mutate_bytes(text, random):
    start, end = sorted(random.randint(0, len(text)) for _ in "ab")
    noise = random.randbytes(random.choice([1, 1, 4, 200]))
    return random.choice([b"", text[:start], text[end:], text[:start] + text[end:], text[:end] + text[start:], noise,
                          text[:start] + noise + text[start + len(noise):], text[:start] + bytes(len(text) - start),
                          b"[" * 200000, b'{"a":' * 50000 + b"1" + b"}" * 50000,
                          json.dumps(random.choice(VALUES)).encode()])


def play_a_little(case):
    """Leaves something in every file: purchases, records, quests, settings."""
    with case.start(fps=10) as game:
        go_home(game, case.random)
        for button in ("main/settings", "SettingsDialog/next-language", "SettingsDialog/graphics",
                       "SettingsDialog/close", "nav/shop"):
            tap_when_there(game, button)
        game.do("wait 1")
        game.look()
        for name in [name for name in game.buttons() if name.startswith("shop/")]:
            go_home(game, case.random)
            game.do("tap nav/shop", "wait 1", f"tap {name}", "wait 7")
        go_home(game, case.random)
        game.do("race Desert", "console Append Time 900", "wait 2", "wreck", "wait 3")
        go_home(game, case.random)


def soak_files(case):
    case.make_rich()
    play_a_little(case)
    (case.data / "remote-config.json").write_text(json.dumps(REMOTE_CONFIG))
    sound = {path: path.read_bytes() for path in sorted([*case.data.rglob("*.mvd"), *case.data.glob("*.json")])}
    for _ in range(STARTS):
        for path, contents in sound.items():
            path.write_bytes(contents)
        for path in case.random.sample(list(sound), case.random.randint(1, 6)):
            table = SCRAMBLE if path.suffix == ".mvd" else None
            mutate = mutate_json if case.random.random() < 0.75 else mutate_bytes
            path.write_bytes(mutate(sound[path].translate(table), case.random).translate(table))
            case.tally["files"] += 1
            case.tally["files that still parse"] += mutate is mutate_json
        case.tally["starts"] += 1
        with case.start(fps=10) as game:
            go_home(game, case.random)
            game.do("console PrintRemoteConfigList")
            monkey = Monkey(case, game, is_absurd=True)
            monkey.play(12)
            if case.random.random() < 0.3:
                monkey.calm_down()
                game.do(f"race {case.random.choice(LEVELS)}", "wait 1", "wreck", "wait 3")
                go_home(game, case.random)
