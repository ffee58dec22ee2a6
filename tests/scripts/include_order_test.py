#!/usr/bin/env python3
"""scripts/include-order on this checkout and on copies of its src/ with one include, or one
file, added against the layer order; and docs/ARCHITECTURE.md drawing the same order."""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECKER = ROOT / "scripts" / "include-order"


def run(*args):
    return subprocess.run([sys.executable, str(CHECKER), *args], capture_output=True, text=True,
                          check=False)


def run_with_include(file, include):
    """The checker on a copy of src/ where `file` includes `include` on its first line."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(ROOT / "src", pathlib.Path(copy) / "src")
        target = pathlib.Path(copy) / "src" / file
        target.write_text(f'#include "{include}"\n' + target.read_text(encoding="utf-8"),
                          encoding="utf-8")
        return run("--root", copy)


class IncludeOrder(unittest.TestCase):
    def test_this_checkout_keeps_the_order(self):
        result = run()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_an_include_against_the_order_fails_and_is_named(self):
        # (the file given the include, the include), each from a folder to one above it
        cases = [
            ("core/game_manager.cpp", "content/scenes/scenes.h"),
            ("core/target_mn.cpp", "app/run_plan.h"),
            ("ads/ads_handler.cpp", "frontend/sound_mn.h"),
            ("game_base/layers.h", "core/game_manager.h"),
            ("content/formats/level_file.cpp", "content/art/pit_art.h"),
            ("content/art/pit_art.cpp", "content/components/trap_motion.h"),
            ("content/components/trap_motion.cpp", "content/scenes/ui_kit.h"),
            ("app/frames/input_recorder.cpp", "app/tools/autopilot_run.h"),
            ("app/tools/race_run.cpp", "app/start_scene.h"),
            ("platform/system/utf8.cpp", "platform/ui/text.h"),
            ("platform/runtime/world.cpp", "platform/physics/rigidbody.h"),
        ]
        for file, include in cases:
            with self.subTest(f"{file} -> {include}"):
                result = run_with_include(file, include)
                self.assertEqual(result.returncode, 1, result.stdout)
                offending = [l for l in result.stdout.splitlines() if l.startswith("src/")]
                self.assertEqual(len(offending), 1, result.stdout)
                self.assertTrue(offending[0].startswith(f'src/{file}:1: #include "{include}"'),
                                offending)

    def test_the_known_cycles_alone_may_include_upwards(self):
        # (the file given the include, the include, whether the order takes it)
        cases = [
            ("racers/player.cpp", "core/target_mn.h", True),
            ("core/game_manager.cpp", "racers/player.h", True),
            ("platform/object/transform.cpp", "platform/runtime/world.h", True),
            ("economy/user_data.cpp", "core/game_manager.h", False),
            ("platform/store/settings_store.cpp", "platform/runtime/world.h", False),
        ]
        for file, include, taken in cases:
            with self.subTest(f"{file} -> {include}"):
                self.assertEqual(run_with_include(file, include).returncode, 0 if taken else 1)

    def test_a_folder_outside_the_order_fails(self):
        with tempfile.TemporaryDirectory() as copy:
            src = pathlib.Path(copy) / "src"
            shutil.copytree(ROOT / "src", src)
            (src / "content" / "hazards").mkdir()
            spikes = src / "content" / "hazards" / "spikes.h"
            spikes.write_text("#pragma once\n", encoding="utf-8")
            result = run("--root", copy)
            self.assertEqual(result.returncode, 1)
            self.assertIn("src/content/hazards/spikes.h: its folder is not in the layer order",
                          result.stdout)

    def test_the_architecture_draws_the_same_order(self):
        text = (ROOT / "docs" / "ARCHITECTURE.md").read_text(encoding="utf-8")
        block = re.search(r"## Layers\n.*?```\n(.*?)```", text, re.S)
        self.assertIsNotNone(block, "docs/ARCHITECTURE.md has no Layers block")
        drawn = [line.split()[0].removeprefix("src/") for line in block.group(1).splitlines()
                 if line.startswith("src/")]
        self.assertEqual(drawn, run("--order").stdout.split())


if __name__ == "__main__":
    unittest.main()
