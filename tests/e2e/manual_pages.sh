#!/usr/bin/env bash
# The manual pages against the program they describe, with no display: every option --help lists
# and every key the F1 help lists is an entry of both pages, the Russian page has the English
# one's sections and entries in the same order, and the window's texts it quotes are the
# program's own, letter for letter.
here=$(dirname "$0")
source "$here/lib.sh"
source_dir=$(cd "$here/../.." && pwd)

env -u DISPLAY -u WAYLAND_DISPLAY "$SELSORT" --help >"$e2e_tmp/help" 2>"$e2e_tmp/err" ||
    fail "--help failed: $(cat "$e2e_tmp/err")"

python3 - "$source_dir" "$e2e_tmp/help" <<'PY' || fail "the manual pages do not match the program: see above"
import re, shlex, sys

source, help_file = sys.argv[1], sys.argv[2]
pages = {"en": f"{source}/resources/selsort.1", "ru": f"{source}/resources/ru/selsort.1"}
options_section = {"en": "OPTIONS", "ru": "ПАРАМЕТРЫ"}
keys_section = {"en": "KEYS", "ru": "КЛАВИШИ"}
problems = []


def text_of(line):
    """What a man request line or text line prints, fonts dropped."""
    if line.startswith("."):
        request, _, rest = line.partition(" ")
        line = "".join(shlex.split(rest.replace("\\", "\\\\"))) if request in (
            ".B", ".I", ".BR", ".RB", ".BI", ".IB", ".IR", ".RI") else ""
    line = re.sub(r"\\f[BIRP]", "", line)
    line = line.replace("\\%", "")
    return line.replace("\\-", "-").replace("\\~", " ").replace("\\(em", "—").replace("\\&", "")


def read(path):
    """Section names in order, and each section's entries: (tag, body text)."""
    lines = open(path, encoding="utf-8").read().splitlines()
    sections, entries = [], {}
    body = None
    for i, line in enumerate(lines):
        if i > 0 and lines[i - 1] == ".TP":
            continue  # the tag, read below
        if line.startswith(".SH "):
            sections.append(line[4:].strip('"'))
            entries[sections[-1]] = []
            body = None
        elif line == ".TP":
            body = [text_of(lines[i + 1]), ""]
            entries[sections[-1]].append(body)
        elif line.startswith(".PP"):
            body = None
        elif body is not None:
            body[1] += " " + text_of(line)
    return sections, entries


def names(tag):
    return [name.split(" ")[0] for name in tag.split(", ")]


read_pages = {lang: read(path) for lang, path in pages.items()}

# Every long option of --help.
options = re.findall(r"^\s+(?:-\w, )?(--[\w-]+)", open(help_file, encoding="utf-8").read(), re.M)
if len(options) < 2:
    problems.append(f"no options read from --help: {options}")
# Every key of the F1 help's table.
help_source = open(f"{source}/ui/side/HelpWindow.cpp", encoding="utf-8").read()
start = help_source.index("kKeys[]")
table = help_source[start:help_source.index("};", start)]
keys = []
for keys_text in re.findall(r'\{"([^"]*)",\s*QT_TRANSLATE_NOOP', table):
    for key in keys_text.split(", "):
        key = key.replace("\u2212", "-")
        if key == "—":
            continue  # a button's command without a key: the Pause button, said with F7
        ends = re.fullmatch(r"(\d) … (\d)", key)
        keys += [str(k) for k in range(int(ends[1]), int(ends[2]) + 1)] if ends else [key]
if len(keys) < 10:
    problems.append(f"the F1 help's keys were not read: {keys}")

for lang, (sections, entries) in read_pages.items():
    documented = {n for tag, _ in entries.get(options_section[lang], []) for n in names(tag)}
    for option in options:
        if option not in documented:
            problems.append(f"{pages[lang]}: {option} of --help is not in {options_section[lang]}")
    documented = {n for tag, _ in entries.get(keys_section[lang], []) for n in names(tag)}
    for key in keys:
        if key not in documented:
            problems.append(f"{pages[lang]}: the F1 help's {key} is not in {keys_section[lang]}")
    if not any("Pause" in body for _, body in entries.get(keys_section[lang], [])):
        problems.append(f"{pages[lang]}: the Pause button is not in {keys_section[lang]}")

# The translation has every section and every entry of the English page, in the same order.
(en_sections, en_entries), (ru_sections, ru_entries) = read_pages["en"], read_pages["ru"]
if len(en_sections) != len(ru_sections):
    problems.append(f"sections differ: {en_sections} and {ru_sections}")
for en, ru in zip(en_sections, ru_sections):
    en_tags = [tag for tag, _ in en_entries[en]]
    ru_tags = [tag for tag, _ in ru_entries[ru]]
    if en_tags != ru_tags:
        problems.append(f"{en} and {ru} have different entries: {en_tags} and {ru_tags}")

# The window's fixed texts the Russian page quotes are those the program shows.
def source_text(path):
    return open(f"{source}/{path}", encoding="utf-8").read()


window_texts = set(re.findall(r'QStringLiteral\("([^"]+)"\)', source_text("ui/windows/Unit1.cpp")))
window_texts |= set(re.findall(r'kEndMessage = "([^"]+)"', source_text("demo/Demonstration.h")))
ru_text = " ".join(text_of(line) for line in source_text("resources/ru/selsort.1").splitlines())
quoted = re.findall(r"«([^»]+)»", ru_text)
if not quoted:
    problems.append("the Russian page quotes none of the window's texts")
for text in quoted:
    if text not in window_texts:
        problems.append(f"the Russian page quotes «{text}», which the window does not show")

for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "manual pages: passed"
