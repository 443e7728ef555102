#!/usr/bin/env python3
"""Makes the shipped content of other languages from one source text each.

tools/languages/<language>.txt holds every text a child reads or hears, as
"English|translation" lines (a {1}, {2}, ... in a line stands for a word or
number kept as it is), and in [settings] the espeak-ng voice and the words of
the well-done and try-again sounds. From it this writes, for each language:

  content/HTML_<language>/   the index, activity, info and what's-new pages,
                              translated from the English pages (their pictures
                              stay in HTML/images and are linked from there)
  content/Help_<language>/    both programs' help, translated from the English
                              help that tools/help/make-help.py makes
  content/mats_<language>/texts.txt
                              the mats' names and instructions, by mat ID and
                              the English text (the mat sets stay as they are)
  tools/speech/<language>/    the spoken instructions as "file|text" lists and
                              the voice, for tools/make-sounds.sh

A text without a translation stops the run with a list of what is missing.
With --check nothing is written: it fails when the committed content is not
what the sources make now (a mat or page changed in English and its languages
were not made again) or a spoken file is missing.

    tools/languages/make-languages.py [--check] KIVO_TOOL [content folder]
"""
import html
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.dirname(HERE)
PAGES = ["index.html", "index_np.html", "activity.html", "info.html", "whatsnew.html"]
MAT_SETS = ["default.kvm", "KV1ExtraMats.kvm"]
HELP_BOOKS = ["Kivo2", "KVEditor"]


class Language:
    def __init__(self, path):
        self.code = os.path.splitext(os.path.basename(path))[0]
        self.settings = {}
        self.exact = {}
        self.patterns = []
        self.missing = []
        section = None
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                if line.startswith("[") and line.endswith("]"):
                    section = line[1:-1]
                    continue
                if section == "settings":
                    key, _, value = line.partition("=")
                    self.settings[key.strip()] = value.strip()
                    continue
                english, bar, text = line.partition("|")
                if not bar or not english or not text:
                    sys.exit(f"{path}:{number}: expected English|translation")
                if "{1}" in english:
                    regex = re.escape(english)
                    for n in range(1, 10):
                        regex = regex.replace(re.escape("{%d}" % n), r"(?P<w%d>\S+?)" % n)
                    self.patterns.append((re.compile(regex + r"\Z"), text))
                else:
                    self.exact[english] = text

    def sentence(self, english):
        if english in self.exact:
            return self.exact[english]
        for regex, text in self.patterns:
            m = regex.match(english)
            if m:
                for name, word in m.groupdict().items():
                    text = text.replace("{%s}" % name[1:], word)
                return text
        return None

    def text(self, english):
        """A whole text: as one piece, else line by line and sentence by sentence."""
        whole = self.sentence(english)
        if whole is not None:
            return whole
        lines = []
        for line in english.split("\r\n"):
            done = self.sentence(line)
            if done is None:
                parts = [self.sentence(s) for s in re.split(r"(?<=[.!?])\s+", line) if s]
                if any(p is None for p in parts):
                    self.missing.append(line)
                    return english
                done = " ".join(parts)
            lines.append(done)
        return "\r\n".join(lines)


# Elements translated whole where the table has them, innermost first.
BLOCKS = ["title", "h1", "h2", "li", "td", "p"]
TEXT = re.compile(r">([^<>]*[A-Za-z][^<>]*)<")


def translate_page(lang, page):
    # Style sheets and comments are no text to translate.
    kept = []

    def keep(m):
        kept.append(m.group(0))
        return f"\0{len(kept) - 1}\0"

    page = re.sub(r"<style\b.*?</style>|<!--.*?-->", keep, page, flags=re.S)

    # A block with words in bold or links is translated whole, so the words
    # can stand in the language's order; it is then kept from the text pass.
    def block(m):
        inner = " ".join(m.group(3).split())
        done = lang.sentence(inner)
        if done is None:
            # Words around bold text or a link read as one sentence: they
            # are translated together or not at all.
            loose = re.sub(r"<(\w+)\b[^>]*>.*?</\1>|<[^>]*>", "", inner).strip()
            if re.search(r"[A-Za-z]", loose) and re.search(r"<(b|i|a)\b", inner):
                lang.missing.append(inner)
                return keep(re.match(r"(?s).*", m.group(0)))
            return m.group(0)
        return keep(re.match(r"(?s).*", f"<{m.group(1)}{m.group(2)}>{done}</{m.group(1)}>"))

    out = page
    for tag in BLOCKS:
        out = re.sub(r"<(%s)\b([^>]*)>(.*?)</\1>" % tag, block, out, flags=re.S)

    def text(m):
        raw = m.group(1)
        key = " ".join(raw.split())
        done = lang.sentence(html.unescape(key))
        if done is None:
            lang.missing.append(key)
            return m.group(0)
        lead = raw[: len(raw) - len(raw.lstrip())]
        tail = raw[len(raw.rstrip()):]
        return ">" + lead + html.escape(done, quote=False) + tail + "<"

    out = TEXT.sub(text, out)
    # The pictures stay with the English pages, linked from there; the
    # language's own pages only carry words.
    out = out.replace('src="images/', 'src="../HTML/images/')
    out = re.sub(r"\0(\d+)\0", lambda m: kept[int(m.group(1))], out)
    return out.replace('<html>', f'<html lang="{lang.code}">', 1)


def mat_sets(tool, content):
    for name in MAT_SETS:
        path = os.path.join(content, "mats", name)
        info = subprocess.run([tool, "info", path], check=True, capture_output=True, text=True).stdout
        yield from json.loads(info)["mats"]


