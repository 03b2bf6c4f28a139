#!/usr/bin/env python3
"""The translation files match the sources and are complete.

check_translations.py <lupdate> <cmake> <project folder> <update script> <work folder>

lupdate is run over the sources into copies of the committed files, as the update target runs it:
any difference means a text was added, changed or removed in the sources without the files being
updated. Then every entry must be finished, with every plural form filled in, and a translation
must keep the places (%1, %n, ...) of its source: a lost or added place shows a wrong number.
"""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

lupdate, cmake, project, script, work = sys.argv[1:6]
committed = Path(project) / "translations"
work = Path(work)
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
names = ["selsort_ru.ts", "selsort_en.ts"]
for name in names:
    shutil.copy(committed / name, work / name)
subprocess.run([cmake, f"-DLUPDATE={lupdate}", f"-DSOURCE_DIR={project}", f"-DOUTPUT_DIR={work}",
                "-P", script], check=True)

problems = []
for name in names:
    if (work / name).read_bytes() != (committed / name).read_bytes():
        diff = subprocess.run(["diff", "-u", str(committed / name), str(work / name)],
                              capture_output=True, text=True).stdout
        problems.append(f"{name} does not match the sources; run the selsort_update_translations "
                        f"target and translate:\n{diff[:4000]}")

places = re.compile(r"%(?:L?n|\d+)")
# Russian has three plural forms, English two.
forms = {"selsort_ru.ts": 3, "selsort_en.ts": 2}
for name in names:
    root = ET.parse(committed / name).getroot()
    if root.get("language") not in ("ru_RU", "en_US"):
        problems.append(f"{name}: language {root.get('language')}")
    entries = 0
    for context in root.iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            entries += 1
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            if kind is not None:
                problems.append(f"{name}: {where}: {source!r} is {kind}")
                continue
            if message.get("numerus") == "yes":
                texts = [f.text or "" for f in translation.iter("numerusform")]
                if len(texts) != forms[name]:
                    problems.append(f"{name}: {where}: {source!r} has {len(texts)} plural forms")
            else:
                texts = [translation.text or ""]
            for text in texts:
                if not text.strip():
                    problems.append(f"{name}: {where}: {source!r} has an empty translation")
                elif sorted(set(places.findall(text))) != sorted(set(places.findall(source))):
                    problems.append(f"{name}: {where}: {source!r} -> {text!r}: the places differ")
    if entries == 0:
        problems.append(f"{name} has no entries")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
