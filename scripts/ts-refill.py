#!/usr/bin/env python3
"""scripts/ts-refill.py TARGET.ts SOURCE.ts...

Gives each unfinished message of TARGET the finished translation of the same
(context, source, comment) from one of the SOURCE files, else of the same
source text in any context. For merges: when two branches changed one .ts
file, keep one side, run kivo_lupdate, then refill from the other side
(git show :3:translations/kivo_de.ts > theirs.ts) and from the file's own
earlier version, and run kivo_lupdate again; texts that only moved to
another class keep their translation. Writes TARGET in place and lists what
it could not fill."""
import sys, copy
import xml.etree.ElementTree as ET

def key(ctx, m):
    src = m.findtext('source') or ''
    com = m.findtext('comment') or ''
    return (ctx, src, com)

def finished(m):
    t = m.find('translation')
    return t is not None and t.get('type') not in ('unfinished', 'vanished', 'obsolete') and ((t.text or '').strip() or len(t))

exact, bysrc = {}, {}
for path in sys.argv[2:]:
    root = ET.parse(path).getroot()
    for c in root.iter('context'):
        ctx = c.findtext('name')
        for m in c.iter('message'):
            if finished(m):
                k = key(ctx, m)
                exact.setdefault(k, m.find('translation'))
                bysrc.setdefault((k[1], m.get('numerus')), m.find('translation'))

tree = ET.parse(sys.argv[1])
filled = left = 0
for c in tree.getroot().iter('context'):
    ctx = c.findtext('name')
    for m in c.iter('message'):
        t = m.find('translation')
        if t is None or t.get('type') != 'unfinished':
            continue
        k = key(ctx, m)
        src = exact.get(k) or bysrc.get((k[1], m.get('numerus')))
        if src is None:
            left += 1
            print('unfinished:', ctx, '|', k[1][:80])
            continue
        new = copy.deepcopy(src)
        new.tail = t.tail
        idx = list(m).index(t)
        m.remove(t)
        m.insert(idx, new)
        filled += 1
if filled:
    tree.write(sys.argv[1], encoding='utf-8', xml_declaration=True)
print(f'filled {filled}, left {left}', file=sys.stderr)
