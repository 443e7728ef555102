#!/usr/bin/env python3
"""Writes the help pages of both programs into content/Help/<program>/.

Each topic is one page named after the topic ("screen.html", "Shell_designer.html");
"index.html" is the contents page and "keywords.txt" the index (keyword|topic per line).
The other languages' help (content/Help_<language>/) is translated from these pages by
tools/languages/make-languages.py, so a change here is followed by running that.

    tools/help/make-help.py [content folder]
"""
import html
import os
import sys

STYLE = """<style type="text/css">
body { font-family: "DejaVu Sans", sans-serif; font-size: 11pt; color: #222222; background-color: #ffffff; }
h1 { font-size: 18pt; color: #b04a00; margin-bottom: 6px; }
h2 { font-size: 13pt; color: #1d3f8a; margin-top: 14px; margin-bottom: 4px; }
td { padding: 3px; vertical-align: top; }
p.nav { font-size: 9pt; color: #666666; }
b.ui { color: #000000; }
</style>"""


def page(title, body, home="index.html"):
    return f"""<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>{html.escape(title)}</title>
{STYLE}
</head>
<body>
<p class="nav"><a href="{home}">Contents</a></p>
<h1>{html.escape(title)}</h1>
{body}
</body>
</html>
"""


def table(rows):
    out = ['<table cellspacing="2">']
    for a, b in rows:
        out.append(f"<tr><td>{a}</td><td>{b}</td></tr>")
    out.append("</table>")
    return "\n".join(out)


def img(name):
    return f'<img src="../../HTML/images/{name}.png" width="32" height="32" />'


