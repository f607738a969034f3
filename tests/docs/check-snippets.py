#!/usr/bin/env python3
"""Checks that every code block marked <!-- snippet: FILE --> in the guides and the README is an
excerpt of FILE, so that the guides show code that the build compiles and the tests run.

    check-snippets.py SOURCE_DIR

A block matches when its lines appear in FILE one after the other; indentation is ignored,
since an excerpt is shown without the indentation it has in its function.
"""

import glob
import os
import re
import sys

MARKER = re.compile(r"^<!-- snippet: (\S+) -->\n```[^\n]*\n(.*?)^```$", re.M | re.S)


def normalised(text):
    return [line.strip() for line in text.rstrip("\n").split("\n")]


def contains(haystack, needle):
    return any(haystack[i:i + len(needle)] == needle for i in range(len(haystack) - len(needle) + 1))


def main():
    root = sys.argv[1]
    guides = sorted(glob.glob(os.path.join(root, "docs", "*.md"))) + [os.path.join(root, "README.md")]
    problems = []
    checked = 0
    for guide in guides:
        text = open(guide, encoding="utf-8").read()
        for match in MARKER.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            where = "%s:%d" % (os.path.relpath(guide, root), line)
            source = os.path.join(root, match.group(1))
            if not os.path.isfile(source):
                problems.append("%s: the snippet names %s, which does not exist" % (where, match.group(1)))
                continue
            if not contains(normalised(open(source, encoding="utf-8").read()), normalised(match.group(2))):
                problems.append("%s: the snippet is not an excerpt of %s; copy it from there again" % (where, match.group(1)))
            checked += 1
        # A marker that no code block follows would check nothing.
        markers = len(re.findall(r"^<!-- snippet: ", text, re.M))
        if markers != len(MARKER.findall(text)):
            problems.append("%s: a snippet marker is not followed by a code block" % os.path.relpath(guide, root))
    for problem in problems:
        print(problem, file=sys.stderr)
    print("%d snippets, %d out of step" % (checked, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
