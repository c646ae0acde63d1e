#!/usr/bin/env python3
"""Checks the text source of the sample word list.

Each line holds one entry, word<TAB>definition. The game shows the definition
as a hint with the word blanked out, and stores both in fixed-width Windows-1252
fields, so the rules below keep every entry playable and every hint fair.

Usage: check_words_source.py [--language L] FILE
L is the language of the list: en (the default, words.txt), de, fr, es, it, nl,
pt_BR, sv, or pl, ru, el; the others are smaller lists than English, German
writes its nouns with a capital, and the English word forms are looked for only
in English. Polish, Russian and Greek lists are Unicode lists: their text keeps
to the language's own letters (and ASCII digits and punctuation), not
Windows-1252, and their words may have up to 20 letters.
Prints the counts on success; otherwise every problem as FILE:LINE: message,
and exits with 1.
"""

import sys
import unicodedata

MIN_ENTRIES = 320
WORD_LENGTH = (2, 11)
DEFINITION_LENGTH = 120
WORD_PUNCTUATION = " '-"

# Wanted number of words in each special category, as (least, most).
CATEGORIES = {
    "space": (3, 5),
    "apostrophe": (2, 4),
    "hyphen": (2, 4),
    "digit": (1, 3),
    "accented": (3, 5),
}

# What differs between the languages: the least number of entries, the wanted
# number of special words (least, most; None for no upper bound), whether
# nearly all words are lower case, and whether English word forms are sought.
LANGUAGES = {
    "en": {"min_entries": MIN_ENTRIES, "categories": CATEGORIES,
           "lower_case": True, "english_forms": True},
}
OTHER_LANGUAGE_CATEGORIES = {
    "space": (0, 5),
    "apostrophe": (0, 4),
    "hyphen": (0, 4),
    "digit": (0, 3),
    "accented": (10, None),
}
for _code, _lower in (("de", False), ("fr", True), ("es", True), ("it", True), ("nl", True),
                      ("pt_BR", True), ("sv", True)):
    LANGUAGES[_code] = {"min_entries": 200, "categories": OTHER_LANGUAGE_CATEGORIES,
                        "lower_case": _lower, "english_forms": False}
# The letters of the languages whose lists are Unicode lists, in lower case.
ALPHABETS = {
    "pl": "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż",
    "ru": "абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
    "el": "αάβγδεέζηήθιίϊΐκλμνξοόπρσςτυύϋΰφχψωώ",
}
for _code, _letters in ALPHABETS.items():
    LANGUAGES[_code] = {"min_entries": 200, "categories": OTHER_LANGUAGE_CATEGORIES,
                        "lower_case": True, "english_forms": False, "letters": _letters,
                        "word_length": (2, 20)}

# Windows-1252 holds these, but a teacher's plain typing does not: they come
# from word processors and break the look of the hint.
TYPOGRAPHIC = set("\u2018\u2019\u201a\u201b\u201c\u201d\u201e\u2013\u2014\u2026"
                  "\u2022\u2020\u2021\u2030\u2039\u203a\u00a0\u00ad")


def category_of(word):
    """Names of the special categories the word belongs to."""
    found = []
    if " " in word:
        found.append("space")
    if "'" in word:
        found.append("apostrophe")
    if "-" in word:
        found.append("hyphen")
    if any(c.isdigit() for c in word):
        found.append("digit")
    if any(c.isalpha() and not c.isascii() for c in word):
        found.append("accented")
    return found


def inflections(word):
    """Regular forms of the word that do not contain it (cherries, knives, baking)."""
    w = word.casefold()
    forms = []
    if len(w) > 2 and w.endswith("y") and w[-2] not in "aeiou":
        forms += [w[:-1] + s for s in ("ies", "ied", "ier", "iest", "ily", "iness")]
    if len(w) > 2 and w.endswith("e"):
        forms += [w[:-1] + s for s in ("ing", "ion", "ation")]
    if w.endswith("fe"):
        forms.append(w[:-2] + "ves")
    elif w.endswith("f"):
        forms.append(w[:-1] + "ves")
    return forms


def letter_runs(text):
    """The runs of letters in the text, case-folded: its words without their punctuation."""
    runs, run = [], ""
    for c in text.casefold():
        if c.isalpha():
            run += c
        elif run:
            runs.append(run)
            run = ""
    if run:
        runs.append(run)
    return runs


def alike(token, part):
    """Whether the token is the part, with at most a short ending or linking letters more or less
    (Schuhe for Schuh, Sonne for the Sonnen of Sonnenblume)."""
    if token.startswith(part):
        return len(token) - len(part) <= 2
    return len(token) >= 4 and part.startswith(token) and len(part) - len(token) <= 2