KIVO = {
    "screen": ("The Kivo window", f"""
<p>Kivo has a 3D view of the mat in the middle, Kivo's buttons and the command list on the left, and the
<b>Activity</b> and <b>Index</b> panels on the right.</p>
<h2>Programming Kivo</h2>
<p>Press Kivo's buttons to add commands to the list. Each command moves Kivo one square or turns it.</p>
{table([(img('forward'), 'Move forward'), (img('back'), 'Move back'), (img('left'), 'Turn left'),
        (img('right'), 'Turn right'), (img('pause'), 'Pause')])}
<p>Press <b>Do all the commands in the list</b> to run the program. <b>Stop</b> stops Kivo;
<b>Return to start</b> puts Kivo back on its home square. The real Kivo holds 40 commands, so Kivo asks
before you add a 41st.</p>
<h2>The toolbar</h2>
{table([('Add a new mat', 'Make a mat from your own picture. See <a href="New_mat.html">New mats</a>.'),
        ('Open a file / Save the current file', 'Keep your mats, programs and shell in a file. See <a href="Saving.html">Saving your work</a>.'),
        ('Print command list and activity', 'See <a href="Printing.html">Printing</a>.'),
        ("Show a 3D view, Show a top view, Show Kivo's eye view", 'Look at the mat in different ways. Drag with the mouse to turn the 3D view; the wheel zooms.'),
        ('Show steps', 'Kivo carries out each new command as soon as you press its button.'),
        ('Delete, rotate, flip', 'Change the selected 3D object. See <a href="Objects.html">3D objects</a>.')])}
<h2>Activities and the index</h2>
<p>The <b>Index</b> tab shows the mats. Click one to put Kivo on it. See <a href="Activities.html">Activities</a>.</p>
<p>Press F1 at any time to see this page.</p>
"""),
    "Keyboard": ("The keyboard", f"""
<p>All of Kivo works with the keyboard too.</p>
{table([('F6, Shift+F6', "Go to the next or the last panel: Kivo's buttons, the command list, the 3D view, the activity and the index."),
        ("The arrow keys in Kivo's buttons", 'Add a step: up moves forward, down moves back, left and right turn. Return runs the program.'),
        ('Keypad 8, 2, 4, 6', 'Move forward, move back, turn left, turn right.'),
        ('Keypad 5 or Enter', 'Run the program. Escape stops Kivo; Ctrl+Home puts Kivo back on its home square.'),
        ('Keypad 9, 7, 0', 'Next activity, previous activity, play audio instructions.'),
        ('The arrow keys and Return on a page', 'Go from link to link on the index or the activity page, and choose a mat or an activity.'),
        ('The arrow keys, + and - in the 3D view', 'Turn, tilt and zoom the view. Home puts it back.')])}
<p><b>Options</b>, <b>Appearance</b> has <b>High contrast</b> and <b>Larger text</b>. A screen reader is told where Kivo is after every step.</p>
"""),
    "Activities": ("Activities", """
<p>Most mats have activities: small tasks such as <i>Drive to the bank</i> or <i>Spell CAT</i>.</p>
<p>Use <b>Next activity</b> and <b>Previous activity</b> at the top of the Activity panel to choose one.
The task is written in the panel; <b>Play audio instructions</b> reads it aloud.</p>
<p>Write a program and run it. When the program does what the task asks, a <b>Well done!</b> picture appears and
the score at the top right goes up. <b>Reset to start</b> goes back to the mat without an activity.</p>
<h2>Kinds of activity</h2>
<table cellspacing="2">
<tr><td><b>In order</b></td><td>Visit the squares in the order given. Keep off squares with a red cross.</td></tr>
<tr><td><b>Any order</b></td><td>Visit all the squares, in any order, and finish on one of them.</td></tr>
<tr><td><b>Finish on a target</b></td><td>End the program on one of the squares.</td></tr>
<tr><td><b>Number sum</b></td><td>Pause on numbers or coins and stop on the last one: they must add up to the answer.</td></tr>
<tr><td><b>Spelling</b></td><td>Pause on each letter of the word in turn and stop on the last letter.</td></tr>
</table>
<p>On the Alphabet, Numbers, Money and Three-letter words mats the activities come in a new order each time Kivo starts.</p>
"""),
    "Objects": ("3D objects", """
<p>The <b>3D Objects</b> tab lists walls and fences, arches and tunnels, shops of the busy street, buildings,
vehicles, signs and lights, and trees. Drag an object from the list onto the mat.</p>
<p>Click an object to select it (a red box shows round it), then drag it to move it. <b>Rotate selected object by
45 degrees</b> turns it (right-click turns it the other way), <b>Flip vertical</b> lays it down or stands it up,
and <b>Delete selected object</b> (or the Delete key) removes it. With <b>Snap objects to the grid</b> on,
objects land on the middle or the edge of a square.</p>
<p>Kivo stops when it bumps into an object. Kivo can drive through arches and tunnels.</p>
"""),
    "Shell_designer": ("The shell designer", """
<p>The shell designer is a paint program for Kivo's shell. Draw with lines and fills on the square picture; with
<b>Use symmetrical drawing</b> ticked every line is repeated round the middle, like a flower.</p>
<p>Lay your picture on Kivo to see it on the robot in 3D. Choose colours for Kivo's body, stripes and head, and show
or hide the buttons on Kivo's back. Add your own pictures, patterns and warps, and print a paper jacket for the real
Kivo.</p>
<p>Press <b>Apply</b> to dress Kivo in the new shell. Save it to your gallery to use it again; see
<a href="Shell_gallery.html">Shell gallery</a>.</p>
"""),
    "Shell_gallery": ("Shell gallery", """
<p><b>Shell gallery</b> shows the shells that come with Kivo on the <b>Kivo Shells</b> tab and your own shells on the
<b>My Kivo shells</b> tab. Double-click a shell, or select it and press <b>OK</b>, to dress Kivo in it.
<b>Delete</b> removes one of your own shells.</p>
"""),
    "New_mat": ("New mats", """
<p><b>Add a new mat</b> makes a mat from your own picture in three steps:</p>
<ol>
<li>Type a name for the mat.</li>
<li>Choose a picture (PNG, JPEG or BMP).</li>
<li>Set how many squares go across and down, and drag the grid to fit the picture.</li>
</ol>
<p>Your mats are listed on the <b>Extra mats</b> tab and are saved with your work.</p>
"""),
    "Printing": ("Printing", """
<p>The <b>Print..</b> menu prints the mat, a picture of the 3D view, or the command list with the activity (with or
without the mat picture). Your name is printed at the top; Kivo may ask for it first.</p>
"""),
    "Saving": ("Saving your work", """
<p><b>Save the current file</b> keeps your programs, your own mats and Kivo's shell in one file. <b>Open a file</b>
brings them back. When you close Kivo it asks whether to save your activities, your shell and your drawing.</p>
"""),
}

