#!/usr/bin/env python3
"""Builds NAICS-latest.txt from Statistics Canada's NAICS Canada structure CSV.

Usage: mknaicslist.py naics-scian-2022-structure-v1-eng.csv > NAICS-latest.txt

Keeps the six-digit Canadian industries (level 5), one "code<TAB>title" line
each in ascending code order, written as UTF-8 with line feeds.
"""
import csv
import sys


def main(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = [(r["Code"].strip(), r["Class title"].strip()) for r in csv.DictReader(f) if r["Level"].strip() == "5"]
    rows.sort()
    out = sys.stdout.buffer
    for code, title in rows:
        if len(code) != 6 or not code.isdigit():
            raise SystemExit("not a six-digit code: %r" % code)
        out.write(("%s\t%s\n" % (code, title)).encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv[1])
