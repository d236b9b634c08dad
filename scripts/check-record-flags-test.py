#!/usr/bin/env python3
"""The record-flag check on small planted trees: each bool that says whether to record fails it and
is named with its line, in any header of zelk/ or programs/; other bools, comments, other trees and
the listed exceptions pass, and an exception that matches nothing fails.
Usage: scripts/check-record-flags-test.py"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-record-flags.py")

CLEAN = """#pragma once
// Without newUndoStep the move is covered by the gesture's step; bool record was a flag once.
/* void Old(bool addToHistory); */
class Item {
public:
    void Move(const Matrix& m, bool start, History::HistorySet* set);
    void SetShown(bool shown);
    bool IsRecorded() const;
    void Undo(bool undone, int kind = 0);
    bool m_recordUndo = false;
};
"""


class CheckRecordFlags(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            tree = {"zelk/geometry/Geometry.h": CLEAN}
            tree.update(files)
            for path, text in tree.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            result = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
            return result.returncode, result.stdout + result.stderr

    def test_clean_tree_passes(self):
        status, out = self.run_on({})
        self.assertEqual(status, 0, out)

    def test_each_record_flag_fails_naming_its_line(self):
        rows = [
            ("void Move(const Matrix& m, bool newUndoStep);", "newUndoStep"),
            ("void Translate(float x, bool record, Geometry* scene);", "record"),
            ("void SetPosition(const Point& p, bool addToHistory);", "addToHistory"),
            ("void Crop(Picture& p, QPoint a, bool addHistory);", "addHistory"),
            ("int PickPoint(float x, float y, bool recordUndo);", "recordUndo"),
            ("void Clear(Set* set, bool withUndo = true);", "withUndo"),
            ("void Remove(int index, const bool addUndo);", "addUndo"),
            ("void SetName(const Name& n, bool undoable);", "undoable"),
            ("void Hide(bool hidden,\n    bool newStep);", "newStep"),
            ("void SetDisabled(bool value, int kind, bool ownStep);", "ownStep"),
            ("void Run(Set* set, bool handOverHistory);", "handOverHistory"),
            ("void Place(int tooth, bool withRecord);", "withRecord"),
        ]
        for line, name in rows:
            with self.subTest(line=line):
                status, out = self.run_on({"zelk/geometry/tools/Tool.h": "#pragma once\n\n" + line + "\n"})
                self.assertEqual(status, 1, out)
                self.assertIn(f"zelk/geometry/tools/Tool.h:{line.count(chr(10)) + 3}: takes a record flag '{name}'",
                              out)

    def test_every_header_of_zelk_and_programs_is_read(self):
        for header in ["zelk/brackets/ToothBracket.h", "zelk/components/views/View.h",
                       "zelk/components/volume/imagetools/Tool.h", "zelk/Top.h",
                       "programs/Byx_old/case/Startup.h"]:
            with self.subTest(header=header):
                status, out = self.run_on({header: "void Pan(bool record);\n"})
                self.assertEqual(status, 1, out)
                self.assertIn(f"{header}:1: takes a record flag 'record'", out)

    def test_headers_outside_zelk_and_programs_are_not_read(self):
        for header in ["tests/geometry/Fixture.h", "bench/geometry/Bench.h", "zelk/geometry/Notes.txt",
                       "programs/Byx/Window.cpp"]:
            with self.subTest(header=header):
                status, out = self.run_on({header: "void Pan(bool newUndoStep);\n"})
                self.assertEqual(status, 0, out)

    def test_an_exception_covers_only_its_header_and_name(self):
        scope = "class CommandsSet {\npublic:\n    explicit CommandsSet(bool record = true);\n};\n"
        rows = [
            ({"zelk/history/CommandsSet.h": scope}, 0, None),
            ({"zelk/history/CommandsSet.h": scope, "zelk/history/Other.h": "void Add(bool record);\n"}, 1,
             "zelk/history/Other.h:1: takes a record flag 'record'"),
            ({"zelk/history/CommandsSet.h": scope.replace("bool record = true", "bool recordIt")}, 1,
             "zelk/history/CommandsSet.h:3: takes a record flag 'recordIt'"),
            ({"zelk/history/CommandsSet.h": scope.replace("bool record = true", "")}, 1,
             "zelk/history/CommandsSet.h: the exception for 'record' matches nothing"),
        ]
        for files, expected, message in rows:
            with self.subTest(files=files):
                status, out = self.run_on(files)
                self.assertEqual(status, expected, out)
                if message:
                    self.assertIn(message, out)


if __name__ == "__main__":
    unittest.main()
