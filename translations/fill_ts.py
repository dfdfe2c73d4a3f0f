#!/usr/bin/env python3
"""Fills translations into the nine Translate_XX.ts files.

Usage (from the repository root, under the translations lock):
    flock translations/.lock python3 translations/fill_ts.py WORDS.json [--force]

WORDS.json maps context -> Chinese source text -> {"EN": ..., "FR": ..., "SP": ...,
"RU": ..., "IT": ..., "VI": ..., "PO": ..., "UK": ...}, plus "CN" where the
source text is not Chinese. Only messages still marked unfinished are filled
unless --force is given. Translate_CN gets the source text itself unless a
"CN" entry is given. Each file is normalised with lconvert afterwards.
"""
import json
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

LANGS = {"CN": "zh_CN", "EN": "en_US", "FR": "fr_FR", "SP": "es_ES", "RU": "ru_RU",
         "IT": "it_IT", "VI": "vi_VN", "PO": "pt_BR", "UK": "uk_UA"}


def fill(ts_path, code, words, force):
    tree = ET.parse(ts_path)
    root = tree.getroot()
    root.set("language", LANGS[code])
    root.set("sourcelanguage", "zh_CN")
    missing = []
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation", {"type": "unfinished"})
            if translation.get("type") != "unfinished" and not force:
                continue
            if code == "CN":
                # Chinese is the source language: a message keeps its source
                # text unless the words give a Chinese one (for source texts
                # that are not Chinese, such as the file dialog captions); a
                # Chinese translation already in place stays.
                text = words.get(name, {}).get(source, {}).get("CN")
                if text is None:
                    if translation.get("type") != "unfinished" and translation.text:
                        continue
                    text = source
            else:
                text = words.get(name, {}).get(source, {}).get(code)
            if text is None:
                missing.append((name, source))
                continue
            translation.text = text
            translation.attrib.pop("type", None)
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    subprocess.run(["lconvert", "-i", str(ts_path), "-o", str(ts_path)], check=True)
    return missing


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    force = "--force" in sys.argv
    words = json.loads(Path(args[0]).read_text(encoding="utf-8")) if args else {}
    here = Path(__file__).resolve().parent
    rc = 0
    for code in LANGS:
        ts = here / f"Translate_{code}.ts"
        if not ts.exists():
            continue
        for name, source in fill(ts, code, words, force):
            print(f"{ts.name}: no translation for [{name}] {source!r}")
            rc = 1
    return rc


if __name__ == "__main__":
    sys.exit(main())
