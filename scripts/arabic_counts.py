#!/usr/bin/env python3
"""Counts Arabic words in ARAB.DAT independently of the reader, and writes a
folded copy of it for grep.

  arabic_counts.py ARAB.DAT WORD...      hits of each WORD as a whole word
                                         and as a part of words, and verses
  arabic_counts.py --fold ARAB.DAT OUT   OUT: ARAB.DAT folded, line by line

Folding: the vowel and reading signs U+064B-U+065F, the annotation signs
U+06D6-U+06ED, the tatweel and the superscript alef U+0670 go; the alef
forms become alef, alef maksura and yeh with hamza yeh, teh marbuta heh,
waw with hamza waw. A word is a run of Arabic letters.
"""
import re
import sys

DROP = re.compile("[\u064B-\u065F\u06D6-\u06ED\u0640\u0670]")
SAME = str.maketrans({"\u0622": "\u0627", "\u0623": "\u0627", "\u0625": "\u0627",
                      "\u0671": "\u0627", "\u0649": "\u064A", "\u0626": "\u064A",
                      "\u0629": "\u0647", "\u0624": "\u0648"})
WORD = re.compile("[\u0621-\u063F\u0641-\u064A\u066E-\u06D3\u06D5]+")


def fold(text):
    return DROP.sub("", text).translate(SAME)


def verses(path):
    """(surah, first verse, folded line) for each verse line."""
    surah = verse = 0
    with open(path, encoding="utf-8") as data:
        for line in data:
            if line.startswith("#"):
                surah, verse = surah + 1, 0
                continue
            verse += 1
            yield surah, verse, fold(line.rstrip("\r\n"))


def main():
    if sys.argv[1] == "--fold":
        with open(sys.argv[3], "w", encoding="utf-8", newline="") as out:
            with open(sys.argv[2], encoding="utf-8", newline="") as data:
                for line in data:
                    out.write(fold(line))
        return
    lines = list(verses(sys.argv[1]))
    for word in sys.argv[2:]:
        word = fold(word)
        whole = part = 0
        whole_verses, part_verses = set(), set()
        for surah, verse, line in lines:
            w = sum(1 for m in WORD.finditer(line) if m.group() == word)
            p = len(re.findall("(?=" + re.escape(word) + ")", line))
            whole += w
            part += p
            if w:
                whole_verses.add((surah, verse))
            if p:
                part_verses.add((surah, verse))
        print(f"{word}: whole words {whole} hits in {len(whole_verses)} lines, "
              f"within words {part} hits in {len(part_verses)} lines")


if __name__ == "__main__":
    main()