EDITOR = {
    "screen": ("The mat editor window", """
<p>The mat editor makes and changes mats and their activities. The list on the left holds the mats of the open
file; the 3D view shows the selected mat.</p>
<h2>Mats</h2>
<p>Add a new mat from a picture, rename it, set its home square and heading, and record or choose a sound that
introduces it. Place 3D objects on it from the object lists, as in Kivo.</p>
<h2>Activities</h2>
<p>Each mat has a list of activities. See <a href="Adding_a_new_activity.html">Adding a new activity</a> and
<a href="Editing_an_activity.html">Editing an activity</a>.</p>
<h2>Saving</h2>
<p><b>Save</b> writes the mat file. Teachers' mats are saved where every Kivo on this computer finds them, on the
<b>Extra mats</b> tab.</p>
<p>Press F1 at any time to see this page.</p>
"""),
    "Adding_a_new_activity": ("Adding a new activity", """
<ol>
<li>Choose the <b>Activity type</b>: visit squares in sequence, in any order, a number sum, or a spelling activity.</li>
<li>Click squares on the picture to make them targets. Right-click a square to add a marker (a square, circle,
cross or tick). A square can be a place to visit, to avoid or to pause on.</li>
<li>For a number sum, give each square its number and set the answer with <b>Sum total</b>.</li>
<li>Control + click a square to set Kivo's home square; the rotate buttons set the way Kivo faces.</li>
<li>Type the instructions for the activity: short sentences a child can follow.</li>
<li>Add audio instructions: a sound file, or record your own.</li>
<li>Press <b>Apply</b>.</li>
</ol>
<p>Tip: in a sequence, a square to avoid works best just before the last target.</p>
"""),
    "Editing_an_activity": ("Editing an activity", """
<p>Select the activity and open it to change its type, targets, markers, home square, instructions and sound.
The target list on the right shows the squares in order; <b>Move up</b> and <b>Move down</b> change the order,
which matters for sequences and spelling activities.</p>
<p>Press <b>Apply</b> to keep the changes or <b>Cancel</b> to leave the activity as it was.</p>
"""),
    "Sounds": ("Sounds", """
<p>Mats and activities can have a sound: spoken instructions that children play with
<b>Play audio instructions</b>. Choose an MP3 or WMA file, or record your own with a microphone.</p>
"""),
    "Modes": ("Who edits which mats", """
<p>Teachers edit their own set of extra mats, which every Kivo on the computer shows on the <b>Extra mats</b> tab.
The mats that come with Kivo are not changed.</p>
"""),
}


def write(folder, name, topics, order, keywords):
    os.makedirs(folder, exist_ok=True)
    for topic, (title, body) in topics.items():
        with open(os.path.join(folder, topic + ".html"), "w", encoding="utf-8") as f:
            f.write(page(title, body.strip()))
    links = "\n".join(f'<li><a href="{t}.html">{html.escape(topics[t][0])}</a></li>' for t in order)
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(page(name, f"<ul>\n{links}\n</ul>"))
    with open(os.path.join(folder, "keywords.txt"), "w", encoding="utf-8") as f:
        f.write("# keyword|topic\n")
        for k, t in sorted(keywords, key=lambda x: x[0].lower()):
            f.write(f"{k}|{t}\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    help_dir = os.path.join(root, "Help")
    write(os.path.join(help_dir, "Kivo2"), "Kivo help", KIVO,
          ["screen", "Keyboard", "Activities", "Objects", "Shell_designer", "Shell_gallery", "New_mat", "Printing", "Saving"],
          [("commands", "screen"), ("program", "screen"), ("toolbar", "screen"), ("views", "screen"),
           ("activities", "Activities"), ("score", "Activities"), ("spelling", "Activities"), ("number sum", "Activities"),
           ("3D objects", "Objects"), ("tunnels", "Objects"), ("shell designer", "Shell_designer"),
           ("jacket", "Shell_designer"), ("shell gallery", "Shell_gallery"), ("new mat", "New_mat"),
           ("printing", "Printing"), ("saving", "Saving"), ("opening files", "Saving"),
           ("keyboard", "Keyboard"), ("keys", "Keyboard"), ("screen reader", "Keyboard")])
    write(os.path.join(help_dir, "KVEditor"), "Mat editor help", EDITOR,
          ["screen", "Adding_a_new_activity", "Editing_an_activity", "Sounds", "Modes"],
          [("mats", "screen"), ("3D objects", "screen"), ("new activity", "Adding_a_new_activity"),
           ("targets", "Adding_a_new_activity"), ("number sum", "Adding_a_new_activity"),
           ("home square", "Adding_a_new_activity"), ("editing activities", "Editing_an_activity"),
           ("sounds", "Sounds"), ("recording", "Sounds"), ("extra mats", "Modes")])


if __name__ == "__main__":
    main()