def speech_lists():
    for name in sorted(os.listdir(os.path.join(TOOLS, "speech"))):
        path = os.path.join(TOOLS, "speech", name)
        if name.endswith(".txt") and os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                yield name, [line.rstrip("\n") for line in f]


def make(lang, tool, content, out, speech_root):
    pages = os.path.join(out, "HTML_" + lang.code)
    os.makedirs(pages, exist_ok=True)
    for name in PAGES:
        with open(os.path.join(content, "HTML", name), encoding="utf-8") as f:
            page = f.read()
        with open(os.path.join(pages, name), "w", encoding="utf-8") as f:
            f.write(translate_page(lang, page))

    # Both programs' help: the pages made by tools/help/make-help.py, and the
    # index's keywords (the topics keep their page names).
    for book in HELP_BOOKS:
        english = os.path.join(content, "Help", book)
        folder = os.path.join(out, "Help_" + lang.code, book)
        os.makedirs(folder, exist_ok=True)
        for name in sorted(os.listdir(english)):
            with open(os.path.join(english, name), encoding="utf-8") as f:
                text = f.read()
            if name.endswith(".html"):
                text = translate_page(lang, text)
            elif name == "keywords.txt":
                lines = []
                for line in text.splitlines():
                    word, bar, topic = line.partition("|")
                    lines.append(line if line.startswith("#") or not bar else f"{lang.text(word)}|{topic}")
                head, body = lines[:1], sorted(lines[1:], key=str.lower)
                text = "\n".join(head + body) + "\n"
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                f.write(text)

    texts = [f"# The shipped mats' names and instructions in this language, made by\n"
             f"# tools/languages/make-languages.py from tools/languages/{lang.code}.txt.\n"
             f"# ID|what|English|{lang.code} (what: name, or the activity's sound)\n"]
    esc = lambda s: s.replace("\r\n", "\\n")
    for mat in mat_sets(tool, content):
        texts.append(f"{mat['ID']}|name|{mat['Name']}|{lang.text(mat['Name'])}\n")
        for activity in mat["Activities"]:
            english = activity["Instructions"]
            texts.append(f"{mat['ID']}|{activity['SoundFile'] or '-'}|{esc(english)}|{esc(lang.text(english))}\n")
    mats = os.path.join(out, "mats_" + lang.code)
    os.makedirs(mats, exist_ok=True)
    with open(os.path.join(mats, "texts.txt"), "w", encoding="utf-8") as f:
        f.writelines(texts)

    speech = os.path.join(speech_root, lang.code)
    os.makedirs(speech, exist_ok=True)
    for name, lines in speech_lists():
        out = []
        for line in lines:
            if not line or line.startswith("#"):
                out.append(line)
                continue
            file, _, english = line.partition("|")
            out.append(f"{file}|{lang.text(english)}")
        with open(os.path.join(speech, name), "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")
    with open(os.path.join(speech, "voice"), "w", encoding="utf-8") as f:
        for key in ("voice", "welldone", "tryagain"):
            if key not in lang.settings:
                sys.exit(f"{lang.code}: [settings] needs {key}=")
            f.write(f"{key}={lang.settings[key]}\n")


def differences(made, committed):
    """The files under `made` that differ from or are missing in `committed`."""
    for folder, _, files in os.walk(made):
        for name in files:
            mine = os.path.join(folder, name)
            theirs = os.path.join(committed, os.path.relpath(mine, made))
            if not os.path.isfile(theirs) or open(mine, "rb").read() != open(theirs, "rb").read():
                yield os.path.relpath(theirs, os.path.join(TOOLS, ".."))


def check(lang, tool, content):
    """Whether the committed pages, tables, lists and sounds are those the source makes."""
    with tempfile.TemporaryDirectory() as tmp:
        make(lang, tool, content, os.path.join(tmp, "content"), os.path.join(tmp, "speech"))
        bad = list(differences(os.path.join(tmp, "content"), content))
        bad += differences(os.path.join(tmp, "speech"), os.path.join(TOOLS, "speech"))
        for name in os.listdir(os.path.join(tmp, "speech", lang.code)):
            if not name.endswith(".txt"):
                continue
            for line in open(os.path.join(tmp, "speech", lang.code, name), encoding="utf-8"):
                file = line.partition("|")[0].strip()
                if file and not file.startswith("#") and not os.path.isfile(
                        os.path.join(content, "audio_" + lang.code, file)):
                    bad.append(f"content/audio_{lang.code}/{file}")
        for tune in ("welldone.mp3", "tryagain.mp3"):
            if not os.path.isfile(os.path.join(content, "audio_" + lang.code, tune)):
                bad.append(f"content/audio_{lang.code}/{tune}")
    for b in bad:
        print(f"{lang.code}: out of date or missing: {b}", file=sys.stderr)
    return not bad


def main():
    args = sys.argv[1:]
    checking = bool(args) and args[0] == "--check"
    if checking:
        args = args[1:]
    if not args:
        sys.exit(__doc__)
    tool = args[0]
    content = os.path.abspath(args[1] if len(args) > 1 else os.path.join(TOOLS, "..", "content"))
    failed = False
    for name in sorted(os.listdir(HERE)):
        if not name.endswith(".txt"):
            continue
        lang = Language(os.path.join(HERE, name))
        if checking:
            failed = not check(lang, tool, content) or failed
        else:
            make(lang, tool, content, content, os.path.join(TOOLS, "speech"))
        if lang.missing:
            failed = True
            print(f"{lang.code}: no translation for:", file=sys.stderr)
            for m in sorted(set(lang.missing)):
                print(f"  {m}", file=sys.stderr)
        elif not checking:
            print(f"{lang.code}: pages, mat texts and speech lists made")
        else:
            print(f"{lang.code}: content up to date")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