def compound_giveaways(word, definition):
    """Words of the hint that name a part of a compound word (Schrank for Kuehlschrank, ciel for
    arc-en-ciel, gira and sol for girasol). A part is what a space, hyphen or apostrophe sets apart
    (3 letters or more), or the head or tail of a split of one run of letters (4 or more); a split
    whose two halves both stand in the hint counts from 3 letters."""
    tokens = list(dict.fromkeys(letter_runs(definition)))
    runs = letter_runs(word)
    parts = [r for r in runs if len(r) >= 3] if len(runs) > 1 else []
    for run in runs:
        for cut in range(3, len(run) - 2):
            head, tail = run[:cut], run[cut:]
            both = (any(alike(t, head) for t in tokens) and any(alike(t, tail) for t in tokens))
            parts += [part for part in (head, tail) if len(part) >= 4 or both]
    return [t for t in tokens if any(alike(t, part) for part in parts)]


def inflected_forms(word, definition):
    """Words of the hint that are the word with another ending (Russian "кошки" for "кошка", French
    "pâte" for "pâtes"; "kota" for "kot" holds the word and is found as such): all but the word's last
    letter, at least three, then an ending of up to three letters (two after a short word)."""
    w = word.casefold()
    stem = max(3, len(w) - 1)
    found = []
    for token in dict.fromkeys(letter_runs(definition)):
        if token == w or len(token) < 4 or abs(len(token) - len(w)) > 3:
            continue
        common = 0
        while common < min(len(token), len(w)) and token[common] == w[common]:
            common += 1
        if common >= stem and len(token) - common <= (2 if len(w) <= 4 else 3):
            found.append(token)
    return found


def bad_characters(text, letters=None):
    """Characters that Windows-1252 cannot hold, typographic marks, controls; with the letters of a
    language, anything but those letters and ASCII."""
    bad = []
    for c in text:
        if c in TYPOGRAPHIC or unicodedata.category(c).startswith("C"):
            bad.append(c)
            continue
        if letters is not None:
            if not (c.isascii() and not c.isalpha()) and c.lower() not in letters:
                bad.append(c)
            continue
        try:
            c.encode("cp1252")
        except UnicodeEncodeError:
            bad.append(c)
    return bad


def describe(chars):
    return ", ".join("U+%04X %r" % (ord(c), c) for c in dict.fromkeys(chars))


def check_word(word, length=WORD_LENGTH):
    problems = []
    if not length[0] <= len(word) <= length[1]:
        problems.append("word %r is %d long, not %d to %d characters"
                        % (word, len(word), length[0], length[1]))
    if word != word.strip():
        problems.append("word %r has spaces at an end" % word)
    if "  " in word:
        problems.append("word %r has two spaces in a row" % word)
    odd = [c for c in word if not (c.isalnum() or c in WORD_PUNCTUATION)]
    if odd:
        problems.append("word %r holds characters other than letters, digits, "
                        "space, apostrophe and hyphen: %s" % (word, describe(odd)))
    if not any(c.isalpha() for c in word):
        problems.append("word %r has no letter to guess" % word)
    return problems


def check_definition(word, definition, english_forms=True):
    problems = []
    if not definition:
        return ["definition is empty"]
    if len(definition) > DEFINITION_LENGTH:
        problems.append("definition has %d characters, more than %d"
                        % (len(definition), DEFINITION_LENGTH))
    if definition != definition.strip():
        problems.append("definition has spaces at an end")
    if not definition[0].isupper():
        problems.append("definition does not start with a capital letter")
    if not definition.endswith("."):
        problems.append("definition does not end with a full stop")
    body = definition[:-1]
    for i, c in enumerate(body):
        between_digits = (c == "." and 0 < i < len(body) - 1
                          and body[i - 1].isdigit() and body[i + 1].isdigit())
        if c in ".!?" and not between_digits:
            problems.append("definition is more than one sentence (%r at column %d)"
                            % (c, i + 1))
            break
    folded = definition.casefold()
    if word.casefold() in folded:
        problems.append("definition contains the word %r" % word)
    for token in compound_giveaways(word, definition):
        problems.append("definition gives away a part of %r as %r" % (word, token))
    for token in [] if english_forms else inflected_forms(word, definition):
        problems.append("definition gives the word %r away as %r" % (word, token))
    for form in inflections(word) if english_forms else []:
        if form in folded:
            problems.append("definition gives the word away as %r" % form)
    return problems


