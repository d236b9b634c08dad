#!/usr/bin/env python3
"""The translation check on small planted trees: a text without a finished entry fails it and is
named, also one that a file-local helper passes to the translator or one of an array the translator
is given unmarked; a fully translated tree passes.
Usage: scripts/translations-test.py"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "translations.py")
sys.path.insert(0, os.path.dirname(SCRIPT))
import translations  # noqa: E402

SOURCE = """#include <QCoreApplication>
namespace {
QString Tr(const char* text) { return QCoreApplication::translate("MainWindow", text); }
}
QString Title() { return QCoreApplication::translate("MainWindow", "Open study"); }
QString Reason() { return Tr("the file is empty"); }
"""


class Translations(unittest.TestCase):
    def run_script(self, root, *args):
        return subprocess.run([sys.executable, SCRIPT, *args, "--root", root], capture_output=True, text=True)

    def planted(self, root):
        os.makedirs(os.path.join(root, "zelk"))
        os.makedirs(os.path.join(root, "build-scripts/vexa/translations"))
        with open(os.path.join(root, "zelk/Texts.cpp"), "w") as f:
            f.write(SOURCE)
        self.assertEqual(self.run_script(root, "update").returncode, 0)

    def fill_all(self, root, rows):
        table = os.path.join(root, "table.tsv")
        with open(table, "w") as f:
            f.write("".join("%s\t%s\n" % row for row in rows))
        for code in translations.LANGUAGES:
            self.assertEqual(self.run_script(root, "fill", code, table).returncode, 0)

    def test_an_untranslated_text_fails_and_is_named(self):
        with tempfile.TemporaryDirectory() as root:
            self.planted(root)
            self.fill_all(root, [("Open study", "Otwórz badanie")])
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 1)
            self.assertIn("'the file is empty'", result.stdout, "the helper's text is seen")
            self.assertNotIn("'Open study'", result.stdout)

    def test_a_fully_translated_tree_passes(self):
        with tempfile.TemporaryDirectory() as root:
            self.planted(root)
            self.fill_all(root, [("Open study", "Otwórz badanie"), ("the file is empty", "plik jest pusty")])
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_typed_enum_declaration_keeps_the_class_context(self):
        with tempfile.TemporaryDirectory() as root:
            self.planted(root)
            self.fill_all(root, [("Open study", "Otwórz badanie"), ("the file is empty", "plik jest pusty"),
                                 ("Hello", "Cześć")])
            with open(os.path.join(root, "zelk/Window.h"), "w") as f:
                f.write("#include <QObject>\nnamespace Zelk::Geometry {\nenum class PickTool : int;\n}\n"
                        "namespace Vexa {\nclass Window : public QObject {\n    Q_OBJECT\npublic:\n    void F();\n};\n}\n")
            with open(os.path.join(root, "zelk/Window.cpp"), "w") as f:
                f.write('#include "zelk/Window.h"\nnamespace Vexa {\nvoid Window::F() { tr("Hello"); }\n}\n')
            self.assertEqual(self.run_script(root, "update").returncode, 0)
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 1)
            self.assertIn("Vexa::Window: no finished translation of 'Hello'", result.stdout)

    def test_a_new_text_in_the_code_fails_until_translated(self):
        with tempfile.TemporaryDirectory() as root:
            self.planted(root)
            self.fill_all(root, [("Open study", "Otwórz badanie"), ("the file is empty", "plik jest pusty")])
            with open(os.path.join(root, "zelk/Texts.cpp"), "a") as f:
                f.write('QString Other() { return QCoreApplication::translate("MainWindow", "Close study"); }\n')
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 1)
            self.assertIn("'Close study'", result.stdout)

    def test_texts_asked_at_run_time_count_and_update_keeps_them(self):
        with tempfile.TemporaryDirectory() as root:
            self.planted(root)
            rows = [("Open study", "Otwórz badanie"), ("the file is empty", "plik jest pusty")]
            self.fill_all(root, rows)
            lookups = os.path.join(root, "build", "translation-lookups")
            os.makedirs(lookups)
            with open(os.path.join(lookups, "zelk_scene_tests-0123.tsv"), "w") as f:
                f.write("Geometry\tAP Movement\nQFileDialog\t&Open\nMainWindow\tOpen study\n")
            with open(os.path.join(lookups, "byx_tests-0123.tsv"), "w") as f:
                f.write("Byx\tAnother program's text\n")
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 1)
            self.assertIn("Geometry: no entry for 'AP Movement', asked for at run time", result.stdout)
            self.assertNotIn("&Open", result.stdout, "Qt's own texts are Qt's translation's")
            self.assertNotIn("Another program", result.stdout, "only the planning program's tests count")
            self.assertEqual(self.run_script(root, "update").returncode, 0)
            asked = os.path.join(root, "build-scripts/vexa/translations/asked-at-run-time.tsv")
            with open(asked) as f:
                self.assertEqual(f.read(), "Geometry\tAP Movement\n")
            # A later run asks for another text: the file keeps both.
            with open(os.path.join(lookups, "zelk_scene_tests-4567.tsv"), "w") as f:
                f.write("Geometry\tRoot Movement\n")
            self.assertEqual(self.run_script(root, "update").returncode, 0)
            with open(asked) as f:
                self.assertEqual(f.read(), "Geometry\tAP Movement\nGeometry\tRoot Movement\n")
            self.fill_all(root, rows + [("AP Movement", "Ruch przednio-tylny"), ("Root Movement", "Ruch korzenia")])
            shutil.rmtree(lookups)
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_macro_and_a_shipped_analysis_reach_the_files(self):
        with tempfile.TemporaryDirectory() as root:
            self.planted(root)
            with open(os.path.join(root, "zelk/Table.cpp"), "w") as f:
                f.write('#define TR(text) QT_TRANSLATE_NOOP("Zelk::Table", text)\nconst char* kRow = TR("Maxilla SUM 123");\n')
            analyses = os.path.join(root, "build-scripts/vexa/cephalometry")
            os.makedirs(analyses)
            with open(os.path.join(analyses, "Shipped.xml"), "w") as f:
                f.write('<Cephalometry Name="Shipped" Texts="program"><Points><Point ID="0" Name="Sella" '
                        'Desc="Centre of the sella"/></Points></Cephalometry>')
            with open(os.path.join(analyses, "Own.xml"), "w") as f:
                f.write('<Cephalometry Name="Own"><Points><Point ID="0" Name="My point"/></Points></Cephalometry>')
            self.assertEqual(self.run_script(root, "update").returncode, 0)
            self.fill_all(root, [("Open study", "Otwórz badanie"), ("the file is empty", "plik jest pusty")])
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 1)
            self.assertIn("Zelk::Table: no finished translation of 'Maxilla SUM 123'", result.stdout)
            self.assertIn("Cephalometry: no finished translation of 'Centre of the sella'", result.stdout)
            self.assertNotIn("My point", result.stdout, "a user's analysis keeps its own names")

    def test_texts_of_an_array_or_a_loop_over_it_are_named_until_marked_and_translated(self):
        unmarked = """#include <QCoreApplication>
