#!/usr/bin/env python3
"""scripts/check-layers on a copy of the repository's layers, as it is and with one fault
planted at a time: each must be reported, naming the file, and fail the check."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.environ.get("ZUVA_SOURCE_DIR") or os.path.join(os.path.dirname(__file__), "..", "..")
CHECK = os.path.join(ROOT, "scripts", "check-layers")
LAYERS = ["util", "tween", "dsp", "plg", "meter", "ui", "resources/fonts"]

# (what is planted, file, text appended to it, what the report must say)
PLANTED = [
    ("graphics includes a widget", "ui/graphics/Image.cpp", '#include "ui/toolkit/widgets/Component.h"\n',
     "ui/graphics/Image.cpp:"),
    ("core includes graphics", "ui/core/Timer.h", '#include "ui/graphics/Font.h"\n', "ui/core/Timer.h:"),
    ("the DSP includes the meter", "dsp/Convolver.cpp", '#include "meter/Plugin.h"\n', "dsp/Convolver.cpp:"),
    ("a second library in a folder", "ui/graphics/CMakeLists.txt", "zuva_library(ui_extra SOURCES Image.cpp)\n",
     "ui/graphics/CMakeLists.txt: declares 2 libraries"),
    ("a library fed from another layer's folder", "meter/levelmeter/CMakeLists.txt",
     "target_sources(ui_toolkit PRIVATE LevelMeter.cpp)\n", "meter/levelmeter/CMakeLists.txt: adds to ui_toolkit"),
]


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.copy = tempfile.mkdtemp(prefix="check-layers-")
        for layer in LAYERS:
            shutil.copytree(os.path.join(ROOT, layer), os.path.join(self.copy, layer),
                            ignore=shutil.ignore_patterns("*.png", "*.ttf", "*.wav"))

    def tearDown(self):
        shutil.rmtree(self.copy)

    def run_check(self):
        return subprocess.run([sys.executable, CHECK, self.copy], capture_output=True, text=True)

    def test_the_layers_as_they_are_pass(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_planted_fault_is_reported(self):
        for name, path, text, report in PLANTED:
            with self.subTest(name):
                target = os.path.join(self.copy, path)
                with open(target, encoding="utf-8") as source:
                    original = source.read()
                with open(target, "a", encoding="utf-8") as source:
                    source.write(text)
                result = self.run_check()
                with open(target, "w", encoding="utf-8") as source:
                    source.write(original)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(report, result.stdout)


if __name__ == "__main__":
    unittest.main()
