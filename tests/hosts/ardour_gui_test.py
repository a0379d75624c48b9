#!/usr/bin/env python3
"""The meter's editor in Ardour 7 with its GUI, opened as a user opens it.

Opens the session that ardour_test.sh made (a track holding the test signal and the meter),
shows the mixer, finds the meter's entry in the track's processor box on the screen and
double-clicks it, waits for the editor's window, captures it, then saves and quits Ardour.
Fails when Ardour dies or hangs, when no editor window shows, when the window shows nothing of
the editor's document, or when Ardour does not quit cleanly; and when the dynamic linker bound
any of the bundle's references to Ardour's own code (Ardour carries libraries of its own, Lua
among them, under the names of system libraries).

    ardour_gui_test.py SESSION_DIR BUNDLE.vst3 SCREENSHOT.png

Needs an X server without a window manager (DISPLAY), xdotool and ffmpeg, and HOME set to the
private Ardour set-up in which ardour_test.sh scanned the bundle.
"""

import collections
import os
import re
import subprocess
import sys
import time

# Ardour's dark theme: the top row of a processor entry's gradient, for plug-ins before the
# fader and for the fader itself.
PRE_FADER = (121, 56, 56)
FADER = (80, 106, 144)
# Seconds Ardour may take to start, to draw its mixer, to open the editor and to quit, under a
# software renderer on a busy machine.
PATIENCE = 120


def fail(message, log=None):
    print("FAIL: " + message)
    if log and os.path.exists(log):
        with open(log, errors="replace") as f:
            print("".join(f.readlines()[-40:]))
    sys.exit(1)


def xdotool(*args):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    return result.stdout.strip()


def windows(name):
    return [w for w in xdotool("search", "--name", name).split() if w]


def wait_for(what, predicate, ardour, log):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        if ardour.poll() is not None:
            fail("Ardour ended (status %d) while waiting for %s" % (ardour.returncode, what), log)
        value = predicate()
        if value:
            return value
        time.sleep(0.5)
    fail("no %s after %d s" % (what, PATIENCE), log)


class Capture:
    """The screen's pixels in a rectangle, clipped to the screen, 3 bytes (r, g, b) each, top row
    first."""

    def __init__(self, x, y, width, height):
        screen_width, screen_height = (int(v) for v in xdotool("getdisplaygeometry").split())
        width, height = min(width, screen_width - x), min(height, screen_height - y)
        self.x, self.y, self.width, self.height = x, y, width, height
        self.rgb = subprocess.run(
            ["ffmpeg", "-v", "error", "-f", "x11grab", "-draw_mouse", "0", "-video_size", "%dx%d" % (width, height),
             "-i", "%s+%d,%d" % (os.environ["DISPLAY"], x, y), "-frames:v", "1",
             "-f", "rawvideo", "-pix_fmt", "rgb24", "-"],
            capture_output=True, check=True).stdout

    def row(self, y, start=0, end=None):
        end = self.width if end is None else end
        base = y * self.width * 3
        return self.rgb[base + start * 3:base + end * 3]

    def pixels(self, y, start=0, end=None):
        row = self.row(y, start, end)
        return [tuple(row[i:i + 3]) for i in range(0, len(row), 3)]


    def save_png(self, path):
        """The same rectangle of the screen as it is now, as a PNG file."""
        subprocess.run(
            ["ffmpeg", "-v", "error", "-y", "-f", "x11grab", "-draw_mouse", "0", "-video_size", "%dx%d" % (self.width, self.height),
             "-i", "%s+%d,%d" % (os.environ["DISPLAY"], self.x, self.y), "-frames:v", "1", path], check=True)


def geometry(window):
    values = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).splitlines())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def fader_entries(screen):
    """(top row, first column, end column) of each fader entry on the screen."""
    run = bytes(FADER) * 40
    for y in range(1, screen.height):
        row, above = screen.row(y), screen.row(y - 1)
        found = row.find(run)
        while found >= 0:
            if found % 3 == 0 and above[found:found + 3] != bytes(FADER):
                start = end = found // 3
                while end < screen.width and row[end * 3:end * 3 + 3] == bytes(FADER):
                    end += 1
                yield y, start, end
                found = end * 3
            else:
                found += 1
            found = row.find(run, found)


def meter_entry(screen):
    """The centre of the entry just above a strip's fader entry: the plug-in last before the
    fader, which is the meter in this session (the master strip has none). None while the mixer
    is not drawn."""
    for y, start, end in fader_entries(screen):
        def pre_fader(r):
            # Most of the row in the red of entries before the fader; their names take little.
            return sum(1 for p in screen.pixels(r, start, end) if p[0] > p[1] + 20) > (end - start) // 2

        # Up past the gap between entries to the bottom of the entry above, then to its top.
        bottom = y - 1
        while bottom > 0 and y - bottom < 12 and not pre_fader(bottom):
            bottom -= 1
        top = bottom
        while top > 0 and pre_fader(top - 1):
            top -= 1
        if pre_fader(bottom) and PRE_FADER in screen.pixels(top, start, end) and bottom - top > 6:
            return (start + end) // 2, (top + bottom) // 2
    return None


def document_backgrounds(bundle):
    with open(os.path.join(bundle, "Contents", "Resources", "interface.xml")) as f:
        return {tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))
                for h in re.findall(r'background-color="#([0-9a-fA-F]{6})"', f.read())}


