#!/usr/bin/env python3
"""Turns the short text source of a manual page into roff.

The source: a first line "<name> <section> <footer>", then sections headed by
a line in capitals. Inside a section a blank line starts a new paragraph, a
line indented by two blanks is the tag of an item (an option, a file) and the
lines indented by four blanks below it are its text; other lines are text.
"""
import datetime
import os
import sys


def escape(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def convert(lines):
    name, section, footer = lines[0].split(" ", 2)
    stamp = os.environ.get("SOURCE_DATE_EPOCH")
    day = datetime.datetime.fromtimestamp(int(stamp), datetime.timezone.utc) if stamp else datetime.datetime.now(datetime.timezone.utc)
    out = ['.TH "%s" "%s" "%s" "%s"' % (name.upper(), section, day.strftime("%Y-%m-%d"), escape(footer.strip()))]
    for line in lines[1:]:
        if not line.strip():
            out.append(".PP")
        elif line.strip().isupper() and not line.startswith(" ") and any(c.isalpha() for c in line):
            out.append('.SH "%s"' % line.strip())
        elif line.startswith("    "):
            out.append(escape(line.strip()))
        elif line.startswith("  "):
            out.append(".TP")
            out.append(".B " + escape(line.strip()))
        else:
            out.append(escape(line.strip()))
    # A paragraph mark right before a heading only adds space.
    cleaned = []
    for entry in out:
        if entry.startswith(".SH") and cleaned and cleaned[-1] == ".PP":
            cleaned.pop()
        cleaned.append(entry)
    return "\n".join(cleaned) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: manpage.py <source.txt> <page>\n")
        return 2
    with open(sys.argv[1], encoding="utf-8") as source:
        lines = source.read().splitlines()
    with open(sys.argv[2], "w", encoding="utf-8") as page:
        page.write(convert(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
