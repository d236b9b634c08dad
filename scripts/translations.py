#!/usr/bin/env python3
"""The planning program's translation sources (build-scripts/vexa/translations/surgery_*.ts).

  update            runs lupdate over the program's sources into every .ts file (new texts come
                    in unfinished, texts no longer in the sources are dropped); the texts the test
                    programs asked for at run time that lupdate does not find in the sources are
                    added to ASKED first, and lupdate gets those too
  check             runs lupdate into copies and fails when a text the program passes through the
                    translator has no finished entry in one of the languages of CHECKED; the texts the
                    planning program's test programs asked the translators for at run time
                    (build/translation-lookups/, written by every test run; --lookups DIR elsewhere)
                    count as well, except Qt's own; the English file must spell its texts right
                    (no word of lintian's list of misspellings, where lintian is installed); a text
                    of an array or a variable that reaches the translator by its name must be marked
                    (QT_TRANSLATE_NOOP), as lupdate cannot see it otherwise
  count             prints each language's finished and unfinished entries
  fill CODE TABLE   finishes the entries of surgery_CODE.ts from TABLE, lines "source<TAB>translation"
                    with \\n, \\t and \\\\ escaped; one line serves every context that holds the text

Usage: scripts/translations.py update|check|count|fill CODE TABLE [--root DIR] [--lookups DIR]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FOLDER = "build-scripts/vexa/translations"
# Texts the program asks for at run time that lupdate cannot find in the sources (built names, a
# context other than the class's, an array of texts), lines "context<TAB>source" escaped as in fill.
ASKED = FOLDER + "/asked-at-run-time.tsv"
# The test programs of the planning program and its libraries; the other programs have texts of their own.
PROGRAM_TESTS = ("zelk_", "vexaplan_")
SOURCES = ("zelk", "build-scripts/vexa")
# File code -> the language lupdate writes into the file.
LANGUAGES = {
    "en": "en", "pl": "pl_PL", "it": "it_IT", "ar": "ar", "uk": "uk_UA", "svk": "sk_SK", "cz": "cs_CZ",
    "dk": "da_DK", "vn": "vi_VN", "fr": "fr_FR", "es": "es_ES", "tr": "tr_TR", "de": "de_DE",
    "rus": "ru_RU",
}
# Every language's every text is translated; the check keeps them so.
CHECKED = tuple(LANGUAGES)


def ts_path(root, code):
    return os.path.join(root, FOLDER, "surgery_%s.ts" % code)


# A file-local helper that translates its one argument in a fixed context, such as
#   QString Tr(const char* text) { return QCoreApplication::translate("MainWindow", text); }
# lupdate does not know it; the texts its calls in the same file pass are given to lupdate here.
HELPER = re.compile(r'(?:QString|std::w?string)\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*'
                    r'return\s+Q(?:Core)?Application::translate\(\s*"([^"]+)"\s*,\s*\2\s*\)')
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
# A macro that marks its one argument for a fixed context, such as
#   #define TR(text) QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", text)
# lupdate does not expand macros; the texts of its uses in the same file are given to lupdate too.
MACRO = re.compile(r'#define\s+(\w+)\(\s*(\w+)\s*\)\s+QT_TRANSLATE_NOOP\(\s*"([^"]+)"\s*,\s*\2\s*\)')


def helper_texts(root):
    lines = []
    for folder in SOURCES:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                with open(os.path.join(directory, name), encoding="utf-8") as f:
                    text = f.read()
                for helper in list(HELPER.finditer(text)) + list(MACRO.finditer(text)):
                    # A text may be split into adjacent literals, which lupdate joins as the compiler does.
                    call = re.compile(r'\b%s\(\s*((?:%s\s*)+)[,)]' % (helper.group(1), LITERAL))
                    for literal in call.finditer(text):
                        lines.append('QT_TRANSLATE_NOOP("%s", %s);' % (helper.group(3), literal.group(1)))
    return lines


# An array or a variable of texts whose name reaches the translator, such as
#   constexpr const char* kPrompts[2] = { "Pick first point", "Pick second point" };
#   ... Label(kPrompts[i]) ... tr(kPrompts[1]) ... for (const char* text : kPrompts) tr(text);
# lupdate sees neither the texts nor their context, so they have no entry in any language unless
# marked where they are written (QT_TR_NOOP, QT_TRANSLATE_NOOP); the check names each unmarked one.
NAMED_TEXTS = re.compile(r'\bchar\s*(?:const\s*)?\*?\s*(?:const\s+)?(\w+)\s*(?:\[[^\]]*\]\s*)*=\s*'
                         r'(\{(?:[^;{}]|\{[^;{}]*\})*\}|(?:%s\s*)+)\s*;' % LITERAL)
LOOP_OVER = r'for\s*\(\s*[\w\s:*&<>]*?\b(\w+)\s*:\s*%s\s*\)'


def literal_text(literals):
    """The text of adjacent C++ literals, as the compiler joins them."""
    return "".join(unescape(literal[1:-1]) for literal in re.findall(LITERAL, literals))


def unmarked_named_texts(root):
    """(file, name, text) of each text of an unmarked array or variable that a translator is given."""
    found = []
    for folder in SOURCES:
        for directory, _, names in sorted(os.walk(os.path.join(root, folder))):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                helpers = [h.group(1) for h in list(HELPER.finditer(text)) + list(MACRO.finditer(text))]
                # Each name's definitions, and the loop variables that run over them, by place.
                definitions = []
                for definition in NAMED_TEXTS.finditer(text):
                    initial = definition.group(2)
                    # Nothing but literals: no QT_TR_NOOP or QT_TRANSLATE_NOOP marks them.
                    unmarked = not re.sub(r"[\s,{}]", "", re.sub(LITERAL, "", initial)) and re.search(LITERAL, initial)
                    texts = [literal_text(m.group(0)) for m in re.finditer(r"(?:%s\s*)+" % LITERAL, initial)]
                    texts = texts if unmarked else []
                    array = definition.group(1)
                    definitions.append((definition.start(), array, array, texts))
                    for loop in re.finditer(LOOP_OVER % re.escape(array), text[definition.end():]):
                        definitions.append((definition.end() + loop.start(), loop.group(1), array, texts))
                if not definitions:
                    continue
                callers = r"\b(?:(?:tr|trUtf8%s)\s*\(|translate\s*\(\s*(?:%s|[\w:]+)\s*,)\s*(\w+)\b" % (
                    "".join("|" + re.escape(h) for h in helpers), LITERAL)
                reported = set()
                for call in re.finditer(callers, text):
                    given = [d for d in definitions if d[1] == call.group(1) and d[0] < call.start()]
                    if not given:
                        continue
                    _, _, array, texts = max(given)
                    for source in texts:
                        if (array, source) not in reported:
                            reported.add((array, source))
                            found.append((os.path.relpath(path, root), array, source))
    return found


# The analyses the program ships (Texts="program") show their names and descriptions in the user's
# language, looked up in the context "Cephalometry".
ANALYSES = "build-scripts/vexa/cephalometry"


def analysis_texts(root):
    lines = []
    folder = os.path.join(root, ANALYSES)
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not name.endswith(".xml"):
            continue
        analysis = ET.parse(os.path.join(folder, name)).getroot()
        if analysis.get("Texts") != "program":
            continue
        for element in analysis.iter():
            for attribute in ("Name", "Desc") if element is not analysis else ():
                text = element.get(attribute)
                if text:
                    literal = text.replace("\\", "\\\\").replace('"', '\\"')
                    lines.append('QT_TRANSLATE_NOOP("Cephalometry", "%s");' % literal)
    return lines


# Qt 5's lupdate loses the classes of a header after a forward-declared enum with its type
# ("enum class PickTool : int;"), and then files their texts under the bare class name.
TYPED_ENUM = re.compile(r"(\benum\s+class\s+\w+)\s*:\s*[\w:]+\s*;")


def mirror_sources(root, scratch):
    """The sources as lupdate can read them, below scratch."""
    for folder in SOURCES:
        os.makedirs(os.path.join(scratch, folder), exist_ok=True)
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if not name.endswith((".cpp", ".h")):
                    continue
                source = os.path.join(directory, name)
                target = os.path.join(scratch, os.path.relpath(source, root))
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(source, encoding="utf-8") as f:
                    text = f.read()
                with open(target, "w", encoding="utf-8") as f:
                    f.write(TYPED_ENUM.sub(r"\1;", text))


def read_asked(root):
    asked = set()
    path = os.path.join(root, ASKED)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                context, _, source = line.rstrip("\n").partition("\t")
                if source:
                    asked.add((unescape(context), unescape(source)))
    return asked


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def asked_texts(root):
    return ['QT_TRANSLATE_NOOP("%s", "%s");' % (context, escape(source).replace('"', '\\"'))
            for context, source in sorted(read_asked(root))]


def lupdate(root, files):
    tool = shutil.which("lupdate") or "/usr/lib/qt5/bin/lupdate"
    with tempfile.TemporaryDirectory() as scratch:
        mirror_sources(root, scratch)
        helpers = os.path.join(scratch, "HelperTexts.cpp")
        with open(helpers, "w", encoding="utf-8") as f:
            f.write("\n".join(helper_texts(root) + analysis_texts(root) + asked_texts(root)) + "\n")
        include = ["-I", scratch, "-I", os.path.join(scratch, "build-scripts/vexa")]
        cmd = [tool, "-silent", "-locations", "none", "-no-obsolete"] + include
        cmd += [os.path.join(scratch, s) for s in SOURCES] + [helpers, "-ts"] + files
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)


def messages(path):
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield tree, name, message


def lookups(folder):
    """(context, source) of every text a test program asked for, from the files below folder."""
    asked = set()
    if not os.path.isdir(folder):
        return asked
    for name in sorted(os.listdir(folder)):
        if not name.startswith(PROGRAM_TESTS):
            continue
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
            for line in f:
                context, _, source = line.rstrip("\n").partition("\t")
                asked.add((unescape(context), unescape(source)))
    return asked


def qt_texts():
    """(context, source) of Qt's own translation, which answers Qt's own texts in every language."""
    tool = shutil.which("qmake") or "/usr/lib/qt5/bin/qmake"
    folder = subprocess.run([tool, "-query", "QT_INSTALL_TRANSLATIONS"], check=True, capture_output=True,
                            text=True).stdout.strip()
    lconvert = shutil.which("lconvert") or "/usr/lib/qt5/bin/lconvert"
    with tempfile.TemporaryDirectory() as scratch:
        converted = os.path.join(scratch, "qtbase.ts")
        subprocess.run([lconvert, "-i", os.path.join(folder, "qtbase_de.qm"), "-o", converted], check=True)
        return {(context, message.findtext("source")) for _, context, message in messages(converted)}


SPELLING = "/usr/share/lintian/data/spelling/corrections"


def misspellings(path):
    """(context, text, word) of each English text holding a word lintian knows as misspelt."""
    if not os.path.exists(SPELLING):
        return []
    wrong = {}
    with open(SPELLING, encoding="utf-8") as f:
        for line in f:
            if "||" in line and not line.startswith("#"):
                word, right = line.strip().split("||", 1)
                wrong[word.lower()] = right
    found = []
    for _, context, message in messages(path):
        text = message.findtext("translation") or ""
        for word in re.findall(r"[A-Za-z]+", text):
            if word.lower() in wrong:
                found.append((context, text, "%s (%s)" % (word, wrong[word.lower()])))
    return found


def finished(message):
    translation = message.find("translation")
    return translation is not None and translation.get("type") is None and bool(translation.text)


def count(path):
    done = todo = 0
    for _, _, message in messages(path):
        if finished(message):
            done += 1
        else:
            todo += 1
    return done, todo


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def fill(path, table):
    translations = {}
    with open(table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if "\t" not in line:
                sys.exit("%s:%d: no tab between source and translation" % (table, number))
            source, translation = line.split("\t", 1)
            if translation.strip():
                translations[unescape(source)] = unescape(translation)
    tree = ET.parse(path)
    filled = 0
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        if source in translations:
            element = message.find("translation")
            element.text = translations[source]
            element.attrib.pop("type", None)
            filled += 1
    write(tree, path)
    return filled


def write(tree, path):
    # lupdate's own layout, so that the next update changes only what changed.
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")
    lconvert = shutil.which("lconvert") or "/usr/lib/qt5/bin/lconvert"
    subprocess.run([lconvert, "-i", path, "-o", path], check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("command", choices=("update", "check", "count", "fill"))
    parser.add_argument("args", nargs="*")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--lookups", help="the folder of the test programs' lookups (default build/translation-lookups)")
    options = parser.parse_args()
    root = options.root
    if options.command == "update":
        for code, language in LANGUAGES.items():
            path = ts_path(root, code)
            if not os.path.exists(path):
                with open(path, "w", encoding="utf-8") as f:
                    f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                            '<TS version="2.1" language="%s" sourcelanguage="en"></TS>\n' % language)
        asked = lookups(options.lookups or os.path.join(root, "build", "translation-lookups"))
        if asked:
            with tempfile.TemporaryDirectory() as scratch:
                copy = os.path.join(scratch, "surgery_en.ts")
                shutil.copy(ts_path(root, "en"), copy)
                lupdate(root, [copy])
                found = {(context, message.findtext("source")) for _, context, message in messages(copy)}
            new = asked - found - qt_texts()
            if new:
                kept = sorted(read_asked(root) | new)
                with open(os.path.join(root, ASKED), "w", encoding="utf-8") as f:
                    f.write("".join("%s\t%s\n" % (escape(c), escape(t)) for c, t in kept))
                print("%d texts asked for at run time added to %s" % (len(new), ASKED))
        lupdate(root, [ts_path(root, code) for code in LANGUAGES])
    elif options.command == "count":
        for code in LANGUAGES:
            done, todo = count(ts_path(root, code))
            print("%-4s %5d finished %5d unfinished" % (code, done, todo))
    elif options.command == "fill":
        if len(options.args) != 2:
            parser.error("fill CODE TABLE")
        print("%d entries finished" % fill(ts_path(root, options.args[0]), options.args[1]))
    else:
        with tempfile.TemporaryDirectory() as scratch:
            copies = []
            for code in CHECKED:
                copy = os.path.join(scratch, os.path.basename(ts_path(root, code)))
                shutil.copy(ts_path(root, code), copy)
                copies.append(copy)
            lupdate(root, copies)
            asked = lookups(options.lookups or os.path.join(root, "build", "translation-lookups"))
            if asked:
                asked -= qt_texts()
            failures = 0
            for code, copy in zip(CHECKED, copies):
                done = set()
                for _, context, message in messages(copy):
                    if finished(message):
                        done.add((context, message.findtext("source")))
                    else:
                        failures += 1
                        print("surgery_%s.ts: %s: no finished translation of %r"
                              % (code, context, message.findtext("source")))
                for context, text, word in misspellings(copy) if code == "en" else []:
                    failures += 1
                    print("surgery_en.ts: %s: %r misspells %s" % (context, text, word))
                for context, source in sorted(asked - done):
                    failures += 1
                    print("surgery_%s.ts: %s: no entry for %r, asked for at run time (update adds it)"
                          % (code, context, source))
            for path, array, source in unmarked_named_texts(root):
                failures += 1
                print("%s: %s: %r reaches the translator unmarked, so no language has it: "
                      "mark it with QT_TRANSLATE_NOOP in the context it is asked in" % (path, array, source))
            if failures:
                print("%d texts untranslated: scripts/translations.py update, then translate them" % failures)
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
