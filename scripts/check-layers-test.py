#!/usr/bin/env python3
"""The order of the folders of zelk/components, checked on small planted trees: each include against
the order fails naming both files, a clean tree passes, and a listed link passes until it is gone; and
on planted layer libraries: a call into a higher layer's library fails naming both and the function.
Usage: scripts/check-layers-test.py"""
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layers.py")
SPEC = importlib.util.spec_from_file_location("check_layers", SCRIPT)
CHECK = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(CHECK)

# One file per folder, each including what the order lets it: its own folder and every lower one.
CLEAN = {
    "controls/Slider.h": "",
    "tabframe/TabVisibility.h": '#include "zelk/components/controls/Slider.h"\n',
    "views/GLWidget.h": '#include "zelk/components/tabframe/TabVisibility.h"\n',
    "views/GLWidget.cpp": '#include "zelk/components/views/GLWidget.h"\n#include "zelk/math/Vector.h"\n',
    "volume/DICOMWidget.h": '#include "zelk/components/views/GLWidget.h"\n',
    "volume/imagetools/Tool.h": '#include "zelk/components/volume/DICOMWidget.h"\n',
    "pictures/PictureListView.h": '#include "zelk/components/controls/Slider.h"\n',
    "tabs/notes/NotesTabWidget.h": '#include "zelk/components/pictures/PictureListView.h"\n'
                                   '#include "zelk/components/volume/DICOMWidget.h"\n',
    "tabs/card/CardTabWidget.h": '#include "zelk/components/tabs/card/wizard/Page.h"\n',
    "tabs/card/wizard/Page.h": '#include "zelk/components/tabs/card/CardTabWidget.h"\n',
    "window/WindowGenerator.cpp": '#include "zelk/components/tabs/notes/NotesTabWidget.h"\n'
                                  '#include "zelk/components/tabs/card/wizard/Page.h"\n',
}


