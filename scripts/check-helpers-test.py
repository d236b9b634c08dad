#!/usr/bin/env python3
"""The helper check on small planted trees: each fault fails it and names its line, the clean tree
passes. Usage: scripts/check-helpers-test.py"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-helpers.py")

CLEAN = """#include "zelk/math/MathConstants.h"
// Angles once converted with 3.1415, and the tolerance 2.220446049250313e-16 named here.
namespace Zelk::Parts {
const char* kLabel = "3.14159 radians";
double Half() { return Zelk::Math::kPi / 2.0 + Zelk::Math::kEpsilonD; }
float Length(const Math::Vector& v) { return std::sqrt(v.Dot(v)); }
void Cross(int arms);
float UnitPrice(float total);
bool IsBetween(const Math::Point& x, const Math::Point& a, const Math::Point& b);
Math::Vector d = Between(a, b);
}
"""

READ_ONLY_SCENE = """class Geometry {
public:
    const GeometryParameters& GetParameters() const { return m_parameters; }
};
"""
WRITABLE_SCENE = """class Geometry {
public:
    GeometryParameters& GetParameters() { return m_parameters; }
    const GeometryParameters& GetParameters() const { return m_parameters; }
};
"""


class CheckHelpers(unittest.TestCase):
    def run_on(self, files, scene=READ_ONLY_SCENE):
        with tempfile.TemporaryDirectory() as root:
            tree = {"zelk/math/MathConstants.h": "constexpr double kPi = 3.141592653589793;\n",
                    "zelk/geometry/Geometry.h": scene, "zelk/parts/Parts.cpp": CLEAN}
            tree.update(files)
            for path, text in tree.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            result = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
            return result.returncode, result.stdout

    def test_clean_tree_passes(self):
        status, out = self.run_on({})
        self.assertEqual(status, 0, out)

    def test_each_planted_fault_fails_naming_its_line(self):
        rows = [
            ("double turn = 2.0 * 3.1415;", "pi written as 3.1415"),
            ("const float half = 3.14159265f / 2;", "pi written as 3.14159265f"),
            ("double a = M_PI;", "pi written as M_PI"),
            ("if (d < 2.220446049250313e-16) return;", "tolerance written as 2.220446049250313e-16"),
            ("constexpr float kEps = 1.1920929e-7f;", "tolerance written as 1.1920929e-7f"),
            ("MeshBoolean boolean(1.1920928955078125e-07);", "tolerance written as 1.1920928955078125e-07"),
            ("const float quarter = 1.5707964f;", "pi/2 written as 1.5707964f"),
            ("return angle + 1.570796326794895;", "pi/2 written as 1.570796326794895"),
            ("double degrees = radians * 57.29577951308232;", "180/pi written as 57.29577951308232"),
            ("Math::Vector Unit(Math::Vector v) { v.Normalize(); return v; }", "own Unit()"),
            ("static float Dot(const Math::Point& a, const Math::Vector& b);", "own Dot()"),
            ("Math::VectorD Cross(const Math::VectorD& a, const Math::VectorD& b)", "own Cross()"),
            ("Vector Normalized(const Vector& v)", "own Normalized()"),
            ("Math::Vector Between(const Math::Point& to, const Math::Point& from)", "own Between()"),
            ("VectorD Between(const PointD& from, const PointD& to) { return VectorD(to - from); }",
             "own Between()"),
            ("scene.GetParameters().pickTool = 0;", "written through GetParameters()"),
            ("m_scene->GetParameters().clip[2].on |= true;", "written through GetParameters()"),
            ("++scene.GetParameters().steps;", "written through GetParameters()"),
        ]
        for line, reason in rows:
            with self.subTest(line=line):
                status, out = self.run_on({"plugins/a/A.cpp": "#include <cmath>\n\n" + line + "\n"})
                self.assertEqual(status, 1, out)
                self.assertIn("plugins/a/A.cpp:3: " + reason, out)

    def test_the_older_programs_and_the_benchmarks_are_read(self):
        for path in ("programs/Old/Draw.cpp", "bench/old/DrawBench.cpp"):
            with self.subTest(path=path):
                status, out = self.run_on({path: "#include <cmath>\n\ndouble a = 2.0 * M_PI;\n"})
                self.assertEqual(status, 1, out)
                self.assertIn(path + ":3: pi written as M_PI", out)

    def test_tests_wait_through_gtest_checks(self):
        status, out = self.run_on({"tests/a/ATest.cpp": "#include <QTest>\n\n    QTRY_VERIFY(shown);\n"
                                   "// QTRY_COMPARE(a, b) in a comment is no wait\n"})
        self.assertEqual(status, 1, out)
        self.assertIn("tests/a/ATest.cpp:3: a QTRY wait fails no gtest test", out)
        self.assertNotIn("ATest.cpp:4:", out)

    def test_helpers_over_other_types_may_keep_their_names(self):
        status, out = self.run_on({"programs/Old/Plane.cpp": "double Cross(const QPointF& a, const QPointF& b);\n"
                                   "double Dot(const CMyVector& a, const CMyPoint& p);\n"})
        self.assertEqual(status, 0, out)

    def test_math_area_may_spell_its_constants(self):
        status, out = self.run_on({"zelk/math/Angles.cpp": "double k = 180.0 / 3.14159265358979323846;\n"})
        self.assertEqual(status, 0, out)

    def test_reads_and_comparisons_are_no_writes(self):
        status, out = self.run_on({"zelk/parts/Read.cpp": "int t = scene.GetParameters().pickTool;\n"
                                   "bool b = scene.GetParameters().pickTool == 3;\n"})
        self.assertEqual(status, 0, out)

    def test_the_scene_writes_its_own_parameters(self):
        status, out = self.run_on({"zelk/geometry/GeometryPick.cpp":
                                   "void Geometry::SetPickTool(int t)\n{\n    GetParameters().pickTool = t;\n}\n"})
        self.assertEqual(status, 0, out)

    def test_writes_are_only_counted_while_the_scene_hands_out_a_writable_block(self):
        status, out = self.run_on({"zelk/parts/Write.cpp": "scene.GetParameters().pickTool = 0;\n"},
                                  scene=WRITABLE_SCENE)
        self.assertEqual(status, 0, out)
        self.assertIn("1 writes through GetParameters() remain", out)


if __name__ == "__main__":
    unittest.main()
