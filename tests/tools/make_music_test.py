"""The limiter of tools/assets/make-music. Usage: make_music_test.py"""

import array
import importlib.machinery
import importlib.util
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
TOOLS = Path(__file__).resolve().parents[2] / "tools/assets"
sys.path.insert(0, str(TOOLS))
_loader = importlib.machinery.SourceFileLoader("make_music", str(TOOLS / "make-music"))
make_music = importlib.util.module_from_spec(importlib.util.spec_from_loader(_loader.name, _loader))
_loader.exec_module(make_music)

STEP = 2 * make_music.LIMITER_STEP


def loop(*parts):
    """Interleaved stereo samples from (amplitude, steps) pairs, each a tone that changes sign every frame."""
    return array.array("f", [amplitude * (-1) ** (index // 2) for amplitude, steps in parts
                             for index in range(round(steps * STEP))])


class Limiter(unittest.TestCase):
    def test_holds_every_sample_within_the_level(self):
        level = -6
        ceiling = 10 ** (level / 20)
        for name, samples in {
            "a silent step between loud ones": loop((0.9, 3), (0, 1), (0.9, 3)),
            "silence on both sides of the seam": loop((0, 2), (0.9, 4), (0, 2)),
            "a silent step that is cut short at the end": loop((0.3, 3), (1, 2), (0, 0.5)),
        }.items():
            with self.subTest(name):
                make_music.limit_samples(samples, level)
                self.assertLessEqual(max(map(abs, samples)), ceiling * (1 + 1e-6))
                self.assertGreater(max(map(abs, samples)), ceiling * 0.99)

    def test_leaves_a_loop_under_the_level_as_it_was(self):
        samples = loop((0.4, 2), (0, 1), (0.45, 3))
        make_music.limit_samples(samples, -6)
        self.assertEqual(samples, loop((0.4, 2), (0, 1), (0.45, 3)))


if __name__ == "__main__":
    unittest.main()