class CheckComponentFolders(unittest.TestCase):
    def run_on(self, planted, links=None):
        with tempfile.TemporaryDirectory() as root:
            tree = dict(CLEAN)
            tree.update(planted)
            for path, text in tree.items():
                full = os.path.join(root, "zelk", "components", path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            used = set()
            problems = CHECK.check_component_includes(root, links or {}, used)
            return problems, used

    def test_clean_tree_passes(self):
        problems, _ = self.run_on({})
        self.assertEqual(problems, [])

    def test_each_include_against_the_order_fails_naming_both_files(self):
        rows = [
            ("tabs/vectors/VectorsTabWidget.cpp", "tabs/notes/NotesTabWidget.h", "stands beside it"),
            ("tabs/card/wizard/Page.cpp", "tabs/notes/NotesTabWidget.h", "stands beside it"),
            ("volume/DICOMWidget.cpp", "pictures/PictureListView.h", "stands beside it"),
            ("views/GLWidget.cpp", "volume/DICOMWidget.h", "the higher volume"),
            ("views/GLWidget.cpp", "tabs/notes/NotesTabWidget.h", "the higher tabs/notes"),
            ("controls/Slider.cpp", "pictures/PictureListView.h", "the higher pictures"),
            ("controls/Slider.cpp", "tabframe/TabVisibility.h", "the higher tabframe"),
            ("tabframe/TabVisibility.cpp", "views/GLWidget.h", "the higher views"),
            ("tabs/notes/NotesTabWidget.cpp", "window/WindowGenerator.h", "the higher window"),
        ]
        for source, header, reason in rows:
            with self.subTest(source=source, header=header):
                problems, _ = self.run_on({
                    source: '#include <QWidget>\n\n#include "zelk/components/%s"\n' % header,
                    header: CLEAN.get(header, "")})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn("zelk/components/%s:3:" % source, problems[0])
                self.assertIn("zelk/components/%s" % header, problems[0])
                self.assertIn(reason, problems[0])

    def test_a_file_outside_every_folder_fails(self):
        for path in ["Loose.cpp", "tabs/Loose.h", "gadgets/Loose.h"]:
            with self.subTest(path=path):
                problems, _ = self.run_on({path: ""})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn("zelk/components/%s: lies in no folder" % path, problems[0])

    def test_a_listed_link_passes_and_is_reported_used(self):
        link = ("tabs/vectors/VectorsTabWidget.cpp", "tabs/notes/NotesTabWidget.h")
        planted = {link[0]: '#include "zelk/components/%s"\n' % link[1]}
        problems, used = self.run_on(planted, {link: "the vectors tab opens a note"})
        self.assertEqual(problems, [])
        self.assertEqual(used, {link})
        problems, used = self.run_on({}, {link: "the vectors tab opens a note"})
        self.assertEqual(problems, [])
        self.assertEqual(used, set())

    def test_every_listed_link_of_the_tree_names_a_file_against_the_order(self):
        for (source, header), reason in CHECK.COMPONENT_LINKS.items():
            with self.subTest(source=source):
                self.assertTrue(reason)
                own, target = CHECK.component_folder(source), CHECK.component_folder(header)
                self.assertIsNotNone(own)
                self.assertIsNotNone(target)
                self.assertNotEqual(own[0], target[0])
                self.assertGreaterEqual(target[1], own[1])


class CheckLayersRun(unittest.TestCase):
    """The whole check run on a planted source tree of two areas, which holds the tree's listed links."""

    def run_check(self, planted, links=None):
        """The check run on the planted tree; links, when given, stand for the script's own list."""
        links = CHECK.COMPONENT_LINKS if links is None else links
        with tempfile.TemporaryDirectory() as root:
            tree = {"CMakeLists.txt": "set(ZELK_AREAS math components)\n", "zelk/math/Vector.h": ""}
            tree.update({"zelk/components/" + path: text for path, text in CLEAN.items()})
            for source, header in links:
                tree["zelk/components/" + source] = '#include "zelk/components/%s"\n' % header
            tree.update(planted)
            script = SCRIPT
            if links is not CHECK.COMPONENT_LINKS:
                with open(SCRIPT, encoding="utf-8") as f:
                    text = f.read()
                assert "\nCOMPONENT_LINKS = {}\n" in text, "the script's list is no longer empty"
                script = os.path.join(root, "check-layers.py")
                with open(script, "w", encoding="utf-8") as f:
                    f.write(text.replace("\nCOMPONENT_LINKS = {}\n", "\nCOMPONENT_LINKS = %r\n" % links))
            for path, text in tree.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            result = subprocess.run([sys.executable, script, "--root", root], capture_output=True, text=True)
            return result.returncode, result.stdout

    def test_clean_tree_passes(self):
        status, out = self.run_check({})
        self.assertEqual(status, 0, out)

    def test_a_tab_including_another_tab_fails_naming_both_files(self):
        status, out = self.run_check({"zelk/components/tabs/notes/NotesTabWidget.cpp":
                                      '#include "zelk/components/tabs/card/CardTabWidget.h"\n'})
        self.assertEqual(status, 1, out)
        self.assertIn("zelk/components/tabs/notes/NotesTabWidget.cpp:1: includes "
                      "zelk/components/tabs/card/CardTabWidget.h", out)

    def test_a_listed_link_undone_is_reported(self):
        source, header = "tabs/vectors/VectorsTabWidget.cpp", "tabs/notes/NotesTabWidget.h"
        links = CHECK.COMPONENT_LINKS or {(source, header): "the vectors tab opens a note"}
        source, header = sorted(links)[0]
        status, out = self.run_check({"zelk/components/" + source: ""}, links)
        self.assertEqual(status, 1, out)
        self.assertIn("no longer found, remove it from the list: %s -> %s" % (source, header), out)


class CheckComponentSymbols(unittest.TestCase):
    """The layers' libraries, planted as one small archive each whose function calls the one of the
    layer below it."""
    LAYERS = ["controls", "tabframe", "views", "features", "tabs", "window"]

    def run_on(self, calls, left_out=()):
        """calls: layer -> the layers whose function its library calls beyond the one below."""
        with tempfile.TemporaryDirectory() as build:
            os.makedirs(os.path.join(build, "lib"))
            for index, layer in enumerate(self.LAYERS):
                if layer in left_out:
                    continue
                called = list(calls.get(layer, [])) + self.LAYERS[max(index - 1, 0):index]
                source = os.path.join(build, layer + ".cpp")
                with open(source, "w", encoding="utf-8") as f:
                    f.write("".join("void %s_layer();\n" % other for other in called))
                    f.write("void %s_layer() { %s }\n" % (layer, " ".join("%s_layer();" % other for other in called)))
                obj = os.path.join(build, layer + ".o")
                subprocess.run(["c++", "-c", source, "-o", obj], check=True)
                subprocess.run(["ar", "rcs", os.path.join(build, "lib", "libzelk_components_%s.a" % layer), obj],
                               check=True)
            return CHECK.check_component_symbols(build)

    def test_calls_downward_pass(self):
        self.assertEqual(self.run_on({"window": ["controls", "views"], "tabs": ["tabs", "tabframe"]}), [])

    def test_each_call_into_a_higher_layer_fails_naming_both_libraries(self):
        for lower, higher in [("controls", "tabframe"), ("controls", "window"), ("views", "features"),
                              ("features", "tabs"), ("tabs", "window")]:
            with self.subTest(lower=lower, higher=higher):
                problems = self.run_on({lower: [higher]})
                self.assertEqual(problems, ["libzelk_components_%s.a needs %s_layer() of the higher layer "
                                            "libzelk_components_%s.a" % (lower, higher, higher)])

    def test_a_layer_library_not_built_fails(self):
        problems = self.run_on({}, left_out=["views"])
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("libzelk_components_views.a: library of a layer of zelk/components not built", problems[0])


if __name__ == "__main__":
    unittest.main()