def check_lines(lines, language=LANGUAGES["en"]):
    """Problems as (line number, message), the entries as (line number, word)."""
    problems = []
    entries = []
    first_line_of = {}
    for number, line in enumerate(lines, start=1):
        def report(message):
            problems.append((number, message))

        if "\r" in line:
            report("carriage return in line (save with Unix line ends)")
            line = line.replace("\r", "")
        if not line.strip():
            report("blank line")
            continue
        if line.count("\t") != 1:
            report("expected word<TAB>definition, found %d tabs" % line.count("\t"))
            continue
        letters = language.get("letters")
        bad = bad_characters(line.replace("\t", ""), letters)
        if bad:
            report("characters not allowed in %s text: %s"
                   % ("Windows-1252" if letters is None else "this language's", describe(bad)))
        word, definition = line.split("\t")
        for message in (check_word(word, language.get("word_length", WORD_LENGTH))
                        + check_definition(word, definition, language["english_forms"])):
            report(message)
        key = word.casefold()
        if key in first_line_of:
            report("word %r already on line %d" % (word, first_line_of[key]))
        else:
            first_line_of[key] = number
            entries.append((number, word))
    return problems, entries


def count_entries(words):
    counts = {name: 0 for name in CATEGORIES}
    lengths = {"2-3": 0, "4-8": 0, "9 and more": 0}
    capitalised = 0
    for word in words:
        for name in category_of(word):
            counts[name] += 1
        if len(word) <= 3:
            lengths["2-3"] += 1
        elif len(word) <= 8:
            lengths["4-8"] += 1
        else:
            lengths["9 and more"] += 1
        if any(c.isupper() for c in word):
            capitalised += 1
    return counts, lengths, capitalised


def check_counts(words, language=LANGUAGES["en"]):
    """File-wide problems: size, special categories, spread of lengths, case."""
    problems = []
    total = len(words)
    if total < language["min_entries"]:
        problems.append("%d entries, fewer than %d" % (total, language["min_entries"]))
    counts, lengths, capitalised = count_entries(words)
    for name, (least, most) in language["categories"].items():
        if most is None and counts[name] < least:
            problems.append("words with %s: %d, wanted at least %d" % (name, counts[name], least))
        elif most is not None and not least <= counts[name] <= most:
            problems.append("words with %s: %d, wanted %d to %d"
                            % (name, counts[name], least, most))
    if total:
        if lengths["4-8"] * 2 < total:
            problems.append("only %d words of 4 to 8 characters, fewer than half"
                            % lengths["4-8"])
        if lengths["9 and more"] * 10 < total:
            problems.append("only %d words of 9 characters or more, fewer than a tenth"
                            % lengths["9 and more"])
        if lengths["2-3"] < 1 or lengths["2-3"] * 20 > total:
            problems.append("words of 2 or 3 characters: %d, wanted a few (1 to 5%%)"
                            % lengths["2-3"])
        if language["lower_case"] and capitalised * 20 > total:
            problems.append("words with capitals: %d, wanted almost all lower case"
                            % capitalised)
    return problems


def summary(words):
    counts, lengths, capitalised = count_entries(words)
    parts = ["%d entries" % len(words)]
    parts += ["%d with %s" % (counts[name], name) for name in CATEGORIES]
    parts += ["%d of length %s" % (n, span) for span, n in lengths.items()]
    parts.append("%d capitalised" % capitalised)
    return ", ".join(parts)


def main(argv):
    code = "en"
    if len(argv) == 4 and argv[1] == "--language":
        code = argv[2]
        argv = [argv[0], argv[3]]
    if len(argv) != 2 or code not in LANGUAGES:
        print("usage: %s [--language %s] FILE" % (argv[0], "|".join(LANGUAGES)), file=sys.stderr)
        return 2
    language = LANGUAGES[code]
    path = argv[1]
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as error:
        print("%s: %s" % (path, error.strerror), file=sys.stderr)
        return 2
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        line = data[:error.start].count(b"\n") + 1
        print("%s:%d: not UTF-8 (byte 0x%02X)" % (path, line, data[error.start]),
              file=sys.stderr)
        return 1

    problems = []
    if text.startswith("\ufeff"):
        problems.append((1, "byte order mark at the start"))
        text = text[1:]
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    line_problems, entries = check_lines(lines, language)
    problems += line_problems
    words = [word for _, word in entries]
    file_problems = check_counts(words, language)

    for number, message in problems:
        print("%s:%d: %s" % (path, number, message), file=sys.stderr)
    for message in file_problems:
        print("%s: %s" % (path, message), file=sys.stderr)
    if problems or file_problems:
        return 1
    print("%s: %s" % (path, summary(words)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
