#!/usr/bin/env python3
"""The planning program's handbook, built from its page sources and the program's translation file.

A page source names each text of the program it quotes as {{Context|Source}} (or
{{Context|Source|Comment}} for a text the program tells apart by its comment): the context and the
source string the program translates. The build writes the text the program shows in the page's
language, from that language's .ts, so a renamed or re-translated text changes the handbook and a
text the program no longer has, or has not translated, stops the build with the page and line.
A context may be named by its last part ("Objects3DTabWidget") when only one context ends so.

    handbook.py build --ts surgery_pl.ts --pages help/pl --pictures help/pictures/pl --out bin/help_pl

A language without pages of its own gets the nearest language's pages with its own names: the
pages of that language, its .ts, --as-shown (a text it has not translated is written as the
program shows it, in the source's words) and --pictures-at (the pages show the pictures of the
pages' own folder, at that path, rather than a copy):

    handbook.py build --ts surgery_de.ts --pages help/en --pictures help/pictures/en --as-shown
        --pictures-at ../help/pictures --out bin/help_de
    handbook.py words DIR...      the words of the built pages, per folder and per page
"""
import argparse
import html
import os
import re
import shutil
import sys
import xml.etree.ElementTree as ET

MARK = re.compile(r"\{\{([^{}|]+)\|([^{}|]+)(?:\|([^{}|]*))?\}\}")


def unescape_source(text):
    # The page writes the source as the code does: \n for a line break.
    return text.replace("\\n", "\n")


class Texts:
    def __init__(self, ts_path):
        root = ET.parse(ts_path).getroot()
        self.language = root.get("language") or ""
        self.table = {}
        self.contexts = set()
        for context in root.iter("context"):
            name = context.findtext("name")
            self.contexts.add(name)
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                comment = message.findtext("comment") or ""
                translation = message.find("translation")
                shown = None
                if translation is not None and translation.get("type") is None:
                    if message.get("numerus") == "yes":
                        forms = [f.text for f in translation.iter("numerusform") if f.text]
                        shown = forms[0] if forms else None
                    else:
                        shown = translation.text or None
                self.table[(name, source, comment)] = shown

    def candidates(self, name):
        # The exact context first, then the one context whose last part it is.
        found = [name] if name in self.contexts else []
        ends = [c for c in self.contexts if c.endswith("::" + name)]
        return found + (ends if len(ends) == 1 else [])

    def shown(self, context, source, comment, english):
        """The text the program shows, or (None, reason)."""
        names = self.candidates(context)
        if not names:
            return None, "no context %s" % context
        full = next((c for c in names if (c, source, comment) in self.table), None)
        if full is None:
            return None, "the program has no text %r in %s" % (source, " or ".join(names))
        text = self.table[(full, source, comment)]
        if text is None:
            if not english:
                return None, "%r of %s is not translated in %s" % (source, full, self.language)
            text = source
        return text, None


def displayed(text):
    # As the window shows it: no mnemonic marks, arguments as an ellipsis, one line.
    text = re.sub(r"&(&?)", lambda m: "&" if m.group(1) else "", text)
    text = re.sub(r"%L?\d+", "…", text)
    return " ".join(text.split())


def fill(page_text, texts, english, where):
    errors = []

    def replace(match):
        context, source, comment = match.group(1).strip(), unescape_source(match.group(2)), match.group(3) or ""
        text, reason = texts.shown(context, source, comment, english)
        if text is None:
            line = page_text.count("\n", 0, match.start()) + 1
            errors.append("%s:%d: %s" % (where, line, reason))
            return match.group(0)
        return html.escape(displayed(text), quote=False)

    return MARK.sub(replace, page_text), errors


def build(args):
    texts = Texts(args.ts)
    english = texts.language.startswith("en") or args.as_shown
    errors = []
    out_pages = {}
    for name in sorted(os.listdir(args.pages)):
        if not name.endswith(".html"):
            continue
        path = os.path.join(args.pages, name)
        with open(path, encoding="utf-8") as f:
            source = f.read()
        page, page_errors = fill(source, texts, english, path)
        errors += page_errors
        leftover = re.search(r"\{\{|\}\}", page if not page_errors else "")
        if leftover:
            errors.append("%s:%d: a mark that is not {{Context|Source}}" % (
                path, page.count("\n", 0, leftover.start()) + 1))
        for picture in re.findall(r'src="pictures/([^"]+)"', source):
            if not os.path.isfile(os.path.join(args.pictures, picture)):
                errors.append("%s: no picture %s in %s" % (path, picture, args.pictures))
        if args.pictures_at:
            page = page.replace('src="pictures/', 'src="%s/' % args.pictures_at.rstrip("/"))
        out_pages[name] = page
    if errors:
        for error in errors:
            print(error, file=sys.stderr)
        print("handbook: %d fault(s): a name the program does not have, or a missing picture" % len(errors), file=sys.stderr)
        return 1
    # Written only once every page is sound, so a failed build leaves no half handbook.
    if os.path.isdir(args.out):
        shutil.rmtree(args.out)
    os.makedirs(args.out if args.pictures_at else os.path.join(args.out, "pictures"))
    for name, page in out_pages.items():
        with open(os.path.join(args.out, name), "w", encoding="utf-8") as f:
            f.write(page)
    if os.path.isdir(args.pictures) and not args.pictures_at:
        for name in sorted(os.listdir(args.pictures)):
            if name.endswith(".png"):
                shutil.copyfile(os.path.join(args.pictures, name), os.path.join(args.out, "pictures", name))
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("%d pages\n" % len(out_pages))
    return 0


def page_words(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"<(script|style|title)\b.*?</\1>", " ", text, flags=re.S | re.I)
    text = html.unescape(re.sub(r"<[^>]+>", " ", text))
    return len(re.findall(r"\w+", text))


def words(args):
    for folder in args.folders:
        total = 0
        for name in sorted(os.listdir(folder)):
            if name.endswith(".html"):
                n = page_words(os.path.join(folder, name))
                total += n
                print("%s/%s %d" % (folder, name, n))
        print("%s total %d" % (folder, total))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    b = sub.add_parser("build")
    b.add_argument("--ts", required=True)
    b.add_argument("--pages", required=True)
    b.add_argument("--pictures", required=True)
    b.add_argument("--out", required=True)
    b.add_argument("--stamp")
    b.add_argument("--as-shown", action="store_true",
                   help="a text the .ts has not translated is written in the source's words, as the program shows it")
    b.add_argument("--pictures-at", help="the pages show the pictures at this path, relative to --out")
    w = sub.add_parser("words")
    w.add_argument("folders", nargs="+")
    args = parser.parse_args()
    return build(args) if args.command == "build" else words(args)


if __name__ == "__main__":
    sys.exit(main())