def foreign_bindings(trace_prefix, module):
    """The bundle's references that the dynamic linker bound into Ardour's own files, from its
    LD_DEBUG=bindings trace. Data of the C and C++ libraries that Ardour's program copied into
    itself (stderr, vtables) is bound there rightly."""
    folder, prefix = os.path.split(trace_prefix)
    pattern = re.compile(r"binding file (.+?) \[0\] to (.+?) \[0\]: normal symbol `([^']+)'(?: \[([^]]+)\])?")
    found = set()
    for name in os.listdir(folder):
        if not name.startswith(prefix + "."):
            continue
        with open(os.path.join(folder, name), errors="replace") as f:
            for line in f:
                match = pattern.search(line)
                if not match or os.path.realpath(match.group(1)) != module:
                    continue
                target, symbol, version = match.group(2), match.group(3), match.group(4) or ""
                if "/ardour" in target and not re.match(r"(GLIBC|GLIBCXX|CXXABI)_", version):
                    found.add("%s -> %s" % (symbol, target))
        os.remove(os.path.join(folder, name))
    return sorted(found)


def write_setup(home):
    """Ardour's first-run wizard marked as seen, and its dummy audio back end started by itself."""
    folder = os.path.join(home, ".config", "ardour7")
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, ".a7"), "w").close()
    with open(os.path.join(folder, "config"), "w") as f:
        f.write("""<?xml version="1.0" encoding="UTF-8"?>
<Ardour>
  <Config>
    <Option name="hide-dummy-backend" value="0"/>
    <Option name="try-autostart-engine" value="1"/>
  </Config>
  <Extra>
    <AudioMIDISetup>
      <EngineStates>
        <State backend="None (Dummy)" driver="Normal Speed" device="Silence" input-device="" output-device=""
               sample-rate="48000" buffer-size="1024" n-periods="0" input-latency="0" output-latency="0"
               lm-input="" lm-output="" active="1" use-buffered-io="0" midi-option="1 in, 1 out, Silence" lru="1">
          <MIDIDevices/>
        </State>
      </EngineStates>
    </AudioMIDISetup>
  </Extra>
</Ardour>
""")


def main():
    session, bundle, screenshot = sys.argv[1:4]
    session_file = next(os.path.join(session, f) for f in os.listdir(session) if f.endswith(".ardour"))
    name = os.path.basename(session_file)[:-len(".ardour")]
    write_setup(os.environ["HOME"])
    folder = os.path.dirname(os.path.abspath(screenshot))
    os.makedirs(folder, exist_ok=True)
    log = os.path.join(folder, "ardour-gui.log")
    trace = os.path.join(folder, "ardour-bindings")
    environment = dict(os.environ, LD_DEBUG="bindings", LD_DEBUG_OUTPUT=trace)
    with open(log, "w") as out:
        ardour = subprocess.Popen(["ardour", "-n", "-a", session_file], stdout=out, stderr=subprocess.STDOUT,
                                  env=environment)
    try:
        main_window = wait_for("session window", lambda: windows("^%s - Ardour$" % name), ardour, log)[0]
        x, y, width, height = geometry(main_window)
        asked = [0.0]

        def mixer_entry():
            # Alt+M switches between the editor and the mixer; asked again in case the session
            # opened on the mixer and the first press left it.
            if time.monotonic() - asked[0] > 15:
                xdotool("windowfocus", "--sync", main_window)
                xdotool("key", "alt+m")
                asked[0] = time.monotonic()
                time.sleep(1)
            return meter_entry(Capture(x, y, width, height))

        entry = wait_for("meter entry in the mixer", mixer_entry, ardour, log)
        xdotool("mousemove", str(x + entry[0]), str(y + entry[1]))
        xdotool("click", "--repeat", "2", "--delay", "80", "1")
        editor = wait_for("editor window", lambda: windows("TAMSO Zuva"), ardour, log)[0]
        backgrounds = document_backgrounds(bundle)

        def drawn():
            # The document's own background covers most of the window, and text and meters more.
            screen = Capture(*geometry(editor))
            counts = collections.Counter(p for r in range(screen.height) for p in screen.pixels(r))
            commonest = counts.most_common(1)[0][0]
            return screen if commonest in backgrounds and len(counts) > 100 else None

        shown = wait_for("editor drawn in its window", drawn, ardour, log)
        shown.save_png(screenshot)
        print("ardour-gui-test: editor shown, %dx%d, captured in %s" % (shown.width, shown.height, screenshot))

        xdotool("windowfocus", "--sync", main_window)
        xdotool("key", "ctrl+s")
        time.sleep(2)
        xdotool("windowfocus", "--sync", main_window)
        xdotool("key", "ctrl+q")
        try:
            status = ardour.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            fail("Ardour did not quit (open windows: %s)" % xdotool("search", "--name", ".", "getwindowname", "%@"),
                 log)
        if status != 0:
            fail("Ardour quit with status %d" % status, log)
        print("ardour-gui-test: Ardour quit cleanly")
        module = os.path.realpath(os.path.join(bundle, "Contents", "x86_64-linux",
                                               os.path.basename(bundle)[:-len(".vst3")] + ".so"))
        foreign = foreign_bindings(trace, module)
        if foreign:
            fail("the bundle's references were bound into Ardour's own code:\n  " + "\n  ".join(foreign))
        print("ardour-gui-test: none of the bundle's references were bound into Ardour's code")
    finally:
        if ardour.poll() is None:
            ardour.kill()
            ardour.wait()


if __name__ == "__main__":
    main()
