"""./run on a system without apt: what it tells the player to install."""
import os
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
INSTALL = SOURCE / "tools" / "deps" / "install_packages.sh"
TABLE = SOURCE / "tools" / "deps" / "other_systems.txt"

# What the scripts themselves run: a PATH of only these has no apt-get, no
# dpkg, no pkg-config and no fontconfig, as a bare system of another family.
TOOLS = ["bash", "env", "dirname", "cat", "grep", "tr"]


def table_rows():
    rows = []
    for line in TABLE.read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            rows.append(line.split())
    return rows


class WithoutApt(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.bin = Path(self.folder.name) / "bin"
        self.bin.mkdir()
        for tool in TOOLS:
            found = subprocess.run(["bash", "-c", f"command -v {tool}"], capture_output=True, text=True)
            (self.bin / tool).symlink_to(found.stdout.strip())

    def tearDown(self):
        self.folder.cleanup()

    def provide(self, command):
        """A stand-in for a program the system has."""
        path = self.bin / command
        path.write_text("#!/bin/sh\nexit 0\n")
        path.chmod(0o755)

    def run_install(self, os_release, *packages):
        release = Path(self.folder.name) / "os-release"
        release.write_text(os_release)
        env = {"PATH": str(self.bin), "MILTEA_OS_RELEASE": str(release)}
        return subprocess.run([str(INSTALL), *packages], capture_output=True, text=True, env=env)

    def test_names_the_packages_of_the_systems_family(self):
        asked = ["g++", "libsdl2-mixer-dev", "fonts-ipafont-gothic", "libgtest-dev", "libgmock-dev"]
        cases = [
            ('ID=fedora\nPRETTY_NAME="Fedora Linux 40"\n',
             "sudo dnf install gcc-c++ SDL2_mixer-devel ipa-gothic-fonts ipa-pgothic-fonts gtest-devel gmock-devel"),
            ('ID="rocky"\nID_LIKE="rhel centos fedora"\n',
             "sudo dnf install gcc-c++ SDL2_mixer-devel ipa-gothic-fonts ipa-pgothic-fonts gtest-devel gmock-devel"),
            ("ID=arch\n", "sudo pacman -S --needed gcc sdl2_mixer otf-ipafont gtest\n"),
            ("ID=manjaro\nID_LIKE=arch\n", "sudo pacman -S --needed gcc sdl2_mixer otf-ipafont gtest\n"),
            ("ID=gentoo\n", "(Debian's names) g++ libsdl2-mixer-dev fonts-ipafont-gothic libgtest-dev libgmock-dev"),
            ("", "(Debian's names) g++ libsdl2-mixer-dev"),
        ]
        for os_release, expected in cases:
            with self.subTest(os_release=os_release):
                done = self.run_install(os_release, *asked)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertIn("has no apt-get", done.stderr)
                self.assertIn(expected, done.stderr)
                self.assertIn("doc/BUILDING.md", done.stderr)

    def test_goes_on_when_everything_is_there(self):
        for command in ["cmake", "g++", "python3"]:
            self.provide(command)
        done = self.run_install("ID=fedora\n", "cmake", "g++", "python3")
        self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))

    def test_what_the_build_does_without_does_not_stop_it(self):
        self.provide("cmake")
        done = self.run_install("ID=arch\n", "cmake", "fluidsynth", "vorbis-tools")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("going on without", done.stderr)
        self.assertIn("sudo pacman -S --needed fluidsynth vorbis-tools", done.stderr)

    def test_debian_only_packages_are_named_as_such(self):
        self.provide("cmake")
        done = self.run_install("ID=fedora\n", "cmake", "emscripten", "dpkg-dev")
        self.assertEqual(done.returncode, 1)
        self.assertIn("Debian's emscripten dpkg-dev, which only a Debian or Ubuntu system", done.stderr)
        self.assertNotIn("sudo dnf", done.stderr)


class TheList(unittest.TestCase):
    def test_every_package_of_the_native_modes_has_its_other_names(self):
        run = (SOURCE / "run").read_text()
        lists = re.findall(r"^(.*)packages\+?=\(([^)]*)\)", run, re.M)
        asked = set()
        for condition, names in lists:
            # The browser's and the release's build from Debian's sources: Debian only.
            if "= web" not in condition and "= release" not in condition:
                asked.update(names.split())
        self.assertIn("libsdl2-mixer-dev", asked)
        known = {row[0] for row in table_rows()}
        self.assertEqual(asked - known, set(), "packages of ./run missing from tools/deps/other_systems.txt")

    def test_the_build_notes_show_every_name(self):
        shown = set(re.findall(r"`([^`]+)`", (SOURCE / "doc" / "BUILDING.md").read_text()))
        for debian, fedora, arch, _ in table_rows():
            for name in [debian, *fedora.split(","), *arch.split(",")]:
                if name != "-":
                    self.assertIn(name, shown, "not in doc/BUILDING.md")


if __name__ == "__main__":
    unittest.main()
