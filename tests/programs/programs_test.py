"""Starts the real executables as a person would. Usage: programs_test.py BUILD_DIR [TEST...]"""

import ctypes
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1))
SIZE = "360x640"
HEADLESS = {name: value for name, value in os.environ.items()
            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}


def eventually(find, what, seconds=120):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if found := find():
            return found
        time.sleep(0.1)
    raise AssertionError(f"Gave up waiting for {what}")


def press_close_button(display_name, window):
    """Sends what a window manager sends; there is none under Xvfb."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
    client_message = (ctypes.c_long * 24)(33, 0, 0, 0, int(window), protocols, 32, delete)
    x11.XSendEvent(display, ctypes.c_ulong(int(window)), 0, ctypes.c_long(0), client_message)
    x11.XCloseDisplay(display)


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.kill)
        return process

    def playtest(self, *commands):
        data = self.enterContext(tempfile.TemporaryDirectory())
        output = subprocess.run([BUILD / "playtest", "--data-dir", data, "--size", SIZE], input="\n".join(commands),
                                stdout=subprocess.PIPE, text=True, env=HEADLESS, check=True).stdout
        return [json.loads(line) for line in output.splitlines()]


class RealWindow(ProgramTest):
    def setUp(self):
        super().setUp()
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", stdout=subprocess.PIPE)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        self.environment = {**HEADLESS, "DISPLAY": ":" + server.stdout.readline().strip()}
        self.game = self.start(BUILD / "scrapstorm", "--data-dir", self.folder, "--size", SIZE, env=self.environment, cwd="/")
        self.window = eventually(lambda: self.x("xdotool", "search", "--onlyvisible", "--name", "Scrapstorm"), "the window").decode().split()[0]

    def x(self, *command):
        return subprocess.run(list(map(str, command)), env=self.environment, stdout=subprocess.PIPE).stdout

    def pixel(self, x, y):
        width, height = map(int, SIZE.split("x"))
        pixels = self.x("xwd", "-silent", "-id", self.window)[-width * height * 4:]
        return pixels[(y * width + x) * 4:][:3]

    def test_a_click_changes_the_picture_and_the_close_button_ends_it(self):
        buttons = self.playtest("wait 3", "look")[1]["buttons"]
        x, y = next((button["x"], button["y"]) for button in buttons if button["name"] == "consent/accept")

        def shows_the_green_button():
            row = [self.pixel(x + offset, y) for offset in range(-40, 41, 10)]
            return any(green > red + 40 and green > blue + 40 for blue, green, red in row)

        eventually(shows_the_green_button, "the consent popup")
        self.x("xdotool", "mousemove", "--window", self.window, x, y)
        eventually(lambda: not self.x("xdotool", "click", 1) and not shows_the_green_button(), "the popup to go")
        press_close_button(self.environment["DISPLAY"], self.window)
        self.assertEqual(self.game.wait(60), 0)
        self.assertIn("GdprService.0.0.1", (self.folder / "preferences.json").read_text())

    def test_it_carries_on_after_any_resize_and_a_stall(self):
        for size in ((1, 1), (800, 3), (3, 800), (790, 400), SIZE.split("x")):
            self.x("xdotool", "windowsize", "--sync", self.window, *size)
            time.sleep(0.3)
        self.game.send_signal(signal.SIGSTOP)
        time.sleep(1)
        self.game.send_signal(signal.SIGCONT)
        self.test_a_click_changes_the_picture_and_the_close_button_ends_it()

    def test_a_signal_ends_it_cleanly(self):
        self.game.send_signal(signal.SIGTERM)
        self.assertEqual(self.game.wait(60), 0)


class BadInput(ProgramTest):
    def assert_stops(self, cause, *options, program=BUILD / "scrapstorm", **environment):
        result = subprocess.run([program, "--data-dir", self.folder / "data", *options], env={**HEADLESS, **environment},
                                stdin=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=60)
        self.assertGreater(result.returncode, 0)
        self.assertIn(cause, result.stderr)

    def test_a_bad_option_or_no_display_is_named(self):
        self.assert_stops("--fly", "--fly")
        self.assert_stops("--size", "--size", "big")
        self.assert_stops("Cannot open a display")
        self.assert_stops("OpenGL ES", SDL_VIDEODRIVER="dummy")

    def test_a_missing_or_malformed_asset_is_named(self):
        program = shutil.copy(BUILD / "playtest", self.folder)
        assets = shutil.copytree(BUILD / "assets", self.folder / "assets")
        for name, contents in (("config/counters.json", None), ("config/counters.json", b"[1, 2"),
                               ("models/cars/hell_hound.json", b'{"Wheels": 4}'), ("fonts/Play-Bold.ttf", None),
                               ("sprites/art/Hand.png", None), ("sprites/art/Hand.png", b"\x89PNG"),
                               ("sounds/weapons/gun.wav", b"RIFF\xff\0\0\0WAVE"), ("music/menu.ogg", b"")):
            with self.subTest(name=name, contents=contents):
                (assets / name).unlink() if contents is None else (assets / name).write_bytes(contents)
                self.assert_stops(name, program=program)
                shutil.copy(BUILD / "assets" / name, assets / name)

        (assets / "shaders/mesh.frag").write_text("junk")
        self.assert_stops("mesh.frag", program=shutil.copy(BUILD / "scrapstorm", self.folder), SDL_VIDEODRIVER="offscreen")


class Saves(ProgramTest):
    def test_a_data_folder_that_cannot_be_made_yet_is_made_later(self):
        obstacle = self.folder / "share"
        obstacle.touch()
        game = self.start(BUILD / "scrapstorm", "--size", SIZE, stdout=subprocess.PIPE,
                          env={**HEADLESS, "SDL_VIDEODRIVER": "offscreen", "XDG_DATA_HOME": obstacle})
        self.assertIn("Error saving data", game.stdout.readline())
        obstacle.unlink()
        eventually((obstacle / "Scrapstorm/Data/Models/TimerModel.mvd").exists, "a save")

    def session(self, *commands):
        """The running driver after those commands, and the money that it shows."""
        process = self.start(BUILD / "playtest", "--data-dir", self.folder, stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, env=HEADLESS)
        for command in (*commands, "look"):
            print(command, file=process.stdin, flush=True)
            reply = json.loads(process.stdout.readline())
            self.assertTrue(reply["ok"], reply)
        return process, reply["counters"]["Money"]

    def test_progress_inside_the_saving_interval_is_not_lost(self):
        for last_command, ending in (("look", signal.SIGTERM), ("look", signal.SIGINT), ("background", signal.SIGKILL),
                                     ("wait 2.1", signal.SIGKILL)):
            with self.subTest(last_command=last_command, ending=ending):
                game, money = self.session("console Append Money 10", "console Append Money 5", last_command)
                game.send_signal(ending)
                game.wait(60)
                game, saved = self.session()
                game.communicate(timeout=60)
                self.assertEqual(saved, money)


unittest.main()