namespace {
QString Label(const char* text) { return QCoreApplication::translate("QLabel", text); }
constexpr const char* kPrompts[2] = { "Pick first point", "Pick second "
    "point" };
const char* const kTitles[] = { "Left", "Right" };
const char* const kHeading = "Arch points";
}
QString Prompt(int i) { return Label(kPrompts[i]); }
QString Heading() { return Label(kHeading); }
QStringList Titles()
{
    QStringList titles;
    for (const char* title : kTitles)
        titles << QCoreApplication::translate("MainWindow", title);
    return titles;
}
"""
        rows = [("Open study", "Otwórz badanie"), ("the file is empty", "plik jest pusty")]
        with tempfile.TemporaryDirectory() as root:
            self.planted(root)
            self.fill_all(root, rows)
            with open(os.path.join(root, "zelk/Prompts.cpp"), "w") as f:
                f.write(unmarked)
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 1)
            for name, text in (("kPrompts", "Pick first point"), ("kPrompts", "Pick second point"),
                               ("kTitles", "Left"), ("kTitles", "Right"), ("kHeading", "Arch points")):
                self.assertIn("zelk/Prompts.cpp: %s: %r reaches the translator unmarked" % (name, text), result.stdout)
            # Marked in the contexts they are asked in, they reach the files, unfinished until filled.
            marked = unmarked.replace('"Pick first point", "Pick second "\n    "point"',
                                      'QT_TRANSLATE_NOOP("QLabel", "Pick first point"), '
                                      'QT_TRANSLATE_NOOP("QLabel", "Pick second point")')
            marked = marked.replace('= "Arch points"', '= QT_TRANSLATE_NOOP("QLabel", "Arch points")')
            marked = marked.replace('"Left", "Right"', 'QT_TRANSLATE_NOOP("MainWindow", "Left"), '
                                    'QT_TRANSLATE_NOOP("MainWindow", "Right")')
            with open(os.path.join(root, "zelk/Prompts.cpp"), "w") as f:
                f.write(marked)
            self.assertEqual(self.run_script(root, "update").returncode, 0)
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 1)
            self.assertNotIn("unmarked", result.stdout)
            self.assertIn("QLabel: no finished translation of 'Pick second point'", result.stdout)
            self.assertIn("MainWindow: no finished translation of 'Left'", result.stdout)
            self.fill_all(root, rows + [("Pick first point", "Wskaż pierwszy punkt"),
                                        ("Pick second point", "Wskaż drugi punkt"), ("Left", "Lewo"), ("Right", "Prawo"),
                                        ("Arch points", "Punkty łuku")])
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 0, result.stdout)

    def test_an_array_the_translator_is_not_given_is_no_text(self):
        with tempfile.TemporaryDirectory() as root:
            self.planted(root)
            self.fill_all(root, [("Open study", "Otwórz badanie"), ("the file is empty", "plik jest pusty")])
            with open(os.path.join(root, "zelk/Keys.cpp"), "w") as f:
                f.write('#include <QCoreApplication>\nconst char* const kKeys[] = { "upper", "lower" };\n'
                        'const char* const kContext = "MainWindow";\n'
                        'QString Key(int i) { return QString::fromLatin1(kKeys[i]); }\n'
                        'QString Name(const char* text) { return QCoreApplication::translate(kContext, text); }\n')
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 0, result.stdout)

    def test_the_english_file_spells_right(self):
        if not os.path.exists(translations.SPELLING):
            self.skipTest("lintian's list of misspellings is not installed")
        with tempfile.TemporaryDirectory() as root:
            self.planted(root)
            self.fill_all(root, [("Open study", "Otwórz badanie"), ("the file is empty", "plik jest pusty")])
            table = os.path.join(root, "en.tsv")
            with open(table, "w") as f:
                f.write("the file is empty\tthe file is alrady empty\n")
            self.assertEqual(self.run_script(root, "fill", "en", table).returncode, 0)
            result = self.run_script(root, "check")
            self.assertEqual(result.returncode, 1)
            self.assertIn("misspells alrady (already)", result.stdout)


if __name__ == "__main__":
    unittest.main()
