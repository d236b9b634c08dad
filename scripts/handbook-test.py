#!/usr/bin/env python3
"""The handbook's build from its page sources and the program's translation files: both shipped
handbooks build and quote the program's texts as the .ts of their language gives them; a page that
names a text the program does not have, or has not translated into the page's language, fails the
build and is named with its line; a re-translated text changes the page.
Usage: scripts/handbook-test.py"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SCRIPT = os.path.join(HERE, "handbook.py")
HELP = os.path.join(ROOT, "build-scripts/vexa/help")
TS = os.path.join(ROOT, "build-scripts/vexa/translations/surgery_%s.ts")


def translation(code, context, source):
    for c in ET.parse(TS % code).getroot().iter("context"):
        if c.findtext("name") == context:
            for m in c.iter("message"):
                if m.findtext("source") == source:
                    return m.find("translation").text
    return None


class Handbook(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def build(self, ts, pages, pictures=None):
        out = os.path.join(self.dir, "out")
        return subprocess.run([sys.executable, SCRIPT, "build", "--ts", ts, "--pages", pages, "--pictures",
                               pictures or os.path.join(self.dir, "none"), "--out", out],
                              capture_output=True, text=True), out

    def polish_changed(self, source, change):
        """A copy of the Polish file with change applied to the main window's translation of source."""
        tree = ET.parse(TS % "pl")
        for c in tree.getroot().iter("context"):
            if c.findtext("name") in ("Vexa::MainWindow", "MainWindow"):
                for m in c.iter("message"):
                    if m.findtext("source") == source:
                        change(m.find("translation"))
        ts = os.path.join(self.dir, "surgery_pl.ts")
        tree.write(ts, encoding="utf-8", xml_declaration=True)
        return ts

    def page(self, body, name="page.html"):
        pages = os.path.join(self.dir, "pages")
        os.makedirs(pages, exist_ok=True)
        with open(os.path.join(pages, name), "w", encoding="utf-8") as f:
            f.write("<html><body>\n%s\n</body></html>\n" % body)
        return pages

    def test_both_handbooks_build_in_the_programs_words(self):
        for code in ("en", "pl"):
            with self.subTest(code=code):
                result, out = self.build(TS % code, os.path.join(HELP, code), os.path.join(HELP, "pictures", code))
                self.assertEqual(result.returncode, 0, result.stderr)
                pages = [n for n in os.listdir(out) if n.endswith(".html")]
                self.assertGreater(len(pages), 20)
                for name in pages:
                    with open(os.path.join(out, name), encoding="utf-8") as f:
                        text = f.read()
                    self.assertNotIn("{{", text, name)
                    for picture in re.findall(r'src="(pictures/[^"]+)"', text):
                        self.assertTrue(os.path.isfile(os.path.join(out, picture)), (name, picture))
                # The tab's name as the window shows it, from the language's own file.
                with open(os.path.join(out, "tab-setup.html"), encoding="utf-8") as f:
                    setup = f.read()
                shown = translation(code, "Vexa::MainWindow", "Setup")
                self.assertIn("<h1>%s</h1>" % shown, setup)
                if code == "pl":
                    self.assertNotIn("<h1>Setup</h1>", setup)

    def test_a_text_the_program_does_not_have_fails_the_build_and_is_named(self):
        pages = self.page("<p>{{MainWindow|Notes}}</p>\n<p>{{MainWindow|Open the moon}}</p>\n<p>{{NoSuchContext|Notes}}</p>")
        for code in ("en", "pl"):
            with self.subTest(code=code):
                result, out = self.build(TS % code, pages)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("page.html:3: the program has no text 'Open the moon'", result.stderr)
                self.assertIn("page.html:4: no context NoSuchContext", result.stderr)
                self.assertNotIn("page.html:2", result.stderr)
                self.assertFalse(os.path.exists(out), "no half handbook is written")

    def test_an_untranslated_text_fails_the_polish_build_only(self):
        # The Polish file with "Notes" of the main window left unfinished, as a new text arrives.
        ts = self.polish_changed("Notes", lambda t: t.set("type", "unfinished"))
        pages = self.page("<h1>{{MainWindow|Notes}}</h1>")
        result, _ = self.build(ts, pages)
        self.assertNotEqual(result.returncode, 0)
        self.assertRegex(result.stderr, r"'Notes' of (Vexa::)?MainWindow is not translated")
        result, out = self.build(TS % "en", pages)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_retranslated_text_changes_the_page(self):
        ts = self.polish_changed("&File", lambda t: setattr(t, "text", "&Kartoteka"))
        pages = self.page("<b>{{Vexa::MainWindow|&File}} › {{PictureTabWidget|Add picture}}</b>")
        result, out = self.build(ts, pages)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(os.path.join(out, "page.html"), encoding="utf-8") as f:
            # The mnemonic mark gone, the text as the menu shows it.
            self.assertIn("<b>Kartoteka › %s</b>" % translation("pl", "Zelk::Components::PictureTabWidget", "Add picture"), f.read())

    def test_english_pages_take_the_spelling_of_the_english_file(self):
        pages = self.page("<p>{{Objects3DTabWidget|Roots adjustemnts}}</p>")
        result, out = self.build(TS % "en", pages)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(os.path.join(out, "page.html"), encoding="utf-8") as f:
            self.assertIn("<p>%s</p>" % translation("en", "Zelk::Components::Objects3DTabWidget", "Roots adjustemnts"), f.read())

    def test_a_language_without_pages_gets_the_english_ones_in_its_own_names(self):
        # As the build makes the German and Russian handbooks: the English pages and pictures, the
        # names of the language's own file; a text it has not translated as the window shows it.
        ts = self.polish_changed("Notes", lambda t: t.set("type", "unfinished"))
        for code, language_ts in (("de", TS % "de"), ("rus", TS % "rus"), ("pl-unfinished", ts)):
            with self.subTest(code=code):
                out = os.path.join(self.dir, "help_" + code)
                result = subprocess.run([sys.executable, SCRIPT, "build", "--ts", language_ts, "--pages",
                                         os.path.join(HELP, "en"), "--pictures", os.path.join(HELP, "pictures", "en"),
                                         "--as-shown", "--pictures-at", "../help/pictures", "--out", out],
                                        capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertFalse(os.path.exists(os.path.join(out, "pictures")), "the English pictures are not copied")
                with open(os.path.join(out, "tab-object3d.html"), encoding="utf-8") as f:
                    page = f.read()
                for context, source in (("Vexa::MainWindow", "Object 3D"), ("Zelk::Components::Objects3DTabWidget", "Roots adjustemnts")):
                    shown = translation(code.split("-")[0], context, source)
                    if code != "pl-unfinished" or source != "Notes":
                        self.assertIn(shown, page, (context, source))
                self.assertIn('src="../help/pictures/tab-object3d.png"', page)
                if code == "pl-unfinished":
                    with open(os.path.join(out, "tab-notes.html"), encoding="utf-8") as f:
                        self.assertIn("<h1>Notes</h1>", f.read())

    def test_a_missing_picture_fails_the_build(self):
        pages = self.page('<img src="pictures/nothing.png">')
        result, _ = self.build(TS % "en", pages)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("no picture nothing.png", result.stderr)


if __name__ == "__main__":
    unittest.main()
